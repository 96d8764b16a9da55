// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace korvelin {

namespace {

class QtSoundEffect : public SoundEffect {
 public:
  explicit QtSoundEffect(const std::string& path) : effect_(new QSoundEffect) {
    effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  // The effect may still be busy inside the audio layer; let the event loop delete it.
  ~QtSoundEffect() override { effect_->deleteLater(); }
  QtSoundEffect(const QtSoundEffect&) = delete;
  QtSoundEffect& operator=(const QtSoundEffect&) = delete;

  void play() override { effect_->play(); }
  void stop() override { effect_->stop(); }

 private:
  QSoundEffect* effect_;
};

}  // namespace

void QtSoundBackend::prepare() {
  if (!hasOutput_)
    hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<SoundEffect> QtSoundBackend::load(const std::string& path) {
  prepare();
  if (!*hasOutput_)
    return nullptr;
  return std::make_unique<QtSoundEffect>(path);
}

}  // namespace korvelin

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/qt_sound_backend.h"

#include <unistd.h>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <filesystem>
#include <string_view>

namespace korvelin {

namespace {

class QtSoundEffect : public SoundEffect {
 public:
  explicit QtSoundEffect(const QUrl& source) : effect_(new QSoundEffect) {
    effect_->setSource(source);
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

QtMessageHandler passOn = nullptr;

// The audio layer reports a missing sound server, and every stream it cannot open, in lines
// of its own; none of them tells a player more than the game's one line does.
void withoutAudioNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::string_view category = context.category != nullptr ? context.category : "";
  const bool audio = category.starts_with("qt.multimedia") ||
                     text.startsWith("PulseAudioService") || text.startsWith("QSoundEffect") ||
                     text.startsWith("QAudioSink");
  if (!audio || type == QtFatalMsg)
    passOn(type, context, text);
}

}  // namespace

QtSoundBackend::QtSoundBackend() : previousHandler_(qInstallMessageHandler(nullptr)) {
  // A second backend (as in tests) keeps the handler of the first to pass messages on to.
  if (previousHandler_ != withoutAudioNoise)
    passOn = previousHandler_;
  qInstallMessageHandler(withoutAudioNoise);
}

QtSoundBackend::~QtSoundBackend() {
  qInstallMessageHandler(previousHandler_);
}

void QtSoundBackend::prepare() {
  if (hasOutput_)
    return;
  hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
  if (!*hasOutput_)
    printErrorLine("no sound output found; the game plays without sound");
}

std::unique_ptr<SoundEffect> QtSoundBackend::load(const std::string& path) {
  prepare();
  if (!*hasOutput_)
    return nullptr;
  return std::make_unique<QtSoundEffect>(source(path));
}

QUrl QtSoundBackend::source(const std::string& path) {
  const QString name = QFile::decodeName(QByteArray::fromStdString(path));
  if (QFile::encodeName(name).toStdString() == path)
    return QUrl::fromLocalFile(name);
  if (!links_)
    links_.emplace();
  auto [link, added] =
      linkNames_.try_emplace(path, links_->filePath(QString::number(linkNames_.size()) + ".wav"));
  if (added) {
    const std::string target = std::filesystem::absolute(path).string();
    if (::symlink(target.c_str(), QFile::encodeName(link->second).constData()) != 0)
      return {};
  }
  return QUrl::fromLocalFile(link->second);
}

}  // namespace korvelin

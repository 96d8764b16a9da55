// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window and kept work: what it keeps of its own, what it offers of editors that
// have ended, and its end by a signal.
#include "editor/editor_window.h"
#include "editor_model/recovery_offer.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

KeptWork EditorWindow::unsavedWork() const {
  KeptWork work{levels_->levelFolder(), 0, {}};
  for (const LevelSession* level : levels_->modified()) {
    if (level->hasUnsavedEdits())
      work.levels.push_back({level->path(), level->document().bricks(), 0});
  }
  return work;
}

void EditorWindow::offerRecovery() {
  RecoveryOffer offer(recovery_, *levels_);
  if (offer.empty())
    return;
  if (trace_) {
    trace_->flush();
    trace_->event(QStringLiteral("asked ") + offer.levelNames());
  }
  const RecoverChoice choice = dialogs_.askToRecover(offer.levelNames(), offer.notes());
  // A signal ended the question: the files stay for the next start, as with Later.
  if (ending_ || choice == RecoverChoice::Later)
    return;
  if (choice == RecoverChoice::Discard) {
    offer.discard();
    return;
  }
  keeper_.adopt(offer.restore([this](LevelId id, std::vector<BrickRecord> bricks) {
    openSession(id).recover(std::move(bricks));
  }));
  // The files restored from go once this editor's own file holds their levels.
  keeper_.keepNow();
  updateTitle();
  updateLevelChoice();
}

void EditorWindow::tellOtherFolders() {
  const QStringList others = recovery_.otherFolders(levels_->levelFolder());
  if (others.isEmpty() || ending_)
    return;
  dialogs_.tell(
      QString(_("Unsaved work of levels in %1 is kept too. Open that folder (File, Open folder) "
                "to restore it."))
          .arg(others.join(QStringLiteral(", "))));
}

void EditorWindow::endBySignal(int number) {
  if (ending_)
    return;
  ending_ = true;
  tool_->cancel();
  if (trace_)
    trace_->flush();
  keeper_.keepNow();
  testPlay_.stop();
  emit endedBySignal(128 + number);
}

}  // namespace korvelin::editor

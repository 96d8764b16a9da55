// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/author_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// A function, not a constant: the catalogue is bound only once main runs.
QString title() {
  return _("Korvelin level editor");
}

// Qt's dialog for folders refuses a name that does not exist yet; where a new folder is welcome,
// a typed name is taken as it stands, to be made on saving.
class FolderDialog : public QFileDialog {
 public:
  FolderDialog(QWidget* parent, const QString& caption, const QString& from, bool mayBeNew)
      : QFileDialog(parent, caption, from), mayBeNew_(mayBeNew) {
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    // Only Qt's own dialog lets a new name through.
    setOption(QFileDialog::DontUseNativeDialog, mayBeNew);
  }
  // Stays empty until accept() has taken a folder, so it is worth reading only after exec()
  // returns Accepted.
  QString chosen() const { return chosen_; }

  void accept() override {
    const QStringList named = selectedFiles();
    // A name that exists goes on to Qt's own checks even with mayBeNew, so a plain file typed by
    // mistake does not pass as a new folder here.
    if (mayBeNew_ && !named.isEmpty() && !QFileInfo::exists(named.front())) {
      chosen_ = named.front();
      // Goes past QFileDialog::accept(), which would report the folder as missing and keep the
      // dialog open.
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
    // Qt may have refused the name and left the dialog open; result() is then not Accepted and
    // chosen_ must stay as it was.
    if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
      chosen_ = selectedFiles().front();
  }

 private:
  bool mayBeNew_;
  QString chosen_;
};

}  // namespace

// The order of `buttons` carries the meaning: callers use the returned index to look up their
// answer. At least one caption is needed, since front() and back() are taken without a check.
int QtAuthorDialogs::choose(const QString& text, const QStringList& buttons) {
  QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent_);
  std::vector<QPushButton*> pushed;
  for (const QString& caption : buttons)
    pushed.push_back(box.addButton(caption, QMessageBox::AcceptRole));
  box.setDefaultButton(pushed.front());
  box.setEscapeButton(pushed.back());
  box.exec();
  // All buttons share AcceptRole, so the role cannot tell them apart. The clicked one is sought by
  // pointer in the order of the captions, which holds however the platform arranges the buttons on
  // screen.
  for (std::size_t i = 0; i < pushed.size(); ++i) {
    if (box.clickedButton() == pushed[i])
      return static_cast<int>(i);
  }
  return static_cast<int>(pushed.size()) - 1;
}

UnsavedChoice QtAuthorDialogs::askToSave(const QString& levelNames) {
  // Must keep the order of the captions passed to choose() below: "Don't save" is index 1 and
  // gives Discard. Escape gives the last index, 2, so Cancel has to stay at the end.
  static constexpr UnsavedChoice kChoices[] = {UnsavedChoice::Save, UnsavedChoice::Discard,
                                               UnsavedChoice::Cancel};
  return kChoices[choose(
      QString(_("%1 has changes that are not saved yet. Do you want to save them?"))
          .arg(levelNames),
      {QString(_("Save")), QString(_("Don't save")), QString(_("Cancel"))})];
}

DiskChoice QtAuthorDialogs::askBeforeOverwriting(const QString& levelName) {
  // Parallel to the three captions below; Overwrite, at index 0, is also the default button, and
  // Cancel, at index 2, is Escape's.
  static constexpr DiskChoice kChoices[] = {DiskChoice::Overwrite, DiskChoice::Reload,
                                            DiskChoice::Cancel};
  return kChoices[choose(QString(_("%1 has changed on disk since the editor read it, by another "
                                   "program or another editor. Saving writes over it; reloading "
                                   "takes the file as it is now (Undo brings your version back)."))
                             .arg(levelName),
                         {QString(_("Overwrite")), QString(_("Reload")), QString(_("Cancel"))})];
}

bool QtAuthorDialogs::askToReload(const QString& levelName, bool unsaved) {
  const QString text =
      unsaved ? QString(_("%1 has changed on disk, and here it has changes that are not saved yet. "
                          "Load the file again? (Undo brings your version back.)"))
              : QString(_("%1 has changed on disk. Load the file again?"));
  // The flag `unsaved` changes the wording alone. Index 0 is Reload; Escape gives index 1, so
  // closing the box leaves the level as it is.
  return choose(text.arg(levelName), {QString(_("Reload")), QString(_("Don't reload"))}) == 0;
}

RecoverChoice QtAuthorDialogs::askToRecover(const QString& levelNames, const QStringList& notes) {
  static constexpr RecoverChoice kChoices[] = {RecoverChoice::Restore, RecoverChoice::Discard,
                                               RecoverChoice::Later};
  QStringList text{
      QString(
          _("The editor was closed while %1 had unsaved changes. They were kept. Restore them?"))
          .arg(levelNames)};
  // The notes are added after arg() has filled in the names, so a "%1" inside a note is shown as
  // it stands. Each note becomes a paragraph between the question and the closing explanation.
  text << notes;
  text << _("Later: they stay kept and are offered again next time. Discarding cannot be undone.");
  return kChoices[choose(text.join(QStringLiteral("\n\n")),
                         {QString(_("Restore")), QString(_("Discard")), QString(_("Later"))})];
}

bool QtAuthorDialogs::askToOverwriteSet(const QString& folder) {
  // Overwrite is index 0 and the default; Escape or closing the box gives 1 and so false.
  return choose(QString(_("%1 already holds levels. Overwrite them with the levels of this set?"))
                    .arg(folder),
                {QString(_("Overwrite")), QString(_("Cancel"))}) == 0;
}

QString QtAuthorDialogs::chooseFolder(const QString& caption, const QString& from, bool mayBeNew) {
  FolderDialog dialog(parent_, caption, from, mayBeNew);
  return dialog.exec() == QDialog::Accepted ? dialog.chosen() : QString();
}

void QtAuthorDialogs::tell(const QString& text) {
  QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::NoButton, parent_);
  // The box's single button also serves as Escape's, so it can be dismissed by key; exec() holds
  // the caller until then.
  box.addButton(QString(_("OK")), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace korvelin::editor

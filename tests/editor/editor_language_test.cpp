// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in the language its environment chooses, run once per environment by CTest with
// KORVELIN_EXPECTED_LANGUAGE naming the one it must show. Catches a text that escapes the
// catalogue, a help page or Qt's own buttons left in another language than the menus, and a
// Dutch editor under LANG=C.
#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "editor/editor_window.h"
#include "editor_model/catalogue_language.h"

using korvelin::editor::EditorWindow;

namespace {

struct Expected {
  const char* language;
  const char* fileMenu;
  const char* helpTitle;
  const char* helpHeading;
  const char* qtCancel;
};
const Expected kExpected[] = {
    {"en", "&File", "Help - Korvelin level editor", "Korvelin's level editor", "Cancel"},
    {"nl", "&Bestand", "Hulp - Korvelin-levelbewerker", "De levelbewerker van Korvelin",
     "Annuleren"},
};

}  // namespace

class EditorLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheChosenLanguageEverywhere() {
    const QString language = qEnvironmentVariable("KORVELIN_EXPECTED_LANGUAGE");
    const Expected* expected = nullptr;
    for (const Expected& row : kExpected) {
      if (language == QLatin1String(row.language))
        expected = &row;
    }
    QVERIFY2(expected, "KORVELIN_EXPECTED_LANGUAGE names no language of this test");
    QTranslator qtTexts;
    if (korvelin::editor::loadQtTexts(qtTexts))
      QCoreApplication::installTranslator(&qtTexts);

    QTemporaryDir folder;
    QTemporaryDir kept;
    EditorWindow window(folder.path(), QString(), nullptr, kept.path());
    QCOMPARE(window.menuBar()->actions().front()->text(), QString::fromUtf8(expected->fileMenu));
    window.findChild<QAction*>("hulp")->trigger();
    QVERIFY(window.helpWindow());
    QCOMPARE(window.helpWindow()->windowTitle(), QString::fromUtf8(expected->helpTitle));
    QCOMPARE(window.helpWindow()->text().section(QLatin1Char('\n'), 0, 0),
             QString::fromUtf8(expected->helpHeading));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QString::fromUtf8(expected->qtCancel));
    QCoreApplication::removeTranslator(&qtTexts);
  }
};

QTEST_MAIN(EditorLanguageTest)
#include "editor_language_test.moc"

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

class RecordingTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a recording that gets an input only after the box it opens is closed: a game
  // killed while its pause box waits would leave a recording that ends before the pause.
  void inputsAreRecordedBeforeTheirBoxesOpen() {
    Shell s;
    std::vector<InputEvent> recorded;
    s.shell->recordTo([&](const InputEvent& event) { recorded.push_back(event); });
    s.shell->mainWindow().gameMenu().action(MenuId::mnuStart)->trigger();
    s.runPasses(3);

    std::size_t recordedWhileOpen = 0;
    s.dialog.whileOpen = [&] { recordedWhileOpen = recorded.size(); };
    QTest::keyPress(&s.shell->mainWindow(), Qt::Key_P);
    QCOMPARE(recordedWhileOpen, std::size_t{2});
    QVERIFY((recorded[1] == InputEvent{.pass = 3, .kind = InputKind::KeyDown, .code = kKeyP}));

    // Only the speed question's answer has to wait for its box.
    s.dialog.answers.push_back(Answer::Yes);
    s.shell->mainWindow().gameMenu().action(MenuId::mnuSnelheid)->trigger();
    QCOMPARE(recorded.size(), std::size_t{3});
    QVERIFY(recorded[2].menu == MenuId::mnuSnelheid && recorded[2].yes);
  }
};

QTEST_MAIN(RecordingTest)
#include "recording_test.moc"

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

Q_DECLARE_METATYPE(korvelin::MenuId)
Q_DECLARE_METATYPE(korvelin::Answer)

class MessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesAskWhatTheGameSays_data() {
    QTest::addColumn<int>("key");  // 0: through the menu item instead
    QTest::addColumn<MenuId>("item");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("speedEnabledAfter");
    // With a key set, the item column is not read; mnuMenu only fills it.
    QTest::newRow("pause") << int{Qt::Key_P} << MenuId::mnuMenu << Answer::Ok << true;
    QTest::newRow("help") << 0 << MenuId::mnuHelp << Answer::Ok << true;
    QTest::newRow("speed yes") << 0 << MenuId::mnuSnelheid << Answer::Yes << false;
    QTest::newRow("speed no") << 0 << MenuId::mnuSnelheid << Answer::No << true;
  }

  // Catches a box that alters the game's words or loses its answer.
  void boxesAskWhatTheGameSays() {
    QFETCH(int, key);
    QFETCH(MenuId, item);
    QFETCH(Answer, answer);
    QFETCH(bool, speedEnabledAfter);
    Shell s;
    // Queued first, because the box is asked and answered inside the key press or trigger below.
    s.dialog.answers.push_back(answer);
    if (key != 0) {
      QTest::keyPress(&s.shell->mainWindow(), Qt::Key(key));
    } else {
      s.shell->mainWindow().gameMenu().action(item)->trigger();
    }
    const Message expected = key == Qt::Key_P          ? pauseMessage()
                             : item == MenuId::mnuHelp ? helpMessage()
                                                       : speedMessage();
    QCOMPARE(s.dialog.asked.size(), std::size_t{1});
    QCOMPARE(s.dialog.asked[0].title, expected.title);
    QCOMPARE(s.dialog.asked[0].text, expected.text);
    QCOMPARE(s.dialog.asked[0].buttons, expected.buttons);
    QCOMPARE(s.shell->mainWindow().gameMenu().action(MenuId::mnuSnelheid)->isEnabled(),
             speedEnabledAfter);
  }

  // Catches a game that runs on behind a box, or makes up for the wait with a burst.
  void gameStandsStillWhileABoxIsOpen() {
    Shell s;
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    s.shell->scheduler().sync();
    s.runPasses(5);
    const std::uint64_t before = game.passesRun();
    // Runs inside the key press below, while the box is open. At 10 ms a pass, the 5000 ms would
    // be worth 500 passes.
    s.dialog.whileOpen = [&] {
      QVERIFY(!s.shell->scheduler().timer().isActive());
      s.clock.advanceMs(5000);
      s.shell->scheduler().wake();
    };
    QTest::keyPress(&s.shell->mainWindow(), Qt::Key_P);
    QCOMPARE(game.passesRun(), before);
    QVERIFY(s.shell->scheduler().timer().isActive());
    // The clock has not moved since the box closed, so a pass run here could only be making up for
    // the wait.
    s.shell->scheduler().wake();
    s.shell->scheduler().wake();
    QCOMPARE(game.passesRun(), before);
  }

  // The real box: its title, its text with line breaks and the captions of its buttons.
  void realBoxClosedFromATimer() {
    QtMessageDialog dialog;
    QString title;
    QString text;
    QStringList buttons;
    // Set before ask(), which blocks until the box closes; the timer fires in the box's own event
    // loop, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "Nee")
          button->click();
      }
    });
    const Answer answer = dialog.ask(speedMessage());
    QCOMPARE(answer, Answer::No);
    QCOMPARE(title, QString::fromStdString(speedMessage().title));
    // The message breaks its lines with \r\n, the box with \n alone.
    QCOMPARE(text, QString::fromStdString(speedMessage().text).replace("\r\n", "\n"));
    // The platform's style decides the order of the buttons, so only the captions are compared.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Ja", "Nee"}));

    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      QCOMPARE(box->buttons().size(), 1);
      QCOMPARE(box->buttons()[0]->text(), QString("OK"));
      // The help text keeps the blanks that indent its arrows.
      QVERIFY(box->text().contains("\n     -> je laat het balletje los"));
      box->buttons()[0]->click();
    });
    QCOMPARE(dialog.ask(helpMessage()), Answer::Ok);
  }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"

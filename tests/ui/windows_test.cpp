// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QtTest>

#include "ui/farewell_window.h"
#include "ui/info_window.h"
#include "ui/intro_window.h"
#include "ui_support.h"

using namespace korvelin;
using korvelin::testing::openWindow;
using korvelin::testing::Shell;

namespace {

// A timer's owner exposes it; firing it by hand stands in for the time passing.
void fire(QTimer& timer) {
  QMetaObject::invokeMethod(&timer, "timeout");
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<TwipsPage*>(widget))
        delete widget;
    }
  }

  // Catches an intro that never hands over, hands over early, or stays open.
  void introHandsOverToTheMainWindow() {
    Shell s;
    s.shell->start();
    auto* intro = openWindow<IntroWindow>();
    QVERIFY(intro);
    QVERIFY(!s.shell->mainWindow().isVisible());
    QCOMPARE(intro->Timer1().interval(), 3000);
    QVERIFY(intro->Timer1().isActive() && intro->Timer1().isSingleShot());
    QVERIFY(!(intro->windowFlags() & Qt::WindowTitleHint));
    const QPointer<IntroWindow> watch(intro);
    fire(intro->Timer1());
    QVERIFY(s.shell->mainWindow().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
  }

  // The info window hides the main window while the game goes on; its button brings it back.
  void infoHidesTheGameUntilAgreed() {
    Shell s;
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    s.shell->mainWindow().gameMenu().action(MenuId::mnuInfo)->trigger();
    auto* info = openWindow<InfoWindow>();
    QVERIFY(info);
    QVERIFY(!s.shell->mainWindow().isVisible());
    QVERIFY(info->Text2().isReadOnly());
    QVERIFY(!info->Text2().toPlainText().isEmpty());
    QCOMPARE(info->cmdSluit().text(), QString("Ik heb de overeenkomst gelezen en ga &akkoord"));

    const std::uint64_t before = game.passesRun();
    s.runPasses(3);
    QCOMPARE(game.passesRun(), before + 3);
    QVERIFY(!game.state.Pauzeren);

    QTest::mouseClick(&info->cmdSluit(), Qt::LeftButton);
    QVERIFY(s.shell->mainWindow().isVisible());
    QVERIFY(!info->isVisible());
  }

  // Stop: the end sound, "bye bye", the farewell window, the main window closed, and the end
  // of the program with status 0 when `Timer2` runs out.
  void stopEndsTheProgramThroughTheFarewell() {
    Shell s;
    s.shell->game().menu(MenuId::mnuStart);
    s.shell->mainWindow().gameMenu().action(MenuId::mnuStoppen)->trigger();
    QVERIFY(!s.sounds.effects.empty());
    QVERIFY(s.sounds.effects.back()->path.ends_with("tada.wav"));
    QVERIFY(s.shell->game().window.lblEinde.Visible);
    QVERIFY(!s.shell->mainWindow().isVisible());
    QVERIFY(!s.shell->scheduler().timer().isActive());
    auto* farewell = openWindow<FarewellWindow>();
    QVERIFY(farewell);
    QCOMPARE(farewell->Timer2().interval(), 3500);
    // Whatever the player does, the window stays until the end.
    farewell->close();
    QVERIFY(farewell->isVisible());
    QVERIFY(s.endStatuses.empty());
    fire(farewell->Timer2());
    QCOMPARE(s.endStatuses, std::vector<int>{0});
  }

  // Closing the main window through the window manager is the Stop command.
  void windowManagerCloseIsStop() {
    Shell s;
    s.shell->mainWindow().show();
    s.shell->mainWindow().close();
    QVERIFY(s.shell->game().state.StopFlag);
    QVERIFY(s.shell->game().window.lblEinde.Visible);
    QVERIFY(openWindow<FarewellWindow>());
    QVERIFY(!s.shell->mainWindow().isVisible());
  }

  // A missing farewell picture: an error that names the file, no farewell, a failing status.
  void missingFarewellPicture() {
    Shell s;
    QVERIFY(QFile::remove(s.folder.file("Beeld/clown.gif")));
    s.shell->game().menu(MenuId::mnuStoppen);
    QCOMPARE(s.endStatuses, std::vector<int>{1});
    QVERIFY(!openWindow<FarewellWindow>());
    QCOMPARE(s.dialog.asked.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(s.dialog.asked[0].text).contains("clown.gif"));
  }

  // The farewell caption shows its four phrases on four lines of the label.
  void farewellCaptionWrapsIntoItsPhrases() {
    Shell s;
    s.shell->game().menu(MenuId::mnuStoppen);
    auto* farewell = openWindow<FarewellWindow>();
    QVERIFY(farewell);
    auto* label = farewell->findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(label->accessibleName().size(), 134);
    const QStringList lines = label->text().split('\n');
    QCOMPARE(lines, QStringList({"Vond je het de moeite waard ?", "Fijn zo !",
                                 "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
    const QFontMetrics metrics(label->font());
    for (const QString& line : lines) QVERIFY(metrics.horizontalAdvance(line) <= label->width());
  }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"

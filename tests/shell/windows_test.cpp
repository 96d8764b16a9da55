// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QPainter>
#include <QTest>

#include "shell/farewell_window.h"
#include "shell/info_window.h"
#include "shell/intro_window.h"
#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::openWindow;
using korvelin::testing::Shell;

namespace {

// A timer's owner exposes it; firing it by hand stands in for the time passing.
void fire(QTimer& timer) {
  QMetaObject::invokeMethod(&timer, "timeout");
}

// The pages of the three windows at one scale, built as the game builds them.
std::vector<std::unique_ptr<TwipsPage>> pagesAt(double pixelsPerTwip) {
  const QImage clown = QImageReader(KORVELIN_ASSETS_DIR "/Beeld/clown.gif").read();
  std::vector<std::unique_ptr<TwipsPage>> pages;
  pages.push_back(std::make_unique<IntroWindow>(pixelsPerTwip));
  pages.push_back(std::make_unique<InfoWindow>(pixelsPerTwip));
  pages.push_back(std::make_unique<FarewellWindow>(clown, pixelsPerTwip));
  for (auto& page : pages) {
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    // A maximised page: the design screen and a title bar's worth more.
    if (!qobject_cast<IntroWindow*>(page.get()))
      page->resize(page->pixelSize(12000, 9000 + 300));
  }
  return pages;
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
    // Clicks and keys change nothing; the window stays until the end.
    QTest::mouseClick(farewell, Qt::LeftButton);
    QTest::keyClick(farewell, Qt::Key_Escape);
    QVERIFY(farewell->isVisible());
    QVERIFY(s.endStatuses.empty());
    fire(farewell->Timer2());
    QCOMPARE(s.endStatuses, std::vector<int>{0});
  }

  // Closing any window through the window manager leaves the program in a sound state: the
  // intro hands over at once, the info window agrees, the farewell ends the program; each
  // only once, however its timer or button follows.
  void windowManagerCloseOfEachWindow() {
    {
      Shell s;
      s.shell->start();
      auto* intro = openWindow<IntroWindow>();
      QVERIFY(intro);
      QTimer& timer1 = intro->Timer1();
      intro->close();
      QVERIFY(s.shell->mainWindow().isVisible());
      QVERIFY(!timer1.isActive());
    }
    for (const bool playing : {false, true}) {
      Shell s;
      s.shell->start();
      fire(openWindow<IntroWindow>()->Timer1());
      if (playing)
        s.shell->mainWindow().gameMenu().action(MenuId::mnuStart)->trigger();
      s.shell->mainWindow().gameMenu().action(MenuId::mnuInfo)->trigger();
      auto* info = openWindow<InfoWindow>();
      QVERIFY(info);
      QVERIFY(!s.shell->mainWindow().isVisible());
      int agreements = 0;
      connect(info, &InfoWindow::agreed, [&] { ++agreements; });
      info->close();
      QVERIFY2(s.shell->mainWindow().isVisible(), playing ? "during a game" : "before a game");
      QCOMPARE(agreements, 1);
      QCOMPARE(s.shell->game().pacer().running(), playing);
    }
    {
      Shell s;
      s.shell->game().menu(MenuId::mnuStoppen);
      auto* farewell = openWindow<FarewellWindow>();
      QVERIFY(farewell);
      farewell->close();
      QCOMPARE(s.endStatuses, std::vector<int>{0});
      fire(farewell->Timer2());
      QCOMPARE(s.endStatuses, std::vector<int>{0});
    }
  }

  // Catches an intro chosen from the menu whose hand-over shows the main window again beside
  // the info window or the farewell that took its place meanwhile (where a player could begin
  // a game after Stop).
  void introFromTheMenuLeavesTheWindowThatTookOver() {
    for (const MenuId command : {MenuId::mnuInfo, MenuId::mnuStoppen}) {
      Shell s;
      MainWindow& main = s.shell->mainWindow();
      main.gameMenu().action(MenuId::mnuStart)->trigger();
      main.gameMenu().action(MenuId::mnuIntro)->trigger();
      auto* intro = openWindow<IntroWindow>();
      QVERIFY(intro);
      main.gameMenu().action(command)->trigger();
      QVERIFY(!main.isVisible());
      fire(intro->Timer1());
      const char* name = command == MenuId::mnuInfo ? "info" : "farewell";
      QVERIFY2(!main.isVisible(), name);
      QVERIFY2(command == MenuId::mnuInfo ? openWindow<InfoWindow>() != nullptr
                                          : openWindow<FarewellWindow>() != nullptr,
               name);
    }
    // Still over the main window, it hands back to it.
    Shell s;
    MainWindow& main = s.shell->mainWindow();
    main.gameMenu().action(MenuId::mnuStart)->trigger();
    main.gameMenu().action(MenuId::mnuIntro)->trigger();
    fire(openWindow<IntroWindow>()->Timer1());
    QVERIFY(main.isVisible());
  }

  // Catches windows left behind by a program that ends before they close (a signal, the end
  // of a replay): the intros, the info window and the farewell go with the shell.
  void windowsGoWithTheShell() {
    std::vector<QPointer<QWidget>> windows;
    {
      Shell s;
      s.shell->start();
      fire(openWindow<IntroWindow>()->Timer1());
      MainWindow& main = s.shell->mainWindow();
      main.gameMenu().action(MenuId::mnuIntro)->trigger();
      main.gameMenu().action(MenuId::mnuIntro)->trigger();
      main.gameMenu().action(MenuId::mnuInfo)->trigger();
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TwipsPage*>(widget) && widget->isVisible())
          windows.emplace_back(widget);
      }
      QCOMPARE(windows.size(), 3u);
      s.shell->game().menu(MenuId::mnuStoppen);
      windows.emplace_back(openWindow<FarewellWindow>());
      QVERIFY(windows.back());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows) QVERIFY(window.isNull());
  }

  // Catches a Start or Restart that leaves the window as the player shrank it.
  void startAndRestartMaximiseAgain() {
    Shell s;
    MainWindow& main = s.shell->mainWindow();
    for (const MenuId command : {MenuId::mnuStart, MenuId::mnuOpnieuw}) {
      main.showNormal();
      main.resize(400, 300);
      QVERIFY(!main.isMaximized());
      main.gameMenu().action(command)->trigger();
      QVERIFY(main.isMaximized());
    }
  }

  // The secondary windows draw at the main window's scale, so the intro card is smaller than
  // the playfield it introduces.
  void windowsUseTheMainWindowsScale() {
    Shell s;
    s.shell->start();
    auto* intro = openWindow<IntroWindow>();
    QVERIFY(intro);
    const double predicted = intro->scale().factor;
    const QSize card = intro->size();
    fire(intro->Timer1());
    QCoreApplication::processEvents();
    MainWindow& main = s.shell->mainWindow();
    const TwipScale playfield = main.canvas().scale();
    QVERIFY(qAbs(predicted - playfield.factor) < 0.02 * playfield.factor);
    QVERIFY(card.width() < playfield.pixels(12000) && card.height() < playfield.pixels(9000));

    main.gameMenu().action(MenuId::mnuIntro)->trigger();
    auto* again = openWindow<IntroWindow>();
    QVERIFY(again);
    QCOMPARE(again->scale().factor, main.canvas().scale().factor);
    main.gameMenu().action(MenuId::mnuInfo)->trigger();
    QCOMPARE(openWindow<InfoWindow>()->scale().factor, main.canvas().scale().factor);
    openWindow<InfoWindow>()->close();
    const double shown = main.canvas().scale().factor;
    main.gameMenu().action(MenuId::mnuStoppen)->trigger();
    QCOMPARE(openWindow<FarewellWindow>()->scale().factor, shown);
  }

  void everyTextFitsItsBox_data() {
    QTest::addColumn<double>("pixelsPerTwip");
    QTest::newRow("640 x 480") << 480.0 / 9000 * 0.9;
    QTest::newRow("1280 x 1024") << 1280.0 / 12000;
    QTest::newRow("1920 x 1080") << 1000.0 / 9000;
    QTest::newRow("3840 x 2160") << 2100.0 / 9000;
  }

  // Catches a label or button whose text is cut: every line of it lies inside its box and its
  // box inside the window, at every scale and in whatever font stands in for Arial. The test
  // runs once more with Liberation Sans hidden (KORVELIN_FALLBACK_FONT set).
  void everyTextFitsItsBox() {
    QFETCH(double, pixelsPerTwip);
    const bool fallback = qEnvironmentVariableIsSet("KORVELIN_FALLBACK_FONT");
    for (const auto& page : pagesAt(pixelsPerTwip)) {
      const QString window = page->metaObject()->className();
      QVERIFY(!page->findChildren<QLabel*>().isEmpty());
      for (QWidget* child : page->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(child);
        auto* button = qobject_cast<QPushButton*>(child);
        if ((!label || label->text().isEmpty()) && !button)
          continue;
        const QString text = label ? label->text() : button->text();
        const QString what = window + ": " + text.left(20);
        const QString family = QFontInfo(child->font()).family();
        QVERIFY2(family.contains("Liberation") != fallback, qPrintable(what + " in " + family));
        QVERIFY2(page->rect().contains(child->geometry()), qPrintable(what + " leaves the window"));
        const int flags = label
                              ? int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)
                              : Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        const QSize room = label ? label->size() : button->size() - QSize(8, 8);
        QVERIFY2(textFits(child->font(), text, room, flags), qPrintable(what + " is cut"));
      }
    }
  }

  // Catches a logo stretched from a smaller rendering at device pixel ratio 2.
  void logoSharpAtDeviceRatioTwo() {
    if (qApp->devicePixelRatio() != 2)
      QSKIP("runs at device pixel ratio 2 (QT_SCALE_FACTOR=2)");
    for (const auto& page : pagesAt(2100.0 / 9000)) {
      if (qobject_cast<FarewellWindow*>(page.get()))
        continue;
      auto* logo = page->findChild<QWidget*>("imgLogo");
      QVERIFY(logo);
      QImage image = logo->grab().toImage();
      QCOMPARE(image.size(), logo->size() * 2);
      image.setDevicePixelRatio(1);
      const QImage sharp = testing::renderedDrawing(":/pictures/logo.svg", image.size());
      const QImage stretched =
          testing::renderedDrawing(":/pictures/logo.svg", logo->size())
              .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // Mostly flat colour, so a stretched logo differs only along its edges.
      QVERIFY(testing::meanDifference(image, sharp) < 0.25);
      QVERIFY(testing::meanDifference(image, stretched) > 0.5);
    }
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

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "cli/tried_level.h"
#include "game/playfield.h"
#include "shell/intro_window.h"
#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::openWindow;
using korvelin::testing::Shell;

class PlayLevelTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a try-out that shows the intro, waits for a menu choice, loads the series' own
  // level, or launches the ball by itself.
  void beginsAtOnceWithTheLevelAndTheBallOnThePaddle() {
    QTemporaryDir dir;
    const QString file = dir.filePath("tried level");
    QFile level(file);
    QVERIFY(level.open(QIODevice::WriteOnly));
    level.write("1200,6000,4\r\n1200,6450,1\r\n");
    level.close();

    std::string error;
    const std::optional<TriedLevel> tried = readTriedLevel(file.toStdString(), error);
    QVERIFY2(tried, error.c_str());
    Shell s;
    s.shell->playOnlyLevel(tried->bricks);
    s.shell->start();
    QVERIFY(!openWindow<IntroWindow>());
    MainWindow& main = s.shell->mainWindow();
    QVERIFY(main.isVisible());
    s.runPasses(50);

    const frmMorvane& game = s.shell->game();
    QCOMPARE(game.state.NextBox, 3);
    QCOMPARE(game.window.Box[1].picture, Picture::RedBrick);
    QCOMPARE(game.window.Box[2].Left, 6450.0f);
    const Sprite& ball = game.window.imgBalletje;
    const Sprite& paddle = game.window.imgPaletje;
    QVERIFY(game.state.BallHeld);
    QCOMPARE(ball.Top, paddle.Top - ball.Height);
    QCOMPARE(ball.Left, paddle.Left + paddle.Width / 2 - ball.Width / 2);

    // On screen: the tried level's bricks, and none where the series' own level has them.
    PlayfieldView& canvas = main.canvas();
    const QImage shot = canvas.grab().toImage();
    const TwipScale scale = canvas.scale();
    const auto seenAtCentre = [&](float left, float top, float width, float height) {
      return shot.pixel(scale.point(left + width / 2, top + height / 2).toPoint());
    };
    const QRgb black = qRgb(0, 0, 0);
    QVERIFY(seenAtCentre(6000, 1200, kBrickWidth, kBrickHeight) != black);
    QVERIFY(seenAtCentre(6450, 1200, kBrickWidth, kBrickHeight) != black);
    QCOMPARE(seenAtCentre(1560, 3600, kBrickWidth, kBrickHeight), black);
    QVERIFY(seenAtCentre(ball.Left, ball.Top, ball.Width, ball.Height) != black);
  }

  // Catches a try-out that reads its level file again when a game begins anew: its recording
  // names the content the try-out began with, so its replay would play other bricks.
  void keepsTheBricksItBeganWithWhenTheFileChanges() {
    QTemporaryDir dir;
    const std::string file = dir.filePath("level").toStdString();
    std::ofstream(file, std::ios::binary) << "1200,6000,4\n1200,6450,1\n";
    std::string error;
    const std::optional<TriedLevel> tried = readTriedLevel(file, error);
    QVERIFY2(tried, error.c_str());
    Shell s;
    s.shell->playOnlyLevel(tried->bricks);
    s.shell->start();
    std::ofstream(file, std::ios::binary) << "1200,6000,4\n";
    s.shell->mainWindow().gameMenu().action(MenuId::mnuOpnieuw)->trigger();
    s.runPasses(2);
    QCOMPARE(s.shell->game().state.NextBox, 3);
    QCOMPARE(s.shell->game().pacer().countsPerPass(), std::uint64_t{1'000'000});
  }
};

QTEST_MAIN(PlayLevelTest)
#include "play_level_test.moc"

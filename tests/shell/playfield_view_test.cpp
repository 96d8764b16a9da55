// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <random>

#include "render/colours.h"
#include "render/pictures.h"
#include "render/playfield_painter.h"
#include "shell/backdrop_record.h"
#include "shell/brick_grid.h"
#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

namespace {

bool near(QRgb a, QRgb b) {
  constexpr int kTolerance = 12;
  return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
         std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// The source pixels that may land on the screen pixel at a point of the sprite, as they look
// on the black playfield.
QList<QRgb> sourceColours(const Sprite& sprite, const TwipScale& scale, double u, double v) {
  const QImage& image =
      spriteImage(sprite.picture, scale.rect(0, 0, sprite.Width, sprite.Height).size().toSize());
  const int x = static_cast<int>(u * image.width());
  const int y = static_cast<int>(v * image.height());
  const int rx = static_cast<int>(std::ceil(image.width() / scale.pixels(sprite.Width))) + 1;
  const int ry = static_cast<int>(std::ceil(image.height() / scale.pixels(sprite.Height))) + 1;
  QList<QRgb> colours;
  for (int dy = -ry; dy <= ry; ++dy) {
    for (int dx = -rx; dx <= rx; ++dx) {
      const QColor c = image.pixelColor(std::clamp(x + dx, 0, image.width() - 1),
                                        std::clamp(y + dy, 0, image.height() - 1));
      colours << qRgb(c.red() * c.alpha() / 255, c.green() * c.alpha() / 255,
                      c.blue() * c.alpha() / 255);
    }
  }
  return colours;
}

// Checks the sprite's picture where its twips say, and black just outside its box.
void probeSprite(const QImage& shot, const TwipScale& scale, const Sprite& sprite,
                 const char* what) {
  for (const auto& [u, v] : {std::pair{0.5, 0.5}, std::pair{0.3, 0.5}, std::pair{0.7, 0.5}}) {
    const QPoint at =
        scale.point(sprite.Left + u * sprite.Width, sprite.Top + v * sprite.Height).toPoint();
    const QRgb seen = shot.pixel(at);
    bool found = false;
    for (QRgb colour : sourceColours(sprite, scale, u, v)) found = found || near(seen, colour);
    QVERIFY2(
        found,
        qPrintable(
            QString("%1 at %2,%3: %4").arg(what).arg(at.x()).arg(at.y()).arg(QColor(seen).name())));
  }
  const QPoint left =
      scale.point(sprite.Left, sprite.Top + sprite.Height / 2).toPoint() - QPoint(3, 0);
  QVERIFY2(shot.pixel(left) == qRgb(0, 0, 0), what);
}

// The playfield painted whole, in one go, as the game stands: what the canvas must show.
QImage freshPicture(const frmMorvane& game, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  PlayfieldPainter playfield(painter, TwipScale::fit(size));
  const MainWindowDesign& window = game.window;
  playfield.line(window.Line1);
  playfield.bricks(bricksInPlay(window.Box, game.state.NextBox));
  for (const Sprite* sprite :
       {&window.life1, &window.life2, &window.life3, &window.imgPaletje, &window.imgBalletje}) {
    playfield.sprite(*sprite);
  }
  playfield.labels(window);
  return image;
}

}  // namespace

class PlayfieldViewTest : public QObject {
  Q_OBJECT

 private slots:
  void spritesAndLineWhereTheirTwipsSay_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide window") << QSize(1000, 600);
    QTest::newRow("tall window") << QSize(640, 760);
  }

  // Catches a wrong scale, a lost centring, a stretched aspect or a missing picture.
  void spritesAndLineWhereTheirTwipsSay() {
    QFETCH(QSize, size);
    Shell s;
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    PlayfieldView view(game, s.clock);
    view.resize(size);
    view.changed();
    const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TwipScale scale = view.scale();
    QCOMPARE(scale.factor, std::min(size.width() / 12000.0, size.height() / 9000.0));

    QVERIFY(game.state.NextBox > 1);
    probeSprite(shot, scale, game.window.Box[1], "brick");
    probeSprite(shot, scale, game.window.imgPaletje, "paddle");
    probeSprite(shot, scale, game.window.imgBalletje, "ball");

    // The red line, 5 pixels thick at every scale, black above and below.
    const QPoint line = scale.point(1000, game.window.Line1.Y1).toPoint();
    int redRows = 0;
    for (int dy = -5; dy <= 5; ++dy) {
      const QRgb pixel = shot.pixel(line.x(), line.y() + dy);
      if (pixel == qRgb(255, 0, 0)) {
        ++redRows;
      } else {
        QCOMPARE(pixel, qRgb(0, 0, 0));
      }
    }
    QCOMPARE(redRows, 5);
    // The margins stay black: nothing is drawn past the design screen's edges.
    const QRectF screen = scale.rect(0, 0, 12000, 9000);
    if (screen.left() >= 2)
      QCOMPARE(shot.pixel(int(screen.left()) - 2, line.y()), qRgb(0, 0, 0));
  }

  // Catches a kept backdrop that goes stale or is patched wrongly: after bricks knocked out
  // and chances lost, each redrawn only where it changed, the canvas matches a fresh drawing
  // pixel for pixel.
  void keptBackdropLooksAsAFreshDrawing() {
    Shell s;
    QString wall;
    for (int left = 0; left < 12000; left += 450)
      wall += QString("3600,%1,%2\r\n").arg(left).arg(left % 4 + 1);
    s.folder.writeLevel(wall);
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    PlayfieldView view(game, s.clock);
    view.resize(900, 700);
    view.changed();
    game.keyDown(kKeyUp);
    while (game.state.Lives == 4 && game.passesRun() < 5000) {
      s.runPasses(1);
      view.passed(s.clock.now, s.shell->scheduler().passIntervalNs());
    }
    QVERIFY(game.state.Score > 0);
    QCOMPARE(game.state.Lives, 3);
    view.changed();  // the ball and the paddle drawn where the game has them
    QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32),
             freshPicture(game, view.size()));
  }

  // Catches frames sent straight to the window that land off their place, leave trails or miss
  // what a pass changed, and boxes drawn again without the bricks under them or with bricks
  // that overlap in another order: after a second of flight through overlapping bricks, frames
  // only, what the window shows matches the canvas drawn whole at the last frame's moment.
  void framesSentStraightMatchAWholeDrawing() {
    Shell s;
    QString bricks = "-100,-200,1\r\n1e30,1e30,2\r\n";
    for (int top = 3900; top < 4500; top += 150) {
      for (int left = -150; left < 12150; left += 300)
        bricks += QString("%1,%2,%3\r\n").arg(top).arg(left).arg((left / 300 + top / 150) % 4 + 1);
    }
    s.folder.writeLevel(bricks);
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    QWidget window;
    window.resize(900, 700);
    PlayfieldView view(game, s.clock, &window);
    view.setGeometry(30, 20, 840, 640);  // away from the window's corner
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view.changed();
    QCoreApplication::processEvents();
    game.keyDown(kKeyUp);
    const std::int64_t interval = s.shell->scheduler().passIntervalNs();
    for (int pass = 0; pass < 100; ++pass) {
      s.runPasses(1);
      view.passed(s.clock.now, interval);
      if (pass % 2 == 1)
        view.frame();
    }
    QVERIFY(game.state.Score > 0);
    // What changed outside a frame (a chance lost) is painted at the event loop's next turn.
    QCoreApplication::processEvents();
    const auto shown = [&] {
      return window.screen()
          ->grabWindow(window.winId())
          .toImage()
          .convertToFormat(QImage::Format_RGB32)
          .copy(view.geometry());
    };
    const QImage framed = shown();
    // Drawn whole in the same place: a brick's edge may fall on another pixel elsewhere.
    view.repaint();
    QCOMPARE(framed, shown());
  }

  // Catches a box drawn again without some brick under it: whatever the box, the grid finds
  // every brick it meets, bricks far off the canvas as well.
  void brickGridFindsEveryBrickABoxMeets() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-2000, 14000);
    std::vector<Sprite> bricks;
    for (int i = 0; i < 3000; ++i)
      bricks.push_back({place(random), place(random), 450, 225, true, Picture::RedBrick});
    bricks.push_back({1e7f, -1e7f, 450, 225, true, Picture::RedBrick});
    const QSize size(800, 600);
    const TwipScale scale = TwipScale::fit(size);
    BrickGrid grid;
    grid.build(bricks, scale, size);
    std::uniform_int_distribution<int> corner(-100, 900);
    std::uniform_int_distribution<int> side(1, 120);
    for (int i = 0; i < 300; ++i) {
      const QRect box(corner(random), corner(random), side(random), side(random));
      const std::vector<std::uint16_t> near = grid.near(box);
      QVERIFY(std::is_sorted(near.begin(), near.end()));
      QVERIFY(std::adjacent_find(near.begin(), near.end()) == near.end());
      for (std::size_t brick = 0; brick < bricks.size(); ++brick) {
        if (spriteArea(scale, bricks[brick]).intersects(box))
          QVERIFY(std::binary_search(near.begin(), near.end(), brick));
      }
    }
  }

  // Catches a brick hit that redraws the whole backdrop: only its box and the score's row.
  void aHitRedrawsOnlyWhatItChanged() {
    Shell s;
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    const QSize size(800, 600);
    const TwipScale scale = TwipScale::fit(size);
    BackdropRecord backdrop;
    QCOMPARE(backdrop.follow(game, size), QRegion(QRect(QPoint(0, 0), size)));
    QVERIFY(backdrop.follow(game, size).isEmpty());

    game.hos(HitSide::up, 1);
    const QRegion changed = backdrop.follow(game, size);
    Sprite knockedOut = game.window.Box[1];
    knockedOut.Visible = true;  // where it was
    QVERIFY(changed.contains(spriteArea(scale, knockedOut)));
    QVERIFY(!changed.intersects(spriteArea(scale, game.window.Box[2])));
    const Label& score = game.window.lblScore;
    QVERIFY(
        changed.contains(scale.rect(score.Left, score.Top, score.Width, score.Height).toRect()));
    QVERIFY(backdrop.follow(game, size).isEmpty());
  }

  // Catches an intro drawn at another scale than the playfield that follows it: the menu bar's
  // height, found without making one, is the main window's.
  void expectedMenuBarIsAsHighAsTheMainWindows() {
    Shell s;
    MainWindow& main = s.shell->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(MainWindow::expectedMenuBarHeight(), main.menuBar()->height());
  }

  // "bye bye" shows only when Stop has made it visible.
  void byeByeOnStop() {
    Shell s;
    frmMorvane& game = s.shell->game();
    PlayfieldView view(game, s.clock);
    view.resize(800, 600);
    const auto yellowPixels = [&] {
      const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
      int count = 0;
      for (int y = 0; y < shot.height() / 2; ++y) {
        for (int x = 0; x < shot.width(); ++x) count += shot.pixel(x, y) == qRgb(255, 255, 0);
      }
      return count;
    };
    QCOMPARE(yellowPixels(), 0);
    game.menu(MenuId::mnuStoppen);
    view.changed();
    QVERIFY(yellowPixels() > 500);
  }
};

QTEST_MAIN(PlayfieldViewTest)
#include "playfield_view_test.moc"

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QPainter>
#include <QTest>

#include "game/design_state.h"
#include "render/colours.h"
#include "render/label_captions.h"
#include "render/pictures.h"
#include "render/playfield_painter.h"
#include "render/twips.h"
#include "support/render_support.h"

using namespace korvelin;

// What both programs draw the playfield with, without a window: pictures at the screen's own
// pixels, kept captions, and the program's icon.
class PlayfieldPainterTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches pictures stretched from a smaller rendering on a screen of device pixel ratio 2: each
  // sprite's pixels must match its drawing rendered at the device pixels of its box, and must
  // not match the drawing rendered at the box's logical size and stretched.
  void picturesSharpAtDeviceRatioTwo() {
    QImage screen(3840, 2160, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::black);
    // 0.24 device pixels per twip: boxes in multiples of 25 twips land on whole pixels.
    const TwipScale scale = TwipScale::fit(QSizeF(1920, 1080));
    struct Case {
      Sprite sprite;
      const char* resource;
    };
    const Case cases[] = {
        {{1000, 1000, 450, 225, true, Picture::GreenBrick}, ":/pictures/brick_green.svg"},
        {{2000, 1000, 450, 225, true, Picture::YellowBrick}, ":/pictures/brick_yellow.svg"},
        {{3000, 1000, 450, 250, true, Picture::RedBrick}, ":/pictures/brick_red.svg"},
        {{4000, 1000, 425, 250, true, Picture::VioletBrick}, ":/pictures/brick_violet.svg"},
        {{1000, 3000, 1800, 350, true, Picture::Paddle}, ":/pictures/paddle.svg"},
        {{1000, 4000, 1325, 350, true, Picture::Paddle}, ":/pictures/paddle.svg"},  // a life
        {{4000, 4000, 250, 250, true, Picture::Ball}, ":/pictures/ball.svg"},
    };
    {
      QPainter painter(&screen);
      PlayfieldPainter playfield(painter, scale);
      for (const Case& c : cases) playfield.sprite(c.sprite);
    }
    for (const Case& c : cases) {
      const QRectF logical =
          scale.rect(c.sprite.Left, c.sprite.Top, c.sprite.Width, c.sprite.Height);
      const QRect device(QPoint(qRound(logical.x() * 2), qRound(logical.y() * 2)),
                         (logical.size() * 2).toSize());
      const QImage drawn = screen.copy(device);
      const QImage sharp = testing::renderedDrawing(c.resource, device.size());
      const QImage stretched =
          testing::renderedDrawing(c.resource, logical.size().toSize())
              .scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const double sharpDifference = testing::meanDifference(drawn, sharp);
      const double stretchedDifference = testing::meanDifference(drawn, stretched);
      QVERIFY2(sharpDifference < 0.25, c.resource);
      QVERIFY2(stretchedDifference > 2.0, c.resource);
    }
  }

  // Catches kept captions that go stale or land off their place: drawn through one kept set of
  // captions while the window's size, its pixel ratio and the figures change, the score (left)
  // and the chances (right-aligned) match their text drawn straight into their boxes.
  void keptCaptionsLandWhereTheirTextWould() {
    MainWindowDesign window;
    for (Label* hidden : {&window.Label1, &window.Label2, &window.Label3, &window.lblPauze})
      hidden->Visible = false;
    LabelCaptions captions;
    struct Step {
      QSize size;
      int ratio;
      const char* score;
      const char* chances;
    };
    for (const Step& step : {Step{{1280, 800}, 1, "0", "4"}, Step{{1280, 800}, 1, "12345", "3"},
                             Step{{640, 760}, 1, "12345", "4"}, Step{{1917, 1013}, 1, "70", "4"},
                             Step{{333, 250}, 2, "70", "4"}}) {
      window.lblScore.Caption = step.score;
      window.lblKansen.Caption = step.chances;
      const TwipScale scale = TwipScale::fit(step.size);
      QImage drawn(step.size * step.ratio, QImage::Format_RGB32);
      drawn.setDevicePixelRatio(step.ratio);
      drawn.fill(Qt::black);
      QImage expected = drawn;
      {
        QPainter painter(&drawn);
        PlayfieldPainter(painter, scale).labels(window, QRect(QPoint(0, 0), step.size), captions);
      }
      QPainter painter(&expected);
      painter.setPen(colours::kCyan);
      painter.setFont(arialFont(15.75, scale, true));
      for (const auto& [label, alignment] : {std::pair{&window.lblScore, Qt::AlignLeft},
                                             std::pair{&window.lblKansen, Qt::AlignRight}}) {
        painter.drawText(scale.rect(label->Left, label->Top, label->Width, label->Height),
                         alignment | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(label->Caption));
      }
      painter.end();
      QVERIFY2(drawn == expected, qPrintable(QString("%1x%2 at ratio %3")
                                                 .arg(step.size.width())
                                                 .arg(step.size.height())
                                                 .arg(step.ratio)));
    }
  }

  // Catches a window icon stretched from another size than the one the window manager asks
  // for: every size offered comes from its own rendering, and any other from a larger one.
  void programIconDrawsEachSizeFromItsOwnRendering() {
    const QIcon icon = programIcon();
    for (const QSize& size : icon.availableSizes()) {
      const QImage rendering(
          QString(":/icons/hicolor/%1x%1/apps/example.telvex.Korvelin.png").arg(size.width()));
      QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
               rendering.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QCOMPARE(icon.availableSizes().size(), 6);
    QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
  }
};

QTEST_MAIN(PlayfieldPainterTest)
#include "playfield_painter_test.moc"

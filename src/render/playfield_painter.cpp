// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/playfield_painter.h"

#include <algorithm>

#include "render/colours.h"
#include "render/pictures.h"

namespace korvelin {

namespace {

using namespace colours;

// The red line keeps its thickness in pixels at every scale.
constexpr int kLineThickness = 5;

struct LabelStyle {
  const Label MainWindowDesign::*label;
  QColor colour;
  double points;
  bool bold;
  Qt::Alignment alignment;
};

const LabelStyle kLabels[] = {
    {&MainWindowDesign::Label1, kGreen, 14.25, false, Qt::AlignLeft},
    {&MainWindowDesign::lblKansen, kCyan, 15.75, true, Qt::AlignRight},
    {&MainWindowDesign::Label2, kGreen, 14.25, false, Qt::AlignLeft},
    {&MainWindowDesign::Label3, kYellow, 15.75, false, Qt::AlignLeft},
    {&MainWindowDesign::lblScore, kCyan, 15.75, true, Qt::AlignLeft},
    {&MainWindowDesign::lblPauze, kLightCyan, 14.25, false, Qt::AlignLeft},
};
constexpr double kEindePoints = 72;
// Wider than any canvas, for drawing every label.
constexpr int kUnbounded = 1'000'000'000;

// True when some part of `area` lies between the heights `top` and `bottom`.
bool reachesRows(const QRegion& area, double top, double bottom) {
  return std::any_of(area.begin(), area.end(), [&](const QRect& rect) {
    return rect.bottom() + 1 >= top && rect.top() <= bottom;
  });
}

}  // namespace

PlayfieldPainter::PlayfieldPainter(QPainter& painter, const TwipScale& scale)
    : painter_(painter), scale_(scale) {}

void PlayfieldPainter::sprite(const Sprite& sprite) {
  if (!sprite.Visible)
    return;
  const QRectF box = scale_.rect(sprite.Left, sprite.Top, sprite.Width, sprite.Height);
  // Rendered for the device pixels it covers, so it is drawn without stretching.
  const QSize devicePixels = (box.size() * painter_.device()->devicePixelRatioF()).toSize();
  const QImage& image = spriteImage(sprite.picture, devicePixels);
  if (image.isNull())
    return;
  painter_.drawImage(box, image);
}

void PlayfieldPainter::line(const LineShape& line) {
  painter_.setPen(QPen(kRed, kLineThickness, Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(scale_.point(line.X1, line.Y1), scale_.point(line.X2, line.Y2));
}

void PlayfieldPainter::bricks(std::span<const Sprite> bricks) {
  for (const Sprite& brick : bricks) sprite(brick);
}

void PlayfieldPainter::labels(const MainWindowDesign& window) {
  LabelCaptions captions;
  labels(window, QRegion(-kUnbounded / 2, -kUnbounded / 2, kUnbounded, kUnbounded), captions);
}

void PlayfieldPainter::labels(const MainWindowDesign& window, const QRegion& area,
                              LabelCaptions& captions) {
  static_assert(std::size(kLabels) == LabelCaptions::kSlots);
  for (std::size_t slot = 0; slot < std::size(kLabels); ++slot) {
    const LabelStyle& style = kLabels[slot];
    const Label& label = window.*style.label;
    if (!label.Visible)
      continue;
    const QRectF box = scale_.rect(label.Left, label.Top, label.Width, label.Height);
    // Half a line of room above and below for glyphs that reach past the box.
    const double room = box.height() / 2;
    if (!reachesRows(area, box.top() - room, box.bottom() + room))
      continue;
    const LabelCaptions::Caption& caption =
        captions.caption(slot, label.Caption, style.points, style.bold, scale_);
    // Placed as drawing the text into its box with these alignments would place it.
    QPointF at = box.topLeft();
    if (style.alignment & Qt::AlignRight)
      at.setX(box.right() - caption.width);
    painter_.setFont(caption.font);
    painter_.setPen(style.colour);
    caption.layout.draw(&painter_, at);
  }
  const Label& einde = window.lblEinde;
  const QRectF box = scale_.rect(einde.Left, einde.Top, einde.Width, einde.Height);
  if (einde.Visible && area.intersects(box.toAlignedRect())) {
    painter_.fillRect(box, Qt::black);
    painter_.setFont(arialFont(kEindePoints, scale_, true));
    painter_.setPen(kYellow);
    painter_.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                      QString::fromStdString(einde.Caption));
  }
}

}  // namespace korvelin

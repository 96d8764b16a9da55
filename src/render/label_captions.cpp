// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/label_captions.h"

#include <QFontMetricsF>

namespace korvelin {

// Shapes a caption into one line and keeps it in its slot until the text or the scale factor
// changes. Points and bold are not compared, so a slot must keep to one size and weight. The
// returned reference holds until the slot is shaped again; a slot from kSlots on makes at() throw.
const LabelCaptions::Caption& LabelCaptions::caption(std::size_t slot, const std::string& text,
                                                     double points, bool bold,
                                                     const TwipScale& scale) {
  Slot& kept = slots_.at(slot);
  if (kept.caption && kept.text == text && kept.factor == scale.factor)
    return *kept.caption;
  auto caption = std::make_unique<Caption>();
  caption->font = arialFont(points, scale, bold);
  const QString shown = QString::fromStdString(text);
  caption->layout.setText(shown);
  caption->layout.setFont(caption->font);
  caption->layout.setCacheEnabled(true);
  caption->layout.beginLayout();
  // Unbounded: a caption runs on past its box rather than wrapping.
  caption->layout.createLine().setLineWidth(1e9);
  caption->layout.endLayout();
  // Measured from the font, since the line's own width is the 1e9 set above.
  caption->width = QFontMetricsF(caption->font).horizontalAdvance(shown);
  kept = {text, scale.factor, std::move(caption)};
  return *kept.caption;
}

}  // namespace korvelin

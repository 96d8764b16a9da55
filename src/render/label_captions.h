// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QTextLayout>
#include <array>
#include <memory>
#include <string>

#include "render/twips.h"

namespace korvelin {

// The labels' captions shaped into lines once and kept for the frames that pass over them:
// shaping a text costs far more than drawing it, and a caption seldom changes.
class LabelCaptions {
 public:
  struct Caption {
    QFont font;
    QTextLayout layout;  // one line, at (0, 0)
    qreal width = 0;     // the caption's advance, which right alignment measures by
  };

  static constexpr std::size_t kSlots = 6;

  // `text` in Arial at `points`, at the size `scale` gives it; shaped again only when the
  // text or the scale changed since the slot's last caption.
  const Caption& caption(std::size_t slot, const std::string& text, double points, bool bold,
                         const TwipScale& scale);

 private:
  struct Slot {
    std::string text;
    double factor = 0;
    std::unique_ptr<Caption> caption;
  };
  std::array<Slot, kSlots> slots_;
};

}  // namespace korvelin

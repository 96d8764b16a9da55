// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/properties_panel.h"

#include <QFormLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "editor/brick_colours.h"
#include "editor_model/edit_operations.h"
#include "text/number_text.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// A number as typed: the level file's own form, or with a decimal comma, as Dutch is written.
std::optional<double> typedNumber(QString text) {
  // "12,5" becomes "12.5". A text with both signs, such as "1,000.5", becomes "1.000.5" and is
  // refused below, because the number ends at the second point.
  const std::string digits =
      text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
  double value = 0;
  // from_chars ignores the locale and stops at the first character that does not fit, so "12abc"
  // is caught by comparing end with the end of the text. It also accepts "inf" and "nan", hence
  // the test for a finite value.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return value;
}

// The top left corner of the box around the bricks.
BrickPlace cornerOf(const std::vector<BrickRecord>& bricks) {
  // Starts at the largest float, so the first brick always replaces it; the list must not be
  // empty. Top and Left are sought separately and may come from different bricks: Top 300, Left 0
  // and Top 75, Left 600 give Top 75, Left 0.
  BrickPlace corner{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  for (const BrickRecord& brick : bricks) {
    corner.Top = std::min(corner.Top, brick.Top);
    corner.Left = std::min(corner.Left, brick.Left);
  }
  return corner;
}

// isModified() is true only after the user edits; setText() clears it. A field without focus is
// therefore always overwritten.
void showUnlessTyping(QLineEdit& field, const QString& text) {
  // What the author is typing stays until it is done.
  if (!(field.hasFocus() && field.isModified()))
    field.setText(text);
}

}  // namespace

PropertiesPanel::PropertiesPanel(QUndoGroup& undo, const Placement& placement, QWidget* parent)
    : QWidget(parent),
      undo_(undo),
      placement_(placement),
      subject_(new QLabel(this)),
      top_(new QLineEdit(this)),
      left_(new QLineEdit(this)),
      colour_(new QComboBox(this)) {
  // However long the text, the panel keeps its width, so the canvas beside it never jumps.
  subject_->setWordWrap(true);
  subject_->setMinimumWidth(1);
  auto* form = new QFormLayout(this);
  form->addRow(subject_);
  form->addRow(_("&Top:"), top_);
  form->addRow(_("&Left:"), left_);
  form->addRow(_("Colo&ur:"), colour_);
  top_->setToolTip(_("The top side in twips; Enter moves the selection"));
  left_->setToolTip(_("The left side in twips; Enter moves the selection"));
  colour_->setToolTip(_("The colour of the chosen bricks"));
  // The code travels as the item's data: refresh() looks the item up by it and colourChosen()
  // reads it back.
  for (const BrickColour& colour : kBrickColours) {
    colour_->addItem(brickIcon(colour.code), _(colour.name), colour.code);
  }
  // editingFinished comes on Enter and also when the field loses focus, so leaving a field applies
  // what was typed.
  connect(top_, &QLineEdit::editingFinished, this, &PropertiesPanel::placeTyped);
  connect(left_, &QLineEdit::editingFinished, this, &PropertiesPanel::placeTyped);
  // activated comes only from the user. The index set by refresh() does not raise it, so showing a
  // selection never recolours it.
  connect(colour_, &QComboBox::activated, this, &PropertiesPanel::colourChosen);
  refresh();
}

// Both old connections go first, so that a level no longer shown cannot refresh the panel. A null
// document leaves the fields empty and disabled.
void PropertiesPanel::setDocument(LevelDocument* document) {
  disconnect(bricksConnection_);
  disconnect(selectionConnection_);
  document_ = document;
  if (document_) {
    bricksConnection_ =
        connect(document_, &LevelDocument::bricksChanged, this, &PropertiesPanel::refresh);
    selectionConnection_ =
        connect(document_, &LevelDocument::selectionChanged, this, &PropertiesPanel::refresh);
  }
  refresh();
}

// Runs after each change of the bricks or of the selection, and reads everything afresh from the
// document.
void PropertiesPanel::refresh() {
  const std::vector<BrickRecord> bricks =
      document_ ? selectedBricks(*document_) : std::vector<BrickRecord>();
  const bool any = !bricks.empty();
  top_->setEnabled(any);
  left_->setEnabled(any);
  colour_->setEnabled(any);
  if (!any) {
    subject_->setText(_("Nothing chosen"));
    // Cleared even while the author is typing: without a selection the number has nothing to apply
    // to.
    top_->clear();
    left_->clear();
    colour_->setCurrentIndex(-1);
    colour_->setPlaceholderText(QString());
    return;
  }
  if (bricks.size() == 1) {
    // Counted from 1, as the problems panel and the lines of the file count them.
    subject_->setText(QString(_("Brick %1")).arg(document_->selection().front() + 1));
  } else {
    subject_->setText(
        QString(_("%1 bricks chosen (below, their top left corner)")).arg(bricks.size()));
  }
  const BrickPlace corner = cornerOf(bricks);
  showUnlessTyping(*top_, QString::fromStdString(shortestText(corner.Top)));
  showUnlessTyping(*left_, QString::fromStdString(shortestText(corner.Left)));
  const double code = bricks.front().code;
  const bool oneCode = std::all_of(bricks.begin(), bricks.end(),
                                   [&](const BrickRecord& brick) { return brick.code == code; });
  // The index is -1 in two cases, and only then is the placeholder visible: codes 1 and 2 together
  // show "various", while one shared code that the list lacks is shown as a number.
  const int index = oneCode ? colour_->findData(code) : -1;
  colour_->setCurrentIndex(index);
  colour_->setPlaceholderText(!oneCode ? _("various") : QString(_("code %1")).arg(code));
}

// The flags must go before the refresh, or showUnlessTyping() would spare the field that has the
// focus.
void PropertiesPanel::revertTyping() {
  top_->setModified(false);
  left_->setModified(false);
  refresh();
}

// Either field leads here and both are read. With the corner at Top 300, Left 600, typing 675 for
// Left gives dx 75 and dy 0, and all chosen bricks shift by that, keeping their distances.
void PropertiesPanel::placeTyped() {
  if (!document_ || document_->selectionSize() == 0 || !undo_.activeStack())
    return;
  const std::optional<double> top = typedNumber(top_->text());
  const std::optional<double> left = typedNumber(left_->text());
  // Cleared before the outcome is known: a refused text is then replaced by the real place, and
  // after a move the field can show the new one while it keeps the focus.
  top_->setModified(false);
  left_->setModified(false);
  if (!top || !left) {
    refresh();
    return;
  }
  const BrickPlace from = cornerOf(selectedBricks(*document_));
  const double dx = *left - from.Left;
  const double dy = *top - from.Top;
  // Leaving a field without a change of place ends here, so it adds no step to undo.
  if (dx != 0 || dy != 0)
    moveSelection(*document_, *undo_.activeStack(), dx, dy, placement_.symmetry);
}

void PropertiesPanel::colourChosen(int index) {
  // Index -1 means no item and carries no code.
  if (document_ && index >= 0 && undo_.activeStack())
    recolourSelection(*document_, *undo_.activeStack(), colour_->itemData(index).toDouble());
}

}  // namespace korvelin::editor

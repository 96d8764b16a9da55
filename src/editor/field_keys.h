// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class QKeyEvent;

namespace korvelin::editor {

// Keeps the author's keys where the author looks: a field typed into gives the keyboard back to
// the canvas on Return (what was typed applies, as the field's leaving applies it) and on
// Escape (what was typed is taken back first). Keys a number has no use for never land in a
// field: they reach the window's actions, as on the canvas; so do Delete and the undo keys while
// nothing is being typed.
class FieldKeys : public QObject {
 public:
  explicit FieldKeys(QWidget& canvas, QObject* parent = nullptr)
      : QObject(parent), canvas_(&canvas) {}

  // `revert` puts back what the field showed before the author typed.
  void watch(QWidget* field, std::function<void()> revert);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True for the keys the field keeps: typing a number and moving through it.
  static bool fieldTakes(QWidget* field, const QKeyEvent& key);

  QPointer<QWidget> canvas_;
  std::map<QObject*, std::function<void()>> reverts_;
};

// True while the author has typed into the field something not yet applied.
bool isTyping(QWidget* field);

}  // namespace korvelin::editor

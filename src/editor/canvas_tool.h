// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QString>
#include <QUndoGroup>
#include <functional>
#include <vector>

#include "editor/level_canvas.h"
#include "editor_model/placement.h"

namespace korvelin::editor {

// What a tool works on: the canvas and the level it shows, the level's undo history and the
// author's choices of colour, grid and symmetry.
struct ToolContext {
  LevelCanvas& canvas;
  QUndoGroup& undo;
  Placement& placement;
  // A short note in the status bar: a drag's offset, a refusal.
  std::function<void(const QString&)> note;

  LevelDocument& document() const { return *canvas.document(); }
  QUndoStack& stack() const { return *undo.activeStack(); }
};

// A way of working on the canvas: it receives the canvas's mouse and key events and carries its
// own name, shortcut, cursor and status text.
class CanvasTool {
 public:
  virtual ~CanvasTool() = default;
  virtual QString name() const = 0;
  virtual QKeySequence shortcut() const = 0;
  virtual QString statusText() const = 0;
  virtual QCursor cursor() const = 0;
  virtual void mousePressed(QMouseEvent* event) = 0;
  virtual void mouseMoved(QMouseEvent* event) = 0;
  virtual void mouseReleased(QMouseEvent* event) = 0;
  // The bricks a press at `twips` would put down, drawn faintly under the pointer before the
  // click, each where and in the colour it will get; none where a press would put down nothing.
  virtual std::vector<BrickRecord> ghost(const QPointF& twips) const {
    (void)twips;
    return {};
  }
  // Keys the window's actions leave to the canvas: Escape calls off what the tool is in the
  // middle of; the others are left to the window.
  void keyPressed(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || !busy()) {
      event->ignore();
      return;
    }
    cancel();
    event->accept();
  }
  // Whether a press is being followed: a drag, a stroke, a rubber band.
  virtual bool busy() const = 0;
  // Calls off what the tool is in the middle of, as when another tool or level is chosen.
  virtual void cancel() = 0;
};

}  // namespace korvelin::editor

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>

namespace korvelin::editor {

// A way of working on the canvas: it receives the canvas's mouse and key events and carries its
// own cursor and status text.
class CanvasTool {
 public:
  virtual ~CanvasTool() = default;
  virtual QString statusText() const = 0;
  virtual QCursor cursor() const = 0;
  virtual void mousePressed(QMouseEvent* event) = 0;
  virtual void mouseMoved(QMouseEvent* event) = 0;
  virtual void mouseReleased(QMouseEvent* event) = 0;
  // Keys the window's actions leave to the canvas; a tool ignores those it has no use for.
  virtual void keyPressed(QKeyEvent* event) = 0;
};

}  // namespace korvelin::editor

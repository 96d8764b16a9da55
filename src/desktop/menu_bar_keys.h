// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QObject>

namespace korvelin {

// Opens the first menu of a window's menu bar from the keyboard, as desktop programs do: F10,
// or Alt pressed and let go with no other key or button in between. Arrows and Return choose
// in it, Escape closes it and hands the keys back to the window. Captions and items are left
// as they are: nothing needs an access key.
class MenuBarKeys : public QObject {
 public:
  explicit MenuBarKeys(QMainWindow& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchAlt(bool on);
  void open();

  QMainWindow& window_;
  bool altAlone_ = false;
};

}  // namespace korvelin

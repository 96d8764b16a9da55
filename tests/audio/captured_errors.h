// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTemporaryFile>

namespace korvelin::testing {

// The test process's standard error, caught in a file for as long as this lives.
class CapturedErrors {
 public:
  CapturedErrors();
  ~CapturedErrors();
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

  // The lines written so far.
  QStringList lines();

 private:
  QTemporaryFile file_;
  int saved_;
};

}  // namespace korvelin::testing

// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "captured_errors.h"

#include <unistd.h>

#include <QFile>
#include <cstdio>

namespace korvelin::testing {

CapturedErrors::CapturedErrors() {
  file_.open();
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  ::dup2(file_.handle(), STDERR_FILENO);
}

CapturedErrors::~CapturedErrors() {
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

QStringList CapturedErrors::lines() {
  std::fflush(stderr);
  // Read through a file of its own: standard error writes at the offset the two would share.
  QFile written(file_.fileName());
  written.open(QIODevice::ReadOnly);
  return QString(written.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace korvelin::testing

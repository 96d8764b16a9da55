// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/open_desktop.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/error_line.h"

namespace korvelin {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
std::string failingProgram;
std::string failureMessage;

// While the toolkit opens the display, its platform messages wait: on success they are passed
// on, on failure the one line below says all a player needs.
void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    printErrorLine(failureMessage, failingProgram);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  const std::string_view category = context.category != nullptr ? context.category : "";
  if (category.starts_with("qt.qpa")) {
    heldMessages.push_back({type, std::string(category), text});
    return;
  }
  previousHandler(type, context, text);
}

}  // namespace

std::unique_ptr<QApplication> openDesktop(int& argc, char** argv, std::string_view program,
                                          std::string_view message) {
  failingProgram = program;
  failureMessage = message;
  previousHandler = qInstallMessageHandler(whileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    previousHandler(held.type, context, held.text);
  }
  heldMessages.clear();
  return application;
}

}  // namespace korvelin

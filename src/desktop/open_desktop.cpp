// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/open_desktop.h"

#include <wayland-client.h>

#include <cstdarg>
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
bool opening = false;
std::vector<HeldMessage> heldMessages;
std::string failingProgram;
std::string failureMessage;

// While the toolkit opens the display, every message it and the libraries under it give waits:
// on success they are passed on, on failure the one line below says all a player needs.
void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    printErrorLine(failureMessage, failingProgram);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  heldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

// Qt falls back to a runtime folder of its own when the session's is missing or open to
// others, and says so; neither program keeps anything there, so that is no news to a player.
void passingOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: ")))
    return;
  previousHandler(type, context, text);
}

// The Wayland client library writes its complaints (no runtime folder, no compositor) to
// standard error itself; they go the way of the toolkit's.
void waylandLog(const char* format, va_list arguments) {
  if (!opening) {
    std::vfprintf(stderr, format, arguments);
    return;
  }
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  heldMessages.push_back({QtWarningMsg, "wayland", QString::fromLocal8Bit(text).trimmed()});
}

}  // namespace

std::unique_ptr<QApplication> openDesktop(int& argc, char** argv, std::string_view program,
                                          std::string_view message) {
  failingProgram = program;
  failureMessage = message;
  opening = true;
  wl_log_set_handler_client(waylandLog);
  previousHandler = qInstallMessageHandler(whileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(passingOn);
  opening = false;
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    passingOn(held.type, context, held.text);
  }
  heldMessages.clear();
  return application;
}

}  // namespace korvelin

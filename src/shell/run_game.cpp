// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/run_game.h"

#include <QApplication>
#include <utility>

#include "audio/pulse_sound_backend.h"
#include "cli/translation.h"
#include "desktop/open_desktop.h"
#include "desktop/termination_signals.h"
#include "shell/game_shell.h"
#include "shell/live_recording.h"

namespace korvelin {

int runGame(char* programName, const Options& options, const std::filesystem::path& programFolder,
            std::optional<Replay> replay, const std::optional<TriedLevel>& level) {
  // A frame sends the X server a few small boxes. Through shared memory each would first wait
  // for the server to be done with the last one, a round trip a frame that costs more than
  // sending the pixels along.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", "1");
  // The game wakes a hundred times a second in play; Qt's own event loop checks its sources on
  // each wake-up for less than GLib's does, and the game has nothing that needs GLib's.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
    qputenv("QT_NO_GLIB", "1");
  PulseSoundBackend::sendLibraryNotesToTheSystemLog();
  // The command line is read already; the toolkit sees only the program's name.
  int toolkitArgc = 1;
  const auto application =
      openDesktop(toolkitArgc, &programName, "korvelin",
                  _("the game needs a graphical desktop, and no display could be opened"));
  QCoreApplication::setApplicationName("Korvelin");
  // The name of the desktop entry: Wayland compositors find the game's icon and entry by it.
  QGuiApplication::setDesktopFileName("example.telvex.Korvelin");
  // The program ends through its farewell window, not when a window happens to be the last.
  QApplication::setQuitOnLastWindowClosed(false);
  // Ctrl+C, a hang-up or a polite kill end the event loop with status 128 + the signal's
  // number, so that what runs after the loop (writing a recording) still runs.
  TerminationSignals termination;
  // The first decides the status: a logout's SIGHUP right after its SIGTERM changes nothing.
  QObject::connect(&termination, &TerminationSignals::received,
                   [ending = false](int number) mutable {
                     if (!std::exchange(ending, true))
                       QApplication::exit(128 + number);
                   });
  std::unique_ptr<LiveRecording> recording;
  // A game played on one level file says which, and by what content, in its recording.
  if (!options.recordFile.empty() &&
      !(recording = LiveRecording::open(options.recordFile,
                                        level ? std::optional(level->played) : std::nullopt)))
    return 2;
  // The sound outlives the main window, so the end sound plays on during the farewell.
  PulseSoundBackend backend;
  SoundChannel sound(backend);
  QtMessageDialog dialog;
  SteadyClock clock;
  GameShell shell(options, programFolder, sound, dialog, clock,
                  [](int status) { QApplication::exit(status); });
  if (level)
    shell.playOnlyLevel(level->bricks);
  if (replay)
    shell.replay(std::move(*replay));
  if (recording)
    shell.recordTo([&recording](const InputEvent& event) { recording->add(event); });
  shell.start();
  // Trying out a level skips the intro, behind which the sound is otherwise made ready.
  if (level)
    sound.prepare();
  const int status = QApplication::exec();
  if (recording && !recording->finish(shell.game().passesRun()))
    return 1;
  return status;
}

}  // namespace korvelin

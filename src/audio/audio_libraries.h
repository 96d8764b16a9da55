// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

#include <string>

// The PulseAudio client calls the game plays its sounds with.
#define KORVELIN_AUDIO_FUNCTIONS(F)       \
  F(pa_mainloop_new)                      \
  F(pa_mainloop_free)                     \
  F(pa_mainloop_get_api)                  \
  F(pa_mainloop_run)                      \
  F(pa_mainloop_quit)                     \
  F(pa_mainloop_set_poll_func)            \
  F(pa_context_new)                       \
  F(pa_context_unref)                     \
  F(pa_context_connect)                   \
  F(pa_context_disconnect)                \
  F(pa_context_get_state)                 \
  F(pa_context_errno)                     \
  F(pa_context_set_state_callback)        \
  F(pa_context_play_sample_with_proplist) \
  F(pa_context_kill_sink_input)           \
  F(pa_context_remove_sample)             \
  F(pa_stream_new)                        \
  F(pa_stream_unref)                      \
  F(pa_stream_connect_upload)             \
  F(pa_stream_disconnect)                 \
  F(pa_stream_finish_upload)              \
  F(pa_stream_get_state)                  \
  F(pa_stream_set_state_callback)         \
  F(pa_stream_set_write_callback)         \
  F(pa_stream_write)                      \
  F(pa_operation_unref)                   \
  F(pa_strerror)

namespace korvelin {

// The PulseAudio client library, opened when the game first needs it rather than by the
// loader at start-up, where it and the libraries it needs would hold back the first window: a
// plain table of its functions, with no toolkit objects, opened once and never closed (its
// exit handlers stay valid until the process ends).
struct AudioLibraries {
#define KORVELIN_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr;
  KORVELIN_AUDIO_FUNCTIONS(KORVELIN_AUDIO_FUNCTION)
#undef KORVELIN_AUDIO_FUNCTION

  // The library, or nullptr with the loader's reason in `problem` where it cannot be opened.
  static const AudioLibraries* open(std::string& problem);
};

}  // namespace korvelin

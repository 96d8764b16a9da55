# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records a PulseAudio sink's monitor while a game plays, then prints for each sound the game
asked for the milliseconds until its first sample reached the output, one a line.

    python3 sound_latency.py SECONDS MONITOR GAME_OUTPUT

The game's `--report-passes` output (GAME_OUTPUT, read at the end) tells when each pass asked
for a sound: `sound-asked NS` on CLOCK_MONOTONIC. The monitor is read through libpulse-simple
in fragments of FRAGMENT_MS, each timed on arrival on the same clock; a sample's moment is its
fragment's arrival less the samples after it, so the figures lean late by at most the
monitor's own delivery. A request counts only where the output can tell its sound apart: no
other request in the REST_MS before it, silence heard over the SILENCE_MS before it (so not
before the recording began: a sound under way by then would be taken for its sound), and its
sound heard before the next request.
"""

import array
import ctypes
import ctypes.util
import sys
import time

RATE = 44100
FRAGMENT_MS = 5
LOUD = 300  # of 32767: about -40 dB
REST_MS = 200
SILENCE_MS = 30
UNHEARD_MS = 500


class SampleSpec(ctypes.Structure):
    _fields_ = [("format", ctypes.c_int), ("rate", ctypes.c_uint32),
                ("channels", ctypes.c_uint8)]


class BufferAttr(ctypes.Structure):
    _fields_ = [(name, ctypes.c_uint32)
                for name in ("maxlength", "tlength", "prebuf", "minreq", "fragsize")]


def record(seconds, monitor):
    """The moment the recording began, and the loud samples heard: their moments in
    nanoseconds, in order."""
    pulse = ctypes.CDLL(ctypes.util.find_library("pulse-simple"))
    pulse.pa_simple_new.restype = ctypes.c_void_p
    pulse.pa_simple_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t,
                                     ctypes.POINTER(ctypes.c_int)]
    stream_record, sample_s16le, unset = 2, 3, 0xFFFFFFFF
    samples = RATE * FRAGMENT_MS // 1000
    spec = SampleSpec(sample_s16le, RATE, 1)
    attr = BufferAttr(unset, unset, unset, unset, samples * 2)
    error = ctypes.c_int()
    stream = pulse.pa_simple_new(None, b"korvelin-measure", stream_record, monitor.encode(),
                                 b"sound latency", ctypes.byref(spec), None,
                                 ctypes.byref(attr), ctypes.byref(error))
    if not stream:
        sys.exit(f"cannot record {monitor}: PulseAudio error {error.value}")
    fragment = array.array("h", bytes(samples * 2))
    address, _ = fragment.buffer_info()
    loud = []
    began = None
    deadline = time.monotonic_ns() + int(seconds * 1e9)
    while time.monotonic_ns() < deadline:
        if pulse.pa_simple_read(stream, address, samples * 2, ctypes.byref(error)) < 0:
            sys.exit(f"recording {monitor} failed: PulseAudio error {error.value}")
        arrived = time.monotonic_ns()
        if began is None:
            began = arrived - samples * 10**9 // RATE
        if max(fragment) <= LOUD and min(fragment) >= -LOUD:
            continue
        for i, value in enumerate(fragment):
            if abs(value) > LOUD:
                loud.append(arrived - (samples - 1 - i) * 10**9 // RATE)
    return began, loud


def requests(game_output):
    with open(game_output) as lines:
        return [int(line.split()[1]) for line in lines if line.startswith("sound-asked ")]


def delays_ms(asked, began, loud):
    ms = 10**6
    delays = []
    heard_index = 0
    for i, at in enumerate(asked):
        previous = asked[i - 1] if i else None
        following = asked[i + 1] if i + 1 < len(asked) else None
        while heard_index < len(loud) and loud[heard_index] <= at:
            heard_index += 1
        if previous is not None and at - previous < REST_MS * ms:
            continue
        if at - SILENCE_MS * ms < began:
            continue
        if heard_index and loud[heard_index - 1] > at - SILENCE_MS * ms:
            continue
        if heard_index == len(loud):
            continue
        onset = loud[heard_index]
        if (following is not None and onset >= following) or onset - at > UNHEARD_MS * ms:
            continue
        delays.append((onset - at) / ms)
    return delays


began, loud = record(float(sys.argv[1]), sys.argv[2])
asked = requests(sys.argv[3])
delays = delays_ms(asked, began, loud)
print(f"{len(delays)} of {len(asked)} sounds told apart", file=sys.stderr)
for delay in delays:
    print(f"{delay:.2f}")

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the five sound effects into assets/Geluid as 16-bit mono 44.1 kHz WAV files.

Needs only the Debian package python3 (the wave module); sox is handy to inspect the output.
Every effect ends in 200 ms of digital silence, because Qt's QSoundEffect drops the last
110 to 130 ms of a sample, and peaks at or below -3 dBFS so nothing ever clips.
"""

import math
import pathlib
import struct
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2]
GELUID = ROOT / "assets" / "Geluid"

RATE = 44100
PEAK_DB = -3.0
TAIL_SECONDS = 0.200


def tone(freq_at, seconds, envelope, harmonics=((1, 1.0),)):
    """One voice: phase follows freq_at(t) so sweeps stay smooth; envelope(t) shapes it."""
    count = round(seconds * RATE)
    out = []
    phase = 0.0
    for n in range(count):
        t = n / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        value = sum(weight * math.sin(k * phase) for k, weight in harmonics)
        out.append(value * envelope(t))
    return out


def decay(rate, attack=0.002):
    """A struck sound: a quick rise to avoid a click, then an exponential fall."""
    def envelope(t):
        rise = min(1.0, t / attack)
        return rise * math.exp(-t * rate)

    return envelope


def fade_out(samples, seconds):
    count = min(len(samples), round(seconds * RATE))
    for i in range(count):
        samples[len(samples) - count + i] *= 1 - (i + 1) / count
    return samples


def mix_at(into, samples, start_seconds, gain=1.0):
    start = round(start_seconds * RATE)
    needed = start + len(samples)
    if len(into) < needed:
        into.extend([0.0] * (needed - len(into)))
    for i, value in enumerate(samples):
        into[start + i] += gain * value


def write(name, samples, peak_db=PEAK_DB):
    """Scales to the given peak, appends the silent tail and writes the file."""
    samples = fade_out(list(samples), 0.004)
    loudest = max(abs(v) for v in samples)
    scale = 10 ** (peak_db / 20) * 32767 / loudest
    frames = [round(v * scale) for v in samples] + [0] * round(TAIL_SECONDS * RATE)
    GELUID.mkdir(parents=True, exist_ok=True)
    with wave.open(str(GELUID / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(frames)}h", *frames))


def wall_bounce():
    # A short dry knock, falling slightly in pitch like a ball on wood.
    return tone(lambda t: 880 - 1400 * t, 0.09, decay(70),
                harmonics=((1, 1.0), (2, 0.25), (3, 0.1)))


def paddle_bounce():
    # A rounder, lower "boing" that rises a little: the paddle sends the ball back up.
    return tone(lambda t: 300 + 700 * t, 0.19, decay(30),
                harmonics=((1, 1.0), (2, 0.4), (3, 0.15)))


def brick_hit():
    # A bright bell-like ping; the inharmonic partial gives it its glassy ring.
    return tone(lambda t: 1318.5, 0.22, decay(30),
                harmonics=((1, 1.0), (2.76, 0.35), (5.4, 0.12)))


def lost_ball():
    # A slow downward slide with a wobble: the ball is gone.
    seconds = 0.6

    def freq(t):
        return (620 * (150 / 620) ** (t / seconds)) * (1 + 0.03 * math.sin(2 * math.pi * 9 * t))

    def envelope(t):
        return min(1.0, t / 0.01) * (1 - t / seconds) ** 0.6

    return tone(freq, seconds, envelope, harmonics=((1, 1.0), (2, 0.3), (3, 0.18), (4, 0.08)))


def fanfare():
    # "Ta-daa": a short pick-up note, then a held C major chord, brassy with overtones.
    brass = ((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.1))
    out = []

    def note(freq, seconds, attack=0.015, release=0.12):
        def envelope(t):
            rise = min(1.0, t / attack)
            fall = min(1.0, (seconds - t) / release)
            # Once the chord has sounded a while it swells gently, as players breathe.
            swell = 1.0 if t < 0.25 else 1 - 0.04 * (1 - math.cos(2 * math.pi * 5 * (t - 0.25)))
            return rise * max(0.0, fall) * swell

        return tone(lambda t: freq * (1 + 0.004 * math.sin(2 * math.pi * 5.5 * t)), seconds,
                    envelope, brass)

    mix_at(out, note(392.00, 0.14, release=0.04), 0.0)  # G4, the "ta"
    mix_at(out, note(392.00, 0.12, release=0.04), 0.16, 0.9)
    for freq in (523.25, 659.25, 783.99):  # C5 E5 G5, the "daa"
        mix_at(out, note(freq, 0.72, release=0.35), 0.30, 0.6)
    mix_at(out, note(261.63, 0.72, release=0.35), 0.30, 0.45)  # C4 underneath
    return out


def main():
    write("geraakt2.wav", wall_bounce())
    write("paletje.wav", paddle_bounce())
    write("geraakt.wav", brick_hit())
    # The long slide carries far more energy than the clicks; taken down to match them.
    write("verloren.wav", lost_ball(), peak_db=-8.0)
    write("tada.wav", fanfare())


if __name__ == "__main__":
    main()

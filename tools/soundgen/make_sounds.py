#!/usr/bin/env python3
"""Writes the placeholder sound table: content/sounds/sound-000.wav .. sound-284.wav, the two placeholder
music tracks music-1.wav and music-2.wav, and sounds.json.

We have no recordings yet. Each sound number gets a short synthesised blip that differs from every
other by pitch (24 steps over two octaves), waveform (sine, square, saw, triangle) and shape (plain,
rising, falling), so a tester can tell by ear which number played. The files are 8-bit mono at
11025 Hz, a few kilobytes each. Deterministic: running it again writes the same bytes.

    python3 tools/soundgen/make_sounds.py
"""
import json
import math
import os
import random
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "sounds")

COUNT = 285
RATE = 11025
WAVES = ("sine", "square", "saw", "triangle")
SHAPES = ("plain", "rise", "fall")


def clip_name(number):
    return "sound-%03d" % number


def voice(number):
    """(semitone, waveform, shape) for a sound number; no two numbers share all three."""
    semitone = (number * 7) % 24  # neighbours land a fifth apart, not a step
    rest = number // 24
    return semitone, WAVES[rest % 4], SHAPES[(rest // 4) % 3]


def oscillator(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if kind == "saw":
        return 0.7 * (2 * p - 1)
    return 4 * abs(p - 0.5) - 1  # triangle


def samples(number):
    semitone, kind, shape = voice(number)
    base = 220.0 * 2 ** (semitone / 12.0)
    duration = 0.16 + 0.02 * (number % 5)
    frames = int(RATE * duration)
    rng = random.Random(number)
    noise = 0.08 if number % 10 == 9 else 0.0  # a breathy tail on every tenth number
    out = []
    phase = 0.0
    for i in range(frames):
        t = i / frames
        if shape == "rise":
            f = base * (1 + 0.5 * t)
        elif shape == "fall":
            f = base * (1.5 - 0.5 * t)
        else:
            f = base
        phase += f / RATE
        env = min(1.0, i / (0.01 * RATE)) * (1 - t) ** 1.5
        v = oscillator(kind, phase) * env * 0.8 + noise * env * (rng.random() * 2 - 1)
        out.append(max(0, min(255, int(128 + 127 * v))))
    return bytes(out)


# The two background tracks: slow arpeggios in a low register, MUSIC_SECONDS long, that take turns.
MUSIC = {"music-1": (0, 3, 7, 10, 12, 10, 7, 3), "music-2": (-2, 2, 5, 9, 10, 9, 5, 2)}
MUSIC_SECONDS = 6.0


def music_samples(steps):
    frames = int(RATE * MUSIC_SECONDS)
    note_len = frames // len(steps)
    out = []
    phase = 0.0
    for i in range(frames):
        k, j = divmod(i, note_len)
        f = 110.0 * 2 ** (steps[min(k, len(steps) - 1)] / 12.0)
        phase += f / RATE
        env = min(1.0, j / (0.02 * RATE)) * (1 - j / note_len) ** 0.7
        v = 0.45 * env * (math.sin(2 * math.pi * phase) + 0.3 * math.sin(4 * math.pi * phase))
        out.append(max(0, min(255, int(128 + 127 * v))))
    return bytes(out)


def write_wav(path, data):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    clips = {}
    for n in range(COUNT):
        name = clip_name(n)
        path = os.path.join(OUT, name + ".wav")
        write_wav(path, samples(n))
        clips[name] = {"file": name + ".wav"}
    for name, steps in sorted(MUSIC.items()):
        write_wav(os.path.join(OUT, name + ".wav"), music_samples(steps))
        clips[name] = {"file": name + ".wav"}
    with open(os.path.join(OUT, "sounds.json"), "w") as f:
        json.dump({"clips": clips}, f, indent=1, sort_keys=True)
        f.write("\n")
    total = sum(os.path.getsize(os.path.join(OUT, clip_name(n) + ".wav")) for n in range(COUNT))
    print("wrote %d sounds (%d bytes) and sounds.json" % (COUNT, total))


if __name__ == "__main__":
    main()

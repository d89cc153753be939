"""The two music loops and the three jingles. Notes are MIDI numbers; a tune is one list of eighth notes a bar."""
import numpy as np

from synth import add, burst, envelope, pitch, reverb, silence, struck, times

C, DM, EM, F, G, AM = (48, 60, 64, 67), (50, 57, 62, 65), (52, 59, 64, 67), (41, 57, 60, 65), (43, 59, 62, 67), (45, 57, 60, 64)
REST = 0
HOME = (
    (C, (76, REST, 79, 76, REST, 74, 72, REST)), (G, (74, REST, REST, 71, 74, REST, 79, REST)),
    (AM, (76, REST, 81, 79, REST, 76, 72, REST)), (F, (77, REST, REST, 76, 72, REST, REST, REST)),
    (C, (76, REST, 79, 76, REST, 79, 84, REST)), (G, (83, REST, REST, 79, 74, REST, 79, REST)),
    (F, (81, REST, 77, 81, REST, 79, 77, REST)), (G, (79, REST, REST, REST, REST, REST, 74, 76)),
    (DM, (77, REST, REST, 74, 69, REST, 74, REST)), (EM, (79, REST, REST, 76, 71, REST, 76, REST)),
    (F, (81, REST, 79, 77, REST, 76, 72, REST)), (G, (74, REST, REST, REST, 67, REST, 71, 74)),
)
TUTORIAL = (
    (F, (72, REST, REST, 69, REST, REST, 77, REST)), (C, (76, REST, REST, REST, 72, REST, REST, REST)),
    (DM, (74, REST, REST, 69, REST, REST, 77, REST)), (AM, (76, REST, REST, REST, REST, REST, REST, REST)),
    (F, (72, REST, REST, 77, REST, REST, 81, REST)), (C, (79, REST, REST, REST, 76, REST, REST, REST)),
    (G, (74, REST, REST, 71, REST, REST, 74, REST)), (C, (72, REST, REST, REST, REST, REST, REST, REST)),
)


def _mallet(note):
    hertz = pitch(note)
    return struck(1.4, (hertz, 1, 0.32), (hertz * 2, 0.2, 0.18), (hertz * 4, 0.16, 0.05))


def _pluck(note, seconds=0.9):
    return struck(seconds, *((pitch(note) * n, 1 / n ** 1.5, seconds / 2.5 / n) for n in range(1, 7)))


def _held(note, seconds, attack, harmonics):
    phase = 2 * np.pi * pitch(note) * times(seconds)
    tone = sum(np.sin(phase * n * detune) / n ** 1.3 for n in range(1, harmonics + 1) for detune in (0.998, 1.002))
    return tone * envelope(seconds, (0, 0), (attack, 1), (seconds * 0.7, 0.7), (seconds, 0))


def _loop(random, bars, beats_per_minute, drums):
    eighth = 30 / beats_per_minute
    track = silence(len(bars) * 8 * eighth)
    for bar, ((root, *chord), tune) in enumerate(bars):
        def play(sound, step, gain):
            add(track, sound, (bar * 8 + step) * eighth, gain, wrap=True)

        for note in chord:
            play(_held(note, eighth * 9.5, 0.4, 3), 0, 0.045)
        for step, note in ((0, root), (3, root), (6, root + 7)):
            play(_pluck(note), step, 0.42)
        for step, note in enumerate(tune):
            play(_pluck(chord[(0, 2, 1, 2)[step % 4]], 0.5), step, 0.13)
            play(burst(random, 0.1, 6500, 0.5, 0.018), step, drums * (0.05 if step % 2 else 0.025))
            if note != REST:
                play(_mallet(note), step, 0.42)
        for step in (0, 4):
            play(struck(0.3, (62, 1, 0.07), (120, 0.4, 0.025)), step, drums * 0.5)
            play(burst(random, 0.15, 1800, 0.8, 0.022), step + 2, drums * 0.1)
    return reverb(random, track, 0.3, 0.3, loop=True)


def _fanfare(random, seconds, harmonics, chords):
    track = silence(seconds)
    for at, length, notes in chords:
        for note in notes:
            add(track, _held(note, length, 0.025, harmonics), at, 0.5)
        add(track, _mallet(notes[-1] + 12), at, 0.6)
    return reverb(random, track, 0.25, 0.35)


def home_music(random):
    return _loop(random, HOME, 100, drums=1)


def tutorial_music(random):
    return _loop(random, TUTORIAL, 84, drums=0.35)


def victory(random):
    return _fanfare(random, 3.4, 7, ((0, 0.16, (60, 67)), (0.15, 0.16, (64, 72)), (0.3, 0.16, (67, 76)),
                                     (0.45, 0.42, (48, 72, 79)), (0.9, 0.2, (53, 69, 77)), (1.12, 0.2, (55, 71, 79)),
                                     (1.35, 1.5, (48, 64, 67, 76, 84))))


def defeat(random):
    return _fanfare(random, 3, 3, ((0, 0.42, (57, 64)), (0.4, 0.42, (53, 62)), (0.8, 0.42, (52, 59)), (1.2, 1.3, (45, 52, 60, 57))))


def stage_complete(random):
    track = silence(1.4)
    for index, note in enumerate((72, 76, 79, 84)):
        add(track, _mallet(note), index * 0.085)
    return reverb(random, track, 0.2, 0.3)

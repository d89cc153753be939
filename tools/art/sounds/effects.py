"""The crowd, and the knocks and clicks of play."""
import numpy as np

from synth import RATE, add, burst, envelope, noise, resonate, reverb, silence, struck, times, unit

AH = ((780, 0.3, 1), (1250, 0.25, 0.9), (2700, 0.3, 0.5))
OH = ((430, 0.35, 1), (800, 0.25, 0.6), (2500, 0.25, 0.08))
EH = ((560, 0.3, 1), (1800, 0.25, 0.7), (2600, 0.25, 0.4))


def _voice(random, seconds, contour):
    t = times(seconds)
    wobble = 1 + 0.025 * np.sin(2 * np.pi * random.uniform(2, 6) * t + random.uniform(0, 6))
    hertz = random.uniform(120, 330) * wobble * np.interp(t / seconds, np.linspace(0, 1, len(contour)), contour)
    return (np.cumsum(hertz) / RATE % 1 - 0.5) * np.sin(np.pi * t / seconds) ** 0.7


def _shout(random, seconds, vowel, contour):
    track = silence(seconds)
    for _ in range(110):
        add(track, _voice(random, seconds * random.uniform(0.5, 0.9), contour), random.exponential(0.12), random.uniform(0.3, 1))
    return unit(resonate(unit(track) + 0.7 * random.standard_normal(len(track)), *vowel))


def _clapping(random, seconds, people):
    track = silence(seconds)
    for _ in range(people):
        clap, gain = burst(random, 0.05, random.uniform(900, 2600), 0.7, 0.007), random.uniform(0.2, 1) ** 2
        for at in np.arange(random.uniform(0.02, 0.5), seconds, random.uniform(0.2, 0.33)):
            add(track, clap, at + random.uniform(-0.015, 0.015), gain)
    return unit(track)


def _swell(random, track, attack):
    seconds = len(track) / RATE
    return reverb(random, track, 0.25, 0.6) * envelope(seconds, (0, 0), (attack, 1), (seconds * 0.45, 0.85), (seconds, 0))


def crowd_reaction(random):
    return _swell(random, _shout(random, 2.4, EH, (0.95, 1.15, 1.0)) + 0.6 * _clapping(random, 2.4, 25), 0.25)


def crowd_cheer(random):
    track = _shout(random, 4, AH, (1.1, 1.5, 1.5, 1.3)) + 0.4 * _clapping(random, 4, 50) + 0.3 * noise(random, 4, 300, 1)
    for at, top in ((0.5, 2500), (1.3, 2900)):
        hertz = envelope(0.6, (0, top * 0.7), (0.15, top), (0.45, top), (0.6, top * 0.75))
        add(track, np.sin(2 * np.pi * np.cumsum(hertz) / RATE) * np.hanning(len(hertz)), at, 0.5)
    return _swell(random, track, 0.25)


def crowd_clap(random):
    return _swell(random, _clapping(random, 4, 70) + 0.15 * noise(random, 4, 600, 1), 0.3)


def crowd_oh(random):
    return _swell(random, _shout(random, 2.4, OH, (1.25, 1.35, 1.0, 0.75)), 0.15)


def stadium_ambience(random):
    seconds = 10
    track = 0.8 * noise(random, seconds, 380, 1.1)
    for vowel in (AH, OH, EH):
        chatter = silence(seconds)
        for _ in range(420):
            syllable = _voice(random, random.uniform(0.12, 0.5), random.uniform(0.8, 1.1, 3))
            add(chatter, syllable, random.uniform(0, seconds), random.uniform(0.2, 1) ** 2, wrap=True)
        track += 0.6 * unit(resonate(chatter, *vowel))
    return reverb(random, track, 0.3, 1, loop=True) * (1 + 0.12 * np.sin(4 * np.pi * times(seconds) / seconds))


def _step(random):
    return struck(0.16, (random.uniform(85, 110), 1, 0.03), (190, 0.5, 0.02)) + 0.22 * burst(random, 0.16, 1500, 1.2, 0.025)


def bowler_run_up(random):
    track, at = silence(3), 0.02
    for index, gap in enumerate(np.linspace(0.34, 0.2, 11)):
        add(track, _step(random), at, 0.4 + index * 0.06)
        at += gap
    return track


def footwork(random):
    track = silence(0.56)
    for at, gain in ((0.03, 1), (0.31, 0.75)):
        add(track, _step(random) * 0.6 + 0.2 * noise(random, 0.16, 2400, 0.9) * np.hanning(len(times(0.16))), at, gain)
    return track


def _knock(random, hertz):
    wood = struck(0.25, (hertz, 1, 0.022), (hertz * 1.62, 0.8, 0.016), (hertz * 2.76, 0.5, 0.01), (hertz * 0.31, 0.5, 0.025))
    return wood + 0.7 * burst(random, 0.25, 2800, 1.1, 0.004)


def shot(random):
    track = silence(0.7)
    add(track, np.tanh(1.5 * _knock(random, 980)), 0.003)
    return reverb(random, track, 0.12, 0.25)


def stump(random):
    track = silence(1.0)
    for at, hertz, gain in ((0.003, 720, 1), (0.045, 1050, 0.7), (0.11, 860, 0.55), (0.3, 1900, 0.3), (0.41, 2200, 0.22),
                            (0.5, 1750, 0.14), (0.56, 2100, 0.08)):
        add(track, _knock(random, hertz), at, gain)
    return reverb(random, track, 0.1, 0.25)


def thump(random):
    return struck(0.3, (105, 1, 0.055), (210, 0.6, 0.03), (340, 0.3, 0.02)) + 0.2 * burst(random, 0.3, 700, 1, 0.015)


def button_click(_random):
    return struck(0.09, (880, 1, 0.014), (1760, 0.35, 0.008), (440, 0.4, 0.018))

"""Oscillators, filters and a reverb over numpy arrays. Filters are circular, so they keep a loop seamless."""
import numpy as np

RATE = 22050


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def silence(seconds):
    return np.zeros(round(seconds * RATE))


def pitch(note):
    return 440 * 2 ** ((note - 69) / 12)


def unit(signal):
    return signal / signal.std()


def envelope(seconds, *points):
    """Straight lines through (time, level) points."""
    return np.interp(times(seconds), *zip(*points))


def resonate(signal, *bands):
    """Keeps bell-shaped bands, each (centre in Hz, width in octaves, gain)."""
    octaves = np.log2(np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3))
    response = sum(gain * np.exp(-0.5 * ((octaves - np.log2(centre)) / width) ** 2) for centre, width, gain in bands)
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(random, seconds, centre, width):
    return unit(resonate(random.standard_normal(round(seconds * RATE)), (centre, width, 1)))


def burst(random, seconds, centre, width, decay):
    return noise(random, seconds, centre, width) * np.exp(-times(seconds) / decay)


def struck(seconds, *modes):
    """A struck object: decaying sines, each (frequency, gain, decay in seconds)."""
    t = times(seconds)
    body = sum(gain * np.sin(2 * np.pi * hertz * t) * np.exp(-t / decay) for hertz, gain, decay in modes if hertz < RATE / 2)
    return body * envelope(seconds, (0, 0), (0.001, 1), (seconds * 0.8, 1), (seconds, 0))


def add(track, sound, at, gain=1.0, wrap=False):
    """Mixes a sound in. Past the end it wraps round to the start, or is cut."""
    indices = round(at * RATE) + np.arange(len(sound))
    if wrap:
        track[indices % len(track)] += sound * gain
    else:
        inside = indices < len(track)
        track[indices[inside]] += sound[inside] * gain


def reverb(random, signal, decay, wet, loop=False):
    response = burst(random, decay * 6, 900, 1.6, decay) * envelope(decay * 6, (0, 0), (0.025, 1))
    response /= np.sqrt(np.sum(response ** 2))
    size = len(signal) if loop else len(signal) + len(response)
    return signal + wet * np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)[:len(signal)]

"""Writes every sound to assets/sounds/<name>.wav (mono, 16-bit) and prints its levels."""
import wave
import zlib
from pathlib import Path

import numpy as np

import effects
import music
from synth import RATE, envelope

SOUNDS = Path(__file__).resolve().parents[3] / "assets" / "sounds"

# (maker, peak level, loops). The peaks leave room for clips that play together.
CLIPS = (
    (effects.button_click, 0.4, False),
    (music.home_music, 0.5, True),
    (music.tutorial_music, 0.4, True),
    (effects.crowd_reaction, 0.8, False),
    (effects.crowd_cheer, 0.8, False),
    (effects.crowd_clap, 0.6, False),
    (effects.stadium_ambience, 0.45, True),
    (effects.crowd_oh, 0.6, False),
    (effects.bowler_run_up, 0.6, False),
    (effects.shot, 0.8, False),
    (effects.thump, 0.6, False),
    (effects.stump, 0.7, False),
    (effects.footwork, 0.25, True),
    (music.victory, 0.6, False),
    (music.defeat, 0.5, False),
    (music.stage_complete, 0.5, False),
)


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for maker, peak, loops in CLIPS:
        name = maker.__name__
        signal = maker(np.random.default_rng(zlib.crc32(name.encode())))
        seconds = len(signal) / RATE
        if not loops:
            signal = signal * envelope(seconds, (0, 0), (0.001, 1), (seconds * 0.92, 1), (seconds, 0))
        signal = signal * peak / np.abs(signal).max()
        seam = abs(signal[0] - signal[-1])
        if seam > np.percentile(np.abs(np.diff(signal)), 99.9):
            raise SystemExit(f"{name} would click where it ends")
        with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
        print(f"{name:18} {seconds:5.2f} s  peak {np.abs(signal).max():.2f}  rms {signal.std():.3f}  seam {seam:.4f}")


if __name__ == "__main__":
    main()

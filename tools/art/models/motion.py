"""Turns key poses into clips."""
import numpy as np

from gltf import Clip
from skeleton import Posed
from space import lerp, smoothstep, vec

FRAME_RATE = 30


class Curve:
    """A smooth curve through (time, value) keys that never overshoots, so a planted foot stays planted."""

    def __init__(self, keys):
        self.times, self.values = vec([t for t, _ in keys]), vec([v for _, v in keys])
        slopes = (np.diff(self.values, axis=0).T / np.diff(self.times)).T
        product = slopes[:-1] * slopes[1:]
        self.tangents = np.zeros_like(self.values)
        self.tangents[1:-1] = np.where(product > 0, 2 * product / np.where(product > 0, slopes[:-1] + slopes[1:], 1), 0)

    def __call__(self, time):
        i = int(np.clip(np.searchsorted(self.times, time) - 1, 0, len(self.times) - 2))
        span = self.times[i + 1] - self.times[i]
        t = np.clip((time - self.times[i]) / span, 0, 1)
        return (lerp(self.values[i], self.values[i + 1], t * t * (3 - 2 * t))
                + span * t * (1 - t) * (self.tangents[i] * (1 - t) - self.tangents[i + 1] * t))


class Keys:
    """A pose as a function of time, from (time, changes) keys. Each key keeps what it does not change."""

    def __init__(self, *keys):
        poses, pose = [], {}
        for time, changes in keys:
            pose = {**pose, **changes}
            poses.append((time, pose))
        self.length, self.last = keys[-1][0], pose
        self.curves = {name: Curve([(time, pose[name]) for time, pose in poses]) for name in poses[0][1]}

    def __call__(self, time):
        return {name: curve(time) for name, curve in self.curves.items()}


def mix(a, b, t):
    return {name: lerp(a[name], b[name], t) for name in a}


def nudged(pose, **offsets):
    return {**pose, **{name: vec(pose[name]) + offset for name, offset in offsets.items()}}


def carried(pose, offset):
    """The whole figure moved by offset."""
    return nudged(pose, **{name: vec(offset) for name in ("hips", "footL", "footR", "grip") if name in pose})


def fade(a, b, start, end):
    """Motion a, giving way to motion b between the two times."""
    return lambda time: mix(a(time), b(time), smoothstep(start, end, time))


def wave(time, period, phase=0):
    return np.sin(2 * np.pi * (time / period + phase))


def breathing(pose, period):
    """A held pose kept alive."""
    def motion(time):
        sway, breath = wave(time, period), wave(time, period / 2)
        moving = nudged(pose, hips=(0.015 * sway, 0.007 * breath, 0), chest=(1.4 * breath, 2 * sway, 0),
                        head=(0, 3 * wave(time, period, 0.2), 0))
        return nudged(moving, grip=(0, 0.004 * breath, 0)) if "grip" in pose else moving
    return motion


def bake(name, motion, length=None, rate=FRAME_RATE, origin=(0, 0, 0), facing=np.eye(3)):
    """Samples a motion. `origin` and `facing` say where the figure's object stands in the space of the poses."""
    length = length or motion.length
    times = np.linspace(0, length, max(2, round(length * rate) + 1))
    frames = [Posed(motion(time)) for time in times]
    rotations = {bone: [frame.local_rotation(bone) for frame in frames] for bone in frames[0].turn}
    rotations["Hips"] = [facing.T @ turn for turn in rotations["Hips"]]
    return Clip(name, times, {"Hips": [facing.T @ (frame.at["Hips"] - origin) for frame in frames]}, rotations)

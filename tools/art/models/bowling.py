"""The bowler's clips. He runs along +z and lets the ball go above the origin."""
from dataclasses import dataclass

import numpy as np

from fielding import FOOT_TRAVEL, STANCE_SHARE, hands, jump_for_joy, running
from motion import Keys, bake, breathing, carried, fade, nudged, wave
from skeleton import STANDING
from space import lerp, vec

RUN_UP = 8.09
TAKE_OFF, RELEASE = 1.5, 2.2
TAKE_OFF_Z, LANE_X = -3.1, -0.3
WALK_BACK = 1.6

WAITING = carried(dict(STANDING, footL=(-0.16, 0, 0.12), footR=(0.16, 0, -0.1), handR=(-0.02, -0.34, 0.32),
                       elbowR=(0.5, -1, -0.6)), (LANE_X, 0, 0))


@dataclass
class Action:
    effort: float   # of the run
    leap: float     # height of the bound
    arm_out: float  # how far from upright the arm comes over
    pivot: float    # degrees the body turns round the front leg
    carry: float    # how far the follow-through runs on


ACTIONS = {"Fast": Action(1.0, 0.34, 0.08, 25, 1.0), "OffSpin": Action(0.62, 0.1, 0.02, 70, 0.45),
           "LegSpin": Action(0.7, 0.2, 0.34, 95, 0.55)}


def approach(action):
    cycle = FOOT_TRAVEL * action.effort / STANCE_SHARE

    def motion(time):
        share = time / TAKE_OFF
        z = lerp(-RUN_UP, TAKE_OFF_Z, share * (0.6 + 0.4 * share))
        pose = running((z - TAKE_OFF_Z) / cycle + 0.2, action.effort)
        if action.effort < 1:
            pose.update(hands(-0.13, -0.22 + 0.04 * wave(z, cycle / 2), 0.3))
        return carried(pose, (LANE_X, 0, z))
    return motion


def delivery(a):
    x, on = LANE_X, a.carry
    stop = vec(x - 1.3 * on, 0, 0.6 + 1.7 * on)
    return Keys(
        (TAKE_OFF, approach(a)(TAKE_OFF)),
        (1.72, dict(hips=(x, 1.1 + a.leap, -2.2), pelvis=(-4, 40, 0), chest=(-10, 55, -6), head=(0, 6, 0),
                    footL=(x - 0.05, a.leap + 0.2, -2.55), footR=(x + 0.05, a.leap + 0.15, -1.95), toeL=(50, 20),
                    toeR=(10, 60),
                    handL=(0, 0.4, 0.26), elbowL=(-0.4, -0.3, 1), handR=(0.05, 0.12, 0.28), elbowR=(0.6, -1, 0))),
        (1.92, dict(hips=(x, 1.06, -1.5), pelvis=(0, 62, -8), chest=(-4, 78, -18), footR=(x, 0, -1.45), toeR=(0, 75),
                    footL=(x - 0.05, 0.42, -0.95), toeL=(0, 25), handL=(0, 0.64, 0.2), elbowL=(-1, 0, 0),
                    handR=(0.12, -0.62, -0.1), elbowR=(0.6, 0, -1))),
        (2.07, dict(hips=(x, 0.94, -1.04), pelvis=(0, 45, 0), chest=(0, 62, -6), footL=(x - 0.08, 0, -0.36),
                    toeL=(-8, 10),
                    toeR=(30, 60), handL=(-0.1, 0.1, 0.62), elbowL=(-1, -0.5, 0), handR=(0.12, -0.05, -0.8),
                    elbowR=(0.6, -1, 0))),
        (2.14, dict(chest=(10, 25, 10), hips=(x, 0.96, -0.84), pelvis=(6, 22, 2), toeL=(0, 5), handL=(-0.15, -0.3, 0.3),
                    handR=(0.1 + a.arm_out, 0.7, -0.4), elbowR=(1, 0, -0.6), footR=(x + 0.03, 0, -1.36))),
        (RELEASE, dict(hips=(x, 0.97, -0.7), pelvis=(18, 0, 4), chest=(36, -12, 16), head=(6, 0, 8),
                       footR=(x + 0.08, 0.04, -1.2),
                       toeR=(65, 15), handL=(-0.12, -0.42, -0.1), elbowL=(-0.5, 0, -1),
                       handR=(0.2 + a.arm_out, 0.66, 0.36), elbowR=(1, 0.3, -0.3))),
        (2.28, dict(chest=(48, -a.pivot * 0.6, 16), hips=(x - 0.04, 1.0, -0.42), handR=(0, -0.1, 0.8),
                    elbowR=(1, 0.5, 0),
                    footR=(x + 0.12, 0.32, -0.85))),
        (2.42, dict(hips=(x - 0.14, 0.97, 0.05), pelvis=(26, -a.pivot * 0.6, 0), chest=(38 + 20 * on, -a.pivot, 6),
                    head=(14, 0, 0),
                    handR=(-0.42, -0.55, 0), handL=(-0.2, 0.05, -0.55), footR=(x, 0.2, 0.3), toeR=(10, -15),
                    toeL=(35, -10))),
        (2.58, dict(hips=(x - 0.3, 0.95, 0.45), footR=(x - 0.2, 0, 0.55), toeR=(0, -20),
                    footL=(x - 0.3, 0.35 * on, -0.1), toeL=(60, -20),
                    chest=(34, -a.pivot * 0.6, 0), handR=(-0.15, -0.5, 0.05), elbowR=(0.6, 0, -1),
                    handL=(-0.15, -0.35, -0.2))),
        (2.85, dict(hips=lerp((x - 0.3, 1.02, 0.45), stop + (0, 1.02, 0), 0.65), pelvis=(10, -20, 0),
                    chest=(18, -10, 0),
                    footL=stop + (-0.1, 0, -0.15), toeL=(0, -20), footR=lerp((x - 0.2, 0.3, 0.55), stop + (0, 0.2, 0),
                                                                             0.4), toeR=(40, 0),
                    handR=(0.05, -0.3, 0.3), handL=(-0.1, -0.42, -0.1))),
        (3.2, dict(carried(STANDING, stop), footL=stop + (-0.1, 0, -0.15))),
        (3.7, {})), stop


def run_up(action):
    """The whole ball, ending with a few steps back to where the stance is played."""
    keys, stop = delivery(action)

    def back(time):
        share = np.clip((time - keys.length) / WALK_BACK, 0, 1)
        walking = dict(running(-2.5 * share, 0.34), **hands(0.08, -0.58, 0.1))
        return carried(walking, lerp(stop, (LANE_X, 0, 0), share))

    end = keys.length + WALK_BACK
    bowled = fade(approach(action), keys, TAKE_OFF, TAKE_OFF + 0.02)
    return fade(fade(bowled, back, keys.length - 0.1, keys.length + 0.2), lambda _: WAITING, end - 0.25, end), end


def juggling(time):
    return nudged(breathing(WAITING, 2.4)(time), handR=(0, 0.09 * max(0, wave(time, 0.8)) ** 2, 0), head=(6, 0, 0))


def clips():
    yield from (bake("Juggle", juggling, 2.4, 20), bake("Jump", jump_for_joy()))
    for name, action in ACTIONS.items():
        yield bake("RunUp" + name, *run_up(action))

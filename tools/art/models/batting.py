"""The batsman's clips. At the crease they are posed in ground space: he faces +x and the bowler is at +z."""
import numpy as np

from motion import Keys, bake, breathing, nudged, wave
from skeleton import STANDING
from space import X, Y, euler, unit, vec

AT_CREASE = dict(origin=vec(-0.228, 0.05, 0), facing=euler(0, 90))
SWING_LENGTH = 2  # A swing's time is not played: 0 is the backlift, 1 the stick's centre, 2 the far rim.
SWING_RATE = 8
SIDES = (-1, 0, 1)

STANCE = dict(STANDING, hips=(-0.52, 0.99, 0), pelvis=(20, 82, 0), chest=(36, 72, 3), head=(6, 10, -6),
              footL=(-0.42, 0, 0.28), footR=(-0.36, 0, -0.26), toeL=(0, 62), toeR=(0, 92),
              elbowL=(0, 0.1, 1), elbowR=(-0.4, -0.2, -1), handR=(0, -0.5, 0), handL=(0, -0.5, 0),
              grip=(-0.08, 0.97, 0.1), blade=(0.1, -0.94, -0.3), face=(0, -0.3, 1), both=1)

DRIVE = Keys(
    (0, dict(STANCE, hips=(-0.5, 1.01, 0), chest=(26, 92, 4), pelvis=(15, 88, 0), footL=(-0.38, 0, 0.38),
             grip=(0.02, 1.24, -0.26), blade=(0.3, 0.76, -0.58), elbowL=(0.5, -0.4, 1), elbowR=(-0.5, -0.6, -1))),
    (0.5, dict(hips=(-0.44, 0.95, 0.2), chest=(30, 84, 14), footL=(-0.3, 0.05, 0.72), toeL=(-10, 45),
               grip=(0.1, 1.12, 0.14), blade=(0.36, -0.02, -0.93), elbowL=(0.3, 0, 1))),
    (1, dict(hips=(-0.4, 0.85, 0.38), pelvis=(14, 66, 6), chest=(30, 62, 18), head=(16, 6, -6), footL=(-0.26, 0, 0.92),
             toeL=(0, 30), toeR=(22, 85), grip=(0.1, 1.04, 0.72), blade=(0.16, -0.86, -0.5), elbowL=(-0.8, 0.2, 1),
             elbowR=(-0.2, -1, -0.6))),
    (1.35, dict(hips=(-0.38, 0.84, 0.44), chest=(30, 48, 14), grip=(0.08, 1.04, 0.94), blade=(0.14, -1, 0.04),
                elbowL=(-1, 0.4, 0.6), toeR=(35, 75))),
    (1.7, dict(chest=(24, 34, 4), grip=(0.04, 1.24, 1.08), blade=(0.18, -0.62, 0.78), head=(6, 4, -4))),
    (2, dict(hips=(-0.36, 0.88, 0.48), pelvis=(8, 45, 4), chest=(14, 20, -6), head=(-4, 2, 0), toeR=(48, 60),
             grip=(-0.1, 1.5, 1.04), blade=(0.2, 0.42, 0.88), elbowL=(-1, 0.2, 0), elbowR=(0.5, -1, 0))))
DRIVE_FINISH = (dict(chest=(6, 2, -6), grip=(-0.5, 1.8, 0.92), blade=(-0.35, 0.92, 0.15), head=(-10, 0, 0)),
                dict(hips=(-0.36, 0.95, 0.52), pelvis=(4, 28, 0), chest=(2, -14, -4), toeR=(60, 40),
                     grip=(-0.72, 1.76, 0.72), blade=(-0.3, 0.55, -0.78), elbowL=(-1, -0.6, 0), elbowR=(0.3, -0.5, 1)))

PULL = Keys(
    (0, dict(STANCE, hips=(-0.46, 1.02, -0.1), pelvis=(12, 88, 0), chest=(18, 98, 0), footR=(-0.24, 0, -0.42),
             toeL=(14, 55), grip=(-0.02, 1.42, -0.3), blade=(0.25, 0.78, -0.58), elbowL=(0.5, -0.6, 0.7),
             elbowR=(-0.4, -0.8, -0.8))),
    (0.5, dict(hips=(-0.42, 0.99, -0.1), pelvis=(12, 66, 0), chest=(20, 76, -4), footL=(-0.56, 0.05, 0.28),
               grip=(0.12, 1.26, -0.04), blade=(0.82, 0.28, -0.5), elbowR=(-0.2, -1, -0.5))),
    (1, dict(hips=(-0.42, 0.96, -0.06), pelvis=(10, 34, 0), chest=(20, 40, -10), head=(10, 8, -4),
             footL=(-0.7, 0, 0.24),
             toeL=(0, 10), toeR=(18, 60), grip=(0.02, 1.18, 0.36), blade=(0.87, -0.02, 0.5), elbowL=(-0.6, -0.2, 0.8),
             elbowR=(0.5, -1, -0.3))),
    (1.5, dict(pelvis=(8, 6, 0), chest=(16, -2, -10), head=(8, -8, 0), toeL=(0, -15), toeR=(34, 30),
               grip=(-0.38, 1.2, 0.52), blade=(0.08, -0.04, 1), elbowL=(-1, -0.6, 0), elbowR=(0.8, -0.8, 0))),
    (2, dict(hips=(-0.48, 1, -0.02), pelvis=(4, -18, 0), chest=(8, -42, -6), head=(0, -35, 0), toeL=(0, -35),
             toeR=(48, 0),
             grip=(-0.86, 1.36, 0.3), blade=(-0.82, 0.2, 0.52), elbowL=(-0.3, -1, -0.7), elbowR=(0.3, -0.8, 0.8))))
PULL_FINISH = (dict(chest=(4, -62, -2), head=(-4, -50, 0), grip=(-0.95, 1.52, 0.02), blade=(-0.75, 0.5, -0.42)),
               dict(hips=(-0.52, 1.04, 0), pelvis=(0, -36, 0), chest=(0, -76, 0), head=(-8, -60, 0), toeR=(58, -20),
                    grip=(-0.9, 1.62, -0.16), blade=(-0.25, 0.62, -0.74), elbowR=(-0.6, -0.5, 0.8)))

CUT = Keys(
    (0, dict(STANCE, hips=(-0.38, 1.02, -0.16), pelvis=(12, 98, 0), chest=(16, 116, 0), head=(6, 32, -4),
             footR=(-0.16, 0, -0.48), toeR=(0, 105), toeL=(14, 70), grip=(0.1, 1.54, -0.44), blade=(-0.02, 0.88, -0.48),
             elbowL=(0.8, -0.6, 0.4), elbowR=(-0.6, -0.8, -0.6))),
    (0.5, dict(hips=(-0.28, 0.98, -0.22), chest=(24, 114, -4), head=(12, 45, -4), footR=(-0.04, 0.03, -0.52),
               grip=(0.28, 1.38, -0.42), blade=(0.3, 0.46, -0.84))),
    (1, dict(hips=(-0.22, 0.93, -0.24), pelvis=(18, 96, 0), chest=(32, 104, -8), head=(20, 68, -4),
             footR=(0.02, 0, -0.54),
             toeL=(32, 75), grip=(0.42, 1.16, -0.28), blade=(0.62, -0.02, -0.78), elbowL=(0, 0, 1),
             elbowR=(-0.2, -1, -0.6))),
    (1.5, dict(chest=(34, 86, -8), head=(18, 82, 0), grip=(0.5, 1.1, -0.06), blade=(0.97, -0.12, -0.2))),
    (2, dict(pelvis=(16, 78, 0), chest=(26, 60, -6), head=(8, 85, 0), grip=(0.36, 1.24, 0.26), blade=(0.72, 0.1, 0.68),
             elbowL=(-0.7, -0.6, 0.6), elbowR=(0.4, -1, -0.4))))
CUT_FINISH = (dict(chest=(16, 44, -2), grip=(0.1, 1.46, 0.36), blade=(0, 0.5, 0.86)),
              dict(hips=(-0.26, 1.02, -0.2), chest=(8, 36, 0), head=(0, 88, 0), grip=(-0.16, 1.62, 0.26),
                   blade=(-0.76, 0.56, 0.3), elbowL=(-0.4, -1, 0.4), elbowR=(1, -0.5, 0.3)))


def upright(line):
    """Shapes a drive: `line` turns it to the off (+1) or leg side (-1); the stick's side swings the toe across."""
    turn = euler(0, 26 * line)

    def shape(pose, side, progress):
        into = min(progress, 1)
        blade = turn @ unit(pose["blade"]) - X * 0.42 * side * into
        shaped = nudged(pose, grip=X * into * (0.13 * line - 0.07 * side), hips=X * into * 0.08 * line,
                        footL=X * into * 0.2 * line, chest=Y * into * (12 * line - 8 * side))
        return dict(shaped, blade=blade, face=np.cross(turn @ -X, blade))
    return shape


def cross_bat(pose, side, progress):
    """Shapes a pull or a cut: the stick's side raises or lowers the stroke."""
    into = 0.3 + 0.7 * min(progress, 1)
    blade = unit(pose["blade"]) + Y * 0.6 * side * into * (1 if progress <= SWING_LENGTH else 0.4)
    shaped = nudged(pose, grip=Y * 0.14 * side * into, hips=Y * 0.05 * side * into, chest=X * -7 * side * into)
    return dict(shaped, blade=blade, face=np.cross(-Y, blade))


FAMILIES = {"Drive": (DRIVE, DRIVE_FINISH, upright(0)), "PullDrive": (DRIVE, DRIVE_FINISH, upright(-1)),
            "CutDrive": (DRIVE, DRIVE_FINISH, upright(1)), "Pull": (PULL, PULL_FINISH, cross_bat),
            "Cut": (CUT, CUT_FINISH, cross_bat)}


def shot_clips(name, swing, finish, shape):
    through = Keys((0, swing.last), (0.1, finish[0]), (0.32, finish[1]), (0.9, {}))
    for side in SIDES:
        yield bake(f"{name}Swing_{side}", lambda t: shape(swing(t), side, t), SWING_LENGTH, SWING_RATE, **AT_CREASE)
        yield bake(f"{name}Finish_{side}", lambda t: shape(through(t), side, SWING_LENGTH + 20 * t), 0.6, **AT_CREASE)


def stance():
    tap = dict(grip=(-0.07, 1.0, 0.07), blade=(0.16, -0.8, -0.56))
    down = {name: STANCE[name] for name in ("grip", "blade", "hips", "chest")}
    ready = dict(grip=(0.03, 1.1, -0.1), blade=(0.5, 0.42, -0.76), face=(0.5, -0.8, -0.1), hips=(-0.51, 1.01, 0),
                 chest=(30, 78, 3))
    return Keys((0, STANCE), (0.25, tap), (0.45, down), (0.7, tap), (0.9, down), (1.5, ready),
                (2.1, dict(hips=(-0.51, 0.99, 0.01))), (2.7, STANCE))


def footwork(lean):
    """Quick, low steps: the game freezes this clip wherever the stick is let go."""
    period = 0.5
    base = nudged(dict(STANCE, blade=(0.25, -0.72, -0.64)), grip=(-0.04 * lean, 0.07, -0.03),
                  chest=(-4 - 5 * lean, 0, 0))

    def motion(time):
        step = lambda phase: vec(0.05 * wave(time, period, phase - 0.25), 0.06 * max(0, wave(time, period, phase)),
                                 0.07 * wave(time, period, phase - 0.25))
        bob = Y * 0.014 * wave(time, period / 2)
        return nudged(base, footL=step(0), footR=step(0.5), hips=bob, grip=bob)
    return motion, period


# Away from the crease he stands at the origin, faces +z, and carries the bat in his left hand.
LEANING = dict(STANDING, hips=(0.03, 1.1, 0), pelvis=(0, 8, 3), chest=(0, -4, -2), head=(-2, 0, 2),
               footL=(-0.2, 0, 0.08), footR=(0.16, 0, -0.03), toeL=(0, -22), handR=(0.07, -0.44, 0.04),
               elbowR=(1, 0, -0.4),
               grip=(-0.42, 1.0, 0.2), blade=(-0.16, -1, 0.1), face=(0, 0, 1), both=0)


def salute():
    raised = dict(LEANING, hips=(0, 1.1, 0), chest=(-2, -6, -5), head=(6, -6, 0), grip=(-0.56, 1.86, 0.08),
                  blade=(-0.1, 1, -0.2), face=(0, -0.2, 1), elbowL=(-1, -0.3, -0.3), handR=(0.16, -0.05, 0.26),
                  elbowR=(0.6, -1, 0))
    pump = dict(hips=(0, 1.04, 0), handR=(0.1, -0.26, 0.26), chest=(0, 4, -4), grip=(-0.56, 1.72, 0.12))
    across = dict(raised, chest=(-3, 10, -5), head=(2, 14, 0), grip=(-0.5, 1.98, 0.12), blade=(0.1, 1, -0.2),
                  handR=(0.3, 0.52, 0.1), elbowR=(1, -0.4, 0))
    return Keys((0, raised), (0.35, pump), (0.7, raised), (1.05, pump), (1.6, across), (2.3, dict(head=(6, 0, 0))),
                (3, raised))


def leap():
    crouch = dict(LEANING, hips=(0, 0.88, -0.08), pelvis=(15, 0, 0), chest=(20, 0, 0), head=(0, 0, 0),
                  footL=(-0.2, 0, 0),
                  footR=(0.2, 0, 0), toeL=(0, -15), toeR=(0, 15), grip=(-0.48, 1.3, 0.4), blade=(-0.35, 0.9, 0.3),
                  face=(0, -0.3, 1), elbowL=(-0.6, -1, -0.3), handR=(0.15, -0.15, 0.3), elbowR=(0.6, -1, -0.3))
    air = dict(hips=(0, 1.4, 0), pelvis=(-4, 0, 0), chest=(-10, 0, 0), head=(0, 0, 0), footL=(-0.24, 0.32, -0.1),
               footR=(0.24, 0.45, -0.2), toeL=(40, -15), toeR=(50, 15), grip=(-0.6, 2.3, 0.05), blade=(-0.4, 0.85, -0.3),
               handR=(0.32, 0.58, 0.05))
    proud = dict(crouch, hips=(0, 1.09, 0), pelvis=(0, 0, 0), chest=(-4, 0, 0), head=(4, 0, 0),
                 grip=(-0.6, 1.9, 0.1),
                 blade=(-0.3, 0.92, -0.15), handR=(0.4, 0.46, 0.1))
    return Keys((0, crouch), (0.32, air), (0.64, crouch), (1, proud), (1.6, dict(chest=(-10, 10, 0))), (2, crouch))


DEJECTED = dict(LEANING, pelvis=(2, 0, 0), chest=(14, 0, 0), head=(34, 0, 0), grip=(-0.34, 0.96, 0.16),
                blade=(-0.1, -0.95, 0.32))


def head_shake():
    shake = lambda yaw: dict(head=(34, yaw, 0), chest=(15, yaw / 6, 0))
    return Keys((0, DEJECTED), (0.4, shake(-22)), (0.85, shake(22)), (1.3, shake(-16)), (1.7, shake(0)),
                (2.4, dict(head=(-16, 6, 0), chest=(-2, 0, 0))), (3, {}), (3.8, DEJECTED))


def hand_on_head():
    return breathing(dict(DEJECTED, chest=(10, 6, 0), head=(26, 8, 4), handR=(-0.06, 0.3, 0.2), elbowR=(1, -0.4, 0.6)),
                     3), 3


def crease_clips():
    yield bake("Stance", stance(), **AT_CREASE)
    for side in SIDES:
        yield bake(f"Footwork_{side}", *footwork(side), **AT_CREASE)
    for name, family in FAMILIES.items():
        yield from shot_clips(name, *family)


def reaction_clips():
    return [bake("Lean", breathing(LEANING, 4), 4, 10), bake("Victory1", salute()), bake("Victory2", leap()),
            bake("Defeat1", head_shake(), rate=15), bake("Defeat2", *hand_on_head(), 10)]

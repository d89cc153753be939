"""The fielders' clips. They face +z and take the ball above the origin, where the game glides them."""
from motion import Curve, Keys, bake, breathing, nudged, wave
from skeleton import SIDES, STANDING
from space import vec

STANCE_SHARE = 0.34  # of a running cycle, a foot is on the ground
FOOT_TRAVEL = 1.0    # how far it moves under the body meanwhile, at full effort

# (forward, lift, pitch) of a foot once it has left the ground
RECOVERY = Curve([(STANCE_SHARE, (-0.58, 0, 42)), (0.5, (-0.72, 0.36, 80)), (0.7, (-0.15, 0.44, 50)),
                  (0.88, (0.5, 0.2, -5)), (1, (0.42, 0, -8))])


def running(phase, effort):
    """The pose at a phase of the running cycle; the left foot lands at whole numbers."""
    swing = wave(phase, 1, 0.3)
    pose = dict(STANDING, hips=(0, 1.07 - 0.07 * effort + 0.045 * effort * wave(phase, 0.5, -0.58), 0),
                pelvis=(10 * effort, 9 * swing * effort, 0), chest=(4 + 14 * effort, -14 * swing * effort, 0),
                head=(4, 0, 0))
    for (_, s, flip), shift in zip(SIDES, (0, 0.5)):
        own, side = (phase + shift) % 1, flip[0]
        planted = own / STANCE_SHARE
        forward, lift, pitch = RECOVERY(own) if planted > 1 else (0.42 - FOOT_TRAVEL * planted, 0,
                                                                  50 * planted ** 3 - 8)
        pose["foot" + s], pose["toe" + s] = (0.1 * side, lift * effort, forward * effort), (pitch * effort, 4 * side)
        pump = side * swing * effort
        pose["hand" + s] = (side * (0.05 - 0.09 * pump), -0.36 + 0.15 * pump + 0.04 * pump * pump, 0.14 + 0.28 * pump)
        pose["elbow" + s] = (0.3 * side, -0.5, -1)
    return pose


def hands(x, y, z, elbow=(0.6, -0.5, -0.6)):
    """Both arms alike; x is outwards."""
    return dict(handL=(-x, y, z), handR=(x, y, z), elbowL=vec(elbow) * (-1, 1, 1), elbowR=elbow)


def feet(x, lift=0, pitch=0, z=0):
    return dict(footL=(-x, lift, z), footR=(x, lift, z), toeL=(pitch, -18), toeR=(pitch, 18))


READY = dict(STANDING, hips=(0, 0.95, -0.1), pelvis=(22, 0, 0), chest=(32, 0, 0), **feet(0.3),
             **hands(0.02, -0.45, 0.25))
ON_KNEES = dict(READY, hips=(0, 0.96, -0.2), pelvis=(35, 0, 0), chest=(52, 0, 0),
                **hands(0.02, -0.6, -0.05, (1, 0, -0.3)))
ON_HIPS = dict(STANDING, **feet(0.22), **hands(0.03, -0.44, 0.02, (1, 0, -0.3)))
BALL_UP = dict(STANDING, handR=(0.2, 0.25, 0.12), elbowR=(1, -0.7, 0), chest=(0, 10, 2))


def walking_in(time):
    """Light steps on the spot as the bowler runs in."""
    step = lambda phase: vec(0, 0.08 * max(0, wave(time, 1, phase)), 0.12 * wave(time, 1, phase - 0.25))
    swing = vec(0, 0, 0.08 * wave(time, 1, 0.25))
    return nudged(READY, footL=step(0), footR=step(0.5), hips=(-0.03 * wave(time, 1, 0.5),
                                                               0.04 + 0.012 * wave(time, 0.5), 0),
                  handL=swing, handR=-swing, chest=(-8, 4 * wave(time, 1, 0.25), 0))


def gather(taking):
    held = dict(STANDING, hips=(0, 1.04, -0.1), chest=(12, 0, 0), **hands(-0.16, -0.25, 0.26))
    return Keys((0, READY), (0.12, taking), (0.35, {}), (0.8, held), (1.2, BALL_UP), (1.7, {}))


GATHERS = (dict(hips=(0, 0.56, -0.4), pelvis=(35, 15, 0), chest=(62, 0, 0), head=(35, 0, 0), footL=(-0.25, 0, -0.05),
                footR=(0.2, 0, -0.85), toeR=(65, 10), **hands(-0.17, -0.64, 0.08)),
           dict(hips=(0, 0.92, -0.4), chest=(24, 0, 0), head=(16, 0, 0), **feet(0.3, z=-0.3),
                **hands(-0.17, -0.3, 0.36)),
           dict(hips=(0, 1.08, -0.25), pelvis=(0, 0, 0), chest=(-4, 0, 0), head=(-16, 0, 0), **feet(0.24, z=-0.22),
                **hands(-0.16, 0.28, 0.36)))
KNEELING = dict(READY, hips=(-0.2, 0.58, -0.1), pelvis=(15, 0, -10), chest=(30, 0, -12), footL=(-0.45, 0, 0.25),
                footR=(-0.1, 0, -0.5), toeR=(65, 10), handR=(0.15, -0.55, 0.15))


def dive(height):
    """Full length to the right."""
    rise = 14 * height
    flying = dict(hips=(-1.0, 0.5 + 0.36 * height, 0), pelvis=(5, 0, rise - 74), chest=(8, 0, rise - 82),
                  head=(0, 20, rise - 60),
                  footL=(-1.95, 0.42 + 0.12 * height, -0.1), footR=(-1.85, 0.08 + 0.14 * height, 0), toeL=(40, 0),
                  toeR=(40, 0),
                  handR=(0.66, 0.16 * height, 0.1), handL=(0.62, 0.16 * height - 0.16, 0.3), elbowL=(-0.3, 0.2, -1),
                  elbowR=(0, -1, -0.3))
    landed = dict(hips=(-0.6, 0.22, 0), pelvis=(8, 0, -86), chest=(12, 0, -76), head=(0, 10, -48),
                  footL=(-1.5, 0.25, -0.25),
                  footR=(-1.5, 0, 0.05), handR=(0.62, -0.08, 0.2), handL=(0.2, -0.4, 0.36), elbowR=(0, 0, -1))
    return Keys((0, READY), (0.12, flying), (0.42, landed), (0.85, dict(hips=(-0.52, 0.22, 0))), (1.3, KNEELING),
                (1.8, BALL_UP), (2.1, {}))


def slide(way):
    """Feet first, with one leg tucked under."""
    down = dict(hips=(-0.15 * way, 0.22, -0.3), pelvis=(-35, 50 * way, 0), chest=(-12, 35 * way, -12),
                head=(22, 20 * way, 0),
                footL=(0.55 * way - 0.1, 0.02, 0.55 - 0.25 * way), footR=(0.1 * way, 0, 0), toeL=(-50, 50 * way),
                toeR=(20, 70 + 30 * way),
                handR=(0.22, -0.58, 0.2), handL=(-0.4, 0.1, 0.1))
    return Keys((0, running(0, 0.8)), (0.18, down), (0.65, dict(hips=(0, 0.22, -0.2))), (1.05, KNEELING),
                (1.5, BALL_UP), (1.9, {}))


def high_catch():
    up = dict(STANDING, hips=(0, 1.42, -0.1), chest=(-10, 0, 0), head=(-35, 0, 0), **feet(0.15, 0.32, 45, -0.15),
              **hands(-0.14, 0.64, 0.2, (1, -0.2, 0)))
    return Keys((0, READY), (0.14, up), (0.5, dict(READY, **hands(-0.14, -0.14, 0.36, (1, -0.6, 0)))), (0.95, BALL_UP), (1.5, {}))


def jump_for_joy():
    air = dict(STANDING, hips=(0, 1.52, 0), chest=(-8, 0, 4), head=(-4, 0, 0), footL=(-0.2, 0.65, 0.05),
               footR=(0.2, 0.48, -0.25),
               toeL=(35, -10), toeR=(55, 10), **hands(0.28, 0.6, 0.06, (1, 0, -0.3)))
    low = dict(READY, hips=(0, 0.86, -0.1), **hands(0.1, -0.1, 0.3))
    arms_up = dict(STANDING, chest=(-5, 0, 0), head=(2, 0, 0), **hands(0.34, 0.5, 0.1, (1, -0.3, -0.3)))
    return Keys((0, low), (0.3, air), (0.6, low), (0.9, air), (1.2, low), (1.55, arms_up), (2, {}), (2.4, low))


def clapping(height):
    def motion(time):
        pose = dict(STANDING, **feet(0.2), **hands(-0.1 + 0.09 * wave(time, 0.3), height, 0.34, (1, -0.8, 0)))
        return nudged(pose, hips=(0.02 * wave(time, 1.2), -0.01 + 0.012 * wave(time, 0.6), 0),
                      chest=(0, 6 * wave(time, 1.2), 0))
    return motion, 1.2


def pull_up(ending):
    brake = dict(STANDING, hips=(0, 0.94, -0.1), chest=(-4, 10, 0), footL=(-0.16, 0, 0.45), footR=(0.16, 0, -0.3),
                 toeL=(-18, 0),
                 toeR=(25, 10), **hands(0.22, -0.4, 0.15))
    return Keys((0, running(0.9, 0.7)), (0.2, brake), (0.45, dict(footR=(0.2, 0.1, -0.1), toeL=(0, -10))),
                (0.8, ending), (1.4, {}))


def clips():
    yield from (bake("WalkIn", walking_in, 1), bake("HandsOnKnees", breathing(ON_KNEES, 3), 3, 8),
                bake("Ready", breathing(READY, 2), 2, 10), bake("Stand", breathing(ON_HIPS, 4), 4, 6),
                bake("Jog", lambda t: running(t / 0.6, 0.55), 0.6), bake("Sprint", lambda t: running(t / 0.6, 1.05),
                                                                         0.6),
                bake("PullUp", pull_up(ON_HIPS)), bake("GiveUp", pull_up(ON_KNEES)),
                bake("SlideRight", slide(1)), bake("SlideBack", slide(0)), bake("HighCatch", high_catch()),
                bake("Jump", jump_for_joy()), bake("Clap", *clapping(-0.2)), bake("ClapHigh", *clapping(0.56)))
    for height, taking in enumerate(GATHERS):
        yield bake(f"Gather{height + 1}", gather(taking))
        yield bake(f"Dive{height + 1}", dive(height))

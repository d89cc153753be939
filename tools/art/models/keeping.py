"""The wicket keeper's clips. He faces +z and slides into line himself, so his dives are short."""
from fielding import READY, clapping, feet, hands, jump_for_joy
from motion import Keys, bake, breathing, nudged
from skeleton import STANDING

CROUCH = dict(READY, hips=(0, 0.56, -0.26), pelvis=(30, 0, 0), chest=(48, 0, 0), head=(-2, 0, 0),
              **feet(0.36, pitch=12),
              kneeL=(-0.5, 0, 0), kneeR=(0.5, 0, 0), **hands(-0.11, -0.58, 0.24, (1, 0, -0.4)))
UPRIGHT = dict(STANDING, hips=(0, 1.07, -0.03), chest=(8, 0, 0), **feet(0.3), **hands(-0.06, -0.42, 0.28))
TAKES = (dict(CROUCH, hips=(0, 0.72, -0.24), head=(14, 0, 0), **hands(-0.14, -0.42, 0.38)),
         dict(UPRIGHT, hips=(0, 1, -0.1), **hands(-0.14, -0.06, 0.42)),
         dict(UPRIGHT, hips=(0, 1.34, 0), chest=(-4, 0, 0), head=(-24, 0, 0), **feet(0.24, 0.24, 40),
              **hands(-0.12, 0.58, 0.32, (1, -0.3, 0))))


def take(column, row):
    reach = 0.16 * column
    taking = nudged(TAKES[row], hips=(reach, -0.04 * column, 0), pelvis=(0, 0, -7 * column), chest=(0, 0, -14 * column),
                    footR=(1.5 * reach, 0, 0), handL=(reach, 0, 0), handR=(reach * 0.8, 0, 0))
    giving = nudged(dict(READY, **feet(0.34), **hands(-0.14, -0.28, 0.34, (1, -0.5, -0.2))), hips=(reach, 0, 0),
                    footR=(1.5 * reach, 0, 0))
    return Keys((0, CROUCH), (0.13, taking), (0.24, {}), (0.55, giving), (1.1, UPRIGHT), (1.4, {}))


def calling():
    """An arm up for the throw."""
    arm = lambda x: dict(handR=(x, 0.58, 0.18), elbowR=(1, 0, -0.2), chest=(0, 0, 4), head=(-6, 0, 0))
    return Keys((0, UPRIGHT), (0.35, arm(0.1)), (0.65, arm(0.3)), (0.95, arm(0.08)), (1.25, arm(0.28)), (1.8, UPRIGHT))


def clips():
    yield from (bake("Stand", breathing(UPRIGHT, 3), 3, 8), bake("Crouch", breathing(CROUCH, 2), 2, 10),
                bake("Call", calling()), bake("Jump", jump_for_joy()), bake("Clap", *clapping(-0.16)))
    for column in range(3):
        for row in range(3):
            yield bake(f"Take_{column}_{row}", take(column, row))

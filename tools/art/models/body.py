"""The cricketer's body in the bind pose: clothes, head and arms. `detail` scales the number of sides."""
import atlas
from mesh import Mesh, Ring, ellipsoid, loft, tube
from skeleton import ARM_TOP, FOREARM, JOINTS, LEG_X, UPPER_ARM, along_arm
from space import X, Y, Z, look, smoothstep

WRIST = UPPER_ARM + FOREARM
ARM_AXES = (ARM_TOP, Z)
HAND_FRAME = look(Z, ARM_TOP)  # x runs to the fingertips, y out of the back of the hand, z to the thumb
PLAIN_SKIN = (0.5, 0.98)
CHIN, CROWN, HEAD_SIZE = 1.795, 2.105, 1.08


def sides(count, detail):
    return max(4, 2 * round(count * detail / 2))


def between(a, b, share):
    return {a: 1 - share, b: share}


def grey(level):
    return level, level, level


def on_head(mesh):
    """The head is a little over life size, so that a face still reads at the far end of the pitch."""
    return mesh.moved(-JOINTS["Head"]).moved(JOINTS["Head"], scale=HEAD_SIZE).bound("Head")


def shirt(detail):
    hem, top = 1.085, 1.775
    sections = ((hem, 0.196, 0.142, 0, {"Hips": 1}, 0.86), (1.16, 0.188, 0.136, 0.002, between("Hips", "Spine", 0.25),
                                                            1),
                (1.27, 0.176, 0.128, 0.006, between("Hips", "Spine", 0.8), 0.95),
                (1.40, 0.192, 0.138, 0.010, between("Spine", "Chest", 0.45), 0.95),
                (1.53, 0.218, 0.152, 0.012, {"Chest": 1}, 1), (1.63, 0.232, 0.142, 0.004, {"Chest": 1}, 1),
                (1.71, 0.226, 0.112, -0.008, {"Chest": 1}, 1), (1.752, 0.13, 0.085, -0.014, {"Chest": 1}, 1),
                (top, 0.07, 0.066, -0.012, {"Chest": 1}, 1))
    rings = [Ring((0, y, z), w, d, bones, (top - y) / (top - hem), grey(light)) for y, w, d, z, bones,
             light in sections]
    dip = lambda p: p - Y * 0.45 * max(0, p[2] + 0.02)
    collar = loft([Ring((0, 1.757, -0.008), 0.116, 0.108), Ring((0, 1.81, -0.012), 0.082, 0.08),
                   Ring((0, 1.79, -0.012), 0.06, 0.06)], sides(10, detail), atlas.flat("trim"), shape=dip)
    return Mesh(loft(rings, sides(16, detail), atlas.SHIRT, square=2.4), collar.bound("Chest"))


def sleeve(detail):
    arm = lambda share: between("RightShoulder", "RightUpperArm", share)
    sections = ((-0.09, 0.02, arm(0)), (-0.05, 0.058, arm(0.25)), (0.015, 0.079, arm(0.7)), (0.1, 0.085, arm(1)),
                (0.235, 0.077, arm(1)), (0.236, 0.05, arm(1)))
    rings = [Ring(along_arm(d), r, r, bones, (d + 0.09) / 0.326) for d, r, bones in sections]
    return loft(rings, sides(10, detail), atlas.SLEEVE, ARM_AXES)


def trousers(detail):
    thigh = lambda share: between("Hips", "RightUpperLeg", share)
    knee = lambda share: between("RightUpperLeg", "RightLowerLeg", share)
    sections = ((1.15, 0.07, 0.09, 0.11, 0, thigh(0.1)), (1.04, 0.092, 0.106, 0.132, -0.008, thigh(0.55)),
                (0.92, 0.104, 0.106, 0.12, 0, thigh(0.95)), (0.70, LEG_X, 0.088, 0.096, 0.004, knee(0.05)),
                (0.59, LEG_X, 0.079, 0.088, 0.008, knee(0.5)), (0.47, LEG_X, 0.077, 0.086, -0.008, knee(0.95)),
                (0.22, LEG_X, 0.06, 0.066, -0.004, knee(1)), (0.115, LEG_X, 0.06, 0.068, 0, knee(1)))
    rings = [Ring((x, y, z), w, d, bones, (1.15 - y) / 1.035) for y, x, w, d, z, bones in sections]
    seat = loft([Ring((0, 1.13, 0), 0.18, 0.128), Ring((0, 1.02, -0.012), 0.172, 0.128),
                 Ring((0, 0.95, -0.005), 0.07, 0.08), Ring((0, 0.94, 0), 0, 0)], sides(10, detail),
                atlas.flat("trousers"))
    return Mesh(loft(rings, sides(10, detail), atlas.TROUSERS, arc=(-180, 180)).paired(), seat.bound("Hips"))


def shoe(detail):
    sections = ((-0.088, 0, 0.045), (-0.072, 0.046, 0.062), (0.02, 0.058, 0.074), (0.13, 0.062, 0.044),
                (0.215, 0.048, 0.03), (0.245, 0, 0.018))
    upper = loft([Ring((LEG_X, h + 0.008, z), w, h if w else 0) for z, w, h in sections], sides(8, detail),
                 atlas.flat("white"), (X, Y), square=2.8)
    sole = loft([Ring((LEG_X, y, 0.078), 0.064 * k, 0.17 * k)
                 for y, k in ((0, 0), (0.001, 1), (0.026, 1), (0.034, 0.5))],
                sides(10, detail), atlas.flat("trim"), square=3)
    return Mesh(upper, sole).bound("RightFoot")


def clothes(detail):
    return Mesh(shirt(detail), sleeve(detail).paired(), trousers(detail), shoe(detail).paired())


def head(detail):
    sections = ((CHIN, 0, 0, 0.05), (1.803, 0.042, 0.045, 0.058), (1.838, 0.078, 0.088, 0.028),
                (1.885, 0.096, 0.11, 0.012),
                (1.93, 0.104, 0.116, 0.006), (1.965, 0.106, 0.114, 0.001), (2.0, 0.107, 0.122, 0.002),
                (2.055, 0.09, 0.105, 0), (CROWN - 0.02, 0, 0, 0))
    rings = [Ring((0, y, z), w, d, {"Head": 1}, (CROWN - y) / (CROWN - CHIN)) for y, w, d, z in sections]
    skull = loft(rings, sides(16, detail), (0, 0, 1, 0.9), square=2.25, arc=(-90, 270))
    nose = loft([Ring((0, 1.975, 0.108), 0.008, 0.008), Ring((0, 1.916, 0.122), 0.021, 0.026),
                 Ring((0, 1.902, 0.116), 0.012, 0.008, colour=grey(0.75))], sides(6, detail))
    ear = ellipsoid((0.107, 1.94, -0.005), (0.013, 0.033, 0.022), sides(6, detail), 3, (0.95, 0.86, 0.84))
    neck = loft([Ring((0, 1.72, -0.005), 0.074, 0.072, {"Chest": 1}, colour=grey(0.95)),
                 Ring((0, 1.79, -0.008), 0.062, 0.064, {"Neck": 1}, colour=grey(0.86)),
                 Ring((0, 1.87, -0.008), 0.066, 0.07, {"Head": 1}, colour=grey(0.72))], sides(8, detail))
    return Mesh(on_head(Mesh(skull, Mesh(nose, ear.paired()).painted(uv=PLAIN_SKIN))), neck.painted(uv=PLAIN_SKIN))


def beard(detail):
    jaw = lambda p: p + Y * 0.075 * smoothstep(0.125, 0.03, p[2]) * smoothstep(1.83, 1.855, p[1])
    sections = ((1.775, 0.01, 0.01, 0.07), (1.79, 0.056, 0.058, 0.06), (1.83, 0.092, 0.1, 0.03),
                (1.855, 0.109, 0.108, 0.018))
    rings = [Ring((0, y, z), w, d, colour=(0.14, 0.13, 0.15)) for y, w, d, z in sections]
    moustache = tube([(-0.042, 1.868, 0.113), (-0.024, 1.888, 0.122), (0.024, 1.888, 0.122), (0.042, 1.868, 0.113)],
                     0.009,
                     colour=rings[0].colour)
    return on_head(Mesh(loft(rings, sides(10, detail), arc=(0, 180), square=2.25, shape=jaw),
                        moustache).painted(uv=PLAIN_SKIN))


def arm(detail):
    elbow = lambda share: between("RightUpperArm", "RightLowerArm", share)
    sections = ((0.2, 0.064, elbow(0), 0.8), (0.29, 0.06, elbow(0.1), 1), (UPPER_ARM, 0.055, elbow(0.5), 1),
                (0.43, 0.059, elbow(0.95), 1), (0.57, 0.044, elbow(1), 1),
                (WRIST + 0.01, 0.035, between("RightLowerArm", "RightHand", 0.3), 1))
    rings = [Ring(along_arm(d), r, r, bones, colour=grey(light)) for d, r, bones, light in sections]
    return loft(rings, sides(8, detail), PLAIN_SKIN * 2, ARM_AXES)


def on_hand(mesh):
    return mesh.moved(along_arm(WRIST), HAND_FRAME).bound("RightHand")


def hand(detail, size=1.0):
    """A relaxed hand, fingers curled, in the hand's own frame."""
    sections = ((-0.01, 0, 0.028, 0.032), (0.045, 0, 0.025, 0.048), (0.1, -0.006, 0.023, 0.05),
                (0.14, -0.03, 0.021, 0.044), (0.15, -0.06, 0, 0.02))
    palm = loft([Ring((x, y, 0), t, w) for x, y, t, w in sections], sides(8, detail), axes=(Y, Z), square=2.6)
    thumb = tube([(0.015, -0.005, 0.025), (0.06, -0.022, 0.058), (0.1, -0.04, 0.056), (0.112, -0.045, 0.052)],
                 (0.022, 0.019, 0.015, 0), sides(5, detail))
    return Mesh(palm, thumb).moved(scale=size)


def hands(detail, size=1.05):
    return on_hand(hand(detail, size).painted(uv=PLAIN_SKIN)).paired()


def skin(detail):
    return Mesh(head(detail), arm(detail).paired())


def silhouette():
    """A few hundred triangles that cast the shadow in the figure's place."""
    spine = ((0.98, 0.19, "Hips"), (1.27, 0.18, "Spine"), (1.68, 0.235, "Chest"), (1.79, 0.07, "Chest"),
             (1.9, 0.12, "Head"),
             (2.07, 0.13, "Head"), (2.16, 0.04, "Head"))
    trunk = loft([Ring((0, y, 0), w, min(w, 0.145), {bone: 1}) for y, w, bone in spine], 6)
    leg = loft([Ring((LEG_X, y, z), r, r + z, bones) for y, r, z, bones in (
        (1.08, 0.11, 0, {"Hips": 1}), (0.9, 0.115, 0, {"RightUpperLeg": 1}),
        (0.59, 0.095, 0, between("RightUpperLeg", "RightLowerLeg", 0.5)), (0.13, 0.07, 0, {"RightLowerLeg": 1}),
        (0.01, 0.075, 0.08, {"RightFoot": 1}), (0, 0, 0, {"RightFoot": 1}))], 5)
    limb = loft([Ring(along_arm(d), r, r, bones) for d, r, bones in (
        (-0.05, 0.085, {"RightShoulder": 1}), (0.1, 0.085, {"RightUpperArm": 1}),
        (UPPER_ARM, 0.065, between("RightUpperArm", "RightLowerArm", 0.5)), (WRIST, 0.045, {"RightLowerArm": 1}),
        (WRIST + 0.1, 0.06, {"RightHand": 1}), (WRIST + 0.16, 0, {"RightHand": 1}))], 4, axes=ARM_AXES)
    return Mesh(trunk, leg.paired(), limb.paired())

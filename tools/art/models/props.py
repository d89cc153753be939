"""Bat, ball, stumps and cup."""
import numpy as np

from gltf import Clip, Material, Model, Node
from mesh import Mesh, Ring, ellipsoid, lathe, loft, tube
from paint import Sheet, tint
from space import X, Y, Z, euler, rgb, vec

PAINT = Material("Paint")
BALL_RADIUS = 0.07
STUMP_HEIGHT, STUMP_RADIUS = 0.9, 0.03
STUMPS = {"LegStump": -0.15, "MiddleStump": 0, "OffStump": 0.15}
BAILS = {"LegBail": -0.075, "OffBail": 0.075}
GRAVITY = 9.81


def bat_material():
    willow = "#f3dca8"
    sheet = Sheet(128, 256, willow)
    for u in np.arange(0.02, 1, 0.055):
        sheet.line([(u, 0), (u + 0.01, 1)], 0.008, tint(willow, "#a8763c", 0.3))
    for u in (0.25, 0.75):
        sheet.polygon([(u - 0.17, 0.08), (u + 0.17, 0.08), (u + 0.17, 0.36), (u, 0.48), (u - 0.17, 0.36)], "#e02f3c")
        sheet.polygon([(u - 0.17, 0.24), (u, 0.34), (u + 0.17, 0.24), (u + 0.17, 0.3), (u, 0.4), (u - 0.17, 0.3)],
                      "#ffffff")
    sheet.box(0, 0.975, 1, 1, "#3a2a20")
    sheet.box(0, 0, 1, 0.03, "#ffffff")
    return Material("Bat", sheet.finish())


def bat():
    """The top hand is at the origin, the toe at z 1, and the face looks along +y."""
    sections = ((0.25, 0.02, 0.018), (0.3, 0.05, 0.02), (0.33, 0.072, 0.022), (0.75, 0.075, 0.036), (0.97, 0.074, 0.02),
                (1, 0.055, 0.012), (1.001, 0, 0))
    blade = loft([Ring((0, 0.018 - d, z), w, d, v=(z - 0.25) / 0.751) for z, w, d in sections], 12, axes=(X, Y),
                 square=4.5)
    grip = [Ring((0, 0, z), r, r, colour=rgb("#e02f3c")) for z, r in ((-0.1, 0), (-0.098, 0.026), (-0.07, 0.021),
                                                                      (0.27, 0.022))]
    return Mesh(blade, loft(grip, 6, (0.5, 0.01, 0.5, 0.01), (X, Y)))


def ball():
    seam = lathe([(BALL_RADIUS * 1.005, y) for y in (-0.005, 0.005)], 12, rgb("#9fb4c4"))
    return Model([Node("BallMesh", mesh=Mesh(ellipsoid((0, 0, 0), [BALL_RADIUS] * 3, 12, 8), seam), material=PAINT)])


def stump():
    r, half = STUMP_RADIUS, STUMP_HEIGHT / 2
    bands = ((-half, -0.02, "#ffffff"), (-0.02, 0.06, "#101c4a"), (0.06, half - 0.012, "#ffe01f"))
    return Mesh(*(lathe([(r, low), (r, high)], 7, rgb(colour)) for low, high, colour in bands),
                lathe([(r, half - 0.012), (0, half)], 7, rgb("#ffe01f")), lathe([(0, -half - 0.05), (r, -half)], 7,
                                                                                rgb("#8a6a3c")))


def bail():
    profile = ((0, -0.072), (0.021, -0.045), (0.021, 0.045), (0, 0.072))
    return lathe(profile, 5).moved(rotation=euler(0, 0, 90))


def thrown(start, velocity, spin, rest_height, times):
    """Positions and rotations of a piece that flies, turns through `spin` and skids to rest."""
    flight = (velocity[1] + np.sqrt(velocity[1] ** 2 + 2 * GRAVITY * (start[1] - rest_height))) / GRAVITY
    positions, rotations = [], []
    for time in times:
        air, after = min(time, flight), max(0, time - flight)
        position = start + vec(velocity) * (air + 0.12 * (1 - np.exp(-6 * after)))
        hop = 0.12 * np.exp(-5 * after) * abs(np.sin(11 * after))
        position[1] = start[1] + velocity[1] * air - GRAVITY * air * air / 2 + hop
        positions.append(position)
        rotations.append(euler(*(vec(spin) * air / flight)))
    return positions, rotations


def wicket():
    rest = {name: vec(x, STUMP_HEIGHT / 2, 0) for name, x in STUMPS.items()}
    rest.update({name: vec(x, STUMP_HEIGHT + 0.008, 0) for name, x in BAILS.items()})
    still = lambda count: ({name: [place] * count for name, place in rest.items()}, {name: [np.eye(3)] * count
                                                                                     for name in rest})
    clips, times = [Clip("Standing", [0, 1], *still(2))], np.linspace(0, 1.6, 49)
    for hit, hit_x in STUMPS.items():
        clip = Clip(hit, times, *still(len(times)))
        side = np.sign(hit_x) or 0.6
        clip.positions[hit], clip.rotations[hit] = thrown(rest[hit], (1.3 * side, 3.4, -2.2), (-450, 55 * side, 0),
                                                          STUMP_RADIUS, times)
        for name, x in BAILS.items():
            clip.positions[name], clip.rotations[name] = thrown(rest[name], (16 * x, 3.6 + 6 * x, -1.6),
                                                                (200, 300, 720), 0.021, times)
        for name, x in STUMPS.items():
            if name != hit and abs(x - hit_x) < 0.2:
                leans = [euler(-12 * k, 0, 70 * (hit_x - x) * k) for k in 1 - np.exp(-14 * times) * np.cos(30 * times)]
                clip.rotations[name], clip.positions[name] = leans, [X * x + lean @ Y * STUMP_HEIGHT / 2
                                                                     for lean in leans]
        clips.append(clip)
    nodes = [Node(name, None, place, stump() if name in STUMPS else bail(), PAINT) for name, place in rest.items()]
    return Model(nodes, clips=clips)


def cup():
    profile = ((0.14, 0.14), (0.11, 0.17), (0.04, 0.22), (0.03, 0.3), (0.06, 0.33), (0.035, 0.36), (0.13, 0.43),
               (0.2, 0.55),
               (0.22, 0.72), (0.25, 0.78), (0.21, 0.77), (0, 0.55))
    handle = tube([(0.2 + 0.15 * np.sin(a) - 0.015 * a, 0.59 + 0.13 * np.cos(a), 0) for a in np.linspace(0, np.pi, 8)],
                  0.018, 5, up=Z)
    gold = Mesh(lathe(profile, 18), handle.paired())
    # Painted reflections stand in for polished metal.
    gold.colours = [tuple(rgb("#e09a12") + rgb("#1f5a80") * (0.5 + 0.5 * np.sin(7 * n[0] + 3 * n[1])) ** 2)
                    for n in gold.normals]
    plinth = lathe([(0.2, 0), (0.2, 0.04), (0.17, 0.05), (0.17, 0.14), (0, 0.141)], 18, rgb("#1a2248"))
    return Model([Node("CupMesh", mesh=Mesh(gold, plinth), material=PAINT)])


def marker():
    """White, for the game to tint. It is longer than wide, as it is always seen at a low angle."""
    def ring(inner, outer, alpha):
        return lathe([(outer, 0.02), (inner, 0.0201)], 24, (1, 1, 1, alpha)).moved(scale=vec(1, 1, 1.35))
    mesh = Mesh(ring(0.25, 0.34, 0.95), ring(0.1, 0.25, 0.3), ring(0, 0.1, 0.95))
    return Model([Node("MarkerMesh", mesh=mesh, material=Material("MarkerUnlit", alpha="BLEND"))])

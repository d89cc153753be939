"""What a cricketer wears over his clothes. All of it takes its colours from the jersey texture."""
import numpy as np

import atlas
from body import between, grey, hand, on_hand, on_head, sides
from mesh import Mesh, Ring, ellipsoid, loft, tube
from skeleton import LEG_X, PALM
from space import Y, Z, smoothstep, vec

STEEL = (0.8, 0.83, 0.88)


def coloured(mesh, name):
    return mesh.painted(uv=atlas.swatch(name))


def dome(brim, width, depth, height, detail, shape=None):
    rises = np.radians((0, 22, 45, 68, 90))
    rings = [Ring((0, brim + height * np.sin(a), -0.002), width * round(np.cos(a), 6) ** 0.8,
                  depth * round(np.cos(a), 6) ** 0.8)
             for a in rises]
    return loft(rings, sides(14, detail), atlas.flat("hat"), shape=shape)


def peak(y, width, root, reach, detail):
    curve = lambda p: p - Y * (1.6 * p[0] ** 2 + 0.1 * max(0, p[2] - root))
    rings = [Ring((0, y + 0.018, 0), width * 0.95, root * 0.92), Ring((0, y + 0.004, 0), width, root + reach),
             Ring((0, y - 0.004, 0), width, root + reach, colour=grey(0.8)),
             Ring((0, y - 0.002, 0), width * 0.9, root * 0.8, colour=grey(0.5))]
    return loft(rings, sides(8, detail), atlas.flat("second"), arc=(12, 168), square=2.3, shape=curve)


def badge(y, z):
    return coloured(ellipsoid((0, y, z), (0.026, 0.026, 0.012), 6, 3), "trim")


def cap(detail):
    tilt = lambda p: p + Y * 0.16 * p[2] * smoothstep(2.1, 2.0, p[1])
    return on_head(Mesh(dome(1.995, 0.117, 0.134, 0.122, detail, tilt), peak(2.026, 0.114, 0.13, 0.1, detail),
                        badge(2.07, 0.114)))


def helmet(detail):
    width, depth = 0.138, 0.156
    skirt = loft([Ring((0, 1.885, -0.008), width * 0.9, depth * 0.88, colour=grey(0.75)),
                  Ring((0, 1.94, -0.004), width, depth * 0.98), Ring((0, 2.012, -0.002), width, depth)],
                 sides(8, detail), atlas.flat("hat"), arc=(167, 373))
    grille = Mesh()
    for y, reach, drop in ((1.945, 0.19, 0.018), (1.915, 0.192, 0.045), (1.885, 0.175, 0.085)):
        angles = np.linspace(0, np.pi, 9)
        grille.add(tube([(width * np.cos(a), y - drop * np.sin(a), 0.01 + reach * np.sin(a) ** 0.8)
                         for a in np.clip(angles, 1e-3, np.pi - 1e-3)], 0.0058, 3, STEEL))
    grille.add(tube([(0.085, 1.932, 0.164), (0.085, 1.878, 0.166), (0.082, 1.817, 0.154)], 0.005, 3, STEEL,
                    up=Z).paired())
    plate = coloured(ellipsoid((width, 1.935, 0.02), (0.008, 0.052, 0.036), 6, 3), "trim")
    return on_head(Mesh(dome(2.005, width, depth, 0.132, detail), skirt, skirt.inverted().painted(grey(0.3)),
                        peak(2.026, 0.136, 0.15, 0.085, detail), badge(2.076, 0.134),
                        coloured(grille, "white"),
                        plate.paired()))


def pads(detail, top=0.86, region=atlas.PAD):
    knee = lambda share: between("RightUpperLeg", "RightLowerLeg", share)
    sections = ((top, 0.04, 0.075, 0.05, knee(0.1)), (top - 0.04, 0.098, 0.1, 0.035, knee(0.1)),
                (0.675, 0.106, 0.108, 0.024, knee(0.25)), (0.595, 0.114, 0.128, 0.026, knee(0.6)),
                (0.515, 0.102, 0.108, 0.016, knee(0.95)), (0.33, 0.1, 0.104, 0.01, knee(1)),
                (0.15, 0.088, 0.096, 0.012, knee(1)), (0.105, 0.074, 0.088, 0.018, knee(1)))
    rings = [Ring((LEG_X, y, z), w, d, bones, (0.86 - y) / 0.755) for y, w, d, z, bones in sections]
    shell = loft(rings, sides(8, detail), region, arc=(-22, 202))
    lining = loft(rings[1:4] + rings[-1:], 2, atlas.flat("white"), arc=(-22, 202)).inverted().painted(grey(0.6))
    straps = [loft([Ring((LEG_X, y + dy, -0.006), r, r + 0.008, knee(1)) for dy in (-0.02, 0.02)], sides(5, detail),
                   atlas.flat("white"), arc=(175, 365)) for y, r in ((0.44, 0.087), (0.23, 0.072))]
    return Mesh(shell, lining, *straps).paired()


def cuff(detail, radius):
    rings = [Ring((x, 0, 0), r, r) for x, r in ((-0.07, 0.04), (-0.062, radius), (0.005, radius), (0.025, 0.02))]
    return on_hand(loft(rings, sides(8, detail), atlas.flat("trim"), (Y, Z))).bound("RightLowerArm")


def batting_gloves(detail):
    """Fists closed round a handle that runs along z through (PALM, 0, 0), with a padded roll on each finger."""
    glove = coloured(ellipsoid((0.055, 0, 0), (0.086, 0.058, 0.066), sides(8, detail), 4), "white")
    for finger, z in enumerate((-0.045, -0.015, 0.015, 0.045)):
        path = [vec(PALM + 0.044 * np.cos(a), 0.044 * np.sin(a), z) for a in np.radians((135, 80, 20, -40, -100))]
        glove.add(coloured(tube(path, (0.008, 0.021, 0.022, 0.021, 0.008), 4, up=Z),
                           "second" if finger > 1 else "white"))
    return Mesh(cuff(detail, 0.052), on_hand(glove)).paired()


def keeping_gloves(detail):
    """Not white: the ball arrives in front of them."""
    return Mesh(cuff(detail, 0.06), on_hand(coloured(hand(detail, 1.5), "second"))).paired()

"""The bowl round the ground. Its light is painted in, so every material is unlit."""
import numpy as np

import crowd
import ground
from gltf import Material, Model, Node
from ground import CENTRE, EDGE_RADIUS, ROPE_RADIUS, SEGMENTS, around
from mesh import Mesh, polygon
from paint import Sheet, picture
from space import X, Y, Z, look, rgb, unit, vec

PAINT = Material("PaintUnlit")
SECTORS = 8  # each is a mesh of its own, so that the ones out of view are not drawn
BOARD_RADIUS, BOARD_HEIGHT, BOARD_SPLAY = 28.2, 0.8, 0.5
SCREEN_Z, SCREEN_HALF_WIDTH, SCREEN_HEIGHT = -24.15, 3.7, 3.9
TOWERS, TOWER_RADIUS, TOWER_HEIGHT = (5, 16, 27, 37, 48, 59), 52, 25
LOWER = crowd.Tier(radius=EDGE_RADIUS + 0.4, height=0.55, rows=8, tread=0.85, rise=0.56, light=(0.95, 0.72))
UPPER = crowd.Tier(radius=43.4, height=7.5, rows=7, tread=0.85, rise=0.7, light=(0.86, 0.5))
BOARDS = (("BRIX PRO 2", "#ffda19", "#101c4a"), ("BIG HITS", "#e02f3c", "#ffffff"), ("NIGHT LEAGUE", "#1747c4",
                                                                                     "#ffffff"),
          ("HOWZAT!", "#0e9f8a", "#ffffff"), ("SUPER OVER", "#6a2fd0", "#ffda19"), ("PLAY ON", "#ff7a1a", "#ffffff"),
          ("BRIX PRO 2", "#101c4a", "#ffda19"), ("SIX!  SIX!", "#f0489a", "#ffffff"))

# The section through a stand, as bands from one (radius, height, colour) to another.
SECTION = (((EDGE_RADIUS, 0.78, "#c8d4f0"), (EDGE_RADIUS, 0.86, "#ffffff")),
           ((EDGE_RADIUS + 0.3, 0.3, "#1a2656"), (43.8, 5.1, "#111a40")),
           ((43.8, 5.1, "#0c1230"), (43.8, 6.9, "#070b20")),
           ((43.2, 7.4, "#1a2656"), (50, 12.6, "#0d1434")),
           ((50, 12.6, "#0a0f2a"), (50, 14.6, "#141c48")),
           ((50, 14.6, "#1c2658"), (42, 15.6, "#6d7cc0")),
           ((42, 15.6, "#dfe6ff"), (41.8, 16.1, "#9fb0ea")))


def inward(segment):
    return unit(CENTRE - around(segment, 1))


def band(start, end, low, high, uvs=None):
    """A face between two segments, seen from the field; low and high are (radius, height, colour)."""
    points = [around(start, *low[:2]), around(end, *low[:2]), around(end, *high[:2]), around(start, *high[:2])]
    facing = inward((start + end) / 2) * (high[1] - low[1]) + Y * (high[0] - low[0])
    return polygon(points, facing, [rgb(low[2])] * 2 + [rgb(high[2])] * 2, uvs)


def board_material():
    sheet = Sheet(512, 512, "#000000")
    for row, (words, paper, ink) in enumerate(BOARDS):
        top, depth = row / len(BOARDS), 1 / len(BOARDS)
        sheet.box(0, top, 1, top + depth, paper)
        sheet.text(0.5, top + depth / 2, words, depth * 0.78, ink)
        for u, way in ((0.03, 1), (0.065, 1), (0.97, -1), (0.935, -1)):
            sheet.polygon([(u + way * du, top + depth * dv) for du, dv in
                           ((0, 0.25), (0.016, 0.25), (0.036, 0.5), (0.016, 0.75), (0, 0.75), (0.02, 0.5))], ink)
    return Material("BoardsUnlit", sheet.finish())


def board(segment, design, radius, bottom, top, lean=0):
    """Two segments wide, its foot `lean` further out than its top. Seen from the field, segments count from right to left."""
    v0, v1 = ((design % len(BOARDS) + edge) / len(BOARDS) for edge in (0.04, 0.96))
    halves = ((segment, 1, 0.5), (segment + 1, 0.5, 0))
    return Mesh(*(band(s, s + 1, (radius + lean, bottom, "#d8d8e0"), (radius, top, "#ffffff"), [(u0, v1), (u1, v1), (u1, v0),
                                                                                         (u0, v0)])
                  for s, u0, u1 in halves))


def boards():
    mesh = Mesh()
    for i, segment in enumerate(range(1, SEGMENTS - 1, 2)):
        front = board(segment, i * 3, BOARD_RADIUS, 0, BOARD_HEIGHT, lean=-BOARD_SPLAY / 2)
        back = board(segment, i * 3, BOARD_RADIUS, 0, BOARD_HEIGHT, lean=BOARD_SPLAY).inverted()
        back.uvs = [(1 - u, v) for u, v in back.uvs]
        mesh.add(front).add(back)
    for i, segment in enumerate(range(1, SEGMENTS, 2)):
        mesh.add(board(segment, (6, 2, 6, 4)[i % 4], 43, 6.7, 7.8))
    v0, v1 = 0.04 / len(BOARDS), 0.96 / len(BOARDS)
    return mesh.add(panel(vec(0, SCREEN_HEIGHT + 0.4, SCREEN_Z), X * (SCREEN_HALF_WIDTH + 0.14), Y * 0.4, Z, "#ffffff",
                          uvs=[(1, v1), (0, v1), (0, v0), (1, v0)]))


def rope():
    mesh = Mesh()
    for s in range(SEGMENTS):
        top, foot = (("#ffffff", "#aebbd0"), ("#ffda19", "#b8900c"))[s % 2]
        mesh.add(band(s, s + 1, (ROPE_RADIUS - 0.1, 0, foot), (ROPE_RADIUS, 0.15, top)))
        mesh.add(band(s, s + 1, (ROPE_RADIUS, 0.15, top), (ROPE_RADIUS + 0.1, 0, foot)))
    return mesh


def panel(centre, right, up, facing, low, high=None, uvs=None):
    points = [centre - right - up, centre + right - up, centre + right + up, centre - right + up]
    return polygon(points, facing, [rgb(low)] * 2 + [rgb(high or low)] * 2, uvs)


def sight_screen():
    """Dark slats, as the ball is white. It has no back: the opening camera flies through it."""
    mesh, slats = Mesh(), 9
    half = SCREEN_HEIGHT / slats / 2
    for slat in range(slats):
        mesh.add(panel(vec(0, (2 * slat + 1) * half, SCREEN_Z), X * SCREEN_HALF_WIDTH, Y * half, Z, "#0b1334",
                       "#16235a"))
    for side in (-1, 1):
        mesh.add(panel(vec(side * (SCREEN_HALF_WIDTH + 0.07), SCREEN_HEIGHT / 2, SCREEN_Z), X * 0.07,
                       Y * SCREEN_HEIGHT / 2, Z, "#b8900c", "#ffda19"))
    return mesh


def front_wall(segment):
    """Slanted panels in two blues."""
    mesh, edges = Mesh(), ((0, 0), (0.25, 0.35), (0.65, 0.75), (1, 1))
    for (foot0, top0), (foot1, top1), colour in zip(edges, edges[1:], ("#1d3282", "#2a55c8", "#1d3282")):
        points = [around(segment + along, EDGE_RADIUS, height)
                  for along, height in ((foot0, 0), (foot1, 0), (top1, 0.78), (top0, 0.78))]
        mesh.add(polygon(points, inward(segment), [rgb(colour) * 0.5] * 2 + [rgb(colour)] * 2))
    return mesh


def stand(segments):
    mesh = Mesh()
    for s in segments:
        mesh.add(front_wall(s))
        for low, high in SECTION:
            mesh.add(band(s, s + 1, low, high))
        mesh.add(band(s + 0.12, s + 0.88, (43.6, 5.75, "#ffc66e"), (43.6, 6.5, "#8a5a3c")))
        mesh.add(band(s + 0.3, s + 0.7, (43.6, 15.25, "#ffffff"), (43, 15.33, "#fff6d0")))
        if s % 2 == 0:
            mesh.add(band(s - 0.03, s + 0.03, (49.6, 12.4, "#2a3570"), (42.1, 15.5, "#b4c0f0")))
            mesh.add(pennant(s))
    return mesh


def pennant(segment):
    foot, along = around(segment, 42, 16), np.cross(Y, inward(segment))
    colour = BOARDS[segment // 2 % 6][1]
    flag = polygon([foot + Y * 1.2, foot + Y * 2.1, foot + Y * 1.55 + along * 1.6], inward(segment), rgb(colour))
    return Mesh(flag, panel(foot + Y * 1.05, along * 0.05, Y * 1.05, inward(segment), "#c8d4f0"))


def lamp_head(segment):
    """Where a tower's lamps are, and the rotation that aims them at the square."""
    centre = around(segment, TOWER_RADIUS, TOWER_HEIGHT)
    return centre, look(CENTRE + Y * 8 - centre, Y)


def tower(segment):
    centre, aim = lamp_head(segment)
    right, up, forward = aim.T
    foot = around(segment, TOWER_RADIUS + 0.6, 14)
    mesh = panel(centre - forward * 0.2, right * 3.5, up * 2.1, forward, "#39457e")
    for side, colour in ((-1, "#8794c8"), (1, "#515e98")):
        top = centre - forward * 0.5
        mesh.add(polygon([foot, foot + right * side * 0.7, top + right * side * 0.3, top], forward, rgb(colour)))
    for column in range(-2, 3):
        for row in range(-1, 2):
            lamp = centre + right * column * 1.32 + up * row * 1.28
            mesh.add(polygon([lamp + (right * np.cos(a) + up * np.sin(a)) * 0.56 for a in np.arange(6) * np.pi / 3],
                             forward))
    return mesh


def glows():
    x, y = np.meshgrid(*[np.linspace(-1, 1, 64)] * 2)
    strength = np.clip(1 - np.hypot(x, y), 0, 1) ** 2.4
    image = picture(np.dstack([np.ones((64, 64, 3)), strength]))
    mesh = Mesh()
    for centre, aim in map(lamp_head, TOWERS):
        right, up, forward = aim.T
        mesh.add(panel(centre + forward, right * 11, up * 9, forward, "#dfe8ff", uvs=[(0, 0), (1, 0), (1, 1), (0, 1)]))
    return Node("Glow", "Bowl", mesh=mesh, material=Material("GlowUnlitAdditive", image, alpha="BLEND"))


def stadium():
    random, fans = np.random.default_rng(5), crowd.material()
    nodes = [Node("Bowl"), Node("Crowd"), ground.pitch(), glows(), Node("Boards", "Bowl", mesh=boards(),
                                                                        material=board_material()),
             Node("Grass", "Bowl", mesh=Mesh(ground.outfield(), ground.square()), material=ground.grass_material()),
             Node("Boundary", "Bowl", mesh=Mesh(rope(), sight_screen()), material=PAINT)]
    width = SEGMENTS // SECTORS
    for sector in range(SECTORS):
        segments = [(sector * width - width // 2 + i) % SEGMENTS for i in range(width)]
        built = Mesh(stand(segments), *(tower(s) for s in TOWERS if s in segments))
        seated = Mesh(*(crowd.rows(tier, segments, random) for tier in (LOWER, UPPER)))
        nodes += [Node(f"Stand{sector}", "Bowl", mesh=built, material=PAINT), Node(f"Fans{sector}", "Crowd",
                                                                                   mesh=seated, material=fans)]
    return Model(nodes)

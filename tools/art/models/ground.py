"""The playing surface: one layer at y 0, with the pitch cut into it."""
import numpy as np

from gltf import Material, Node
from mesh import Mesh, polygon
from paint import Sheet, noise, picture
from space import Y, lerp, rgb, smoothstep, vec

CENTRE = vec(0, 0, 7)
SEGMENTS = 64
ROPE_RADIUS, EDGE_RADIUS = 26, 36
SQUARE_RADIUS = 10.25
PITCH_CENTRE = vec(0, 0, 6.67)
PITCH_STRIPS = 2  # mown strips on each side of the middle that the pitch's own mesh replaces
PITCH_HALF_WIDTH = SQUARE_RADIUS * np.sin(2 * np.pi * PITCH_STRIPS / SEGMENTS)
PITCH_HALF_LENGTH = 9.4
STUMP_LINES, POPPING_CREASES = (-1.2, 14.4), (0.3, 12.9)
LIGHT_GRASS, DARK_GRASS = rgb("#58ad3e"), rgb("#429534")
# Grass is seen at a low angle, so its tile is stretched along the pitch to stay sharp on screen.
GRAIN_TILE, GRAIN_MEAN = vec(2.6, 9), 0.92


def around(segment, radius, height=0):
    """A point on a circle about the ground's centre; segment 0 is behind the keeper."""
    angle = 2 * np.pi * segment / SEGMENTS
    return CENTRE + (radius * np.sin(angle), height, -radius * np.cos(angle))


def floodlit(colour, point):
    """The lights pool on the square and fall away towards the stands."""
    distance = np.linalg.norm((point - CENTRE) * (1, 0, 1))
    return lerp(colour, colour * (0.5, 0.66, 0.74), smoothstep(9, 38, distance))


def turf(points, colour):
    return polygon(points, Y, [floodlit(colour, point) / GRAIN_MEAN for point in points],
                   [point[::2] / GRAIN_TILE for point in points])


def grass_material():
    random = np.random.default_rng(2)
    blades, tufts, patches = (noise(random, 256, 256, *size) for size in ((3.5, 2.5), (8, 12), (40, 70)))
    level = GRAIN_MEAN * (1 + 0.026 * blades + 0.009 * tufts + 0.004 * patches)
    return Material("GrassUnlit", picture(np.dstack([level + 0.008 * tufts, level, level])))


def outfield():
    mesh = Mesh()
    radii = [*np.linspace(SQUARE_RADIUS, ROPE_RADIUS, 8), 29.5, EDGE_RADIUS]
    for ring, (inner, outer) in enumerate(zip(radii, radii[1:])):
        for s in range(SEGMENTS):
            corners = [around(s, inner), around(s + 1, inner), around(s + 1, outer), around(s, outer)]
            mesh.add(turf(corners, (DARK_GRASS, LIGHT_GRASS)[ring % 2]))
    return mesh


def square():
    """The disc round the pitch, mown lengthways."""
    mesh = Mesh()
    for s in range(-SEGMENTS // 4, SEGMENTS // 4):
        near = [around(s, SQUARE_RADIUS), around(s + 1, SQUARE_RADIUS)]
        far = [around(SEGMENTS // 2 - s - 1, SQUARE_RADIUS), around(SEGMENTS // 2 - s, SQUARE_RADIUS)]
        if -PITCH_STRIPS <= s < PITCH_STRIPS:
            for end, way in ((near, -1), (far, 1)):
                cut = [vec(point[0], 0, PITCH_CENTRE[2] + way * PITCH_HALF_LENGTH) for point in reversed(end)]
                mesh.add(turf(end + cut, LIGHT_GRASS))
        else:
            mesh.add(turf(near + far, lerp(LIGHT_GRASS, DARK_GRASS, 0.55 * (int(abs(s + 0.5)) % 2))))
    return mesh


def creases(width, height):
    sheet = Sheet(width, height, "#000000")

    def mark(x0, z0, x1, z1):
        us = [0.5 + x / (2 * PITCH_HALF_WIDTH) for x in (x0, x1)]
        vs = [0.5 + (z - PITCH_CENTRE[2]) / (2 * PITCH_HALF_LENGTH) for z in (z0, z1)]
        sheet.box(us[0], vs[0], us[1], vs[1], "#ffffff")

    for stumps, popping in zip(STUMP_LINES, POPPING_CREASES):
        mark(-1.75, popping - 0.055, 1.75, popping + 0.055)
        mark(-1.3, stumps - 0.055, 1.3, stumps + 0.055)
        for x in (-1.3, 1.3):
            mark(x - 0.022, popping, x + 0.022, stumps + 0.45 * (stumps - popping))
    return np.asarray(sheet.finish("L"))[..., None] / 255


def pitch_texture(width=512, height=1024):
    random = np.random.default_rng(11)
    x, z = np.meshgrid(np.linspace(-1, 1, width) * PITCH_HALF_WIDTH, np.linspace(-1, 1, height) * PITCH_HALF_LENGTH)
    grain, patches, streaks, scuffs = (noise(random, height, width, *size)
                                       for size in ((3, 3), (70, 90), (260, 12), (9, 14)))
    blend = lambda under, over, share: under + (over - under) * np.clip(share, 0, 1)[..., None]

    colour = rgb("#d9bd82") * (1 + 0.018 * grain + 0.018 * patches + 0.016 * streaks)[..., None]
    colour = blend(colour, rgb("#a9b560"), 0.5 * smoothstep(0.7, 1.7, np.abs(x) + 0.16 * patches + 0.1 * streaks))
    for spot_x, spot_z, size_x, size_z in ((-0.25, 0, 0.55, 0.75), (0.7, 1.9, 0.45, 1.4), (-0.7, 2.1, 0.4, 1.2),
                                           (0, 4.6, 0.6, 1.6),
                                           (0.75, 13.2, 0.45, 1.3), (-0.7, 13, 0.4, 1.1), (0.9, 11, 0.35, 1.1)):
        wear = np.exp(-((x - spot_x) / size_x) ** 2 - ((z + PITCH_CENTRE[2] - spot_z) / size_z) ** 2)
        colour = blend(colour, rgb("#a8834e"), wear * (0.3 + 0.4 * smoothstep(0.2, 1.4,
                                                                              scuffs)) * (0.4 if spot_x == 0 else 1))
    outside = np.maximum((np.abs(x) - 1.6) / 0.1, (np.abs(z) - 8.75) / 0.22) + 0.3 * scuffs + 0.3 * grain
    colour = blend(colour, LIGHT_GRASS * (1 + 0.022 * grain + 0.01 * scuffs)[..., None], smoothstep(-1, 1, outside))
    return picture(blend(colour, vec(1, 1, 0.98), creases(width, height)[..., 0] * (0.93 + 0.04 * scuffs)))


def pitch():
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    # A hair wider than its hole, and as much lower, so that no crack shows along the join.
    points = [(u * (PITCH_HALF_WIDTH + 0.01), -0.002, v * (PITCH_HALF_LENGTH + 0.03)) for u, v in corners]
    mesh = polygon(points, Y, uvs=[(0.5 + u * 0.498, 0.5 + v * 0.499) for u, v in corners])
    return Node("Pitch", None, PITCH_CENTRE, mesh, Material("PitchUnlit", pitch_texture()))

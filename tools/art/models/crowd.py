"""The spectators: rows of cut-out strips, each a few people wide and bobbing on its own."""
from dataclasses import dataclass

import numpy as np

from gltf import Material
from ground import CENTRE, around
from mesh import Mesh, polygon
from paint import Sheet, tint
from space import lerp

PEOPLE, LINES = 16, 4  # across and down the texture
STRIP_PEOPLE, STRIPS_PER_SEGMENT, STRIP_HEIGHT = 3, 2, 1.3
AISLE_EVERY, AISLE_WIDTH = 4, 0.18
SHIRTS = ("#1f6fe8", "#1f6fe8", "#2cc6f0", "#ffda19", "#ffda19", "#e02f3c", "#e02f3c", "#f4f1e6", "#ff7a1a", "#12a869",
          "#7b3fe4",
          "#f0489a", "#27336e", "#1747c4")
SKINS = ("#f0b890", "#dc9c70", "#c08050", "#96603c", "#6e452c")
HAIR = ("#1c1416", "#1c1416", "#3c2618", "#6e4a26", "#b0b0b8")


@dataclass
class Tier:
    radius: float
    height: float
    rows: int
    tread: float
    rise: float
    light: tuple  # on the front and the back row


def spectator(random):
    sheet = Sheet(64, 128, (30, 38, 80, 0))
    shirt, skin, hair = (random.choice(choices) for choices in (SHIRTS, SKINS, HAIR))
    head, u = random.uniform(0.3, 0.42), random.uniform(0.46, 0.54)
    shoulder, mood = head + 0.15, random.random()
    for side in (-1, 1):
        raised = mood < 0.22 or (mood < 0.42 and side == 1)
        elbow = (u + side * 0.36, shoulder + (-0.07 if raised else 0.2))
        hand = (u + side * 0.33, head - 0.19) if raised else (u + side * 0.12, shoulder + 0.27)
        sheet.line([(u + side * 0.2, shoulder + 0.04), elbow], 0.17, tint(shirt, "#101838", 0.2))
        if raised:
            sheet.line([elbow, hand], 0.12, skin)
            sheet.oval(*hand, 0.08, 0.042, skin)
    if 0.22 <= mood < 0.3:
        sheet.box(0.2, head - 0.3, 0.9, head - 0.15, random.choice(SHIRTS))
        sheet.text(0.52, head - 0.225, random.choice(["4", "6"]), 0.16, "#ffffff", "#101838")
    sheet.oval(u, shoulder + 0.06, 0.31, 0.09, shirt)
    for v in np.linspace(shoulder + 0.06, 1, 12):
        sheet.box(u - 0.29, v, u + 0.29, 1, tint(shirt, "#101838", 0.75 * (v - shoulder) / (1 - shoulder)))
    sheet.box(u - 0.07, head, u + 0.07, shoulder + 0.005, tint(skin, "#000000", 0.2))
    sheet.oval(u, head - 0.018, 0.185, 0.098, shirt if random.random() < 0.3 else hair)
    sheet.oval(u, head + 0.022, 0.155, 0.082, skin)
    for side in (-1, 1):
        sheet.oval(u + side * 0.06, head + 0.012, 0.018, 0.011, "#241814")
    sheet.oval(u, head + 0.06, 0.045, 0.018 if mood < 0.42 else 0.006, "#5a2420")
    return sheet


def material():
    random, sheet = np.random.default_rng(3), Sheet(64 * PEOPLE, 128 * LINES, (30, 38, 80, 0))
    for line in range(LINES):
        for seat in range(PEOPLE):
            sheet.paste(spectator(random), (seat / PEOPLE, line / LINES, (seat + 1) / PEOPLE, (line + 1) / LINES))
    return Material("CrowdUnlit", sheet.finish("RGBA"), alpha="MASK")


def strip(start, end, radius, height, light, random):
    seat, line = random.integers(PEOPLE - STRIP_PEOPLE + 1), random.integers(LINES)
    u0, u1, v0, v1 = (seat + STRIP_PEOPLE) / PEOPLE, seat / PEOPLE, (line + 0.03) / LINES, (line + 0.97) / LINES
    points = [around(start, radius, height), around(end, radius, height),
              around(end, radius, height + STRIP_HEIGHT), around(start, radius, height + STRIP_HEIGHT)]
    mesh = polygon(points, CENTRE - points[0], uvs=[(u0, v1), (u1, v1), (u1, v0), (u0, v0)])
    # The renderer reads a crowd vertex's alpha as the phase of its bobbing.
    return mesh.painted((light * 0.96, light * 0.96, light ** 0.7, random.random()))


def rows(tier, segments, random):
    """Front row first, so that what it hides is never filled."""
    mesh = Mesh()
    for row in range(tier.rows):
        light = lerp(*tier.light, row / (tier.rows - 1))
        for segment in segments:
            first = segment + (AISLE_WIDTH if segment % AISLE_EVERY == 2 else 0)
            edges = np.linspace(first, segment + 1, STRIPS_PER_SEGMENT + 1) + 0.04 * (row % 2)
            for start, end in zip(edges, edges[1:]):
                mesh.add(strip(start, end, tier.radius + row * tier.tread, tier.height + row * tier.rise, light,
                               random))
    return mesh

"""The 26 jerseys and the face."""
from collections import namedtuple

import numpy as np
from PIL import Image

import atlas
from paint import Sheet, tint

Jersey = namedtuple("Jersey", "main second trim trousers pattern number")
FRONT, BACK = 0.25, 0.75


def panels(sheet, j):
    for u in (0, 0.5, 1):
        sheet.polygon([(u - 0.045, 0.25), (u + 0.045, 0.25), (u + 0.1, 1), (u - 0.1, 1)], j.trim)
        sheet.polygon([(u - 0.035, 0.25), (u + 0.035, 0.25), (u + 0.085, 1), (u - 0.085, 1)], j.second)
    sheet.box(0, 0, 1, 0.17, j.trim)
    sheet.box(0, 0, 1, 0.145, j.second)


def chevron(sheet, j):
    for drop, depth, colour in ((0.46, 0.2, j.second), (0.69, 0.04, j.trim)):
        edge = [(u, drop + 0.17 * (i % 2)) for i, u in enumerate(np.linspace(0, 1, 5))]
        sheet.polygon(edge + [(u, v + depth) for u, v in reversed(edge)], colour)


def sash(sheet, j):
    for width, colour in ((0.17, j.trim), (0.135, j.second)):
        edge = [(0, 0.15), (0.5, 0.95), (1, 0.15)]
        sheet.polygon([(u, v - width) for u, v in edge] + [(u, v + width) for u, v in reversed(edge)], colour)


def hoops(sheet, j):
    for i, v in enumerate((0.52, 0.66, 0.79, 0.9)):
        sheet.box(0, v, 1, v + 0.09 - 0.02 * i, j.second)
    sheet.box(0, 0.48, 1, 0.5, j.trim)


def stripes(sheet, j):
    for u in np.arange(0, 1.01, 1 / 12):
        sheet.box(u - 0.017, 0, u + 0.017, 1, j.second)


def dusk(sheet, j):
    for v in np.linspace(0.3, 1, 70):
        sheet.box(0, v, 1, 1, tint(j.main, j.second, (v - 0.3) / 0.7))
    for row, v in enumerate(np.linspace(0.58, 0.96, 7)):
        for u in np.arange(row % 2 / 56, 1.01, 1 / 28):
            sheet.oval(u, v, 0.002 + 0.001 * row, 0.004 + 0.002 * row, j.trim)


def flames(sheet, j):
    for lift, colour in ((0.05, j.trim), (0, j.second)):
        edge = [(u, (0.84 if i % 2 else 0.56 + 0.1 * (i % 4 == 0)) - lift) for i, u in enumerate(np.linspace(0, 1, 25))]
        sheet.polygon(edge + [(1, 1), (0, 1)], colour)


def waves(sheet, j):
    for level, colour in ((0.58, j.trim), (0.62, j.second), (0.8, tint(j.second, j.main, 0.5))):
        edge = [(u, level + 0.07 * np.sin(4 * np.pi * u + 9 * level)) for u in np.linspace(0, 1, 60)]
        sheet.polygon(edge + [(1, 1), (0, 1)], colour)


JERSEYS = [Jersey(*row) for row in (
    ("#1f6fe8", "#12308a", "#ffda19", "#1a4fc0", panels, 7), ("#e02f3c", "#7d1126", "#ffffff", "#a81c2e", chevron, 18),
    ("#ffcf1f", "#0f7a4a", "#0b4d31", "#f0b90f", sash, 31), ("#12a869", "#075c3e", "#d9ff4a", "#0a7048", flames, 56),
    ("#ff7a1a", "#22284a", "#ffffff", "#2a3159", hoops, 10), ("#7b3fe4", "#2d1670", "#ffcf40", "#46239c", dusk, 45),
    ("#2cc6f0", "#12407e", "#ffffff", "#164c94", waves, 63), ("#f0489a", "#25246e", "#ffe0f0", "#2d2c80", panels, 99),
    ("#2b2f3d", "#12c4b4", "#ffffff", "#262a36", chevron, 22), ("#f4f1e6", "#1c3c8c", "#d9303c", "#ebe7d8", sash, 4),
    ("#8c1c3c", "#f2b632", "#ffe9b0", "#70152f", flames, 12), ("#0f9ea8", "#0a5566", "#ff9a3c", "#0b6577", stripes, 27),
    ("#1b2a66", "#e63946", "#ffffff", "#1b2a66", waves, 66), ("#a4e022", "#1d5c2c", "#12331c", "#216633", dusk, 8),
    ("#d8262e", "#1e1e28", "#f5c542", "#24242f", hoops, 17), ("#f5a623", "#c2371c", "#fff3c4", "#b8341b", flames, 3),
    ("#5aa0ff", "#ffffff", "#14275e", "#14275e", chevron, 25), ("#4a1f8c", "#22d3a0", "#ffffff", "#381769", sash, 77),
    ("#ff6b5a", "#ffd9a8", "#5a1a3c", "#5a1a3c", waves, 14), ("#0d5c3a", "#e8e2c4", "#e0a526", "#0d5c3a", panels, 50),
    ("#c9d1de", "#5b6880", "#ff4d2e", "#3c4659", hoops, 9), ("#1447c9", "#c81f4b", "#ffda19", "#102f85", stripes, 11),
    ("#b0248c", "#ff8a2a", "#ffe36e", "#64144f", dusk, 33), ("#7fe3c4", "#14606b", "#0c2f3a", "#14606b", chevron, 21),
    ("#1e1e26", "#d9a928", "#fff0b8", "#1e1e26", flames, 1), ("#e8b92e", "#fff3c9", "#3a2608", "#3d2b10", panels, 100))]


def lettering(j):
    """Ink and outline that stand out on the shirt."""
    bright = sum(int(j.main[i:i + 2], 16) * share for i, share in ((1, 0.3), (3, 0.6), (5, 0.1))) > 165
    return (tint(j.trousers, "#000000", 0.6), j.main) if bright else ("#ffffff", tint(j.main, "#000000", 0.4))


def shirt(j):
    sheet = Sheet(512, 246, j.main)
    j.pattern(sheet, j)
    ink, outline = lettering(j)
    sheet.box(FRONT - 0.008, 0, FRONT + 0.008, 0.2, j.trim)
    sheet.text(FRONT, 0.41, "BRIX", 0.19, ink, outline)
    sheet.polygon([(0.3, 0.2), (0.336, 0.2), (0.336, 0.26), (0.318, 0.295), (0.3, 0.26)], j.trim)
    sheet.text(BACK, 0.44, str(j.number), 0.44 if j.number < 100 else 0.3, ink, outline)
    return sheet


def sleeve(j):
    sheet = Sheet(246, 72, j.second if j.pattern in (panels, hoops) else j.main)
    sheet.box(0, 0.72, 1, 1, j.second)
    sheet.box(0, 0.84, 1, 1, j.trim)
    return sheet


def trousers(j):
    sheet = Sheet(246, 194, j.trousers)
    sheet.box(0.46, 0, 0.54, 1, j.main if j.main != j.trousers else j.second)
    sheet.box(0.488, 0, 0.512, 1, j.trim)
    return sheet


def pad(j):
    cloth = "#fbfcff"
    seam = tint("#aab4c8", j.trousers, 0.25)
    sheet = Sheet(246, 112, cloth)
    for u in np.linspace(0, 1, 10)[1:-1]:
        sheet.line([(u, 0), (u, 1)], 0.016, seam)
    sheet.box(0, 0.24, 1, 0.46, cloth)
    for v in (0.24, 0.315, 0.39, 0.46):
        sheet.line([(0, v), (1, v)], 0.008, seam)
    sheet.box(0, 0.12, 1, 0.17, j.main)
    sheet.box(0, 0.94, 1, 1, j.main)
    return sheet


def jersey_texture(j):
    sheet = Sheet(512, 512, j.main)
    sheet.box(0.5, 0.5, 1, 1, j.trousers)
    for painter, region in ((shirt, atlas.SHIRT), (sleeve, atlas.SLEEVE), (trousers, atlas.TROUSERS), (pad, atlas.PAD)):
        sheet.paste(painter(j), region)
    colours = {**j._asdict(), "hat": tint(j.trousers, j.main, 0.25), "white": "#ffffff"}
    for i, name in enumerate(atlas.SWATCHES):
        sheet.box(i / len(atlas.SWATCHES), atlas.SWATCH_TOP, 1, 1, colours[name])
    return sheet.finish()


def mirrored(texture):
    """The jersey for a figure mirrored in x, on which the plain one would print its lettering backwards.

    The shirt goes round the body with its front at a quarter of the way across and its back at three quarters, so the
    mirror takes a point at u to one at 0.5 - u. Drawing each column there puts the lettering back the right way round.
    """
    pixels = np.array(texture)
    height, width = pixels.shape[:2]
    rows = slice(round(atlas.SHIRT[1] * height), round(atlas.SHIRT[3] * height))
    columns = (width // 2 - 1 - np.arange(width)) % width
    pixels[rows] = pixels[rows][:, columns]
    return Image.fromarray(pixels)


def face_texture():
    """The head unrolled, nose in the middle, in the lightest skin tone: materials darken it."""
    skin, hair = "#f0b890", "#2a1c18"
    sheet = Sheet(512, 256, skin)
    for side in (-1, 1):
        at = lambda points: [(0.5 + side * u, v) for u, v in points]
        sheet.polygon(at([(0, 0.72), (0.05, 0.69), (0.13, 0.68), (0.2, 0.56), (0.23, 0.6), (0.23, 0.8), (0.15, 0.9),
                          (0, 0.9)]),
                      tint(skin, hair, 0.07))
        sheet.polygon(at([(0, 0), (0, 0.2), (0.14, 0.22), (0.175, 0.36), (0.195, 0.54), (0.22, 0.54), (0.23, 0.38),
                          (0.29, 0.4), (0.33, 0.62), (0.5, 0.7), (0.5, 0)]), hair)
        eye = 0.5 + side * 0.056
        sheet.oval(eye, 0.412, 0.033, 0.045, tint(skin, "#8a4a34", 0.22))
        sheet.oval(eye, 0.42, 0.025, 0.029, "#ffffff")
        sheet.oval(eye - side * 0.002, 0.418, 0.013, 0.029, "#4a2a18")
        sheet.oval(eye - side * 0.002, 0.418, 0.007, 0.016, "#100a08")
        sheet.oval(eye - 0.005, 0.408, 0.003, 0.006, "#ffffff")
        sheet.line(at([(0.029, 0.42), (0.042, 0.394), (0.066, 0.391), (0.085, 0.416)]), 0.005, hair)
        sheet.polygon(at([(0.02, 0.362), (0.022, 0.334), (0.07, 0.314), (0.098, 0.346), (0.068, 0.34)]), hair)
        sheet.polygon(at([(0, 0.69), (0.046, 0.676), (0.026, 0.722), (0, 0.732)]), tint(skin, "#b0504a", 0.5))
        sheet.line(at([(0, 0.698), (0.028, 0.692), (0.05, 0.672)]), 0.005, "#6e3028")
    return sheet.finish()

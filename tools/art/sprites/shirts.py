"""A picture of each jersey, painted with the same colours and pattern as the figures' textures."""
import sys
from pathlib import Path

import numpy as np

from svg import darker, document, ellipse, horizontal, line, outline, path, polyline, WHITE

sys.path.append(str(Path(__file__).resolve().parents[1] / "models"))
import jerseys  # noqa: E402

SILHOUETTE = "M46 12Q64 24 82 12L104 21 122 52 102 63 95 51V116H33V51L26 63 6 52 24 21Z"
LEFT, RIGHT, TOP, BOTTOM = 33, 95, 18, 116
FRONT_WIDTH = 0.5


def _cut(points, side, edge):
    """The part of a polygon on one side of an upright line."""
    kept = []
    for (u0, v0), (u1, v1) in zip(points, points[1:] + points[:1]):
        if side * (u0 - edge) >= 0:
            kept.append((u0, v0))
        if (u0 - edge) * (u1 - edge) < 0:
            kept.append((edge, v0 + (v1 - v0) * (edge - u0) / (u1 - u0)))
    return kept


def _css(colour):
    return colour if isinstance(colour, str) else "#%02x%02x%02x" % tuple(colour[:3])


class Torso:
    """Takes the strokes meant for a texture sheet, and keeps those that fall on the front of the shirt."""

    def __init__(self):
        self.body = ""

    @staticmethod
    def point(u, v):
        return float(LEFT + (RIGHT - LEFT) * u / FRONT_WIDTH), float(TOP + (BOTTOM - TOP) * np.clip(v, 0, 1))

    def polygon(self, points, colour):
        front = _cut(_cut(list(points), 1, 0), -1, FRONT_WIDTH)
        if len(front) > 2:
            self.body += path(polyline([self.point(u, v) for u, v in front]) + "Z", _css(colour))

    def box(self, u0, v0, u1, v1, colour):
        self.polygon([(u0, v0), (u1, v0), (u1, v1), (u0, v1)], colour)

    def oval(self, u, v, width, height, colour):
        if width < u < FRONT_WIDTH - width:
            self.body += ellipse(*self.point(u, v), height * (BOTTOM - TOP), height * (BOTTOM - TOP), _css(colour))


def shirt(jersey):
    torso = Torso()
    jersey.pattern(torso, jersey)
    shade = horizontal(6, 122, darker(jersey.main, 0.6), WHITE, darker(jersey.main, 0.7))
    return (path(SILHOUETTE, jersey.second if jersey.pattern in (jerseys.panels, jerseys.hoops) else jersey.main)
            + path(f"M46 12Q64 24 82 12L{RIGHT} {TOP}V{BOTTOM}H{LEFT}V{TOP}Z", jersey.main) + torso.body
            + line("M10 49L26 58M118 49L102 58", jersey.trim, 5) + path(SILHOUETTE, shade, opacity=0.16)
            + path(SILHOUETTE, "none", **outline(darker(jersey.main, 0.6), 2))
            + path("M46 12Q64 17 82 12L64 36Z", darker(jersey.main, 0.6)) + line("M46 13L64 35 82 13", jersey.trim, 5)
            + path("M76 41H86V48L81 53 76 48Z", jersey.trim))


def sprites():
    for number, jersey in enumerate(jerseys.JERSEYS):
        yield f"jerseys/jersey_{number}", document(shirt(jersey))

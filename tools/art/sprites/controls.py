"""Touch controls and top views: sticks, delivery arrows, the field editor's ground and the mini map."""
import icons
import items
from svg import (AMBER, BLUE, GREEN, INK, NAVY, SKY, WHITE, YELLOW, circle, darker, document, glow, icon_at, lighter,
                 line, outline, path, place, radial, rect, ring, solid, turned, vertical)

# shot: (colour, direction of its arrow in degrees clockwise from up)
SHOTS = {"pull": (AMBER, 270), "drive": (GREEN, 180), "cut": (SKY, 90)}
BENDS = {"far_left": -2, "left": -1, "straight": 0, "right": 1, "far_right": 2}
ARROW_HEAD = solid("M0 -16L18 12H-18Z", rounding=5)


def stick_base(colour, directions):
    hints = "".join(turned(line("M114 36L128 22 142 36", colour, 7), angle, 128, 128) for angle in directions)
    return (circle(128, 128, 122, radial(128, 128, 122, (INK, 0.2), (INK, 0.3), (INK, 0.6)))
            + ring(128, 128, 122, colour, 5, opacity=0.9) + ring(128, 128, 78, colour, 2, opacity=0.3) + hints)


def knob(colour, mark="", lit=False):
    """A lit knob is drawn far larger, to show around a thumb, so most of it is halo."""
    face = (circle(64, 64, 50, vertical(14, 114, lighter(colour, 0.5), darker(colour, 0.25)), **outline(WHITE, 3))
            + circle(64, 64, 39, vertical(25, 103, darker(colour, 0.1), lighter(colour, 0.2))) + mark)
    if lit:
        return glow(64, 64, 64, colour) + ring(64, 64, 36, colour, 1.5, opacity=0.7) + icon_at(face, 64, 64, 66)
    return circle(64, 68, 53, INK, opacity=0.35) + face


def delivery_button(face, rim):
    return rect(0, 0, 132, 172, rim, 24) + rect(5, 5, 122, 162, vertical(0, 172, lighter(face, 0.12), darker(face, 0.2)), 20)


def delivery_arrow(bend, spin):
    """Swing curves through the air; spin goes straight and turns off the pitch."""
    x = 64 + bend * 17
    start = 64 - bend * 9
    if spin:
        track = line(f"M{start} 112V72L{x} 32", width=10) + circle(start, 72, 11)
    else:
        track = line(f"M{start} 112Q{start} 64 {x} 32", width=12)
    return track + place(ARROW_HEAD, x, 29, turn=bend * 19)


def ground():
    """720 units across: the rope is at radius 340 and the fielding circle at 205."""
    mown = "".join(circle(360, 360, radius, ("#3FA650", "#379A48")[i % 2]) for i, radius in enumerate(range(340, 0, -34)))
    creases = "M342 308H378M342 412H378M349 296V308M371 296V308M349 412V424M371 412V424"
    return (circle(360, 360, 358, NAVY) + circle(360, 360, 351, "#2A7D3C") + mown
            + circle(360, 360, 340, radial(360, 360, 340, (YELLOW, 0.14), (YELLOW, 0.04), (INK, 0.14)))
            + ring(360, 360, 340, WHITE, 5) + ring(360, 360, 205, WHITE, 3, stroke_dasharray="8 14", opacity=0.8)
            + rect(340, 288, 40, 144, "#E3CB8F", 4) + line(creases, WHITE, 2) + line("M355 298H365M355 422H365", "#7A4A22", 4))


def sprites():
    for suffix, colour in (("", WHITE), ("_active", YELLOW)):
        yield f"sticks/base{suffix}", document(stick_base(colour, (0, 90, 180, 270)), 256)
    yield "sticks/base_move", document(stick_base(WHITE, (90, 270)), 256)
    yield "sticks/base_plain", document(stick_base(WHITE, ()), 256)
    feet = line("M52 50L38 64 52 78M76 50L90 64 76 78", NAVY, 8)
    for name, mark in (("knob", ""), ("knob_move", feet), ("knob_shot", icon_at(items.bat(), 64, 64, 72))):
        yield f"sticks/{name}", document(knob(BLUE if name == "knob_shot" else "#DCE6FA", mark))
        yield f"sticks/{name}_active", document(knob(AMBER if name == "knob_shot" else YELLOW, mark, lit=True))
    for name, (colour, angle) in SHOTS.items():
        mark = icon_at(icons.ARROW, 64, 64, 60, angle)
        yield f"sticks/{name}", document(knob(darker(colour, 0.15), mark))
        yield f"sticks/{name}_glow", document(knob(colour, mark, lit=True))
    yield "sticks/hint_arrow", document(path("M64 8L112 62H82V120H46V62H16Z", vertical(8, 120, YELLOW, AMBER), **outline(NAVY, 5)))
    yield "sticks/hint_swipe", document("".join(line(f"M22 {y + 40}L64 {y} 106 {y + 40}", WHITE, 16, opacity=1 - i * 0.24)
                                                for i, y in enumerate(range(16, 200, 58))), 128, 256)
    for name, bend in BENDS.items():
        yield f"delivery/fast_{name}", document(delivery_arrow(bend, spin=False))
        yield f"delivery/spin_{name}", document(delivery_arrow(bend, spin=True))
    yield "delivery/button", document(delivery_button(NAVY, lighter(NAVY, 0.3)), 132, 172)
    yield "delivery/button_active", document(delivery_button(BLUE, YELLOW), 132, 172)
    yield "field/ground", document(ground(), 720)
    yield "field/mini_map", document(place(ground(), scale=256 / 720) + ring(128, 128, 124, WHITE, 6), 256)
    yield "field/point", document(circle(64, 64, 52, INK, opacity=0.3) + ring(64, 64, 52, WHITE, 9) + circle(64, 64, 16))
    yield "field/pin", document(path("M64 124C44 100 16 82 16 52A48 48 0 0 1 112 52C112 82 84 100 64 124Z"))
    yield "field/range", document(glow(64, 64, 62, WHITE, 0.3) + circle(64, 64, 61, WHITE, opacity=0.15) + ring(64, 64, 61, WHITE, 2))

"""Things that stand on the career map. Each has its foot at the origin."""
from scenes import PARTY, floodlight
from svg import (BLUE, INK, NAVY, RED, SKY, WHITE, YELLOW, circle, darker, ellipse, glow, horizontal, lighter, line,
                 outline, path, place, rect, solid, vertical)

BARK, LAMPLIGHT = "#7A4B2A", "#FFE58A"


def _shadow(width):
    return ellipse(width * 0.2, 0, width, width * 0.26, INK, opacity=0.18)


def tree(colour):
    return (_shadow(46) + path("M-9 0L-5 -50H5L9 0Z", BARK) + circle(22, -62, 30, darker(colour, 0.18)) + circle(-22, -62, 29, darker(colour, 0.08))
            + circle(0, -88, 37, colour) + circle(-11, -98, 19, lighter(colour, 0.2)))


def pine(colour):
    tiers = "".join(solid(f"M0 {y - 56}L{w} {y}H{-w}Z", colour, 5) + path(f"M0 {y - 58}L{w + 3} {y + 2}H6Z", INK, opacity=0.16)
                    for y, w in ((-20, 40), (-52, 32), (-82, 23)))
    return _shadow(38) + rect(-6, -22, 12, 22, BARK) + tiers


def snowy_pine(colour):
    return pine(colour) + solid("M0 -139L15 -104 5 -109 -3 -101 -15 -104Z", WHITE, 5) + line("M-30 -53H-8M10 -21H38", WHITE, 7)


def palm(colour):
    fronds = "".join(place(path("M0 0Q34 -34 72 6 36 -8 0 0Z", darker(colour, abs(turn) / 300), **outline(colour, 3)), 14, -112, turn=turn, flip=flip)
                     for flip, turn in ((False, -48), (False, -8), (False, 34), (True, 48), (True, 8), (True, -34)))
    return _shadow(40) + path("M-8 0Q-6 -64 10 -112H18Q6 -60 8 0Z", "#A9743F") + fronds + circle(9, -105, 7, BARK) + circle(21, -104, 7, BARK)


def cactus(colour):
    return _shadow(30) + line("M0 -36H-24V-62M0 -50H24V-78", darker(colour, 0.12), 15) + line("M0 -8V-92", colour, 22) + line("M-4 -12V-92", lighter(colour), 3)


def bush(colour):
    return _shadow(30) + circle(16, -12, 15, darker(colour, 0.15)) + circle(-16, -11, 14, darker(colour, 0.08)) + circle(0, -19, 19, colour) + circle(-6, -24, 4, lighter(colour, 0.6))


def rock(_colour):
    return _shadow(30) + solid("M-28 0L-18 -24 6 -32 24 -18 30 0Z", "#A3A9BC", 5) + path("M6 -34L26 -19 32 2H4L10 -16Z", INK, opacity=0.2)


def lamp(_colour):
    return _shadow(14) + line("M0 0V-84", NAVY, 6) + glow(0, -92, 64, LAMPLIGHT, 0.7) + circle(0, -92, 11, LAMPLIGHT)


def house(roof):
    return (_shadow(84) + rect(-60, -66, 120, 66, "#FFF4DC") + rect(28, -66, 32, 66, INK, opacity=0.12) + rect(22, -126, 16, 36, "#A8573C")
            + solid("M-70 -64L-44 -110H44L70 -64Z", roof, 6) + line("M-70 -63H70", darker(roof), 6) + rect(-12, -42, 22, 42, BARK, 3)
            + rect(-48, -46, 22, 22, SKY, 3) + rect(32, -46, 20, 22, SKY, 3))


def windmill():
    sails = "".join(place(line("M0 0V-112", BARK, 5) + rect(2, -112, 28, 86, WHITE, 2) + line("M2 -84H30M2 -56H30", "#D9C7A0", 2), 0, -150, turn=a)
                    for a in range(25, 385, 90))
    return (_shadow(70) + path("M-48 0L-28 -150H28L48 0Z", horizontal(-48, 48, "#FFF4DC", "#D9C7A0")) + path("M-36 -146Q0 -210 36 -146Z", RED)
            + rect(-12, -40, 24, 40, BARK, 8) + sails + circle(0, -150, 9, BARK))


def lighthouse():
    return (_shadow(60) + path("M-40 0L-22 -190H22L40 0Z") + path("M-36 -40L-32 -82H32L36 -40ZM-28 -122L-25 -160H25L28 -122Z", RED)
            + path("M12 0L8 -190H22L40 0Z", INK, opacity=0.12) + glow(0, -212, 80, LAMPLIGHT) + rect(-16, -228, 32, 36, LAMPLIGHT)
            + rect(-30, -196, 60, 9, NAVY, 3) + solid("M-23 -228L0 -250 23 -228Z", RED, 4) + rect(-9, -28, 18, 28, NAVY, 6))


def palace(wall):
    def tower(x, width, height):
        return (rect(x - width, -height, 2 * width, height, horizontal(x - width, x + width, lighter(wall), darker(wall, 0.12)))
                + path(f"M{x - width} {-height}c{-width * 0.5} {-width} {width * 0.7} {-width * 1.2} {width} {-width * 1.8}"
                       f"c{width * 0.3} {width * 0.6} {width * 1.5} {width * 0.8} {width} {width * 1.8}Z", "#22AFA8"))

    arches = "".join(path(f"M{x - 11} 0V-40Q{x} -62 {x + 11} -40V0Z", darker(wall, 0.5)) for x in (-68, -22, 22, 68))
    return _shadow(140) + rect(-110, -78, 220, 78, wall) + tower(-110, 19, 130) + tower(110, 19, 130) + tower(0, 46, 112) + arches


def tower_block(colour):
    windows = "".join(f"M{x} {y}h10v12h-10Z" for x in (-30, -12, 6) for y in range(-172, -20, 24) if (x * 7 + y) % 5)
    return (_shadow(56) + rect(-40, -186, 84, 186, colour, 3) + rect(24, -186, 20, 186, INK, opacity=0.25) + rect(-24, -200, 40, 14, darker(colour))
            + path(windows, LAMPLIGHT))


def _field(width, height):
    return (ellipse(0, 0, width, height, "#4DBB57") + ellipse(0, 0, width * 0.72, height * 0.72, "#5FCB63") + ellipse(0, 0, width * 0.45, height * 0.45, "#4DBB57")
            + ellipse(0, 0, width - 7, height - 5, "none", **outline(WHITE, 3)) + path("M-44 -7H44L48 7H-48Z", "#F0DDA6")
            + line("M-42 2V-15M-38 1V-16M-34 0V-17M34 0V-17M38 1V-16M42 2V-15", WHITE, 2.4))


def club_ground(roof):
    return (ellipse(0, 6, 190, 68, INK, opacity=0.15) + place(house(roof), 0, -58, 0.8) + _field(186, 64) + line("M92 -54V-150", WHITE, 4)
            + path("M94 -150L136 -137 94 -122Z", YELLOW) + rect(-150, -82, 50, 36, WHITE, 2) + line("M-142 -46V-38M-108 -46V-38", BARK, 4))


def arena(colour):
    crowd = "".join(ellipse(0, -62 + row * 4, 206 - row * 14, 74 - row * 8, "none", stroke=PARTY[(row + shift) % 6], stroke_width=5,
                            stroke_dasharray=f"4 {9 + shift * 8}") for row in range(4) for shift in (0, 1))
    doors = "".join(rect(x - 9, 22 - (x / 226) ** 2 * 56, 18, 28, LAMPLIGHT, 8) for x in range(-180, 181, 40))
    return ("".join(place(floodlight(330), x, -70, 0.42) for x in (-190, 190)) + ellipse(0, 14, 250, 76, INK, opacity=0.25)
            + path("M-230 -64L-220 0C-190 88 190 88 220 0L230 -64Z", horizontal(-230, 230, lighter(colour), colour, darker(colour, 0.4)))
            + ellipse(0, -64, 224, 82, NAVY, **outline("#E6EDFA", 14)) + crowd + place(_field(186, 56), 0, -44, 0.8) + place(doors, 0, 12))


def pond(colour):
    shape = "M-150 0C-160 -44 -70 -56 -10 -44 60 -64 160 -40 150 4 140 50 40 44 -10 50 -80 58 -144 40 -150 0Z"
    return (path(shape, vertical(-50, 50, darker(colour, 0.12), lighter(colour, 0.3)), **outline(lighter(colour, 0.7), 9))
            + line("M-104 -6h44M-70 18h56M70 16h36", WHITE, 4, opacity=0.55)
            + path("M6 -4H62L52 10H16Z", RED) + path("M36 -8V-62L62 -8Z") + path("M32 -8V-48L12 -8Z", lighter(BLUE, 0.7)))


def cloud(opacity):
    return path("M-90 0C-116 0 -112 -38 -80 -34 -78 -70 -26 -78 -10 -52 12 -84 66 -66 62 -32 104 -42 116 0 84 0Z", WHITE, opacity=opacity)

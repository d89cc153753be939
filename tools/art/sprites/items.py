"""Full-colour objects in the 128-unit icon square, shared by icons and larger pictures."""
from svg import (AMBER, BLUE, GOLD, INK, NAVY, RED, SILVER, SKY, WHITE, YELLOW, circle, darker, ellipse, horizontal,
                 icon_at, lighter, line, outline, path, place, polar, polyline, radial, rect, ring, solid, sparkle,
                 star, turned, vertical)

BOLT = "M76 8L26 72H58L50 120 102 52H69Z"


def disc(metal=GOLD):
    light, middle, dark = metal
    return (circle(64, 67, 57, dark) + circle(64, 62, 57, vertical(5, 119, light, middle, middle))
            + circle(64, 62, 44, vertical(18, 106, darker(middle, 0.1), middle, light), **outline(dark, 3))
            + line("M17 50A49 49 0 0 1 46 17", WHITE, 4, opacity=0.8))


def coin():
    return disc() + solid(star(64, 67, 27, 13), GOLD[2], 5) + solid(star(64, 63, 27, 13), "#FFF8CF", 5)


def coin_pile():
    def stack(x, base, count):
        return "".join(
            path(f"M{x - 24} {y}v7a24 10 0 0 0 48 0v-7Z", horizontal(x - 24, x + 24, GOLD[2], GOLD[1], GOLD[2]))
            + ellipse(x, y, 24, 10, GOLD[0], **outline(GOLD[2], 1.5)) + ellipse(x, y, 16, 6, GOLD[1])
            for y in range(base, base - 10 * count, -10))

    return (stack(62, 86, 7) + stack(28, 100, 4) + stack(100, 96, 5) + icon_at(coin(), 68, 96, 60)
            + sparkle(22, 36, 11) + sparkle(106, 24, 8))


def energy():
    return (path(BOLT, "#0F4FB8", **outline("#0F4FB8", 13)) + solid(BOLT, vertical(8, 120, "#D6F8FF", SKY, "#2496F5"), 4)
            + path("M73 16L34 68H48Z", WHITE, opacity=0.6))


def trophy(metal=GOLD):
    light, middle, dark = metal
    shine = horizontal(30, 98, middle, light, middle, middle, dark)
    return (line("M34 24H13C11 50 24 62 44 65M94 24H115C117 50 104 62 84 65", dark, 10)
            + line("M34 23H13C11 49 24 61 44 64M94 23H115C117 49 104 61 84 64", middle, 5)
            + path("M57 74H71C70 88 74 92 84 98H44C54 92 58 88 57 74Z", horizontal(44, 84, dark, light, dark))
            + path("M31 14H97C98 56 86 78 64 80 42 78 30 56 31 14Z", shine) + rect(27, 8, 74, 10, light, 5)
            + solid(star(64, 45, 15, 7), dark, 2) + rect(36, 97, 56, 20, "#6B3F22", 4)
            + rect(30, 113, 68, 9, "#4C2A16", 4) + rect(50, 102, 28, 8, middle, 2))


def rating_star(metal=GOLD):
    light, middle, dark = metal
    shape = star(64, 68, 55, 28)
    facets = "".join(polyline([(64, 68), polar(64, 68, 55, a), polar(64, 68, 28, a + 36)]) + "Z"
                     for a in range(0, 360, 72))
    return (solid(shape, dark, 15) + solid(shape, vertical(10, 115, light, middle, middle), 6)
            + path(facets, dark, opacity=0.22))


def ball(colour=RED, seam=WHITE):
    stitches = line("M50 13Q70 64 50 115M73 12Q95 64 73 116", seam, 3.5, stroke_dasharray="3 7")
    return (circle(64, 64, 56, radial(46, 42, 84, lighter(colour, 0.35), colour, darker(colour, 0.45)))
            + turned(stitches + line("M62 10Q83 64 62 118", seam, 3), 28)
            + turned(ellipse(64, 24, 15, 7, WHITE, opacity=0.5), -42))


def upright_bat():
    grip = "".join(f"M60 {y}l8 -2" for y in range(4, 34, 6))
    return (path("M59 36C58 44 51 44 51 52V124Q64 134 77 124V52C77 44 70 44 69 36Z",
                 horizontal(51, 77, "#FFF0C9", "#F5D596", "#D3A05A"), **outline("#9A6A32", 1.5))
            + rect(59.5, -4, 9, 43, RED, 4) + line(grip, darker(RED), 1.2)
            + path("M52 58L64 66 76 58V78L64 86 52 78Z", BLUE) + path("M52 66L64 74 76 66V71L64 79 52 71Z", YELLOW)
            + line("M64 92V122", "#D3A05A", 1.2))


def bat():
    return turned(upright_bat(), 42)


def stumps():
    posts = "".join(rect(x, 22, 13, 94, horizontal(x, x + 13, "#FFF3D1", "#F0CB85", "#C9944E"), 5)
                    + rect(x, 44, 13, 14, BLUE) for x in (29.5, 57.5, 85.5))
    return ellipse(64, 115, 52, 8, "#2FA552") + posts + rect(35, 14, 27, 8, RED, 4) + rect(66, 14, 27, 8, RED, 4)


def helmet():
    return (path("M14 70C8 4 100-4 106 56L66 62 56 92 24 90Z", radial(52, 26, 74, SKY, BLUE, darker(BLUE)))
            + solid("M62 56L106 52 121 62 64 66Z", darker(BLUE, 0.35), 4)
            + line("M48 76L114 80C114 96 108 108 98 114 76 112 56 98 48 76M58 92L110 97M88 79L84 110", SILVER[1], 5)
            + circle(48, 76, 7, SILVER[2]) + path(star(84, 36, 11, 5), YELLOW))


def gift(colour=RED, ribbon=YELLOW):
    return (line("M64 38C40 38 28 28 36 17 46 6 62 20 64 38 66 20 82 6 92 17 100 28 88 38 64 38", ribbon, 9)
            + rect(20, 56, 88, 64, vertical(56, 120, colour, darker(colour)), 8) + rect(20, 60, 88, 8, INK, opacity=0.25)
            + rect(12, 38, 104, 24, lighter(colour, 0.15), 6) + rect(54, 38, 20, 82, vertical(38, 120, ribbon, AMBER)))


def padlock():
    return (line("M41 58V40A23 23 0 0 1 87 40V58", SILVER[1], 13) + rect(22, 56, 84, 64, GOLD[2], 14)
            + rect(22, 52, 84, 62, vertical(52, 114, GOLD[0], GOLD[1], GOLD[1]), 14)
            + circle(64, 77, 9, NAVY) + line("M64 80V96", NAVY, 8))


def quest():
    rows = "".join(line(f"M37 {y}l6 6 10-12", "#22A350", 5) + line(f"M63 {y}H90", "#9AA8C7", 6) for y in (48, 70, 92))
    return (rect(18, 14, 92, 108, "#B9772F", 12) + rect(26, 23, 76, 91, "#FFFBEF", 5) + rows
            + rect(44, 10, 40, 19, SILVER[2], 6) + ring(64, 11, 5, SILVER[2], 4))


def jersey(colour, trim):
    shirt = "M46 12Q64 24 82 12L104 21 122 52 102 63 95 51V116Q64 122 33 116V51L26 63 6 52 24 21Z"
    return (path(shirt, vertical(10, 120, lighter(colour, 0.15), darker(colour, 0.2)), **outline(darker(colour, 0.5), 2))
            + path("M34 84L94 58V72L34 98Z", trim) + path("M34 103L94 77V81L34 107Z", WHITE, opacity=0.8)
            + line("M9 50L26 59M119 50L102 59", trim, 5) + path("M46 12Q64 17 82 12L64 36Z", darker(colour, 0.6))
            + line("M46 13L64 35 82 13", trim, 5) + path(star(81, 45, 7, 3), WHITE))


def hand(pressed=False):
    tip = 24 if pressed else 8
    shape = (f"M44 72V{tip + 9}a9 9 0 0 1 18 0V52c2-9 16-8 17 2 3-8 15-6 16 4 4-6 15-4 15 6V84C110 98 102 102 100 110"
             "H54C46 98 32 88 23 74 18 64 30 58 36 64Z")
    ripple = line("M33 33A20 20 0 0 1 73 33M22 31A31 28 0 0 1 84 31", YELLOW, 4) if pressed else ""
    return (ripple + path(shape, vertical(30, 110, WHITE, "#D9E3F7"), **outline(NAVY, 4))
            + line("M62 52V68M79 54V69M95 58V71", NAVY, 3) + rect(50, 108, 54, 15, YELLOW, 5, **outline(NAVY, 4)))


def crossed_bats():
    return place(bat(), 128, flip=True) + bat()

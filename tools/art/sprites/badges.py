"""Emblems: the logo, leagues, medals, the toss coin, ball outcomes, level nodes and rewards."""
import math

import icons
import items
from lettering import word
from svg import (AMBER, BLUE, BRONZE, DIAMOND, GOLD, GREEN, INK, NAVY, PURPLE, RED, SILVER, SKY, WHITE, YELLOW, circle,
                 darker, document, ellipse, glow, horizontal, icon_at, lighter, line, outline, path, place, rays, rect,
                 ring, solid, sparkle, star, transform, vertical)

LEAGUES = ((BRONZE, "#7A3B22"), (SILVER, "#34508F"), (GOLD, "#B3262E"), (DIAMOND, "#4B2BA8"))
OUTCOME_COLOURS = {"0": "#55658F", "1": BLUE, "2": BLUE, "3": BLUE, "4": GREEN, "5": BLUE, "6": PURPLE, "W": RED}
SHIELD = "M128 40Q160 60 196 58C202 140 184 196 128 230 72 196 54 140 60 58Q96 60 128 40Z"
TOSS_FRAMES = 12
GOLD_LETTERS = vertical(-14, 114, "#FFF7B8", YELLOW, AMBER)


def logo():
    crest = place(place(path(SHIELD, vertical(40, 230, BLUE, NAVY), **outline(YELLOW, 5)), -128, -135), 480, 322, 3.1)
    banner = solid("M262 440H726L698 548H234Z", INK, 34) + solid("M262 440H726L698 548H234Z", vertical(430, 560, RED, darker(RED)), 12)
    return (crest + icon_at(items.bat(), 370, 150, 300, -94) + icon_at(items.bat(), 590, 150, 300, 10)
            + circle(480, 132, 62, INK) + icon_at(items.ball(), 480, 132, 126) + banner
            + word("BRIX", 480, 306, 164, vertical(-14, 114, WHITE, WHITE, "#A9D4FF"), 31, (INK, 14), 12)
            + word("PRO", 420, 494, 62, WHITE, 26, slant=12) + word("2", 636, 490, 112, GOLD_LETTERS, 30, (INK, 12), 12)
            + sparkle(770, 212, 30, YELLOW) + sparkle(190, 400, 20, YELLOW))


def league(tier):
    metal, field = LEAGUES[tier - 1]
    light, middle, dark = metal
    wing = "".join(path(f"M-56 {y + 36}Q{-116 + i * 10} {y + 34} {-123 + i * 12} {y - 14}Q-90 {y + 4} -56 {y}Z",
                        horizontal(-124, -56, light, middle, dark), **outline(dark, 2))
                   for i, y in reversed(list(enumerate(range(78, 78 + 27 * tier, 27)))))
    crown = path("M98 54L90 16 112 32 128 6 144 32 166 16 158 54Z", vertical(6, 54, light, middle), **outline(dark, 3))
    stars = "".join(path(star(128 + (i - (tier - 1) / 2) * 21, 168, 10, 4.5), light) for i in range(tier))
    return (place(wing, 128) + place(wing, 128, flip=True) + (crown if tier > 2 else "")
            + path(SHIELD, vertical(40, 230, light, middle, dark), **outline(dark, 5))
            + place(place(path(SHIELD, vertical(40, 230, lighter(field, 0.15), darker(field, 0.4))), -128, -132), 128, 132, 0.82)
            + icon_at(items.crossed_bats(), 128, 116, 86) + icon_at(items.ball(middle, dark), 128, 118, 36) + stars)


def medal(rank, metal):
    return (path("M24 2H52L74 44H48Z", BLUE) + path("M104 2H76L54 44H80Z", RED) + icon_at(items.disc(metal), 64, 78, 102)
            + word(str(rank), 64, 77, 36, darker(metal[2], 0.3), 26))


def toss_face(letter):
    return items.disc(GOLD if letter == "H" else SILVER) + word(letter, 64, 62, 42, NAVY, 24)


def toss_frame(index):
    facing = math.cos(2 * math.pi * index / TOSS_FRAMES)
    squeeze = max(abs(facing), 0.06)
    face = transform(f"translate(64 0) scale({squeeze:.3f} 1) translate(-64 0)", toss_face("H" if facing >= 0 else "T"))
    return ellipse(64, 64, 51 * squeeze + 8, 58, GOLD[2]) + face


def level_node(colour, rim):
    return (ellipse(64, 108, 54, 16, INK, opacity=0.3) + circle(64, 68, 53, rim[2])
            + circle(64, 60, 53, vertical(8, 112, rim[0], rim[1]))
            + circle(64, 60, 43, vertical(18, 102, lighter(colour, 0.2), darker(colour, 0.2)), **outline(rim[2], 2))
            + path("M28 48A38 38 0 0 1 100 48Q64 36 28 48Z", WHITE, opacity=0.25))


def chest(metal, colour, opened=False):
    light, middle, dark = metal
    paint = vertical(60, 220, lighter(colour, 0.2), colour, darker(colour, 0.4))
    if opened:
        top = (path("M44 130L32 56Q128 30 224 56L212 130Z", darker(colour, 0.5), **outline(middle, 10))
               + glow(128, 110, 104, YELLOW) + icon_at(items.energy(), 176, 84, 96, 14)
               + "".join(icon_at(items.coin(), x, y, 58) for x, y in ((104, 90), (68, 116), (144, 112), (188, 124), (106, 124))))
    else:
        top = (path("M36 132V108Q36 62 80 62H176Q220 62 220 108V132Z", paint, **outline(dark, 4))
               + rect(66, 60, 22, 72, middle, 4) + rect(168, 60, 22, 72, middle, 4))
    return (ellipse(128, 222, 108, 14, INK, opacity=0.3) + top + rect(38, 130, 180, 90, paint, 10, **outline(dark, 4))
            + line("M42 164H214M42 192H214", darker(colour, 0.5), 2) + rect(66, 130, 22, 92, middle) + rect(168, 130, 22, 92, middle)
            + rect(30, 124, 196, 18, vertical(124, 142, light, middle), 6, **outline(dark, 2))
            + rect(108, 118, 40, 50, vertical(118, 168, light, middle), 10, **outline(dark, 3))
            + circle(128, 138, 7, INK) + line("M128 140V154", INK, 6) + sparkle(230, 44, 16) + sparkle(22, 84, 11))


def cup(won):
    if not won:
        return ellipse(128, 226, 80, 10, INK, opacity=0.35) + icon_at(items.trophy(("#B9C3D9", "#8391B3", "#4A5780")), 128, 134, 196, -7)
    return (rays(128, 124, 128, YELLOW) + glow(128, 110, 110, YELLOW, 0.6) + icon_at(items.trophy(), 128, 132, 196)
            + sparkle(92, 68, 16) + sparkle(216, 150, 12) + sparkle(40, 168, 9))


def sprites():
    yield "logo/logo", document(logo(), 960, 640)
    yield "logo/app", document(rect(0, 0, 256, 256, vertical(0, 256, BLUE, NAVY), 52) + rays(128, 128, 128, SKY)
                               + icon_at(items.crossed_bats(), 128, 128, 216) + icon_at(items.ball(), 128, 130, 104), 256)
    for tier, (metal, field) in enumerate(LEAGUES, 1):
        yield f"league/badge_{tier}", document(league(tier), 256)
        yield f"league/reward_{tier}", document(chest(metal, field), 256)
    for rank, metal in enumerate((GOLD, SILVER, BRONZE), 1):
        yield f"league/medal_{rank}", document(medal(rank, metal))
    yield "toss/heads", document(toss_face("H"))
    yield "toss/tails", document(toss_face("T"))
    for index in range(TOSS_FRAMES):
        yield f"toss/spin_{index}", document(toss_frame(index))
    yield "toss/versus", document(glow(128, 128, 128, SKY, 0.8) + icon_at(solid(items.BOLT, BLUE), 128, 128, 250)
                                  + word("VS", 128, 126, 90, GOLD_LETTERS, 28, (INK, 10), 12), 256)
    for mark, colour in OUTCOME_COLOURS.items():
        body = circle(64, 64, 58, vertical(6, 122, lighter(colour, 0.15), darker(colour, 0.2))) + ring(64, 64, 58, WHITE, 6)
        yield f"outcome/{'out' if mark == 'W' else mark}", document(body + word(mark, 64, 64, 50))
    yield "map/node_done", document(level_node(BLUE, SILVER))
    yield "map/node_active", document(level_node("#F5730B", GOLD))
    yield "map/node_locked", document(level_node("#4A5780", ("#B9C3D9", "#8391B3", "#3C4A73"))
                                      + icon_at(icons.GLYPHS["lock"], 64, 59, 52))
    yield "rewards/welcome_pack", document(chest(GOLD, BLUE), 256)
    yield "rewards/welcome_pack_open", document(chest(GOLD, BLUE, opened=True), 256)
    yield "rewards/cup_win", document(cup(True), 256)
    yield "rewards/cup_loss", document(cup(False), 256)

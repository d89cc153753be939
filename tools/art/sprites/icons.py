"""Square icons: white glyphs that screens tint, full-colour objects, and light effects."""
import items
from lettering import word
from svg import (GREEN, RED, SILVER, SKY, WHITE, YELLOW, circle, darker, document, ellipse, glow, icon_at, line,
                 outline, path, polar, polyline, rays, rect, ring, solid, sparkle, star, turned)

CHECK = "M24 68L52 94 104 36"
CROSS = "M32 32L96 96M96 32L32 96"
SPEAKER = solid("M16 50H36L62 28V100L36 78H16Z")
NOTES = line("M50 94V30L102 20V84M50 44L102 34", width=10) + ellipse(37, 96, 18, 14) + ellipse(89, 86, 18, 14)
WIFI = line("M14 50Q64 6 114 50M32 72Q64 44 96 72", width=11) + circle(64, 97, 11)
SLASH = line("M20 16L108 112", width=10)
ARROW = line("M64 108V24M28 58L64 22 100 58", width=15)
CHEVRON = line("M26 82L64 44 102 82", width=17)
DOOR = line("M70 18H106V110H70", width=10)
DIRECTIONS = {"up": 0, "right": 90, "down": 180, "left": 270}

GLYPHS = {
    "back": turned(ARROW, 270),
    "check": line(CHECK, width=17),
    "clock": ring(64, 64, 49) + line("M64 36V66L84 78", width=10),
    "close": line(CROSS, width=17),
    "copy": rect(44, 42, 66, 74, radius=10) + line("M24 88V26Q24 16 34 16H82", width=10),
    "edit": turned(solid("M53 34H75V94L64 116 53 94Z", rounding=4) + rect(51, 6, 26, 20, radius=6), 45),
    "fast": ring(84, 64, 29, width=9) + line("M72 40Q92 60 92 90M16 42H44M8 64H40M16 86H44", width=8),
    "field": ring(64, 64, 52, width=8) + rect(57, 44, 14, 40, radius=3)
    + "".join(circle(*polar(64, 64, 33, angle), 6) for angle in (45, 105, 150, 225, 300)),
    "globe": ring(64, 64, 50, width=8) + ellipse(64, 64, 22, 50, "none", **outline(WHITE, 7))
    + line("M19 47H109M19 81H109", width=7),
    "home": solid("M64 16L114 62H100V110H78V78H50V110H28V62H14Z"),
    "info": ring(64, 64, 50) + circle(64, 39, 8) + line("M64 60V92", width=13),
    "leaderboard": rect(10, 58, 32, 54, radius=5) + rect(48, 44, 32, 68, radius=5) + rect(86, 74, 32, 38, radius=5)
    + path(star(64, 23, 17, 8)),
    "lock": line("M42 56V40A22 22 0 0 1 86 40V56")
    + path("M34 54H94Q104 54 104 64V106Q104 116 94 116H34Q24 116 24 106V64Q24 54 34 54ZM59 86V100H69V86A10 10 0 1 0 59 86Z",
           fill_rule="evenodd"),
    "mail": rect(14, 28, 100, 72, "none", 10, **outline(WHITE, 9)) + line("M18 34L64 70 110 34", width=9),
    "minus": line("M24 64H104", width=19),
    "music": NOTES,
    "music_off": NOTES + SLASH,
    "pause": rect(28, 20, 26, 88, radius=8) + rect(74, 20, 26, 88, radius=8),
    "play": solid("M38 22L106 64 38 106Z", rounding=14),
    "players": circle(46, 42, 20) + path("M8 108C8 56 84 56 84 108Z") + circle(92, 48, 16)
    + path("M93 108C93 92 89 82 82 73 104 66 122 82 122 108Z"),
    "plus": line("M24 64H104M64 24V104", width=19),
    "question": word("?", 64, 64, 84, weight=21),
    "replay": line("M28 46A42 42 0 1 1 24 76", width=13) + solid("M14 22L18 58 52 48Z", rounding=5),
    "settings": ring(64, 64, 29, width=22) + "".join(turned(rect(53, 9, 22, 24, radius=5), a) for a in range(0, 360, 45)),
    "share": line("M94 28L32 64 94 100", width=9) + circle(94, 28, 18) + circle(32, 64, 18) + circle(94, 100, 18),
    "sign_in": DOOR + line("M14 64H76M56 42L78 64 56 86", width=11),
    "sign_out": DOOR + line("M78 64H18M38 42L16 64 38 86", width=11),
    "skip": solid("M18 30L60 64 18 98ZM66 30L108 64 66 98Z"),
    "sound": SPEAKER + line("M80 46Q94 64 80 82M96 30Q124 64 96 98", width=9),
    "sound_off": SPEAKER + line("M84 48L114 80M114 48L84 80", width=9),
    "spin": circle(64, 64, 24) + "".join(
        turned(line("M20 54A45 45 0 0 1 90 28", width=9) + solid("M106 44L82 41 99 20Z", rounding=4), a) for a in (0, 180)),
    "spinner": "".join(turned(line("M64 12V34", width=11, opacity=(i + 1) / 12), i * 30) for i in range(12)),
    "trash": line("M22 32H106M50 30V16H78V30M32 36L38 112H90L96 36M55 54V92M73 54V92", width=9),
    "update": line("M64 14V78M38 54L64 80 90 54M18 86V110H110V86"),
    "user": circle(64, 40, 25) + path("M18 114C18 58 110 58 110 114Z"),
    "vibration": rect(40, 16, 48, 96, "none", 10, **outline(WHITE, 9))
    + line("M22 40L12 52 22 64 12 76 22 88M106 40L116 52 106 64 116 76 106 88", width=6),
    "video": rect(12, 26, 104, 76, "none", 14, **outline(WHITE, 10)) + solid("M54 48L82 64 54 80Z"),
    "warning": line("M64 16L116 108H12Z", width=10) + line("M64 50V74", width=11) + circle(64, 91, 6.5),
    "wifi": WIFI,
    "wifi_off": WIFI + SLASH,
    "wrench": turned(solid("M52 4V28L64 36 76 28V4C100 16 98 48 73 58V116A9 9 0 0 1 55 116V58C30 48 28 16 52 4Z",
                           rounding=3), 45),
    **{f"arrow_{name}": turned(ARROW, angle) for name, angle in DIRECTIONS.items()},
    **{f"chevron_{name}": turned(CHEVRON, angle) for name, angle in DIRECTIONS.items()},
}


def _stamp(colour, mark):
    return circle(64, 67, 56, darker(colour)) + circle(64, 62, 56, colour) + icon_at(line(mark, width=20), 64, 62, 80)


OBJECTS = {
    "ball": items.ball(),
    "ball_white": items.ball("#F4F6FB", "#2F8F55"),
    "bat": items.bat(),
    "bats": items.crossed_bats(),
    "coin": items.coin(),
    "coin_pile": items.coin_pile(),
    "cross": _stamp(RED, CROSS),
    "energy": items.energy(),
    "gift": items.gift(),
    "hand": items.hand(),
    "hand_pressed": items.hand(pressed=True),
    "helmet": items.helmet(),
    "padlock": items.padlock(),
    "quest": items.quest(),
    "star_off": items.rating_star(("#55658F", "#3C4A73", "#222D52")),
    "star_on": items.rating_star(),
    "stumps": items.stumps(),
    "tick_off": circle(64, 64, 53, "#222D52", **outline(SILVER[2], 7)),
    "tick_on": _stamp(GREEN, CHECK),
    "trophy": items.trophy(),
}

EFFECTS = {
    "burst": path(star(128, 128, 124, 84, 14)),
    "disc": circle(128, 128, 126),
    "glow": glow(128, 128, 128, WHITE),
    "rays": rays(128, 128, 128),
    "ring": ring(128, 128, 118, width=12),
    "sparkle": glow(128, 128, 90, WHITE, 0.7) + sparkle(128, 128, 120),
    "stripes": "".join(path(polyline([(x + 50, 0), (x + 76, 0), (x + 26, 256), (x, 256)]) + "Z")
                       for x in range(0, 181, 45)),
    "confetti": "".join(turned(rect(*polar(128, 128, 40 + i * 37 % 72, i * 47), 12, 6, (YELLOW, SKY, RED, GREEN)[i % 4]),
                               i * 29, 128, 128) for i in range(36)),
}


def sprites():
    for name, body in {**GLYPHS, **OBJECTS}.items():
        yield f"icons/{name}", document(body)
    for name, body in EFFECTS.items():
        yield f"fx/{name}", document(body, 256)

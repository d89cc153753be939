"""Portraits: the coach, the umpire and the player avatars."""
import math
from dataclasses import dataclass

import icons
import items
from svg import (AMBER, BLUE, GREEN, INK, NAVY, PURPLE, RED, SILVER, SKY, WHITE, YELLOW, circle, darker, document,
                 ellipse, horizontal, icon_at, lighter, line, mix, outline, path, place, polyline, rect, solid, sparkle,
                 star, vertical)

FAIR, TAN, BROWN, DEEP = "#F6C9A3", "#E0A273", "#B97849", "#80502F"
LIPS = "#6B2222"


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    hat: str  # cap, helmet, sun or none
    colour: str
    whiskers: str = "none"  # none, moustache or beard
    long_hair: bool = False


COACH = Look(TAN, "#4B4650", "cap", BLUE, "moustache")
UMPIRE = Look(BROWN, "#E4E6EE", "sun", RED, "moustache")
AVATARS = (
    Look(TAN, "#2A1C18", "helmet", BLUE), Look(DEEP, "#17110F", "cap", RED, "beard"),
    Look(FAIR, "#B5562A", "cap", GREEN, long_hair=True), Look(BROWN, "#1E1514", "none", AMBER, "beard"),
    Look(BROWN, "#1E1514", "none", PURPLE, long_hair=True), Look(FAIR, "#C99A3C", "sun", BLUE),
    Look(DEEP, "#17110F", "helmet", GREEN, long_hair=True), Look(TAN, "#3A261C", "cap", PURPLE, "moustache"),
)


def shade(skin, amount=0.22):
    return mix(skin, "#7A2E1E", amount)


def both_sides(body):
    return body + place(body, flip=True)


def limb(start, end, start_radius, end_radius, fill):
    """A tapered capsule."""
    (x0, y0), (x1, y1) = start, end
    length = math.dist(start, end)
    nx, ny = (y0 - y1) / length, (x1 - x0) / length
    corners = [(x0 + nx * start_radius, y0 + ny * start_radius), (x1 + nx * end_radius, y1 + ny * end_radius),
               (x1 - nx * end_radius, y1 - ny * end_radius), (x0 - nx * start_radius, y0 - ny * start_radius)]
    return circle(x0, y0, start_radius, fill) + circle(x1, y1, end_radius, fill) + path(polyline(corners) + "Z", fill)


def heading(start, end):
    """Degrees clockwise from straight up."""
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def _eyes(look, mood):
    brows = {"sad": "M16 -36Q34 -34 54 -22", "stern": "M16 -24Q34 -34 54 -34"}.get(mood, "M17 -31Q36 -43 54 -30")
    brow = both_sides(line(brows, look.hair, 9))
    if mood == "joy":
        return brow + both_sides(line("M21 0Q35 -18 49 0", INK, 6))
    lid = path("M18 -23H52V-4L18 -14Z", look.skin) if mood == "sad" else ""
    eye = ellipse(35, -4, 15, 16) + circle(33, -3, 10, "#4A2B18") + circle(33, -3, 5.5, INK) + line("M20 -9Q35 -29 50 -9", INK, 3)
    return both_sides(eye + lid) + circle(-30, -7, 3) + circle(36, -7, 3) + brow


def _mouth(mood):
    if mood == "sad":
        return line("M-20 72Q0 57 20 72", LIPS, 6)
    if mood == "stern":
        return line("M-17 66H17", LIPS, 6)
    depth = {"joy": 104, "talk": 94}.get(mood, 84)
    tongue = ellipse(0, depth * 0.75 + 4, 14, 6, "#EE6F6B") if depth > 84 else ""
    return path(f"M-36 46H36C30 {depth} -30 {depth} -36 46Z", LIPS) + tongue + path("M-33 47H33L28 60Q0 67 -28 60Z")


def _hat(look):
    paint = horizontal(-90, 90, lighter(look.colour, 0.2), look.colour, darker(look.colour, 0.3))
    badge = solid(star(0, -100, 17, 8), YELLOW, 3)
    peak = path("M-88 -56Q0 -92 88 -56 104 -34 84 -38 0 -68 -84 -38 -104 -34 -88 -56Z", darker(look.colour, 0.4))
    if look.hat == "cap":
        return (circle(0, -141, 9, darker(look.colour)) + path("M-86 -52C-94 -170 94 -170 86 -52Q0 -76 -86 -52Z", paint)
                + both_sides(line("M14 -137Q52 -118 52 -70", darker(look.colour), 2)) + peak + badge)
    if look.hat == "helmet":
        grille = line("M-92 22Q0 50 92 22M-92 22C-84 140 84 140 92 22M-76 74Q0 100 76 74M-56 33L-48 98M56 33L48 98", SILVER[1], 6)
        return path("M-100 30C-130 -196 130 -196 100 30H78L76 -56H-76L-78 30Z", paint) + peak + badge + grille
    if look.hat == "sun":
        return (path("M-78 -70C-80 -160 80 -160 78 -70Z", horizontal(-80, 80, WHITE, WHITE, SILVER[1]))
                + path("M-76 -94Q0 -110 76 -94L79 -66H-79Z", look.colour)
                + path("M-138 -46C-110 -98 110 -98 138 -46 100 -34 80 -58 0 -58S-100 -34 -138 -46Z", vertical(-90, -40, WHITE, SILVER[1])))
    return path("M-82 0C-108 -90 -60 -134 0 -126 60 -144 108 -80 82 0 74 -30 70 -50 52 -66 10 -46 -40 -54 -58 -66 -72 -48 -74 -26 -82 0Z",
                look.hair)


def head(look, mood="smile"):
    """A face seen from the front, centred on the origin, about 200 units wide."""
    skin = look.skin
    body = both_sides(path("M60 -70H88C122 0 96 50 126 104 96 126 66 112 60 60Z", look.hair)) if look.long_hair else ""
    body += both_sides(ellipse(83, 8, 16, 22, skin) + ellipse(86, 8, 7, 12, shade(skin)))
    body += path("M-80 -60C-80 -120 80 -120 80 -60V20C80 76 44 106 0 106S-80 76 -80 20Z",
                 horizontal(-80, 80, lighter(skin, 0.12), skin, skin, shade(skin)))
    body += both_sides(path("M82 -60H66Q68 -20 74 8L82 2Z", look.hair) + ellipse(54, 28, 16, 11, RED, opacity=0.16))
    if look.whiskers == "beard":
        body += path("M-81 4C-84 84 -44 118 0 118S84 84 81 4C70 44 50 44 34 36H-34C-50 44 -70 44 -81 4Z", look.hair)
    body += _eyes(look, mood) + _mouth(mood)
    if look.whiskers == "moustache":
        body += both_sides(path("M-1 33C18 24 34 42 56 36 48 58 16 58 -1 47Z", look.hair))
    return body + path("M-7 2C-8 14 -19 20 -16 29 -8 39 8 39 16 29 19 20 8 14 7 2Z", shade(skin)) + ellipse(-2, 20, 8, 7, skin) + _hat(look)


def hand(skin, shape):
    """Wrist at the origin, fingers up, thumb to the left."""
    def finger(data, width=17):
        return line(data, shade(skin, 0.4), width + 4) + line(data, skin, width)

    palm = rect(-29, -58, 58, 62, skin, 22, **outline(shade(skin, 0.4), 2))
    if shape == "open":
        return (palm + "".join(finger(d) for d in ("M22 -46L38 -82", "M8 -50L16 -98", "M-7 -50L-7 -103", "M-20 -46L-29 -94", "M-18 -18L-50 -46"))
                + ellipse(0, -30, 28, 29, skin) + line("M-12 -32Q0 -26 0 -12", shade(skin), 2))
    raised = {"point": "M-21 -52L-22 -112"}.get(shape, "M-21 -58V-42")
    return palm + "".join(finger(d, 15) for d in ("M22 -54V-40", "M8 -59V-40", "M-6 -60V-40", raised, "M-27 -20L-4 -28"))


def _arm(look, sleeve, side, elbow, wrist, shape):
    shoulder = (400 + side * 112, 428)
    cuff = tuple(w + (e - w) * 0.06 for w, e in zip(wrist, elbow))
    cloth = limb(shoulder, elbow, 44, 37, darker(sleeve, 0.14))
    cloth += limb(elbow, wrist, 39, 30, darker(sleeve, 0.35)) + limb(elbow, wrist, 37, 28, darker(sleeve, 0.06))
    band = place(rect(-32, -24, 64, 30, YELLOW if look is COACH else SILVER[1], 9), *cuff, turn=heading(elbow, wrist))
    return cloth + band + place(place(hand(look.skin, shape), 0, -12), *wrist, 1.08, heading(elbow, wrist), flip=side < 0)


def _portrait(look, mood, tilt, left, right, held=""):
    """Waist up in an 800-unit square. An arm is (elbow, wrist, hand shape)."""
    cloth = BLUE if look is COACH else "#EEF2FA"
    body = path("M340 366L282 388C252 404 258 470 270 540 258 640 260 720 268 800H532C540 720 542 640 530 540 542 470 548 404 518 388L460 366Z",
                horizontal(260, 540, lighter(cloth, 0.12), cloth, darker(cloth, 0.22)))
    body += rect(362, 310, 76, 90, shade(look.skin), 30)
    if look is COACH:
        body += (path("M269 520L400 566 531 520 534 566 400 612 266 566Z", YELLOW) + path("M265 578L400 624 535 578 536 592 400 638 264 592Z")
                 + path("M356 372Q400 404 444 372L400 450Z") + line("M400 450V800", NAVY, 6)
                 + place(both_sides(solid("M40 346L72 376 44 428 2 448Q36 400 40 346Z", NAVY, 5)), 400)
                 + line("M350 410Q366 490 398 520 434 490 450 410", RED, 6) + rect(394, 520, 48, 17, SILVER[1], 5)
                 + circle(396, 538, 19, vertical(520, 556, *SILVER)) + circle(396, 538, 6, SILVER[2]) + solid(star(478, 476, 17, 8), WHITE, 3))
    else:
        body += (solid("M400 402L386 424 378 600 400 630 422 600 414 424Z", RED, 5) + rect(446, 500, 56, 10, SILVER[1], 4)
                 + place(both_sides(path("M40 352L66 374 46 434 0 398Z", WHITE, **outline(SILVER[1], 4))), 400) + rect(265, 752, 270, 48, NAVY))
    return (body + place(head(look, mood), 400, 232, 1.25, tilt) + held + _arm(look, cloth, -1, *left) + _arm(look, cloth, 1, *right))


def coach_poses():
    hip_left, hip_right = ((176, 570), (246, 672), "fist"), ((624, 570), (554, 672), "fist")
    confetti = icon_at(place(icons.EFFECTS["confetti"], scale=0.5), 400, 270, 620) + sparkle(90, 110, 26, YELLOW) + sparkle(716, 90, 20, YELLOW)
    clipboard = icon_at(items.quest(), 350, 620, 240, -8)
    return {
        "welcome": _portrait(COACH, "smile", -4, hip_left, ((636, 500), (680, 364), "open")),
        "explain": _portrait(COACH, "talk", 3, ((196, 620), (280, 700), "fist"), ((606, 560), (656, 436), "point"), clipboard),
        "point": _portrait(COACH, "talk", 5, hip_left, ((576, 530), (652, 480), "point")),
        "cheer": confetti + _portrait(COACH, "joy", -3, ((164, 384), (138, 248), "fist"), ((636, 384), (662, 248), "fist")),
        "sad": _portrait(COACH, "sad", 8, ((232, 590), (156, 530), "open"), ((568, 590), (644, 530), "open"))
        + path("M560 150C540 184 540 204 560 204S580 184 560 150Z", SKY),
    }


def umpire_poses():
    down = ((246, 580), (250, 700), "fist")
    return {
        "checking": _portrait(UMPIRE, "stern", 5, down, ((620, 520), (574, 384), "open")),
        "no_ball": place(_portrait(UMPIRE, "talk", 0, down, ((630, 424), (730, 420), "open")), -70),
        "out": _portrait(UMPIRE, "stern", -2, down, ((634, 360), (640, 210), "point")),
    }


def _roundel(colour, bust_colour, body):
    shoulders = path("M44 218C56 192 92 184 128 184S200 192 212 218A123 123 0 0 1 44 218Z", bust_colour)
    return (circle(128, 128, 123, vertical(0, 256, lighter(colour, 0.7), lighter(colour, 0.25))) + shoulders + body
            + circle(128, 128, 123, "none", **outline(WHITE, 8)))


def avatar(look):
    neck = path("M106 160H150V190L128 214 106 190Z", shade(look.skin)) + line("M102 188L128 216 154 188", YELLOW, 7)
    return _roundel(look.colour, darker(look.colour, 0.15), neck + place(head(look), 128, 120, 0.68))


def sprites():
    for name, body in coach_poses().items():
        yield f"coach/{name}", document(body, 800)
    yield "coach/face", document(avatar(COACH), 256)
    for name, body in umpire_poses().items():
        yield f"umpire/{name}", document(body, 800)
    for index, look in enumerate(AVATARS):
        yield f"avatars/player_{index}", document(avatar(look), 256)
    yield "avatars/unknown", document(_roundel(NAVY, NAVY, ellipse(128, 114, 60, 72, NAVY)
                                               + icon_at(icons.GLYPHS["question"], 128, 114, 92)), 256)

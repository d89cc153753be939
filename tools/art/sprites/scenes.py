"""Wide pictures: menu backdrops, loading pictures and season banners. What matters stays near the centre."""
import random

import items
import players
from svg import (AMBER, BLUE, GREEN, INK, NAVY, PURPLE, RED, SKY, WHITE, YELLOW, circle, darker, document, ellipse, glow,
                 horizontal, icon_at, lighter, line, mix, path, place, polyline, rays, rect, sparkle, transform, turned,
                 vertical)

WIDTH, HEIGHT = 1920, 1080
NIGHT = ("#070E2B", "#14286B", "#3A62C4")
DUSK = ("#1A1650", "#7A3A8C", "#FF9A5A")
TWILIGHT = ("#061A36", "#0F5878", "#54CDB8")
PARTY = (YELLOW, SKY, RED, WHITE, GREEN, AMBER)
SEASONS = ((BLUE, YELLOW), (RED, WHITE), (GREEN, YELLOW), (PURPLE, SKY))


def _bowl(y, x):
    """The stands curve up towards the sides of the picture, the more the higher they are."""
    return y - (730 - y) * 0.55 * ((x - 960) / 960) ** 2


def _band(top, bottom, fill):
    steps = range(0, WIDTH + 1, 60)
    return path(polyline([(x, _bowl(top, x)) for x in steps] + [(x, _bowl(bottom, x)) for x in reversed(steps)]) + "Z", fill)


def _crowd(chance, top, bottom):
    dots = {colour: "" for colour in PARTY}
    for y in range(top + 9, bottom - 3, 12):
        for x in range(y % 7, WIDTH, 11):
            if x % 160 > 12 and chance.random() < 0.85:
                dots[chance.choice(PARTY)] += f"M{x} {_bowl(y, x) + chance.uniform(-2, 1):.0f}v2"
    return "".join(line(data, mix(colour, NAVY, 0.45), 7) for colour, data in dots.items())


def floodlight(height):
    """Its foot is at the origin."""
    lamps = "".join(circle(x, y - height, 8, "#FFFDE8") for x in range(-44, 45, 22) for y in (-22, 0, 22))
    return (path(f"M-11 0L-5 {-height}H5L11 0Z", "#22336B") + rect(-60, -38 - height, 120, 76, "#33478A", 8)
            + glow(0, -height, 250, "#CFE6FF", 0.75) + lamps)


def firework(x, y, radius, colour):
    sparks = "".join(turned(line(f"M{x} {y - radius * 0.4:.0f}V{y - radius * (0.7 + i % 2 * 0.15):.0f}", colour, 3)
                            + circle(x, y - radius, 3, lighter(colour, 0.6)), i * 20, x, y) for i in range(18))
    return glow(x, y, radius * 1.4, colour, 0.45) + sparks


def stadium(sky):
    chance = random.Random(7)
    body = rect(0, 0, WIDTH, 740, vertical(0, 560, *sky))
    body += "".join(circle(chance.randrange(WIDTH), chance.randrange(380), chance.uniform(1, 2.4), opacity=chance.uniform(0.2, 0.8))
                    for _ in range(90))
    for x, height in ((290, 330), (700, 250), (1220, 250), (1630, 330)):
        body += place(floodlight(height), x, _bowl(520, x), height / 330)
    body += _band(500, 720, "#101C48") + _crowd(chance, 516, 596) + _crowd(chance, 618, 706)
    body += _band(484, 508, "#33478A") + _band(508, 512, SKY) + _band(598, 616, "#2A3F86") + _band(605, 608, YELLOW)
    body += "".join(rect(x, 702, 156, 30, (BLUE, YELLOW, RED, WHITE)[x // 160 % 4], 3)
                    + line(f"M{x + 58} 710l9 7-9 7m18-14l9 7-9 7m18-14l9 7-9 7", NAVY, 4) for x in range(0, WIDTH, 160))
    body += rect(0, 730, WIDTH, 350, vertical(730, 1080, "#4DB857", "#2C9245", "#17612F"))
    body += path("".join(polyline([(960 + i * 110, 730), (1070 + i * 110, 730), (1380 + i * 420, 1080), (960 + i * 420, 1080)]) + "Z"
                         for i in range(-10, 10, 2)), WHITE, opacity=0.06)
    body += line("M0 752Q960 728 1920 752", WHITE, 3, opacity=0.8)
    body += path("M915 790H1005L1150 1080H770Z", vertical(790, 1080, "#EBD7A0", "#C4A869")) + line("M900 812H1020M770 1010H1150", WHITE, 4)
    body += line("M953 800V772M960 800V772M967 800V772", "#FFF3D1", 4)
    return body + transform("translate(960 720) scale(1 0.3)", glow(0, 0, 1100, "#DDEEFF", 0.3))


def _dimmed(body, amount):
    return body + rect(0, 0, WIDTH, HEIGHT, vertical(0, HEIGHT, (INK, amount), (NAVY, amount), (INK, amount + 0.15)))


def _flying_ball(x, y, turn):
    trail = path("M0 -34L-360 0 0 34Z", horizontal(-360, 0, (YELLOW, 0), (YELLOW, 0.85)))
    return place(trail + glow(0, 0, 110, YELLOW, 0.7) + icon_at(items.ball("#F4F6FB", "#2F8F55"), 0, 0, 80), x, y, turn=turn)


def _loading(sky, figure, behind="", scale=0.88):
    return (_dimmed(stadium(sky), 0.18) + rays(960, 520, 760, lighter(sky[2], 0.5), 0.4, 18) + behind + place(figure, 940, 910, scale)
            + rect(0, 880, WIDTH, 200, vertical(880, 1080, (INK, 0), (INK, 0.8))))


def _pattern(colour):
    body = rect(0, 0, WIDTH, HEIGHT, vertical(0, HEIGHT, darker(colour, 0.45), darker(colour, 0.85))) + glow(960, 460, 1000, colour, 0.7)
    stripes = "".join(polyline([(x + 500, 0), (x + 500 + w, 0), (x + w, HEIGHT), (x, HEIGHT)]) + "Z"
                      for x, w in ((-420, 200), (-170, 50), (1380, 60), (1490, 240)))
    return body + rays(960, 500, 1200, lighter(colour, 0.5), 0.16, 20) + path(stripes, WHITE, opacity=0.04)


def _season_banner(colour, trim):
    return (place(stadium((darker(colour, 0.8), darker(colour, 0.35), lighter(colour, 0.3))), 0, -30, 0.5)
            + rect(0, 0, 960, 480, darker(colour, 0.6), opacity=0.35) + rays(480, 240, 420, trim, 0.6)
            + icon_at(items.jersey(colour, trim), 270, 280, 230, -10) + icon_at(items.helmet(), 690, 280, 210, 6)
            + glow(480, 220, 240, YELLOW, 0.6) + icon_at(items.trophy(), 480, 246, 320) + sparkle(420, 130, 26) + sparkle(640, 110, 16))


def sprites():
    fireworks = "".join(firework(*burst) for burst in ((480, 260, 130, YELLOW), (1420, 240, 150, SKY), (700, 150, 80, RED), (1230, 390, 70, AMBER)))
    pictures = {
        "backdrops/stadium": stadium(NIGHT),
        "backdrops/stadium_dusk": stadium(DUSK),
        "backdrops/menu": _dimmed(stadium(NIGHT), 0.6),
        "backdrops/blue": _pattern(BLUE),
        "backdrops/red": _pattern(RED),
        "loading/batsman": _loading(NIGHT, players.batsman(), _flying_ball(1500, 380, -28)),
        "loading/bowler": _loading(DUSK, players.bowler()),
        "loading/champion": _loading(TWILIGHT, players.champion(), fireworks, 0.86),
    }
    for key, body in pictures.items():
        yield key, document(body, WIDTH, HEIGHT)
    for name, figure in (("batsman", players.batsman()), ("bowler", players.bowler()), ("champion", players.champion())):
        yield f"figures/{name}", document(place(figure, 430, 880), 920)
    for number, (colour, trim) in enumerate(SEASONS, 1):
        yield f"season/banner_{number}", document(_season_banner(colour, trim), 960, 480)

"""The career map: one long landscape, from a village morning to a floodlit final, cut into pages that join up.

A page is taller than the canvas so that it also fills a 4:3 window, and there is one more page beyond each end for
windows wider than a page.
"""
import math
import random
from dataclasses import dataclass

import scenery as s
from scenes import firework
from svg import (AMBER, BLUE, INK, PURPLE, RED, SKY, WHITE, YELLOW, circle, darker, document, ellipse, glow, horizontal,
                 lighter, line, mix, path, place, polyline, rect, vertical)

WIDTH, HEIGHT, HORIZON = 1920, 1440, 560
NODE_XS = (260, 610, 960, 1310, 1660)
# Alternate pages use alternate rows. The dip of each leaves room for the cricket ground, the crest for the pond.
NODE_YS = ((930, 770, 1000, 960, 760), (800, 1010, 950, 750, 960))
GROUND_XS, POND_XS, LANDMARK_XS = (1110, 740), (590, 1310), (250, 1700)
OVERLAP = 300
SNOW_LINE = 220


@dataclass(frozen=True)
class Region:
    name: str
    sky: str
    land: str
    hills: str
    peaks: int  # height of the far range
    plants: tuple  # of (drawing, colour)
    landmark: str
    ground: str
    night: bool = False


def _hamlet(*roofs, building=s.house):
    return "".join(place(building(roof), x, y, 0.85) for roof, (x, y) in zip(roofs, ((10, -34), (-96, 6), (104, 14))))


REGIONS = (
    Region("Village Green", "#4FB4F5", "#7CCB55", "#4E9F7A", 110, ((s.tree, "#3FA548"), (s.tree, "#62B83E"), (s.bush, "#3FA548")),
           _hamlet(RED, BLUE, AMBER), s.club_ground(RED)),
    Region("Harvest Fields", "#58B8F0", "#C9CF55", "#7FA85A", 90, ((s.tree, "#6BAA3A"), (s.bush, "#E5B53A"), (s.pine, "#4E9444")),
           s.windmill(), s.club_ground(AMBER)),
    Region("Palm Bay", "#35BFF0", "#F6E0A0", "#2FA9C9", 40, ((s.palm, "#2FAE58"), (s.palm, "#58BE48"), (s.rock, WHITE)),
           s.lighthouse(), s.club_ground(BLUE)),
    Region("Golden Dunes", "#6FB9E8", "#EFB866", "#CF7F4C", 170, ((s.cactus, "#3F9F5A"), (s.rock, WHITE), (s.palm, "#6BA83F")),
           s.palace("#F7DDB0"), s.club_ground("#22AFA8")),
    Region("Monsoon Hills", "#4FBFCF", "#44AE5E", "#23806A", 210, ((s.palm, "#1C8A4A"), (s.tree, "#1F8F52"), (s.bush, "#E8558F")),
           s.palace("#F0A99A"), s.club_ground(PURPLE)),
    Region("Amber Woods", "#7FB0E8", "#B9B04E", "#A5703F", 180, ((s.tree, "#F08A24"), (s.tree, "#D9502E"), (s.pine, "#4E8444")),
           _hamlet("#8A4820", RED, "#4A5780"), s.arena("#C9683C")),
    Region("Frost Peaks", "#5A9BE8", "#E6F1FC", "#7C9CD0", 320, ((s.snowy_pine, "#2A7F72"), (s.snowy_pine, "#3A9480"), (s.rock, WHITE)),
           _hamlet(RED, "#8A4820", BLUE), s.arena(SKY)),
    Region("Blossom Valley", "#B084DC", "#86C670", "#8468B4", 220, ((s.tree, "#F79AC4"), (s.tree, "#FBC0DA"), (s.bush, "#4EA35A")),
           s.windmill(), s.arena(RED)),
    Region("Harbour City", "#44389A", "#45857A", "#37357F", 110, ((s.tree, "#2A7560"), (s.lamp, WHITE), (s.bush, "#2A7560")),
           _hamlet("#5568B8", "#7A5CB8", "#3F7FB8", building=s.tower_block), s.arena(PURPLE), night=True),
    Region("The Grand Final", "#0E1A52", "#2A6468", "#1C2A6B", 130, ((s.pine, "#1D5A55"), (s.lamp, WHITE), (s.tree, "#22695C")),
           _hamlet("#3F539F", "#33478A", "#5568B8", building=s.tower_block), place(s.arena(AMBER), 0, -20, 1.25), night=True),
)
NODES = [(page * WIDTH + x, y) for page in range(len(REGIONS)) for x, y in zip(NODE_XS, NODE_YS[page % 2])]


def _region(page):
    return REGIONS[min(max(page, 0), len(REGIONS) - 1)]


def _road():
    """Points along a curve that passes level through every node."""
    stops = [(-2 * WIDTH, 860), (-140, 820), *NODES]
    return [(x0 + (x1 - x0) * (1.5 * t - 1.5 * t * t + t ** 3), y0 + (y1 - y0) * t * t * (3 - 2 * t))
            for (x0, y0), (x1, y1) in zip(stops, stops[1:]) for t in (i / 24 for i in range(24))] + [NODES[-1]]


ROAD = _road()


def _blend(page, colour_of):
    """The region's colour, fading into its neighbours' at the page's edges."""
    before, here, after = (colour_of(_region(page + step)) for step in (-1, 0, 1))
    return horizontal(0, WIDTH, mix(before, here, 0.5), *[here] * 5, mix(here, after, 0.5))


def _layer(page, height_at, fill):
    edge = [(x, height_at(page * WIDTH + x)) for x in range(-20, WIDTH + 21, 20)]
    return path(polyline(edge + [(WIDTH + 20, HEIGHT), (-20, HEIGHT)]) + "Z", fill)


def _mountains(page):
    chance, region, body = random.Random(page), _region(page), ""
    for x in chance.sample(range(120, WIDTH, 280), 7):
        height = region.peaks * chance.uniform(0.65, 1.15) + 30
        half, colour = min(height * 1.1 + 110, 400), mix(region.hills, region.sky, chance.uniform(0.25, 0.5))
        if region.peaks < 150:
            peak = path(f"M{-half:.0f} 0Q0 {-height * 1.8:.0f} {half:.0f} 0Z", colour)
        else:
            peak = path(polyline([(-half, 0), (0, -height), (half, 0)]), colour)
            if region.peaks >= SNOW_LINE:
                cap = ((0, 1), (0.3, 0.7), (0.12, 0.75), (0, 0.64), (-0.13, 0.76), (-0.3, 0.7))
                peak += path(polyline((half * across, -height * up) for across, up in cap))
            peak += path(polyline([(0, -height), (half, 0), (half * 0.2, 0), (half * 0.04, -height * 0.5)]), INK, opacity=0.12)
        body += place(peak, x, HORIZON)
    return body


def _sky(page):
    chance, region = random.Random(page), _region(page)
    if not region.night:
        clouds = "".join(place(s.cloud(0.85), x + chance.randrange(200), chance.randrange(200, 400), chance.uniform(0.7, 1.3)) for x in (160, 600, 1080, 1560))
        return (glow(1480, 340, 260, "#FFF6C0") + circle(1480, 340, 54, "#FFFBE0") if page % 3 == 0 else "") + clouds
    stars = "".join(circle(chance.randrange(10, WIDTH - 10), chance.randrange(440), chance.uniform(1.2, 3), opacity=0.8) for _ in range(70))
    if page == len(REGIONS) - 1:
        return stars + firework(420, 370, 90, YELLOW) + firework(1080, 350, 100, SKY) + firework(1330, 400, 60, RED)
    return stars + glow(700, 340, 200, WHITE, 0.4) + circle(700, 340, 44, "#FFFBE0")


def _standing(page):
    """(x, y, drawing, scale) of all that stands on a page."""
    chance, region, side = random.Random(page), _region(page), page % 2
    things, taken = [], []
    if 0 <= page < len(REGIONS):
        water = darker(SKY, 0.35) if region.night else "#3FB4EE"
        things = [(GROUND_XS[side], 720, region.ground, 1), (POND_XS[side], 1090, s.pond(water), 1),
                  (LANDMARK_XS[side], 680, region.landmark, 1)]
        taken = [(x, y + 30, 310 if index == 0 else 205) for index, (x, y, _, _) in enumerate(things)]
        taken.append((POND_XS[side], 1220, 220))  # nothing tall in front of the pond
    road = [(x - page * WIDTH, y) for x, y in ROAD if abs(x - (page + 0.5) * WIDTH) < WIDTH]
    for _ in range(210):
        x, y = chance.randrange(WIDTH), chance.randrange(HORIZON + 30, HEIGHT + 40)
        scale = 0.55 + (y - HORIZON) / 900
        if any(math.hypot(x - rx, y - 55 * scale - ry) < 100 + 45 * scale for rx, ry in road):
            continue
        if all(math.hypot(x - tx, (y - ty) * 1.5) > radius for tx, ty, radius in taken):
            drawing, colour = chance.choice(region.plants)
            things.append((x, y, drawing(colour), scale * chance.uniform(0.85, 1.1)))
            taken.append((x, y, 85 * scale))
    return things


def _ground_cover(page):
    chance, land = random.Random(page), _region(page).land
    spots = [(chance.randrange(30, WIDTH - 30), chance.randrange(HORIZON + 60, HEIGHT)) for _ in range(150)]
    return ("".join(ellipse(x, y, 130, 26, WHITE, opacity=0.07) for x, y in spots[:20] if 130 < x < WIDTH - 130)
            + line("".join(f"M{x} {y}l-5-9m9 9l1-13m4 13l6-8" for x, y in spots[20:100]), darker(land, 0.16), 3)
            + line("".join(f"M{x} {y}h.5" for x, y in spots[100:]), lighter(land, 0.75), 7))


def _page(page):
    neighbours = (-1, 0, 1)
    body = rect(0, 0, WIDTH, HORIZON + 40, _blend(page, lambda region: region.sky))
    body += rect(0, 0, WIDTH, HORIZON + 40, vertical(0, HORIZON, ("#FFE9C9", 0), ("#FFE9C9", 0.08), ("#FFE9C9", 0.5))) + _sky(page)
    body += "".join(place(_mountains(page + step), step * WIDTH) for step in neighbours)
    body += _layer(page, lambda x: HORIZON - 34 + 16 * math.sin(x / 170) + 10 * math.sin(x / 71), _blend(page, lambda region: region.hills))
    for drop, darkness in ((8, 0), (330, 0.05), (640, 0.12)):
        body += _layer(page, lambda x: HORIZON + drop + (14 + drop / 14) * math.sin(x / 310 + drop),
                       _blend(page, lambda region: darker(region.land, darkness)))
    body += _ground_cover(page)
    points = [(x - page * WIDTH, y) for x, y in ROAD if abs(x - (page + 0.5) * WIDTH) < WIDTH]
    if len(points) > 1:
        road = polyline(points)
        body += place(line(road, INK, 88, opacity=0.16), 0, 8) + line(road, "#C79552", 82) + line(road, "#FBEBC0", 68)
        body += line("".join(polyline([point, (point[0] + 0.5, point[1])]) for point in points[::3]), "#D9AE6C", 13)
    things = [(x + step * WIDTH, y, drawing, scale) for step in neighbours for x, y, drawing, scale in _standing(page + step)]
    return body + "".join(place(drawing, x, y, scale) for x, y, drawing, scale in sorted(things, key=lambda thing: thing[1])
                          if -OVERLAP < x < WIDTH + OVERLAP)


def layout():
    """Where the level icons go, in canvas units from the centre of their page, y up."""
    return {
        "pageWidth": WIDTH,
        "pageHeight": HEIGHT,
        "pages": [{"sprite": f"map/page_{page}", "name": region.name,
                   "nodes": [{"x": x - WIDTH // 2, "y": HEIGHT // 2 - y} for x, y in zip(NODE_XS, NODE_YS[page % 2])]}
                  for page, region in enumerate(REGIONS)],
    }


def sprites():
    names = {-1: "before", len(REGIONS): "after"}
    for page in range(-1, len(REGIONS) + 1):
        yield f"map/page_{names.get(page, page)}", document(_page(page), WIDTH, HEIGHT)

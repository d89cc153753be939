"""The palette, and SVG shapes as strings, limited to what the game's rasteriser draws (no text, filters or clips)."""
import math
import re
import zlib

WHITE, INK, NAVY, BLUE, SKY = "#FFFFFF", "#0A1330", "#16275C", "#2563D9", "#5CC8FF"
YELLOW, AMBER, GREEN, RED, PURPLE = "#FFDA19", "#F59E0B", "#2FBF5F", "#E5403F", "#8B4FE0"
# A metal is (light, middle, dark).
GOLD = ("#FFF3A0", "#FFC91F", "#C97A08")
SILVER = ("#FFFFFF", "#C3CFE2", "#6F7FA0")
BRONZE = ("#FFCFA0", "#DB8A47", "#8A4820")
DIAMOND = ("#DFFBFF", "#62D4FF", "#2A6AD6")

_gradients = {}


def _number(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def _attributes(values):
    return "".join(f' {name.replace("_", "-")}="{_number(value)}"' for name, value in values.items())


def _element(tag, **values):
    return f"<{tag}{_attributes(values)}/>\n"


def mix(first, second, amount):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def darker(colour, amount=0.25):
    return mix(colour, INK, amount)


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


def _gradient(tag, stops, **geometry):
    """Stops are evenly spaced; each is a colour or (colour, opacity)."""
    body = ""
    for index, stop in enumerate(stops):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        body += _element("stop", offset=index / (len(stops) - 1), stop_color=colour, stop_opacity=opacity)
    rest = f'gradientUnits="userSpaceOnUse"{_attributes(geometry)}>\n{body}</{tag}>\n'
    name = f"g{zlib.crc32(rest.encode()):08x}"
    _gradients[name] = f'<{tag} id="{name}" {rest}'
    return f"url(#{name})"


def vertical(top, bottom, *stops):
    return _gradient("linearGradient", stops, x1=0, y1=top, x2=0, y2=bottom)


def horizontal(left, right, *stops):
    return _gradient("linearGradient", stops, x1=left, y1=0, x2=right, y2=0)


def radial(x, y, radius, *stops):
    return _gradient("radialGradient", stops, cx=x, cy=y, r=radius)


def outline(colour, width):
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def path(data, fill=WHITE, **style):
    return _element("path", d=data, fill=fill, **style)


def line(data, colour=WHITE, width=12, **style):
    return path(data, "none", **{**outline(colour, width), **style})


def solid(data, fill=WHITE, rounding=8):
    """A filled path with rounded corners."""
    return path(data, fill, **outline(fill, rounding))


def circle(x, y, radius, fill=WHITE, **style):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour=WHITE, width=10, **style):
    return circle(x, y, radius, "none", **outline(colour, width), **style)


def ellipse(x, y, rx, ry, fill=WHITE, **style):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, fill=WHITE, radius=0, **style):
    corners = dict(rx=radius) if radius else {}
    return _element("rect", x=x, y=y, width=width, height=height, fill=fill, **corners, **style)


def polyline(points):
    return "M" + " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points)


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5):
    return polyline(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(points * 2)) + "Z"


def transform(operations, body):
    return f'<g transform="{operations}">\n{body}</g>\n'


def place(body, x=0, y=0, scale=1, turn=0, flip=False):
    across = -scale if flip else scale
    return transform(f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {scale:.3f})", body)


def turned(body, degrees, x=64, y=64):
    return transform(f"rotate({degrees} {x} {y})", body)


def icon_at(body, x, y, size, turn=0):
    """Centres a drawing made in the 128-unit icon square on a point."""
    return place(place(body, -64, -64), x, y, size / 128, turn)


def glow(x, y, radius, colour, strength=1.0):
    stops = [(colour, strength * level) for level in (1, 0.56, 0.25, 0.07, 0)]
    return circle(x, y, radius, radial(x, y, radius, *stops))


def rays(x, y, radius, colour=WHITE, strength=0.8, count=14):
    step = 360 / count
    wedges = (polyline([(x, y), polar(x, y, radius, i * step), polar(x, y, radius, (i + 0.5) * step)]) + "Z"
              for i in range(count))
    return path("".join(wedges), radial(x, y, radius, (colour, strength), (colour, strength * 0.4), (colour, 0)))


def sparkle(x, y, size, colour=WHITE):
    return path(star(x, y, size, size * 0.26, 4), colour)


def document(body, width=128, height=None):
    height = height or width
    used = "".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    definitions = f"<defs>\n{used}</defs>\n" if used else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{definitions}{body}</svg>\n')

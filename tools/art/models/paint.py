"""Helpers for painting textures."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

HEADING_FONT = "LeagueSpartan-Bold.otf"


class Sheet:
    """A picture drawn in 0..1 coordinates, oversize, and reduced at the end for smooth edges."""

    def __init__(self, width, height, background, oversample=3):
        self.size = (width, height)
        self.scale = np.array([width, height]) * oversample
        self.image = Image.new("RGBA", tuple(self.scale), background)
        self.draw = ImageDraw.Draw(self.image)

    def pixels(self, points):
        return [tuple(self.scale * point) for point in points]

    def box(self, u0, v0, u1, v1, colour):
        self.polygon([(u0, v0), (u1, v0), (u1, v1), (u0, v1)], colour)

    def polygon(self, points, colour):
        self.draw.polygon(self.pixels(points), colour)

    def oval(self, u, v, width, height, colour):
        self.draw.ellipse(self.pixels([(u - width, v - height), (u + width, v + height)]), colour)

    def line(self, points, width, colour):
        """`width` is a share of the picture's width."""
        self.draw.line(self.pixels(points), colour, max(1, round(width * self.scale[0])), joint="curve")

    def text(self, u, v, words, height, colour, outline=None):
        """`height` is a share of the picture's height."""
        font = ImageFont.truetype(HEADING_FONT, round(height * self.scale[1]))
        left, top, right, bottom = font.getbbox(words)
        corner = self.scale * (u, v) - ((left + right) / 2, (top + bottom) / 2)
        self.draw.text(tuple(corner), words, colour, font, stroke_width=font.size // 16 if outline else 0,
                       stroke_fill=outline)

    def paste(self, other, region):
        (left, top), (right, bottom) = np.round(self.pixels([region[:2], region[2:]])).astype(int)
        self.image.paste(other.image.resize((right - left, bottom - top), Image.BILINEAR), (left, top))

    def finish(self, mode="RGB"):
        return self.image.convert(mode).resize(self.size, Image.BOX)


def tint(colour, other, share):
    """A "#rrggbb" colour moved towards another."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def noise(random, height, width, grain_y, grain_x):
    """Tileable noise of unit deviation whose features are about that many pixels across."""
    fy, fx = np.meshgrid(np.fft.fftfreq(height) * grain_y, np.fft.fftfreq(width) * grain_x, indexing="ij")
    field = np.fft.ifft2(np.fft.fft2(random.normal(size=(height, width))) * np.exp(-4 * (fx * fx + fy * fy))).real
    return (field - field.mean()) / field.std()


def picture(values):
    return Image.fromarray((np.clip(values, 0, 1) * 255).round().astype("uint8"))

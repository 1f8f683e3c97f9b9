"""A picture in linear light to paint shapes, lamps and haze on.

A paint is a colour, or a function of (columns, rows) that returns colours.
"""

import numpy as np
from PIL import Image, ImageDraw

from lib import pictures

SUPERSAMPLING = 4


def light(code, strength=1.0):
    """A hex colour as linear light; above 1 it blooms."""
    return pictures.to_linear(pictures.rgb(code)) * strength


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def mix(first, second, amount):
    return first + (second - first) * np.asarray(amount, np.float32)[..., None]


def ramp(stops, position):
    """Colours along `position` from {position: hex}, blended as the eye sees them."""
    places = sorted(stops)
    roots = np.sqrt([light(stops[place]) for place in places])
    return np.stack([np.interp(position, places, channel) ** 2 for channel in roots.T], -1)


def gradient(stops):
    """A paint that changes with the row."""
    return lambda columns, rows: ramp(stops, rows)


class Canvas:
    def __init__(self, width, height):
        self.pixels = np.zeros((height, width, 3), np.float32)
        self.rows, self.columns = np.mgrid[:height, :width].astype(np.float32)

    def cover(self, paint, opacity=1.0, area=np.s_[:, :]):
        colours = paint(self.columns[area], self.rows[area]) if callable(paint) else paint
        self.pixels[area] = mix(self.pixels[area], colours, opacity)

    def add(self, colour, amount, area=np.s_[:, :]):
        self.pixels[area] += colour * amount[..., None]

    def polygon(self, points, paint):
        self._shape(points, 1, paint, lambda draw, path: draw.polygon(path, fill=255))

    def box(self, left, top, right, bottom, paint):
        self.polygon([(left, top), (right, top), (right, bottom), (left, bottom)], paint)

    def ellipse(self, x, y, radius_x, radius_y, paint):
        turn = np.linspace(0, 2 * np.pi, 64)
        self.polygon(list(zip(x + radius_x * np.cos(turn), y + radius_y * np.sin(turn))), paint)

    def line(self, points, width, paint):
        thickness = max(1, round(width * SUPERSAMPLING))
        self._shape(points, width + 1, paint,
                    lambda draw, path: draw.line(path, fill=255, width=thickness, joint="curve"))

    def glow(self, x, y, radius_x, radius_y, colour):
        area = self._area((x - 3 * radius_x, y - 3 * radius_y), (x + 3 * radius_x, y + 3 * radius_y))
        reach = ((self.columns[area] - x) / radius_x) ** 2 + ((self.rows[area] - y) / radius_y) ** 2
        self.add(colour, np.exp(-reach), area)

    def lamp(self, x, y, radius, colour):
        """A bright core inside a faint halo."""
        self.glow(x, y, radius, radius, colour * 3 + 0.5 * colour.max())
        self.glow(x, y, radius * 4, radius * 3.4, colour * 0.14)

    def _area(self, low, high):
        left, top = (max(0, int(value)) for value in low)
        right, bottom = (max(0, int(value) + 2) for value in high)
        return np.s_[top:bottom, left:right]

    def _shape(self, points, margin, paint, trace):
        points = np.array(points, float)
        area = self._area(points.min(0) - margin, points.max(0) + margin)
        height, width = self.rows[area].shape
        if not height or not width:
            return
        path = (points - (area[1].start, area[0].start)) * SUPERSAMPLING
        mask = Image.new("L", (width * SUPERSAMPLING, height * SUPERSAMPLING))
        trace(ImageDraw.Draw(mask), [tuple(point) for point in path])
        self.cover(paint, np.asarray(mask.reduce(SUPERSAMPLING)) / 255, area)

"""A plump, toy-like airliner, in metres: nose toward -x, wheels on z = 0."""

import math

import numpy as np

from lib import shapes, studio
from night_film import glowing

NOSE, TAIL = -16.0, 17.0
NOSE_LENGTH, TAIL_LENGTH = 7.0, 12.0
RADIUS = 2.6
AXIS_HEIGHT = 4.7
SIDES = (-1, 1)


def skin(x, angle, lift=0.0):
    """A point on the fuselage, `angle` degrees round from its crown, `lift` above the paint."""
    into_nose = min(1, max(0, (NOSE + NOSE_LENGTH - x) / NOSE_LENGTH))
    into_tail = max(0, (x - TAIL + TAIL_LENGTH) / TAIL_LENGTH)
    radius = RADIUS * (1 - into_nose ** 2) ** 0.58 * (1 - 0.84 * into_tail ** 1.8) + lift + 0.001
    height = AXIS_HEIGHT - 0.75 * into_nose ** 2.2 + 1.35 * into_tail ** 1.8
    return x, radius * math.sin(math.radians(angle)), height + radius * math.cos(math.radians(angle))


def decal(place, surface, lift, steps=(6, 6)):
    """Paint on the fuselage; `place` maps the unit square to (x, angle)."""
    along, around = steps
    points = [skin(*place(u, v), lift) for u in np.linspace(0, 1, along) for v in np.linspace(0, 1, around)]
    corners = [i * around + j for i in range(along - 1) for j in range(around - 1)]
    return shapes.solid(points, [(c, c + 1, c + around + 1, c + around) for c in corners], surface)


def panel(x, length, angles, surface, lift=0.04):
    return decal(lambda u, v: (x + u * length, angles[0] + v * (angles[1] - angles[0])), surface, lift)


def fuselage(white, livery):
    stations = NOSE + (TAIL - NOSE) * np.linspace(0, 1, 70) ** 1.7

    def belly(u, v):
        x = NOSE + (TAIL - NOSE) * u ** 1.3
        waterline = np.interp(x, (NOSE, -11, 3, 7, 10, 12.5), (150, 106, 102, 90, 50, 0))
        return x, waterline + v * (360 - 2 * waterline)

    return [shapes.loft([[skin(x, angle) for angle in range(0, 360, 8)] for x in stations], white),
            decal(belly, livery, 0.03, (110, 40))]


def windows():
    cabin, cockpit, seam = glowing("FFB860", 1.5), studio.material("0B1530", 0.12), studio.material("8794B0")
    parts = []
    for side in SIDES:
        for x in np.arange(-8.2, 7.5, 1.15):
            position, turn = skin(x, side * 72), (-side * 72, 0, 0)
            parts += [shapes.plate(position, (0.72, 0.92, 0.08), 0.33, cockpit, turn=turn),
                      shapes.plate(position, (0.52, 0.72, 0.14), 0.25, cabin, turn=turn)]
        parts += [panel(-10.7, 1.3, (side * 50, side * 103), seam), panel(-10.6, 1.1, (side * 52, side * 101), studio.material("F0F3FA"), 0.06)]
        for first, last in ((2, 30), (33, 54), (57, 72)):
            parts.append(decal(lambda u, v: _cockpit_place(u, side * (first + v * (last - first))), cockpit, 0.05))
    return parts


def _cockpit_place(rise, angle):
    """The windscreen is a level band, so it runs aft as it wraps round the nose."""
    sweep = abs(angle) / 72
    return NOSE + 1.35 + 1.5 * sweep ** 2 + rise * (1.35 + 0.5 * sweep), angle * (1 - 0.22 * rise)


def aerofoil(sections, surface, upright=False):
    """Sections are (leading edge point, chord)."""
    def ring(point, chord):
        x, y, z = point
        for turn in np.linspace(0, math.tau, 24, endpoint=False):
            along = (1 - math.cos(turn)) / 2
            thickness = 0.085 * chord * math.sin(turn) * (1 - 0.6 * along)
            yield x + along * chord, y + thickness * upright, z + thickness * (not upright)
    return shapes.loft([list(ring(*section)) for section in sections], surface)


def engine(y, livery):
    cowl = [(1.0, 0.9), (1.12, 0.1), (1.3, 0.15), (1.48, 0.8), (1.5, 1.8), (1.3, 3.2), (1.0, 4.0)]
    lip = [(1.03, 0.45), (1.08, 0.05), (1.2, -0.08), (1.33, 0.06), (1.42, 0.42)]
    steel = studio.material("D8DEEA", 0.3, 0.5)
    parts = [shapes.lathe(cowl, livery),
             shapes.loft([[(a, b, z) for a, b in shapes.circle(radius)] for radius, z in lip], steel, capped=False),
             shapes.cylinder((0, 0, 0.7), 1.05, 0.2, studio.material("0A0E1A")),
             shapes.lathe([(0.03, 0.1), (0.36, 0.62)], steel),
             shapes.lathe([(0.8, 4.0), (0.15, 5.2)], steel)]
    return shapes.group(parts, (-5.6, y, 2.05), (0, 90, 0))


def wing(side, white, livery):
    tip = (4.6, side * 15, 5.2)
    return [aerofoil([((-4.2, side * 1.5, 3.5), 8.2), ((-1.6, side * 6, 4.0), 5.2), (tip, 2.1)], white),
            aerofoil([(tip, 2.1), ((5.3, side * 15.5, 5.9), 1.7), ((6.7, side * 15.8, 7.6), 0.8)], livery, upright=True),
            aerofoil([((11.6, side * 0.6, 5.8), 4.0), ((15.4, side * 6.4, 6.5), 1.6)], white),
            shapes.box((-1.8, side * 6, 3.5), (3.6, 0.4, 0.9), white, 0.18),
            engine(side * 6, livery),
            shapes.ball((4.6, side * 15.1, 5.2), 0.16, glowing("FF3030" if side < 0 else "30FF90", 30))]


def fin(white, livery):
    root, top = (9.2, 0, 6.6), (14.9, 0, 13.4)

    def band(low, high, surface):
        sections = [(tuple(np.add(root, np.subtract(top, root) * t)), 6.6 - 4.0 * t) for t in (low, high)]
        return aerofoil(sections, surface, upright=True)

    return [band(0, 0.5, livery), band(0.5, 0.62, white), band(0.62, 0.68, livery), band(0.68, 0.73, white),
            band(0.73, 1, livery), shapes.ball((16.2, 0, 13.55), 0.15, glowing("FF3030", 30))]


def undercarriage():
    tyre, steel = studio.material("12151E", 0.7), studio.material("B8C0D0", 0.4)
    parts = []
    for x, y, radius in ((-11, 0, 0.6), (1.5, -3, 0.8), (1.5, 3, 0.8)):
        parts += [shapes.cylinder((x, y, 2), 0.18, 2.8, steel), shapes.cylinder((x, y, radius), radius * 0.45, 1.5, steel, turn=(90, 0, 0))]
        parts += [shapes.cylinder((x, y + side * 0.45, radius), radius, 0.55, tyre, 0.2, (90, 0, 0)) for side in SIDES]
    return parts


def build_airliner(position, heading, livery_colour):
    white, livery = studio.material("F0F3FA", 0.35, coat=0.6), studio.material(livery_colour, 0.35, coat=0.6)
    parts = fuselage(white, livery) + windows() + fin(white, livery) + undercarriage()
    for side in SIDES:
        parts += wing(side, white, livery)
    return shapes.group(parts, position, (0, 0, heading))

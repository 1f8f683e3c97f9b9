"""The machines of one conveyor lane. The belt runs along y, with its surface at height 0."""

import math

import kit
from kit import BOTH
from lib import shapes, studio

BELT_WIDTH = 0.76128
BELT_TILE = 3.37792 / 2.1090908 / math.sin(studio.PITCH)  # along the floor
SLATS_PER_TILE = 8
RAIL_X = 0.485
RAIL_WIDTH = 0.125
POST_X = 0.617
POST_WIDTH = 0.175
MOUTH_WIDTH = 2 * POST_X - POST_WIDTH
MOUTH_HEIGHT = 1.86
# (y, z) of the receiver's hood; its posts stand at y = 0.
HOOD_PROFILE = [(-0.1, MOUTH_HEIGHT), (-0.13, 2.13), (0.25, 2.58), (0.6, 2.58), (0.6, MOUTH_HEIGHT)]


def belt(paints):
    """Three tiles' length, so that the middle one is lit as if the belt had no end."""
    slat, marking = studio.material("2D333F", 0.42), studio.material("8593A8", 0.55)
    pitch = BELT_TILE / SLATS_PER_TILE
    shapes.box((0, 0, -0.1), (1.2, 3 * BELT_TILE, 0.05), paints.ink)
    for index in range(-12, 13):
        shapes.box((0, index * pitch, -0.05), (1.2, pitch - 0.022, 0.1), slat, 0.045)
        if index % 4 == 2:
            kit.chevron((0, index * pitch, 0), 0.3, 0.075, marking)
    for side in BOTH:
        shapes.box((side * (BELT_WIDTH / 2 + 0.05), 0, 0), (0.1, 3 * BELT_TILE, 0.16), paints.rubber)


def rails(colour, length, paints, sections=4):
    """From y = 0 to `length`: a steel guide and a coloured rail on each side."""
    paint, lamp = kit.lacquer(kit.LANE_COLOURS[colour]), studio.lamp(kit.LANE_LIGHTS[colour], 1.1)
    step = length / sections
    parts = []
    for side in BOTH:
        x = side * RAIL_X
        parts.append(shapes.box((side * 0.468, length / 2, -0.06), (0.18, length + 1, 0.1), paints.ink))
        parts.append(shapes.box((side * 0.398, length / 2, 0), (0.046, length + 1, 0.08), paints.steel, 0.018))
        parts.append(shapes.box((x, length / 2, 0.02), (RAIL_WIDTH, length + 1, 0.16), paint, 0.055))
        for section in range(sections):
            y = (section + 0.4) * step
            parts.append(shapes.plate((x, y, 0.098), (0.056, 0.34, 0.012), 0.028, paints.glass, 0.003))
            parts.append(shapes.plate((x, y, 0.104), (0.03, 0.3, 0.012), 0.015, lamp, 0.003))
            parts.append(shapes.box((x, y + step / 2, 0.022), (RAIL_WIDTH + 0.016, 0.09, 0.172), paints.ivory, 0.05))
    return parts


def lower_turn(colour, paints):
    """The lane's foot, about the dock: feed rollers held in a coloured bumper."""
    paint, lamp = kit.lacquer(kit.LANE_COLOURS[colour]), studio.lamp(kit.LANE_LIGHTS[colour], 1.1)
    parts = [shapes.plate((0, 0.14, -0.13), (1.22, 0.62, 0.16), 0.16, paints.rubber, 0.03)]
    parts += [shapes.cylinder((0, y, -0.035), 0.062, 0.86, paints.steel, 0.015, (0, 90, 0)) for y in (0.32, 0.18, 0.04)]
    horseshoe = [(-0.52, 0.24, 0), (-0.52, 0.05, 0), (-0.52, -0.16, 0), (-0.28, -0.16, 0)]
    horseshoe += [(-x, y, z) for x, y, z in reversed(horseshoe)]
    parts.append(shapes.sweep(shapes.eased(horseshoe), shapes.rounded_rectangle(0.2, 0.2, 0.075), paint))
    parts.append(shapes.plate((0, -0.17, 0.098), (0.5, 0.09, 0.014), 0.045, paints.glass, 0.004))
    parts.append(shapes.plate((0, -0.17, 0.104), (0.44, 0.046, 0.014), 0.023, lamp, 0.004))
    for side in BOTH:
        parts.append(shapes.box((side * 0.52, 0.215, 0.005), (0.235, 0.17, 0.23), paints.ivory, 0.06))
        parts.append(shapes.cylinder((side * 0.52, 0.215, 0.12), 0.03, 0.014, paints.slate, 0.005))
    return parts


def receiver(colour, paints):
    paint, lamp = kit.lacquer(kit.LANE_COLOURS[colour]), studio.lamp(kit.LANE_LIGHTS[colour], 1.1)
    hood = shapes.placed(shapes.prism(HOOD_PROFILE, -0.705, 0.705, paint, 0.12), (0, 0, 0), (90, 0, 90))
    parts = [hood, *display(lamp, paints), *roof_fittings(lamp, paints), *curtain(paints),
             shapes.box((0, -0.115, 1.975), (0.8, 0.04, 0.075), paints.warm_lamp, 0.018)]
    for side in BOTH:
        x = side * POST_X
        parts += [shapes.box((x, 0.27, 1.05), (POST_WIDTH, 0.54, 2.1), paint, 0.06),
                  shapes.box((x, 0, 1.1), (0.085, 0.02, 1.0), paints.glass, 0.009),
                  shapes.box((x, 0.02, 0.13), (POST_WIDTH + 0.014, 0.2, 0.3), paints.ivory, 0.06)]
        parts += [shapes.box((x, -0.008, 0.79 + 0.31 * i), (0.045, 0.02, 0.25), lamp, 0.009) for i in range(3)]
    return parts


def display(lamp, paints):
    """On the hood's slope: a lit suitcase between two pairs of arrows."""
    parts = [shapes.plate((0, 0, 0), (1.1, 0.5, 0.07), 0.13, paints.ivory, 0.028),
             shapes.plate((0, 0, 0.03), (0.98, 0.39, 0.02), 0.085, paints.glass, 0.006),
             shapes.plate((0, -0.03, 0.04), (0.32, 0.21, 0.01), 0.04, lamp, 0),
             shapes.tube(shapes.eased([(x, y, 0.04) for x, y in ((-0.06, 0.07), (-0.06, 0.13), (0.06, 0.13),
                                                                 (0.06, 0.07))]), 0.013, lamp)]
    for side in BOTH:
        parts.append(shapes.box((side * 0.088, -0.03, 0.044), (0.02, 0.22, 0.01), paints.glass, 0))
        parts += [kit.chevron((side * 0.33, y, 0.04), 0.15, 0.04, lamp) for y in (-0.05, 0.04)]
    (front_y, front_z), (back_y, back_z) = HOOD_PROFILE[1:3]
    slope = math.degrees(math.atan2(back_z - front_z, back_y - front_y))
    shapes.group(parts, (0, (front_y + back_y) / 2, (front_z + back_z) / 2), (slope, 0, 0))
    return parts


def roof_fittings(lamp, paints):
    roof = HOOD_PROFILE[2][1]
    parts = [shapes.cylinder((0, 0.42, roof + 0.015), 0.125, 0.06, paints.steel, 0.018),
             shapes.ball((0, 0.42, roof + 0.06), 0.09, lamp)]
    return parts + [shapes.plate((side * x, 0.41, roof), (0.04, 0.15, 0.012), 0.02, paints.navy, 0.004)
                    for side in BOTH for x in (0.27, 0.37, 0.47)]


def curtain(paints, flaps=6):
    width = MOUTH_WIDTH / flaps
    rubber = kit.matt("303B52")
    return [shapes.plate(((i + 0.5) * width - MOUTH_WIDTH / 2, 0.04, MOUTH_HEIGHT - 0.08), (width - 0.012, 0.66, 0.025),
                         0.04, rubber, 0.01, (80 + 4 * (i % 2), 0, 0)) for i in range(flaps)]


def closed_throat(paints):
    """A shutter behind the curtain, and a striped barrier across it."""
    for slat in range(9):
        shapes.box((0, 0.14, 0.1 + slat * 0.2), (MOUTH_WIDTH + 0.1, 0.06, 0.19), paints.navy, 0.028)
    stripes = kit.hazard_paint(0.13)
    for lean, y in ((20, 0.04), (-20, -0.02)):
        board = shapes.box((0, 0, 0), (1.2, 0.2, 0.04), stripes, 0.015, (0, 0, lean))
        shapes.group([board], (0, y - 0.1, 0.8), (55, 0, 0))
    alarm = [shapes.cylinder((0, 0, 0), 0.17, 0.05, paints.ivory, 0.02),
             shapes.cylinder((0, 0, 0.02), 0.135, 0.04, paints.red, 0.012),
             shapes.box((0, 0, 0.04), (0.18, 0.05, 0.02), paints.ivory, 0.008)]
    shapes.group(alarm, (0, -0.19, 0.88), (45, 0, 0))

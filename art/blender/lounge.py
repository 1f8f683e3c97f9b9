"""The menu's room, in metres: the game's bags wait before one tall window."""

from bags import build_bag
from interior import LAMPLIGHT, WARM_LIGHT, brass, potted_plant, render_room, tiled_floor
from lib import shapes, studio
from night_film import glowing, level_camera, light_panel, spot_light, strip_light, unmirrored
from themes import framing

EYE_HEIGHT = 1.5
FOCAL_LENGTH = 2000  # pixels
EYE_ROW = 1130
WALL = 6.0  # distance
PIXEL = WALL / FOCAL_LENGTH  # metres at the wall
WINDOW_WIDTH = 3.04
WINDOW_CORNER = 0.62

# model, colour, (x, y), heading, height in metres
LUGGAGE = (("SuitcaseClassic", "Blue", (-0.13, 4.2), 20, 0.72),
           ("SuitcaseWide", "Yellow", (0.38, 4.32), -24, 0.56),
           ("TravelBackpack_v1", "Green", (-0.5, 4.02), 196, 0.47),
           ("TravelDuffel_v1", "Purple", (0.27, 3.94), -14, 0.31))


def wall_height(row):
    return EYE_HEIGHT + (EYE_ROW - row) * PIXEL


SILL = wall_height(framing.VIEW_HEIGHT)
LINTEL = wall_height(framing.MENU_GLASS_TOP)


def window_outline(margin, distance):
    """Up the right side, over the rounded top and down the left side."""
    half, radius = WINDOW_WIDTH / 2 + margin, WINDOW_CORNER + margin
    top = shapes.rounded_rectangle(2 * half, 2 * (LINTEL + margin), radius, steps=20)
    return [(x, distance, z) for x, z in [(half, 0), *top[:len(top) // 2], (-half, 0)]]


def window_surround():
    """Padded bands step out from the glass; a strip of warm light runs behind the first."""
    for margin, colour in ((0.035, "6A7FA8"), (0.25, "3A4C74"), (0.56, "2C3C60"), (0.87, "26354F"), (1.18, "26354F")):
        section = shapes.rounded_rectangle(0.07 if margin < 0.1 else 0.32, 0.2, 0.03, 5)
        shapes.sweep(window_outline(margin, WALL + 0.1), section, studio.material(colour, 0.45), side=(0, 1, 0))
    unmirrored(shapes.tube(window_outline(0.08, WALL + 0.02), 0.007, glowing("FFB870", 1.7), side=(0, 1, 0)))


def sill():
    shapes.box((0, WALL + 0.1, SILL / 2), (5, 0.2, SILL), studio.material("26354F"))
    slat = studio.material("7C6250")
    for x in range(-24, 25):
        shapes.box((x * 0.07, WALL, SILL / 2), (0.052, 0.04, SILL), slat, 0.016)
    shapes.box((0, WALL + 0.02, SILL - 0.01), (5, 0.3, 0.06), studio.material("53677A", 0.3), 0.025)
    strip_light((0, WALL - 0.09, SILL - 0.05), 5, WARM_LIGHT, 9, tilt=10)


def pendant(x, height):
    """A brass bell on a cord, with a bulb showing under its rim."""
    bell = [(0.115, 0), (0.112, 0.025), (0.095, 0.065), (0.06, 0.1), (0.022, 0.118), (0.016, 0.16)]
    parts = [shapes.lathe(bell, brass()),
             unmirrored(shapes.ball((0, 0, -0.002), 0.045, glowing(LAMPLIGHT, 7))),
             unmirrored(shapes.cylinder((0, 0, -0.003), 0.108, 0.004, glowing(WARM_LIGHT, 2))),
             shapes.cylinder((0, 0, 2), 0.003, 3.8, studio.material("26354F"))]
    shapes.group(parts, (x, 5.2, height))
    spot_light((x, 5.0, height - 0.1), (x, 5.0, 0), LAMPLIGHT, 130, 62, 0.1).visible_glossy = False


def bench():
    cloth = studio.material("4A8C9C", 0.6)
    parts = [shapes.box((x, 0, 0.27), (0.4, 0.42, 0.09), cloth, 0.04) for x in (-0.42, 0, 0.42)]
    parts += [shapes.box((x, 0.22, 0.47), (0.39, 0.08, 0.3), cloth, 0.038, (-12, 0, 0)) for x in (-0.42, 0, 0.42)]
    parts += [shapes.tube(shapes.eased([(x, -0.17, 0.22), (x, -0.19, 0.42), (x, 0.2, 0.42)]), 0.012, brass(), side=(1, 0, 0))
              for x in (-0.21, 0.21, 0.63)]
    parts.append(shapes.box((0, 0, 0.215), (1.34, 0.42, 0.035), studio.material("1E2A44"), 0.015))
    parts += [shapes.cylinder((x, y, 0.1), 0.022, 0.2, brass()) for x in (-0.42, 0.42) for y in (-0.16, 0.16)]
    shapes.group(parts, (-1.27, 5.05, 0), (0, 0, 14), 0.72)


def luggage():
    for model, colour, (x, y), heading, height in LUGGAGE:
        bag = build_bag(model, colour)
        levels = [vertex.co.z for vertex in bag.data.vertices]
        scale = height / (max(levels) - min(levels))
        bag.scale = (scale,) * 3
        shapes.placed(bag, (x, y, -min(levels) * scale), (0, 0, heading))


def lights():
    studio.ambient("6078B8", 0.5)
    spot_light((2.1, 2.5, 2.2), (0, 4.15, 0.3), "FFEBD0", 480, 46, 0.4)
    spot_light((-2.2, 2.4, 1.4), (0, 4.1, 0.4), "9FC0FF", 95, 42, 0.5)
    spot_light((0, 4.9, 3.2), (0, 4.1, 0), WARM_LIGHT, 470, 46, 0.3).visible_glossy = False
    spot_light((0, 2.5, 2.4), (0, WALL, 3.6), "FFEBD0", 260, 88, 0.6)


def build():
    level_camera(EYE_HEIGHT, FOCAL_LENGTH, EYE_ROW, framing.HEIGHT)
    tiled_floor(0.62, (4, 8), WALL + 0.1, roughness=0.2)
    window_surround()
    sill()
    for side in (-1, 1):
        pendant(side * 1.1, wall_height(870))
    bench()
    potted_plant((1.17, 5.1, 0), 0.78, seed=1)
    luggage()
    lights()


def hang_view(view):
    light_panel(view, framing.WIDTH * PIXEL, WALL + 0.2, SILL, wall_height(0))


render_room("lounge", build, hang_view)

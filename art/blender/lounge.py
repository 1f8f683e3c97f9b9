"""The menu's room, in metres: the game's bags wait before one tall window."""

from bags import build_bag
from interior import LAMPLIGHT, WARM_LIGHT, brass, globe_lamp, potted_plant, render_room, tiled_floor
from lib import shapes, studio
from night_film import glowing, level_camera, light_panel, spot_light
from themes import framing

EYE_HEIGHT = 1.5
FOCAL_LENGTH = 2000  # pixels
EYE_ROW = 1130
WALL = 6.0  # distance
PIXEL = WALL / FOCAL_LENGTH  # metres at the wall
WINDOW_WIDTH = 3.16
WINDOW_CORNER = 0.62

# model, colour, (x, y), heading, height in metres
LUGGAGE = (("SuitcaseClassic", "Blue", (-0.13, 4.2), 20, 0.80),
           ("SuitcaseWide", "Yellow", (0.42, 4.32), -24, 0.60),
           ("TravelBackpack_v1", "Green", (-0.53, 3.98), 196, 0.50),
           ("TravelDuffel_v1", "Purple", (0.29, 3.86), -14, 0.33))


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
    for margin, colour in ((0.05, "3C4E70"), (0.27, "26354F"), (0.58, "1E2A44"), (0.89, "182238"), (1.2, "182238")):
        section = shapes.rounded_rectangle(0.1 if margin < 0.1 else 0.32, 0.2, 0.045, 5)
        shapes.sweep(window_outline(margin, WALL + 0.1), section, studio.material(colour, 0.45), side=(0, 1, 0))
    shapes.tube(window_outline(0.105, WALL + 0.02), 0.011, studio.lamp(WARM_LIGHT, 4), side=(0, 1, 0))


def glazing_bars():
    steel = studio.material("26354F", 0.35)
    shapes.box((0, WALL + 0.1, wall_height(690)), (WINDOW_WIDTH, 0.05, 0.026), steel, 0.008)
    for side in (-1, 1):
        shapes.box((side * 1.42, WALL + 0.1, LINTEL / 2), (0.03, 0.07, LINTEL), steel, 0.01)


def sill():
    shapes.box((0, WALL + 0.1, SILL / 2), (5, 0.2, SILL), studio.material("26354F"))
    shapes.box((0, WALL + 0.02, SILL - 0.01), (5, 0.3, 0.06), studio.material("53677A", 0.3), 0.025)
    shapes.box((0, WALL - 0.06, SILL - 0.05), (5, 0.02, 0.012), studio.lamp(WARM_LIGHT, 9), 0)


def pendant(x, height, radius):
    y = 5.2
    globe_lamp((x, y, height), radius, 5)
    shapes.placed(shapes.lathe([(0.55 * radius, 0), (0.45 * radius, 0.025), (0.015, 0.05), (0.012, 0.09)], brass()), (x, y, height + 0.85 * radius))
    shapes.cylinder((x, y, height + 2), 0.004, 4, studio.material("53677A"))


def bench():
    cloth = studio.material("B8683C", 0.6)
    parts = [shapes.box((x, 0, 0.3), (0.44, 0.46, 0.14), cloth, 0.06) for x in (-0.45, 0, 0.45)]
    parts.append(shapes.box((0, 0, 0.215), (1.34, 0.42, 0.035), studio.material("1E2A44"), 0.015))
    parts += [shapes.cylinder((x, y, 0.1), 0.016, 0.2, brass()) for x in (-0.58, 0.58) for y in (-0.16, 0.16)]
    shapes.group(parts, (-1.5, 5.25, 0), (0, 0, 8))


def luggage():
    for model, colour, (x, y), heading, height in LUGGAGE:
        bag = build_bag(model, colour)
        levels = [vertex.co.z for vertex in bag.data.vertices]
        scale = height / (max(levels) - min(levels))
        bag.scale = (scale,) * 3
        shapes.placed(bag, (x, y, -min(levels) * scale), (0, 0, heading))


def lights():
    studio.ambient("5068B0", 0.3)
    spot_light((1.3, 2.2, 3.0), (0, 4.15, 0.25), "FFE2B8", 330, 46, 0.4)
    spot_light((-2.2, 2.6, 1.6), (0, 4.1, 0.4), "7FA8FF", 70, 42, 0.5)
    spot_light((0, 4.7, 3.6), (0, 4.35, 0), LAMPLIGHT, 240, 42, 0.3).visible_glossy = False


def build():
    level_camera(EYE_HEIGHT, FOCAL_LENGTH, EYE_ROW, framing.HEIGHT)
    tiled_floor(0.62, (4, 8), WALL + 0.1, roughness=0.2)
    window_surround()
    glazing_bars()
    sill()
    pendant(-1.13, wall_height(800) - 0.1, 0.105)
    pendant(1.15, wall_height(740) - 0.1, 0.085)
    bench()
    potted_plant((1.24, 5.2, 0), 0.95, seed=1)
    luggage()
    lights()


def hang_view(view):
    light_panel(view, framing.WIDTH * PIXEL, WALL + 0.2, SILL, wall_height(0))


render_room("lounge", build, hang_view)

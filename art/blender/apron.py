"""The apron of each theme: an airliner at its jet bridge, a baggage train and the runway's lights."""

import numpy as np

from airliner import build_airliner
from lib import shapes, studio
from lib.launch import script_arguments
from night_film import expose, glowing, level_camera, light_panel, spot_light, unmirrored
from themes import framing, scratch
from themes.noise import fractal_noise
from themes.palettes import PALETTES

FAR_EDGE = 380  # metres; the painted vista takes over from here
STAND = (3.5, 77, 0)
STAND_HEADING = 27
FLOODLIGHT = "FFD9A0"
BAG_COLOURS = ("3E8FF2", "F4C84A", "4FC487", "DD45F5")


def ground(snowy):
    concrete = studio.material("4C5C84" if snowy else "4A5474", 0.3)
    shapes.box((0, FAR_EDGE / 2, -0.5), (400, FAR_EDGE, 1), concrete, 0)
    if snowy:
        snowdrifts()
    else:
        grass = studio.material("16303C", 0.9)
        for near, far in ((132, 175), (260, FAR_EDGE)):
            shapes.box((0, (near + far) / 2, 0), (400, far - near, 0.2), grass, 0)


def snowdrifts():
    """Snow lies everywhere but on the stand and the runway."""
    rows, columns = 420, 420
    y = np.geomspace(52, FAR_EDGE, rows)[:, None].repeat(columns, 1)
    x = y * np.linspace(-0.42, 0.42, columns)
    from_stand = np.hypot((x + 1) / 24, (y - STAND[1]) / 19) - 1
    from_runway = abs(y - 215) / 36 - 1
    cover = np.minimum(from_stand, from_runway) + 0.05 * fractal_noise(x.shape, (30, 50), seed=2, octaves=2)
    z = np.tanh(12 * cover) * (0.8 + 0.17 * fractal_noise(x.shape, (20, 36), seed=6, octaves=2))
    corners = [i * columns + j for i in range(rows - 1) for j in range(columns - 1)]
    shapes.solid(np.dstack([x, y, z]).reshape(-1, 3), [(c, c + 1, c + columns + 1, c + columns) for c in corners],
                 studio.material("CCE2FA", 0.8))


def stripe(path, width, paint):
    section = [(-width / 2, 0), (width / 2, 0), (width / 2, 0.02), (-width / 2, 0.02)]
    return shapes.sweep([(x, y, 0.01) for x, y in path], section, paint)


def markings():
    yellow, white, joint = studio.material("F4C84A"), studio.material("B8C4DC"), studio.material("262E46")
    lead_in = [point[:] for point in shapes.eased([(-24, 0), (25, 0), (48, 22), (20, 60)], 4)]
    parts = [stripe(lead_in, 0.45, yellow), stripe([(-13, -2.5), (-13, 2.5)], 0.45, yellow)]
    parts += [stripe([(x, side * 18), (x + 2, side * 18)], 0.35, white) for x in range(-20, 24, 4) for side in (-1, 1)]
    for offset in range(-66, 67, 12):
        parts += [stripe([(offset, -60), (offset, 40)], 0.1, joint), stripe([(-60, offset - 24), (60, offset - 24)], 0.1, joint)]
    shapes.group(parts, STAND, (0, 0, STAND_HEADING))
    for x in range(-100, 100, 14):
        stripe([(x, 215), (x + 7, 215)], 3, white)


def field_lights():
    rows = ((130, 7, "3C7CFF", 0.17), (178, 8, "FFC878", 0.23), (256, 10, "FFC878", 0.28), (340, 17, "50FFA0", 0.3))
    for distance, spacing, colour, radius in rows:
        lamp = glowing(colour, 22)
        for x in np.arange(-0.4 * distance, 0.4 * distance, spacing):
            unmirrored(shapes.ball((x, distance, 0.9), radius, lamp))


def traveller(x, size):
    """Head and shoulders against a window of the jet bridge."""
    shade = studio.material("4A3448", 0.9)
    parts = [shapes.plate((0, 0, 0.3), (0.62, 0.75, 0.04), 0.26, shade, turn=(90, 0, 0)),
             shapes.cylinder((0, 0, 0.9), 0.19, 0.04, shade, turn=(90, 0, 0))]
    return shapes.group(parts, (x, -1.68, 4.78), scale=size)


def jet_bridge(livery_colour):
    livery = studio.material(livery_colour)
    cladding, dark = studio.material("A4B2CC", 0.4), studio.material("1A2236", 0.7)
    parts = [shapes.box((-15, 0, 5.3), (24, 3.2, 3.5), cladding, 0.5),
             shapes.box((-3.2, 0, 5.3), (3.8, 4.0, 4.1), cladding, 0.7),
             shapes.box((-15, 0, 7.1), (24, 2.2, 0.3), dark, 0.1),
             shapes.box((-7, 0, 1.0), (1.0, 4, 0.6), studio.material("F4C84A"), 0.2),
             shapes.ball((-3.6, -1, 7.55), 0.2, glowing("FFA030", 25))]
    parts += [shapes.box((x, 0, 5.3), (0.36, 3.8, 3.9), dark, 0.17) for x in np.arange(-1.1, 1.5, 0.42)]
    parts += [shapes.plate((x, -1.6, 5.55), (1.75, 1.55, 0.1), 0.25, glowing("FFC878", 1.15), turn=(90, 0, 0))
              for x in np.arange(-6.6, -26, -2.1)]
    parts += [traveller(x, size) for x, size in ((-8.9, 1), (-13.2, 1), (-12.5, 0.72), (-17, 1))]
    parts.append(shapes.box((-15.5, -1.6, 4.3), (21, 0.1, 0.3), livery, 0.04))
    for y in (-1.3, 1.3):
        parts += [shapes.cylinder((-7, y, 2.4), 0.28, 2.8, cladding), shapes.cylinder((-7, 1.6 * y, 0.65), 0.65, 0.5, dark, 0.18, (90, 0, 0))]
    shapes.group(parts, (-7.6, 75, 0), (0, 0, -9))
    spot_light((-19, 72.5, 3.4), (-19, 70, 0), FLOODLIGHT, 2600, 150, 0.5).visible_glossy = False


def wheeled(length, body):
    tyre = studio.material("12151E", 0.7)
    return [shapes.box((0, 0, 0.75), (length, 1.6, 0.5), body, 0.18)] + [
        shapes.cylinder((x * 0.32 * length, y * 0.75, 0.38), 0.38, 0.3, tyre, 0.1, (90, 0, 0)) for x in (-1, 1) for y in (-1, 1)]


def baggage_train():
    yellow, steel = studio.material("F0B030", 0.4), studio.material("8494B0", 0.4)
    tug = wheeled(2.9, yellow) + [shapes.box((0.7, 0, 1.15), (1.4, 1.4, 0.6), yellow, 0.22),
                                  shapes.box((-0.55, 0, 1.55), (1.3, 1.35, 1.1), studio.material("14203C", 0.15), 0.15),
                                  shapes.box((-0.55, 0, 2.15), (1.55, 1.55, 0.2), yellow, 0.09),
                                  shapes.ball((-0.55, 0, 2.38), 0.14, glowing("FFA030", 30)),
                                  spot_light((1.7, 0, 1), (7, 0, 0), "FFF0D0", 900, 70)]
    wagons = [shapes.group(tug)]
    for wagon in (1, 2):
        bags = [shapes.box((x, 0, z), (0.95, 1.25, 0.5), studio.material(BAG_COLOURS[(i + wagon) % 4]), 0.15)
                for i, (x, z) in enumerate(((-0.55, 1.25), (0.5, 1.25), (0.05, 1.77)))]
        wagons.append(shapes.group(wheeled(2.6, steel) + bags, (-3.1 * wagon, 0, 0)))
    shapes.group(wagons, (-12.6, 66, 0), (0, 0, -6), 0.95)


def floodlight_mast(x, distance, height):
    steel = studio.material("56648A")
    shapes.cylinder((x, distance, height / 2), 0.16, height, steel)
    shapes.box((x, distance, height), (2.7, 0.4, 0.8), steel, 0.15)
    for offset in (-0.85, 0, 0.85):
        shapes.ball((x + offset, distance - 0.3, height - 0.05), 0.26, glowing(FLOODLIGHT, 14))
    spot_light((x, distance - 1.5, height - 1), (x - 9, distance - 12, 0), FLOODLIGHT, 12000, 110, 1).visible_glossy = False


def night_lights(palette):
    studio.ambient(palette.night_light, 0.55)
    studio.sun((0.3, -0.35, -0.9), "9FB8FF", 1.1 if palette.snowy else 0.5, 20)
    spot_light((-4, 40, 24), (1, 75, 3), "FFE4C0", 54000, 60, 4)
    spot_light((22, 62, 6), (16.5, 81, 9.5), "FFF4E4", 15000, 40, 2)  # on the fin
    spot_light((-12, 52, 12), (-16, 68, 2.5), FLOODLIGHT, 9000, 60, 1)  # on the bridge and the baggage train


def vista_behind(theme):
    metres = FAR_EDGE / framing.APRON_FOCAL_LENGTH
    vista = scratch.fetch(f"vista-{theme}")[:framing.HORIZON]
    light_panel(vista, framing.WIDTH * metres, FAR_EDGE, 0, framing.HORIZON * metres)


def render_apron(theme):
    palette = PALETTES[theme]
    studio.new_scene()
    level_camera(framing.APRON_EYE_HEIGHT, framing.APRON_FOCAL_LENGTH, framing.HORIZON - framing.APRON_TOP,
                 framing.VIEW_HEIGHT - framing.APRON_TOP)
    ground(palette.snowy)
    markings()
    field_lights()
    build_airliner(STAND, STAND_HEADING, palette.livery)
    jet_bridge(palette.livery)
    baggage_train()
    floodlight_mast(29.5, 100, 17)
    night_lights(palette)
    vista_behind(theme)
    scratch.keep(f"apron-{theme}", expose(samples=96))


for name in script_arguments():
    render_apron(name)

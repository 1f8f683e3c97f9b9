"""Everything beyond the apron, for each theme."""

from . import foreground, landmarks, sky, terrain
from .canvas import gradient, light
from .city import District, paint_district
from .framing import HORIZON

WARM_WINDOWS = ("FFD691", "FFC070", "FFE8C0")
# column, size, wall colour
VILLAGE = ((146, 12, "2F6AA8"), (120, 17, "B8383C"), (200, 14, "D8A040"), (312, 13, "2E8070"), (282, 20, "B8383C"),
           (372, 16, "C85838"), (640, 12, "D8A040"), (612, 18, "B8383C"), (696, 15, "2F6AA8"))


def paint_classic(canvas):
    canvas.cover(gradient({0: "070D24", 600: "0F1C4A", 950: "1F3A7C", 1130: "4560A4", 1210: "9A84A8", HORIZON: "E8A890"}))
    sky.paint_stars(canvas, 520, seed=1)
    sky.paint_moon(canvas, 560, 1078, 46, "FFF3D6")  # below the game's header buttons
    banks = [(860, 1052, 240, 30), (130, 930, 280, 46), (1010, 850, 230, 40), (420, 1110, 230, 20)]
    sky.paint_clouds(canvas, banks, shade="2A3C7C", lit="8C9CD8", light_step=-9, seed=20)
    landmarks.paint_departure(canvas, 430, 790)
    terrain.paint_hills(canvas, 58, 420, gradient({1160: "35488A", HORIZON: "7470A4"}), seed=3)
    terrain.paint_hills(canvas, 26, 260, gradient({1195: "283A78", HORIZON: "54589A"}), seed=13)
    town = District("2C3A72", "8A78A0", WARM_WINDOWS, (4, 5), 0.8)
    paint_district(canvas, town, {0: 20, 330: 30, 480: 74, 620: 50, 720: 20, 1080: 26}, (14, 26), seed=2)
    terrain.paint_treeline(canvas, light("16224A"), seed=4)
    landmarks.paint_hangar(canvas, 350, 68)
    landmarks.paint_hangar(canvas, 495, 56)
    landmarks.paint_control_tower(canvas, 190, cab=148)


def paint_tokyo(canvas):
    canvas.cover(gradient({0: "0C0A28", 600: "1C1450", 900: "3E2278", 1080: "8A3890", 1180: "E0609C", HORIZON: "FF9CA0"}))
    sky.paint_stars(canvas, 300, seed=2)
    sky.paint_moon(canvas, 330, 790, 40, "FFE6E0")
    banks = [(90, 850, 260, 30), (900, 900, 300, 44), (480, 1050, 260, 20), (1000, 1060, 200, 22)]
    sky.paint_clouds(canvas, banks, shade="46287C", lit="D068AC", light_step=9, seed=31)
    landmarks.paint_departure(canvas, 760, 780)
    terrain.paint_volcano(canvas, 370, 208, haze="B0509C")
    neon = ("FF3EA5", "30E0FF", "FFC840", "9A6BFF", "FF3EA5", "30E0FF")
    far = District("4A2C80", "D060A8", ("FFC8E8", "C8E0FF"), (4, 5), 0.55)
    near = District("1A1644", "8A3494", ("9FE4FF", "FFD691", "FFB8E0"), (5, 6), 0.9, neon)
    paint_district(canvas, far, {0: 70, 300: 52, 520: 84, 760: 150, 1080: 180}, (18, 32), seed=5)
    landmarks.paint_lattice_tower(canvas, 630, 350)
    paint_district(canvas, near, {0: 60, 300: 56, 480: 84, 630: 50, 760: 120, 1080: 150}, (28, 44), seed=9)
    landmarks.paint_pagoda(canvas, 140)
    for x, radius in ((30, 40), (88, 32), (200, 34), (250, 25)):
        landmarks.paint_blossom(canvas, x, radius, seed=x)


def paint_new_york(canvas):
    canvas.cover(gradient({0: "061026", 600: "0C2048", 880: "1C4076", 1050: "4C6494", 1160: "C08878", HORIZON: "FFB068"}))
    sky.paint_stars(canvas, 240, seed=3)
    sky.paint_moon(canvas, 770, 790, 36, "FFF0CC")
    banks = [(980, 835, 240, 26), (150, 930, 320, 50), (820, 980, 300, 30), (200, 1080, 260, 20)]
    sky.paint_clouds(canvas, banks, shade="28406E", lit="C0907E", light_step=9, seed=44)
    landmarks.paint_departure(canvas, 400, 770)
    for x, lean in ((470, -0.34), (900, 0.16)):
        sky.paint_searchlight(canvas, x, lean, light("C8DCFF", 0.3))
    far = District("3C4A7C", "D8946E", WARM_WINDOWS, (4, 5), 0.5)
    middle = District("202E58", "B07458", WARM_WINDOWS, (5, 6), 1.1)
    near = District("121A38", "7A4C44", WARM_WINDOWS + ("C8E4FF",), (6, 7), 1.4)
    paint_district(canvas, far, {0: 60, 300: 90, 480: 200, 800: 240, 1080: 200}, (20, 34), seed=6)
    paint_district(canvas, middle, {0: 30, 380: 44, 500: 170, 800: 200, 1080: 215}, (30, 44), seed=7)
    landmarks.paint_arched_spire(canvas, middle, 790, 262)
    landmarks.paint_deco_spire(canvas, middle, 615, 372, "FFE0A0")
    paint_district(canvas, near, {0: 0, 440: 0, 500: 90, 800: 110, 1080: 150}, (36, 52), seed=11)
    landmarks.paint_suspension_bridge(canvas, piers=(130, 390), water_row=HORIZON)


def paint_iceland(canvas):
    canvas.cover(gradient({0: "040C1E", 600: "081A38", 950: "0E3254", 1150: "1A5A70", HORIZON: "3A8890"}))
    sky.paint_stars(canvas, 900, seed=4)
    sky.paint_aurora(canvas, [(-80, 760), (300, 880), (560, 830), (800, 740), (1160, 800)], 230, 0.26, seed=3)
    sky.paint_aurora(canvas, [(-80, 1030), (330, 1070), (560, 1020), (740, 980), (930, 975), (1160, 900)], 270, 0.62, seed=8)
    peaks = [(60, 300, 165), (250, 330, 205), (420, 290, 135), (600, 340, 150), (790, 300, 190), (1010, 320, 175)]
    terrain.paint_snowy_ridge(canvas, peaks, haze="1F4C74", seed=14)
    landmarks.paint_basalt_church(canvas, 500, 150)
    for cottage in VILLAGE:
        landmarks.paint_cottage(canvas, *cottage)


def paint_airfield(canvas):
    foreground.paint_field_lights(canvas, seed=1)
    foreground.paint_runway(canvas, vanishing_x=690, near_x=480)


def paint_bay(canvas):
    foreground.paint_boat(canvas, 440, HORIZON + 33, "B02840", "FFA050")


def paint_river(canvas):
    foreground.paint_boat(canvas, 270, HORIZON + 35, "E08A28", "FFD691")


def paint_snowfield(canvas):
    foreground.paint_snowbank(canvas, HORIZON - 1, seed=2)
    for x, height in ((52, 34), (76, 44), (238, 30), (420, 34), (440, 25), (566, 30), (742, 40), (765, 30), (930, 42), (1024, 36)):
        foreground.paint_fir(canvas, x, HORIZON + 8, height)
    foreground.paint_snowbank(canvas, HORIZON + 14, seed=5)
    foreground.paint_snowbank(canvas, HORIZON + 31, seed=9)


VISTAS = {"Classic": paint_classic, "Tokyo": paint_tokyo, "NewYork": paint_new_york, "Iceland": paint_iceland}
FOREGROUNDS = {"Classic": paint_airfield, "Tokyo": paint_bay, "NewYork": paint_river, "Iceland": paint_snowfield}

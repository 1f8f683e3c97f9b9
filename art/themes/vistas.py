"""Everything beyond the apron, for each theme."""

from . import landmarks, sky, terrain
from .canvas import gradient, light
from .city import District, paint_district
from .framing import HORIZON

WARM_WINDOWS = ("FFD691", "FFC070", "FFE8C0")


def paint_classic(canvas):
    canvas.cover(gradient({0: "070D24", 600: "0F1C4A", 950: "1F3A7C", 1130: "4560A4", 1210: "9A84A8", HORIZON: "E8A890"}))
    sky.paint_stars(canvas, 520, seed=1)
    sky.paint_moon(canvas, 610, 1000, 50, "FFF3D6")
    banks = [(800, 1048, 260, 30), (130, 930, 280, 46), (1010, 850, 230, 40), (330, 1120, 300, 20)]
    sky.paint_clouds(canvas, banks, shade="2A3C7C", lit="8C9CD8", light_step=-9, seed=20)
    landmarks.paint_departure(canvas, 430, 790)
    terrain.paint_hills(canvas, 58, 420, gradient({1160: "35488A", HORIZON: "7470A4"}), seed=3)
    town = District("2C3A72", "8A78A0", WARM_WINDOWS, (4, 5), 0.8)
    paint_district(canvas, town, {0: 20, 330: 30, 480: 74, 620: 50, 720: 20, 1080: 26}, (14, 26), seed=2)
    terrain.paint_treeline(canvas, light("16224A"), seed=4)
    landmarks.paint_hangar(canvas, 400, 62)
    landmarks.paint_hangar(canvas, 540, 52)
    landmarks.paint_control_tower(canvas, 230)


def paint_tokyo(canvas):
    canvas.cover(gradient({0: "0C0A28", 600: "1C1450", 900: "3E2278", 1080: "8A3890", 1180: "E0609C", HORIZON: "FF9CA0"}))
    sky.paint_stars(canvas, 300, seed=2)
    sky.paint_moon(canvas, 235, 800, 40, "FFE6E0")
    banks = [(90, 850, 260, 30), (900, 900, 300, 44), (480, 1050, 260, 20), (1000, 1060, 200, 22)]
    sky.paint_clouds(canvas, banks, shade="46287C", lit="D068AC", light_step=9, seed=31)
    landmarks.paint_departure(canvas, 850, 760)
    terrain.paint_volcano(canvas, 330, 225, haze="B0509C")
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
    sky.paint_moon(canvas, 860, 790, 36, "FFF0CC")
    banks = [(980, 835, 240, 26), (150, 930, 320, 50), (820, 980, 300, 30), (200, 1080, 260, 20)]
    sky.paint_clouds(canvas, banks, shade="28406E", lit="C0907E", light_step=9, seed=44)
    landmarks.paint_departure(canvas, 400, 770)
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
    sky.paint_aurora(canvas, [(-80, 1030), (330, 1070), (560, 1000), (620, 960), (880, 1020), (1160, 900)], 270, 0.62, seed=8)
    peaks = [(60, 300, 165), (250, 330, 205), (420, 290, 135), (600, 340, 150), (790, 300, 190), (1010, 320, 175)]
    terrain.paint_snowy_ridge(canvas, peaks, haze="2E6484", seed=14)
    landmarks.paint_basalt_church(canvas, 500, 150)
    village = [(110, 13, "B8383C"), (160, 16, "2F6AA8"), (215, 13, "D8A040"), (275, 18, "B8383C"), (335, 14, "2E8070"),
               (395, 16, "C85838"), (595, 16, "B8383C"), (648, 13, "D8A040"), (700, 15, "2F6AA8")]
    for cottage in village:
        landmarks.paint_cottage(canvas, *cottage)


VISTAS = {"Classic": paint_classic, "Tokyo": paint_tokyo, "NewYork": paint_new_york, "Iceland": paint_iceland}

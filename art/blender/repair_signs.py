"""The sign that floats over the broken lane, lying flat under a camera that looks almost straight down."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import kit
from kit import BOTH
from lib import pictures, shapes, studio
from lib.paths import TITLE_FONT

PIXELS = (450, 450)
VIEW_SIZE = (2, 2)
PITCH = math.radians(80)
CAPTION_Y = -0.335  # the game writes its caption here


def board(paints):
    """A speech bubble that points down at the receiver, with a medallion on top."""
    shapes.plate((0, -0.22, -0.08), (1.84, 0.92, 0.16), 0.27, paints.yellow, 0.078)
    shapes.plate((0, -0.63, -0.09), (0.42, 0.42, 0.15), 0.07, paints.yellow, 0.06, (0, 0, 45))
    shapes.plate((0, CAPTION_Y, 0), (1.6, 0.44, 0.05), 0.16, kit.matt("FBF1DC"), 0.022)
    shapes.placed(shapes.prism(shapes.circle(0.5, 96), -0.14, 0.06, paints.yellow, 0.06), (0, 0.42, 0))
    shapes.placed(shapes.prism(shapes.circle(0.42, 96), 0, 0.07, kit.matt("1C2A48"), 0.012), (0, 0.42, 0))
    for side in BOTH:
        shapes.cylinder((side * 0.68, 0.05, 0), 0.085, 0.04, paints.navy, 0.012)
        shapes.ball((side * 0.68, 0.05, 0.01), 0.06, studio.lamp("FF5A2A", 1.2))


def crossed_tools(paints):
    shapes.group(kit.screwdriver(paints.red, paints), (0, 0.42, 0.1), (0, 0, 45), 1.22)
    shapes.group(kit.wrench(paints.ivory), (0.02, 0.44, 0.13), (0, 0, -45), 0.68)


def lettered(picture):
    """The Russian sign carries its own caption."""
    ink = Image.new("L", PIXELS)
    ImageDraw.Draw(ink).text((PIXELS[0] / 2, PIXELS[1] * (1 - CAPTION_Y) / 2), "РЕМОНТ", fill=255, anchor="mm",
                             font=ImageFont.truetype(str(TITLE_FONT), 70), stroke_width=1)
    return pictures.over(pictures.flat("091426", np.asarray(ink) / 255), picture)


def sign():
    paints = kit.begin()
    board(paints)
    crossed_tools(paints)
    studio.camera((0, 0, 0), VIEW_SIZE, PIXELS, PITCH)
    return pictures.with_shadow(kit.photograph(glow=10), (0, 6), 7, 0.6, margin=8)


blank = sign()
pictures.save_sprite(blank, "Presentation01/RepairSignOwnedTextless", mipmaps=True)
pictures.save_sprite(lettered(blank), "Presentation01/RepairSignOwned", mipmaps=True)

"""The sign that floats over the broken lane, lying flat under a camera that looks almost straight down."""

import math

import kit
from kit import BOTH
from lib import pictures, shapes, studio

PIXELS = (450, 450)
VIEW_SIZE = (2, 2)
PITCH = math.radians(80)
CAPTION_Y = -0.335  # the game writes its caption here


def gear(radius, surface, teeth=8):
    tooth = [(-0.3, 0.78), (-0.17, 1), (0.17, 1), (0.3, 0.78)]
    outline = [(radius * reach * math.cos(angle), radius * reach * math.sin(angle)) for index in range(teeth)
               for angle, reach in (((index + share) * math.tau / teeth, reach) for share, reach in tooth)]
    return shapes.prism(outline, 0, 0.06, surface, 0.02)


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


def mending_picture(paints):
    """Stands in for the caption: a gear between the two ends of a belt."""
    parts = [gear(0.17, paints.navy), shapes.cylinder((0, 0, 0.05), 0.06, 0.03, paints.ivory, 0.01)]
    for side in BOTH:
        parts.append(shapes.plate((side * 0.46, 0, 0.02), (0.48, 0.19, 0.04), 0.095, paints.navy))
        parts += [shapes.cylinder((side * x, 0, 0.04), 0.05, 0.02, paints.yellow, 0.008) for x in (0.32, 0.46, 0.6)]
    shapes.group(parts, (0, CAPTION_Y, 0.02))


def sign(*extras):
    paints = kit.begin()
    for build in (board, crossed_tools, *extras):
        build(paints)
    studio.camera((0, 0, 0), VIEW_SIZE, PIXELS, PITCH)
    return pictures.with_shadow(kit.photograph(glow=10), (0, 6), 7, 0.6, margin=8)


pictures.save_sprite(sign(), "Presentation01/RepairSignOwnedTextless", mipmaps=True)
pictures.save_sprite(sign(mending_picture), "Presentation01/RepairSignOwned", mipmaps=True)

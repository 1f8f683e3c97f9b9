"""Photographs the parts of the four lanes."""

import math

import numpy as np

import kit
import lane_parts
from lib import pictures, studio

UNITS_PER_PIXEL = 0.00416
RECEIVER_PIXELS = (343, 520)
SPAN_PIXELS = (277, 870)
TURN_PIXELS = (332, 152)
BELT_PIXELS = (184, 384)
RECEIVER_FOOT_ROW = 489
MOUTH_COLUMNS = (30, 313)
MOUTH_TOP_ROW = 225
MOUTH_DUSK_ROWS = (470, 250)  # over these the mouth darkens whatever rides into it
CONVEYORS = "ProductionArt/V9/Machine/Conveyors"


def resource(part, colour):
    if colour == "Purple":
        return f"ProductionArt/V10/Machine/Conveyors/Purple/QXR_Conveyor{part}_Purple_v10"
    return f"{CONVEYORS}/{colour}/QXR_Conveyor{part}_{colour}_v9"


def frame(pixels, origin_row):
    """Frames a picture of `pixels` that shows the scene's origin on `origin_row`."""
    centre = (0, (origin_row - pixels[1] / 2) * UNITS_PER_PIXEL)
    kit.frame(centre, [count * UNITS_PER_PIXEL for count in pixels], pixels)


def mouth_dusk():
    rows, columns = np.indices(RECEIVER_PIXELS[::-1])
    inside = (columns > MOUTH_COLUMNS[0]) & (columns < MOUTH_COLUMNS[1]) & (rows > MOUTH_TOP_ROW)
    return pictures.flat(pictures.SHADOW_COLOUR, 0.8 * inside * pictures.smooth_step(rows, *MOUTH_DUSK_ROWS) ** 1.5)


def receiver(colour):
    paints = kit.begin()
    lane_parts.receiver(colour, paints)
    kit.ground(0, paints)
    frame(RECEIVER_PIXELS, RECEIVER_FOOT_ROW)
    return pictures.over(kit.photograph(), mouth_dusk())


def span(colour):
    paints = kit.begin()
    lane_parts.rails(colour, SPAN_PIXELS[1] * UNITS_PER_PIXEL / math.sin(studio.PITCH), paints)
    kit.ground(-0.12, paints)
    frame(SPAN_PIXELS, SPAN_PIXELS[1])
    return kit.photograph(64, glow=9)


def lower_turn(colour):
    paints = kit.begin()
    lane_parts.lower_turn(colour, paints)
    kit.ground(-0.3, paints)
    frame(TURN_PIXELS, TURN_PIXELS[1] / 2)
    return kit.photograph(glow=9)


def belt():
    lane_parts.belt(kit.begin())
    kit.frame((0, 0), (lane_parts.BELT_WIDTH, lane_parts.BELT_TILE * math.sin(studio.PITCH)), BELT_PIXELS)
    return pictures.degrain(studio.render(192), tolerance=0.012)


def throat_insert():
    paints = kit.begin()
    lane_parts.closed_throat(paints)
    kit.ground(0, paints)
    frame(RECEIVER_PIXELS, RECEIVER_FOOT_ROW)
    return kit.photograph()


for lane in kit.LANE_COLOURS:
    for name, make in (("Receiver", receiver), ("SpanFrameExtended", span), ("LowerTurn", lower_turn)):
        pictures.save_sprite(make(lane), resource(name, lane), mipmaps=True)
pictures.save_sprite(belt(), f"{CONVEYORS}/QXR_ConveyorBeltSurface_Common_v9", mipmaps=True, wrap="repeat")
pictures.save_sprite(throat_insert(), f"{CONVEYORS}/Yellow/QXR_YellowBrokenThroatInsert_v9", mipmaps=True)

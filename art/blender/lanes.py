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
TUNNEL_ROWS = (270, 40)  # of the span: over these the belt darkens under the receiver
SPAN_END_ROW = 800  # the game puts the span above the lower turn, so the rails must stop where the turn begins
CONVEYORS = "ProductionArt/V9/Machine/Conveyors"


def resource(part, colour):
    if colour == "Purple":
        return f"ProductionArt/V10/Machine/Conveyors/Purple/QXR_Conveyor{part}_Purple_v10"
    return f"{CONVEYORS}/{colour}/QXR_Conveyor{part}_{colour}_v9"


def frame(pixels, origin_row):
    """Frames a picture of `pixels` that shows the scene's origin on `origin_row`."""
    centre = (0, (origin_row - pixels[1] / 2) * UNITS_PER_PIXEL)
    kit.frame(centre, [count * UNITS_PER_PIXEL for count in pixels], pixels)


def in_tunnel(picture):
    """The shade lies on the span, not in the receiver's mouth, whose every visible pixel would hide the bags."""
    rows = np.indices(picture.shape[:2])[0]
    shade = 0.85 * pictures.smooth_step(rows, *TUNNEL_ROWS) ** 1.3
    between_rails = np.maximum.accumulate(picture[..., 3], axis=1) \
        * np.maximum.accumulate(picture[:, ::-1, 3], axis=1)[:, ::-1]
    return pictures.over(pictures.flat(pictures.SHADOW_COLOUR, shade * between_rails), picture)


def receiver(colour):
    paints = kit.begin()
    lane_parts.receiver(colour, paints)
    kit.ground(0, paints)
    frame(RECEIVER_PIXELS, RECEIVER_FOOT_ROW)
    return kit.photograph()


def span(colour):
    paints = kit.begin()
    lane_parts.rails(colour, SPAN_PIXELS[1] * UNITS_PER_PIXEL / math.sin(studio.PITCH), paints)
    kit.ground(-0.12, paints)
    frame(SPAN_PIXELS, SPAN_PIXELS[1])
    picture = in_tunnel(kit.photograph(glow=9))
    picture[SPAN_END_ROW:, :, 3] = 0
    return picture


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

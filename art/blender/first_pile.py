"""The 2D prototype's first pile: one heap, photographed whole and cut into the pictures that its manifest lists.

Three bags lie loose on top, posed exactly as the game draws them once they are picked up. Each has a picture
of its own with its shadow in it. The heap beneath is a jigsaw: a piece for each bag that shows, and a piece of
context under each loose bag.
"""

import json
from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Matrix, Vector
from scipy import ndimage

import bag_poses
import bags
import heap
from lib import pictures, shapes, studio
from lib.paths import ASSETS

LAYOUT = ASSETS / "Layouts/QXR_AuthoredPile_P01_v1.json"
MANIFEST = ASSETS / "Layouts/QXR_AuthoredPile_P01_FirstPeel_v1.json"
PICTURE = "ProductionArt/V12/LuggageRest/Pile01/Owners/{}_{}_v1"
SOURCE_SIZE = (864, 1920)  # the whole view, in the manifest's pixels
PIXELS_PER_UNIT = 100
FIRST_ROW, ROWS = 960, 864  # the part of the view that is photographed
SAMPLES = 64
OUTLINE_SAMPLES = 16
JIGSAW_PIECES = 27
OVERLAP = 3  # pixels that a piece shares with its neighbours, so that filtering opens no seam
SHADOW_REACH = 56  # pixels around a loose bag
FLOOR_SHADOW_REACH = 50
FLOOR_COLOUR = "2E3C60"
CUE_WIDTH = 3  # pixels
CUE_OPACITY = 0.85
CUE_COLOUR = "DDFFF2"
BURIED = ((-0.6, -4.4), (0.8, -4.8))  # where the two foundation bags lie, out of sight
BURIED_WIDTH = 220


@dataclass(frozen=True)
class LooseBag:
    """The name, the carry scale and the context's rectangle are the game's own."""
    name: str
    bag_id: int
    carry_scale: float
    context: tuple


BLOCKED = LooseBag("P01-P06", 43, 0.62, (392, 988, 584, 1234))
PRIMARY = LooseBag("P01-G04", 44, 0.9, (330, 1011, 529, 1275))
ALTERNATE = LooseBag("P01-B05", 45, 0.55, (200, 1330, 327, 1554))
LOOSE = (BLOCKED, PRIMARY, ALTERNATE)  # in the order they are laid down, and drawn


def colour_of(record):
    return "Purple" if record["color"] == "Red" else record["color"]


def source_pixel(u, v):
    return round(SOURCE_SIZE[0] / 2 + u * PIXELS_PER_UNIT), round(SOURCE_SIZE[1] / 2 - v * PIXELS_PER_UNIT)


def rectangle_about(u, v, half_width, half_height):
    column, row = source_pixel(u, v)
    return column - half_width, row - half_height, column + half_width, row + half_height


def window(rectangle):
    """The part of a photograph that a rectangle of the manifest covers."""
    left, top, right, bottom = rectangle
    return np.s_[top - FIRST_ROW:bottom - FIRST_ROW, left:right]


def bounds(mask):
    rows, columns = ndimage.find_objects(mask.astype(int))[0]
    return columns.start, rows.start + FIRST_ROW, columns.stop, rows.stop + FIRST_ROW


def distance_from(mask):
    return ndimage.distance_transform_edt(~mask)


# The scene

def set_stage():
    studio.new_scene().cycles.sample_clamp_indirect = 0.6  # the glints of metal corners would speckle the crevices
    studio.hall_lights()
    middle = (SOURCE_SIZE[1] / 2 - FIRST_ROW - ROWS / 2) / PIXELS_PER_UNIT
    pixels = (SOURCE_SIZE[0], ROWS)
    studio.camera(studio.view_point(0, middle), [length / PIXELS_PER_UNIT for length in pixels], pixels)


def deal_records(pile, records):
    """Paints the heap, and gives each of its bags a record of its colour from the layout."""
    on_top = [records[loose.bag_id] for loose in LOOSE]
    spare = [record for record in reversed(records[len(BURIED):]) if record not in on_top]
    by_colour = {colour: [record for record in spare if colour_of(record) == colour] for colour in bags.SHELL_COLOURS}
    painted = [(colour_of(record), Vector((record["x"], record["y"]))) for record in on_top]
    return [by_colour[colour].pop(0) for colour in heap.scatter_colours(pile, map(colour_of, spare), painted)]


def loose_bag(loose, record, below):
    bag = bag_poses.posed(bag_poses.BASE_POSES[record["owner"]], colour_of(record))
    bag.data.transform(bag_poses.turn(record["rotation"], heap.TOWARD_VIEWER)
                       @ Matrix.Scale(record["scale"] * loose.carry_scale, 4))
    heap.lay_on(below, bag, record["x"], record["y"])
    return bag


def show(solid, catching=()):
    """Only `solid` is seen, with the shadows that it casts on `catching`."""
    for thing in bpy.context.scene.objects:
        if thing.type == "MESH":
            thing.hide_render = thing not in (*solid, *catching)
            thing.is_shadow_catcher = thing in catching


def identify(things):
    """For each pixel, the index of the thing seen there, or -1."""
    marker = studio.lamp("000000", 1)
    nodes = marker.node_tree.nodes
    nodes["Principled BSDF"].inputs["Specular"].default_value = 0
    marker.node_tree.links.new(nodes.new("ShaderNodeObjectInfo").outputs["Color"],
                               nodes["Principled BSDF"].inputs["Emission"])
    for index, thing in enumerate(things):
        thing.color = studio.linear(f"{index * 6:02X}0000")
    show(things)
    bpy.context.view_layer.material_override = marker
    shot = studio.render(1)
    bpy.context.view_layer.material_override = None
    return np.where(shot[..., 3] > 0.5, np.rint(shot[..., 0] * 255 / 6), -1).astype(int)


def photograph(solid, catching, reach):
    """The solid things with their shadow, which fades out within `reach` pixels of them; and their own alpha."""
    show(solid)
    cover = studio.render(OUTLINE_SAMPLES)[..., 3]
    near = distance_from(cover > 0.5)
    left, top, right, bottom = bounds(near < reach)
    render = bpy.context.scene.render
    render.use_border = True
    render.border_min_x, render.border_max_x = left / SOURCE_SIZE[0], right / SOURCE_SIZE[0]
    render.border_min_y, render.border_max_y = (1 - (row - FIRST_ROW) / ROWS for row in (bottom, top))
    show(solid, catching)
    shot = pictures.degrain(studio.render(SAMPLES))
    render.use_border = False
    return pictures.masked(shot, pictures.smooth_step(near, reach, reach / 3)), cover


# The pictures

def role(name, record, rectangle):
    return {"logicalId": name, "bagId": record["id"], **dict(zip(("left", "top", "right", "bottom"), rectangle))}


def with_cue(picture, cover):
    """A pale contour, sheer enough for the colour of the game's pickup cue to show through it."""
    contour = pictures.smooth_step(ndimage.gaussian_filter(cover, CUE_WIDTH), 0.04, 0.3)
    return pictures.over(pictures.flat(CUE_COLOUR, CUE_OPACITY * contour * (1 - cover)), picture)


def save_loose(loose, record, picture, cover):
    """The game lifts a bag from the middle of its picture, so the picture is centred on the bag."""
    left, top, right, bottom = bounds(picture[..., 3] > 0.01)
    column, row = source_pixel(record["x"], record["y"])
    reach = max(column - left, right - column), max(row - top, bottom - row)
    rectangle = rectangle_about(record["x"], record["y"], *reach)
    shown = picture if loose is BLOCKED else with_cue(picture, cover)
    pictures.save_sprite(shown[window(rectangle)], PICTURE.format(loose.name, "Rest"))
    return role(loose.name, record, rectangle)


def backed(whole):
    """Paints the floor in under deep shadow: opaque pieces can overlap, while sheer ones would show their seams."""
    return pictures.over(whole, pictures.flat(FLOOR_COLOUR, pictures.smooth_step(whole[..., 3], 0.55, 0.8)))


def jigsaw_piece(whole, region):
    """Only opaque pixels overlap: a shadow drawn twice would be darker."""
    return pictures.masked(whole, region | (distance_from(region) <= OVERLAP) & (whole[..., 3] > 0.99))


def save_context(loose, whole, covered):
    """Returns the region that the context took."""
    inside = np.zeros_like(covered)
    inside[window(loose.context)] = True
    region = covered & ndimage.binary_erosion(inside, iterations=OVERLAP) & (whole[..., 3] > 0.99)
    piece = jigsaw_piece(whole, region)
    pictures.save_sprite(piece[window(loose.context)], PICTURE.format(loose.name, "StaticContext"))
    return region


def spare_names():
    """By colour, the names that the loose bags leave free."""
    taken = {loose.name for loose in LOOSE}
    return {colour: iter([name for number in range(1, 13) if (name := f"P01-{colour[0]}{number:02}") not in taken])
            for colour in bags.SHELL_COLOURS}


def save_jigsaw(whole, seen, contexts, records):
    """The bags that show most get a piece each, and share the rest of the picture by nearness."""
    areas = np.bincount(seen[(seen >= 0) & ~contexts], minlength=len(records))
    chosen = sorted(np.argsort(-areas, kind="stable")[:JIGSAW_PIECES])
    nearest = ndimage.distance_transform_edt(~np.isin(seen, chosen), return_distances=False, return_indices=True)
    owners = np.where((whole[..., 3] > 0.004) & ~contexts, seen[tuple(nearest)], -1)
    names = spare_names()
    for index in chosen:
        name = next(names[colour_of(records[index])])
        piece = jigsaw_piece(whole, owners == index)
        rectangle = bounds(ndimage.binary_dilation(piece[..., 3] > 0, iterations=2))
        pictures.save_sprite(piece[window(rectangle)], PICTURE.format(name, "Rest"))
        yield role(name, records[index], rectangle)


def foundation_role(number, record, place):
    return role(f"P01-F{number:02}", record, rectangle_about(*place, BURIED_WIDTH // 2, BURIED_WIDTH // 2)) | {
        "resourcePath": "", "presentationOwner": record["owner"], "rotation": record["rotation"],
        "sortingOrder": record["sortingOrder"]}


def save_manifest(foundations, roles):
    def listed(entries):
        return "[\n" + ",\n".join(f"    {json.dumps(entry)}" for entry in entries) + "\n  ]"
    fields = {"version": '"1"', "sourceWidth": SOURCE_SIZE[0], "sourceHeight": SOURCE_SIZE[1],
              "primaryBagId": PRIMARY.bag_id, "alternateBagId": ALTERNATE.bag_id, "blockedBagId": BLOCKED.bag_id,
              "revealHostBagId": BLOCKED.bag_id, "localRevealResourcePath": '""',
              "foundationRoles": listed(foundations), "roles": listed(roles)}
    MANIFEST.write_text("{\n" + ",\n".join(f'  "{key}": {value}' for key, value in fields.items()) + "\n}\n")


def main():
    records = json.loads(LAYOUT.read_text())["bags"]
    set_stage()
    pile = heap.pour()
    poured = deal_records(pile, records)
    floor = shapes.box(heap.CENTRE, (16, 16, 0.002), studio.material(FLOOR_COLOUR, 0.8), radius=0)
    whole = backed(photograph(pile, [floor], FLOOR_SHADOW_REACH)[0])
    seen = identify(pile)

    roles, contexts = [], np.zeros(seen.shape, bool)
    for loose in LOOSE:
        record = records[loose.bag_id]
        bag = loose_bag(loose, record, pile)
        picture, cover = photograph([bag], [*pile, floor], SHADOW_REACH)
        roles.append(save_loose(loose, record, picture, cover))
        contexts |= save_context(loose, whole, cover > 0.5)
        pile.append(bag)

    roles += save_jigsaw(whole, seen, contexts, poured)
    save_manifest([foundation_role(i + 1, records[i], place) for i, place in enumerate(BURIED)], roles)


main()

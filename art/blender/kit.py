"""What the hall's machines share: paints, markings, and the way they are photographed."""

import math

import bpy

from lib import pictures, shapes, studio

BOTH = (-1, 1)
LANE_COLOURS = {"Blue": "2F82EE", "Green": "4DBE4E", "Yellow": "F7B92E", "Purple": "B23BE3"}
LANE_LIGHTS = {"Blue": "62C2FF", "Green": "7DF07E", "Yellow": "FFD257", "Purple": "E486FF"}
MASK_SAMPLES = 24
GLINTS = [((-0.75, 0.1, -0.65), "FFF3E0", 2.6), ((0.75, -0.1, -0.65), "BFD8FF", 1.8), ((0, -1, -0.25), "FFD691", 0.8)]

# Half of an airliner seen from above, nose up, from the nose round to the tail.
HALF_AIRLINER = [(0.04, 0.98), (0.1, 0.88), (0.125, 0.7), (0.125, 0.34), (0.95, -0.2), (0.95, -0.38), (0.125, -0.12),
                 (0.1, -0.62), (0.38, -0.84), (0.38, -0.97), (0.02, -0.87)]
AIRLINER = HALF_AIRLINER + [(-x, y) for x, y in reversed(HALF_AIRLINER)]


class Paints:
    """Made anew for each scene."""

    def __init__(self):
        self.ink = matt("0C121D")
        self.rubber = studio.material("1A212D", 0.6)
        self.navy = studio.material("26354A", 0.45)
        self.slate = studio.material("43566E", 0.45)
        self.steel = studio.material("C9D5E4", 0.28, metallic=0.7)
        self.ivory = studio.material("E9E6DE", 0.35, coat=0.3)
        self.glass = studio.material("0A1220", 0.25)
        self.yellow = lacquer(LANE_COLOURS["Yellow"])
        self.red = lacquer("E2483A")
        self.warm_lamp = studio.lamp("FFB65E", 1.25)
        self.brass = studio.material("D9AE62", 0.35, metallic=0.5)


def matt(colour):
    """For broad, dark faces, which any gloss would turn grey."""
    surface = studio.material(colour, 0.6)
    surface.node_tree.nodes["Principled BSDF"].inputs["Specular"].default_value = 0.06
    return surface


def lacquer(colour):
    return studio.material(colour, 0.36, coat=0.8)


def ceiling():
    """Light that comes from above and not from the floor, so that round things shade and metal has a horizon."""
    tree = bpy.context.scene.world.node_tree
    direction, axes, tones = (tree.nodes.new(f"ShaderNode{kind}") for kind in ("TexCoord", "SeparateXYZ", "ValToRGB"))
    low, high = tones.color_ramp.elements
    low.color, high.color, high.position = studio.linear("4A5C90"), studio.linear("BCCDF5"), 0.8
    tree.links.new(direction.outputs["Generated"], axes.inputs[0])
    tree.links.new(axes.outputs["Z"], tones.inputs[0])
    tree.links.new(tones.outputs[0], tree.nodes["Background"].inputs["Color"])


def glints():
    """Lights that show only as gloss along rounded edges."""
    for direction, colour, strength in GLINTS:
        studio.sun(direction, colour, strength, 34).visible_diffuse = False


def begin():
    """An empty, lit scene; returns its paints."""
    studio.new_scene()
    studio.hall_lights()
    ceiling()
    glints()
    return Paints()


def frame(centre, view_size, pixels):
    """Aims the game's camera at `centre`, given in the view's own units."""
    studio.camera(studio.view_point(*centre), view_size, pixels)


def unseen(parts):
    """Keeps parts out of the picture, but not their shadows."""
    for part in parts:
        part.visible_camera = False


def ground(height, paints):
    """The hall's floor, which belongs to the backdrop: here it only stops light from below."""
    unseen([shapes.box((0, 0, height - 0.05), (40, 40, 0.1), paints.navy, radius=0)])


def chevron(centre, width, thickness, surface, rise=0.004):
    """An arrowhead lying flat and pointing along y."""
    half, drop = width / 2, width * 0.36
    outline = [(0, 0), (-half, -drop), (-half, -drop - thickness), (0, -thickness), (half, -drop - thickness),
               (half, -drop)]
    return shapes.placed(shapes.prism([(x, y + (drop + thickness) / 2) for x, y in outline], 0, rise, surface), centre)


def hazard_paint(stripe_width):
    """Yellow and black stripes, slanting across the object's own x and y."""
    surface = studio.material("000000", 0.45)
    nodes, links = surface.node_tree.nodes, surface.node_tree.links
    position, slant, repeat, stripes = (nodes.new(f"ShaderNode{kind}")
                                        for kind in ("TexCoord", "VectorMath", "Math", "ValToRGB"))
    slant.operation, repeat.operation = "DOT_PRODUCT", "FRACT"
    slant.inputs[1].default_value = (0.5 / stripe_width, -0.5 / stripe_width, 0)
    stripes.color_ramp.interpolation = "CONSTANT"
    dark, light = stripes.color_ramp.elements
    dark.color, light.color, light.position = studio.linear("1A212D"), studio.linear(LANE_COLOURS["Yellow"]), 0.5
    links.new(position.outputs["Object"], slant.inputs[0])
    links.new(slant.outputs["Value"], repeat.inputs[0])
    links.new(repeat.outputs[0], stripes.inputs[0])
    links.new(stripes.outputs[0], nodes["Principled BSDF"].inputs["Base Color"])
    return surface


def wrench(surface, thickness=0.07):
    """A spanner one unit long, lying flat along y with its open jaw away from the viewer."""
    jaw = [(0.19 * math.cos(angle), 0.33 + 0.19 * math.sin(angle)) for angle in map(math.radians, range(-65, 66, 13))]
    half = [(0.075, -0.4), (0.062, 0.12), *jaw, (0.075, 0.35), (0.03, 0.3)]
    outline = half + [(-x, y) for x, y in reversed(half)]
    eye = shapes.hoop([(x, y - 0.46, thickness / 2) for x, y in shapes.circle(0.095)],
                      shapes.rounded_rectangle(0.075, thickness * 1.1, 0.02), surface)
    return [shapes.prism(outline, 0, thickness, surface, 0.016), eye]


def screwdriver(grip, paints):
    return [shapes.cylinder((0, -0.16, 0), 0.06, 0.24, grip, 0.04, (90, 0, 0)),
            shapes.cylinder((0, -0.03, 0), 0.048, 0.04, paints.ivory, 0.012, (90, 0, 0)),
            shapes.cylinder((0, 0.1, 0), 0.021, 0.26, paints.steel, 0.005, (90, 0, 0)),
            shapes.box((0, 0.25, 0), (0.062, 0.08, 0.026), paints.steel, 0.01)]


def photograph(samples=160, glow=14):
    """The finished picture, with a haze of `glow` pixels around its lamps. It leaves the scene unlit."""
    for surface in bpy.data.materials:
        surface.cycles.sample_as_light = False  # small lamps would take half of the samples from the key light
    picture = pictures.degrain(studio.render(samples))
    for light in bpy.data.lights:
        light.energy = 0
    studio.ambient("000000")
    bpy.context.scene.cycles.max_bounces = 0
    return pictures.with_glow(picture, studio.render(MASK_SAMPLES), glow)


def coverage(parts):
    """How much of each pixel shows one of `parts`."""
    for other in set(bpy.context.scene.objects) - set(parts):
        other.is_holdout = True
    return studio.render(MASK_SAMPLES)[..., 3]

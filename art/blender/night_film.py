"""Cameras, lights and development for night scenes, whose lamps are brighter than white."""

import math
import os
import tempfile

import bpy
import numpy as np
from mathutils import Vector

from lib import shapes, studio
from themes.framing import WIDTH

PANEL_CEILING = 0.9  # brighter points of a light panel would speckle the floor
GUIDE_TOLERANCE = 0.09  # in albedo and normal: any greater difference is an edge
SMOOTHING_STEPS = ((1, 1.2), (2, 0.5), (4, 0.2), (7, 0.09))  # (reach in pixels, tolerance in log brightness)


def level_camera(eye_height, focal_length, horizon_row, height):
    """Looks along y with upright verticals; `focal_length` is in pixels."""
    scene = bpy.context.scene
    scene.camera = eye = studio.link("Camera", bpy.data.cameras.new("Camera"))
    shapes.placed(eye, (0, 0, eye_height), (90, 0, 0))
    eye.data.sensor_fit = "HORIZONTAL"
    eye.data.lens = eye.data.sensor_width * focal_length / WIDTH
    eye.data.shift_y = (horizon_row - height / 2) / WIDTH
    scene.render.resolution_x, scene.render.resolution_y = WIDTH, height


def spot_light(position, target, colour, watts, cone, radius=0.2):
    light = studio.point_light(position, colour, watts, radius)
    light.data.type = "SPOT"
    light.data.spot_size = math.radians(cone)
    light.data.spot_blend = 1
    light.rotation_euler = (Vector(target) - Vector(position)).to_track_quat("-Z", "Y").to_euler()
    return light


def strip_light(position, length, colour, watts, tilt=0):
    """A long, thin light along x that shines down, or `tilt` degrees away from the viewer."""
    light = studio.link("Strip", bpy.data.lights.new("Strip", "AREA"))
    light.data.shape = "RECTANGLE"
    light.data.size, light.data.size_y = length, 0.02
    light.data.color = studio.linear(colour)[:3]
    light.data.energy = watts
    light.visible_glossy = light.visible_camera = False
    return shapes.placed(light, position, (tilt, 0, 0))


def unmirrored(thing):
    """Keeps a small, bright thing out of reflections and bounced light, where it would only make speckles."""
    thing.visible_glossy = thing.visible_diffuse = thing.visible_shadow = False
    return thing


def glowing(colour, strength):
    """A lamp's surface that takes no samples from the real lights."""
    surface = studio.lamp(colour, strength)
    surface.cycles.sample_as_light = False
    return surface


def light_panel(pixels, width, distance, bottom, top):
    """An upright picture that the camera does not see, but which shines on the scene and shows in its floor."""
    rows, columns = pixels.shape[:2]
    image = bpy.data.images.new("Panel", columns, rows, float_buffer=True)
    image.pixels.foreach_set(np.dstack([np.minimum(pixels, PANEL_CEILING), np.ones((rows, columns), np.float32)])[::-1].ravel())
    surface = glowing("FFFFFF", 1)
    nodes = surface.node_tree.nodes
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image
    surface.node_tree.links.new(texture.outputs["Color"], nodes["Principled BSDF"].inputs["Emission"])
    corners = [(0, 0), (1, 0), (1, 1), (0, 1)]
    panel = shapes.solid([((u - 0.5) * width, distance, (bottom, top)[v]) for u, v in corners], [range(4)], surface)
    for loop, point in zip(panel.data.loops, panel.data.uv_layers.new().data):
        point.uv = corners[loop.vertex_index]
    panel.visible_camera = panel.visible_shadow = False
    return panel


def switch_lamps_off():
    studio.ambient("000000")
    for light in list(bpy.data.lights):
        bpy.data.lights.remove(light)
    for surface in bpy.data.materials:
        if surface.node_tree:
            surface.node_tree.nodes["Principled BSDF"].inputs["Emission"].default_value = (0, 0, 0, 1)


def expose(samples):
    """The scene in premultiplied linear light, without grain."""
    colour, albedo, normal = _render_passes(samples, ("Image", "Denoising Albedo", "Denoising Normal"))
    guide = np.dstack([np.sqrt(albedo[..., :3]), 0.6 * normal[..., :3], colour[..., 3]])
    light = colour[..., :3]
    for reach, tolerance in SMOOTHING_STEPS:
        light = _smoothed(light, guide, reach, tolerance)
    return np.dstack([light, colour[..., 3]])


def _render_passes(samples, names):
    scene = bpy.context.scene
    scene.cycles.samples = studio.DRAFT_SAMPLES if os.environ.get("ART_DRAFT") else samples
    bpy.context.view_layer.cycles.denoising_store_passes = True
    scene.use_nodes = True
    tree = scene.node_tree
    tree.nodes.clear()
    layers, output = tree.nodes.new("CompositorNodeRLayers"), tree.nodes.new("CompositorNodeOutputFile")
    output.format.file_format = "OPEN_EXR"
    output.file_slots.clear()
    for name in names:
        tree.links.new(layers.outputs[name], output.file_slots.new(name))
    with tempfile.TemporaryDirectory() as output.base_path:
        bpy.ops.render.render()
        return [_read(f"{output.base_path}/{name}{scene.frame_current:04}.exr") for name in names]


def _read(path):
    image = bpy.data.images.load(path)
    pixels = np.empty((image.size[1], image.size[0], 4), np.float32)
    image.pixels.foreach_get(pixels.ravel())
    return pixels[::-1]


def _smoothed(light, guide, reach, tolerance):
    """Averages each pixel with those of eight neighbours that show the same surface about as brightly."""
    rows, columns = light.shape[:2]
    brightness = np.log(np.maximum(light.mean(2), 0) + 0.01)
    values = np.dstack([light, guide / GUIDE_TOLERANCE, brightness / tolerance])
    padded = np.pad(values, ((reach, reach), (reach, reach), (0, 0)), mode="edge")
    total, weights = 0, 0
    for down, right in np.ndindex(3, 3):
        neighbour = padded[down * reach:down * reach + rows, right * reach:right * reach + columns]
        difference = neighbour[..., 3:] - values[..., 3:]
        weight = np.exp(-0.5 * np.einsum("ijk,ijk->ij", difference, difference))[..., None]
        total, weights = total + neighbour[..., :3] * weight, weights + weight
    return total / weights

"""The one camera, light and set of materials of the game's pictures. For use inside Blender.

Blender's axes: x to the right, y away from the viewer, z up.
"""

import math
import os

import bpy
from mathutils import Vector

from lib import pictures
from lib.paths import WORK

PITCH = math.radians(55)  # of the game's camera, below the horizon
CAMERA_DISTANCE = 40
KEY_DIRECTION = (-0.311, 0.498, -0.809)  # the way the game's two lights shine
FILL_DIRECTION = (0.723, -0.506, -0.469)
DRAFT_SAMPLES = 16  # used when ART_DRAFT is set in the environment


def linear(code):
    """The linear RGBA colour of an sRGB hex code."""
    return (*pictures.to_linear(pictures.rgb(code)).tolist(), 1)


def link(name, data):
    """A new object of the scene."""
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def new_scene():
    """An empty scene on a transparent background."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    scene.render.dither_intensity = 0
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 4
    scene.cycles.caustics_reflective = scene.cycles.caustics_refractive = False
    scene.cycles.sample_clamp_indirect = 2
    scene.cycles.filter_width = 1.3
    return scene


def sun(direction, colour, strength, softness):
    """A light from far away; `softness` is its width in the sky, in degrees."""
    light = link("Sun", bpy.data.lights.new("Sun", "SUN"))
    light.data.color = linear(colour)[:3]
    light.data.energy = strength
    light.data.angle = math.radians(softness)
    light.rotation_euler = Vector(direction).to_track_quat("-Z", "Y").to_euler()
    return light


def point_light(position, colour, watts, radius=0.05):
    light = link("Point", bpy.data.lights.new("Point", "POINT"))
    light.data.color = linear(colour)[:3]
    light.data.energy = watts
    light.data.shadow_soft_size = radius
    light.location = position
    return light


def ambient(colour, strength=1):
    world = bpy.context.scene.world = bpy.data.worlds.new("Ambient")
    world.use_nodes = True
    background = world.node_tree.nodes["Background"]
    background.inputs["Color"].default_value = linear(colour)
    background.inputs["Strength"].default_value = strength


def hall_lights():
    """A warm key over the viewer's right shoulder and a cool fill from the apron, as the bags have in the game."""
    sun(KEY_DIRECTION, "FFEBD0", 3.0, 22)
    sun(FILL_DIRECTION, "7FA8FF", 1.1, 35)
    ambient("8CA2D0", 0.6)


def view_point(u, v, height=0):
    """The point at `height` that the game's camera shows `u` units right of and `v` above the view's centre."""
    return Vector((u, (v - height * math.cos(PITCH)) / math.sin(PITCH), height))


def camera(target, view_size, pixels, pitch=PITCH, yaw=0):
    """An orthographic camera centred on `target`, showing `view_size` (units) on `pixels` (both width, height)."""
    scene = bpy.context.scene
    scene.camera = eye = link("Camera", bpy.data.cameras.new("Camera"))
    eye.data.type = "ORTHO"
    eye.data.sensor_fit = "HORIZONTAL"
    eye.data.ortho_scale = view_size[0]
    eye.rotation_euler = (math.pi / 2 - pitch, 0, yaw)
    eye.location = Vector(target) + eye.rotation_euler.to_matrix() @ Vector((0, 0, CAMERA_DISTANCE))
    scene.render.resolution_x, scene.render.resolution_y = pixels
    tallness = (view_size[1] / pixels[1]) / (view_size[0] / pixels[0])
    scene.render.pixel_aspect_x, scene.render.pixel_aspect_y = max(1, 1 / tallness), max(1, tallness)
    return eye


def material(colour, roughness=0.45, metallic=0, coat=0, name="Paint"):
    """A plain surface; `coat` adds the gloss of lacquer."""
    surface = bpy.data.materials.new(name)
    surface.use_nodes = True
    inputs = surface.node_tree.nodes["Principled BSDF"].inputs
    inputs["Base Color"].default_value = linear(colour)
    inputs["Roughness"].default_value = roughness
    inputs["Metallic"].default_value = metallic
    inputs["Specular"].default_value = 0.35
    inputs["Clearcoat"].default_value = coat
    inputs["Clearcoat Roughness"].default_value = 0.15
    return surface


def lamp(colour, strength=1.5):
    """A glowing surface. It lights only what lies close to it; add a point light for more."""
    surface = material("000000", name="Lamp")
    inputs = surface.node_tree.nodes["Principled BSDF"].inputs
    inputs["Emission"].default_value = linear(colour)
    inputs["Emission Strength"].default_value = strength
    return surface


def render(samples=96):
    """The scene as a picture (see lib.pictures)."""
    scene = bpy.context.scene
    scene.cycles.samples = DRAFT_SAMPLES if os.environ.get("ART_DRAFT") else samples
    path = WORK / f"render-{os.getpid()}.png"
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    picture = pictures.load(path)
    path.unlink()
    return picture

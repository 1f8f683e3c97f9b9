"""The four bags of the heap, as glTF models."""

from lib.launch import run_blender

run_blender("export_bags")

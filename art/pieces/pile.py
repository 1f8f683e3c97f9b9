"""The pictures and the manifest of the 2D prototype's first pile."""

from lib.launch import run_blender

run_blender("first_pile")

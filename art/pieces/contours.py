"""The shells from which the free bags' glowing contours are drawn."""

from lib.launch import run_blender

run_blender("export_contours")

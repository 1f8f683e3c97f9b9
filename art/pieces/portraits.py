"""The pictures of bags in the counter, the statistics and the tour."""

from lib.launch import run_blender

run_blender("bag_portraits")

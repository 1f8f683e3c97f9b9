"""The 2D prototype's atlases of bags and of their shadows."""

from lib.launch import run_blender

run_blender("luggage_atlases")

"""Where things stand in the theme pictures, in pixels from the top left.

The menu shows the whole view through its glass; the game shows the view's lowest rows.
"""

WIDTH = 1080
HEIGHT = 2400

HORIZON = 1250
VIEW_HEIGHT = 1540
MENU_GLASS_TOP = 240
GAME_GLASS_HEIGHT = 700

# The apron is rendered as a strip: the ground, and enough sky for the tail fin and the mast.
APRON_TOP = 1040
APRON_FOCAL_LENGTH = 1500  # pixels
APRON_EYE_HEIGHT = 12.0  # metres

"""Finishing and saving pictures.

A picture is a float array (rows, columns, 4) of sRGB values in 0..1 with straight alpha, top row first.
"""

import io
import json

import numpy as np
from PIL import Image
from scipy import ndimage

from lib.paths import ASSETS

JPEG_QUALITY = 93
SHADOW_COLOUR = "04070F"


def load(path):
    return from_image(Image.open(path))


def from_image(image):
    return np.asarray(image.convert("RGBA"), dtype=np.float32) / 255


def to_image(picture):
    return Image.fromarray(np.rint(np.clip(picture, 0, 1) * 255).astype(np.uint8))


def rgb(code):
    """The sRGB colour of a hex code such as "3E8FF2"."""
    return np.array(list(bytes.fromhex(code)), dtype=np.float32) / 255


def to_linear(colours):
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)


def to_srgb(light):
    return np.where(light <= 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)


def flat(code, alpha):
    """One colour, covering as much as the array `alpha` says."""
    return np.dstack([np.broadcast_to(rgb(code), (*alpha.shape, 3)), alpha]).astype(np.float32)


def premultiplied(picture):
    return np.dstack([picture[..., :3] * picture[..., 3:], picture[..., 3]])


def straight(picture):
    return np.dstack([picture[..., :3] / np.maximum(picture[..., 3:], 1e-6), picture[..., 3]])


def over(top, bottom):
    return straight(premultiplied(top) + premultiplied(bottom) * (1 - top[..., 3:]))


def masked(picture, mask):
    return np.dstack([picture[..., :3], picture[..., 3] * mask])


def resized(picture, size):
    """The picture at `size` (width, height), without dark fringes."""
    channels = [Image.fromarray(channel.astype(np.float32)).resize(size, Image.LANCZOS)
                for channel in np.moveaxis(premultiplied(picture), 2, 0)]
    return np.clip(straight(np.clip(np.dstack(channels), 0, 1)), 0, 1)


def smooth_step(values, start, end):
    """0 at `start`, easing to 1 at `end`."""
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def edge_fade(shape, width):
    """A mask that falls smoothly to nothing over the outer `width` pixels."""
    def ramp(length):
        return smooth_step(np.minimum(np.arange(length), np.arange(length)[::-1]), 0, width)
    return np.outer(ramp(shape[0]), ramp(shape[1]))


def with_shadow(picture, offset, blur, opacity, margin=12):
    """Lays the picture on its own soft shadow, moved by `offset` (right, down) and faded before the picture's edge."""
    shade = ndimage.gaussian_filter(ndimage.shift(picture[..., 3], offset[::-1], order=0), blur)
    return over(picture, flat(SHADOW_COLOUR, shade * opacity * edge_fade(shade.shape, margin)))


def with_glow(picture, lamps, spread):
    """Adds the haze around `lamps`, a picture of the same scene with nothing else lit."""
    light = premultiplied(lamps)[..., :3]
    haze = sum(share * ndimage.gaussian_filter(light, (spread * reach, spread * reach, 0))
               for reach, share in ((0.35, 0.3), (1, 0.6)))
    return np.dstack([1 - (1 - picture[..., :3]) * (1 - haze), picture[..., 3]])


def degrain(picture, radius=2, tolerance=0.025):
    """Averages each pixel with those neighbours that differ by about `tolerance` or less: grain goes, edges stay."""
    rows, columns = picture.shape[:2]
    values = premultiplied(picture)
    padded = np.pad(values, ((radius, radius), (radius, radius), (0, 0)), mode="edge")
    total, weights = np.zeros_like(values), np.zeros((rows, columns, 1), dtype=np.float32)
    for down, right in np.ndindex(2 * radius + 1, 2 * radius + 1):
        neighbour = padded[down:down + rows, right:right + columns]
        weight = np.exp(-np.mean((neighbour - values) ** 2, axis=2, keepdims=True) / (2 * tolerance ** 2))
        total += neighbour * weight
        weights += weight
    return straight(total / weights)


def bleed(picture):
    """Gives every transparent pixel the colour of the nearest visible one, so that filtering leaves no halo."""
    hidden = picture[..., 3] < 0.5 / 255
    rows, columns = ndimage.distance_transform_edt(hidden, return_distances=False, return_indices=True)
    return np.dstack([picture[rows, columns, :3], picture[..., 3]])


def save_sprite(picture, resource, **import_settings):
    """Writes assets/<resource>.png, and its import settings (mipmaps, wrap, pixelsPerUnit) if there are any."""
    _write_if_changed(to_image(bleed(picture)), ASSETS / f"{resource}.png", format="PNG", optimize=True)
    if import_settings:
        (ASSETS / f"{resource}.import.json").write_text(json.dumps(import_settings) + "\n")


def save_opaque(picture, resource):
    """Writes assets/<resource>.jpg."""
    _write_if_changed(to_image(picture).convert("RGB"), ASSETS / f"{resource}.jpg",
                      format="JPEG", quality=JPEG_QUALITY, subsampling=0)


def _write_if_changed(image, path, **encoding):
    """Leaves a file with the same pixels alone: other bytes would only churn the repository."""
    encoded = io.BytesIO()
    image.save(encoded, **encoding)
    if path.exists() and np.array_equal(load(path), load(encoded)):
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(encoded.getvalue())

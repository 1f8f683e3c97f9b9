"""The Tollsand mark, and the intro in which it pours itself and a bell tolls."""
import io
import subprocess
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from lib import mark, pictures
from lib.instruments import bell, pad, vibes
from lib.mastering import levelled, raw_bytes, raw_input_options
from lib.paths import ASSETS, TITLE_FONT, WORK
from lib.synth import add, faded, flutter, in_hall, noise, panned, silence, swell, timeline, unit

MARK_RESOURCE = "UI03/Tollsand"
MARK_PIXELS = 512
VIDEO = ASSETS / "Streaming/Branding/tollsand-intro-v2.mp4"
FRAMES = WORK / "intro"
WIDTH, HEIGHT, FRAME_RATE = 1080, 1920, 30
MARK_ROW, NAME_BASELINE = 850, 1265
NAME, NAME_SIZE, NAME_COLOUR = "TOLLSAND", 104, (244, 236, 219)
LUFS = -19

# Seconds.
SECONDS = 3.2
POUR_AT = 0.45
TOLL_AT = 1.3
FADE_AT = 2.8


def progress(time, start, end):
    return float(np.clip((time - start) / (end - start), 0, 1))


def ease_out(amount):
    return 1 - (1 - amount) ** 3


def ease_in_out(amount):
    return amount * amount * (3 - 2 * amount)


def rasterised(body, left, top, width, height):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{left} {top} {width} {height}">{body}</svg>')
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png))


def pose_at(time):
    return mark.Pose(ring=ease_out(progress(time, 0.03, 1.1)), bar=ease_out(progress(time, 0.2, 0.75)),
                     stem=ease_in_out(progress(time, POUR_AT - 0.1, 0.95)),
                     dunes=ease_out(progress(time, 0.65, TOLL_AT + 0.3)),
                     stars=ease_out(progress(time, TOLL_AT, TOLL_AT + 0.9)))


def grains(time):
    """Sand that leaves the stem's tip and spreads as it falls."""
    rng = np.random.default_rng(4)
    drawn = []
    for born in rng.uniform(POUR_AT, TOLL_AT + 0.15, 170):
        drift, speed, size = rng.normal(0, 42), rng.uniform(120, 260), rng.uniform(1.3, 3.2)
        age = time - born
        if 0 < age < 0.7:
            tip = mark.STEM_TOP + (mark.STEM_TIP - mark.STEM_TOP) * pose_at(born).stem
            drawn.append(f'<circle cx="{drift * age}" cy="{tip + speed * age + 330 * age ** 2}" r="{size}"/>')
    return f'<g fill="{mark.SAND}">{"".join(drawn)}</g>'


def ripple(time, start):
    """A wave of the toll, leaving the ring; it fades towards the bottom to keep clear of the name."""
    spread = progress(time, start, start + 1.3)
    opacity = 0.55 * min(1, spread * 14) * (1 - spread) ** 2
    return (f'<linearGradient id="wave" x2="0" y2=".88"><stop offset=".4" stop-color="{mark.MINT}"/>'
            f'<stop offset="1" stop-color="{mark.MINT}" stop-opacity="0"/></linearGradient>'
            f'<circle r="{mark.RADIUS + 270 * ease_out(spread)}" fill="none" stroke="url(#wave)" '
            f'stroke-width="{6 - 4 * spread}" opacity="{opacity}"/>')


def glow(time):
    """Dies out inside the frame, whose edge must be as black as the screen around it."""
    strength = 0.6 * ease_out(progress(time, 0, 1)) + 0.4 * swell(time - TOLL_AT, 0.25, 1)
    stops = "".join(f'<stop offset="{at}" stop-color="#2B5876" stop-opacity="{(1 - ease_in_out(at)) ** 1.5}"/>'
                    for at in np.linspace(0, 1, 17))
    return f'<radialGradient id="glow">{stops}</radialGradient><circle r="535" fill="url(#glow)" opacity="{strength}"/>'


def scene(time):
    scale = 0.9 + 0.1 * ease_out(progress(time, 0, 1.6)) + 0.03 * swell(time - TOLL_AT, 0.09, 1.5)
    ripples = "".join(ripple(time, TOLL_AT + delay) for delay in (0, 0.16, 0.36))
    return f'{glow(time)}{ripples}<g transform="scale({scale})">{mark.mark(pose_at(time), grains(time))}</g>'


def name_mask(time, oversampling=3):
    """The letters rise one after another from the middle, and drift apart."""
    font = ImageFont.truetype(str(TITLE_FONT), NAME_SIZE * oversampling)
    tracking = (8 + 14 * ease_out(progress(time, TOLL_AT - 0.2, SECONDS))) * oversampling
    left = (WIDTH * oversampling - font.getlength(NAME) - tracking * (len(NAME) - 1)) / 2
    mask = Image.new("L", (WIDTH * oversampling, HEIGHT * oversampling))
    for place, letter in enumerate(NAME):
        start = TOLL_AT - 0.15 + 0.06 * abs(place - (len(NAME) - 1) / 2)
        arrived = ease_out(progress(time, start, start + 0.55))
        x = left + font.getlength(NAME[:place + 1]) - font.getlength(letter) + tracking * place
        y = (NAME_BASELINE + 36 * (1 - arrived)) * oversampling
        ImageDraw.Draw(mask).text((x, y), letter, fill=round(255 * arrived), font=font, anchor="ls")
    return mask.reduce(oversampling)


def save_frame(number):
    time = number / FRAME_RATE
    black = Image.new("RGB", (WIDTH, HEIGHT))
    picture = rasterised(scene(time), -WIDTH / 2, -MARK_ROW, WIDTH, HEIGHT).convert("RGBA")
    frame = Image.composite(picture.convert("RGB"), black, picture.getchannel("A"))
    frame.paste(NAME_COLOUR, mask=name_mask(time))
    gone = ease_in_out(progress(time, FADE_AT, SECONDS - 1 / FRAME_RATE))
    Image.blend(frame, black, gone).save(FRAMES / f"{number:03}.png", compress_level=1)


def soundtrack():
    """Running sand and three rising notes, which the bell resolves into the music's key."""
    rng = np.random.default_rng(5)
    track = silence(2 * SECONDS, stereo=True)  # the spare half takes the echo's tail
    sand = unit(noise(rng, 2, 1800, 5200, stereo=True) * flutter(rng, 2, 220, 0.55))
    add(track, POUR_AT - 0.25, faded(0.05 * sand * swell(timeline(2), 0.6, 5)))
    for at, note, side in ((0.25, "G4", -0.5), (0.6, "Bb4", 0), (0.95, "E5", 0.5)):
        add(track, at, panned(0.4 * vibes(note, 0.75), side))
    add(track, TOLL_AT, panned(0.7 * bell("F4", 1.9) + 0.3 * vibes("F5", 1.9), 0))
    for note, side in (("F3", 0), ("A3", -0.6), ("C4", 0.6)):
        add(track, TOLL_AT - 0.4, panned(0.17 * pad(rng, note, 2.2), side))
    track = in_hall(rng, track, 2, wet=0.3)[:, :len(timeline(SECONDS))]
    return levelled(faded(track, fade_in=0.05, fade_out=0.7), LUFS)


def save_video():
    for folder in (FRAMES, VIDEO.parent):
        folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(save_frame, range(round(SECONDS * FRAME_RATE))))
    sound = soundtrack()
    # BT.601 is what a decoder assumes when it does not read the tag.
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FRAME_RATE), "-i", FRAMES / "%03d.png",
                    *raw_input_options(sound), "-c:v", "libx264", "-crf", "13", "-aq-mode", "3", "-pix_fmt", "yuv420p",
                    "-colorspace", "smpte170m", "-sws_flags", "accurate_rnd", "-c:a", "aac", "-b:a", "160k",
                    "-movflags", "+faststart", VIDEO], input=raw_bytes(sound), check=True)


def save_mark():
    picture = rasterised(mark.mark(), -MARK_PIXELS / 2, -MARK_PIXELS / 2, MARK_PIXELS, MARK_PIXELS)
    pictures.save_sprite(pictures.from_image(picture), MARK_RESOURCE, mipmaps=True)


if __name__ == "__main__":
    save_mark()
    save_video()

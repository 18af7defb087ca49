"""The two splash pictures and the prologue video."""

import tempfile
from pathlib import Path

from sounds.prologue import write_wav

from . import render
from .figures import ZOMBIES, head, walker
from .fonts import LANGUAGES
from .icons import icon
from .menus import title
from .palette import AMBER, BLACK, BLOOD, NIGHT, PALE
from .props import lantern, ripples
from .scenery import street
from .svg import WIDTH, centred, cover, document, glow, group, mirrored, screen, text

ADVICE = {"en": "This game is played by ear.\nPlease wear headphones.",
          "ja": "このゲームは音を頼りに遊びます。\nヘッドホンを着用してください。",
          "zh": "本游戏依靠听觉进行。\n请佩戴耳机。"}
CAPTIONS = {"en": ("The night the lights went out,", "the dead began to walk.", "Listen."),
            "ja": ("街の灯が消えた夜、", "亡者が歩きはじめた。", "耳を澄ませ。"),
            "zh": ("灯火熄灭的那一夜，", "亡者开始行走。", "仔细听。")}

# In seconds; the steps and the snarl are those of the sound track.
STEPS, SNARL, LENGTH = 2.5, 5.2, 7.0
FRAME_RATE = 30
# The encoder's output depends on its number of threads, so that is fixed.
ENCODING = "-c:v libx264 -preset veryfast -crf 20 -threads 2 -pix_fmt yuv420p -c:a aac".split()


def pictures():
    yield "01.jpg", screen(cover(BLACK), lantern(640, 270, 1.6, cord=220), title(500, 84))
    for language in LANGUAGES:
        yield f"02{language.suffix}.jpg", screen(
            cover(BLACK), glow(640, 270, 300, AMBER, 0.25), icon("headphones", 640, 260, 190, AMBER),
            group(mirrored(ripples(90, 0, PALE, 1.5)), at=(640, 300)),
            text(ADVICE[language.code], 640, 500, 40, language=language))


def _layers(language):
    """Back to front: (picture, start, fade-in, end, position as ffmpeg expressions of the time t)."""
    first, second, third = (
        centred(WIDTH, 160, glow(0, 0, 560, BLACK, 1, 0.14), text(words, 0, 0, 46, language=language))
        for words in CAPTIONS[language.code])
    face = screen(cover(NIGHT), glow(640, 320, 560, BLOOD, 0.7),
                  group(head(ZOMBIES[0], 1), at=(640, 280), scale=2, turn=8))
    shudder = f"x='14*sin(t*70)*exp(3*({SNARL}-t))'"
    limp = f"x='120+(t-{STEPS})*270+14*sin(t*9)':y='190-9*abs(sin(t*4.5))'"
    return (
        (screen(street()), 0, 0.5, STEPS, "x=0"),
        (screen(street(lit=False)), 1.3, 0.9, SNARL, "x=0"),
        (document(300, 400, walker(0, 150, 396, 380)), STEPS, 0.6, SNARL, limp),
        (face, SNARL, 0.07, LENGTH, shudder),
        (first, 0.4, 0.4, STEPS, "y=560"),
        (second, STEPS, 0.4, SNARL, "y=560"),
        (third, SNARL + 0.3, 0.3, LENGTH, "y=560"),
    )


def prologues():
    return [(f"prologue{language.suffix}.mp4", _layers(language)) for language in LANGUAGES]


def write_prologue(target, layers):
    with tempfile.TemporaryDirectory() as folder:
        sound = Path(folder, "sound.wav")
        write_wav(sound)
        inputs, graph = ["-i", sound], [f"color=black:size=hd720:rate={FRAME_RATE}:duration={LENGTH}[v0]"]
        for n, (picture, start, fade, end, position) in enumerate(layers, 1):
            still = Path(folder, f"{n}.png")
            render.write_picture(still, picture)
            inputs += ["-framerate", str(FRAME_RATE), "-i", still]
            shown = f"enable='between(t,{start},{end})'"
            graph += [f"[{n}]format=yuva420p,loop=-1:1,fade=in:st={start}:d={fade}:alpha=1[layer{n}]",
                      f"[v{n - 1}][layer{n}]overlay={position}:shortest=1:{shown}[v{n}]"]
        graph.append(f"[v{len(layers)}]fade=out:st={LENGTH - 0.7}:d=0.65")
        render.ffmpeg([*inputs, "-filter_complex", ";".join(graph), *ENCODING], target)

"""The stand-in sounds, all synthesised. `python3 -m sounds OUT_DIR` writes them.

`dsp` is the toolbox, and `voice` and `foley` model throats and things with it. `zombies`, `weapons`,
`player`, `menus`, `story` and `music` each list their files in a table named SOUNDS. `prologue` scores the
video.
"""

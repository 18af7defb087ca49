"""Stand-in pictures, fonts and videos: `python3 -m pictures OUT_DIR` writes them all.

The drawing modules (props, icons, figures, scenery, arms, widgets) return SVG fragments. The catalogue
modules (menus, play, effects, weapons, shop, tutorial, story, intro) each have a `pictures()` that yields
(path, SVG document) for one part of the game. Coordinates are SVG's: y grows downwards.
"""

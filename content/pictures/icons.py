"""One-colour signs, each drawn within 20 units of its middle."""

from .svg import group, shape, stroke

OUTLINED = {
    "back": "M6-14-9 0 6 14",
    "forward": "M-6-14 9 0-6 14",
    "cross": "M-12-12 12 12M12-12-12 12",
    "tick": "M-15 1-5 12 15-11",
    "pause": "M-7-13V13M7-13V13",
    "again": "M13 7A15 15 0 1 1 11-10M14-18V-7H3",
    "power": "M0-17V0M-10-11A15 15 0 1 0 10-11",
    "sliders": "M-17-12H17M-17 0H17M-17 12H17M-7-16V-8M8-4V4M-2 8V16",
    "download": "M0-17V6M-10-3 0 7 10-3M-16 9V17H16V9",
    "vibrate": "M-7-16H7V16H-7ZM-14-8V8M14-8V8M-20-3V3M20-3V3",
    "up": "M-13 1 0-12 13 1M-13 14 0 1 13 14",
    "headphones": "M-16 8V0A16 17 0 0 1 16 0V8M-16 4H-11V16H-16ZM16 4H11V16H16Z",
    "waves": "M-18-9Q-9-19 0-9T18-9M-18 2Q-9-8 0 2T18 2M-18 13Q-9 3 0 13T18 13",
}
SOLID = {
    "play": "M-10-16 17 0-10 16Z",
    "home": "M0-18 20 0H14V17H4V5H-4V17H-14V0H-20Z",
    "cup": "M-11-18H11V-15H19Q19-1 9 1Q7 5 3 6V12H10V18H-10V12H-3V6Q-7 5-9 1Q-19-1-19-15H-11Z"
           "M11-11V-4Q15-6 15-11ZM-11-11H-15Q-15-6-11-4Z",
    "purse": "M-9-18H9L5-10H-5ZM-5-8H5Q20 3 17 13Q16 18 8 18H-8Q-16 18-17 13Q-20 3-5-8ZM0-1-6 6 0 13 6 6Z",
    "grid": "M-17-17h15v15h-15zM2-17h15v15H2zM-17 2h15v15h-15zM2 2h15v15H2z",
    "skull": "M0-19C22-19 22 4 11 9V18H6V13H3V18H-3V13H-6V18H-11V9C-22 4-22-19 0-19Z"
             "M-13-3a5 5 0 1 0 10 0a5 5 0 1 0-10 0M3-3a5 5 0 1 0 10 0a5 5 0 1 0-10 0M0 3-3 9H3Z",
    "heart": "M0 18C-32-4-14-28 0-10C14-28 32-4 0 18Z",
    "coin": "M-18 0a18 18 0 1 0 36 0a18 18 0 1 0-36 0M-14 0a14 14 0 1 0 28 0a14 14 0 1 0-28 0"
            "M-12.5 0a12.5 12.5 0 1 0 25 0a12.5 12.5 0 1 0-25 0M-5-5H5V5H-5Z",
    "spark": "M0-20Q3-3 20 0Q3 3 0 20Q-3 3-20 0Q-3-3 0-20Z",
    "lock": "M-14-2H-10V-8A10 10 0 0 1 10-8V-2H14V18H-14ZM-5-2H5V-8A5 5 0 0 0-5-8Z",
    "sword": "M19-19 16-7 0 7 4 12 1 15-5 9-14 19-19 14-9 5-15-1-12-4-7 0 7-16Z",
    "speaker": "M-19-7H-11L1-17V17L-11 7H-19ZM6-9Q15 0 6 9Q9 0 6-9ZM10-17Q29 0 10 17Q22 0 10-17Z",
    "film": "M-19-15H19V15H-19ZM-5-8V8L9 0ZM-16-11v5h4v-5zM-16 6v5h4V6zM12-11v5h4v-5zM12 6v5h4V6z",
    "book": "M-2-11V17Q-10 11-19 14V-14Q-10-17-2-11ZM2-11V17Q10 11 19 14V-14Q10-17 2-11Z",
    "moon": "M4-18A18 18 0 1 0 18 6A15 15 0 0 1 4-18Z",
    "boat": "M-19 8H19L11 17H-11ZM2-19 16 5H2ZM-2-12V5H-14Z",
    "moth": "M0-4Q8-19 20-14Q20 0 7 2Q17 8 11 16Q3 16 0 6Q-3 16-11 16Q-17 8-7 2Q-20 0-20-14Q-8-19 0-4Z",
    "bell": "M0-19Q12-17 12-2Q12 7 18 11H-18Q-12 7-12-2Q-12-17 0-19ZM-5 14H5Q0 23-5 14Z",
    "leaf": "M17-18Q20 14-9 12L-15 19-18 17 6-7-12 7Q-16-15 17-18Z",
    "peaks": "M-20 15-7-15 3 5 9-5 20 15ZM-7-7-11 2-7 0-3 2Z",
    "note": "M-7-14 17-19V8A7 6 0 1 1 13 3V-10L-3-7V13A7 6 0 1 1-7 8Z",
}


def icon(name, x, y, size, colour, **attributes):
    if name in OUTLINED:
        sign = stroke(OUTLINED[name], colour, 4.5)
    else:
        sign = shape(SOLID[name], colour, fill_rule="evenodd")
    return group(sign, at=(x, y), scale=size / 40, **attributes)

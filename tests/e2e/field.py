#!/usr/bin/env python3
"""Reads the field and the score from a screenshot of the game, and plans the next launch.

    field.py cursor SHOT PLAY_X PLAY_Y SHEET
        prints "COL ROW", where the gas cylinder of the cursor stands, or "?" when it cannot be
        seen (a rise lifts it between two cells).

    field.py look SHOT PLAY_X PLAY_Y SHEET CURSOR_COL CURSOR_ROW
        prints "score N", the score the panel shows for the current game ("?" when it cannot
        be read), and "second N", its second row (balloons flown or most flying at once, by
        turns), then the cheapest group of four balloons of one colour that the detection of
        groups launches once they are all full, as "COL ROW PRESSES" per balloon still to
        inflate, in the order to visit them; no such lines when the field holds no such group.
        A cell counts only when it is read for sure: the cursor or the timer balloon may
        cover one.

Positions are in play-area pixels (the game's back buffer); cells as the game counts them:
columns 1..7 from the left, rows 1..10 from the bottom.
"""
import array
import subprocess
import sys


def pixels(image, x, y, w, h):
    """The rectangle as rows of pixels, each one number (its red, green, blue and alpha bytes)."""
    rgba = subprocess.run(["convert", image, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-alpha", "off",
                           "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    flat = array.array("I", rgba)
    return [flat[row * w:(row + 1) * w] for row in range(h)]


def crop(picture, x, y, w, h):
    return [line[x:x + w] for line in picture[y:y + h]]


BLACK = int.from_bytes(bytes([0, 0, 0, 255]), sys.byteorder)
CELL = 33
FIELD_X, FIELD_Y = 17, 71  # the top-left corner of row 10, column 1 on the play area


def sprite_differences(shown, sprite):
    """How many of the sprite's coloured pixels the screen shows otherwise, and how many it has."""
    total = different = 0
    for shown_line, sprite_line in zip(shown, sprite):
        for seen, wanted in zip(shown_line, sprite_line):
            if wanted != BLACK:
                total += 1
                different += seen != wanted
    return different, total


def sprite_likeness(shown, sprite):
    """The share of the sprite's coloured pixels that the screen shows as they are."""
    different, total = sprite_differences(shown, sprite)
    return 1 - different / total


def read_field(play, sheet):
    screen = crop(play, FIELD_X, FIELD_Y, 7 * CELL, 10 * CELL)
    balloons = crop(sheet, 265, 0, 4 * CELL, 5 * CELL)
    sprites = {10 * colour + stage: crop(balloons, CELL * stage, CELL * colour, CELL, CELL)
               for colour in range(5) for stage in range(4)}
    field = {}
    for row in range(1, 11):
        for col in range(1, 8):
            shown = crop(screen, CELL * (col - 1), CELL * (10 - row), CELL, CELL)
            likeness = {code: sprite_likeness(shown, sprite) for code, sprite in sprites.items()}
            code = max(likeness, key=lambda code: (likeness[code], code % 10))
            if likeness[code] >= 0.97:
                field[col, row] = code
            elif likeness[code] < 0.3:
                field[col, row] = "."
            else:
                field[col, row] = "?"
    return field


# Every tetromino shape as cell offsets (column, row): all four-cell paths and the T, which
# are what the detection of groups finds.
def tetrominoes():
    shapes = set()
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]

    def grow(cells):
        if len(cells) == 4:
            low_col = min(c for c, _ in cells)
            low_row = min(r for _, r in cells)
            shapes.add(frozenset((c - low_col, r - low_row) for c, r in cells))
            return
        for c, r in list(cells):
            for dc, dr in steps:
                if (c + dc, r + dr) not in cells:
                    grow(cells | {(c + dc, r + dr)})

    grow(frozenset({(0, 0)}))
    return shapes


def plan(field, cursor):
    best = None
    for shape in tetrominoes():
        for col in range(1, 8):
            for row in range(1, 11):
                cells = [(col + dc, row + dr) for dc, dr in shape]
                codes = [field.get(cell) for cell in cells]
                if not all(isinstance(code, int) for code in codes):
                    continue
                if len({code // 10 for code in codes}) != 1:
                    continue
                presses = sum(3 - code % 10 for code in codes)
                if presses == 0 or (best is not None and presses >= best[0]):
                    continue
                best = (presses, [(cell, 3 - code % 10) for cell, code in zip(cells, codes) if code % 10 < 3])
    if best is None:
        return []
    # Visit the balloons to inflate nearest first.
    order, at, left = [], cursor, best[1]
    while left:
        nearest = min(left, key=lambda item: abs(item[0][0] - at[0]) + abs(item[0][1] - at[1]))
        order.append(nearest)
        left = [item for item in left if item is not nearest]
        at = nearest[0]
    return order


def panel_number(play, sheet, top, places):
    """A row of the panel's number balloons, from its top pixel row, in the current game's blue
    digits (the panel's own balloons show 0 as well); None when a place shows no digit. Only
    the upper 17 pixel rows of each place are compared: the badge of the flying balloons may
    cover the rest of the score."""
    shown = crop(play, 251 - 22 * places, top, 22 * places, 17)
    digits = crop(sheet, 17, 92, 220, 17)
    number = ""
    for place in range(places):
        matches = [digit for digit in range(10)
                   if sprite_differences(crop(shown, 22 * place, 0, 22, 17), crop(digits, 22 * digit, 0, 22, 17))[0] == 0]
        if not matches:
            return None
        number += str(matches[0])
    return int(number)


def find_cursor(play, sheet):
    """The cell whose place shows the gas cylinder (at (33c - 3, 401 - 33r)), or None."""
    cylinder = crop(sheet, 218, 187, 30, 43)
    likeness = {(col, row): sprite_likeness(crop(play, 33 * col - 3, 401 - 33 * row, 30, 43), cylinder)
                for col in range(1, 8) for row in range(1, 11)}
    best = max(likeness, key=likeness.get)
    return best if likeness[best] >= 0.9 else None


def main():
    if sys.argv[1] == "cursor":
        shot, play_x, play_y, sheet_file = sys.argv[2:6]
        at = find_cursor(pixels(shot, int(play_x), int(play_y), 265, 490), pixels(sheet_file, 0, 0, 436, 490))
        print("?" if at is None else f"{at[0]} {at[1]}")
        return
    shot, play_x, play_y, sheet_file, cursor_col, cursor_row = sys.argv[2:8]
    play = pixels(shot, int(play_x), int(play_y), 265, 490)
    sheet = pixels(sheet_file, 0, 0, 436, 490)
    for name, top, places in ("score", 7, 7), ("second", 37, 4):
        shown = panel_number(play, sheet, top, places)
        print(name, "?" if shown is None else shown)
    for (col, row), presses in plan(read_field(play, sheet), (int(cursor_col), int(cursor_row))):
        print(col, row, presses)


main()

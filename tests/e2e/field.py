#!/usr/bin/env python3
"""Reads the field and the score from a screenshot of the game, and plans the next launch.

    field.py cursor SHOT PLAY_X PLAY_Y SHEET
        prints "COL ROW CODE", where the gas cylinder of the cursor stands and the balloon beside
        it as far as the cylinder leaves it seen (CODE as below), or "?" when the cursor cannot
        be seen (a rise lifts it between two cells).

    field.py look SHOT PLAY_X PLAY_Y SHEET CURSOR_COL CURSOR_ROW
        prints "score N", the score the panel shows for the current game ("?" when it cannot
        be read), and "second N", its second row (balloons flown or most flying at once, by
        turns), "field" and the 70 cells from row 1, column 1 (a balloon's code, 10 x colour +
        stage; "." for an empty cell, "?" for one not read for sure), then the cheapest group
        of four balloons of one colour that the detection of groups launches once they are all
        full, as "COL ROW PRESSES" per balloon still to inflate, in the order to visit them;
        no such lines when the field holds no such group.
        A cell counts only when it is read for sure: the timer balloon may cover one. The
        cursor's place is read from the screen; CURSOR_COL and CURSOR_ROW stand in while a
        rise hides it.

Positions are in play-area pixels (the game's back buffer); cells as the game counts them:
columns 1..7 from the left, rows 1..10 from the bottom.
"""
import array
import functools
import sys


def read_ppm(image):
    """Width, height and the pixels of a binary PPM (8 or 16 bits a sample), one number each."""
    with open(image, "rb") as file:
        data = file.read()
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, largest value, with blanks and comments between
        while data[at:at + 1].isspace() or data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1 if data[at:at + 1] == b"#" else at + 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6":
        raise SystemExit(f"{image}: not a binary PPM")
    width, height, largest = (int(field) for field in fields[1:])
    samples = data[at + 1:]
    if largest > 255:  # the high byte of each big-endian sample
        samples = samples[0::2]
    rgba = bytearray(4 * width * height)
    for channel in range(3):
        rgba[channel::4] = samples[channel:3 * width * height:3]
    rgba[3::4] = b"\xff" * (width * height)
    return width, height, array.array("I", bytes(rgba))


def pixels(image, x, y, w, h):
    """The rectangle of a PPM as rows of pixels, each one number (its red, green, blue and alpha
    bytes). Read in Python: a converter started for each look would cost more than the look."""
    width, _, flat = read_ppm(image)
    return [flat[(y + row) * width + x:(y + row) * width + x + w] for row in range(h)]


def crop(picture, x, y, w, h):
    return [line[x:x + w] for line in picture[y:y + h]]


BLACK = int.from_bytes(bytes([0, 0, 0, 255]), sys.byteorder)
CELL = 33
FIELD_X, FIELD_Y = 17, 71  # the top-left corner of row 10, column 1 on the play area


def flat_bytes(rows):
    return b"".join(row.tobytes() for row in rows)


@functools.lru_cache(maxsize=None)
def keyed(sprite):
    """A sprite's bytes as one number with its black pixels cleared, a mask of its coloured
    pixels, and how many it has: a comparison is then a few operations on big numbers."""
    flat = array.array("I", sprite)
    mask = array.array("I", (0 if pixel == BLACK else 0xFFFFFFFF for pixel in flat))
    mask_number = int.from_bytes(mask.tobytes(), "little")
    return int.from_bytes(sprite, "little") & mask_number, mask_number, len(flat) - flat.count(BLACK)


def sprite_differences(shown, sprite):
    """How many of the sprite's coloured pixels the screen shows otherwise, and how many it has."""
    wanted, mask, total = keyed(flat_bytes(sprite))
    shown_bytes = flat_bytes(shown)
    differing = (int.from_bytes(shown_bytes, "little") & mask) ^ wanted
    pixels_apart = array.array("I", differing.to_bytes(len(shown_bytes), "little"))
    return len(pixels_apart) - pixels_apart.count(0), total


def sprite_likeness(shown, sprite):
    """The share of the sprite's coloured pixels that the screen shows as they are."""
    different, total = sprite_differences(shown, sprite)
    return 1 - different / total


def balloon_sprites(sheet):
    balloons = crop(sheet, 265, 0, 4 * CELL, 5 * CELL)
    return {10 * colour + stage: crop(balloons, CELL * stage, CELL * colour, CELL, CELL)
            for colour in range(5) for stage in range(4)}


def read_cell(shown, sprites):
    """The code of the balloon a cell shows, "." when it shows none, "?" when unsure."""
    likeness = {code: sprite_likeness(shown, sprite) for code, sprite in sprites.items()}
    code = max(likeness, key=lambda code: (likeness[code], code % 10))
    if likeness[code] >= 0.97:
        return code
    return "." if likeness[code] < 0.3 else "?"


def read_field(play, sheet):
    screen = crop(play, FIELD_X, FIELD_Y, 7 * CELL, 10 * CELL)
    sprites = balloon_sprites(sheet)
    return {(col, row): read_cell(crop(screen, CELL * (col - 1), CELL * (10 - row), CELL, CELL), sprites)
            for row in range(1, 11) for col in range(1, 8)}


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
    shape = cylinder(sheet)
    likeness = {(col, row): sprite_likeness(crop(play, 33 * col - 3, 401 - 33 * row, 30, 43), shape)
                for col in range(1, 8) for row in range(1, 11)}
    best = max(likeness, key=likeness.get)
    return best if likeness[best] >= 0.9 else None


def cylinder(sheet):
    return crop(sheet, 218, 187, 30, 43)


def beside_cylinder(sprite, sheet):
    """A balloon's picture with the pixels the cylinder covers made black (not compared): the
    cylinder stands 13 pixels right of the cell's left edge."""
    cover = cylinder(sheet)
    return [array.array("I", (BLACK if x >= 13 and cover[y][x - 13] != BLACK else pixel for x, pixel in enumerate(line)))
            for y, line in enumerate(sprite)]


def under_cursor(play, sheet, at):
    col, row = at
    sprites = {code: beside_cylinder(sprite, sheet) for code, sprite in balloon_sprites(sheet).items()}
    return read_cell(crop(play, 33 * col - 16, 401 - 33 * row, CELL, CELL), sprites)


def main():
    shot, play_x, play_y, sheet_file = sys.argv[2:6]
    play = pixels(shot, int(play_x), int(play_y), 265, 490)
    sheet = pixels(sheet_file, 0, 0, 436, 490)
    if sys.argv[1] == "cursor":
        at = find_cursor(play, sheet)
        print("?" if at is None else f"{at[0]} {at[1]} {under_cursor(play, sheet, at)}")
        return
    cursor_col, cursor_row = sys.argv[6:8]
    for name, top, places in ("score", 7, 7), ("second", 37, 4):
        shown = panel_number(play, sheet, top, places)
        print(name, "?" if shown is None else shown)
    field = read_field(play, sheet)
    at = find_cursor(play, sheet) or (int(cursor_col), int(cursor_row))
    if at in field and field[at] == "?":  # the cylinder covers it: read what it leaves seen
        field[at] = under_cursor(play, sheet, at)
    print("field", " ".join(str(code) for code in field.values()))
    for (col, row), presses in plan(field, at):
        print(col, row, presses)


main()

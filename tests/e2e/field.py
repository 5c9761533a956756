#!/usr/bin/env python3
"""Reads the field and the score from a screenshot of the game, and plans the next launch.

    field.py cursor SHOT PLAY_X PLAY_Y SHEET
        prints "COL ROW CODE", where the gas cylinder of the cursor stands and the balloon beside
        it as far as the cylinder leaves it seen (CODE as below), or "?" when the cursor cannot
        be seen (a rise lifts it between two cells).

    field.py look SHOT PLAY_X PLAY_Y SHEET CURSOR_COL CURSOR_ROW
        prints "cursor COL ROW" as the cursor command reads it ("cursor ?" when it cannot be
        seen), "start DIGEST", the Start button's look as the button command gives it, "score
        N", the score the panel shows for the current game ("?" when it cannot be read), and
        "second N", its second row (balloons flown or most flying at once, by turns), "field"
        and the 70 cells from row 1, column 1 (a balloon's code, 10 x colour +
        stage; "." for an empty cell, "?" for one not read for sure), then the cheapest group
        of four balloons of one colour that the detection of groups launches once they are all
        full, as "COL ROW PRESSES" per balloon still to inflate, in the order to visit them;
        no such lines when the field holds no such group.
        A cell counts only when it is read for sure: the timer balloon may cover one. The
        cursor's place is read from the screen; CURSOR_COL and CURSOR_ROW stand in while a
        rise hides it.

    field.py button SHOT PLAY_X PLAY_Y X W
        prints a digest of the panel's button row (21 pixels high) from X, W pixels wide: equal
        digests, equal looks.

    field.py mismatches SHOT X Y SHEET SX SY W H [keyed]
        prints how many pixels of the rectangle W x H at (X, Y) of the screenshot differ from the
        sheet's at (SX, SY); "keyed" leaves out the sheet's black pixels, which a keyed copy
        does not draw. Pixels the screenshot does not hold count as differing.

    field.py squares SHOT SCALE PICTURE
        writes to PICTURE (a PPM) the screenshot brought back to one pixel a square of SCALE x SCALE
        screen pixels, the top-left pixel of each; fails unless every square is of one colour.

Positions are in play-area pixels (the game's back buffer); cells as the game counts them:
columns 1..7 from the left, rows 1..10 from the bottom.
"""
import array
import functools
import hashlib
import os
import sys


def read_ppm(image, top=0, bottom=None):
    """Width, height and the samples of a binary PPM (8 or 16 bits a sample), one byte each, of
    its rows from TOP up to BOTTOM: a screenshot is large, a look small."""
    with open(image, "rb") as file:
        head = file.read(4096)
        fields, at = [], 0
        while len(fields) < 4:  # magic, width, height, largest value, with blanks and comments between
            while head[at:at + 1].isspace() or head[at:at + 1] == b"#":
                at = head.index(b"\n", at) + 1 if head[at:at + 1] == b"#" else at + 1
            end = at
            while not head[end:end + 1].isspace():
                end += 1
            fields.append(head[at:end])
            at = end
        if fields[0] != b"P6":
            raise SystemExit(f"{image}: not a binary PPM")
        width, height, largest = (int(field) for field in fields[1:])
        row_bytes = 3 * width * (2 if largest > 255 else 1)
        top = min(top, height)
        bottom = height if bottom is None else max(min(bottom, height), top)
        file.seek(at + 1 + top * row_bytes)
        samples = file.read((bottom - top) * row_bytes)
    if largest > 255:  # the high byte of each big-endian sample
        samples = samples[0::2]
    return width, height, samples


def as_numbers(samples):
    """Red, green and blue samples as one number a pixel, with an opaque alpha byte."""
    count = len(samples) // 3
    rgba = bytearray(4 * count)
    for channel in range(3):
        rgba[channel::4] = samples[channel::3]
    rgba[3::4] = b"\xff" * count
    return array.array("I", bytes(rgba))


OUTSIDE = 0  # a pixel beyond the picture's edge: no pixel read has a clear alpha byte


def pixels(image, x, y, w, h):
    """The rectangle of a PPM as rows of pixels, each one number (its red, green, blue and alpha
    bytes). Read in Python, and only the rectangle's samples: a converter started for each look
    would cost more than the look."""
    top = max(y, 0)
    width, height, samples = read_ppm(image, top, y + h)
    bottom = min(y + h, height)
    left, right = max(x, 0), min(x + w, width)
    span = max(right - left, 0)
    inside = as_numbers(b"".join(samples[3 * ((row - top) * width + left):3 * ((row - top) * width + right)]
                                 for row in range(top, bottom)))
    rows = []
    for row in range(y, y + h):
        line = array.array("I")
        if top <= row < bottom and span:
            at = (row - top) * span
            line = array.array("I", [OUTSIDE] * (left - x)) + inside[at:at + span]
        rows.append(line + array.array("I", [OUTSIDE] * (w - len(line))))
    return rows


def crop(picture, x, y, w, h):
    return [line[x:x + w] for line in picture[y:y + h]]


BLACK = int.from_bytes(bytes([0, 0, 0, 255]), sys.byteorder)
CELL = 33


def cell_places():
    """Where each cell shows on the play area, (column, row) to (x, y), from the game's own table."""
    with open(os.environ["KORVANE_CELL_PLACES"]) as table:
        return {(c, r): (x, y) for c, r, x, y in (map(int, line.split()) for line in table)}


CELL_PLACES = cell_places()
FIELD_X, FIELD_Y = CELL_PLACES[(1, 10)]  # the top-left corner of row 10, column 1 on the play area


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


def shown_number(shown):
    """The pixels the screen shows as one number, and its length in bytes."""
    shown_bytes = flat_bytes(shown)
    return int.from_bytes(shown_bytes, "little"), len(shown_bytes)


def keyed_differences(shown, keyed_sprite):
    """As sprite_differences, for shown_number's and keyed's numbers."""
    number, length = shown
    wanted, mask, total = keyed_sprite
    pixels_apart = array.array("I", ((number & mask) ^ wanted).to_bytes(length, "little"))
    return len(pixels_apart) - pixels_apart.count(0), total


def sprite_differences(shown, sprite):
    """How many of the sprite's coloured pixels the screen shows otherwise, and how many it has."""
    return keyed_differences(shown_number(shown), keyed(flat_bytes(sprite)))


def sprite_likeness(shown, sprite):
    """The share of the sprite's coloured pixels that the screen shows as they are."""
    different, total = sprite_differences(shown, sprite)
    return 1 - different / total


def balloon_sprites(sheet):
    balloons = crop(sheet, 265, 0, 4 * CELL, 5 * CELL)
    return {10 * colour + stage: crop(balloons, CELL * stage, CELL * colour, CELL, CELL)
            for colour in range(5) for stage in range(4)}


def keyed_sprites(sprites):
    return {code: keyed(flat_bytes(sprite)) for code, sprite in sprites.items()}


def read_cell(shown, sprites):
    """The code of the balloon a cell shows, "." when it shows none, "?" when unsure; SPRITES
    as keyed_sprites gives them, the cell's number made once for all of them."""
    number = shown_number(shown)
    likeness = {}
    for code, sprite in sprites.items():
        different, total = keyed_differences(number, sprite)
        likeness[code] = 1 - different / total
    code = max(likeness, key=lambda code: (likeness[code], code % 10))
    if likeness[code] >= 0.97:
        return code
    return "." if likeness[code] < 0.3 else "?"


def read_field(play, sheet):
    screen = crop(play, FIELD_X, FIELD_Y, 7 * CELL, 10 * CELL)
    sprites = keyed_sprites(balloon_sprites(sheet))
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
    """The cell whose place shows the gas cylinder (13 pixels into the cell), or None."""
    shape = cylinder(sheet)
    likeness = {(col, row): sprite_likeness(crop(play, CELL_PLACES[(col, row)][0] + 13, CELL_PLACES[(col, row)][1], 30, 43), shape)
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
    sprites = keyed_sprites({code: beside_cylinder(sprite, sheet) for code, sprite in balloon_sprites(sheet).items()})
    x, y = CELL_PLACES[at]
    return read_cell(crop(play, x, y, CELL, CELL), sprites)


BUTTON_ROW = 459


def digest(rows):
    return hashlib.md5(flat_bytes(rows)).hexdigest()


def mismatches(shown, wanted, keyed_only):
    if keyed_only:
        return sprite_differences(shown, wanted)[0]
    return sum(a != b for shown_row, wanted_row in zip(shown, wanted) for a, b in zip(shown_row, wanted_row))


def squares(shot, scale, picture):
    width, height, samples = read_ppm(shot)
    sharp, small = True, []
    for top in range(0, height - height % scale, scale):
        line = samples[3 * top * width:3 * (top + 1) * width]
        kept = [line[3 * x:3 * x + 3] for x in range(0, width - width % scale, scale)]
        sharp = sharp and b"".join(pixel * scale for pixel in kept) == line[:3 * scale * len(kept)]
        sharp = sharp and all(samples[3 * row * width:3 * (row + 1) * width] == line for row in range(top + 1, top + scale))
        small.append(b"".join(kept))
    with open(picture, "wb") as file:
        file.write(b"P6\n%d %d\n255\n" % (width // scale, height // scale) + b"".join(small))
    return sharp


def main():
    if sys.argv[1] == "squares":
        sys.exit(0 if squares(sys.argv[2], int(sys.argv[3]), sys.argv[4]) else 1)
    if sys.argv[1] == "button":
        shot, play_x, play_y, x, w = sys.argv[2:3] + [int(number) for number in sys.argv[3:7]]
        print(digest(pixels(shot, play_x + x, play_y + BUTTON_ROW, w, 21)))
        return
    shot, play_x, play_y, sheet_file = sys.argv[2:6]
    if sys.argv[1] == "mismatches":
        sheet_x, sheet_y, w, h = (int(number) for number in sys.argv[6:10])
        shown = pixels(shot, int(play_x), int(play_y), w, h)
        print(mismatches(shown, pixels(sheet_file, sheet_x, sheet_y, w, h), sys.argv[10:11] == ["keyed"]))
        return
    play = pixels(shot, int(play_x), int(play_y), 265, 490)
    sheet = pixels(sheet_file, 0, 0, 436, 490)
    if sys.argv[1] == "cursor":
        at = find_cursor(play, sheet)
        print("?" if at is None else f"{at[0]} {at[1]} {under_cursor(play, sheet, at)}")
        return
    cursor_col, cursor_row = sys.argv[6:8]
    seen_at = find_cursor(play, sheet)
    print("cursor", "?" if seen_at is None else f"{seen_at[0]} {seen_at[1]}")
    print("start", digest(crop(play, 72, BUTTON_ROW, 121, 21)))
    for name, top, places in ("score", 7, 7), ("second", 37, 4):
        shown = panel_number(play, sheet, top, places)
        print(name, "?" if shown is None else shown)
    field = read_field(play, sheet)
    at = seen_at or (int(cursor_col), int(cursor_row))
    if at in field and field[at] == "?":  # the cylinder covers it: read what it leaves seen
        field[at] = under_cursor(play, sheet, at)
    print("field", " ".join(str(code) for code in field.values()))
    for (col, row), presses in plan(field, at):
        print(col, row, presses)


main()

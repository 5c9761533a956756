#!/usr/bin/env python3
"""Changes one input of a replay file, as a cheat would, keeping the file well formed.

    replay_file.py drop-last-gas IN OUT [N]
        writes OUT as IN without the Nth last press of the gas key (Space; the last when N is
        not given): from that press to its release the key reads as up. Prints the frame of
        the press; fails when IN holds fewer presses.

The layout is the one docs/replays.md describes: a header, the start, the inputs (a head byte
of kind and wait, the keys as the change from the keys before), then the clock readings, which
are copied as they are.
"""
import sys

SPACE = 4  # the gas key's number: Left, Right, Up, Down, Space, ...
START_NUMBERS = 5 * 7 + 16 + 2  # the clouds, the start's small numbers, the two button looks


def number(data, pos):
    value = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, pos


def put_number(value):
    out = bytearray()
    while True:
        low = value & 0x7F
        value >>= 7
        out.append(low | 0x80 if value else low)
        if not value:
            return bytes(out)


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[1] != "drop-last-gas":
        sys.exit(__doc__)
    data = open(sys.argv[2], "rb").read()
    pos = 8 + 2 + 2
    for _ in range(3):  # version, date, name
        length, pos = number(data, pos)
        pos += length
    for _ in range(4):  # the result
        _, pos = number(data, pos)
    pos += 8  # the random state
    for _ in range(START_NUMBERS):
        _, pos = number(data, pos)
    count, pos = number(data, pos)
    head_end = pos
    inputs = []  # [wait, tag, keys or None, rest bytes]
    keys = 0
    for _ in range(count):
        head = data[pos]
        pos += 1
        tag, wait = head & 7, head >> 3
        if wait == 31:
            extra, pos = number(data, pos)
            wait += extra
        if tag == 0:
            change, pos = number(data, pos)
            keys ^= change
            inputs.append([wait, tag, keys, b""])
        else:
            start = pos
            if tag in (4, 5):  # a panel click: x and y
                for _ in range(2):
                    _, pos = number(data, pos)
            inputs.append([wait, tag, None, data[start:pos]])
    down_bit, pressed_bit = 1 << 2 * SPACE, 1 << (2 * SPACE + 1)
    keys_inputs = [entry for entry in inputs if entry[2] is not None]
    presses = [i for i, entry in enumerate(keys_inputs) if entry[2] & pressed_bit]
    nth = int(sys.argv[4]) if len(sys.argv) == 5 else 1
    if len(presses) < nth:
        sys.exit(f"fewer than {nth} presses of the gas key")
    last = presses[-nth]
    for entry in keys_inputs[last:]:  # up from the press until the key is let go
        if entry is not keys_inputs[last] and not entry[2] & down_bit:
            break
        entry[2] &= ~(down_bit | pressed_bit)
    dropped = sum(entry[0] for entry in inputs[: inputs.index(keys_inputs[last]) + 1])
    out = bytearray(data[:head_end])
    keys = 0
    for wait, tag, now, rest in inputs:
        out.append(tag | min(wait, 31) << 3)
        if wait >= 31:
            out += put_number(wait - 31)
        if now is not None:
            out += put_number(now ^ keys)
            keys = now
        out += rest
    out += data[pos:]
    open(sys.argv[3], "wb").write(out)
    print(dropped)


main()

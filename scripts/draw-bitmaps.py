#!/usr/bin/env python3
"""Draws the module's bitmaps: the status pictures, the status bar's section headers, the toolbars and
the drag cursor of the timetable pages; and the host's pictures of its image buttons.

Every picture is a 24-bit BMP on magenta (255, 0, 255), the colour the displays make transparent;
the toolbar strips are on light grey (192, 192, 192), the colour the toolbar leaves out. Cursors are
written as .cur files whose mask leaves out the magenta.
Edges are crisp on purpose: a blended edge pixel would show as a pink fringe once the magenta is
keyed out. Run it again after changing a drawing; --preview DIR also writes enlarged PNG copies to
look at (keep those out of the tree).

    scripts/draw-bitmaps.py [--out resources/bitmaps] [--host-out host/framework/bitmaps]
                            [--preview /tmp/bitmaps]
"""

import argparse
import math
import struct
import zlib
from pathlib import Path

MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK_GREY = (64, 64, 64)
GREY = (128, 128, 128)
LIGHT_GREY = (192, 192, 192)
SILVER = (224, 224, 224)
RED = (200, 0, 0)
DARK_RED = (128, 0, 0)
GLASS = (220, 236, 244)
CAP = (48, 48, 48)
NAVY = (0, 40, 112)
STEEL_BLUE = (40, 96, 176)

SOLVENT_A = (32, 96, 224)
SOLVENT_B = (16, 160, 64)
SOLVENT_C = (224, 128, 0)

# 5 x 7 capitals, digits and a few signs, one string of five columns' bits per row.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height, background=MAGENTA):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_where(self, inside, colour):
        """Every pixel whose centre `inside(x, y)` accepts."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        """Filled, right and bottom excluded."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = colour

    def frame(self, left, top, right, bottom, colour):
        self.rect(left, top, right, top + 1, colour)
        self.rect(left, bottom - 1, right, bottom, colour)
        self.rect(left, top, left + 1, bottom, colour)
        self.rect(right - 1, top, right, bottom, colour)

    def disc(self, cx, cy, radius, colour):
        self.fill_where(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius**2, colour)

    def ring(self, cx, cy, outer, inner, colour):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return inner**2 < d <= outer**2

        self.fill_where(inside, colour)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        """A stroke from centre to centre: every pixel within width/2 of the segment."""
        half = width / 2.0
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy

        def inside(x, y):
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= half * half

        self.fill_where(inside, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            crossings = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    crossings = not crossings
            return crossings

        self.fill_where(inside, colour)

    def text(self, left, top, text, colour, bold=False):
        x = left
        for ch in text:
            for row, bits in enumerate(FONT[ch]):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        self.set(x + column, top + row, colour)
                        if bold:
                            self.set(x + column + 1, top + row, colour)
            x += 7 if bold else 6
        return x

    @staticmethod
    def text_width(text, bold=False):
        return len(text) * (7 if bold else 6) - 1

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                if other.get(x, y) != MAGENTA:
                    self.set(left + x, top + y, other.get(x, y))

    def bmp(self):
        stride = (self.width * 3 + 3) // 4 * 4
        rows = bytearray()
        for y in reversed(range(self.height)):  # bottom-up
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            rows += row + bytes(stride - len(row))
        header_size = 14 + 40
        file_header = struct.pack("<2sIHHI", b"BM", header_size + len(rows), 0, 0, header_size)
        info_header = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
        return file_header + info_header + bytes(rows)

    def cur(self, hotspot_x, hotspot_y):
        """A one-image cursor file: the picture as a 24-bit DIB of twice the height, then its mask."""
        stride = (self.width * 3 + 3) // 4 * 4
        mask_stride = (self.width + 31) // 32 * 4
        pixels = bytearray()
        mask = bytearray()
        for y in reversed(range(self.height)):  # bottom-up
            row = bytearray()
            bits = bytearray(mask_stride)
            for x, colour in enumerate(self.pixels[y]):
                r, g, b = BLACK if colour == MAGENTA else colour
                row += bytes((b, g, r))
                if colour == MAGENTA:
                    bits[x // 8] |= 0x80 >> (x % 8)
            pixels += row + bytes(stride - len(row))
            mask += bits
        info_header = struct.pack("<IiiHHIIiiII", 40, self.width, 2 * self.height, 1, 24, 0,
                                  len(pixels) + len(mask), 0, 0, 0, 0)
        image = info_header + bytes(pixels) + bytes(mask)
        directory = struct.pack("<HHH", 0, 2, 1)
        entry = struct.pack("<BBBBHHII", self.width, self.height, 0, 0, hotspot_x, hotspot_y, len(image), 6 + 16)
        return directory + entry + image

    def png(self, scale):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        raw = bytearray()
        for y in range(self.height * scale):
            raw.append(0)
            for x in range(self.width * scale):
                raw += bytes(self.pixels[y // scale][x // scale])
        header = struct.pack(">IIBBBBB", self.width * scale, self.height * scale, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b"")


ICON = 24


def bottle(canvas, left, top, width, height, liquid, letter=None):
    """A solvent bottle: cap, neck, shoulders, a glass body filled with the solvent, a label."""
    cx = left + width / 2.0
    neck = max(2, width // 3)
    neck_left = int(round(cx - neck / 2.0))
    canvas.rect(neck_left - 1, top, neck_left + neck + 1, top + 2, CAP)
    canvas.rect(neck_left, top + 2, neck_left + neck, top + 4, DARK_GREY)
    shoulder_top = top + 4
    body_top = shoulder_top + max(2, width // 4)
    canvas.polygon(
        [(neck_left, shoulder_top), (neck_left + neck, shoulder_top), (left + width, body_top), (left, body_top)],
        DARK_GREY,
    )
    canvas.rect(left, body_top, left + width, top + height, DARK_GREY)
    canvas.polygon(
        [
            (neck_left + 1, shoulder_top),
            (neck_left + neck - 1, shoulder_top),
            (left + width - 1, body_top + 1),
            (left + 1, body_top + 1),
        ],
        GLASS,
    )
    canvas.rect(left + 1, body_top, left + width - 1, top + height - 1, GLASS)
    liquid_top = body_top + (top + height - body_top) // 4
    canvas.rect(left + 1, liquid_top, left + width - 1, top + height - 1, liquid)
    if letter is not None:
        label_top = liquid_top + 1
        canvas.rect(left + 2, label_top, left + width - 2, label_top + 9, WHITE)
        canvas.text(int(cx - 2.5), label_top + 1, letter, BLACK)


def solvent_bottle(letter, liquid):
    canvas = Canvas(ICON, ICON)
    bottle(canvas, 5, 1, 14, 22, liquid, letter)
    return canvas


def two_bottles():
    canvas = Canvas(ICON, ICON)
    bottle(canvas, 1, 5, 9, 18, SOLVENT_A)
    bottle(canvas, 14, 5, 9, 18, SOLVENT_B)
    # Their lines leave the caps and join into one flow.
    canvas.line(5.5, 5, 5.5, 2.5, DARK_GREY, 1.2)
    canvas.line(18.5, 5, 18.5, 2.5, DARK_GREY, 1.2)
    canvas.line(5.5, 2.5, 18.5, 2.5, DARK_GREY, 1.2)
    canvas.line(12, 2.5, 12, 12, DARK_GREY, 1.2)
    canvas.polygon([(9.5, 11), (14.5, 11), (12, 14.5)], DARK_GREY)
    return canvas


def pressure_gauge():
    canvas = Canvas(ICON, ICON)
    cx, cy = 12.0, 11.0
    canvas.rect(10, 19, 14, 24, GREY)  # the stem it screws in with
    canvas.rect(8, 22, 16, 24, DARK_GREY)
    canvas.disc(cx, cy, 10.5, DARK_GREY)
    canvas.disc(cx, cy, 9.2, WHITE)
    for step in range(7):  # ticks over 270 degrees, low end at the bottom left
        angle = math.radians(225 - step * 45)
        outer = (cx + 8.4 * math.cos(angle), cy - 8.4 * math.sin(angle))
        inner = (cx + 6.4 * math.cos(angle), cy - 6.4 * math.sin(angle))
        canvas.line(inner[0], inner[1], outer[0], outer[1], BLACK, 1.1)
    canvas.fill_where(  # a red zone at the high end
        lambda x, y: 6.6 ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= 8.4 ** 2
        and -45 <= math.degrees(math.atan2(cy - y, x - cx)) <= 0,
        RED,
    )
    needle = math.radians(30)
    canvas.line(cx, cy, cx + 7 * math.cos(needle), cy - 7 * math.sin(needle), RED, 1.5)
    canvas.disc(cx, cy, 1.6, BLACK)
    return canvas


def stopwatch():
    canvas = Canvas(ICON, ICON)
    cx, cy = 12.0, 13.5
    canvas.rect(10, 0, 14, 2, DARK_GREY)  # crown and stem
    canvas.rect(11, 2, 13, 4, DARK_GREY)
    canvas.line(18.5, 4.5, 20.5, 6.5, DARK_GREY, 2.0)  # the lap button
    canvas.disc(cx, cy, 10.3, DARK_GREY)
    canvas.disc(cx, cy, 8.8, WHITE)
    for hour in range(12):
        angle = math.radians(90 - hour * 30)
        length = 2.6 if hour % 3 == 0 else 1.4
        outer = (cx + 8.0 * math.cos(angle), cy - 8.0 * math.sin(angle))
        inner = (cx + (8.0 - length) * math.cos(angle), cy - (8.0 - length) * math.sin(angle))
        canvas.line(inner[0], inner[1], outer[0], outer[1], BLACK, 1.0)
    canvas.line(cx, cy, cx, cy - 6.5, BLACK, 1.4)
    sweep = math.radians(90 - 130)
    canvas.line(cx, cy, cx + 6.5 * math.cos(sweep), cy - 6.5 * math.sin(sweep), RED, 1.2)
    canvas.disc(cx, cy, 1.3, BLACK)
    return canvas


def thermometer():
    canvas = Canvas(ICON, ICON)
    cx = 12.0
    # The glass tube with its round end, outlined, then the mercury column and bulb.
    canvas.disc(cx, 2.5 + 2.0, 3.0, DARK_GREY)
    canvas.rect(9, 4, 15, 17, DARK_GREY)
    canvas.disc(cx, 18.5, 5.0, DARK_GREY)
    canvas.disc(cx, 4.5, 2.0, WHITE)
    canvas.rect(10, 4, 14, 17, WHITE)
    canvas.disc(cx, 18.5, 3.8, RED)
    canvas.rect(11, 8, 13, 17, RED)
    for y in range(6, 16, 2):  # scale marks beside the tube
        canvas.rect(16, y, 19 if y % 4 == 2 else 18, y + 1, BLACK)
    return canvas


def valve_body(canvas, cx, cy, radius):
    canvas.disc(cx, cy, radius, DARK_GREY)
    canvas.disc(cx, cy, radius - 1.3, LIGHT_GREY)


def port(canvas, x, y):
    canvas.disc(x, y, 1.6, BLACK)


def stream_select_valve():
    """One inlet switched to one of two outlets: the rotor's channel joins the inlet to the upper one."""
    canvas = Canvas(ICON, ICON)
    cx, cy = 12.0, 12.0
    canvas.line(0, cy, 5, cy, DARK_GREY, 2.0)  # the stream coming in
    canvas.line(19, 6, 24, 3, DARK_GREY, 2.0)  # outlet one
    canvas.line(19, 18, 24, 21, DARK_GREY, 2.0)  # outlet two
    valve_body(canvas, cx, cy, 9.0)
    inlet, upper, lower = (5.5, cy), (17.0, 7.0), (17.0, 17.0)
    canvas.line(inlet[0], inlet[1], cx, cy, STEEL_BLUE, 2.2)
    canvas.line(cx, cy, upper[0], upper[1], STEEL_BLUE, 2.2)
    for x, y in (inlet, upper, lower):
        port(canvas, x, y)
    canvas.disc(cx, cy, 1.8, NAVY)
    return canvas


def vent_valve():
    """A line through the valve, with the valve's third port opening upwards to the air."""
    canvas = Canvas(ICON, ICON)
    cx, cy = 12.0, 15.0
    canvas.line(0, cy, 5, cy, DARK_GREY, 2.0)
    canvas.line(19, cy, 24, cy, DARK_GREY, 2.0)
    valve_body(canvas, cx, cy, 7.5)
    canvas.line(6.5, cy, 17.5, cy, STEEL_BLUE, 2.2)
    canvas.line(cx, cy, cx, cy - 5.5, STEEL_BLUE, 2.2)
    for x, y in ((6.5, cy), (17.5, cy), (cx, cy - 5.5)):
        port(canvas, x, y)
    canvas.polygon([(12.0, 0.5), (16.5, 5.5), (7.5, 5.5)], NAVY)  # out to the air
    return canvas


def injection_valve():
    """A six-port valve: ports round the rotor, three channels joining neighbours, the sample loop above."""
    canvas = Canvas(ICON, ICON)
    cx, cy = 12.0, 14.5

    def at(n, radius):
        angle = math.radians(90 - 60 * n)
        return cx + radius * math.cos(angle), cy - radius * math.sin(angle)

    ports = [at(n + 0.5, 6.0) for n in range(6)]
    # The sample loop leaves the two upper ports and closes over the top.
    left, right = ports[5][0], ports[0][0]
    canvas.ring(cx, 4.0, (right - left) / 2 + 0.8, (right - left) / 2 - 0.8, DARK_GREY)
    canvas.rect(0, 4, 24, 24, MAGENTA)
    canvas.line(left, 4.0, left, ports[5][1], DARK_GREY, 1.6)
    canvas.line(right, 4.0, right, ports[0][1], DARK_GREY, 1.6)
    canvas.line(0, cy, 4, cy, DARK_GREY, 2.0)  # pump in, column out
    canvas.line(20, cy, 24, cy, DARK_GREY, 2.0)
    valve_body(canvas, cx, cy, 9.0)
    for a, b in ((0, 1), (2, 3), (4, 5)):
        canvas.line(ports[a][0], ports[a][1], ports[b][0], ports[b][1], STEEL_BLUE, 1.6)
    for x, y in ports:
        canvas.disc(x, y, 1.5, BLACK)
    return canvas


HEADER_WIDTH, HEADER_HEIGHT = 129, 20


def header(title, emblem):
    """A section header of the status bar: a rounded navy band, an emblem at the left and the title."""
    canvas = Canvas(HEADER_WIDTH, HEADER_HEIGHT)
    radius = 4.0

    def inside(x, y):
        nx = min(max(x, radius), HEADER_WIDTH - radius)
        ny = min(max(y, radius), HEADER_HEIGHT - radius)
        return (x - nx) ** 2 + (y - ny) ** 2 <= radius**2

    for y in range(HEADER_HEIGHT):  # darker towards the bottom
        shade = tuple(int(a + (b - a) * y / (HEADER_HEIGHT - 1)) for a, b in zip(STEEL_BLUE, NAVY))
        for x in range(HEADER_WIDTH):
            if inside(x + 0.5, y + 0.5):
                canvas.set(x, y, shade)
    canvas.paste(shrink(emblem()), 3, 2)
    left = 22 + (HEADER_WIDTH - 22 - Canvas.text_width(title, bold=True)) // 2
    canvas.text(left, 6, title, WHITE, bold=True)
    return canvas


def shrink(canvas):
    """A 24-pixel drawing at 16 pixels: a pixel is drawn when most of what it covers was."""
    small = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            sx, sy = x * 3 // 2, y * 3 // 2
            colours = [canvas.get(sx + dx, sy + dy) for dx in (0, 1) for dy in (0, 1) if sx + dx < ICON and sy + dy < ICON]
            drawn = [c for c in colours if c != MAGENTA]
            small.set(x, y, drawn[0] if len(drawn) * 2 >= len(colours) else MAGENTA)
    return small


TOOL_W, TOOL_H = 16, 15
GREEN = (0, 150, 0)
YELLOW = (250, 220, 0)
PAPER = (255, 255, 240)
FOLDER = (220, 180, 60)


def pump(canvas, x, on):
    """A pump head with its outlet; a drop falls from it while the pump runs."""
    canvas.rect(x + 2, 7, x + 11, 13, DARK_GREY)
    canvas.rect(x + 3, 8, x + 10, 12, STEEL_BLUE if on else GREY)
    canvas.rect(x + 11, 9, x + 14, 11, DARK_GREY)
    canvas.rect(x + 5, 3, x + 8, 7, DARK_GREY)
    if on:
        canvas.disc(x + 13.5, 13, 1.5, SOLVENT_A)


def lamp(canvas, x, on):
    canvas.disc(x + 8, 6, 4.5, DARK_GREY)
    canvas.disc(x + 8, 6, 3.5, YELLOW if on else SILVER)
    canvas.rect(x + 6, 10, x + 11, 14, GREY)
    if on:
        for dx, dy in ((-6, 0), (6, 0), (0, -6)):
            canvas.set(x + 8 + dx, 6 + dy, DARK_RED)


def run(canvas, x):
    canvas.polygon([(x + 4, 2), (x + 13, 7.5), (x + 4, 13)], GREEN)


def stop(canvas, x):
    canvas.rect(x + 4, 3, x + 12, 11, RED)


def page(canvas, x, left, top):
    canvas.rect(x + left, top, x + left + 8, top + 10, DARK_GREY)
    canvas.rect(x + left + 1, top + 1, x + left + 7, top + 9, PAPER)


def load_arrow(canvas, x):
    canvas.rect(x + 7, 1, x + 9, 6, NAVY)
    canvas.polygon([(x + 4, 6), (x + 12, 6), (x + 8, 10)], NAVY)


def load_all(canvas, x):
    page(canvas, x, 2, 4)
    page(canvas, x, 6, 4)
    load_arrow(canvas, x)


def load_page(canvas, x):
    page(canvas, x, 4, 4)
    load_arrow(canvas, x)


def folder(canvas, x):
    canvas.rect(x + 1, 4, x + 7, 6, DARK_GREY)
    canvas.rect(x + 1, 5, x + 15, 13, DARK_GREY)
    canvas.rect(x + 2, 6, x + 14, 12, FOLDER)


def disk(canvas, x):
    canvas.rect(x + 2, 2, x + 14, 14, NAVY)
    canvas.rect(x + 4, 2, x + 12, 7, WHITE)
    canvas.rect(x + 5, 10, x + 11, 14, GREY)


def printer(canvas, x):
    page(canvas, x, 4, 1)
    canvas.rect(x + 1, 7, x + 15, 13, DARK_GREY)
    canvas.rect(x + 2, 8, x + 14, 12, SILVER)


def question(canvas, x, left=5):
    canvas.text(x + left, 4, "?", NAVY, bold=True)


def context_help(canvas, x):
    canvas.polygon([(x + 1, 1), (x + 1, 11), (x + 4, 8), (x + 7, 12)], BLACK)
    question(canvas, x, 8)


def strip(drawings):
    canvas = Canvas(TOOL_W * len(drawings), TOOL_H, LIGHT_GREY)
    for index, draw in enumerate(drawings):
        draw(canvas, index * TOOL_W)
    return canvas


def flow_off(c, x):
    pump(c, x, False)


def flow_on(c, x):
    pump(c, x, True)


def lamp_off(c, x):
    lamp(c, x, False)


def lamp_on(c, x):
    lamp(c, x, True)


def tavrin_toolbar():
    """Flow, lamp, run and load; then the same buttons as they show once switched on."""
    return strip([flow_off, lamp_off, run, load_all, flow_on, lamp_on, stop, load_all])


def tavrin_full_toolbar():
    """Open, save, print, flow, lamp, run, load page, load, help, context help; the first seven again
    as they show once switched on."""
    first = [folder, disk, printer, flow_off, lamp_off, run, load_page, load_all, question, context_help]
    return strip(first + [folder, disk, printer, flow_on, lamp_on, stop, load_page])


BITMAPS = {
    "127_header_acquisition": lambda: header("ACQUISITION", stopwatch),
    "128_header_lc_binary": lambda: header("LC  A/B", two_bottles),
    "129_header_aux_pump_c": lambda: header("AUX PUMP C", lambda: solvent_bottle("C", SOLVENT_C)),
    "130_header_lc_ternary": lambda: header("LC  A/B/C", two_bottles),
    "731_thermometer": thermometer,
    "733_two_bottles": two_bottles,
    "734_pressure_gauge": pressure_gauge,
    "735_stopwatch": stopwatch,
    "738_bottle_b": lambda: solvent_bottle("B", SOLVENT_B),
    "739_bottle_c": lambda: solvent_bottle("C", SOLVENT_C),
    "740_bottle_a": lambda: solvent_bottle("A", SOLVENT_A),
    "4047_stream_select_valve": stream_select_valve,
    "4049_vent_valve": vent_valve,
    "4050_injection_valve": injection_valve,
    "tavrin_toolbar": tavrin_toolbar,
    "tavrin_full_toolbar": tavrin_full_toolbar,
}


def drag_cursor():
    """The arrow carrying a table row: what the timetable pages show while a row is dragged."""
    canvas = Canvas(32, 32)
    arrow = [(0, 0), (0, 15), (4, 11), (7, 18), (9, 17), (6, 10), (11, 10)]
    canvas.polygon([(x + 0.5, y + 0.5) for x, y in arrow], BLACK)
    inner = [(1, 2), (1, 12.5), (4.2, 9.4), (7.3, 16.2), (7.9, 15.9), (5, 9), (8.6, 9)]
    canvas.polygon([(x + 0.5, y + 0.5) for x, y in inner], WHITE)
    canvas.rect(10, 17, 27, 26, WHITE)
    canvas.frame(10, 17, 27, 26, BLACK)
    for y in (19, 21, 23):
        canvas.rect(12, y, 25, y + 1, GREY)
    return canvas


def image_button(caption, state):
    """The host's picture of an image button in one state: U up, D pressed, F focused, X disabled."""
    width, height = 60, 23
    canvas = Canvas(width, height, LIGHT_GREY)
    pressed = state == "D"
    light, shadow = (DARK_GREY, WHITE) if pressed else (WHITE, DARK_GREY)
    canvas.frame(0, 0, width, height, BLACK)
    canvas.rect(1, 1, width - 1, 2, light)
    canvas.rect(1, 1, 2, height - 1, light)
    canvas.rect(1, height - 2, width - 1, height - 1, shadow)
    canvas.rect(width - 2, 1, width - 1, height - 1, shadow)
    shift = 1 if pressed else 0
    left = (width - Canvas.text_width(caption, bold=True)) // 2 + shift
    top = (height - 7) // 2 + shift
    if state == "X":
        canvas.text(left + 1, top + 1, caption, WHITE, bold=True)
        canvas.text(left, top, caption, GREY, bold=True)
    else:
        canvas.text(left, top, caption, NAVY, bold=True)
    if state == "F":
        for x in range(4, width - 4, 2):
            canvas.set(x, 4, BLACK)
            canvas.set(x, height - 5, BLACK)
        for y in range(4, height - 4, 2):
            canvas.set(4, y, BLACK)
            canvas.set(width - 5, y, BLACK)
    return canvas


HOST_BITMAPS = {
    f"{caption}{state}": (lambda caption=caption, state=state: image_button(caption, state))
    for caption in ("ADD", "DELETE", "CLEAR")
    for state in "UDFX"
}


CURSORS = {
    "105_drag": (drag_cursor, 0, 0),
}


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=root / "resources" / "bitmaps")
    parser.add_argument("--host-out", type=Path, default=root / "host" / "framework" / "bitmaps")
    parser.add_argument("--preview", type=Path, help="also write PNG copies, enlarged eight times, here")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
    for name, draw in BITMAPS.items():
        canvas = draw()
        (args.out / f"{name}.bmp").write_bytes(canvas.bmp())
        if args.preview:
            (args.preview / f"{name}.png").write_bytes(canvas.png(8 if canvas.width <= ICON else 4))
    args.host_out.mkdir(parents=True, exist_ok=True)
    for name, draw in HOST_BITMAPS.items():
        canvas = draw()
        (args.host_out / f"{name}.bmp").write_bytes(canvas.bmp())
        if args.preview:
            (args.preview / f"{name}.png").write_bytes(canvas.png(4))
    for name, (draw, hotspot_x, hotspot_y) in CURSORS.items():
        canvas = draw()
        (args.out / f"{name}.cur").write_bytes(canvas.cur(hotspot_x, hotspot_y))
        if args.preview:
            (args.preview / f"{name}.png").write_bytes(canvas.png(8))


if __name__ == "__main__":
    main()

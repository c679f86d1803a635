"""The pictures the page tests compare: the resource BMP (8 bits per pixel,
as the program's own) and Chromium's PNG screenshots, both as rows of
(r, g, b) tuples."""

import struct
import zlib


def read_bmp(path):
    """A BMP's pixels, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    header, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    if bits != 8:
        raise ValueError(f"{path}: {bits} bits per pixel")
    colours, = struct.unpack_from("<I", data, 46)
    palette = [data[14 + header + 4 * i: 14 + header + 4 * i + 3][::-1]
               for i in range(colours or 256)]
    stride = (width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        row = data[offset + source * stride: offset + source * stride + width]
        rows.append([tuple(palette[i]) for i in row])
    return rows


def read_png(data, alpha=False):
    """An 8-bit RGB, RGBA or palette, non-interlaced PNG's pixels as
    (r, g, b), or (r, g, b, a) with `alpha`."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, palette, opacity = 8, b"", [], b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8: pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 3, 6) or interlace:
                raise ValueError(f"PNG kind {depth}/{colour}/{interlace}")
            channels = {2: 3, 3: 1, 6: 4}[colour]
        elif kind == b"PLTE":
            palette = [tuple(body[i: i + 3]) for i in range(0, length, 3)]
        elif kind == b"tRNS":
            opacity = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1: (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 255
        if colour == 3:
            rows.append([palette[i] + ((opacity[i] if i < len(opacity) else 255,) if alpha else ())
                         for i in line])
        else:
            size = 4 if alpha else 3
            rows.append([tuple(line[x * channels: x * channels + size]) + ((255,) if alpha and channels == 3 else ())
                         for x in range(width)])
        previous = line
    return rows

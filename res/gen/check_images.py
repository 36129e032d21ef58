"""Checks the generated files against the formats the program loads: DDS format (FourCC, or the
logo's uncompressed A8R8G8B8), size and a single level, icon sizes at 32 bits, cursor type and hot
spot, toolbar bitmap.

Usage: check_images.py IMAGES_DIR. Prints one line per file and exits non-zero on the first mismatch.
"""
import struct
import sys

# Name: (format, width, height); a format is a FourCC or "A8R8G8B8" (uncompressed, with alpha).
DDS = {
    "character_page.dds": (b"DXT1", 1024, 1024),
    "atlas.dds": (b"DXT5", 1024, 1024),
    "main_page.dds": (b"DXT1", 2048, 1024),
    "items_page.dds": (b"DXT1", 1024, 1024),
    "cell.dds": (b"DXT1", 512, 512),
    "logo_normal.dds": ("A8R8G8B8", 88, 33),
    "logo_pressed.dds": ("A8R8G8B8", 88, 33),
    "logo_hover.dds": ("A8R8G8B8", 88, 33),
}
# Pixel format of an uncompressed DDS with alpha: flags (RGB and alpha pixels), bits, and the red,
# green, blue and alpha masks of A8R8G8B8.
A8R8G8B8 = (0x41, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
ICON_SIZES = [256, 128, 96, 72, 64, 48, 32, 24, 16]


def fail(name, why):
    sys.exit(f"{name}: {why}")


def check_dds(folder, name, kind, width, height):
    data = open(f"{folder}/{name}", "rb").read()
    if data[:4] != b"DDS " or struct.unpack_from("<I", data, 4)[0] != 124:
        fail(name, "not a DDS file")
    h, w = struct.unpack_from("<II", data, 12)
    mips = struct.unpack_from("<I", data, 28)[0]
    if kind == "A8R8G8B8":
        pixel = struct.unpack_from("<I", data, 80) + struct.unpack_from("<IIIII", data, 88)
        if pixel != A8R8G8B8:
            fail(name, f"pixel format {pixel}, expected A8R8G8B8")
        level = w * h * 4
    else:
        if data[84:88] != kind:
            fail(name, f"FourCC {data[84:88]!r}, expected {kind!r}")
        level = (w // 4) * (h // 4) * (8 if kind == b"DXT1" else 16)
    if (w, h) != (width, height):
        fail(name, f"{w} x {h}, expected {width} x {height}")
    if mips > 1:
        fail(name, f"{mips} mipmap levels")
    if len(data) != 128 + level:
        fail(name, f"{len(data)} bytes, not one level of {w} x {h}")
    label = kind if isinstance(kind, str) else kind.decode()
    print(f"{name}: {label} {w} x {h}, one level")


def read_directory(folder, name, resource_type):
    data = open(f"{folder}/{name}", "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != resource_type:
        fail(name, f"resource type {kind}, expected {resource_type}")
    entries = [struct.unpack_from("<BBBBHHII", data, 6 + 16 * i) for i in range(count)]
    return data, entries


def check_icon(folder, name):
    data, entries = read_directory(folder, name, 1)
    sizes = []
    for w, h, _, _, planes, bits, length, offset in entries:
        size = w or 256
        image = data[offset:offset + length]
        if bits != 32 or (not image.startswith(b"\x89PNG") and struct.unpack_from("<H", image, 14)[0] != 32):
            fail(name, f"{size} image is not 32-bit")
        sizes.append(size)
    if sizes != ICON_SIZES:
        fail(name, f"sizes {sizes}, expected {ICON_SIZES}")
    print(f"{name}: icon, 32-bit images {sizes}")


def check_cursor(folder, name):
    data, entries = read_directory(folder, name, 2)
    if len(entries) != 1:
        fail(name, f"{len(entries)} images, expected 1")
    w, h, _, _, hot_x, hot_y, length, offset = entries[0]
    bits = struct.unpack_from("<H", data, offset + 14)[0]
    if (w, h, hot_x, hot_y, bits) != (32, 32, 0, 0, 32):
        fail(name, f"{w} x {h} hot spot ({hot_x}, {hot_y}) {bits}-bit, expected 32 x 32 (0, 0) 32-bit")
    print(f"{name}: cursor 32 x 32, 32-bit, hot spot (0, 0)")


def check_toolbar(folder, name):
    data = open(f"{folder}/{name}", "rb").read()
    w, h, _, bits = struct.unpack_from("<iiHH", data, 18)
    if data[:2] != b"BM" or (w, h, bits) != (80, 15, 24):
        fail(name, f"{w} x {h} {bits}-bit, expected 80 x 15 24-bit")
    print(f"{name}: bitmap 80 x 15, 24-bit")


def main():
    folder = sys.argv[1]
    for name, (fourcc, w, h) in DDS.items():
        check_dds(folder, name, fourcc, w, h)
    check_icon(folder, "quillmark.ico")
    check_cursor(folder, "blade.cur")
    check_toolbar(folder, "toolbar.bmp")


main()

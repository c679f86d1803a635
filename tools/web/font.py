#!/usr/bin/env python3
"""Cuts IPAGothic down to the characters the page shows and renames it, for
the browser build: the page draws its texts in it where the player has
neither the desktop's gothic nor IPAGothic.

    font.py OUT.woff2 SOURCE.ttf COPYRIGHT TEXT_FILE...

writes OUT.woff2, its base64 (OUT.woff2.base64), and beside them
IPA_Font_License.txt, the license's text as the font's package gives it in
COPYRIGHT (a Debian copyright file).

The characters are every one in the text files (the program's texts and
the page's), the printable ASCII ones and the ideographic space. The IPA
Font License lets a cut-down font be shared under the same license and
under a name of its own, with the way back to the whole font; the site
carries the license and says how (ui/web/site/FONT.txt).
"""

import base64
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "VELDAMO Gothic"
FILE_NAME = "veldamo-gothic"


# FreeType's auto-hinter, which browsers on Linux use for light hinting,
# measures a font's CJK alignment zones and stem widths on these ideographs;
# without them the cut-down font would be hinted, and drawn, unlike the whole.
HINTER_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通即吗吧听呢品响嗎師很给給號觉話说這那里"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起例別别制动動吗嗎增指明朝期构物确种調调費费那都間间")


def characters(paths):
    found = {chr(c) for c in range(0x20, 0x7F)} | {"\u3000"} | set(HINTER_REFERENCE)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            found |= {c for c in f.read() if ord(c) > 0x7F}
    return found


def rename(font):
    """Our names in place of the whole font's, which a cut-down font may not
    carry; the copyright, trademark and license notices stay."""
    ours = {1: FAMILY, 16: FAMILY, 4: FAMILY, 18: FAMILY, 6: FILE_NAME, 3: f"{FILE_NAME} 1.0"}
    names = font["name"]
    for record in list(names.names):
        if record.nameID in ours:
            names.setName(ours[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID not in (0, 2, 7, 13, 14, 17):
            names.removeNames(nameID=record.nameID)


def license_text(copyright_path):
    """The IPA-1 license paragraph of a Debian copyright file, as plain text:
    its lines unindented, its " ." lines blank."""
    with open(copyright_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The paragraph itself: its first line followed by indented text (a
    # file paragraph's "License: IPA-1" is followed by a blank line).
    start = next((i for i, line in enumerate(lines[:-1])
                  if line == "License: IPA-1" and lines[i + 1].startswith(" ")), len(lines))
    text = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        text.append("" if line == " ." else line[1:])
    if not text:
        raise ValueError(f"{copyright_path}: no IPA-1 license text")
    return "\n".join(text).rstrip() + "\n"


def main():
    if len(sys.argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    out, source, copyright_path, texts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with open(os.path.join(os.path.dirname(out), "IPA_Font_License.txt"), "w", encoding="utf-8") as f:
        f.write(license_text(copyright_path))
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False  # light hinting, the auto-hinter, ignores the instructions
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters(texts))))
    subsetter.subset(font)
    rename(font)
    font.flavor = "woff2"
    font.save(out)
    # The same for a data URL in the single page.
    with open(out, "rb") as f, open(out + ".base64", "w") as encoded:
        encoded.write(base64.b64encode(f.read()).decode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

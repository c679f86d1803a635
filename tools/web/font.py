#!/usr/bin/env python3
"""Cuts a font down to the characters the page shows and renames it, for the
browser build: the page draws its texts in it where the player's system has
not the gothic the desktop game uses.

    font.py [--family NAME] [--index N] [--license NAME] [--license-out FILE]
            [--translations] OUT.woff2 SOURCE COPYRIGHT TEXT_FILE...

writes OUT.woff2, its base64 (OUT.woff2.base64), and beside them the
license's text as the font's package gives it in COPYRIGHT (a Debian
copyright file). By default the font is IPAGothic's cut, "VELDAMO Gothic",
under the IPA Font License (IPA_Font_License.txt); --index takes one font
of a collection (.ttc), such as a Noto Sans Mono CJK face.

The characters are every one in the text files (the program's texts and
the page's; with --translations, the msgstr texts of .po catalogs only),
the printable ASCII ones and the ideographic space. The IPA Font License
and the SIL Open Font License both let a cut-down font be shared under the
same license and under a name of its own; the site carries the license and
says how (ui/web/site/FONT.txt).
"""

import argparse
import base64
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont



# FreeType's auto-hinter, which browsers on Linux use for light hinting,
# measures a font's CJK alignment zones and stem widths on these ideographs;
# without them the cut-down font would be hinted, and drawn, unlike the whole.
HINTER_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通即吗吧听呢品响嗎師很给給號觉話说這那里"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起例別别制动動吗嗎增指明朝期构物确种調调費费那都間间")


def translated_text(po):
    """The msgstr texts of a .po catalog, as they stand in it."""
    texts = []
    in_msgstr = False
    for line in po.split("\n"):
        if line.startswith("msgstr"):
            in_msgstr = True
        elif not line.startswith('"'):
            in_msgstr = False
        if in_msgstr:
            texts.append(re.sub(r'^msgstr(\[\d+\])? ', "", line))
    return "\n".join(texts)


def characters(paths, translations=False, hinter_reference=True):
    found = {chr(c) for c in range(0x20, 0x7F)} | {"\u3000"}
    if hinter_reference:
        found |= set(HINTER_REFERENCE)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if translations:
            text = translated_text(text)
        found |= {c for c in text if ord(c) > 0x7F}
    return found


def rename(font, family, file_name):
    """Our names in place of the whole font's, which a cut-down font may not
    carry; the copyright, trademark and license notices stay."""
    ours = {1: family, 16: family, 4: family, 18: family, 6: file_name, 3: f"{file_name} 1.0"}
    names = font["name"]
    for record in list(names.names):
        if record.nameID in ours:
            names.setName(ours[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID not in (0, 2, 7, 13, 14, 17):
            names.removeNames(nameID=record.nameID)


def license_text(copyright_path, name):
    """The license paragraph `name` of a Debian copyright file, as plain
    text: its lines unindented, its " ." lines blank."""
    with open(copyright_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The paragraph itself: its first line followed by indented text (a
    # file paragraph's "License: IPA-1" is followed by a blank line).
    start = next((i for i, line in enumerate(lines[:-1])
                  if line == f"License: {name}" and lines[i + 1].startswith(" ")), len(lines))
    text = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        text.append("" if line == " ." else line[1:])
    if not text:
        raise ValueError(f"{copyright_path}: no {name} license text")
    return "\n".join(text).rstrip() + "\n"


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--family", default="VELDAMO Gothic")
    parser.add_argument("--index", type=int, default=0)
    parser.add_argument("--license", default="IPA-1")
    parser.add_argument("--license-out", default="IPA_Font_License.txt")
    parser.add_argument("--translations", action="store_true")
    parser.add_argument("out")
    parser.add_argument("source")
    parser.add_argument("copyright")
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args()
    out = args.out
    with open(os.path.join(os.path.dirname(out), args.license_out), "w", encoding="utf-8") as f:
        f.write(license_text(args.copyright, args.license))
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False  # light hinting, the auto-hinter, ignores the instructions
    font = TTFont(args.source, fontNumber=args.index)
    found = characters(args.texts, args.translations,
                       hinter_reference=any("\u4e00" <= c <= "\u9fff" for c in
                                            characters(args.texts, args.translations, False)))
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(found)))
    subsetter.subset(font)
    file_name = os.path.basename(out).removesuffix(".woff2")
    rename(font, args.family, file_name)
    font.flavor = "woff2"
    font.save(out)
    # The same for a data URL in the single page.
    with open(out, "rb") as f, open(out + ".base64", "w") as encoded:
        encoded.write(base64.b64encode(f.read()).decode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

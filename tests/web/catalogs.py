"""The game's catalogs (po/) as the page's tests read them: each message's
translation, and the room its translator comment gives."""

import ast
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../ui/atspi"))
from words import Words, read_catalog  # noqa: E402


def languages(source):
    """The languages of po/LINGUAS, as the catalogs name them ("pt_BR")."""
    with open(os.path.join(source, "po", "LINGUAS"), encoding="utf-8") as f:
        return [w for line in f for w in line.split("#")[0].split()]


def read(path):
    """[(comment, context, original, translation)] of a .po or .pot file,
    its comments kept (the template's rooms are in them)."""
    with open(path, encoding="utf-8") as f:
        entries = f.read().split("\n\n")
    messages = []
    for entry in entries:
        comment, fields, reading = "", {}, None
        for line in entry.split("\n"):
            if line.startswith("#."):
                comment += line[2:]
            elif re.match(r"^(msgctxt|msgid|msgstr) ", line):
                reading, value = line.split(" ", 1)
                fields[reading] = ast.literal_eval(value)
            elif line.startswith('"') and reading:
                fields[reading] += ast.literal_eval(line)
        if fields.get("msgid"):
            messages.append((" ".join(comment.split()), fields.get("msgctxt"), fields["msgid"],
                             fields.get("msgstr", "")))
    return messages


class Catalog(Words):
    """A language's words (the original's for "ja"), and the room each
    message of the template has."""

    def __init__(self, source, language):
        super().__init__(None if language == "ja" else
                         read_catalog(os.path.join(source, "po", language + ".po")))
        self.language = language
        self.rooms = []  # (original, context, lines, pixels)
        for comment, context, original, _ in read(os.path.join(source, "po", "veldamo.pot")):
            room = re.search(r"Room: (\d+) lines?, (\d+) px", comment)
            if room:
                self.rooms.append((original, context, int(room.group(1)), int(room.group(2))))

    def part_labels(self):
        """What a part's button says, for each (cell, shade): cell 1..11."""
        return {self.part(cell, shade): (cell, shade)
                for cell in range(1, 12) for shade in range(len(self.shade_names))}


def shown(caption):
    """A caption as its control shows it: & marks gone, && one &."""
    return caption.replace("&&", "\x01").replace("&", "").replace("\x01", "&")

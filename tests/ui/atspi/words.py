"""The game's words as a player hears them in one language: the original
Japanese, or their translations read from a gettext catalog (po/<lang>.po),
the same file the program is built with. The players that win a game by
ear build what they expect to hear from these.

    words = Words.read("po/en.po")   # or ORIGINAL, the Japanese
    words.part(1, 0)                 # "left ear, black"
"""
import re

from panda import (ALL_BLACK, ALL_WHITE, GREETING, LEVEL_ADVANCED, LEVEL_BEGINNER, MIXED,
                   PART_NAMES, RESTORE_PLEASE, SHADE_NAMES, WIN_HEAD, WIN_TAIL, Failure)

# The captions of the start buttons; the & marks each one's key.
BEGINNER_BUTTON = "初級開始(&A)"
ADVANCED_BUTTON = "上級開始(&B)"

_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def _unquoted(line):
    """The text of one quoted piece of a .po string, its escapes undone."""
    line = line.strip()
    if len(line) < 2 or line[0] != '"' or line[-1] != '"':
        raise Failure(f"not a quoted string in the catalog: {line!r}")
    return re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), line[1:-1])


def read_catalog(path):
    """The translations of a .po file as {(context, original): translation},
    without the header, fuzzy entries and empty translations, which
    gettext does not use either."""
    entries = {}
    entry, key, fuzzy = {}, None, False

    def finish():
        nonlocal entry, key, fuzzy
        original, text = entry.get("msgid"), entry.get("msgstr")
        if original and text and not fuzzy:
            entries[(entry.get("msgctxt"), original)] = text
        entry, key, fuzzy = {}, None, False

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                finish()
            elif line.startswith("#"):
                if "msgstr" in entry:  # the next entry's comments
                    finish()
                if line.startswith("#,") and "fuzzy" in line:
                    fuzzy = True
            elif line.startswith('"'):
                if key is not None:
                    entry[key] += _unquoted(line)
            else:
                word, _, rest = line.partition(" ")
                if word in ("msgctxt", "msgid") and "msgstr" in entry:
                    finish()
                key = word
                entry[key] = _unquoted(rest)
    finish()
    return entries


def spoken(caption):
    """A caption as the program speaks it: its lines trimmed, joined by a space."""
    return " ".join(line.strip() for line in caption.split("\n") if line.strip())


class Words:
    """What the game says and shows in one language."""

    def __init__(self, translations=None):
        self._translations = translations or {}
        tr = self.tr
        self.part_names = [tr(n) for n in PART_NAMES]
        self.shade_names = [tr(n) for n in SHADE_NAMES]
        self.level_beginner = tr(LEVEL_BEGINNER)
        self.level_advanced = tr(LEVEL_ADVANCED)
        self.greeting = tr(GREETING)
        self.restore_please = tr(RESTORE_PLEASE)
        self.mixed = tr(MIXED)
        self.all_black = tr(ALL_BLACK)
        self.all_white = tr(ALL_WHITE)
        self.win_head = tr(WIN_HEAD)
        self.win_tail = tr(WIN_TAIL)
        self.decimal = tr(".", "decimal separator")
        # The buttons' names as a screen reader gives them: the caption
        # without its key's mark and without a key written after it.
        self.beginner_button, self.advanced_button = (
            re.sub(r"\(.\)$", "", tr(b).replace("&", "")) for b in (BEGINNER_BUTTON, ADVANCED_BUTTON))
        self._part_with_shade = tr("{part} {shade}", "part and shade")
        self._between_parts = tr("、", "between parts")
        self._between_sentences = tr("。", "between sentences")
        # The win as spoken: its words up to the time, and a pattern of the
        # whole with the time in seconds (group 1, the whole seconds; group
        # 2, the tenths).
        before, after = spoken(self.win_head + "\0" + self.win_tail).split("\0")
        self.win_start = before
        self.win = re.compile(re.escape(before) + r"(\d+)" + re.escape(self.decimal) + r"(\d)" +
                              re.escape(after) + "$")

    @classmethod
    def read(cls, path):
        return cls(read_catalog(path))

    def tr(self, original, context=None):
        """The translation of an original text, or the original when the
        catalog has none."""
        return self._translations.get((context, original), original)

    def part(self, cell, shade):
        """Part `cell` (1..11) with its shade (0..2), as a screen reader names it."""
        return (self._part_with_shade.replace("{part}", self.part_names[cell - 1])
                .replace("{shade}", self.shade_names[shade]))

    def parts(self, names):
        """Parts with their shades, as one announcement joins them."""
        return self._between_parts.join(names)

    def sentences(self, *parts):
        """Sentences of one announcement, the empty ones left out."""
        return self._between_sentences.join(p for p in parts if p)

    def part_said(self, text):
        """(cell, shade) when the text begins with a part's name and shade."""
        for cell in range(1, 12):
            for shade in range(len(self.shade_names)):
                if re.match(re.escape(self.part(cell, shade)) + "( |$)", text):
                    return cell, shade
        return None


ORIGINAL = Words()

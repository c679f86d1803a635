"""A game in the page as a player sees it, over the DevTools protocol: the
parts, their shades and the texts, presses by mouse or by touch, and the
presses that take the board to a pattern."""

PARTS = ["左耳", "右耳", "頭", "左目", "右目", "胴", "左腕", "右腕", "左足", "右足", "しっぽ"]
SHADES = {"黒": 0, "白": 1, "銀": 2}
PROPER = [0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1]  # cells 1..11: head, body and tail white
ALL_BLACK = [0] * 11


def solve(shades, target, neighbours, shade_count):
    """Presses per cell (0 .. shade_count-1) that take `shades` to `target`,
    or None: the system A p = target - shades modulo the shade count (a
    prime), A[c][i] = 1 where a press on i advances c."""
    n = 11
    rows = [[1 if c in neighbours[i] else 0 for i in range(n)] + [(target[c] - shades[c]) % shade_count]
            for c in range(n)]
    pivots, r = [], 0
    for col in range(n):
        found = next((k for k in range(r, n) if rows[k][col] % shade_count), None)
        if found is None:
            continue
        rows[r], rows[found] = rows[found], rows[r]
        inverse = pow(rows[r][col], -1, shade_count)
        rows[r] = [v * inverse % shade_count for v in rows[r]]
        for k in range(n):
            if k != r and rows[k][col]:
                factor = rows[k][col]
                rows[k] = [(a - factor * b) % shade_count for a, b in zip(rows[k], rows[r])]
        pivots.append(col)
        r += 1
    if any(all(v == 0 for v in row[:n]) and row[n] for row in rows):
        return None
    presses = [0] * n
    for k, col in enumerate(pivots):
        presses[col] = rows[k][n]
    return presses


class Game:
    """The page's game as a player sees it: parts, shades and texts."""

    def __init__(self, page, touch=False, part_labels=None):
        self.page = page
        self.touch = touch  # presses and clicks as taps of a finger
        # What each part's button says -> (cell, shade); the original's by default.
        self.part_labels = part_labels or {f"{part} {shade}": (cell, value)
                                           for cell, part in enumerate(PARTS, start=1)
                                           for shade, value in SHADES.items()}

    def tap(self, x, y):
        self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def parts(self):
        """cell -> (x, y) on the page of the part's own point (the form may be
        scaled)."""
        found = self.page.evaluate("""(() => {
          const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
          const s = r.width / 200;
          return [...document.querySelectorAll('.v-part')].map(p =>
            [Number(p.dataset.cell), r.left + (p.offsetLeft + 0.5) * s, r.top + (p.offsetTop + 0.5) * s]);
        })()""")
        return {cell: (x, y) for cell, x, y in found}

    def shades(self):
        """The shades of cells 1..11 as their names tell them."""
        names = self.page.evaluate(
            "[...document.querySelectorAll('.v-part')].map(p => p.textContent)")
        assert len(names) == 11, names
        shades = []
        for cell, name in enumerate(names, start=1):
            assert self.part_labels.get(name, (None,))[0] == cell, name
            shades.append(self.part_labels[name][1])
        return shades

    def status(self):
        return self.page.evaluate("document.getElementById('Label2').innerText")

    def level(self):
        return self.page.evaluate("document.getElementById('Label1').innerText")

    def click(self, element_id):
        x, y = self.page.evaluate(f"""(() => {{
          const r = document.getElementById('{element_id}').getBoundingClientRect();
          return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
        if self.touch:
            self.tap(x, y)
        else:
            self.page.mouse(x, y)

    def press(self, cell, times=1, button="left"):
        """`times` presses on the part: one press, or a double click for two."""
        x, y = self.parts()[cell]
        if self.touch:
            for _ in range(times):
                self.tap(x, y)
        elif times == 2:
            self.page.mouse(x, y, button, clicks=1)
            self.page.mouse(x, y, button, clicks=2)
        elif times == 1:
            self.page.mouse(x, y, button)

    def learn_neighbours(self):
        """What a press on each part changes, learnt outside a game at the
        start-up level (two shades), each press undone by a second one."""
        neighbours = []
        for cell in range(1, 12):
            before = self.shades()
            self.press(cell)
            after = self.shades()
            neighbours.append({c for c in range(11) if before[c] != after[c]})
            self.press(cell, button="right")
            assert self.shades() == before, f"a right press on {cell} did not undo the left one"
        return neighbours

    def play_to(self, target, neighbours, shade_count):
        presses = solve(self.shades(), target, neighbours, shade_count)
        assert presses is not None, f"{target} cannot be reached from {self.shades()}"
        for cell, times in enumerate(presses, start=1):
            self.press(cell, times)
        assert self.shades() == target

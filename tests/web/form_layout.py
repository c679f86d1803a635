"""The form's layout as the program's layout header gives it, and how the
page's elements, measured in a browser, depart from it: shared by the
Chromium and Firefox tests."""

import os
import re

# Each element with an id: its rectangle on the page.
RECTS = """(() => {
  const out = {};
  for (const e of document.querySelectorAll('[id]')) {
    const r = e.getBoundingClientRect();
    out[e.id] = [r.left, r.top, r.width, r.height];
  }
  return out; })()"""


def layout(source):
    """The layout's controls: name -> (parent, left, top, width, height)."""
    with open(os.path.join(source, "ui/include/ui/form1_layout.h"), encoding="utf-8") as f:
        text = f.read()
    parents = {"Image1": "Panel1", "Label1": "Panel3", "Label2": "Panel2", "Label3": "Panel4"}
    controls = {}
    for name, l, t, w, h in re.findall(
            r'Control k\w+ = \{"(\w+)", \{(\d+), (\d+), (\d+), (\d+)\}', text):
        controls[name] = (parents.get(name, "Form1"), int(l), int(t), int(w), int(h))
    return controls


def departures(rects, source):
    """(control, shown, laid out) for each element not where the layout puts
    it: the form 462 x 339, each control at its place in its parent, and of
    its size (labels size themselves)."""
    found = []
    form = rects["Form1"]
    if form[2:] != [462, 339]:
        found.append(("Form1", form[2:], [462, 339]))
    origin = {"Form1": (form[0], form[1])}
    for name, (parent, left, top, width, height) in layout(source).items():
        x, y = origin[parent][0] + left, origin[parent][1] + top
        origin[name] = (x, y)
        want = [x, y] if name.startswith("Label") else [x, y, width, height]
        if rects[name][:len(want)] != want:
            found.append((name, rects[name][:len(want)], want))
    return found

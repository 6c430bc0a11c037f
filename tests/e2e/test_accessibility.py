# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The real program under openbox read through the accessibility bus, as a screen reader reads
it: every control it reaches has a name, both overlay pictures are named, and the help
picture's legend is told in words."""
from accessibility import INTERACTIVE


def test_controls_and_pictures_are_named(reader):
    unnamed = [n.getRoleName() for n in reader.nodes() if n.getRoleName() in INTERACTIVE and not n.name.strip()]
    assert not unnamed, f"unnamed controls: {unnamed}"
    # An overlay is the panel that holds a "Вернуться" button; its picture is the label that
    # comes first in it.
    overlays = [n for n in reader.nodes() if any(c is not None and c.name == "Вернуться" for c in n)]
    assert len(overlays) == 2
    pictures = [next(c for c in overlay if c is not None) for overlay in overlays]
    assert all(p.name.strip() for p in pictures), "an overlay picture without a name"
    described = [p for p in pictures if p.description]
    assert len(described) == 1, "the help picture has no description"
    legend = described[0].description
    missing = [str(n) for n in range(1, 10) if f"{n} —" not in legend]
    assert not missing, f"the help picture's description lacks items {missing}"

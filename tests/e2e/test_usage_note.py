# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The example in the harness's usage note runs as written: its test functions are made here,
from the note's indented block, and collected as this module's own."""
import itertools
import textwrap

import harness

_, _, after = harness.__doc__.partition("Usage, in a module of its own")
block = itertools.takewhile(lambda line: not line or line.startswith(" "), after.splitlines()[2:])
exec(compile(textwrap.dedent("\n".join(block)), "the usage note of harness.py", "exec"))

# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# The harness's fixtures and hooks, for every module here.
from harness import *  # noqa: F401,F403

#!/usr/bin/env python3
"""Writes a tale's levels, assets/levels/Level_S_N.json, from the layouts in tools/levels/tales/.

    python3 tools/levels/make_tale.py S            # every level of tale S laid out so far
    python3 tools/levels/make_tale.py S 3 7        # only these
    python3 tools/levels/make_tale.py S --out DIR  # somewhere else (trials)

The level files are the content; the layouts are how they were made. The solving replays
(assets/levels/solutions) come from the solver: tools/levels/solve_tale S.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levels import LEVELS_DIR, load_tale, write_level  # noqa: E402


def main(argv):
    if not argv or not argv[0].isdigit():
        sys.exit(__doc__)
    tale = int(argv.pop(0))
    folder = LEVELS_DIR
    numbers = []
    while argv:
        a = argv.pop(0)
        if a == "--out":
            folder = argv.pop(0)
        else:
            numbers.append(int(a))
    layouts = load_tale(tale)
    for n in numbers or sorted(layouts):
        comment, fn, waives = layouts[n]
        print(write_level("Level_%d_%d" % (tale, n), comment, fn(), folder, waives))


if __name__ == "__main__":
    main(sys.argv[1:])

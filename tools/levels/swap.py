#!/usr/bin/env python3
"""Design aid: two levels of a tale trade places (to shape the tale's difficulty curve).

    python3 tools/levels/swap.py S A B

Renumbers the two layouts in tools/levels/tales/, rewrites both level files, and swaps their
solutions (naming their new levels) and their pictures in docs/levels. When B has no layout,
level A moves to B and A is left free. The levels themselves do not change, so their solutions
still hold; run the design check after it all the same.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levels import LEVELS_DIR, ROOT, load_tale, write_level  # noqa: E402

TALES_DIR = os.path.join(os.path.dirname(__file__), "tales")


def renumber_layouts(tale, a, b):
    """Swaps `@level(A, ...` and `def level_A(` with B's in whichever modules hold them."""
    marker = "\0"
    for name in sorted(os.listdir(TALES_DIR)):
        if not re.fullmatch(r"tale%d(_\w+)?\.py" % tale, name):
            continue
        path = os.path.join(TALES_DIR, name)
        text = open(path).read()
        new = text
        for x, y in ((a, marker), (b, a), (marker, b)):
            new = re.sub(r"@level\(%s," % re.escape(str(x)), "@level(%s," % y, new)
            new = re.sub(r"def level_%s\(" % re.escape(str(x)), "def level_%s(" % y, new)
        if new != text:
            open(path, "w").write(new)


def swap_files(folder, first, second, edit=None):
    """Swaps two files' contents; a file with no partner moves to its partner's name."""
    p, q = os.path.join(folder, first), os.path.join(folder, second)
    one = open(p, "rb").read() if os.path.exists(p) else None
    two = open(q, "rb").read() if os.path.exists(q) else None
    for path, data, name in ((p, two, first), (q, one, second)):
        if data is None:
            if os.path.exists(path):
                os.remove(path)
        else:
            open(path, "wb").write(edit(data, name) if edit else data)


def main(argv):
    if len(argv) != 3 or not all(x.isdigit() for x in argv):
        sys.exit(__doc__)
    tale, a, b = map(int, argv)
    renumber_layouts(tale, a, b)
    layouts = load_tale(tale)
    name = lambda n, ext: "Level_%d_%d.%s" % (tale, n, ext)  # noqa: E731
    for n in (a, b):
        if n in layouts:
            comment, fn, waives = layouts[n]
            write_level("Level_%d_%d" % (tale, n), comment, fn(), LEVELS_DIR, waives)
        elif os.path.exists(os.path.join(LEVELS_DIR, name(n, "json"))):
            os.remove(os.path.join(LEVELS_DIR, name(n, "json")))

    def rename(data, to):  # a solution names its level
        level = to[: -len(".json")]
        return re.sub(rb'"level": *"Level_\d+_\d+"', b'"level": "%s"' % level.encode(), data)

    swap_files(os.path.join(LEVELS_DIR, "solutions"), name(a, "json"), name(b, "json"), rename)
    swap_files(os.path.join(ROOT, "docs", "levels"), name(a, "png"), name(b, "png"))
    print("Level_%d_%d and Level_%d_%d traded places" % (tale, a, tale, b))


if __name__ == "__main__":
    main(sys.argv[1:])

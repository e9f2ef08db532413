#!/usr/bin/env python3
"""Design aid: solves a level as the content check does, and two variants of it.

    python3 tools/levels/probe.py S N [N ...]

For each level: the solver's result on the level itself (fewest pops, best stars, effort,
seconds), the fewest pops of any win once the cookie is taken away (so there is a way without
it), and the fewest pops of a cookie win when the allowance is no limit (so the allowance
equals what three stars need). Writes its trial files under build/level-trials.
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from levels import ROOT, load_tale, write_level  # noqa: E402

BIN = os.environ.get("WOBBLEROOT", os.path.join(ROOT, "build", "levels-release", "wobbleroot"))
# Trial files stay inside this checkout, so designers working in several checkouts never share one.
TMP = os.path.join(ROOT, "build", "level-trials")


def solve(path, sims=4000, threads=6):
    start = time.time()
    out = subprocess.run([BIN, "solve", "--level", path, "--threads", str(threads),
                          "--max-simulations", str(sims), "--json"],
                         capture_output=True, text=True, cwd=ROOT)
    seconds = time.time() - start
    try:
        result = json.loads(out.stdout)
    except ValueError:
        return {"error": out.stderr.strip()[-400:]}, seconds
    return result, seconds


def brief(r):
    if "error" in r:
        return r["error"]
    s = "solved %s fewest %s stars %s 3* %s sims %s depth %s%s" % (
        r["solved"], r.get("fewestPops"), r.get("stars"), r["threeStars"], r["simulations"],
        r["depth"], " LIMITED" if r["limited"] else "")
    if r["solved"]:
        s += "\n      best   " + json.dumps(r["best"]["taps"])
        s += "\n      fewest " + json.dumps(r["fewest"]["taps"])
    return s


def main():
    os.makedirs(TMP, exist_ok=True)
    tale = int(sys.argv[1])
    layouts = load_tale(tale)
    for n in map(int, sys.argv[2:]):
        comment, fn, _ = layouts[n]
        objects = fn()
        name = "Level_%d_%d" % (tale, n)
        path = write_level(name, comment, objects, TMP)
        r, t = solve(path)
        print("%s: %.1f s  %s" % (name, t, brief(r)))
        no_cookie = [o for o in objects if o["name"] != "Cookie"]
        p2 = write_level(name + "_nocookie", comment, no_cookie, TMP)
        r2, t2 = solve(p2, sims=3000)
        print("   without the cookie: %.1f s  %s" % (t2, brief(r2).split("\n")[0]))
        loose = json.loads(json.dumps(objects))
        for o in loose:
            if o["name"] == "CountOfPops":
                o["components"][0]["countOfPop"] = 20
        p3 = write_level(name + "_loose", comment, loose, TMP)
        r3, t3 = solve(p3, sims=3000)
        print("   no allowance limit: %.1f s  %s" % (t3, brief(r3).split("\n")[0]) +
              ("  cookie-win pops %d" % len(r3["best"]["taps"]) if r3.get("solved") and
               r3["stars"] == 3 else ""))


if __name__ == "__main__":
    main()

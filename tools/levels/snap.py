#!/usr/bin/env python3
"""Design aid: a picture of a trial level after `seconds`, with some objects left out.

    python3 tools/levels/snap.py S N SECONDS OUT.png [NAME_TO_DROP ...]
"""
import os, subprocess, sys, shutil
sys.path.insert(0, os.path.dirname(__file__))
from levels import ROOT, load_tale, write_level
from probe import BIN

tale, n, seconds, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
drop = set(sys.argv[5:])
comment, fn, _ = load_tale(tale)[n]
objects = [o for o in fn() if o["name"] not in drop]
name = "Level_%d_%d" % (tale, n)
tmpdir = os.path.join(ROOT, "build", "snap-assets")
if not os.path.exists(tmpdir):
    os.makedirs(tmpdir)
    for d in os.listdir(os.path.join(ROOT, "assets")):
        if d != "levels":
            os.symlink(os.path.join(ROOT, "assets", d), os.path.join(tmpdir, d))
    os.makedirs(os.path.join(tmpdir, "levels"))
write_level(name, comment, objects, os.path.join(tmpdir, "levels"))
env = dict(os.environ, WOBBLEROOT_ASSETS=tmpdir)
r = subprocess.run([BIN, "--headless", "--scene", name, "--seconds", seconds, "--screenshot", out,
                    "--cache-dir", "none"], capture_output=True, text=True, env=env, cwd=tmpdir)
print(r.returncode, r.stderr[-500:])

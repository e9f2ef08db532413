#!/usr/bin/env python3
"""Design aid: plays tap sequences on a trial level.

    python3 tools/levels/tryseq.py S N "A,B" "C@30,D@80" ...

Each sequence names the objects to tap; "@k" taps at physics step k, otherwise taps come
35 steps apart from step 12. Prints the outcome of each.
"""
import json, os, subprocess, sys
sys.path.insert(0, os.path.dirname(__file__))
from levels import load_tale, write_level
from probe import BIN, TMP

tale, n = int(sys.argv[1]), int(sys.argv[2])
comment, fn, _ = load_tale(tale)[n]
os.makedirs(TMP, exist_ok=True)
path = write_level("Level_%d_%d" % (tale, n), comment, fn(), TMP)
for seq in sys.argv[3:]:
    taps, step = [], 12
    for item in filter(None, seq.split(",")):
        name, _, at = item.partition("@")
        if at:
            step = int(at)
        taps.append({"step": step, "object": name})
        step += 35
    rp = os.path.join(TMP, "seq.json")
    json.dump({"format": 1, "level": path, "taps": taps}, open(rp, "w"))
    out = subprocess.run([BIN, "play", "--taps", rp, "--json"], capture_output=True, text=True)
    try:
        r = json.loads(out.stdout)
        print("%-30s %s %s stars, %s pops, cookie %s, %.2f s"
              % (seq, r["outcome"], r["stars"], r["pops"], r["cookie"], r["seconds"]))
    except ValueError:
        print(seq, out.stdout[-300:], out.stderr[-300:])

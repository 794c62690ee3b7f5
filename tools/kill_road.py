#!/usr/bin/env python3
"""Kills the game at random moments of a road that writes saved keys.

    tools/kill_road.py [KILLS] [SEED]     (default 1000 kills, seed 1)

Each kill plays the first road of tests/e2e/roads/whole_game (a first visit:
the privacy answers, then lipstick and blush-on, which write the unlock keys)
headless from fresh prefs and sends SIGKILL at a random moment of it: once
its log has reached a random line of the road's whole log, after a random
pause of up to 3 ms (so kills land inside the writes too). Then the prefs file must be whole: it parses, no
prefs.json.corrupt* appeared, every key holds a value the game writes, and
the keys come in the road's order (a later key never without an earlier
one). A short run of the game must then read it without complaint.
Runs as many at once as there are cores. Needs build/default.
"""
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "default", "cosmetics-workshop")
ROAD = os.path.join(ROOT, "tests", "e2e", "roads", "whole_game", "01_first_visit.play")
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
# The road's keys in the order it writes them, with the values it may leave.
ORDER = [("Privacy", {1, 2}), ("ConsentSet", {1}), ("LEVEL_3_LOCKED", {1}), ("LEVEL_4_LOCKED", {1})]


def run(args, **kw):
    return subprocess.Popen([GAME, "--headless"] + args, env=ENV, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, **kw)


def road_lines():
    with tempfile.TemporaryDirectory() as d:
        log = os.path.join(d, "road.log")
        rc = run(["--script", ROAD, "--prefs", os.path.join(d, "prefs"), "--log", log]).wait()
        if rc != 0:
            sys.exit("the road itself fails (status %d)" % rc)
        with open(log) as f:
            return sum(1 for _ in f)


def lines_of(path):
    try:
        with open(path, "rb") as f:
            return f.read().count(b"\n")
    except OSError:
        return 0


def check(prefs_dir):
    """Empty when the prefs are whole, else what is wrong."""
    names = os.listdir(prefs_dir) if os.path.isdir(prefs_dir) else []
    if any(n.startswith("prefs.json.corrupt") for n in names):
        return "a corrupt copy was moved aside: %s" % names
    path = os.path.join(prefs_dir, "prefs.json")
    if not os.path.exists(path):
        return ""  # killed before the first write
    try:
        with open(path) as f:
            data = json.load(f)
    except ValueError as e:
        return "prefs.json does not parse: %s" % e
    present = [k in data for k, _ in ORDER]
    for k, allowed in ORDER:
        if k in data and data[k] not in allowed:
            return "%s = %r" % (k, data[k])
    if present != sorted(present, reverse=True) and not (data.get("Privacy") == 1 and "ConsentSet" not in data):
        return "a key is missing before a later one: %s" % data
    log = os.path.join(prefs_dir, "..", "after.log")
    rc = run(["--prefs", prefs_dir, "--max-seconds", "0.5", "--log", log]).wait()
    with open(log) as f:
        text = f.read()
    if rc != 0 or "corrupt" in text or "error:" in text:
        return "the next run complained (status %d): %s" % (rc, text[-300:])
    with open(path) as f:
        after = json.load(f)
    lost = [k for k, _ in ORDER if k in data and k not in after]
    return "the next run lost %s" % lost if lost else ""


def one(i, seed, length):
    rng = random.Random(seed * 100003 + i)
    work = tempfile.mkdtemp(prefix="cw_kill_")
    try:
        prefs = os.path.join(work, "prefs")
        log = os.path.join(work, "road.log")
        p = run(["--script", ROAD, "--prefs", prefs, "--log", log])
        delay = rng.randint(1, length)
        while p.poll() is None and lines_of(log) < delay:
            time.sleep(0.0005)
        time.sleep(rng.uniform(0, 0.003))
        p.send_signal(signal.SIGKILL)
        p.wait()
        keys = 0
        try:
            with open(os.path.join(prefs, "prefs.json")) as f:
                data = json.load(f)
            keys = sum(k in data for k, _ in ORDER)
        except (OSError, ValueError):
            pass
        return i, delay, check(prefs), keys
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    length = road_lines()
    print("road: %d log lines; %d kills at random moments within it, seed %d" % (length, kills, seed))
    faults, stages = [], [0] * (len(ORDER) + 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for i, delay, fault, keys in pool.map(lambda i: one(i, seed, length), range(kills)):
            stages[keys] += 1
            if fault:
                faults.append((i, delay, fault))
                print("kill %d at log line %d: %s" % (i, delay, fault))
    print("kills by the road's keys on disk at the kill (0..%d): %s" % (len(ORDER), stages))
    print("%d kills, %d with lost or corrupt keys" % (kills, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

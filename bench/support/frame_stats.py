#!/usr/bin/env python3
"""Summarises a --frame-stats file: per scene the frames over 16.7 ms, the
median, 99th percentile and worst frame; the scene switches' tap to first
frame and longest gap (median and worst)."""
import json
import statistics
import sys

d = json.load(open(sys.argv[1]))
print(f"{d['renderer']}: {d['frames']} frames over {d['seconds']} s")
print("scene  frames  over16.7ms  median  p99    worst   draw-med  present-med  cpu%")
for s in d["scenes"]:
    print(f"{s['scene']:5}  {s['frames']:6}  {s['over_16_7ms']:10}  {s['median_ms']:6.2f}  {s['p99_ms']:5.1f}  "
          f"{s['worst_ms']:6.1f}  {s['draw_median_ms']:8.2f}  {s['present_median_ms']:11.2f}  {s['cpu_percent']:5.1f}")
taps = [s for s in d["switches"] if s["tapped"] and s["tap_to_first_frame_ms"] >= 0]
if taps:
    t = [s["tap_to_first_frame_ms"] for s in taps]
    g = [s["longest_gap_ms"] for s in taps]
    print(f"{len(taps)} tapped switches: tap to first frame median {statistics.median(t):.0f} ms, worst {max(t):.0f} ms; "
          f"longest gap median {statistics.median(g):.0f} ms, worst {max(g):.0f} ms")

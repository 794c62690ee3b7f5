#!/usr/bin/env python3
"""Summarises a --frame-stats file: per scene the frames over 16.7 ms, the
median, 99th percentile and worst frame; the scene switches' tap (press),
release and load request to first frame and longest gap (median and worst);
with -v every switch and the slow frames with what they spent their time on."""
import json
import statistics
import sys

verbose = "-v" in sys.argv[1:]
d = json.load(open([a for a in sys.argv[1:] if a != "-v"][0]))
print(f"{d['renderer']}: {d['frames']} frames over {d['seconds']} s"
      f" ({d.get('screenshot_frames', 0)} frames writing a script's screenshot left out)")
print("scene  frames  over16.7ms  median  p99    worst   draw-med  present-med  cpu%")
for s in d["scenes"]:
    print(f"{s['scene']:5}  {s['frames']:6}  {s['over_16_7ms']:10}  {s['median_ms']:6.2f}  {s['p99_ms']:5.1f}  "
          f"{s['worst_ms']:6.1f}  {s['draw_median_ms']:8.2f}  {s['present_median_ms']:11.2f}  {s['cpu_percent']:5.1f}")
taps = [s for s in d["switches"] if s["tapped"] and s["tap_to_first_frame_ms"] >= 0]
if taps:
    def line(key):
        v = [s[key] for s in taps if s.get(key, -1) >= 0]
        return f"median {statistics.median(v):.0f} ms, worst {max(v):.0f} ms" if v else "not recorded"
    print(f"{len(taps)} tapped switches: press to first frame {line('tap_to_first_frame_ms')}; "
          f"release to first frame {line('release_to_first_frame_ms')}; "
          f"load request to first frame {line('request_to_first_frame_ms')}; "
          f"release to first frame with every picture {line('release_to_whole_frame_ms')}; "
          f"longest gap {line('longest_gap_ms')}")
if verbose:
    for s in d["switches"]:
        print(f"  switch {s['from']}->{s['to']} at {s['at_s']} s: press {s['tap_to_first_frame_ms']}, "
              f"release {s.get('release_to_first_frame_ms', -1)}, request {s.get('request_to_first_frame_ms', -1)}, "
              f"whole {s.get('release_to_whole_frame_ms', -1)} ms, "
              f"gap {s['longest_gap_ms']} ms")
    for f in d.get("slow_frames", []):
        print(f"  {f['at_s']:8.3f} s scene {f['scene']}{' switch' if f['in_switch'] else ''}: {f['ms']} ms "
              f"(draw {f['draw_ms']}, present {f['present_ms']}, load {f['load_ms']}, "
              f"textures {f['textures']}/{f['textures_ms']} ms, made {f['made_here']}/{f['made_here_ms']} ms, "
              f"read {f['read']}/{f['read_ms']} ms, left out {f.get('left_out', 0)}) {f['what']}")

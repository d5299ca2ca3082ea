#!/usr/bin/env python3
"""Runs bench_decode with repetitions and prints, per picture size, each reader's time
against its peer's (median and fastest of the repetitions, run interleaved; below 1.00 means ours is
faster).
usage: bench/decode/compare.py BUILD/bench/bench_decode [REPETITIONS]"""
import json
import statistics
import subprocess
import sys

binary = sys.argv[1]
repetitions = sys.argv[2] if len(sys.argv) > 2 else "7"
out = subprocess.run([binary, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
                      "--benchmark_enable_random_interleaving=true"],
                     check=True, capture_output=True, text=True).stdout
times = {}
for b in json.loads(out)["benchmarks"]:
    if b.get("run_type") != "iteration":
        continue
    family, _, args = b["run_name"].partition("/")
    times.setdefault((family, args), []).append(b["real_time"])

pairs = [("GifOurs", "GifPeer"), ("JpegOurs", "JpegPeerBare"), ("BmpOurs", "BmpPeerOneRead")]
for ours, peer in pairs:
    for (family, args), ours_times in sorted(times.items()):
        if family != ours:
            continue
        peer_times = times[(peer, args)]
        print(f"{ours:9} {args:14} ours median {statistics.median(ours_times):8.3f} ms, peer "
              f"{statistics.median(peer_times):8.3f} ms: ratio median "
              f"{statistics.median(ours_times) / statistics.median(peer_times):.3f}, "
              f"fastest {min(ours_times) / min(peer_times):.3f}")

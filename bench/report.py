#!/usr/bin/env python3
"""Runs every benchmark program of a build and prints, after their own output, the figures that
speak for the program against its peers, each as a ratio measured in the same run (below 1.00:
ours is faster or smaller). Timed pairs run as interleaved repetitions; medians are compared.
usage: bench/report.py BUILD [REPETITIONS]"""
import json
import os
import statistics
import subprocess
import sys

build = sys.argv[1]
repetitions = sys.argv[2] if len(sys.argv) > 2 else "5"
bench_dir = os.path.join(build, "bench")


def run(name, *args, quiet=False):
    """The benchmark rows of one program, by name, each a list of its repetitions."""
    binary = os.path.join(bench_dir, name)
    if not quiet:
        print(f"== {binary} {' '.join(args)}", flush=True)
    result = subprocess.run([binary, "--benchmark_format=json", *args], capture_output=True, text=True)
    if result.returncode != 0:
        print(f"   did not run: {result.stderr.strip()[-300:]}")
        return {}
    benchmarks = json.loads(result.stdout)["benchmarks"]
    rows = {}
    for b in benchmarks:
        if b.get("run_type") == "iteration":
            rows.setdefault(b["run_name"], []).append(b)
    for name, runs in rows.items():
        if not quiet:
            print(f"   {name:50} {statistics.median(r['real_time'] for r in runs):10.3f} {runs[0]['time_unit']}")
    return rows


def median_time(rows, name):
    return statistics.median(r["real_time"] for r in rows[name])


def counter(rows, name, key):
    return statistics.median(r[key] for r in rows[name])


def startup_figures(startup):
    """Launch to the first picture on the screen, both programs timed alike from their launch, and
    the memory beside feh's."""
    launch = "BM_LaunchToPictureAgainstFeh/{}/iterations:5/manual_time"
    memory = "BM_MemoryAgainstFeh/iterations:3/manual_time"
    return [("4000x3000 JPEG on 1920x1080: launch of -F to the picture, vs feh -F",
             counter(startup, launch.format("4000/3000"), "start_ratio"), 0.6),
            ("12000x9000 JPEG on 1920x1080: launch of -F to the picture, vs feh -F",
             counter(startup, launch.format("12000/9000"), "start_ratio"), 0.3),
            (f"  its entropy-coded data alone, one pass on one thread (the least a decode takes: "
             f"{counter(startup, launch.format('12000/9000'), 'entropy_pass_ms'):.0f} ms), vs feh -F",
             counter(startup, launch.format("12000/9000"), "entropy_pass_ratio"), None),
            ("peak memory after 10 s, default effects, vs feh -F", counter(startup, memory, "memory_ratio"), 1.0)]


def decode_figures(decode):
    """Each reader against its peer, under both memory conditions: both sides reusing the block of
    the decode before, and both taking fresh pages for every picture."""
    figures = []
    memories = (("0", "kept block"), ("1", "fresh memory"))
    for size in ("640/480", "1920/1080", "4000/3000"):
        for fresh, memory in memories:
            figures.append((f"GIF decode {size}, {memory}, vs giflib", median_time(decode, f"GifOurs/{size}/fresh:{fresh}")
                            / median_time(decode, f"GifPeer/{size}/fresh:{fresh}"), 0.8))
    for size, palette, aim in (("640/480", "0", 0.9), ("1920/1080", "0", 0.9), ("4000/3000", "0", 0.9),
                               ("4000/3000", "1", None)):
        for fresh, memory in memories:
            row = f"{size}/palette:{palette}/fresh:{fresh}"
            kind = "JPEG" if palette == "0" else "JPEG to a palette"
            # From a megapixel on (the loader's BandedFromPixels), a picture that comes out in one
            # pass, not quantized, decodes on two threads.
            width, height = (int(side) for side in size.split("/"))
            threads = ", ours on two threads" if palette == "0" and width * height >= 1_000_000 else ""
            figures.append((f"{kind} decode {size}, {memory}{threads}, vs bare libjpeg-turbo",
                            median_time(decode, f"JpegOurs/{row}") / median_time(decode, f"JpegPeerBare/{row}"), aim))
    for size in ("640/480", "4000/3000"):
        figures.append((f"  JPEG {size}: its entropy-coded data alone, vs bare libjpeg-turbo's whole decode",
                        median_time(decode, f"JpegEntropyPass/{size}")
                        / median_time(decode, f"JpegPeerBare/{size}/palette:0/fresh:0"), None))
    for fresh, memory in memories:
        figures.append((f"BMP read 4000/3000, {memory}, vs one read of the file",
                        median_time(decode, f"BmpOurs/4000/3000/fresh:{fresh}")
                        / median_time(decode, f"BmpPeerOneRead/4000/3000/fresh:{fresh}"), None))
    return figures


def render_figures(render):
    """The 4000x3000 24-bit picture drawn into 1920x1080 (bars blacked, the picture shrunk between
    them), warm and cold, against a frame copy under the same cache, against Qt's drawImage, and
    cold against the memory's limit: the bytes it must touch (the cache lines of the source rows it
    samples, and the frame written) at the rate of one large memcpy (bytes read and written)."""
    def ms(name):
        rows = render[name]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[rows[0]["time_unit"]]
        return median_time(render, name) * scale
    cold = "/iterations:200"
    warm_time, cold_time = ms("BM_Render24BitPicture"), ms("BM_Render24BitPicture" + "Cold" + cold)
    one_warm, one_cold = ms("BM_Render24BitPictureOneThread"), ms("BM_Render24BitPictureColdOneThread" + cold)
    touched = counter(render, "BM_Render24BitPictureCold" + cold, "touched_bytes")
    rate = counter(render, "BM_LargeMemcpy", "moved_bytes") / (ms("BM_LargeMemcpy") / 1e3)
    limit = touched / rate * 1e3
    return [
        ("4000x3000 24-bit drawn into 1920x1080, vs a frame copy (warm)", warm_time / ms("BM_PlainFrameCopy"), 3.0),
        ("the same cold, vs a cold frame copy", cold_time / ms("BM_PlainFrameCopyCold" + cold), None),
        (f"the same cold, vs the memory's limit ({touched / 1e6:.1f} MB at {rate / 1e9:.1f} GB/s: {limit:.2f} ms)",
         cold_time / limit, 1.3),
        ("the same warm, ours in bands on the window's threads, vs Qt's drawImage into a kept image",
         warm_time / ms("BM_QtDrawImage24Bit"), None),
        ("the same warm on one thread, vs Qt's drawImage into a kept image", one_warm / ms("BM_QtDrawImage24Bit"), None),
        (f"in bands on the window's threads, vs one thread: warm (cold {cold_time / one_cold:.2f})",
         warm_time / one_warm, None),
        ("one thread cold, vs the memory's limit", one_cold / limit, None),
        (f"threads' cost of a drawing, vs the warm drawing (their start, once: {ms('BM_StartingThreadsOnce'):.3f} ms)",
         ms("BM_StartingThreads") / warm_time, None),
    ]


timed = ["--benchmark_enable_random_interleaving=true", f"--benchmark_repetitions={repetitions}"]
for other in sorted(os.listdir(bench_dir)):
    path = os.path.join(bench_dir, other)
    if (other.startswith("bench_") and os.path.isfile(path) and os.access(path, os.X_OK)
            and other not in ("bench_decode", "bench_editor", "bench_render", "bench_startup")):
        print(f"== {path}", flush=True)
        subprocess.run([path])  # programs with reports of their own
decode = run("bench_decode", *timed)
# The input checks' share: the same JPEG decode beside a GUI application and without one, in
# alternate processes, twice as many as the other repetitions: the share is small.
plain_checks, app_checks = [], []
for _ in range(2 * int(repetitions)):
    for flag, times in (([], plain_checks), (["--with-application"], app_checks)):
        rows = run("bench_decode", *flag, "--benchmark_filter=JpegOurs/4000/3000/palette:0/fresh:0$", quiet=True)
        if rows:
            times.append(median_time(rows, "JpegOurs/4000/3000/palette:0/fresh:0"))
render = run("bench_render", *timed)
editor = run("bench_editor", *timed)
startup = run("bench_startup")

table = []
if startup:
    p = "BM_PresentationsDuringEffects/iterations:1/manual_time"
    table += startup_figures(startup)
    table.append((f"presentations/s during effects 1920x1080 vs 60 Hz "
                  f"(core share {counter(startup, p, 'core_share'):.2f}, "
                  f"{counter(startup, p, 'with_decodes_ratio'):.2f} with the decodes between)",
                  counter(startup, p, "display_ratio"), 58 / 60))
if render:
    table += render_figures(render)
if editor:
    table.append(("a folder of 5000 pictures read for the editor's lists, vs Qt's sorted QDir listing",
                  median_time(editor, "ReadFolderForTheLists") / median_time(editor, "QtSortedListing"), 1.0))
    table.append(("Add All of those 5000 pictures, in seconds", median_time(editor, "AddAllIntoAnEmptySelection") / 1000,
                  0.25))
if decode:
    table += decode_figures(decode)
if plain_checks and app_checks:
    # Minima: the other work of a shared machine only ever adds time, and the difference of two
    # medians of such runs swings by more than the share itself.
    checks = min(app_checks)
    table.append(("share of a JPEG decode in the input checks (with a GUI application)",
                  (checks - min(plain_checks)) / checks, 0.02))

print(f"\n{'Figure':78} ratio    aim")
for name, ratio, aim in table:
    mark = "" if aim is None else ("  ok" if (ratio >= aim if "vs 60 Hz" in name else ratio <= aim) else "  MISSED")
    aim_text = "" if aim is None else f"{'>=' if 'vs 60 Hz' in name else '<='} {aim:.2f}"
    print(f"{name:78} {ratio:6.2f}  {aim_text}{mark}")

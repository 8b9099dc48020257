#!/usr/bin/python3
"""Runs the benchmarks that back the speed goals and prints one table: each figure, the
reference measured beside it in the same run, their ratio and the goal.

    report.py BUILD_DIR
"""
import json
import os
import subprocess
import sys

# (figure, program, benchmark, goal as text, test of the goal on (figure, ratio)); the
# reference is figure / ratio.
ROWS = [
    ("RedrawView(1), 48x48, through the view widget", "app/app_bench", "RedrawViewOnly",
     "<= 5x memset of the view", lambda f, r: r <= 5),
    ("RedrawView(0), preview and palette grid included", "app/app_bench",
     "RedrawViewWithPreviewAndPalette", "<= 100 us", lambda f, r: f <= 100),
    ("A pencil move through the view", "app/app_bench", "PencilDragThroughTheView",
     "<= 3 us", lambda f, r: f <= 3),
    ("A line-tool move through the view", "app/app_bench", "LineDragAcrossTheView",
     "<= 15 us", lambda f, r: f <= 15),
    ("Dragging a floating selection of the whole image, opaque, a move", "app/app_bench",
     "SelectionDragOfTheWholeImage/opaque:1", "<= 30 us", lambda f, r: f <= 30),
    ("Dragging a floating selection of the whole image, see-through, a move", "app/app_bench",
     "SelectionDragOfTheWholeImage/opaque:0", "<= 30 us", lambda f, r: f <= 30),
    ("One outline-timer tick, the whole image floating", "app/app_bench",
     "OutlineTickOfTheWholeImage", "<= 30 us", lambda f, r: f <= 30),
] + [
    (f"Opening one file, detail {d} (CPU)", "document/document_bench",
     f"OpenBesidePillow/detail:{d}", "<= 0.5x Pillow", lambda f, r: r <= 0.5)
    for d in range(3)
] + [
    (f"Saving one file, detail {d} (CPU)", "document/document_bench",
     f"SaveBesidePillow/detail:{d}", "<= 1x Pillow", lambda f, r: r <= 1)
    for d in range(3)
]

ROWS += [
    ("Opening and saving a 10-image family with a 256x256 PNG (wall)", "document/family_bench",
     "FamilyBesideOneImage", "<= 3x one image", lambda f, r: r <= 3),
]

ROWS += [
    (f"{n} windows from the command line, to idle (wall)", "app/windows_bench",
     f"WindowsFromTheCommandLine/{n}", "<= 1 ms a window" + (", 50 in <= 100 ms" if n == 50 else ""),
     (lambda n: lambda f, r: (f - f / r) / n <= 1000 and (n != 50 or f <= 100000))(n))
    for n in (1, 10, 50)
]

ROWS += [
    ("Memory per open 32x32 document (heap)", "app/memory_bench", "MemoryPerOpenDocument",
     "<= 0.45 MB", lambda f, r: f <= 0.45e6),
    ("Start-up to the frame shown (wall)", "app/startup_bench", "StartUpToTheFrameShown",
     "<= 1.05x the bare window", lambda f, r: r <= 1.05),
]

ROWS += [
    (f"--check of 1000 files, {how}, a file (wall)", "app/check_bench",
     f"CheckOf1000Files/json:{json}", "<= 2x icotool -l", lambda f, r: r <= 2)
    for json, how in ((0, "text"), (1, "JSON"))
]

ROWS += [
    ("Windows application icon from a 1024x1024 PNG (wall)", "app/make_bench", "MakeIconFromPng",
     "<= 2x ImageMagick", lambda f, r: r <= 2),
    ("Windows application icon from an SVG (wall)", "app/make_bench", "MakeIconFromSvg",
     "<= 2x rsvg-convert + ImageMagick", lambda f, r: r <= 2),
]

REFERENCES = {
    "app/check_bench": "icotool -l, same 1000 files",
    "app/memory_bench": "one document's view buffer",
    "app/startup_bench": "a bare QMainWindow with a menu bar",
    "app/windows_bench": "the frame with no file",
    "app/app_bench": "memset of the view",
    "app/make_bench": "convert -define icon:auto-resize (after rsvg-convert for SVG)",
    "document/document_bench": "Pillow, same file",
    "document/family_bench": "open and save of one 32x32 image",
}


def run(build, program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([os.path.join(build, "bench", program), "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=env).stdout
    return {b["name"].split("/iterations")[0].split("/manual_time")[0]: b
            for b in json.loads(out)["benchmarks"]}


def main():
    build = sys.argv[1]
    results = {}
    print("| Figure | Value | Reference | Reference value | Ratio | Goal | Met |")
    print("|---|---|---|---|---|---|---|")
    for name, program, bench, goal, met in ROWS:
        if program not in results:
            results[program] = run(build, program)
        b = results[program][bench]
        f, ref, ratio = b.get("figure_us"), b.get("reference_us"), b["ratio"]
        shown = lambda v: f"{v:.1f} us"
        if f is None:
            f, ref = b["figure_bytes"], b["reference_bytes"]
            shown = lambda v: f"{v / 1e6:.3f} MB"
        print(f"| {name} | {shown(f)} | {REFERENCES[program]} | {shown(ref)} | {ratio:.2f} | "
              f"{goal} | {'yes' if met(f, ratio) else 'no'} |")


if __name__ == "__main__":
    main()

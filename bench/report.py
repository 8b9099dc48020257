#!/usr/bin/python3
"""Runs the benchmarks that back the speed goals and prints one table: each figure, the
reference measured beside it in the same run, their ratio and the goal.

    report.py BUILD_DIR
"""
import json
import os
import subprocess
import sys

ANY = None  # a row without a goal of its own: its figure and ratio are for reading


def ratio_at_most(limit):
    return f"<= {limit}x", lambda f, r: r <= limit


def figure_at_most(us):
    return f"<= {us} us", lambda f, r: f <= us


BARE_CELL = "bare QWidget repainting the cell, same events"
BARE_BOX = "bare QWidget repainting the line's box, same events"
BARE_VIEW = "bare QWidget repainting the view, same events"
MEMSET = "memset of the view"

# (figure, program, benchmark, reference, goal or ANY); the reference's value is the
# program's reference counter, the ratio its ratio counter.
ROWS = [
    ("A pencil move, X event to its repaint on screen (Xvfb, 48x48)", "app/screen_bench",
     "PencilMoveOnScreen/format:0", BARE_CELL, ratio_at_most(1.2)),
    ("A line move, X event to its repaint on screen (Xvfb, 48x48)", "app/screen_bench",
     "LineMoveOnScreen/format:0", BARE_BOX, ratio_at_most(1.2)),
    ("An opaque whole-image selection drag, a move, X event to screen", "app/screen_bench",
     "SelectionDragOnScreen/format:0", BARE_VIEW, ratio_at_most(1.2)),
    ("RedrawView(1), 48x48, through the view widget", "app/app_bench", "RedrawViewOnly",
     MEMSET, ratio_at_most(5)),
    ("RedrawView(1), 256x256 at 32 bits, zoom 2, through the view widget", "app/app_bench",
     "RedrawViewOnlyOfTheLargestImage", MEMSET, ratio_at_most(5)),
    ("RedrawView(0), preview and palette grid included", "app/app_bench",
     "RedrawViewWithPreviewAndPalette", MEMSET, figure_at_most(100)),
    ("A pencil move, event loop and paint (offscreen)", "app/app_bench",
     "PencilDragThroughTheView", BARE_CELL + " (offscreen)", ANY),
    ("A line move, event loop and paint (offscreen)", "app/app_bench", "LineDragAcrossTheView",
     BARE_BOX + " (offscreen)", ANY),
    ("Whole-image selection drag, opaque, a move, event loop and paint", "app/app_bench",
     "SelectionDragOfTheWholeImage/opaque:1", BARE_VIEW + " (offscreen)", ANY),
    ("Whole-image selection drag, see-through, a move, event loop and paint", "app/app_bench",
     "SelectionDragOfTheWholeImage/opaque:0", BARE_VIEW + " (offscreen)", ANY),
    ("One outline-timer tick, the whole image floating", "app/app_bench",
     "OutlineTickOfTheWholeImage", MEMSET, figure_at_most(30)),
    ("Undo and redo after 1000 strokes, through the window, one of them", "app/app_bench",
     "UndoAfter1000StrokesThroughTheWindow", "copy of the document's two bitmaps", ANY),
] + [
    (f"Opening a new name and closing it, detail {d} (CPU)", "document/document_bench",
     f"OpenBesidePillow/detail:{d}", "Pillow decoding the same files", ratio_at_most(0.5))
    for d in range(3)
] + [
    (f"Opening a new name and closing it, detail {d} (CPU)", "document/document_bench",
     f"OpenBesideItsSystemCalls/detail:{d}",
     "read the file, make, write and remove its three bitmaps (the system calls)", ANY)
    for d in range(3)
] + [
    (f"Saving one file, detail {d} (wall)", "document/document_bench",
     f"SaveBesideDurableWrite/detail:{d}", "write, fsync, rename, fsync of the folder", ANY)
    for d in range(3)
] + [
    ("Opening and saving a 10-image family with a 256x256 PNG (wall)", "document/family_bench",
     "FamilyBesideOneImage", "open and save of one 32x32 image", ratio_at_most(3)),
] + [
    (f"Undo history of 1000 strokes in a {s}-cell square (heap)", "document/history_bench",
     f"MemoryOf1000Strokes/span:{s}", "both bitmaps kept whole for every step", ANY)
    for s in (12, 48)
] + [
    ("One undo of a stroke atop 1000, the history alone", "document/history_bench",
     "UndoOfOneStroke", "memcpy of the document's two bitmaps", ANY),
    ("--check of 1000 files, text, a file (wall)", "app/check_bench", "CheckOf1000Files/json:0",
     "icotool -l on the same files", ratio_at_most(2)),
    ("--check --json of 1000 files, a file (wall)", "app/check_bench",
     "CheckOf1000Files/json:1", "icotool -l on the same files", ratio_at_most(2)),
    ("Windows application icon from a 1024x1024 PNG (wall)", "app/make_bench",
     "MakeIconFromPng", "convert -define icon:auto-resize", ratio_at_most(2)),
    ("Windows application icon from an SVG (wall)", "app/make_bench", "MakeIconFromSvg",
     "rsvg-convert, then convert -define icon:auto-resize", ratio_at_most(2)),
    ("New from picture form following a change of set, 1024x1024, to its repaint",
     "app/picture_form_bench", "FormFollowsAChangeOfSet",
     "the same images, file and check made by the model alone", ANY),
    ("The view's composition in the raster layer, 384x384", "raster/raster_bench",
     "BM_ViewRedraw", MEMSET, ANY),
    ("An inverting line band across the view", "raster/raster_bench",
     "BM_InvertingBand", MEMSET, ANY),
    ("A pencil move through the canvas controller alone", "canvas/canvas_tools_bench",
     "BM_PencilStroke", MEMSET, ANY),
    ("A line move through the canvas controller alone", "canvas/canvas_tools_bench",
     "BM_LineDrag", MEMSET, ANY),
    ("A pencil move on 256x256 at 32 bits, half transparent, the controller alone",
     "canvas/canvas_tools_bench", "BM_PencilStrokeOnTheLargestImage",
     "the same move on 32x32 at 16 colours", ratio_at_most(3)),
    ("A full redraw of the view of 256x256 at 32 bits, zoom 2, the canvas layer alone",
     "canvas/canvas_tools_bench", "BM_ViewRedrawOfTheLargestImage", MEMSET, ratio_at_most(5)),
    ("A drag step of the whole image in the selection layer alone", "selection/selection_bench",
     "BM_DragStepOfTheWholeImage", MEMSET, ANY),
    ("Lifting and stamping the whole image", "selection/selection_bench",
     "BM_LiftAndStampTheWholeImage", MEMSET, ANY),
] + [
    (f"{n} windows from the command line, to idle (wall)", "app/windows_bench",
     f"WindowsFromTheCommandLine/{n}", "the frame with no file",
     ("<= 1 ms a window" + (", 50 in <= 100 ms" if n == 50 else ""),
      (lambda n: lambda f, r: (f - f / r) / n <= 1000 and (n != 50 or f <= 100000))(n)))
    for n in (1, 10, 50, 100, 200, 400)
] + [
    ("400 windows from the command line, to idle (wall)", "app/windows_bench",
     "WindowsFrom50To400", "50 windows from the command line", ratio_at_most(8.5)),
    ("400 windows from the command line, to idle (wall)", "app/windows_bench",
     "WindowsBesideABareMdiArea", "a bare QMdiArea showing 400 windows of the same size", ANY),
    ("A bare QMdiArea showing 400 windows, to idle (wall)", "app/windows_bench",
     "BareMdiAreaFrom50To400", "the same showing 50", ANY),
    ("Memory per open 32x32 document (heap, and its temporary bitmaps in memory)",
     "app/memory_bench", "MemoryPerOpenDocument", "one document's view buffer",
     ("<= 0.45 MB", lambda f, r: f <= 0.45e6)),
    ("Start-up to the frame mapped (wall)", "app/startup_bench", "StartUpToTheFrameShown",
     "a bare QMainWindow with a menu bar", ratio_at_most(1.05)),
    ("Start-up of the editor's own program to the frame mapped (wall)", "app/startup_bench",
     "StartUpOfTheEditorsProgram", "a bare QMainWindow with a menu bar", ANY),
    ("Start-up with one icon to the frame mapped (wall)", "app/startup_bench",
     "StartUpWithAnIcon/idle:0", "the same frame with no file", ratio_at_most(1.05)),
    ("Start-up with one icon to painted and idle (wall)", "app/startup_bench",
     "StartUpWithAnIcon/idle:1", "the same frame with no file", ratio_at_most(1.1)),
]


def run(build, program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([os.path.join(build, "bench", program), "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=env).stdout
    found = {}
    for b in json.loads(out)["benchmarks"]:
        found[b["name"].split("/iterations")[0].replace("/manual_time", "")] = b
    return found


def shown_time(us):
    return f"{us / 1000:.1f} ms" if us >= 10000 else f"{us:.1f} us" if us >= 1 else \
        f"{us * 1000:.0f} ns"


def main():
    build = sys.argv[1]
    results = {}
    print("| Figure | Value | Reference | Reference value | Ratio | Goal | Met |")
    print("|---|---|---|---|---|---|---|")
    for name, program, bench, reference, goal in ROWS:
        if program not in results:
            results[program] = run(build, program)
        b = results[program][bench]
        f, ref, ratio = b.get("figure_us"), b.get("reference_us"), b["ratio"]
        shown = shown_time
        if f is None:
            f, ref = b["figure_bytes"], b["reference_bytes"]
            shown = lambda v: f"{v / 1e6:.3f} MB"
        goal_text, met = goal if goal else ("-", None)
        met_text = "-" if met is None else "yes" if met(f, ratio) else "no"
        print(f"| {name} | {shown(f)} | {reference} | {shown(ref)} | {ratio:.2f} | "
              f"{goal_text} | {met_text} |")


if __name__ == "__main__":
    main()

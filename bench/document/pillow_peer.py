#!/usr/bin/python3
"""Pillow opening or writing an icon or cursor file: the peer that the editor's open and
save are measured beside.

    pillow_peer.py open FILE ROUNDS    decode FILE (open and load); a folder: each of its
                                       files in turn
    pillow_peer.py save FILE ROUNDS    write FILE's picture as a Windows icon of bitmaps

Prints the median CPU time of one operation in microseconds, over ROUNDS rounds of ten.
"""
import os
import statistics
import sys
import time

from PIL import Image

BATCH = 10


def opening(path):
    names = ([os.path.join(path, n) for n in sorted(os.listdir(path))]
             if os.path.isdir(path) else [path])
    turn = [0]

    def once():
        with Image.open(names[turn[0] % len(names)]) as image:
            image.load()
        turn[0] += 1
    return once


def saving(path):
    with Image.open(path) as image:
        image.load()
        picture = image.copy()
    target = path + ".pillow.ico"

    def once():
        picture.save(target, format="ICO", bitmap_format="bmp", sizes=[picture.size])
    return once


def median_cpu_us(operation, rounds):
    operation()
    samples = []
    for _ in range(rounds):
        start = time.process_time_ns()
        for _ in range(BATCH):
            operation()
        samples.append((time.process_time_ns() - start) / BATCH / 1000)
    return statistics.median(samples)


def main():
    what, path, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    operation = {"open": opening, "save": saving}[what](path)
    print(f"{median_cpu_us(operation, rounds):.3f}")
    if what == "save":
        os.remove(path + ".pillow.ico")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Seconds from process start to the first MainMenu of the game, read from its log on stderr.

    bench/startup_time.py BINARY [--window] [--runs N]

Headless by default (--headless --frames); --window opens the window, which needs a display: on
a machine without one run the script itself under xvfb-run, so that the X server is up before
the clock starts. Prints every run and the median.
"""
import argparse
import statistics
import subprocess
import tempfile
import time

MARK = "-> MainMenu"


def one_run(binary, window):
    with tempfile.TemporaryDirectory() as data:
        command = [binary, "--frames", "100000", "--seed", "1", "--data-dir", data]
        if not window:
            command.insert(1, "--headless")
        start = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        seconds = None
        for line in process.stderr:
            if MARK in line:
                seconds = time.monotonic() - start
                break
        process.kill()
        process.wait()
        if seconds is None:
            raise SystemExit(f"{binary} never reached the menu")
        return seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    runs = [one_run(options.binary, options.window) for _ in range(options.runs)]
    print("runs: " + " ".join(f"{s:.3f}" for s in runs))
    print(f"start-up to MainMenu ({'window' if options.window else 'headless'}): {statistics.median(runs):.3f} s median")


if __name__ == "__main__":
    main()

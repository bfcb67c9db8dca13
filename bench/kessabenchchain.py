#!/usr/bin/python3
"""Reference of the raw-profile chain benchmark: scipy's filter and convolution.

kessabenchchain.py SAMPLES: SAMPLES holds little-endian 32-bit counts. Reads one
command a line from standard input and answers with the milliseconds of the
library calls alone (results go to the named file):
  butterworth FLAGS OUT     the notch stages, as int64 counts, and OUT.near
  edges SCALE THRESHOLD OUT the edge list (int32) and OUT.conv, the convolution
"""
import math
import sys
import time

import numpy as np
from scipy import signal

GAIN = 1.015709255
OLDER_OUTPUT_TAP = -0.9690674172
STAGES = {1: (1.9962997354, 1.965424382), 2: (1.9844742223, 1.9537817657)}
WARM_UP = 500
SQRT_TWO_PI = 2.5066282746310002


def notch(x, stage):
    a1, b1 = STAGES[stage]
    b = [1.0 / GAIN, -a1 / GAIN, 1.0 / GAIN]
    a = [1.0, -b1, -OLDER_OUTPUT_TAP]
    state = np.zeros(2)
    for _ in range(math.ceil(WARM_UP / len(x))):
        _, state = signal.lfilter(b, a, x, zi=state)
    y, _ = signal.lfilter(b, a, x, zi=state)
    return y


def butterworth(samples, flags):
    """The counts, the time of the library calls, and where a stage's value lay
    within 1e-6 of a whole number (truncation may then differ by one)."""
    x = samples.astype(np.float64)
    exact = []
    start = time.perf_counter()
    for stage in (1, 2):
        if flags & stage:
            y = notch(x, stage)
            exact.append(y)
            x = np.trunc(y)
    x[x < 0] = 0
    elapsed = time.perf_counter() - start
    near = np.zeros(len(x), dtype=np.uint8)
    for y in exact:
        near |= (np.abs(y - np.round(y)) < 1e-6).astype(np.uint8)
    return x.astype(np.int64), near, elapsed


def kernel(sigma):
    d = np.arange(6 * sigma + 1, dtype=np.float64) - 3 * sigma
    variance = float(sigma * sigma)
    return (-d / variance) * np.exp(-(d * d) / (2.0 * variance)) / (sigma * SQRT_TWO_PI)


def peaks(strengths, sigma, threshold):
    """Indices i in sigma .. N - sigma - 1 whose strength reaches the threshold
    and is not exceeded within +-sigma."""
    windows = np.lib.stride_tricks.sliding_window_view(strengths, 2 * sigma + 1).max(axis=1)
    centre = strengths[sigma:len(strengths) - sigma]
    return np.nonzero((centre >= threshold) & (centre >= windows))[0] + sigma


def edges(samples, sigma, threshold):
    k = kernel(sigma)
    size, center = len(k), 3 * sigma
    x = samples.astype(np.float64)
    start = time.perf_counter()
    padded = np.pad(x, (size - 1, center - 1), mode="edge")
    sums = signal.convolve(padded, k, mode="valid", method="direct")
    convolved = time.perf_counter()
    # Every sum sets the extremes; the values kept start at center - 1.
    high, low = sums.max(), sums.min()
    values = sums[center - 1:]
    rising = peaks(values / high, sigma, threshold)
    falling = peaks(values / low, sigma, threshold)
    order = np.argsort(np.concatenate((2 * rising, 2 * falling + 1)), kind="stable")
    found = np.concatenate((rising, -falling))[order].astype(np.int32)
    done = time.perf_counter()
    return values, found, convolved - start, done - convolved


def main():
    samples = np.fromfile(sys.argv[1], dtype="<u4")
    for line in sys.stdin:
        words = line.split()
        if not words or words[0] == "quit":
            break
        if words[0] == "butterworth":
            result, near, elapsed = butterworth(samples, int(words[1]))
            result.tofile(words[2])
            near.tofile(words[2] + ".near")
            print(f"{elapsed * 1000.0:.3f}", flush=True)
        elif words[0] == "edges":
            values, found, convolution, search = edges(samples, int(words[1]), float(words[2]))
            found.tofile(words[3])
            values.tofile(words[3] + ".conv")
            print(f"{(convolution + search) * 1000.0:.3f} {convolution * 1000.0:.3f}", flush=True)
        else:
            print("unknown", flush=True)


if __name__ == "__main__":
    main()

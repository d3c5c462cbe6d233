"""Gift sounds: short synthesised chimes. The gift's id picks the key, its
price how many notes ring (a rose rings once, a sports car a whole run)."""
import math
import os
import struct
import wave

RATE = 22050
SCALE = [0, 2, 4, 7, 9, 12, 14, 16, 19]  # pentatonic steps from the key note


def _bell(freq, length, volume):
    """A bell-like note: a few inharmonic partials with exponential decay."""
    samples = []
    partials = ((1.0, 1.0), (2.0, 0.5), (2.76, 0.25), (5.4, 0.12))
    for n in range(int(RATE * length)):
        t = n / RATE
        env = math.exp(-t * 5.5) * min(1.0, t * 400)
        v = sum(a * math.sin(2 * math.pi * freq * m * t) for m, a in partials)
        samples.append(volume * env * v / 1.9)
    return samples


def chime(gift_id, value):
    notes = 1 if value < 50 else 2 if value < 500 else 3 if value < 5000 else 5
    key = 523.25 * 2 ** (((gift_id * 5) % 12) / 12)
    step = 0.11
    total = int(RATE * (step * (notes - 1) + 0.9))
    mix = [0.0] * total
    for i in range(notes):
        freq = key * 2 ** (SCALE[(i * 2 + gift_id) % len(SCALE)] / 12)
        start = int(RATE * step * i)
        for j, s in enumerate(_bell(freq, 0.9, 0.55)):
            if start + j < total:
                mix[start + j] += s
    peak = max(1e-9, max(abs(s) for s in mix))
    return [round(32000 * 0.8 * s / max(peak, 1.0)) for s in mix]


def write_wav(samples, out):
    tmp = out + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32768, min(32767, s))) for s in samples))
    os.replace(tmp, out)

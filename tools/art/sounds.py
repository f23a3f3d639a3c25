"""Sound effects and the ambience loop: 16-bit mono 22050 Hz WAV."""

import io
import math
import struct
import wave

from pixels import Rng

RATE = 22050
TAU = 2 * math.pi


def _n(seconds):
    return int(round(seconds * RATE))


def _lowpass(samples, cutoff, state=0.0):
    """One-pole low-pass; returns the filtered list and the final state."""
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    out = []
    y = state
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out, y


def _lp(samples, cutoff):
    return _lowpass(samples, cutoff)[0]


def _noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def _edges(samples, fade_in=0.002, fade_out=0.006):
    """Short fades so no effect starts or stops with a click."""
    n = len(samples)
    fi = max(1, _n(fade_in))
    fo = max(1, _n(fade_out))
    out = list(samples)
    for i in range(min(fi, n)):
        out[i] *= i / fi
    for i in range(min(fo, n)):
        out[n - 1 - i] *= i / fo
    return out


def _normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def break_sound():
    rng = Rng("break")
    n = _n(0.25)
    noise = _noise(rng, n)
    body = _lp(noise, 2400)
    low = _lp(_lp(noise, 500), 500)
    # Crunch: a run of little cracks, each with its own quick decay.
    grains = sorted(rng.uniform(0.0, 0.16) for _ in range(9))
    grains[0] = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        g = 0.0
        for k, start in enumerate(grains):
            if t >= start:
                g += math.exp(-(t - start) / 0.018) * (1.0 - k * 0.06)
        env = math.exp(-t / 0.09)
        thump = math.sin(TAU * 140 * t) * math.exp(-t / 0.03)
        out.append((body[i] * 0.9 + low[i] * 1.6) * g * env + thump * 0.35)
    return _normalise(_edges(out), 0.75)


def pickup():
    n = _n(0.12)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 700 * (2.0 ** (t / 0.12 * 1.1))
        phase += TAU * f / RATE
        env = min(1.0, t / 0.006) * math.exp(-t / 0.05)
        out.append((math.sin(phase) + 0.25 * math.sin(2 * phase)) * env)
    return _normalise(_edges(out), 0.6)


def damage():
    rng = Rng("damage")
    n = _n(0.2)
    noise = _lp(_lp(_noise(rng, n), 900), 900)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 55 + 95 * math.exp(-t / 0.05)
        phase += TAU * f / RATE
        env = min(1.0, t / 0.004) * math.exp(-t / 0.07)
        hit = noise[i] * 2.5 * math.exp(-t / 0.02)
        out.append(math.sin(phase) * env + hit)
    return _normalise(_edges(out), 0.8)


def zombie_attack():
    rng = Rng("zombie")
    n = _n(0.4)
    out = []
    phase = 0.0
    jitter = 0.0
    for i in range(n):
        t = i / RATE
        if i % 200 == 0:
            jitter = rng.uniform(-6, 6)
        f = 95 - 30 * (t / 0.4) + jitter + 4 * math.sin(TAU * 7 * t)
        phase += f / RATE
        saw = 2.0 * (phase % 1.0) - 1.0
        rough = 0.6 + 0.4 * abs(math.sin(TAU * 23 * t))
        env = min(1.0, t / 0.04) * min(1.0, (0.4 - t) / 0.14)
        out.append(saw * rough * env + rng.uniform(-0.25, 0.25) * env)
    out = _lp(_lp(out, 900), 1400)
    return _normalise(_edges(out), 0.75)


def _squeal(rng, seconds, f_start, f_peak, f_end, peak_at):
    """A pig's voice: a nasal tone gliding up and down, with a little breath."""
    n = _n(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        if t < peak_at:
            f = f_start + (f_peak - f_start) * (t / peak_at)
        else:
            f = f_peak + (f_end - f_peak) * ((t - peak_at) / (seconds - peak_at))
        f += 18 * math.sin(TAU * 31 * t)  # the wobble of a squeal
        phase += TAU * f / RATE
        # Odd harmonics with a buzz make it nasal rather than a whistle.
        tone = math.sin(phase) + 0.45 * math.sin(3 * phase) + 0.2 * math.sin(5 * phase)
        env = min(1.0, t / 0.015) * min(1.0, (seconds - t) / (seconds * 0.35))
        out.append(tone * env + rng.uniform(-0.15, 0.15) * env)
    return _lp(out, 3200)


def pig_hurt():
    return _normalise(_edges(_squeal(Rng("pig_hurt"), 0.22, 620, 1150, 820, 0.07)), 0.7)


def pig_death():
    rng = Rng("pig_death")
    first = _squeal(rng, 0.2, 700, 1250, 1000, 0.06)
    second = _squeal(rng, 0.38, 980, 1050, 420, 0.05)
    gap = [0.0] * _n(0.04)
    return _normalise(_edges(first + gap + second), 0.7)


def _groan(rng, seconds, f_start, f_end, roughness):
    """A zombie's voice: a low, rough sawtooth through a dull throat."""
    n = _n(seconds)
    out = []
    phase = 0.0
    jitter = 0.0
    for i in range(n):
        t = i / RATE
        if i % 180 == 0:
            jitter = rng.uniform(-5, 5)
        f = f_start + (f_end - f_start) * (t / seconds) + jitter + 3 * math.sin(TAU * 5 * t)
        phase += f / RATE
        saw = 2.0 * (phase % 1.0) - 1.0
        rough = 1.0 - roughness + roughness * abs(math.sin(TAU * 17 * t))
        env = min(1.0, t / 0.03) * min(1.0, (seconds - t) / (seconds * 0.4))
        out.append(saw * rough * env + rng.uniform(-0.3, 0.3) * env)
    return _lp(_lp(out, 700), 1100)


def zombie_hurt():
    return _normalise(_edges(_groan(Rng("zombie_hurt"), 0.25, 120, 85, 0.5)), 0.75)


def zombie_death():
    return _normalise(_edges(_groan(Rng("zombie_death"), 0.7, 110, 48, 0.7)), 0.75)


def place():
    rng = Rng("place")
    n = _n(0.1)
    noise = _lp(_lp(_noise(rng, n), 700), 700)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 90 + 110 * math.exp(-t / 0.02)
        phase += TAU * f / RATE
        env = min(1.0, t / 0.003) * math.exp(-t / 0.028)
        out.append(math.sin(phase) * env + noise[i] * 3.0 * math.exp(-t / 0.012))
    return _normalise(_edges(out), 0.6)


def click():
    rng = Rng("click")
    n = _n(0.04)
    out = []
    for i in range(n):
        t = i / RATE
        tone = math.sin(TAU * 1900 * t) * math.exp(-t / 0.006)
        tick = rng.uniform(-1, 1) * math.exp(-t / 0.0015)
        out.append(tone + 0.4 * tick)
    return _normalise(_edges(out, 0.0005, 0.004), 0.5)


AMBIENCE_SECONDS = 10.0


def _loop_freq(f):
    """Round a frequency to whole cycles per loop, so every voice meets itself at
    the seam."""
    cycles = round(f * AMBIENCE_SECONDS)
    return cycles / AMBIENCE_SECONDS


def ambience():
    rng = Rng("ambience")
    n = _n(AMBIENCE_SECONDS)
    period = n / RATE

    # Wind: band-limited noise. The filters run round the loop twice and keep the
    # second pass, so their state at the end matches the start.
    raw = _noise(rng, n)

    def circular_lp(x, cutoff):
        _, state = _lowpass(x, cutoff)
        return _lowpass(x, cutoff, state)[0]

    low = circular_lp(circular_lp(raw, 420), 420)
    lower = circular_lp(circular_lp(raw, 90), 90)
    wind = [a - b for a, b in zip(low, lower)]
    top = max(abs(s) for s in wind) or 1.0
    wind = [s / top for s in wind]

    # Two soft chords, C add 9 and A minor 7, crossfading once each way per loop.
    chord_a = [130.81, 196.0, 329.63, 587.33]
    chord_b = [110.0, 164.81, 261.63, 392.0]
    voices = []
    for chord, which in ((chord_a, 0), (chord_b, 1)):
        for f in chord:
            base = _loop_freq(f)
            voices.append((base, which, rng.uniform(0, TAU)))
            voices.append((base + 0.2, which, rng.uniform(0, TAU)))  # gentle chorus
    out = []
    for i in range(n):
        t = i / RATE
        fade = 0.5 + 0.5 * math.cos(TAU * t / period)
        gust = 0.55 + 0.25 * math.sin(TAU * 2 * t / period)
        gust += 0.2 * math.sin(TAU * 3 * t / period + 1.3)
        pad = 0.0
        for f, which, ph in voices:
            w = fade if which == 0 else 1.0 - fade
            x = TAU * f * t + ph
            pad += w * (math.sin(x) + 0.18 * math.sin(2 * x))
        out.append(pad * 0.16 + wind[i] * gust * 0.55)
    return _normalise(out, 0.35)


def wav_bytes(samples):
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767))
        frames += struct.pack("<h", v)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return buf.getvalue()


def read_wav(data):
    """Samples in -1..1 and the format of a WAV made here (for the checks)."""
    with wave.open(io.BytesIO(data), "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        raw = w.readframes(w.getnframes())
    count = len(raw) // 2
    samples = [v / 32768.0 for v in struct.unpack("<%dh" % count, raw)]
    return samples, fmt


def all_sounds():
    return [
        ("break", break_sound()),
        ("pickup", pickup()),
        ("damage", damage()),
        ("zombie_attack", zombie_attack()),
        ("pig_hurt", pig_hurt()),
        ("pig_death", pig_death()),
        ("zombie_hurt", zombie_hurt()),
        ("zombie_death", zombie_death()),
        ("place", place()),
        ("click", click()),
        ("ambience", ambience()),
    ]

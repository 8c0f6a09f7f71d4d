"""The sound effects of Quilto (all but the music): synthesis with numpy, instruments from
fluidsynth with the FluidR3 General MIDI soundfont, speech from flite."""
import subprocess

import numpy as np
from scipy import signal

from audio_common import (SR, Song, bandpass, convolve_reverb, fade_in, fit_length, highpass,
                          normalize_peak, read_wav, remove_dc, reverb_ir, stereo, tmp, write_ogg)


def finish(x, n, peak_db, fade=0.0):
    x = stereo(x)
    x = highpass(x, 25.0)
    x = fit_length(x, n, fade)
    x = remove_dc(x)
    x = fit_length(x, n, min(fade, 0.003) if fade == 0 else fade)
    return normalize_peak(x, peak_db)


# ---------------------------------------------------------------- spoken title
def spoken_title():
    raw = tmp("quilto_flite.wav")
    subprocess.run(["flite", "-voice", "slt", "--setf", "duration_stretch=1.35",
                    "--setf", "int_f0_target_mean=190", "-t", "Quilto!", "-o", raw], check=True)
    v = read_wav(raw)[:, 0]
    # trim leading/trailing silence
    idx = np.nonzero(np.abs(v) > 0.01 * np.max(np.abs(v)))[0]
    v = v[max(0, idx[0] - 200): idx[-1] + 2000]
    v = highpass(v[:, None], 80.0)[:, 0]
    n = int(1.6 * SR)
    out = np.zeros((n, 2))
    start = int(0.12 * SR)
    seg = v[: n - start]
    out[start:start + len(seg), 0] += seg
    out[start:start + len(seg), 1] += seg
    # a soft bell shimmer under the word: C major add9, panned
    t = np.arange(n) / SR
    rng = np.random.default_rng(7)
    shimmer = np.zeros((n, 2))
    for i, f in enumerate([523.25, 659.25, 783.99, 1174.66, 1567.98]):
        on = 0.02 + 0.06 * i
        env = np.where(t > on, np.exp(-(t - on) * 2.2) * (1 - np.exp(-(t - on) * 60)), 0)
        tone = np.sin(2 * np.pi * f * t + rng.uniform(0, 6)) + 0.3 * np.sin(2 * np.pi * 2 * f * t)
        pan = 0.2 + 0.6 * (i % 2)
        shimmer[:, 0] += tone * env * (1 - pan)
        shimmer[:, 1] += tone * env * pan
    out = out / np.max(np.abs(out)) + shimmer * 0.05
    out = convolve_reverb(out, reverb_ir(0.9, seed=11), wet=0.18)
    return finish(out, n, -2.0, 0.12)


# ---------------------------------------------------------------- clicks and blips
def click_pick():
    n = int(0.07 * SR)
    t = np.arange(n) / SR
    rng = np.random.default_rng(21)
    noise = rng.standard_normal(n) * np.exp(-t * 900)
    noise = bandpass(noise[:, None], 2500, 7000)[:, 0]
    ping = np.sin(2 * np.pi * 2350 * t) * np.exp(-t * 160) * 0.6 + np.sin(2 * np.pi * 3900 * t) * np.exp(-t * 260) * 0.25
    x = noise * 1.2 + ping
    x = fade_in(x[:, None], 0.0005)
    st = np.hstack([x, np.roll(x, 8, axis=0)])
    return finish(st, n, -7.0, 0.01)


def click_put():
    n = int(0.1 * SR)
    t = np.arange(n) / SR
    rng = np.random.default_rng(22)
    knock = (np.sin(2 * np.pi * 520 * t) * np.exp(-t * 70) + 0.5 * np.sin(2 * np.pi * 1240 * t) * np.exp(-t * 120)
             + 0.6 * np.sin(2 * np.pi * 190 * t) * np.exp(-t * 55))
    noise = bandpass((rng.standard_normal(n) * np.exp(-t * 500))[:, None], 400, 3000)[:, 0]
    x = knock + noise * 0.8
    x = fade_in(x[:, None], 0.0008)
    st = np.hstack([x, np.roll(x, 12, axis=0)])
    return finish(st, n, -6.0, 0.02)


def blip():
    sr = 22050
    n = int(0.11 * sr)
    t = np.arange(n) / sr
    f = 880 * (1.7 ** (np.clip(t / 0.05, 0, 1)))
    ph = 2 * np.pi * np.cumsum(f) / sr
    env = (1 - np.exp(-t * 400)) * np.exp(-t * 28)
    x = (np.sin(ph) + 0.18 * np.sin(2 * ph)) * env
    x = x[:, None]
    sos = signal.butter(2, 25.0, "highpass", fs=sr, output="sos")
    x = signal.sosfiltfilt(sos, x, axis=0)
    x = x - x.mean()
    k = int(0.01 * sr)
    x[-k:] *= np.linspace(1, 0, k)[:, None]
    return normalize_peak(x, -7.0)


def wrong():
    n = int(0.2 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for start, f0 in [(0.0, 233.0), (0.085, 175.0)]:
        tt = t - start
        env = np.where(tt >= 0, (1 - np.exp(-np.clip(tt, 0, None) * 600)) * np.exp(-np.clip(tt, 0, None) * 22), 0)
        env *= np.where(tt < 0.11, 1, 0) if start == 0 else 1
        f = f0 * (1 - 0.08 * np.clip(tt / 0.1, 0, 1))
        ph = 2 * np.pi * np.cumsum(f) / SR
        for h, a in [(1, 1.0), (2, 0.45), (3, 0.3), (4, 0.12), (5, 0.08)]:
            x += a * np.sin(h * ph) * env
    sos = signal.butter(2, 2200, "lowpass", fs=SR, output="sos")
    x = signal.sosfilt(sos, x)
    st = np.stack([x, np.roll(x, 20)], axis=1)
    return finish(st, n, -8.0, 0.015)


# ---------------------------------------------------------------- applause
def applause():
    dur = 12.0
    n = int(dur * SR)
    rng = np.random.default_rng(1234)
    out = np.zeros((n + SR, 2))
    clap_len = int(0.06 * SR)
    tc = np.arange(clap_len) / SR
    for k in range(60):
        rate = rng.uniform(3.5, 6.0)
        fc = rng.uniform(900, 2600)
        pan = rng.uniform(0.1, 0.9)
        dist = rng.uniform(0.35, 1.0)
        start = rng.uniform(0.0, 0.9)
        stop = rng.uniform(7.5, 11.8)
        t = start
        # a clapper's own clap colour
        b, a = signal.butter(2, [fc * 0.6, fc * 1.6], "bandpass", fs=SR)
        while t < stop:
            i = int(t * SR)
            burst = rng.standard_normal(clap_len) * np.exp(-tc * rng.uniform(60, 110)) * (1 - np.exp(-tc * 4000))
            burst = signal.lfilter(b, a, burst)
            amp = dist * rng.uniform(0.7, 1.0)
            # enthusiasm fades towards the end
            if t > 8.0:
                amp *= max(0.0, 1 - (t - 8.0) / 4.0) ** 0.7
            out[i:i + clap_len, 0] += burst * amp * (1 - pan)
            out[i:i + clap_len, 1] += burst * amp * pan
            t += 1.0 / rate * rng.uniform(0.85, 1.15)
    out = out[:n]
    env_in = np.clip(np.arange(n) / (0.6 * SR), 0, 1)
    out *= env_in[:, None]
    out = convolve_reverb(out, reverb_ir(1.4, seed=5, bright=5000), wet=0.35)
    return finish(out, n, -3.0, 1.0)


# ---------------------------------------------------------------- instrument jingles
def won():
    s = Song(bpm=132)
    s.track("glock", 0, 9, 100, 50, 70)
    s.track("marimba", 1, 12, 110, 78, 60)
    s.track("strings", 2, 48, 80, 64, 90)
    s.track("harp", 3, 46, 95, 64, 80)
    arp = [67, 72, 76, 79]
    for i, p in enumerate(arp):
        s.note("marimba", i * 0.33, 0.4, p, 100)
        s.note("glock", i * 0.33, 0.4, p + 12, 70)
    s.note("glock", 1.32, 2.5, 84, 95)
    s.note("marimba", 1.32, 2.0, 84, 105)
    for p in [60, 64, 67, 72]:
        s.note("strings", 1.3, 3.0, p, 70)
        s.note("harp", 1.32 + (p - 60) * 0.015, 3.0, p + 12, 80)
    x = s.render("won")
    return finish(x, int(2.5 * SR), -2.5, 0.5)


def star_shower():
    s = Song(bpm=100)
    s.track("trumpet", 0, 56, 105, 56, 60)
    s.track("brass", 1, 61, 95, 72, 70)
    s.track("strings", 2, 48, 90, 64, 80)
    s.track("timp", 3, 47, 100, 64, 50)
    s.track("glock", 4, 9, 90, 40, 90)
    s.track("celesta", 5, 8, 90, 88, 90)
    s.track("harp", 6, 46, 100, 64, 70)
    s.track("drums", 9, 0, 90, 64, 80)
    # fanfare: triplet pickup, then a rising call and the big chord
    tri = 1.0 / 3
    seq = [(0, tri, 67), (tri, tri, 67), (2 * tri, tri, 67), (1.0, 1.0, 72), (2.0, 0.5, 76),
           (2.5, 0.5, 74), (3.0, 0.75, 76), (3.75, 0.25, 79), (4.0, 6.5, 84)]
    for b, l, p in seq:
        s.note("trumpet", b, l, p, 110)
    for b, l, chord in [(1.0, 1.0, [60, 64, 67]), (2.0, 1.0, [62, 65, 69]), (3.0, 1.0, [64, 67, 71]),
                        (4.0, 6.5, [60, 64, 67, 72])]:
        for p in chord:
            s.note("brass", b, l, p, 95)
            s.note("strings", b, l + 0.5, p - 12, 80)
    s.note("strings", 4.0, 7.0, 48, 85)
    # timpani roll into the chord
    for i in range(16):
        s.note("timp", 2.0 + i * 0.125, 0.12, 43, 50 + i * 4)
    s.note("timp", 4.0, 2.0, 48, 120)
    s.note("drums", 4.0, 4.0, 49, 110)   # crash
    s.note("drums", 4.0, 4.0, 57, 80)
    # harp glissando up
    scale = [48, 50, 52, 55, 57, 60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88, 91]
    for i, p in enumerate(scale):
        s.note("harp", 3.0 + i * 0.05, 2.0, p, 80)
    # falling sparkles: random high pentatonic notes, thinning out
    rng = np.random.default_rng(77)
    pent = [84, 86, 88, 91, 93, 96, 98, 100]
    b = 4.0
    while b < 11.5:
        inst = "glock" if rng.random() < 0.55 else "celesta"
        s.note(inst, b, 1.0, int(rng.choice(pent)), int(90 - (b - 4) * 7))
        b += rng.uniform(0.09, 0.22) * (1 + (b - 4) * 0.12)
    x = s.render("starshower")
    # synthesized twinkles on top
    n = int(7.6 * SR)
    t = np.arange(n) / SR
    tw = np.zeros((n, 2))
    for k in range(70):
        on = rng.uniform(2.3, 7.0)
        f = rng.uniform(3000, 7000)
        pan = rng.uniform(0, 1)
        tt = t - on
        env = np.where(tt > 0, np.exp(-np.clip(tt, 0, None) * rng.uniform(10, 25)), 0) * (1 - np.exp(-np.clip(tt, 0, None) * 2000))
        tone = np.sin(2 * np.pi * f * t) * env * max(0.0, 1 - (on - 2.3) / 5.5)
        tw[:, 0] += tone * (1 - pan)
        tw[:, 1] += tone * pan
    x = fit_length(stereo(x), n)
    x = x / np.max(np.abs(x)) + tw * 0.04
    return finish(x, n, -2.0, 1.2)


def show_solution():
    s = Song(bpm=90)
    s.track("harp", 0, 46, 105, 64, 90)
    s.track("celesta", 1, 8, 90, 50, 90)
    s.track("pad", 2, 89, 80, 64, 100)     # warm pad
    s.track("vibes", 3, 11, 90, 80, 80)
    chord1 = [57, 60, 64, 67, 72]         # A minor 7
    chord2 = [53, 57, 60, 64, 69, 72]     # F major 7
    for i, p in enumerate([81, 79, 76, 72, 69, 67, 64, 60, 57]):
        s.note("harp", i * 0.1, 1.6, p, 85)
    for p in chord1[:4]:
        s.note("pad", 0.0, 2.0, p, 70)
    for p in chord2:
        s.note("pad", 1.9, 2.6, p - 12 if p > 65 else p, 70)
        s.note("harp", 1.95 + (p - 53) * 0.012, 2.4, p + 12, 75)
    s.note("vibes", 1.9, 2.4, 76, 85)
    s.note("celesta", 2.2, 2.0, 84, 70)
    s.note("celesta", 2.5, 1.8, 88, 60)
    x = s.render("showsolution")
    return finish(x, int(2.9 * SR), -3.0, 0.6)


def make_all():
    write_ogg(spoken_title(), "QuiltoSpoken.ogg", 4, 1001)
    write_ogg(star_shower(), "NewStarShower-Quality-1.ogg", 1, 1003)
    write_ogg(won(), "NewWon.ogg", 3, 1004)
    write_ogg(wrong(), "WrongMovement-Quality-1.ogg", 1, 1005)
    write_ogg(applause(), "Applaus-long-version-Quality-0.ogg", 0, 1006)
    write_ogg(click_pick(), "Klick-Quality-0.ogg", 2, 1007)
    write_ogg(click_put(), "Klack-Quality-0.ogg", 2, 1008)
    write_ogg(blip(), "Blib-Quality-0.ogg", 2, 1009, sr=22050)
    write_ogg(show_solution(), "NewShowSolution.ogg", 3, 1010)

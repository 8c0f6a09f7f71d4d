"""Audio helpers: MIDI rendering with fluidsynth, WAV I/O, levels and Ogg encoding."""
import os
import subprocess

import mido
import numpy as np
from scipy import signal
from scipy.io import wavfile

from common import AUDIO, BUILD

SR = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def tmp(name):
    os.makedirs(BUILD, exist_ok=True)
    return os.path.join(BUILD, name)


class Song:
    """A tiny MIDI writer: notes given in beats on named tracks."""

    def __init__(self, bpm=120, tpb=480):
        self.bpm, self.tpb = bpm, tpb
        self.tracks = {}   # name -> (channel, program, events list)

    def track(self, name, channel, program, volume=100, pan=64, reverb=60, chorus=0):
        ev = [(0, 0, mido.Message("program_change", channel=channel, program=program)),
              (0, 0, mido.Message("control_change", channel=channel, control=7, value=volume)),
              (0, 0, mido.Message("control_change", channel=channel, control=10, value=pan)),
              (0, 0, mido.Message("control_change", channel=channel, control=91, value=reverb)),
              (0, 0, mido.Message("control_change", channel=channel, control=93, value=chorus))]
        self.tracks[name] = (channel, program, ev)

    def note(self, name, beat, length, pitch, vel=80):
        ch, _, ev = self.tracks[name]
        t0 = int(round(beat * self.tpb))
        t1 = int(round((beat + length) * self.tpb)) - 2
        ev.append((t0, 1, mido.Message("note_on", channel=ch, note=int(pitch), velocity=int(max(1, min(127, vel))))))
        ev.append((max(t0 + 1, t1), 0, mido.Message("note_off", channel=ch, note=int(pitch), velocity=0)))

    def cc(self, name, beat, control, value):
        ch, _, ev = self.tracks[name]
        ev.append((int(round(beat * self.tpb)), 0,
                   mido.Message("control_change", channel=ch, control=control, value=int(max(0, min(127, value))))))

    def save(self, path):
        mid = mido.MidiFile(ticks_per_beat=self.tpb)
        meta = mido.MidiTrack()
        meta.append(mido.MetaMessage("set_tempo", tempo=int(60_000_000 / self.bpm), time=0))
        mid.tracks.append(meta)
        for name in sorted(self.tracks, key=lambda n: self.tracks[n][0]):
            ch, _, ev = self.tracks[name]
            tr = mido.MidiTrack()
            now = 0
            for t, _, msg in sorted(ev, key=lambda e: (e[0], e[1])):
                tr.append(msg.copy(time=t - now))
                now = t
            mid.tracks.append(tr)
        mid.save(path)

    def render(self, name, gain=0.5):
        mpath, wpath = tmp(name + ".mid"), tmp(name + ".fs.wav")
        self.save(mpath)
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(SR), "-F", wpath,
                        "-o", "synth.cpu-cores=1", SOUNDFONT, mpath],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_wav(wpath)


def read_wav(path):
    sr, x = wavfile.read(path)
    if x.dtype == np.int16:
        x = x.astype(np.float64) / 32768.0
    elif x.dtype == np.int32:
        x = x.astype(np.float64) / 2147483648.0
    else:
        x = x.astype(np.float64)
    if x.ndim == 1:
        x = x[:, None]
    if sr != SR:
        from math import gcd
        g = gcd(SR, sr)
        x = signal.resample_poly(x, SR // g, sr // g, axis=0)
    return x


def stereo(x):
    return np.repeat(x, 2, axis=1) if x.shape[1] == 1 else x


def highpass(x, fc=25.0, sr=SR):
    sos = signal.butter(2, fc, "highpass", fs=sr, output="sos")
    return signal.sosfiltfilt(sos, x, axis=0)


def bandpass(x, lo, hi, sr=SR, order=2):
    sos = signal.butter(order, [lo, hi], "bandpass", fs=sr, output="sos")
    return signal.sosfilt(sos, x, axis=0)


def fit_length(x, n, fade_out=0.0, sr=SR):
    """Trim or pad to n samples, with a cosine fade-out of fade_out seconds at the end."""
    if len(x) >= n:
        x = x[:n].copy()
    else:
        x = np.concatenate([x, np.zeros((n - len(x), x.shape[1]))])
    if fade_out > 0:
        k = int(fade_out * sr)
        w = 0.5 * (1 + np.cos(np.linspace(0, np.pi, k)))
        x[-k:] *= w[:, None]
    return x


def fade_in(x, sec, sr=SR):
    k = max(1, int(sec * sr))
    x = x.copy()
    x[:k] *= (0.5 * (1 - np.cos(np.linspace(0, np.pi, k))))[:, None]
    return x


def normalize_peak(x, peak_db):
    p = np.max(np.abs(x))
    return x * (10 ** (peak_db / 20.0) / p) if p > 0 else x


def rms_db(x):
    return 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)


def remove_dc(x):
    return x - x.mean(axis=0, keepdims=True)


def reverb_ir(seconds, sr=SR, seed=1, predelay=0.01, bright=6000):
    rng = np.random.default_rng(seed)
    n = int(seconds * sr)
    t = np.arange(n) / sr
    env = np.exp(-6.9 * t / seconds)
    ir = rng.standard_normal((n, 2)) * env[:, None]
    sos = signal.butter(1, bright, "lowpass", fs=sr, output="sos")
    ir = signal.sosfilt(sos, ir, axis=0)
    ir = np.concatenate([np.zeros((int(predelay * sr), 2)), ir])
    return ir / np.sqrt(np.sum(ir ** 2, axis=0, keepdims=True))


def convolve_reverb(x, ir, wet=0.25):
    x = stereo(x)
    y = np.stack([signal.fftconvolve(x[:, c], ir[:, c])[:len(x)] for c in range(2)], axis=1)
    return x * (1 - wet) + y * wet * 1.0


def write_ogg(x, name, quality, serial, sr=SR):
    """Write x (float, n x ch) as Ogg Vorbis assets/Audio/name with a fixed serial number."""
    x = np.clip(x, -1, 1)
    wpath = tmp(name + ".wav")
    wavfile.write(wpath, sr, np.rint(x * 32767).astype(np.int16))
    out = os.path.join(AUDIO, name)
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", out, wpath], check=True)
    return out

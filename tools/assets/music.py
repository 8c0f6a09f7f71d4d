"""The background music of Quilto: "Quiltu", a calm piece in F major, 84 bpm, 63 bars = 180 s.

Form: Intro (4 bars, harp and pad) - A (16, piano theme; bass, then strings enter) -
A2 (16, flute takes the theme with ornaments; piano arpeggios, light percussion, string
counter-line) - B (12, D minor episode, clarinet melody, celesta, walking bass) -
A3 (8, piano and strings, fullest) - Outro (7, harp and pad thin out, ending on the dominant C,
which leads back into the intro's F when the game restarts the music)."""
import numpy as np

from audio_common import SR, Song, fit_length, highpass, normalize_peak, remove_dc, rms_db, write_ogg

BPM = 84
BAR = 4

# chords: (root pitch class name, quality, bass pitch class or None)
PC = {"C": 0, "C#": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "A": 9, "Bb": 10, "B": 11}
QUAL = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
        "sus4": [0, 5, 7], "add9": [0, 4, 7, 14]}


def chord(sym):
    bass = None
    if "/" in sym:
        sym, b = sym.split("/")
        bass = PC[b]
    root = sym[:2] if len(sym) > 1 and sym[1] in "#b" else sym[:1]
    q = sym[len(root):]
    return PC[root], QUAL[q], bass


SCALE = {5, 7, 9, 10, 0, 2, 4}   # F major (and D natural minor)
INTRO = ["F", "Dm", "Bb", "C"]
A_CH = ["F", "C/E", "Dm", "Bb", "F/A", "Gm", "C7", "F",
        "F", "C/E", "Dm", "Bb", "Gm", "C", "F", "F"]
B_CH = ["Dm", "Bb", "Gm", "A7", "Dm", "Bb", "C", "F", "Bb", "C", "Am", "C"]
A3_CH = ["F", "C/E", "Dm", "Bb", "Gm", "C7", "F", "F"]
OUTRO = ["F", "Dm", "Bb", "C", "F", "Bb", "Csus4"]

A_MEL = [
    [(72, 1.5), (69, .5), (72, 1), (77, 1)], [(76, 1.5), (74, .5), (72, 2)],
    [(74, 1), (77, 1), (81, 1.5), (79, .5)], [(77, 1.5), (76, .5), (74, 2)],
    [(72, 1.5), (69, .5), (72, 1), (77, 1)], [(79, 1.5), (77, .5), (76, 1), (74, 1)],
    [(72, 1), (76, 1), (79, 1.5), (76, .5)], [(77, 3), (None, 1)],
    [(81, 1.5), (79, .5), (77, 1), (72, 1)], [(76, 1.5), (77, .5), (79, 2)],
    [(81, 1), (77, 1), (74, 1.5), (76, .5)], [(77, 1.5), (74, .5), (70, 2)],
    [(67, 1), (70, 1), (74, 1), (79, 1)], [(76, 1.5), (74, .5), (72, 1), (76, 1)],
    [(77, 1), (81, 1), (79, 1), (76, 1)], [(77, 4)],
]
A3_MEL = A_MEL[:4] + [[(79, 1), (82, 1), (81, 1), (79, 1)], [(76, 1.5), (74, .5), (72, 1), (76, 1)],
                      [(77, 1), (81, 1), (79, 1.5), (76, .5)], [(77, 4)]]
B_MEL = [
    [(69, 2), (74, 1), (76, 1)], [(77, 3), (74, 1)], [(79, 1.5), (77, .5), (76, 1), (74, 1)],
    [(73, 3), (69, 1)], [(74, 2), (77, 1), (81, 1)], [(82, 2), (81, 1), (79, 1)],
    [(79, 1.5), (77, .5), (76, 1), (79, 1)], [(77, 3), (72, 1)], [(74, 2), (77, 1), (82, 1)],
    [(81, 1.5), (79, .5), (76, 2)], [(76, 1), (72, 1), (69, 1), (72, 1)], [(74, 2), (76, 2)],
]


class Composer:
    def __init__(self):
        self.s = Song(bpm=BPM)
        self.rng = np.random.default_rng(84)
        s = self.s
        s.track("piano", 0, 0, 100, 60, 70)
        s.track("harp", 1, 46, 92, 76, 80)
        s.track("pad", 2, 89, 68, 64, 100, 40)
        s.track("strings", 3, 48, 78, 50, 90)
        s.track("bass", 4, 32, 96, 64, 40)
        s.track("flute", 5, 73, 92, 70, 80)
        s.track("clar", 6, 71, 92, 56, 80)
        s.track("celesta", 7, 8, 78, 90, 100)
        s.track("drums", 9, 0, 62, 64, 50)
        self.bar = 0

    def n(self, tr, beat, length, pitch, vel):
        j = self.rng.normal(0, 0.012)
        v = vel + self.rng.normal(0, 4)
        self.s.note(tr, max(0, beat + j), length, pitch, v)

    # ---------------- accompaniment figures
    def pad(self, b0, sym, vel=58, tr="pad"):
        root, q, _ = chord(sym)
        notes = sorted(((root + i) % 12) + 60 for i in q[:3])
        notes = [p if p <= 69 else p - 12 for p in notes]
        for p in notes:
            self.n(tr, b0, BAR, p, vel)

    def harp(self, b0, sym, vel=62, density=8):
        root, q, bass = chord(sym)
        r = 48 + root
        tones = [r, r + 7, r + 12, r + 12 + q[1], r + 19, r + 12 + q[1]]
        step = BAR / density
        for i in range(density):
            p = tones[i % len(tones)]
            self.n("harp", b0 + i * step, step * 2.5, p, vel - 6 * (i % 2))

    def bass(self, b0, sym, vel=78, walking=False, next_sym=None):
        root, q, bass = chord(sym)
        b = 36 + (bass if bass is not None else root)
        if b > 45:
            b -= 12
        if walking:
            r = 36 + root
            # root, third, fifth, then the scale tone just below the next chord's root
            nroot = chord(next_sym)[0] if next_sym else root
            target = 36 + nroot
            approach = max(p for p in range(target - 3, target) if p % 12 in SCALE)
            if approach < r:
                approach += 12
            for i, p in enumerate([r, r + q[1], r + 7, approach]):
                self.n("bass", b0 + i, 0.95, p, vel - 4 * (i % 2))
        else:
            self.n("bass", b0, 1.9, b, vel)
            self.n("bass", b0 + 2, 1.4, 36 + root + 7 if 36 + root + 7 <= 52 else 24 + root + 7, vel - 10)
            self.n("bass", b0 + 3.5, 0.45, b, vel - 18)

    def piano_arp(self, b0, sym, vel=52):
        root, q, bass = chord(sym)
        r = 48 + root
        pat = [r, r + 7, r + 12 + q[1], r + 12 + 7, r + 24, r + 12 + 7, r + 12 + q[1], r + 7]
        for i, p in enumerate(pat):
            self.n("piano", b0 + i * 0.5, 0.9, p, vel + (6 if i == 0 else 0))

    def piano_chords(self, b0, sym, vel=48):
        root, q, bass = chord(sym)
        r = 48 + root
        lo = 36 + (bass if bass is not None else root)
        self.n("piano", b0, 2.0, lo, vel + 8)
        for k, beat in enumerate([1, 2.5]):
            for i in q[1:3] + [12]:
                self.n("piano", b0 + beat, 1.2, r + i, vel - 4 * k)

    def drums(self, b0, vel=50, fill=False):
        for i in range(8):
            self.n("drums", b0 + i * 0.5, 0.25, 70, vel - 14 + (8 if i % 2 == 0 else 0))  # maracas
        self.n("drums", b0, 0.5, 36, vel + 6)          # soft kick
        self.n("drums", b0 + 2.5, 0.5, 36, vel - 8)
        self.n("drums", b0 + 1, 0.5, 37, vel - 6)      # side stick
        self.n("drums", b0 + 3, 0.5, 37, vel - 6)
        if fill:
            for i, t in enumerate([3.0, 3.25, 3.5, 3.75]):
                self.n("drums", b0 + t, 0.25, 45 + i * 2, vel - 6 + i * 3)

    def melody(self, tr, b0, bar, vel=80, ornament=False, octave=0):
        t = b0
        for k, (p, l) in enumerate(bar):
            if p is not None:
                if ornament and l >= 1.5 and self.rng.random() < 0.6:
                    # split a long note: a short grace from the upper neighbour in the scale
                    upper = min(x for x in range(p + 1, p + 3) if x % 12 in SCALE)
                    self.n(tr, t, 0.25, upper + octave, vel - 10)
                    self.n(tr, t + 0.25, l - 0.25, p + octave, vel)
                else:
                    self.n(tr, t, l * 0.97, p + octave, vel + (6 if k == 0 else 0))
            t += l

    def phrase_vel(self, i, n, lo, hi):
        """Velocity arc over a phrase: rising to the middle, falling back."""
        return lo + (hi - lo) * np.sin(np.pi * (i + 0.5) / n)

    # ---------------- sections
    def compose(self):
        b = 0
        # Intro
        for i, c in enumerate(INTRO):
            self.harp(b, c, 48 + i * 4)
            self.pad(b, c, 44 + i * 4)
            b += BAR
        # A: piano theme, bass; strings from bar 9
        for i, c in enumerate(A_CH):
            v = self.phrase_vel(i % 8, 8, 70, 86)
            self.melody("piano", b, A_MEL[i], int(v))
            self.harp(b, c, 54)
            self.pad(b, c, 50)
            self.bass(b, c, 72)
            if i >= 8:
                self.pad(b, c, 46 + (i - 8) * 2, tr="strings")
            b += BAR
        # A2: flute theme, piano arpeggios, drums, string counter-line
        for i, c in enumerate(A_CH):
            v = self.phrase_vel(i % 8, 8, 74, 92)
            self.melody("flute", b, A_MEL[i], int(v), ornament=True)
            self.piano_arp(b, c, 46)
            self.pad(b, c, 46)
            self.bass(b, c, 78)
            self.drums(b, 46, fill=(i in (7, 15)))
            root, q, _ = chord(c)
            top = 60 + ((root + q[1]) % 12)
            top = top if top >= 64 else top + 12
            self.n("strings", b, BAR, top, 52 + 2 * (i % 4))
            b += BAR
        # B: D minor episode, clarinet, celesta, walking bass, no drums until the last four bars
        for i, c in enumerate(B_CH):
            v = self.phrase_vel(i % 4, 4, 66, 82)
            self.melody("clar", b, B_MEL[i], int(v))
            self.piano_chords(b, c, 42)
            self.pad(b, c, 50, tr="strings")
            self.bass(b, c, 74, walking=True, next_sym=B_CH[i + 1] if i + 1 < len(B_CH) else A3_CH[0])
            if i % 2 == 1:
                root, q, _ = chord(c)
                for k, d in enumerate([q[2], 12 + q[1], 12 + q[2]]):
                    self.n("celesta", b + 1 + k * 0.5, 1.5, 72 + root + d if 72 + root + d < 100 else 60 + root + d, 44)
            if i >= 8:
                self.drums(b, 38 + (i - 8) * 3, fill=(i == 11))
            b += BAR
        # A3: piano theme doubled by strings an octave below, fullest texture
        for i, c in enumerate(A3_CH):
            v = self.phrase_vel(i, 8, 86, 104)
            self.melody("piano", b, A3_MEL[i], int(v))
            self.melody("strings", b, A3_MEL[i], int(v) - 24, octave=-12)
            self.harp(b, c, 56)
            self.pad(b, c, 52)
            self.bass(b, c, 80)
            self.drums(b, 48 - i * 2, fill=False)
            b += BAR
        # Outro: harp, pad, flute echoes, thinning; ending on the dominant
        for i, c in enumerate(OUTRO):
            self.harp(b, c, 58 - i * 3, density=8 if i < 5 else 4)
            self.pad(b, c, 50 - i * 2)
            if i < 4:
                self.bass(b, c, 66 - i * 4)
            if i in (0, 2):
                self.melody("flute", b, A_MEL[i], 66 - i * 4)
            b += BAR
        # last bar resolves from C sus4 to C (third enters on beat 3)
        self.n("pad", b - 2, 1.8, 64, 44)
        self.n("harp", b - 2, 1.8, 76, 46)
        self.total_beats = b


def make_music():
    c = Composer()
    c.compose()
    x = c.s.render("music", gain=0.45)
    n = int(round(c.total_beats * 60.0 / BPM * SR))   # exactly 180 s
    x = highpass(x, 25.0)
    x = fit_length(x, n, 1.6)
    x = remove_dc(x)
    # level: RMS about -20 dBFS, peaks under -1 dBFS
    x = x * 10 ** ((-20.0 - rms_db(x)) / 20.0)
    p = np.max(np.abs(x))
    if p > 0.85:
        x = x * 0.85 / p
    k = int(0.02 * SR)
    x[:k] *= np.linspace(0, 1, k)[:, None]
    write_ogg(x, "Quiltu-2-Quality-1.ogg", 1, 1002)


def make_all():
    make_music()

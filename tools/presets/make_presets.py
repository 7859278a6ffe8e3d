#!/usr/bin/env python3
"""Writes the built-in post-processing presets ("pp_v0_*.ini") into resources/settings.

Each preset is a short operator stack: a tone-mapping operator first, then detail, colour or effect
operators. Rows hold the operator's sliders in column 0 and, for curve rows, six (x, y) pairs."""
import os
import sys

FLAT = [0, 1, 0.2, 1, 0.4, 1, 0.6, 1, 0.8, 1, 1, 1]
RISING = [0, 0.1, 0.2, 0.4, 0.4, 0.8, 0.6, 1, 0.8, 1, 1, 1]


def tm(kernel, radius, strength, light, detail, micro):
    return (kernel, 0, {0: [radius], 1: [strength], 2: [light], 3: [detail], 4: [micro], 5: FLAT})


def op(kernel, etype, rows):
    return (kernel, etype, rows)


SHARPEN = lambda s: op("Sharpen", 1, {0: [s], 1: FLAT})
DENOISE = lambda s: op("DeNoiseAverage", 5, {0: [s], 1: FLAT})
LOCAL = lambda r, s: op("LocalContrast", 1, {0: [r], 1: [s], 2: FLAT})
INTENSITY = lambda s: op("ColorIntensity", 4, {0: [s], 1: FLAT})
TEMPERATURE = lambda t: op("ColorTemperature", 4, {0: [t], 1: FLAT})
# Below 0.5 the first slider darkens the edges; the colour row (1, 1, 1) keeps them free of a tint.
VIGNETTE = lambda amount, falloff: op("Vignette", 3, {0: [amount], 1: [falloff], 2: [0.7], 3: [0.5, 0.5],
                                                       4: [0, 0, 1, 1, 1]})

GREY = op("Greyscale", 4, {0: [0.3], 1: [0.59], 2: [0.11], 3: [0.5], 4: [0.5], 5: [0.5]})

PRESETS = [
    ("natural_balanced", "natural", "Ausgewogen",
     [tm("TMmeanlog", 0.12, 0.5, 0.3, 0.4, 0.3), SHARPEN(0.2)]),
    ("natural_soft", "natural", "Weich",
     [tm("TMmeanlog", 0.2, 0.35, 0.4, 0.2, 0.1), DENOISE(0.3)]),
    ("natural_fresh", "natural", "Klar und frisch",
     [tm("TMsigmoid", 0.12, 0.5, 0.3, 0.4, 0.3), LOCAL(0.03, 0.6), INTENSITY(0.6)]),
    ("landscape_detail", "landscape", "Detailreich",
     [tm("TMfattal", 0.1, 0.7, 0.3, 0.7, 0.5), SHARPEN(0.4), INTENSITY(0.65)]),
    ("landscape_evening", "landscape", "Abendlicht",
     [tm("TMmeanlog", 0.15, 0.55, 0.4, 0.5, 0.3), TEMPERATURE(0.7), VIGNETTE(0.4, 0.1)]),
    ("architecture_clear", "architecture", "Klare Linien",
     [tm("TMgradlum", 0.1, 0.6, 0.3, 0.6, 0.4), LOCAL(0.02, 0.55), SHARPEN(0.35)]),
    ("architecture_interior", "architecture", "Innenraum",
     [tm("TMmeanlin", 0.2, 0.6, 0.7, 0.4, 0.2), DENOISE(0.4), SHARPEN(0.2)]),
    ("surreal_strong", "surreal", "Kräftig",
     [tm("TMlummeangrad", 0.08, 0.9, 0.4, 0.9, 0.8), INTENSITY(0.85)]),
    ("surreal_dramatic", "surreal", "Dramatisch",
     [tm("TMfattal", 0.06, 0.95, 0.5, 0.95, 0.9), op("LocalContour", 1, {0: [0.03], 1: [0.9], 2: FLAT}),
      VIGNETTE(0.3, 0.2)]),
    ("monochrome_classic", "monochrome", "Klassisch",
     [tm("TMmeanlog", 0.12, 0.55, 0.3, 0.5, 0.3),
      GREY]),
    ("monochrome_dramatic", "monochrome", "Starker Kontrast",
     [tm("TMfattal", 0.08, 0.85, 0.4, 0.85, 0.7), LOCAL(0.03, 0.7), GREY, VIGNETTE(0.35, 0.15)]),
    ("monochrome_sepia", "monochrome", "Sepia",
     [tm("TMmeanlog", 0.15, 0.5, 0.35, 0.4, 0.2), op("Sepia", 4, {0: FLAT, 1: [0, 0, 0.9, 0.8, 0.6]})]),
    ("artistic_bleach", "artistic", "Ausgebleicht",
     [tm("TMmeanlog", 0.12, 0.6, 0.3, 0.6, 0.4), op("BleachBypass", 4, {0: [0.6], 1: [0.7], 2: RISING})]),
    ("artistic_glow", "artistic", "Weicher Glanz",
     [tm("TMmeanlog", 0.15, 0.45, 0.35, 0.3, 0.2), op("ImageBloom", 5, {0: [0.02], 1: [0.7], 2: [0.6], 3: FLAT})]),
]


def thousandths(v):
    return int(v * 1000.0 + 0.5)


def write(folder, index, key, category, name, stack):
    lines = ["[General]", "TimeStamp=%d" % (1700000000 + index), "DisplayName=%s" % name,
             "Category=%s" % category, "VersionMajor=2", "VersionMinor=25", "VersionBuild=2033", "VersionFamily=0", ""]
    for i, (kernel, etype, rows) in enumerate(stack):
        lines.append("[Operator_%06d]" % i)
        lines += ["Kernel=MP_calcPixel%s" % kernel, "eType=%d" % etype, "bActive=true", "iprecalcSmooth=0",
                  "bReadBWPoint=false", "bCalcBW=false", "bCalcGradation=false"]
        for r in range(max(rows) + 1):
            values = rows.get(r, [])
            lines.append("Parameter_%d\\eType=0" % r)
            for k, v in enumerate(values):
                if v != 0:
                    lines.append("Parameter_%d\\pfValues\\%d\\uiValue=%d" % (r, k + 1, thousandths(v)))
            lines.append("Parameter_%d\\pfValues\\size=256" % r)
        lines.append("")
    with open(os.path.join(folder, "pp_v0_%s.ini" % key), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../resources/settings")
    for index, (key, category, name, stack) in enumerate(PRESETS):
        write(out, index, key, category, name, stack)

#!/usr/bin/env python3
"""Writes the built-in post-processing presets ("pp_v0_NN_*.ini") into resources/settings.

The number in the file name is the order of the tiles (the presets dock sorts the files by name), and the
first preset is the one applied when a series is opened and in batch runs: a natural look.

Every operator is written as the catalogue (resources/operators/PPOperators.xml) defines it: all of its
parameter rows in the catalogue's row order (sliders, positions, lines, curves, colours, blend), the
catalogue's defaults where a look sets nothing, and the catalogue's processing flags, so that the panel
shows and edits every row as it would for an operator the user adds.

Every look begins by cleaning the merged picture: the tone mapping and the detail operators raise fine
contrast several times, and the 8 x 8 blocks that a camera's JPEG quality 75 leaves in a smooth sky come out
as tiles and mottle. The cleaning is "Entrauschen" (in the first look the edge-preserving smoothing alone,
see below), followed in "Innenraum" and the looks after it (but "Klassisch", see below) by the
edge-preserving smoothing at a radius of 10 pixels. Where the middle exposure clips a bright sky, the merged
sky is the darkest exposure's alone, with its blocks, and the two looks that lift it most, "Starker
Kontrast" and "Dramatisch", run the smoothing twice at 12.5 pixels instead. Every pass of the smoothing also
flattens the fine texture of leaves and rock into patches: no look runs more than these. In a shaded wall,
whose differences are small, it averages nearly its whole window and leaves dark and light patches about ten
pixels across that the local contrast after it draws out like oil paint: every look that smooths masks its
smoothing to the tones above the middle (UPPER) and leaves the shade and the distant hills to
"Entrauschen", whose 3 x 3 window keeps their grain; "Starker Kontrast" and "Dramatisch" run "Entrauschen"
before their two passes as well. The smoothing stays below a radius of 14 pixels: from there on it
samples every second pixel, keeps the columns of one parity apart and lets the looks draw fine stripes.

The tone mappings keep their micro detail at zero and their macro detail low (at most 0.3, "Starker
Kontrast" 0.25; only the surreal "Dramatisch" a little more): both lift a difference by its
square root, so a step of a sixteenth of a level comes out as specks and tiles, and a smooth sky mottles.
The looks take their local contrast from "Local Contrast" and "Schärfen", whose gain stays in proportion
to the difference (and "Schärfen" leaves the smallest ones alone), and their colour from the contrast of
"Helligkeit Kontrast Gamma" more than from "Farbleuchtkraft", which lifts nearly grey colours most and
turns the faint green where a blue sky passes into an orange one into a green stripe. "Farbleuchtkraft"
leaves the colours as they are at about 0.5: below, it greys them (at 0.3 the first look halved the blue
of a sky), so the natural looks keep it near 0.5. "Local Contour" brightens every pixel that differs from
its surroundings, darker or lighter, and paints specks over a sky and a halo along a bright horizon: no
look uses it.

Along a dark edge under a bright sky the merged picture already has the sky brighter close to the edge
than further up (the merge's smoothed weights give it more of the bright exposure). "Local Contrast" lifts
that band further, the more the stronger it is, and the tone mapping's macro detail lowers it a little;
the natural, landscape, architecture and monochrome looks keep the band no brighter against the sky
behind it than the merged picture has it, the artistic and surreal ones at most 5 % brighter. A small
window of "Local Contrast" draws the darkening of the sky next to a rock out into a bright shoulder above
it, so the landscape, architecture, monochrome and surreal looks take the widest (1.0), and the tone
mappings of "Detailreich", "Abendlicht", "Klare Linien", "Innenraum" and "Sepia" a small one (0.06).
Against a sky that the middle exposure clips, the band above a ridge is where the merge mixes the
exposures, and strong local contrast on a lightly compressed picture lights it as a seam: "Starker
Kontrast" and "Dramatisch" compress with their tone mapping at 0.8 or more and keep "Local Contrast" at 0.7
or below; every look keeps that band within 5 % of the merged picture's against the sky behind it.

Over a wood or a cliff that the middle exposure holds, the tone mapping's window and "Local Contrast" light
the sky 3 to 25 pixels above the edge, more the stronger they are; a vignette darkens the sky away from the
picture's middle, and beside a cliff's flank that reads as a glow against the sky further out; a lowered
brightness before a steep contrast crushes a dark wood to black, and a steep contrast blows a hazy sky to
white. So the strong looks carry no vignette: "Dramatisch" takes its dark sky from its tone mapping, and
"Starker Kontrast", "Dramatisch" and "Kräftig" take their hardness from "Helligkeit Kontrast Gamma" at a
contrast of 0.7 or a little more, which keeps the texture of leaves and rock that the cleaning softens; the
two colour looks lift its gamma (0.6 and 0.63), which steepens the shadows and flattens the highlights, so
that a dark wood keeps its leaves and a bright sky neither blows out nor mottles. That contrast is linear
about the middle grey and clips everything below about a fifth and above about six sevenths of the range:
a cave's shaded wall went black and a golden sky white. In the two colour looks its masking curve fades it
out towards black (and in "Kräftig" towards white), so that the wall keeps its cracks. That gamma and the
steep contrast leave "Dramatisch" as bright as the merged picture, so it ends on a "Gradationskurve" that
darkens the sky: a curve acts on every pixel alone and cannot light a halo the way a vignette or a local
operator does. It leaves black where it is and the shadows as they are, keeps a slope of at least 0.55
between ground and sky, where distant hills lie (a curve that flattened those tones to a slope of 0.1 to
0.25 erased the hills' texture), and of 0.8 to 1 in the sky, so that the clouds keep what the look draws
out of them; a sharpening masked to the middle tones then gives the hills back their grain. "Kräftig" ends
on a curve that is straight up to the middle tones and brings white down to 0.92, so
that a golden sky that its tone mapping and local contrast lift keeps its glow instead of blowing out. Its
colour boost raises the largest channel of a bright, coloured pixel above the pixel's luminance, so a curve
that holds the luminance just under white still let that channel clip: on the real photographs a sunlit
wall went white over 7 to 8 % of an old house's picture (white at 0.97). The headroom the curve now leaves
above the bright tones (0.8 to 0.76, white to 0.92) keeps the boosted channel under white and the wall its
texture, without taking the look's colour back (it stays the most colourful look).
A second "Local Contrast" masked to the shadows gives "Weich", "Weicher Glanz" and "Ausgebleicht" the
texture of a shaded wall (at least 0.8 of the first look's) without touching their skies; "Abendlicht" and
"Sepia", whose smoothing leaves the shade alone, keep the wall's grain without it (with it, 2.5 times the
first look's: grit, not rock).
"Abendlicht" carries no vignette: even a faint one lit the sky beside a wall's flank (9 to 10 % above the
merged picture); it ends on a "Gradationskurve" that lowers every tone a little and white to 0.87, which
keeps its evening sky as dark as the vignette did and lights no halo. "Sepia" tones by the luminance times
a tint whose red stands 13 % above it, which blew a sky from about 0.88 up to white; its masking curve
(PAPER) fades the tint out above 0.75, so that the brightest tones stay nearly paper white. The bloom of
"Weicher Glanz" lifts every tone above about 0.6 (at 0.9 beyond white) and dims the shadows: its masking
curve (GLOW) keeps it to the middle tones, fading out towards black and from 0.6 towards white, so that a
bright sky keeps its tones and a shaded wall its texture. The contrast of "Starker Kontrast" fades out
towards black and over the last tones towards white (KNEE): a hazy sky above about 0.8 keeps its tones
instead of blowing out (a quarter of a cave's picture went white), while the clouds of a sunset sky just
below keep the full contrast that draws them out. A curve that fades the contrast out towards black
flattens the tones of a shaded wall on its way, so a second "Local Contrast" masked to the tones up to the
middle gave "Starker Kontrast" the texture of the wall back, but on real photographs it pushed every pixel
below its surroundings to black (3 to 5 % of a cave's crevices and of the rafters under sunlit eaves), and
its "Local Contrast" over all tones darkened the rock for 20 pixels under a bright ridge (to 0.69 of the rock
further in) and lit a hazy hill beside a rock's flank into a white fog: "Starker Kontrast" now takes its
texture from "Schärfen", which leaves the smallest differences alone and reaches only a pixel or two, and
keeps its "Local Contrast" to the bright tones (SKYWARD), where it draws the clouds out of a sky. On the same
photographs the sharpening of "Dramatisch" drew a light line one or two pixels above every ridge under a
blue sky (a quarter of the ridge columns of an old house's roof): its first "Schärfen" acts on the tones up
to the middle (BELOW_SKY), so that it sharpens the dark side of the edge and the distant hills and leaves
the sky beside them as it is.
On real photographs the surround of "Local Contrast" reached across an edge: a dark rock in a hill's window
pulled the hill's mean down and lit it as a fog beside the rock's flank, and a bright sky darkened the rock
for 20 pixels under a ridge. The filter now leaves out of its surround what differs by much more than 0.3
of the range, which mends most of that in every look that carries it; the shade under sunlit eaves, no
longer darkened by the wall beside it, then came out lighter and so more yellow in "Klar und frisch" and
"Innenraum", whose tone mappings now compress a little less (0.45 and 0.5), and "Starker Kontrast", whose
clouds the narrower surround drew out less, takes its "Local Contrast" at 0.5.
On the same photographs the natural, landscape and architecture looks after the first two kept only 0.64 to
0.83 of the merged picture's texture in the middle to upper tones (merged luma 0.45 to 0.75), where sunlit
rock, a hill and a wall lie: a sky lies in the same tones, so the smoothing masked to UPPER that cleaned the
sky flattened them too (to 0.68 to 0.80 before any other operator), and the tone mappings' macro detail, which
lifts a difference by its square root, drew the smallest differences of a hazy sky out into mottle (3.5 times
the cleaned sky's) while it lifted the rock's texture least. "Klar und frisch", "Detailreich", "Abendlicht"
and "Klare Linien" now clean with "Entrauschen" alone and keep their tone mappings' macro detail at zero: the
sky keeps its smoothness, and "Local Contrast" over the widest window (a little stronger) and "Schärfen",
whose gain the differences of a sky hardly reach, give the rock its texture. "Klar und frisch" took its
clarity from "Local Contrast" in a small window and a tone mapping with a window of 0.12: both darkened the
rock under a bright ridge (0.86 of the rock further in) and lit the hill beside a rock's flank by 4 to 5 %;
its tone mapping now takes a window of 0.04 (at 0.06 the rock under the ridge still came out at 0.92) and a
light "Local Contrast" over the widest window. "Detailreich" saturated with "Farbleuchtkraft" at 0.56, which
pushed the red of a sunlit, nearly white wall past white (7 % of the old house's picture): its saturation now
acts on the shadows alone (SHADOWS, at 0.54), where it keeps the hue of the shade its tone mapping lifts. The
gradient-luminance tone mapping of "Klare Linien" lifted the shade under sunlit eaves so far that its faint
yellow came out twice as strong (blue less green 15 levels below the merged picture's): it now takes the
mean-value tone mapping that "Ausgewogen" and "Abendlicht" take. "Innenraum" compressed its lights at 0.7,
which left a sunlit wall half its texture, and its quotient tone mapping draws the blocks of a JPEG sky out
even without macro detail: it compresses at 0.4 with an intensity of 0.35 and keeps its smoothing, masked to
the bright tones of a sky (HIGH). "Abendlicht"'s closing curve keeps a slope of 0.95 from 0.4 to 0.8, so that
its evening tones keep the rock's texture while white still ends at 0.87.
On the real photographs the small window (0.3) of the first "Local Contrast" of "Ausgebleicht" reached from
a sunlit ridge into the rock below and darkened it (to 0.86 of the rock further in, with the look's curve
taken out), and from a dark flank into the hazy hill beside it and lit it by 6 to 7 %; its bleach bypass, a
steep curve, doubled both. The look now draws its texture from its wide "Local Contrast" masked to the
shadows alone, a little stronger (0.65), and its bleach bypass gives the middle and bright tones their
hardness. The bloom of "Weicher Glanz" lifted a sunlit wall at about 0.8 beyond white (7 to 10 % of an old
house's picture): its masking curve (GLOW) now fades it out from 0.55 and leaves the tones above 0.85 alone,
at a strength of 0.6. The tone mappings' macro detail mottled a hazy blue sky in "Klassisch" and "Sepia" to
2.2 times the merged picture's fine structure: "Sepia" now takes 0.25 ("Klassisch", see below, none). In
"Dramatisch" the strong "Local
Contrast" drew the darkest exposure's blocks out of a sky that the middle exposure clips, where the tones lie
near white and hold no clouds: it fades out over the brightest tones (BELOW_WHITE); the last sharpening, at
1.0, drew the roof's edge out into a light line one or two pixels above it (10 % of the ridge columns): it
now acts at 0.8, and the curve lowers 0.4 to 0.36, which keeps the grain of distant hills under a bright
haze.
On the real photographs the first look kept only 0.80 to 0.83 of the merged picture's texture in the sunlit
tones and scored well below the open fusion tools by MEF-SSIM (0.88 / 0.87 / 0.95 against 0.94 / 0.95 /
0.98), which rewards every 11 x 11 window that keeps the contrast and structure of its best exposed frame.
The plain merged picture scores about as high as those tools; three stages of the look took it away. The
three-by-three average of "Entrauschen" at 0.55 blurred the fine structure everywhere (its correlation with
the exposures' structure fell from 0.99 to 0.94), the tone mapping's compression of the lights and its
strength flattened the middle and bright tones to about half of the best frame's contrast, and "Schärfen"
reaches only a pixel and lifts the noise of a sky beside a ridge into a light line. The first look now
cleans with the edge-preserving smoothing at a radius of about 6 pixels (0.025) and on its sharp side
(0.105), which averages the grain of a sky and its JPEG blocks (the light line that the merged picture itself
shows above a tenth to a third of the ridge columns is mostly a few levels of that grain) but keeps the
differences of leaves and rock; its tone mapping compresses less (0.4, no compression of the lights, no
macro detail, which raised the grain of a sky), and "Local Contrast" at a small radius gives the middle and
bright tones much of the best frame's contrast back: its edge-aware surround lights no fog beside a flank and
no line above a ridge. Over a window of 0.02 at 0.7, held back to 0.6 on black, it left the sea rock's
sunlit faces and shade short of the best frame's contrast (MEF-SSIM 0.938 against enfuse's 0.942); more
strength over that window lit the sky beside a ridge into a line and drew the blocks of a JPEG sky out as
tiles. Over a window of 0.03 it gives back the structure at the scale of the rock's cracks rather than the
grain of a sky, and the smoothing's slightly wider window keeps the blocks of a smooth sky from showing; it
acts at 0.75, and its masking curve (EASED) holds it back a little in the deep shade, where at full strength
it made a shaded wall grittier than the looks meant to keep its texture. A stronger tone mapping (0.5) lifted
the shade into grit as well. The look keeps 0.96 to 1.01 of the merged picture's texture in the sunlit tones
and scores at least what enfuse scores on the sea rock, the cave and the old house (0.943 / 0.965 / 0.979).
The tone mapping of "Weicher Glanz" averaged over a wide window (0.15): a dark rock in the window of the hazy
hill beside it pulled the hill's mean down, and the tone mapping lit the hill by about 3 % for 10 to 35
pixels from the rock's flank, a pale fog beside the rock. It now takes the window of "Sepia" and
"Abendlicht" (0.06), which keeps that lift below 2.5 %; its glow comes from the bloom, as before.
"Klassisch" lit the same hill by 3.3 to 3.6 %: its tone mapping's wide window (0.12) and its smoothing
masked to UPPER, which flattens the hill's bright tones but not the darker ones beside the flank, each
added a part. It now cleans with "Entrauschen" alone, takes the small window (0.06) without macro detail,
which left a hazy sky no mottle to draw out, and gets its texture from "Local Contrast" over the widest
window and "Schärfen", as "Klare Linien" does, before it turns grey: the lift stays at 2.8 % or below and
the sunlit rock keeps 0.85 to 0.93 of the merged picture's texture (before 0.81 to 0.86).
"Kräftig" brightened its shade with the gradient-luminance tone mapping, which multiplies a dark pixel's
colour by up to several times: the faint yellow of a shaded rock came out as an olive cast (blue less green
14 levels below the merged picture's in the sea rock's shade), and "Local Contrast" at 0.6 over the widest
window lit the hazy hill beside the rock's flank by 4 to 5 % (with the tone mapping alone, 1.6 %). It now
takes the mean-value tone mapping over the small window (0.06) that "Klare Linien" takes, at 0.5 and without
macro detail, which lifts the shade less and keeps its hue within 6 levels of the merged picture's; the
widest "Local Contrast" acts at 0.35, and a second one over a small window (0.03), whose edge-aware surround
lights no fog beside a flank, gives the rock and the hills their texture (0.93 to 0.97 of the merged
picture's in the sunlit tones, before 0.82 to 0.95). At 0.75 that small window darkened the rock under a
bright ridge to 0.92 of the rock further in; at 0.5 it stays at 0.95. The look keeps its colour boost and
contrast and stays the most colourful.
tests/ui/test_shippedlooks.cpp measures all of this."""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, "../../resources/operators/PPOperators.xml")
TYPES = ["tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"]
KINDS = ["slider", "position", "line", "spline", "color", "combo", "geometry"]
KIND_CODES = {"slider": 0, "position": 1, "spline": 2, "color": 3, "line": 4, "combo": 5, "geometry": 6}
FLAT = [0, 1, 0.2, 1, 0.4, 1, 0.6, 1, 0.8, 1, 1, 1]
# masking curves (luminance to weight) that leave the bright tones (a sky) alone: SHADOWS acts only in the
# shadows, BELOW_SKY up to the middle tones and not from 0.6 on, where a
# clipped sky lies; PAPER fades an effect out over the brightest tones, GLOW keeps it to the middle tones
SHADOWS = [0, 1, 0.2, 1, 0.3, 1, 0.45, 0.2, 0.6, 0, 1, 0]
BELOW_SKY = [0, 1, 0.2, 1, 0.4, 1, 0.5, 0.6, 0.6, 0, 1, 0]
PAPER = [0, 1, 0.2, 1, 0.4, 1, 0.75, 1, 0.9, 0.5, 1, 0]
GLOW = [0, 0, 0.2, 0.4, 0.4, 1, 0.55, 1, 0.7, 0.2, 0.85, 0]
RISING = [0, 0.1, 0.2, 0.4, 0.4, 0.8, 0.6, 1, 0.8, 1, 1, 1]
# EASED (of the first look's "Local Contrast") acts fully from about 0.4 on and at 0.8 on black, so that a
# shaded wall keeps its grain without turning gritty
EASED = [0, 0.8, 0.2, 0.9, 0.4, 1, 0.6, 1, 0.8, 1, 1, 1]
# SKYWARD acts on the bright tones from about the middle on (a sky's clouds) and leaves the shade alone
SKYWARD = [0, 0, 0.35, 0, 0.5, 0.6, 0.6, 1, 0.8, 1, 1, 1]
# BELOW_WHITE acts on every tone but fades out over the brightest ones, where a clipped sky holds no clouds
BELOW_WHITE = [0, 1, 0.2, 1, 0.4, 1, 0.7, 1, 0.85, 1, 1, 0]


def tm(kernel, radius, strength, light, macro, micro):
    return (kernel, {0: radius, 1: strength, 2: light, 3: macro, 4: micro})


DENOISE = lambda s: ("DeNoiseAverage", {0: s})
SMOOTH = lambda r, s, mask=FLAT: ("ImageSmooth", {0: r, 1: s, 2: mask})
SHARPEN = lambda s, mask=FLAT: ("Sharpen", {0: s, 1: mask})
LOCAL = lambda r, s, mask=FLAT: ("LocalContrast", {0: r, 1: s, 2: mask})
INTENSITY = lambda s, mask=FLAT: ("ColorIntensity", {0: s, 1: mask})
TEMPERATURE = lambda t: ("ColorTemperature", {0: t})
GREY = ("Greyscale", {0: 0.3, 1: 0.59, 2: 0.11, 3: 0.5, 4: 0.5, 5: 0.5})
# brightness, contrast (above 0.5 steeper, which also lifts the colours in proportion) and gamma (above 0.5
# lighter: it lifts the shadows and flattens the highlights)
BASIC = lambda brightness, contrast, gamma=0.5, mask=FLAT: ("BasicTools", {0: brightness, 1: contrast, 2: gamma, 3: mask})
# masking curves of "Helligkeit Kontrast Gamma" (six points, luminance to weight): the contrast fades out
# towards black (TOE) and towards black and white (SHOULDER), so that it steepens the middle tones and
# leaves a shaded wall and a bright sky more of their texture instead of clipping them
TOE = [0, 0.2, 0.15, 0.85, 0.4, 1, 0.6, 1, 0.8, 1, 1, 1]
SHOULDER = [0, 0, 0.2, 0.8, 0.4, 1, 0.65, 1, 0.85, 0.55, 1, 0]
KNEE = [0, 0, 0.2, 0.8, 0.4, 1, 0.8, 1, 0.92, 0.4, 1, 0]
# "Gradationskurve": six points (input, output) of a curve on the luminance, from (0, 0) to (1, ...)
GRADATION = lambda *points: ("GradationLagrange", {0: [v for point in points for v in point]})

# masking curves: UPPER (of the smoothing) acts on the tones above the middle and leaves a shaded wall and
# distant hills their grain, MIDDLE (of a sharpening) acts on the middle tones alone
UPPER = [0, 0, 0.3, 0, 0.45, 0, 0.58, 1, 0.8, 1, 1, 1]
MIDDLE = [0, 0, 0.15, 0, 0.3, 1, 0.55, 1, 0.7, 0, 1, 0]
# HIGH (of the smoothing of "Innenraum") acts on the bright tones of a sky alone, from 0.6 on, and leaves
# sunlit rock and walls below them their texture
HIGH = [0, 0, 0.3, 0, 0.6, 0, 0.75, 1, 0.9, 1, 1, 1]
CLEAN_UPPER = [DENOISE(0.55), SMOOTH(0.04, 0.3, UPPER)]
CLEAN_WIDER_UPPER = [DENOISE(0.55), SMOOTH(0.05, 0.3, UPPER), SMOOTH(0.05, 0.3, UPPER)]

# file name, time stamp, category, display name, operator stack; in the order of the tiles
PRESETS = [
    ("01_natural_balanced", 1700000000, "natural", "Ausgewogen",
     [SMOOTH(0.025, 0.105), tm("TMmeanlog", 0.12, 0.4, 0.0, 0.0, 0.0), LOCAL(0.03, 0.75, EASED), INTENSITY(0.51)]),
    ("02_natural_soft", 1700000001, "natural", "Weich",
     [DENOISE(0.3), tm("TMmeanlog", 0.2, 0.35, 0.4, 0.15, 0.0), LOCAL(1.0, 0.4, SHADOWS), DENOISE(0.3)]),
    ("03_natural_fresh", 1700000002, "natural", "Klar und frisch",
     [DENOISE(0.55), tm("TMsigmoid", 0.04, 0.42, 0.3, 0.0, 0.0), LOCAL(1.0, 0.3), SHARPEN(0.6),
      INTENSITY(0.51)]),
    ("04_landscape_detail", 1700000003, "landscape", "Detailreich",
     [DENOISE(0.55), tm("TMfattal", 0.06, 0.6, 0.3, 0.0, 0.0), LOCAL(1.0, 0.45), SHARPEN(0.7),
      INTENSITY(0.54, SHADOWS)]),
    ("05_landscape_evening", 1700000004, "landscape", "Abendlicht",
     [DENOISE(0.55), tm("TMmeanlog", 0.06, 0.55, 0.4, 0.0, 0.0), LOCAL(1.0, 0.45), SHARPEN(0.5),
      TEMPERATURE(0.7), GRADATION((0, 0), (0.2, 0.18), (0.4, 0.36), (0.6, 0.55), (0.8, 0.74), (1, 0.87))]),
    ("06_architecture_clear", 1700000005, "architecture", "Klare Linien",
     [DENOISE(0.55), tm("TMmeanlog", 0.06, 0.6, 0.3, 0.0, 0.0), LOCAL(1.0, 0.46), SHARPEN(0.6)]),
    ("07_architecture_interior", 1700000006, "architecture", "Innenraum",
     [DENOISE(0.55), SMOOTH(0.04, 0.3, HIGH), tm("TMmeanlin", 0.06, 0.35, 0.4, 0.0, 0.0), LOCAL(1.0, 0.45),
      SHARPEN(0.9)]),
    ("08_monochrome_classic", 1700000009, "monochrome", "Klassisch",
     [DENOISE(0.55), tm("TMmeanlog", 0.06, 0.6, 0.3, 0.0, 0.0), LOCAL(1.0, 0.46), SHARPEN(0.6), GREY]),
    ("09_monochrome_sepia", 1700000011, "monochrome", "Sepia",
     CLEAN_UPPER + [tm("TMmeanlog", 0.06, 0.5, 0.35, 0.25, 0.0), LOCAL(1.0, 0.45), ("Sepia", {0: PAPER})]),
    ("10_monochrome_dramatic", 1700000010, "monochrome", "Starker Kontrast",
     CLEAN_WIDER_UPPER + [tm("TMfattal", 0.08, 0.8, 0.25, 0.25, 0.0), LOCAL(1.0, 0.5, SKYWARD), SHARPEN(1.0),
                          GREY, BASIC(0.5, 0.7, 0.5, KNEE)]),
    ("11_artistic_glow", 1700000013, "artistic", "Weicher Glanz",
     CLEAN_UPPER + [tm("TMmeanlog", 0.06, 0.45, 0.35, 0.3, 0.0), LOCAL(1.0, 0.55, SHADOWS),
              ("ImageBloom", {0: 0.02, 1: 0.6, 2: 0.6, 3: GLOW})]),
    ("12_artistic_bleach", 1700000012, "artistic", "Ausgebleicht",
     CLEAN_UPPER + [tm("TMmeanlog", 0.12, 0.6, 0.3, 0.1, 0.0), LOCAL(1.0, 0.65, SHADOWS),
              ("BleachBypass", {0: 0.4, 1: 0.7, 2: RISING})]),
    ("13_surreal_dramatic", 1700000008, "surreal", "Dramatisch",
     CLEAN_WIDER_UPPER + [tm("TMfattal", 0.1, 0.85, 0.5, 0.33, 0.0),
      LOCAL(1.0, 0.7, BELOW_WHITE), SHARPEN(1.0, BELOW_SKY), BASIC(0.47, 0.71, 0.6, TOE),
      GRADATION((0, 0), (0.15, 0.15), (0.4, 0.36), (0.6, 0.49), (0.8, 0.69), (1, 0.875)), SHARPEN(0.8, MIDDLE)]),
    ("14_surreal_strong", 1700000007, "surreal", "Kräftig",
     [DENOISE(0.55), SMOOTH(0.04, 0.3, UPPER), tm("TMmeanlog", 0.06, 0.5, 0.4, 0.0, 0.0), LOCAL(1.0, 0.35),
      LOCAL(0.03, 0.5), SHARPEN(0.6), INTENSITY(0.54), BASIC(0.48, 0.72, 0.63, SHOULDER),
      GRADATION((0, 0), (0.2, 0.2), (0.4, 0.4), (0.6, 0.59), (0.8, 0.76), (1, 0.92))]),
]


def catalogue_entry(root, kernel):
    for element in root.iter("operator"):
        if element.get("kernel") == "MP_calcPixel" + kernel:
            return element
    raise KeyError("no catalogue entry for " + kernel)


def default_values(kind, element):
    if kind == "slider":
        return [float(element.get("default"))]
    if kind == "position":
        return [float(element.get("x")), float(element.get("y"))]
    if kind == "line":
        return [float(element.get(k)) for k in ("x1", "y1", "x2", "y2")]
    if kind == "spline":
        if (element.get("category"), element.get("default")) != ("1", "1"):
            raise ValueError("only the flat masking curve has a default here")
        return list(FLAT)
    if kind == "color":
        return [0, 0, float(element.get("r")), float(element.get("g")), float(element.get("b"))]
    if kind == "combo":
        return [0, 100]  # normal blending, full opacity
    return []


def thousandths(v):
    return int(round(v * 1000.0))


def write(root, folder, key, stamp, category, name, stack):
    lines = ["[General]", "TimeStamp=%d" % stamp, "DisplayName=%s" % name, "Category=%s" % category,
             "VersionMajor=2", "VersionMinor=25", "VersionBuild=2033", "VersionFamily=0", ""]
    for i, (kernel, values) in enumerate(stack):
        entry = catalogue_entry(root, kernel)
        flag = lambda attribute: "true" if entry.get(attribute) == "1" else "false"
        lines += ["[Operator_%06d]" % i, "Kernel=MP_calcPixel%s" % kernel,
                  "eType=%d" % TYPES.index(entry.get("type")), "bActive=true",
                  "iprecalcSmooth=%d" % int(entry.get("precalcSmooth") or 0), "bReadBWPoint=" + flag("readBWpoint"),
                  "bCalcBW=" + flag("calcBW"), "bCalcGradation=" + flag("calcGradation")]
        rows = [(kind, element) for kind in KINDS for element in entry.findall(kind)]
        for r, (kind, element) in enumerate(rows):
            row = values[r] if r in values else default_values(kind, element)
            row = row if isinstance(row, list) else [row]
            lines.append("Parameter_%d\\eType=%d" % (r, KIND_CODES[kind]))
            for k, v in enumerate(row):
                if thousandths(v) != 0:
                    lines.append("Parameter_%d\\pfValues\\%d\\uiValue=%d" % (r, k + 1, thousandths(v)))
            lines.append("Parameter_%d\\pfValues\\size=256" % r)
        lines.append("")
    with open(os.path.join(folder, "pp_v0_%s.ini" % key), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../resources/settings")
    root = ET.parse(CATALOGUE).getroot()
    for key, stamp, category, name, stack in PRESETS:
        write(root, out, key, stamp, category, name, stack)

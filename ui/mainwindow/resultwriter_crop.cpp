// Crop and caption of the result image writer: the crop rectangle in pixels, the caption drawn by the
// crop window's painter into a picture, sampled back as a mask, shadowed, boxed and blended in.
#include "resultwriter.h"

#include "MP_views.h"
#include "buildform.h"
#include "cropdata.h"
#include "hdrprogresswindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace resultwriter {

// Callers get half-open row ranges, so a band's callback works on rows from up to but not
// including to.
void ForBands(int rows, const std::function<void(int from, int to)>& band);

// The painter may be empty. ApplyCrop tests it before the call, and without one the mask stays
// blank.
CaptionPainter CurrentCaptionPainter();

namespace {

// float to int by truncation, with NaN and values beyond int's range held inside it
int truncated(float v) {
    // Only NaN differs from itself. The range tests below are false for it, so it has to be caught
    // before the cast, which would be undefined.
    if (!(v == v))
        return 0;
    // Floats just below 2^31 lie 128 apart, and this is the largest of them. INT_MAX itself would
    // round up to 2^31 as a float and no longer fit an int.
    if (v >= 2147483520.f)
        return 2147483520;
    if (v <= -2147483520.f)
        return -2147483520;
    return int(v);
}

// Fits the selection to width : height = ratio around its centre and keeps it inside the image.
void fitRatio(float ratio, int width, int height, int* x0, int* y0, int* x1, int* y1) {
    const float w = float(*x1 - *x0), h = float(*y1 - *y0);
    // An empty or inverted selection would divide by zero below. It is left as it is, and
    // CropBounds then rejects it.
    if (w <= 0.f || h <= 0.f)
        return;
    std::printf("Initial Ratio: %f\n", double(w / h));
    const float cx = float(*x0 + *x1) / 2.f, cy = float(*y0 + *y1) / 2.f;
    // Every branch shrinks one side around the centre and leaves the other alone. With ratio 1.5,
    // a 400 x 200 selection starting at x = 100 is too wide: cx is 300, half the new width is 150,
    // so it becomes 150 to 450.
    if (std::fabs(ratio - 1.f) < 0.001f) {
        if (w > h) {
            *x0 = truncated(cx - h / 2.f);
            *x1 = truncated(cx + h / 2.f);
        } else if (h > w) {
            *y0 = truncated(cy - w / 2.f);
            *y1 = truncated(cy + w / 2.f);
        }
    } else if (w / h > ratio) {
        *x0 = truncated(cx - h * ratio / 2.f);
        *x1 = truncated(cx + h * ratio / 2.f);
    } else if (ratio > w / h) {
        *y0 = truncated(cy - w / (2.f * ratio));
        *y1 = truncated(cy + w / (2.f * ratio));
    }
    // Slides an overhanging span back before clamping, so its length, and with it the ratio,
    // survives: -10 to 90 becomes 0 to 100. The clamps only cut a span longer than the image.
    const auto keepInside = [](int* a, int* b, int size) {
        if (*a < 0) {
            *b -= *a;
            *a = 0;
        }
        if (*b > size) {
            *a += size - *b;
            *b = size;
        }
        *a = std::clamp(*a, 0, size);
        *b = std::clamp(*b, 0, size);
    };
    keepInside(x0, x1, width);
    keepInside(y0, y1, height);
    // Truncation can leave a very flat selection without rows, hence the guard on the division.
    if (*y1 > *y0)
        std::printf("Final Ratio: %f\n", double(float(*x1 - *x0) / float(*y1 - *y0)));
}

int ms(const QElapsedTimer& t) { return int(t.elapsed()); }

} // namespace

bool CropBounds(const SCropData& crop, int width, int height, int* x0, int* y0, int* x1, int* y1) {
    const auto& r = crop.rcSelection;
    *x0 = std::clamp(truncated(r.Left() * float(width)), 0, std::max(width - 1, 0));
    *x1 = std::clamp(truncated(r.Right() * float(width)), 1, std::max(width, 1));
    *y0 = std::clamp(truncated(r.Top() * float(height)), 0, std::max(height - 1, 0));
    *y1 = std::clamp(truncated(r.Bottom() * float(height)), 1, std::max(height, 1));
    // A ratio of 0 or less leaves the selection free.
    if (lumivo::isLaterForm() && crop.fAspectRatio > 0.f)
        fitRatio(crop.fAspectRatio, width, height, x0, y0, x1, y1);
    return *x1 - *x0 > 0 && *y1 - *y0 > 0;
}

int CaptionMargin(int textHeight) {
    // Without painted pixels the box is inverted and its height negative; the power of a negative number
    // would be NaN, so such a box gets the smallest margin.
    const int sixth = std::max(textHeight / 6, 0);
    // The margin grows more slowly than the text: a height of 120 gives a sixth of 20, 20^0.8 is
    // about 10.98, and the margin is 11. Heights below 12 get the minimum of 2.
    return std::max(int(std::pow(float(sixth), 0.8f)) + 1, 2);
}

// Halves both sides together until they fit, so factor is a power of two. A 40000 x 20000 crop
// becomes 10000 x 5000 with factor 4, or 20000 x 10000 with factor 2 in the later form. Odd sizes
// lose their remainder, so callers should scale by the returned sizes, not by factor.
void CaptionPictureSize(int cw, int ch, bool later, int* width, int* height, int* factor) {
    const int limit = later ? 32767 : 16383;
    int w = cw, h = ch, f = 1;
    // The later form also keeps width x width within a 32-bit count; the square is taken in 64 bits.
    while (w > limit || h > limit || (later && qint64(w) * qint64(w) > 536870911)) {
        w /= 2;
        h /= 2;
        f *= 2;
    }
    *width = std::max(w, 1);
    *height = std::max(h, 1);
    *factor = f;
}

// Reads buffer as rows of three 16-bit values per pixel and never changes it. On success cropped
// owns a new cw x ch image; on false none of the outputs has been touched.
bool ApplyCrop(const SCropData& crop, const unsigned short* buffer, int width, int height,
               std::unique_ptr<unsigned short[]>& cropped, int* cwOut, int* chOut) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // An empty rectangle fails without a message, unlike a lack of memory.
    if (!CropBounds(crop, width, height, &x0, &y0, &x1, &y1))
        return false;
    const int cw = x1 - x0, ch = y1 - y0;
    // Widened before multiplying: 30000 x 30000 x 3 values already exceed an int.
    const size_t cropValues = size_t(cw) * size_t(ch) * 3;
    const size_t fullValues = size_t(width) * size_t(height) * 3;
    const auto outOfMemory = [] {
        Post(4,
             QCoreApplication::translate("HDRMainWindow",
                                         "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
             PROGRESS_NORMAL, -1.f);
        return false;
    };
    const bool caption = !crop.strCaption.isEmpty();
    if (!caption) {
        // Without a caption the crop is the rectangle's rows as they are: copied on the codec threads,
        // with no copy of the whole image.
        std::unique_ptr<unsigned short[]> rows(new (std::nothrow) unsigned short[cropValues]);
        if (!rows)
            return outOfMemory();
        // Each band fills its own rows of the result, so no locking is needed. A pixel is 6 bytes.
        ForBands(ch, [&](int from, int to) {
            for (int i = from; i < to; ++i)
                std::memcpy(rows.get() + size_t(i) * size_t(cw) * 3,
                            buffer + (size_t(y0 + i) * size_t(width) + size_t(x0)) * 3, size_t(cw) * 6);
        });
        std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);
        cropped = std::move(rows);
        *cwOut = cw;
        *chOut = ch;
        return true;
    }
    // The mask later becomes the result, so it has the crop's size. The copy covers the whole
    // image because the caption box is darkened in it while the caller's buffer stays intact.
    std::unique_ptr<unsigned short[]> mask(new (std::nothrow) unsigned short[cropValues]);
    std::unique_ptr<unsigned short[]> copy(new (std::nothrow) unsigned short[fullValues]);
    if (!mask || !copy)
        return outOfMemory();
    std::memset(mask.get(), 0, cropValues * sizeof(unsigned short));
    std::memcpy(copy.get(), buffer, fullValues * sizeof(unsigned short));
    // maskAt takes crop coordinates, copyAt whole-image ones; x0 and y0 lie between them. Neither
    // checks its range.
    const auto maskAt = [&](int j, int i) { return mask.get() + (size_t(i) * size_t(cw) + size_t(j)) * 3; };
    const auto copyAt = [&](int x, int y) {
        return copy.get() + (size_t(y) * size_t(width) + size_t(x)) * 3;
    };

    QElapsedTimer clock;
    clock.start();
    if (caption) {
        int sw = 0, sh = 0, factor = 1;
        CaptionPictureSize(cw, ch, lumivo::isLaterForm(), &sw, &sh, &factor);
        std::printf("QImage scaling Faktor: %d - %d,%d\n", factor, sw, sh);
        QImage picture(sw, sh, QImage::Format_RGB32);
        const CaptionPainter painter = CurrentCaptionPainter();
        // If the picture could not be allocated, the mask stays blank and the crop goes on without
        // a caption.
        if (!picture.isNull()) {
            // A new QImage is uninitialised, and anything not black counts as caption below.
            picture.fill(0xff000000u);
            if (painter)
                painter(&picture, crop);
            const float sx = float(sw) / float(cw), sy = float(sh) / float(ch);
            for (int i = 0; i < ch; ++i) {
                // Nearest-pixel sampling; the minimum keeps a product rounded up from reaching
                // past the last row.
                const int py = std::min(factor == 1 ? i : truncated(float(i) * sy), sh - 1);
                const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(py));
                for (int j = 0; j < cw; ++j) {
                    const int px = std::min(factor == 1 ? j : truncated(float(j) * sx), sw - 1);
                    // Alpha is ignored, and even a faint edge pixel sets the mask fully, so the
                    // painter's colours and smoothing do not carry over.
                    if (line[px] & 0x00ffffffu) {
                        unsigned short* m = maskAt(j, i);
                        m[0] = m[1] = m[2] = 65535;
                    }
                }
            }
        }
        std::printf("CropData.strText=%s\n%d ms - Paint subtitle to QImage\n",
                    crop.strCaption.toUtf8().constData(), ms(clock));
    }
    std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);

    if (caption) {
        clock.restart();
        // Starts inverted, so the first painted pixel sets all four bounds. They are in
        // whole-image coordinates, and the maxima are inclusive.
        int minX = x1, maxX = x0, minY = y1, maxY = y0;
        for (int i = 0; i < ch; ++i)
            for (int j = 0; j < cw; ++j)
                if (maskAt(j, i)[0] != 0) {
                    minX = std::min(minX, x0 + j);
                    maxX = std::max(maxX, x0 + j);
                    minY = std::min(minY, y0 + i);
                    maxY = std::max(maxY, y0 + i);
                }
        std::printf("%d ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n", ms(clock), minX, minY, maxX,
                    maxY);
        clock.restart();
        // Gets the text's bounds before the margin widens them for the box.
        MP_UI_calcCropViewShadowedText(copy.get(), mask.get(), width, cw, ch, minX, maxX, minY, maxY, x0, x1,
                                       y0, y1);
        std::printf("%d ms - Paint Text Shadows\n", ms(clock));
        if (crop.bCaptionBackground) {
            clock.restart();
            const int m = CaptionMargin(maxY - minY);
            minX -= m;
            maxX += m;
            minY -= m;
            maxY += m;
            // The box grows by a pixel on each side per pass, which gives it a soft border: the
            // core is darkened four times, the outermost ring once. A core value of 65535 goes
            // through 61439, 57599 and 53999 to 50624.
            for (int pass = 0; pass < 4; ++pass) {
                // Clamped anew in every pass, since the margin and the growth can both cross the
                // crop's edge.
                minY = std::max(minY, y0);
                minX = std::max(minX, x0);
                maxY = std::min(maxY, y1 - 1);
                maxX = std::min(maxX, x1 - 1);
                for (int y = minY; y < maxY; ++y)
                    for (int x = minX; x < maxX; ++x) {
                        unsigned short* p = copyAt(x, y);
                        for (int c = 0; c < 3; ++c)
                            p[c] = static_cast<unsigned short>((unsigned(p[c]) * 240u) >> 8);
                    }
                --minX;
                --minY;
                ++maxX;
                ++maxY;
            }
            std::printf("%d ms - Paint Text Background\n", ms(clock));
        }
    }

    clock.restart();
    // The mask becomes the cropped image: where it is set, the caption at 180/256 white over the picture.
    for (int i = 0; i < ch; ++i)
        for (int j = 0; j < cw; ++j) {
            // The weights 76 and 180 add up to 256, so the shift by 8 keeps the range: under the
            // caption, white stays 65535 and black becomes 46079. The picture comes from the copy,
            // so the darkened box shows in the result.
            unsigned short* m = maskAt(j, i);
            const unsigned short* p = copyAt(x0 + j, y0 + i);
            if (m[0] != 0)
                for (int c = 0; c < 3; ++c)
                    m[c] = static_cast<unsigned short>((unsigned(p[c]) * 76u + unsigned(m[c]) * 180u) >> 8);
            else
                std::memcpy(m, p, 6);
        }
    std::printf("%d ms - Copy Text to Image\n", ms(clock));
    cropped = std::move(mask);
    *cwOut = cw;
    *chOut = ch;
    return true;
}

} // namespace resultwriter

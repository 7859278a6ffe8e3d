// How the result writer's files say the colour space of their pixels where the image library has no way
// to: JPEG 2000 files get the space's ICC profile in their colour box (the library always declares sRGB),
// Radiance files a PRIMARIES line in their header. Both are rewrites of the header the library writes,
// made on its way to the file. Portable float maps can say nothing: their pixels are converted to linear
// sRGB, which is what every reader takes them for.
#include "resultwriter_colour.h"

#include <algorithm>
#include <cstdio>

namespace resultwriter {

void ForBands(int rows, const std::function<void(int from, int to)>& band);

namespace {

quint32 be32(const QByteArray& data, qint64 at) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(data[int(at) + i]);
    return v;
}

QByteArray be32Bytes(quint32 v) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((v >> (24 - 8 * i)) & 0xff);
    return out;
}

// A Radiance header is a few short lines; one that has not ended within this many bytes is none.
constexpr int kLongestRadianceHeader = 1 << 16;

} // namespace

SHeaderEdit Jp2ProfileEdit(const QByteArray& profile) {
    SHeaderEdit edit;
    // The header is whole once the JP2 header box is: the boxes before it are the signature and the file
    // type, and the codestream box follows it.
    edit.end = [](const QByteArray& held) -> qint64 {
        for (qint64 at = 0; at + 8 <= held.size();) {
            const qint64 size = be32(held, at);
            const QByteArray type = held.mid(int(at) + 4, 4);
            if (size < 8 || type == "jp2c")
                return -1;
            if (type == "jp2h")
                return at + size <= held.size() ? at + size : 0;
            at += size;
        }
        return 0;
    };
    // The colour box ("colr") inside the JP2 header box is replaced by one that carries the profile
    // (method 2, the restricted ICC method of JP2 files); a second colour box, which readers pass over,
    // is dropped. The header box's length is written anew.
    edit.rewrite = [profile](const QByteArray& header) -> QByteArray {
        qint64 box = 0;
        while (box + 8 <= header.size() && header.mid(int(box) + 4, 4) != "jp2h")
            box += be32(header, box);
        QByteArray inner;
        bool replaced = false;
        for (qint64 at = box + 8; at + 8 <= header.size();) {
            const qint64 size = be32(header, at);
            if (size < 8 || at + size > header.size())
                return QByteArray();
            if (header.mid(int(at) + 4, 4) == "colr" && !replaced) {
                inner += be32Bytes(quint32(8 + 3 + profile.size())) + "colr";
                inner += QByteArray("\x02\x00\x00", 3); // method, precedence, approximation
                inner += profile;
                replaced = true;
            } else if (header.mid(int(at) + 4, 4) != "colr") {
                inner += header.mid(int(at), int(size));
            }
            at += size;
        }
        if (!replaced)
            return QByteArray();
        return header.left(int(box)) + be32Bytes(quint32(8 + inner.size())) + "jp2h" + inner;
    };
    return edit;
}

SHeaderEdit RadiancePrimariesEdit(const float xy[8]) {
    char line[160];
    std::snprintf(line, sizeof line, "PRIMARIES= %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n", double(xy[0]),
                  double(xy[1]), double(xy[2]), double(xy[3]), double(xy[4]), double(xy[5]), double(xy[6]),
                  double(xy[7]));
    const QByteArray primaries(line);
    SHeaderEdit edit;
    // the header's variables end with an empty line, before the resolution line
    edit.end = [](const QByteArray& held) -> qint64 {
        const int blank = held.indexOf("\n\n");
        if (blank >= 0)
            return blank + 2;
        return held.size() > kLongestRadianceHeader ? -1 : 0;
    };
    edit.rewrite = [primaries](const QByteArray& header) {
        return header.left(header.size() - 1) + primaries + "\n";
    };
    return edit;
}

void FloatToSRGB(FIBITMAP* bitmap, const double matrix[9]) {
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_RGBF)
        return;
    float m[9];
    std::copy(matrix, matrix + 9, m);
    const unsigned width = FreeImage_GetWidth(bitmap);
    ForBands(int(FreeImage_GetHeight(bitmap)), [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            auto* p = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, y));
            for (unsigned x = 0; x < width; ++x, ++p) {
                const float r = p->red, g = p->green, b = p->blue;
                // Colours outside sRGB come out with a negative channel, which is no light: such a channel
                // is clipped to none, as a viewer clips the colour on an sRGB screen (NaN goes as well).
                const auto light = [](float v) { return v > 0.f ? v : 0.f; };
                p->red = light(m[0] * r + m[1] * g + m[2] * b);
                p->green = light(m[3] * r + m[4] * g + m[5] * b);
                p->blue = light(m[6] * r + m[7] * g + m[8] * b);
            }
        }
    });
}

} // namespace resultwriter

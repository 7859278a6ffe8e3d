/*
 * Implements the rounding, interpolation and fitting helpers, which hold their results inside the
 * given bounds by clamping or by an early return for unusable sizes.
 */
#include "hlp.h"

#include <cmath>

namespace _hlp {

int MathRound(float x) { return x >= 0.f ? int(x + 0.5f) : int(x - 0.5f); }

int MathLerp(int a, int b, float t) {
    // The clamp also covers a t outside 0..1, which would otherwise run past a or b.
    const int v = a + int(float(b - a) * t);
    return MathClamp(v, MathMin(a, b), MathMax(a, b));
}

int MathCycle(int a, int b, float t) {
    t = MathClamp(t, 0.f, 1.f);
    // Rises to 1 at t = 0.5 and falls again: t = 0.75 gives 0.5.
    const float u = t <= 0.5f ? 2.f * t : 1.f - 2.f * (t - 0.5f);
    return MathLerp(a, b, u);
}

QColor MathCycle(const QColor& a, const QColor& b, float t) {
    return QColor(MathCycle(a.red(), b.red(), t), MathCycle(a.green(), b.green(), t),
                  MathCycle(a.blue(), b.blue(), t), MathCycle(a.alpha(), b.alpha(), t));
}

float MathLimitToMax(float v, float max, float offset) {
    if (v <= 0.f || max <= 0.f)
        return 0.f;
    float r = v / max;
    if (offset > 0.f)
        r = r + offset - std::floor(r + offset);
    return MathClamp(r, 0.f, 1.f);
}

QSizeF FitSize(const QSizeF& available, const QSizeF& image) {
    QSizeF result = available;
    if (available.width() <= 0 || available.height() <= 0 || image.width() <= 0 || image.height() <= 0)
        return result;
    const float ra = float(available.width() / available.height());
    const float ri = float(image.width() / image.height());
    // An image of 1600 x 900 in 800 x 800 is the wider one, so the height shrinks to 450.
    if (ra > ri)
        result.setWidth(double(ri) * available.height());
    else if (ra < ri)
        result.setHeight(available.width() / double(ri));
    return result;
}

SRangedRect<int> CombineRects(const SRangedRect<int>& rect, const SRangedRectRel& rel) {
    SRangedRect<int> out;
    // The ranges must come first: Set clamps to them, and fresh ranges of 0..0 would turn each
    // edge into 0.
    out.CopyRange(rect);
    const float w = float(rect.Width());
    const float h = float(rect.Height());
    out.Set(MathRound(rel.Left() * w) + rect.Left(), MathRound(rel.Top() * h) + rect.Top(),
            MathRound(rel.Right() * w) + rect.Left(), MathRound(rel.Bottom() * h) + rect.Top());
    return out;
}

} // namespace _hlp

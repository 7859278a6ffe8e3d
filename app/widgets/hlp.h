#pragma once
// Value helpers of the program's own views: rounding, clamping, interpolation and ranged values that
// always stay inside their range (relative forms for crop selections, compare dividers and masks).

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSizeF>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace _hlp {

/// Rounds halves away from zero.
int MathRound(float x);

/// lo when v < lo, else hi when v > hi, else v.
template <typename T>
T MathClamp(T v, T lo, T hi) {
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}
template <typename T>
T MathAbs(T v) {
    return v < T(0) ? -v : v;
}
template <typename T>
T MathMax(T a, T b) {
    return a < b ? b : a;
}
template <typename T>
T MathMin(T a, T b) {
    return b < a ? b : a;
}

/// a + trunc((b - a) * t), kept between a and b.
int MathLerp(int a, int b, float t);
/// Triangle wave between a (t = 0 and 1) and b (t = 0.5).
int MathCycle(int a, int b, float t);
/// MathCycle per red, green, blue and alpha channel.
QColor MathCycle(const QColor& a, const QColor& b, float t);
/// v / max in [0, 1]; with offset > 0 the fractional part of v / max + offset.
float MathLimitToMax(float v, float max, float offset);

/// Writes v into n elements.
template <typename T>
void ArrFill(T* dst, unsigned n, const T& v) {
    for (unsigned i = 0; i < n; ++i)
        dst[i] = v;
}

/// The largest size with the image's aspect ratio inside the available size.
QSizeF FitSize(const QSizeF& available, const QSizeF& image);

template <typename T>
struct SRange {
    SRange() { Clr(); }
    SRange(T min, T max) {
        Clr();
        Set(min, max);
    }
    SRange(const SRange& other) { Set(other); }
    SRange& operator=(const SRange& other) {
        Clr();
        Set(other);
        return *this;
    }
    void Set(T min, T max) {
        m_Min = min;
        m_Max = max;
    }
    void Set(const SRange& other) { Set(other.m_Min, other.m_Max); }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return m_Min; }
    T Max() const { return m_Max; }

  private:
    T m_Min;
    T m_Max;
};

template <typename T>
struct SRange2D {
    SRange2D() = default;
    SRange2D(const SRange<T>& x, const SRange<T>& y) { Set(x, y); }
    void Set(const SRange<T>& x, const SRange<T>& y) {
        m_X = x;
        m_Y = y;
    }
    void Clr() {
        m_X.Clr();
        m_Y.Clr();
    }
    const SRange<T>& X() const { return m_X; }
    const SRange<T>& Y() const { return m_Y; }

  private:
    SRange<T> m_X;
    SRange<T> m_Y;
};

template <typename T>
struct SRangedValue {
    SRangedValue() : m_Value(T(0)) {}
    SRangedValue& operator=(T v) {
        Clr();
        Set(v);
        return *this;
    }
    void Normalise() { m_Value = MathClamp(m_Value, m_Range.Min(), m_Range.Max()); }
    void Set(T v) {
        m_Value = v;
        Normalise();
    }
    void Clr() { Set(T(0)); }
    void SetRange(const SRange<T>& range) {
        m_Range = range;
        Normalise();
    }
    const SRange<T>& GetRange() const { return m_Range; }
    T Get() const { return m_Value; }
    operator T() const { return m_Value; }

  private:
    T m_Value;
    SRange<T> m_Range;
};

template <typename T>
struct SRangedPoint {
    void SetX(T x) { m_X.Set(x); }
    void SetY(T y) { m_Y.Set(y); }
    void Set(T x, T y) {
        SetX(x);
        SetY(y);
    }
    void Clr() { Set(T(0), T(0)); }
    void SetXRange(const SRange<T>& r) { m_X.SetRange(r); }
    void SetYRange(const SRange<T>& r) { m_Y.SetRange(r); }
    void SetRange(const SRange2D<T>& r) {
        SetXRange(r.X());
        SetYRange(r.Y());
    }
    void SetRange(T xMin, T xMax, T yMin, T yMax) {
        SetXRange(SRange<T>(xMin, xMax));
        SetYRange(SRange<T>(yMin, yMax));
    }
    const SRange<T>& GetXRange() const { return m_X.GetRange(); }
    const SRange<T>& GetYRange() const { return m_Y.GetRange(); }
    T X() const { return m_X.Get(); }
    T Y() const { return m_Y.Get(); }
    operator QPoint() const { return QPoint(int(X()), int(Y())); }

  private:
    SRangedValue<T> m_X;
    SRangedValue<T> m_Y;
};

template <typename T>
struct SRangedRect {
    T Left() const { return m_First.X(); }
    T Top() const { return m_First.Y(); }
    T Right() const { return m_Second.X(); }
    T Bottom() const { return m_Second.Y(); }
    void SetLeft(T v) { m_First.SetX(v); }
    void SetTop(T v) { m_First.SetY(v); }
    void SetRight(T v) { m_Second.SetX(v); }
    void SetBottom(T v) { m_Second.SetY(v); }
    void Set(T left, T top, T right, T bottom) {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }
    void SetXRange(const SRange<T>& r) {
        m_First.SetXRange(r);
        m_Second.SetXRange(r);
    }
    void SetYRange(const SRange<T>& r) {
        m_First.SetYRange(r);
        m_Second.SetYRange(r);
    }
    void SetRange(const SRange<T>& x, const SRange<T>& y) {
        SetXRange(x);
        SetYRange(y);
    }
    void CopyRange(const SRangedRect& other) {
        SetRange(other.m_First.GetXRange(), other.m_First.GetYRange());
    }
    SRange2D<T> GetRange() const { return SRange2D<T>(m_First.GetXRange(), m_First.GetYRange()); }
    void InheritRange() {
        const SRange<T> x(Left(), Right());
        const SRange<T> y(Top(), Bottom());
        SetRange(x, y);
    }
    void Maximise() {
        Set(m_First.GetXRange().Min(), m_First.GetYRange().Min(), m_Second.GetXRange().Max(),
            m_Second.GetYRange().Max());
    }
    T Width() const { return MathMax(Right() - Left(), T(0)); }
    T Height() const { return MathMax(Bottom() - Top(), T(0)); }
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }
    bool operator==(const SRangedRect& o) const {
        return Left() == o.Left() && Top() == o.Top() && Right() == o.Right() && Bottom() == o.Bottom();
    }
    bool operator!=(const SRangedRect& o) const { return !(*this == o); }
    /// The rectangle spanned by both corner points, both included.
    operator QRect() const {
        return QRect(QPoint(int(Left()), int(Top())), QPoint(int(Right()), int(Bottom())));
    }

  private:
    SRangedPoint<T> m_First;
    SRangedPoint<T> m_Second;
};

struct SRangedValueRel : SRangedValue<float> {
    SRangedValueRel() { SetRange(SRange<float>(0.f, 1.f)); }
    SRangedValueRel(float v) : SRangedValueRel() { Set(v); }
    SRangedValueRel& operator=(float v) {
        Set(v);
        return *this;
    }
};

struct SRangedPointRel : SRangedPoint<float> {
    SRangedPointRel() { SetRange(0.f, 1.f, 0.f, 1.f); }
    SRangedPointRel(float x, float y) : SRangedPointRel() { Set(x, y); }
};

struct SRangedRectRel : SRangedRect<float> {
    SRangedRectRel() { SetRange(SRange<float>(0.f, 1.f), SRange<float>(0.f, 1.f)); }
    SRangedRectRel(float l, float t, float r, float b) : SRangedRectRel() { Set(l, t, r, b); }
};

/// Places a relative rectangle into an integer one: each edge rounded and clamped to rect's ranges.
SRangedRect<int> CombineRects(const SRangedRect<int>& rect, const SRangedRectRel& rel);

/// A scratch array that only grows: Create keeps the array when it is already large enough.
template <typename T>
class CGrowingBuffer {
  public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    ~CGrowingBuffer() { Destroy(); }

    /// Makes room for n zero-filled elements unless the array already holds n; false when the size
    /// cannot be allocated (the buffer is then empty).
    bool Create(unsigned n) {
        if (m_pData && m_uiSize >= n)
            return true;
        Destroy();
        if (std::size_t(n) > std::numeric_limits<std::size_t>::max() / sizeof(T))
            return false;
        m_pData = static_cast<T*>(std::calloc(n ? n : 1, sizeof(T)));
        if (!m_pData)
            return false;
        m_uiSize = n;
        return true;
    }
    void Destroy() {
        std::free(m_pData);
        m_pData = nullptr;
        m_uiSize = 0;
    }
    unsigned Size() const { return m_uiSize; }
    operator T*() const { return m_pData; }
    operator unsigned char*() const { return reinterpret_cast<unsigned char*>(m_pData); }

  private:
    unsigned m_uiSize = 0;
    T* m_pData = nullptr;
};

} // namespace _hlp

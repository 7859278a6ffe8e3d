/*
 * Paints a progress bar in two passes: the whole bar as the style sheet has it, then the filled
 * part again with a text colour picked for contrast. TextColourOverChunk makes that choice from
 * the theme's gradient, and paintEvent clips the second pass to the chunk, so a digit crossing its
 * edge changes colour there.
 */
#include "hdrprogressbar.h"

#include "hdrstylecodes.h"

#include <QColor>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>

namespace {
QColor mix(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(float(a.redF() * (1.0 - share) + b.redF() * share),
                            float(a.greenF() * (1.0 - share) + b.greenF() * share),
                            float(a.blueF() * (1.0 - share) + b.blueF() * share));
}
} // namespace

QColor HDRProgressBar::TextColourOverChunk(const QColor& usual) {
    // The chunk's vertical gradient, as the sheets write it; the text runs through its middle rows.
    const QStringList codes =
        ReplaceStyleSheetCodes("#STYLE_MAINCOLOR-1 #STYLE_MAINCOLOR+3 #STYLE_MAINCOLOR-2").split(' ');
    const QColor top(codes.value(0)), middle(codes.value(1)), bottom(codes.value(2));
    if (!top.isValid() || !middle.isValid() || !bottom.isValid())
        return usual;
    // A channel of 100 at the top and 200 in the middle gives 160 for the first sample.
    const QColor behind[] = {mix(top, middle, 0.6), middle, mix(middle, bottom, 0.4)};
    // A colour counts by its worst contrast over the samples, so one that fades on a single sample
    // loses.
    const auto weakest = [&](const QColor& text) {
        double ratio = 21.0;
        for (const QColor& colour : behind)
            ratio = std::min(ratio, HDRStyleCodes::ContrastRatio(text, colour));
        return ratio;
    };
    // Starting from the usual colour with a strict comparison below keeps it on a tie.
    QColor best = usual;
    for (const QColor& candidate : {QColor(Qt::black), QColor(Qt::white)})
        if (weakest(candidate) > weakest(best))
            best = candidate;
    return best;
}

void HDRProgressBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_ProgressBar, option);
    if (!option.textVisible || option.text.isEmpty())
        return;
    // the filled part once more, its text in the colour that reads on the chunk
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const double span = double(option.maximum) - double(option.minimum);
    const double filled = span > 0.0 ? (double(option.progress) - double(option.minimum)) / span : 0.0;
    // A range of 0 to 200 at 50 fills a quarter, 75 of 300 pixels. The clamp takes in a progress
    // below the minimum, which QProgressBar has after reset().
    QRect chunk(contents.left(), 0, int(contents.width() * std::clamp(filled, 0.0, 1.0)), height());
    if (option.invertedAppearance)
        chunk.moveRight(contents.right());
    if (chunk.isEmpty())
        return;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    option.palette.setColor(group, QPalette::Text,
                            TextColourOverChunk(option.palette.color(group, QPalette::Text)));
    painter.setClipRect(chunk);
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

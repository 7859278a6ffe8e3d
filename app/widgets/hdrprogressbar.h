#pragma once
// The progress bar of the progress window and the batch window. Its style sheet draws the percentage in
// one colour over the empty groove and the filled chunk alike; in the dark themes that light colour
// vanishes on the light chunk. This bar writes the part of the text that lies over the chunk in the colour
// that reads best there (the theme's own, black or white), the rest as the sheet says.

#include <QProgressBar>

class HDRProgressBar : public QProgressBar {
  public:
    explicit HDRProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) {}

    /// The colour of the text over the filled chunk in the current theme; the given colour when the
    /// theme's chunk colours are unknown.
    static QColor TextColourOverChunk(const QColor& usual);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

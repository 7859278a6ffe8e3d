#pragma once
// The histogram dock: check boxes choosing the curves (luminance, red, green, blue, cumulative) and the
// picture of the histogram of what the preview shows. The dock computes nothing on its own initiative:
// its owner renders the picture at the label's size (RenderHistogram does that from a 16-bit RGB
// buffer) and hands it back with SetPixmap.

#include "hdrdockwidget.h"

#include <QLabel>
#include <QPixmap>

class QCheckBox;
class QHBoxLayout;
class QMouseEvent;

/// A label that reports every mouse press as clicked().
class _QLabel : public QLabel {
    Q_OBJECT
  public:
    explicit _QLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
  public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());

    /// Shows the picture in the histogram label.
    void SetPixmap(const QPixmap& pixmap);
    /// The dock gives the info dock no help text.
    void GetInfoText(QString& text) override;

    /// The histogram of a 16-bit RGB buffer drawn by the calculation core at the given size with the
    /// given curves; a null pixmap for a missing buffer or an empty size.
    static QPixmap RenderHistogram(const unsigned short* buffer, int width, int height, int pictureWidth,
                                   int pictureHeight, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative);
    /// Renders the buffer's histogram at the label's size with the curves the boxes choose and shows it;
    /// false (the picture unchanged) when nothing could be drawn.
    bool RenderFrom(const unsigned short* buffer, int width, int height);

    QCheckBox *m_pLuminanceCheckBox = nullptr, *m_pRedCheckBox = nullptr, *m_pGreenCheckBox = nullptr,
              *m_pBlueCheckBox = nullptr, *m_pCumulativeCheckBox = nullptr;
    _QLabel* m_pHistogramLabel = nullptr;

  signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

  public slots:
    void checkBoxToggled();
    void labelClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    /// Keeps every switch whole: the cumulative one moves below the others when the row is too wide.
    void FitSwitchRow();

    QHBoxLayout *m_pSwitchRow = nullptr, *m_pWrapRow = nullptr;
};

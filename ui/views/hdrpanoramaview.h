#pragma once
// The panorama viewer: the current result taken as an equirectangular panorama and shown as a perspective
// view that the user turns by dragging, zooms with the wheel or lets tour by itself. Its two mouse
// directions are kept in "panorama.ini" in the per-user folder.

#include "hdrdialogs.h"

#include <QLabel>
#include <QScrollArea>

#include <functional>

class QPushButton;
class QTimer;

/// The view's frame: turns drags into cursorDrag (offset from the press) and the wheel into wheelZoom.
class panoviewQScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    explicit panoviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}

  signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPoint m_PressPos;
};

/// The rendered view, drawn over whatever lies beneath.
class panoviewQLabel : public QLabel {
  public:
    explicit panoviewQLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    float m_fCalcTime = 1000.f;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPanoramaView : public HDRInfoDialog {
    Q_OBJECT
  public:
    /// Hands out the current result image (16-bit RGB) and its size; false when there is none.
    using ResultSource = std::function<bool(const unsigned short*& buffer, int& width, int& height)>;

    explicit HDRPanoramaView(QWidget* parent);
    /// The milliseconds every frame is taken to have cost, in place of the clock's (negative: the clock's),
    /// for a test that stands in for a slow machine.
    static void SetFrameTimeForTest(float ms);
    void SetResultSource(ResultSource source) { m_ResultSource = std::move(source); }

    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pViewLabel = nullptr;
    QPushButton *m_pResetButton = nullptr, *m_pInvertVertikalButton = nullptr,
                *m_pInvertHorizontalButton = nullptr, *m_pAutoButton = nullptr, *m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = -1.57f;
    float m_fPitch = 0.f;
    float m_fSpeedX = 0.003f;
    float m_fSpeedY = 0.f;
    float m_fZoom = 1.3f;
    float m_fZoomTarget = 1.f;
    bool m_bForceUpdate = true;
    bool m_bAutomatic = false;
    int m_iAutoCounter = 0;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fFrameInterval = 1.f;

  public slots:
    void done(int r) override;
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MouseInvertFromSettings();
    void MouseInvertToSettings() const;
    void stopTour();

    ResultSource m_ResultSource;
};

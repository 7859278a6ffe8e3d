#pragma once
// The sequence player: a modal dialog that animates through the images of the current exposure series,
// cross-fading each into the next, over a strip that shows all images side by side and sets the play
// position when pressed or dragged. A 10 ms timer advances the position; the frame is rendered at most
// once per 50 ms of elapsed time.

#include "gui.h"
#include "hlp.h"

#include <QDialog>

#include <functional>

class CExposureSeries;
class CSequencePlayer;
class HDRSlider;
class QButtonGroup;
class QTimer;

/// The frame display: the blended frame of the player's current pair.
class CSequenceImageLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    explicit CSequenceImageLabel(CSequencePlayer* player);
    void UpdateImage();
    void DrawFileName(QPainter& painter) const;
    /// The name drawn over the frame: the nearer image's of the current pair; empty without a pair.
    QString FileNameShown() const;
    bool ShowsFileName() const { return m_bShowFileName; }
    QRectF PictureRect() const { return m_Picture; }

  public slots:
    void OnShowFileName(bool bState);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    CSequencePlayer* m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_Picture;
    _hlp::CGrowingBuffer<unsigned int> m_Buffer;
};

/// The scrub strip: every image of the series side by side with a line at the play position.
class CSequenceTimelineLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    explicit CSequenceTimelineLabel(CSequencePlayer* player);
    void UpdateStrip();
    double CursorPosition() const;
    void DrawCursor(QPainter& painter) const;
    bool IsDragging() const { return m_bDragging; }
    bool IsDirty() const { return m_bDirty; }
    QRectF StripRect() const { return m_Strip; }

  signals:
    void SigShowFileName(bool bState);
    void SigSequencePosRel(float fPosRel);

  public slots:
    void OnUpdateTimeline();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    float relativeX(double x) const;
    CSequencePlayer* m_pPlayer;
    bool m_bDirty = false;
    bool m_bDragging = false;
    QRectF m_Strip;
    _hlp::CGrowingBuffer<unsigned int> m_Buffer;
};

class CSequencePlayer : public QDialog {
    Q_OBJECT
  public:
    static constexpr float kSpeedMaximum = 500.0f;
    /// Decides a run of the dialog in place of the user (tests): returns QDialog::Accepted or Rejected.
    using DecisionHook = std::function<int(CSequencePlayer* player)>;
    static void SetDecisionHook(DecisionHook hook);
    /// The millisecond clock the ticks measure with (tests); null restores the performance counter.
    using Clock = double (*)();
    static void SetClock(Clock clock);

    explicit CSequencePlayer(QWidget* parent);

    /// Runs the dialog modally (or asks the decision hook).
    int Exec();
    void SetPosition(float position);
    void InitSpeedRange(int images);
    bool IsDefault() const;
    void UpdateControls();
    void InitForSeries();
    void Reset();
    /// Where the player finds the current series (the main window's); unset: the series built last.
    void SetSeriesSource(std::function<CExposureSeries*()> source) { m_SeriesSource = std::move(source); }
    CExposureSeries* Series() const;
    int SeriesCount() const;
    /// The series' working size: the preview size in preview mode, else the full size.
    QSize WorkingSize() const;

    // --- state ---
    int m_iFrameWidth = 0, m_iFrameHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fRefreshTime = 0.0f;
    int m_iPlayMode = 0; // 0 ping-pong, 1 forward, 2 backward
    bool m_bBlending = true;
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosition = 0.0f;
    float m_fWeight = 0.75f;
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = kSpeedMaximum;
    float m_fDefaultSpeed = 0.0f;
    int m_iImageA = 0, m_iImageB = 0;
    float m_fFraction = 0.0f;
    float m_fStepPerMs = 0.0f;
    unsigned m_uiStepCount = 0;

    // --- widgets ---
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton *m_pBlendButton = nullptr, *m_pPlayButton = nullptr, *m_pDefaultButton = nullptr,
                *m_pCloseButton = nullptr;
    QPushButton* m_pModeButtons[3] = {};
    HDRSlider *m_pWeightSlider = nullptr, *m_pSpeedSlider = nullptr;

  signals:
    void SigUpdateTimeline();

  public slots:
    void OnTimer();
    void OnPlay();
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnDefault();
    void OnSequencePosRel(float fPosRel);
    void OnFinish();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void refreshViews();
    void clearPair();
    static double now();
    std::function<CExposureSeries*()> m_SeriesSource;
};

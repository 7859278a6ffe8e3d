#pragma once
// The benchmark window: a chain of post-processing kernels runs on a 512 x 512 window of a built-in
// picture at every tick of a 1-ms timer, the window scrolls across the picture, a speedometer shows the
// tick rate and five ten-second categories turn into megapixels per second and, after 50 seconds, a total.

#include "hdrdialogs.h"

#include <QImage>
#include <QLabel>

#include <functional>
#include <vector>

class QPushButton;
class QTextBrowser;
class QTimer;

/// The processed picture with the speedometer over it.
class benchmarkQLabel : public QLabel {
  public:
    explicit benchmarkQLabel(QWidget* parent = nullptr);
    /// The needle's angle for a tick's kernel time: log base 1.35 of (1000 / ms + 1) * 10 - 120 degrees.
    static float TargetAngle(float kernelMs);

    float m_fKernelTime = 1000.0f;
    float m_fTargetAngle = -120.0f;
    float m_fAngle = -120.0f;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_Tacho;
};

class HDRBenchmarkWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    explicit HDRBenchmarkWindow(QWidget* parent = nullptr);
    ~HDRBenchmarkWindow() override;

    /// Decides a modal run in place of the user (see HDRModalRun).
    static void SetDecisionHook(std::function<int(HDRBenchmarkWindow*)> hook);
    /// Runs the window modally, or through the decision hook.
    int Run();
    /// Replaces the clock of the measurement's phases (milliseconds); null brings the real one back.
    static void SetClock(std::function<double()> clock);

    /// Megapixels per second of a category whose ticks took averageMs on average.
    static float Score(float averageMs);
    /// The scroll after one tick towards its target: at least one column, never past the target.
    static float ScrollStep(float scroll, float target, float kernelMs);

    /// Rebuilds the result text.
    void SetText();

    benchmarkQLabel* m_pLabel = nullptr;
    QTextBrowser* m_pBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    QString m_strHtml;

  public slots:
    void calcView();
    void exitClicked();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    double now() const;

    QImage m_Picture;
    std::vector<unsigned short> m_Work;
    std::vector<unsigned int> m_Display;
    double m_dStartTime = 0.0;
    double m_dElapsed = 0.0;
    float m_fInterval = 1.0f;
    float m_fScroll = 0.0f;
    float m_fScrollTarget = 0.0f;
    float m_fTicks[5] = {};
    float m_fSums[5] = {};
};

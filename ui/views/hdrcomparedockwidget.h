#pragma once
// The compare dock: two stages of the current image in one picture, split by a movable divider (master
// against merged result while the exposure panel shows, else merged against post-processed), with a
// luminance mode that hatches a band chosen on a luminance bar.

#include <QDockWidget>

#include <functional>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

/// Where the dock takes its pictures from (the main window fills it).
struct SCompareSources {
    /// True while the exposure panel is visible (the HDR stage).
    std::function<bool()> creationStage;
    std::function<unsigned short*(int* width, int* height)> master;
    std::function<unsigned short*(int* width, int* height)> hdr;
    std::function<unsigned short*(int* width, int* height)> postProcessed;
};

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
  public:
    CCompareDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetSources(SCompareSources sources) { m_Sources = std::move(sources); }
    /// Renders while visible and says so; hidden, nothing and false.
    bool Refresh();
    void Reset();
    void SetDefaultSizing(bool adjust);
    void Update();
    int RenderMode() const { return m_bLuminanceEnabled ? int(m_uiLuminanceMode) + 1 : 0; }

    unsigned short* GetLeftBuffer(int* w, int* h) const;
    unsigned short* GetRightBuffer(int* w, int* h) const;
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;

    bool m_bFlipSide = false;
    bool m_bLuminanceEnabled = false;
    unsigned m_uiLuminanceMode = 0;
    CCompareLabel* m_pCompareLabel = nullptr;
    QPushButton* m_apOrientationButtons[4] = {};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceToggle = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;

  signals:
    void SigClosed();

  public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateUpperControls(class QVBoxLayout* column);
    void CreateImage(class QVBoxLayout* column);
    void CreateLowerControls(class QVBoxLayout* column);
    void EnableControls();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();
    void UpdateCompareLabel(int mode);
    void UpdateLuminanceLabel(int mode);
    int Side() const;

    SCompareSources m_Sources;
};

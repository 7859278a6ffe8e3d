#pragma once
// The crop and caption window: the current result in a fixed-size picture with a selection rectangle, a
// caption field, a toggle for a dark box behind the caption, three caption sizes and two positions, and
// Reset, Save and Cancel. A finished dialog hands its settings to the caller as an SCropResult; the
// result writer crops to the relative selection and draws the caption with DrawText.

#include "cropdata.h"
#include "hlp.h"

#include <QDialog>

#include <functional>

class CCropLabel;
class QButtonGroup;
class QLineEdit;
class QPainter;
class QPushButton;

class CCropWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr float fWINDOW_SCALE = 0.6f;
    /// Hands out the current result image (16-bit RGB) and its size; false when there is none.
    using ResultSource = std::function<bool(const unsigned short*& buffer, int& width, int& height)>;

    /// Decides a run of the dialog in place of the user (tests): returns QDialog::Accepted or Rejected.
    using DecisionHook = std::function<int(CCropWindow* window)>;

    explicit CCropWindow(QWidget* parent);
    /// With a hook set, Show() asks it instead of running the dialog; null runs the dialog again.
    static void SetDecisionHook(DecisionHook hook);

    /// Runs the dialog modally; the settings when it was accepted, else a default (not accepted) result.
    SCropResult Show();
    /// Default settings, no selection, caption field cleared, bottom position and normal size chosen.
    void Reset();
    /// Renders the picture from the current result; without one the picture keeps its last state.
    void Update();
    const SCropData* GetCropData() const { return &m_Data; }
    /// Draws the caption of data over the painter's whole device, without the preview's dark box.
    void DrawText(QPainter& painter, const SCropData& data) const;
    /// Where the window takes the result image from (the main window sets it).
    void SetResultSource(ResultSource source) { m_ResultSource = std::move(source); }

    /// Picture size for a screen: 0.6 of each side plus the handles' border on both sides.
    static QSize PictureSize(const QSize& screen);
    /// Width of the caption field for a picture width.
    static int CaptionFieldWidth(int pictureWidth);

    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    CCropLabel* m_pLabel = nullptr;
    QLineEdit* m_pSubTitle = nullptr;
    QPushButton* m_pBackground = nullptr;
    QPushButton* m_pPositionButtons[2] = {};
    QPushButton* m_pSizeButtons[3] = {};
    QPushButton *m_pReset = nullptr, *m_pSave = nullptr, *m_pCancel = nullptr;
    QButtonGroup *m_pPositionGroup = nullptr, *m_pSizeGroup = nullptr;

  public slots:
    void OnUpdate();
    void OnBackgroundChanged(bool bChecked);
    void OnSubTitleChanged(QString strSubTitle);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);
    void OnResetClicked();
    void OnSaveClicked();
    void OnCancelClicked();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    SCropData m_Data;
    _hlp::CGrowingBuffer<unsigned int> m_Picture;
    ResultSource m_ResultSource;
};

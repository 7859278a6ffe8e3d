#pragma once
// The later form's free colour style: a small modal window in which the user picks the base colour of
// the interface on a colour field and chooses a bright or dark field and round or square corners. The
// main window gives it the current colour and corner flag, runs it, and reads back what was confirmed.

#include "hdrdialogs.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

/// A picture label that reports where it is pressed or dragged, as fractions of its size.
class HDRStyleColorLabel : public QLabel {
    Q_OBJECT
  public:
    explicit HDRStyleColorLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  signals:
    void valueSelected(float x, float y);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void report(const QPointF& at);
};

class HDRStyleSelectWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    explicit HDRStyleSelectWindow(QWidget* parent = nullptr);

    /// The colour (0xRRGGBB) and corner flag the window opens with; also the confirmed values until the
    /// user confirms others.
    void SetValues(int colour, bool round);
    int StyleColor() const { return m_iStyleColor; }
    bool RoundDesign() const { return m_bRoundDesign; }
    /// The colour under the field's indicator, not yet confirmed.
    int PendingStyleColor() const { return m_iNewStyleColor; }

    HDRStyleColorLabel* ColorField() const { return m_pColorField; }
    QCheckBox* BrightCheckBox() const { return m_pBrightCheckBox; }
    QCheckBox* RoundCheckBox() const { return m_pRoundCheckBox; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* DiscardButton() const { return m_pDiscardButton; }

  public slots:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();

  private:
    void UpdatePreview(float x, float y);

    int m_iStyleColor = 0x5f5f5f;
    bool m_bRoundDesign = true;
    int m_iNewStyleColor = 0x5f5f5f;
    bool m_bNewRoundDesign = true;
    float m_fSelectX = 0.5f, m_fSelectY = 0.5f;
    HDRStyleColorLabel* m_pColorField = nullptr;
    HDRStyleColorLabel* m_pSwatch = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QCheckBox* m_pRoundCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
};

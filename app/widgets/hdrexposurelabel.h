#pragma once
// The framed thumbnail label of the exposure rows, the preset tiles and the batch window's series
// browser: clickable, with a selected state shown by a highlighted border, reporting enter and leave.

#include <QLabel>

class HDRExposureLabel : public QLabel {
    Q_OBJECT
  public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    /// Applies the selected or unselected look and stores the state; nothing when not checkable.
    void SetChecked(bool checked);
    /// Sets the style sheet of the selected or unselected look (theme codes replaced).
    void UpdateStyle(bool checked);
    bool IsChecked() const { return m_bChecked; }

    // Set directly by the owners after construction.
    bool m_bChecked = false;
    bool m_bCheckable = true;
    bool m_bStayChecked = false;
    bool m_bIgnoreClick = false;
    unsigned int m_uiSelectedBorderWidth = 2;

  signals:
    void clicked();
    void entered();
    void left();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

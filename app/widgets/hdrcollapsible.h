#pragma once
// A group box with a clickable header (arrow and bold title) that opens and closes the widgets and
// layouts its owner registered as collapsible; every change is announced by collapse().

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget {
    Q_OBJECT
  public:
    explicit HDRCollapsibleHeader(QWidget* parent = nullptr) : QWidget(parent) {}
  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox {
    Q_OBJECT
  public:
    explicit HDRCollapsible(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetHeader(const QString& text);
    /// Appends the widget to the group (first flag) and hides it while closed (second flag).
    void AddWidget(QWidget* widget, bool addToLayout, bool collapsible);
    /// Appends the layout; a collapsible one loses its margins while closed.
    void InsertLayout(QLayout* layout, bool collapsible);
    /// true opens, false closes; emits collapse() in every case.
    void Collapse(bool open);
    bool IsOpened() const { return m_bOpened; }
    void updateContentsMargins();

    QVBoxLayout* ContentLayout() const { return m_pLayout; }
    HDRCollapsibleHeader* Header() const { return m_pHeader; }

  signals:
    void collapse();

  public slots:
    void collapseClicked();

  private:
    void SetArrow();

    QVBoxLayout* m_pLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pArrow = nullptr;
    bool m_bOpened = true;
    QVarLengthArray<QWidget*, 256> m_Widgets;
    QVarLengthArray<QLayout*, 256> m_Layouts;
    QVarLengthArray<QMargins, 256> m_Margins;
};

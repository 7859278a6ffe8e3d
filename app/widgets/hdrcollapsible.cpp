/*
 * Builds a group whose header toggles it. A press on the header emits clicked(), which reaches
 * collapseClicked() and from there Collapse(), the one place that changes the open state.
 * Collapse() applies that state to the registered widgets and layouts, then to the arrow and the
 * group's own margins. The group starts open.
 */
#include "hdrcollapsible.h"

#include "buildform.h"
#include "hdrstylecodes.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // The signal goes out on the press, not the release, and for any mouse button.
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags) : QGroupBox(parent) {
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setSpacing(lumivo::isLaterForm() ? 0 : 3);
    updateContentsMargins();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pLayout->addWidget(m_pHeader);
    m_pHeader->setLayout(row);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrow = new QLabel(this);
    m_pArrow->setFixedSize(22, 22);
    m_pArrow->setAlignment(Qt::AlignCenter);
    // Adding the label to the row makes it a child of the header, so a press the label ignores
    // goes on to the header.
    row->addWidget(m_pArrow);
    SetArrow();

    m_pTitle = new QLabel(QString(), this);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetCodedStyleSheet(
        m_pTitle,
        "QLabel { font-size: 11px; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }");
    m_pTitle->setFixedWidth(200);
    row->addWidget(m_pTitle);
}

void HDRCollapsible::SetHeader(const QString& text) { m_pTitle->setText(text); }

// Registering leaves the visibility as it is until the next Collapse(). The list holds plain
// pointers, so a registered widget must live as long as the group can be toggled.
void HDRCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool collapsible) {
    if (addToLayout)
        m_pLayout->addWidget(widget);
    if (collapsible)
        m_Widgets.append(widget);
}

void HDRCollapsible::InsertLayout(QLayout* layout, bool collapsible) {
    m_pLayout->addLayout(layout);
    if (collapsible) {
        m_Layouts.append(layout);
        // Both lists grow together, as Collapse() pairs them by index. The margins are those at
        // insertion; opening the group brings these back over any set later.
        m_Margins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool open) {
    for (QWidget* widget : m_Widgets)
        widget->setVisible(open);
    // A layout cannot be hidden, so only its margins go; widgets inside it must be registered
    // themselves to disappear.
    for (int i = 0; i < m_Layouts.size(); ++i)
        m_Layouts[i]->setContentsMargins(open ? m_Margins[i] : QMargins(0, 0, 0, 0));
    // The arrow and the margins read this flag, so it must change before both are refreshed.
    m_bOpened = open;
    SetArrow();
    updateContentsMargins();
    emit collapse();
}

void HDRCollapsible::collapseClicked() { Collapse(!m_bOpened); }

void HDRCollapsible::updateContentsMargins() { m_pLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2); }

void HDRCollapsible::SetArrow() {
    const QIcon icon = QIcon::fromTheme(m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown");
    m_pArrow->setPixmap(icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

/*
 * Builds a side panel of fixed width whose content scrolls only vertically, and highlights it by
 * rewriting its title and sending its help text to the main window.
 */
#include "hdrdockwidget.h"

#include "buildform.h"
#include "mainwindowlink.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

int HDRDockWidget::DockWidth() { return lumivo::isLaterForm() ? 282 : 312; }

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_Title(title) {
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Dock and content both take their width from DockWidth(), so 282 gives a content of 272 and
    // 312 one of 302.
    setFixedWidth(DockWidth());
    m_pContent = new QWidget;
    m_pContent->setFixedWidth(DockWidth() - 10);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pContent);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The content is 10 pixels narrower than the dock: a vertical bar of those 10 pixels (8 and its
    // border) leaves the content its whole width instead of covering its right edge.
    m_pScrollArea->verticalScrollBar()->setStyleSheet("QScrollBar:vertical { width: 8px; }");
    m_pContentLayout = new QVBoxLayout(m_pContent);
    setWidget(m_pScrollArea);
    setWindowTitle(m_Title);
}

// Both titles are built from m_Title, so repeated calls with true do not pile up the arrows.
// Switching off leaves the info text as it was.
void HDRDockWidget::SetHighlighted(bool highlighted) {
    if (!highlighted) {
        setWindowTitle(m_Title);
        return;
    }
    setWindowTitle(">> " + m_Title + " <<");
    QString text;
    GetInfoText(text);
    // Without a main window link the title still changes and the text is dropped.
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get())
        link->UpdateInfoText(text);
}

// The parts of the default layout that depend on the window's width: the tool-bar rows and where the
// docks of the two stages of work stand.
#include "hdrmainwindow.h"

#include "hdrdocks.h"
#include "hdrexposuredockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"

#include <QComboBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {
// The image set of the main tool bar (setupToolBar(true)): 13 buttons and 7 separators, and the send-to
// box when a program of the family is installed.
constexpr int kImageSetButtons = 13;
constexpr int kImageSetSeparators = 7;
} // namespace

int HDRMainWindow::ImageSetToolBarWidth() const {
    QToolButton probe(m_pToolBar);
    probe.setToolButtonStyle(m_pToolBar->toolButtonStyle());
    probe.setIconSize(m_pToolBar->iconSize());
    probe.setIcon(newProjectAct->icon());
    probe.ensurePolished();
    const int spacing = m_pToolBar->style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, m_pToolBar);
    const int separator =
        m_pToolBar->style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, m_pToolBar) + spacing;
    const int handle = m_pToolBar->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, m_pToolBar);
    const int frame =
        2 * (m_pToolBar->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_pToolBar) +
             m_pToolBar->style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_pToolBar));
    int needed = handle + frame + kImageSetButtons * (probe.sizeHint().width() + spacing) +
                 kImageSetSeparators * separator;
    if (!m_lstLumivoNames.isEmpty())
        needed += m_pSendToComboBox->sizeHint().width() + spacing;
    return needed;
}

void HDRMainWindow::ArrangeToolBarsAndDocks() {
    // The preview's tool bar sits beside the main one when both fit in the window's width (the image
    // set being the wider of the main tool bar's two sets); otherwise it gets a row of its own, so that
    // no command hides behind a tool bar's extension button.
    removeToolBarBreak(m_pToolBarImage);
    if (ImageSetToolBarWidth() + m_pToolBarImage->sizeHint().width() > width())
        insertToolBarBreak(m_pToolBarImage);

    // The side docks run the full height of the window, the information dock sits between them under the
    // preview.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // Each stage shows one dock on either side of the preview. The panels have a fixed width; where two
    // of them would leave the picture too little room (small screens), the pair of a stage shares the
    // left side as tabs instead, and the tab brought to the front switches the stage's highlight.
    constexpr int kLeastPreviewWidth = 400;
    if (width() < 2 * HDRDockWidget::DockWidth() + kLeastPreviewWidth) {
        tabifyDockWidget(m_pExposureSeriesDock, m_pHDROperatorDock);
        tabifyDockWidget(m_pPresetsDockWidget, m_pPostProcessingDockWidget);
    } else {
        addDockWidget(Qt::RightDockWidgetArea, m_pHDROperatorDock);
        addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    }
}

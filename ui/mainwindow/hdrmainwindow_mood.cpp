// The later form's way to the expert panel's image-mood group: a switch in the "Bearbeiten" menu.
#include "hdrmainwindow.h"

#include "hdrpostprocessingdockwidget.h"
#include "ppassistant_emotion.h"

#include <QAction>

void HDRMainWindow::createEmotionAssistantAction() {
    emotionAssistantAct =
        makeAction("emotionAssistantAct", "EmotionAssistant", tr("Bildstimmungs-Assistent"), true, true);
    connect(emotionAssistantAct, &QAction::toggled, this, &HDRMainWindow::showEmotionAssistant);
}

void HDRMainWindow::showEmotionAssistant(bool on) {
    HDRPPEmotionAssistant* group =
        m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->EmotionGroup() : nullptr;
    if (!group)
        return;
    group->setVisible(on);
    // While a picture is being tone mapped the panel comes to the front, so the group shows where it
    // opened; before that it waits in the panel for the tone-mapping stage.
    if (on && postProcessingAct && postProcessingAct->isChecked())
        updateDockWidgets(DOCK_EXPERT);
}

// Colour themes and their storage, the link file, help and web pages, and the title.
#include "hdrmainwindow.h"

#include "buildform.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstatistic.h"
#include "hdrstylecodes.h"
#include "options.h"
#include "programfolder.h"
#include "urlopener.h"
#include "userfolder.h"
#include "regularfile.h"
#include "filetext.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSettings>
#include <QUrl>

#include <cstdio>

namespace {
QString styleFile() { return lumivo::userFolder() + "stylecode.ini"; }

// The theme names are keys: each language, German too, gives them a name of its own.
const char* const kThemeNames[] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 1"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 3"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 5"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 6"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 7"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet free")};
} // namespace

QString HDRMainWindow::ThemeName(int i) {
    if (i < 0 || i >= int(sizeof kThemeNames / sizeof *kThemeNames))
        return QString();
    return tr(kThemeNames[i]);
}

QString HDRMainWindow::ReplaceStyleSheetCodes(const QString& sheet) {
    if (lumivo::isLaterForm() && m_iStyleCode == 99)
        return ReplaceFreeStyleCodes(sheet);
    return HDRStyleCodes::Replace(m_iStyleCode, sheet);
}

void HDRMainWindow::setStyleSheetFromCSS() {
    const QString sheet = HDRStyleCodes::ReadStyleSheetResource();
    if (sheet.isEmpty())
        return;
    setStyleSheet(ReplaceStyleSheetCodes(sheet));
    // Widgets that carry a coded sheet of their own (panels, labels, frames, the progress window) take
    // the theme too, so nothing keeps the old one until the next start.
    RestyleCodedWidgets();
    // The start page carries the theme's colours in its text: a new theme draws it anew.
    if (m_pInfoDockWidgetStart && showInfoAct && !showInfoAct->isEnabled())
        showStartPage();
}

void HDRMainWindow::setStyleCodeMenuActTextIcon() {
    if (!m_pStyleMenu)
        return;
    if (HDRStyleCodes::IsTheme(m_iStyleCode)) {
        m_pStyleMenu->setTitle(tr("Styles...") + " (" + ThemeName(m_iStyleCode) + ")");
        m_pStyleMenu->setIcon(QIcon::fromTheme("StyleSheet" + QString::number(m_iStyleCode + 1), QIcon()));
    }
    // The later form's check marks follow the code whatever it is (the free style's action for 99).
    if (lumivo::isLaterForm())
        for (int i = 0; i < 8; ++i)
            styleSheetAct[i]->setChecked(i == 7 ? m_iStyleCode == 99 : m_iStyleCode == i);
}

int HDRMainWindow::StyleCodeFromFolderSettings() const {
    int code = 2;
    if (lumivo::IsRegularFile(styleFile())) {
        const QSettings settings(styleFile(), QSettings::IniFormat);
        code = settings.value("stylecode").toInt();
    }
    std::printf("StyleCodeFromFolderSettings: %d\n", code);
    return code;
}

void HDRMainWindow::StyleCodeToFolderSettings(int code) {
    QSettings settings(lumivo::SettingsPath(styleFile()), QSettings::IniFormat);
    settings.setValue("stylecode", code);
    m_iStyleCode = code;
    SetCurrentStyleCode(code);
    settings.sync();
}

void HDRMainWindow::styleSheetActClicked() {
    if (lumivo::isLaterForm()) {
        const bool changed = chooseLaterFormStyle();
        setStyleCodeMenuActTextIcon(); // the check marks follow the click back too
        if (changed) {
            setStyleSheetFromCSS();
            restyleShownDocument();
        }
        return;
    }
    const int old = StyleCodeFromFolderSettings();
    int code = 0;
    for (int i = 0; i < 6; ++i)
        if (sender() == styleSheetAct[i])
            code = i;
    StyleCodeToFolderSettings(code);
    if (code == old)
        return;
    setStyleCodeMenuActTextIcon();
    setStyleSheetFromCSS();
    restyleShownDocument();
}

void HDRMainWindow::restyleShownDocument() {
    // The window's sheet reaches every widget it styles, and the widgets with a coded sheet of their own
    // (the preview's frame, the expert panel's frame lines) took the theme with it; what drew itself from
    // the calculation core's colours is drawn again here, so that nothing keeps the old theme until the
    // next picture.
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isHidden()) {
        // the HDR-creation stage: its picture is drawn on the theme's background
        if (m_pExposureSeries)
            updateExposureDisplay(false, true, false);
    } else if (m_pPresetsDockWidget) {
        // the tone-mapping stage: the applied preset is chosen again, its tile keeps its highlight
        HDRPresetGroupBox* tile = m_PresetTiles.selectedTile ? m_PresetTiles.selectedTile() : nullptr;
        if (tile && m_pCurrentPostProcessing) {
            tile->labelClicked();
            tile->SetLabelHighlight(true);
            tile->repaint();
        }
    }
    UpdateCompareWindow();
}

void HDRMainWindow::frameColorClicked(bool /*ambient*/) {
    frameColorAct->setText(frameColorAct->isChecked() ? tr("Rahmenfarbe: Ambient")
                                                      : tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::LoadAllLinkIniInformation() {
    m_strCaption.clear();
    const QString file = InstallationFolder() + "/settings/link_hdr.ini";
    if (lumivo::IsRegularFile(file)) {
        const QSettings settings(file, QSettings::IniFormat);
        const QString caption = lumivo::SettingsText(settings, "captiontext", lumivo::ETextKind::Name);
        if (!caption.isEmpty())
            m_strCaption = " - " + caption;
    }
    m_strHomepageAddress = tr("HomepageURL HDR ZIZIZODORA");
    m_strUpdatePageAddress = tr("UpdatepageURL HDR ZIZIZODORA");
}

void HDRMainWindow::homepage() {
    countStatistic("m_iHomepageOpened");
    QString address = tr("Homepage URL");
    address.replace("CODE_HOMEPAGEURL", m_strHomepageAddress, Qt::CaseInsensitive);
    lumivo::openUrl(QUrl(address), this);
}

void HDRMainWindow::updatePage() {
    countStatistic("m_iUpdatepageOpened");
    QString address = tr("UpdatePage URL");
    address.replace("CODE_UPDATEPAGEURL", m_strUpdatePageAddress, Qt::CaseInsensitive);
    lumivo::openUrl(QUrl(address), this);
}

void HDRMainWindow::help() {
    countStatistic("m_iHelpOpened");
    const QString locale =
        COptions::getInstancePtr() ? COptions::getInstancePtr()->GetLocale() : QString("en_GB");
    const QString path = QString(InstallationFolder() + "/help/" + "help%1_" + locale + ".pdf").arg(0);
    std::printf("Öffne: %s\n", path.toUtf8().constData());
    std::fflush(stdout);
    // an installation folder whose name is no valid text is reached through a link that ends with the
    // program: the message names the folder itself
    lumivo::openUrl(QUrl::fromLocalFile(path), this, lumivo::shownPath(path));
}

void HDRMainWindow::updateWindowTitle() {
    QString title = QCoreApplication::translate("Program", "VERSION_NAME") + " " +
                    QCoreApplication::translate("Program", "VERSION_ZIZIZODORA") + " " + m_strCaption;
    if (!m_strProjectPath.isEmpty())
        title += " - " + QString(saveProjectAct->isEnabled() ? "*" : "") + m_strProjectPath;
    setWindowTitle(title);
}

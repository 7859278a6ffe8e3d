// Colour themes and their storage, the link file, help and web pages, the options, and the title.
#include "hdrmainwindow.h"

#include "buildform.h"
#include "hdroptionswindow.h"
#include "postprocessing.h"
#include "hdrstatistic.h"
#include "hdrstylecodes.h"
#include "options.h"
#include "urlopener.h"
#include "userfolder.h"
#include "regularfile.h"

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
} // namespace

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
    // The start page carries the theme's colours in its text: a new theme draws it anew.
    if (m_pInfoDockWidgetStart && showInfoAct && !showInfoAct->isEnabled())
        showStartPage();
}

void HDRMainWindow::setStyleCodeMenuActTextIcon() {
    if (!m_pStyleMenu)
        return;
    if (HDRStyleCodes::IsTheme(m_iStyleCode)) {
        const QString key = "StyleSheet " + QString::number(m_iStyleCode + 1);
        m_pStyleMenu->setTitle(tr("Styles...") + " (" + key + ")");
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
        if (changed)
            setStyleSheetFromCSS();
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
        const QString caption = settings.value("captiontext").toString();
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
    lumivo::openUrl(QUrl(address));
}

void HDRMainWindow::updatePage() {
    countStatistic("m_iUpdatepageOpened");
    QString address = tr("UpdatePage URL");
    address.replace("CODE_UPDATEPAGEURL", m_strUpdatePageAddress, Qt::CaseInsensitive);
    lumivo::openUrl(QUrl(address));
}

void HDRMainWindow::help() {
    countStatistic("m_iHelpOpened");
    const QString locale =
        COptions::getInstancePtr() ? COptions::getInstancePtr()->GetLocale() : QString("en_GB");
    const QString path = QString(InstallationFolder() + "/help/" + "help%1_" + locale + ".pdf").arg(0);
    std::printf("Öffne: %s\n", path.toUtf8().constData());
    std::fflush(stdout);
    lumivo::openUrl(QUrl::fromLocalFile(path));
}

void HDRMainWindow::properties() {
    countStatistic("m_iOptionsOpened");
    m_pOptionsWindow->Run();
    // Applied settings (gamma, calculation mode) change the picture: merge and post-process once.
    if (m_pOptionsWindow->m_bSettingsApplied && m_pExposureSeries) {
        const bool toneMapping = !IsCreationStage();
        operatorUpdatedForced();
        if (toneMapping && m_pCurrentPostProcessing) {
            m_pCurrentPostProcessing->m_bForceUpdate = true;
            updateCurrentPostProcessing();
        }
        if (lumivo::isLaterForm())
            CleanupUndoData(); // the limits may have tightened
    }
}

void HDRMainWindow::updateWindowTitle() {
    QString title = QCoreApplication::translate("Program", "VERSION_NAME") + " " +
                    QCoreApplication::translate("Program", "VERSION_ZIZIZODORA") + " " + m_strCaption;
    if (!m_strProjectPath.isEmpty())
        title += " - " + QString(saveProjectAct->isEnabled() ? "*" : "") + m_strProjectPath;
    setWindowTitle(title);
}

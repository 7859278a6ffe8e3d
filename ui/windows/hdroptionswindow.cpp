#include "hdroptionswindow.h"

#include "MP_state.h"
#include "buildform.h"
#include "modelservices.h"
#include "options.h"
#include "userfolder.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace {
const char* const PATH_KEYS[] = {"paths/projects", "paths/series", "paths/single", "paths/results"};
const char* const EXTERNAL_KEYS[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                     "external/editor_ele11"};
const char* const MAC_EDITORS[] = {"", "com.adobe.photoshop", "com.adobe.lightroom4",
                                   "com.adobe.photoshopelements"};
} // namespace

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("options_window");
    setWindowTitle(tr("Einstellungen"));
    auto* layout = new QFormLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_pPaths[i] = new QLineEdit(this);
        layout->addRow(QString(PATH_KEYS[i]), m_pPaths[i]);
    }
    for (int i = 0; i < 4; ++i) {
        m_pExternals[i] = new QLineEdit(this);
        m_pExternalChecks[i] = new QCheckBox(this);
        layout->addRow(m_pExternalChecks[i], m_pExternals[i]);
        connect(m_pExternalChecks[i], &QCheckBox::clicked, this, [this, i] {
            m_iExternalIndex = i;
            for (int k = 0; k < 4; ++k)
                m_pExternalChecks[k]->setChecked(k == i);
        });
    }
    m_pGammaSpinBox = new QDoubleSpinBox(this);
    m_pGammaSpinBox->setRange(0.1, 9.9);
    m_pGammaSpinBox->setDecimals(1);
    m_pGammaSpinBox->setSingleStep(0.1);
    layout->addRow(m_pGammaSpinBox);
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), this);
    layout->addRow(m_pGammaViewCheckBox);
    m_pOpenCLCheckBox = new QCheckBox("OpenCL", this);
    m_pOpenCLCheckBox->setEnabled(lumivo::isLaterForm() && MP_UI_GetCalcForceMode() != MP_CALCMODE_CPU);
    layout->addRow(m_pOpenCLCheckBox);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    layout->addRow(m_pApplyButton);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

    g_pOptionsWindow = this;
    defaultClickedSelective(true, true);
    if (!QFileInfo::exists(SettingsFile()))
        applyClicked();
    FromSettings();
    applyClicked();
}

HDROptionsWindow::~HDROptionsWindow() {
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

QString HDROptionsWindow::SettingsFile() { return lumivo::userFolder() + "options.ini"; }

QString HDROptionsWindow::GetPath(EPaths path) const {
    const QString text = m_pPaths[path]->text();
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::GetExternal(EExternals external) const {
    const QString text = m_pExternals[external]->text();
    if (!lumivo::isLaterForm())
        return text;
    return QFileInfo(text).isFile() && text.right(4).toLower() == ".exe" ? text : QString();
}

void HDROptionsWindow::defaultClickedSelective(bool programPage, bool calculationPage) {
    if (programPage) {
        for (int i = 0; i < 4; ++i) {
            m_pPaths[i]->clear();
            m_pExternals[i]->setText(lumivo::isLaterForm() ? QString() : QString(MAC_EDITORS[i]));
        }
        m_iExternalIndex = 0;
        for (int i = 0; i < 4; ++i)
            m_pExternalChecks[i]->setChecked(i == 0);
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
    }
    (void)calculationPage; // the calculation page's controls come with the window's pages
}

void HDROptionsWindow::FromSettings() {
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    for (int i = 0; i < 4; ++i)
        m_pPaths[i]->setText(settings.value(PATH_KEYS[i]).toString());
    m_pExternals[0]->setText(settings.value(EXTERNAL_KEYS[0]).toString());
    for (int i = 1; i < 4; ++i)
        if (settings.contains(EXTERNAL_KEYS[i]))
            m_pExternals[i]->setText(settings.value(EXTERNAL_KEYS[i]).toString());
    // A stored index outside the four rows would select no editor at all; keep the first then.
    const int index = settings.value("external/index", 0).toInt();
    m_iExternalIndex = index >= 0 && index < 4 ? index : 0;
    for (int i = 0; i < 4; ++i)
        m_pExternalChecks[i]->setChecked(i == m_iExternalIndex);
    if (settings.contains("gamma/value"))
        m_pGammaSpinBox->setValue(settings.value("gamma/value").toFloat());
    m_pGammaViewCheckBox->setChecked(settings.value("gamma/view", false).toBool());
    modelservices::SetDisplayGammaView(m_pGammaViewCheckBox->isChecked());
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        m_pOpenCLCheckBox->setChecked(settings.value("OpenCL/activated", 0).toBool());
    if (MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE)
        m_pOpenCLCheckBox->setChecked(true);
}

void HDROptionsWindow::applyClicked() {
    m_bSettingsApplied = true;
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.clear();
    for (int i = 0; i < 4; ++i)
        settings.setValue(PATH_KEYS[i], m_pPaths[i]->text());
    for (int i = 0; i < 4; ++i)
        settings.setValue(EXTERNAL_KEYS[i], m_pExternals[i]->text());
    settings.setValue("external/index", m_iExternalIndex);
    settings.setValue("gamma/value", m_pGammaSpinBox->value());
    MP_UI_SetHDRGammaValue(static_cast<float>(m_pGammaSpinBox->value()));
    settings.setValue("gamma/view", m_pGammaViewCheckBox->isChecked());
    modelservices::SetDisplayGammaView(m_pGammaViewCheckBox->isChecked());
    if (COptions* options = COptions::getInstancePtr())
        options->SetLocale(options->GetLocale());
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    settings.setValue("OpenCL/activated", static_cast<int>(m_pOpenCLCheckBox->checkState()));
    settings.sync();
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::showEvent(QShowEvent* event) {
    m_bSettingsApplied = false;
    m_pApplyButton->setEnabled(true);
    QDialog::showEvent(event);
}

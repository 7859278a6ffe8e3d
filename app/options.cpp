/*
 * Chooses the interface language at start-up and owns the translators that carry it. init takes
 * the stored or the system locale, falls back until a catalogue proves usable, loads Qt's texts to
 * match and stores the result; the application uses the translators only once InstallTranslators
 * has run. SetLocale changes the stored choice and the current name but loads nothing, so m_Locale
 * can run ahead of m_TextLocale, which moves only in init. The overrides for folder and system
 * locale name count only when set before init.
 */
#include "options.h"

#include "buildform.h"
#include "regularfile.h"
#include "filetext.h"
#include "hdrdialogs.h"
#include "programfolder.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdio>

COptions* COptions::m_pInstance = nullptr;

namespace {
QString s_TranslationsFolder;
QString s_SystemLocaleName;

QString languageFile() { return lumivo::userFolder() + "language.ini"; }

// The later program maps regional variants of its three main languages onto them.
QString mapRegionalVariant(QString name) {
    // A listed variant is replaced whatever its case, so "de_AT" and "de_at" both give "de_DE". An
    // unlisted name passes unchanged and is left to the caller's check.
    static const char* const toGerman[] = {"de_AT", "de_CH", "de_LU", "de_LI"};
    static const char* const toBritish[] = {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE",
                                            "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"};
    static const char* const toFrench[] = {"fr_BE", "fr_CA", "fr_LU", "fr_CH"};
    for (const char* v : toGerman)
        name.replace(QLatin1String(v), QLatin1String("de_DE"), Qt::CaseInsensitive);
    for (const char* v : toBritish)
        name.replace(QLatin1String(v), QLatin1String("en_GB"), Qt::CaseInsensitive);
    for (const char* v : toFrench)
        name.replace(QLatin1String(v), QLatin1String("fr_FR"), Qt::CaseInsensitive);
    return name;
}

// translate gives an empty text when it finds no entry, so a catalogue that loads but lacks the
// program's name counts as absent.
bool translatesProgramName(const QTranslator& translator) {
    return !translator.isEmpty() && !translator.translate("Program", "VERSION_NAME").isEmpty();
}
} // namespace

COptions::COptions() : m_pTranslator(new QTranslator), m_pQtTranslator(new QTranslator) {}
COptions::~COptions() {
    // A QTranslator takes itself out of the application when deleted, so installed ones need no
    // removal first.
    delete m_pQtTranslator;
    delete m_pTranslator;
}

COptions* COptions::getInstance() {
    if (!m_pInstance)
        m_pInstance = new COptions;
    return m_pInstance;
}

// Pointers from getInstance and GetTranslator end here; the next getInstance builds a fresh object
// that needs its own init.
void COptions::destroy() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

const QStringList& COptions::Locales() {
    // The order matters: init takes the first locale here with a usable catalogue when the chosen
    // one has none.
    static const QStringList locales = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};
    return locales;
}

QString COptions::TranslationsFolder() {
    if (!s_TranslationsFolder.isEmpty())
        return s_TranslationsFolder;
    return lumivo::installationFolder() + "/translations";
}

void COptions::SetTranslationsFolder(const QString& folder) { s_TranslationsFolder = folder; }
void COptions::SetSystemLocaleName(const QString& name) { s_SystemLocaleName = name; }

bool COptions::CheckValidLocale(const QString& locale) { return Locales().contains(locale); }

// QTranslator::load also tries shortened names, so a "hdrlumivo_de" file can serve "de_DE".
bool COptions::LoadCatalogue(QTranslator& translator, const QString& locale) const {
    return translator.load("hdrlumivo_" + locale, TranslationsFolder());
}

bool COptions::IsLocaleAvailable(const QString& locale) const {
    // A translator of its own, so that testing a locale leaves the texts in use untouched.
    QTranslator probe;
    return LoadCatalogue(probe, locale) && translatesProgramName(probe);
}

void COptions::init() {
    previewMode = true;
    realTimeMode = true;

    QString candidate;
    // a pipe or a device in the file's place counts as no stored choice
    if (lumivo::IsRegularFile(languageFile())) {
        const QSettings settings(languageFile(), QSettings::IniFormat);
        candidate = lumivo::SettingsText(settings, "locale", lumivo::ETextKind::Name);
    } else {
        candidate = s_SystemLocaleName.isEmpty() ? QLocale::system().name() : s_SystemLocaleName;
        if (lumivo::isLaterForm())
            candidate = mapRegionalVariant(candidate);
    }
    // Catches an unknown stored value as well as an unsupported system locale. With "de_AT" from
    // the system, the later program arrives here with "de_DE", while the first one still has
    // "de_AT" and gets "en_GB".
    if (!CheckValidLocale(candidate))
        candidate = "en_GB";
    m_Locale = candidate;

    LoadCatalogue(*m_pTranslator, m_Locale);
    // When no catalogue in the list is usable either, m_Locale keeps the candidate and the source
    // texts show.
    if (!translatesProgramName(*m_pTranslator)) {
        for (const QString& locale : Locales()) {
            if (IsLocaleAvailable(locale)) {
                m_Locale = locale;
                LoadCatalogue(*m_pTranslator, m_Locale);
                break;
            }
        }
    }
    LoadQtCatalogue();
    // Must precede the next call, since TextLocale answers from this field.
    m_TextLocale = m_Locale;
    HDRFileDialog::SetShownLocale(TextLocale());
    std::printf("Selected Locale: %s\n", qPrintable(m_Locale));
    std::fflush(stdout);
    // Stores the language really chosen, fallbacks included, so that from the next start on the
    // file decides and not the system.
    SetLocale(m_Locale);
}

// Qt's catalogues leave out the names its file dialogs give a folder, a drive and an unknown entry in their
// type column; the program's own catalogues carry them under Qt's context.
[[maybe_unused]] const char* const kQtTextsOurCataloguesGive[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

void COptions::LoadQtCatalogue() {
    // English needs nothing: Qt's source texts are English. An installation may ship Qt's catalogues
    // beside its own; otherwise they come from where Qt keeps them.
    if (m_Locale.startsWith("en_") ||
        (!m_pQtTranslator->load(QLocale(m_Locale), "qtbase", "_", TranslationsFolder()) &&
         !m_pQtTranslator->load(QLocale(m_Locale), "qtbase", "_",
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))))
        (void)m_pQtTranslator->load(QString()); // forgets the previous language's texts
}

QLocale COptions::TextLocale() const { return m_TextLocale.isEmpty() ? QLocale() : QLocale(m_TextLocale); }

void COptions::InstallTranslators() const {
    // Qt asks the translator installed last first, so the program's own texts win over Qt's.
    // Removing each one beforehand keeps a repeated call from listing it twice.
    for (QTranslator* translator : {m_pQtTranslator, m_pTranslator}) {
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
}

void COptions::SetLocale(const QString& locale) {
    // An unknown name is dropped silently and the stored choice stays.
    if (!CheckValidLocale(locale))
        return;
    QSettings settings(lumivo::SettingsPath(languageFile()), QSettings::IniFormat);
    settings.setValue("locale", locale);
    settings.sync();
    m_Locale = locale;
}

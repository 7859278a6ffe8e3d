// Every user-visible text of the tree must have a finished entry in each of the five translated catalogues:
// lupdate collects the texts into a scratch copy of each, and any entry it leaves unfinished or empty fails.
// Every key among them must have a German text, the fallback of systems without a catalogue.
#include "app_fixture.h"

#include "catalogue_texts.h"
#include "hdrprogresswindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

using apptest::AppTest;

namespace {

using cataloguetest::SMessage;

QString sourceCatalogue(const char* locale) {
    return QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_" + locale + ".ts";
}

TEST_F(AppTest, EnglishCatalogueCoversEveryText) {
    for (const char* locale : {"en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString copy = scratch.path() + "/hdrlumivo_" + locale + ".ts";
        ASSERT_TRUE(QFile::copy(sourceCatalogue(locale), copy)) << locale;
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        // Only the source folders: build trees beside them hold generated code and other builds.
        QStringList arguments = {"-silent", "-no-obsolete", "-locations", "none", "-extensions", "h,cpp"};
        for (const char* folder : {"app", "ui", "model", "calc"}) {
            const QString path = QString(LUMIVO_SOURCE_DIR) + "/" + folder;
            if (QDir(path).exists())
                arguments << path;
        }
        arguments << "-ts" << copy;
        QProcess lupdate;
        lupdate.start(LUMIVO_LUPDATE, arguments);
        ASSERT_TRUE(lupdate.waitForFinished(60000)) << locale << ": lupdate did not finish";
        ASSERT_EQ(lupdate.exitCode(), 0) << locale << ": " << lupdate.readAllStandardError().constData();

        QList<SMessage> messages;
        ASSERT_TRUE(cataloguetest::readCatalogue(copy, &messages)) << locale;
        EXPECT_GT(messages.size(), 0) << locale;
        int missing = 0;
        for (const SMessage& m : messages) {
            if (!m.unfinished && !m.translation.isEmpty())
                continue;
            // A few named per catalogue, then the count: an empty catalogue stays readable.
            if (++missing <= 5)
                ADD_FAILURE() << "no finished " << locale << " translation: context \""
                              << qPrintable(m.context) << "\", text \"" << qPrintable(m.source) << "\"";
        }
        EXPECT_EQ(missing, 0) << locale << ": texts without a finished translation";
    }
}

// German is the fallback of every system without a catalogue of its own: a source text that is a key
// (a version name, a tool tip, the start page, an address) must have its German text, and that text
// is shaped like a key only where the English one is too (the address placeholders).
TEST_F(AppTest, GermanCatalogueGivesEveryKeyItsText) {
    QList<SMessage> english, german;
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("en_GB"), &english));
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("de_DE"), &german));
    QHash<QPair<QString, QString>, SMessage> byKey;
    for (const SMessage& m : german)
        byKey.insert({m.context, m.source}, m);
    int keys = 0;
    for (const SMessage& e : english) {
        if (!cataloguetest::looksLikeKey(e.source))
            continue;
        ++keys;
        const SMessage g = byKey.value({e.context, e.source});
        if (g.translation.isEmpty() || g.unfinished)
            ADD_FAILURE() << "no German text for the key \"" << qPrintable(e.source) << "\" (context "
                          << qPrintable(e.context) << ")";
        else
            EXPECT_EQ(cataloguetest::looksLikeKey(g.translation), cataloguetest::looksLikeKey(e.translation))
                << "German \"" << qPrintable(g.translation) << "\" against English \""
                << qPrintable(e.translation) << "\"";
    }
    EXPECT_GT(keys, 0);
    // Every German entry answers a text the program still has.
    QSet<QPair<QString, QString>> englishSources;
    for (const SMessage& e : english)
        englishSources.insert({e.context, e.source});
    for (const SMessage& g : german)
        EXPECT_TRUE(englishSources.contains({g.context, g.source}))
            << "German entry for a text the program no longer has: " << qPrintable(g.source);
}

TEST_F(AppTest, BuiltCataloguesTranslateTheProgramName) {
    // Each catalogue counts as present; German keeps its own, or it would drop out of the language list.
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("hdrlumivo_") + locale, LUMIVO_TRANSLATIONS_DIR)) << locale;
        EXPECT_FALSE(translator.translate("Program", "VERSION_NAME").isEmpty()) << locale;
    }
    // The American catalogue is the British texts, the German one turns keys into German.
    const struct {
        const char* locale;
        const char* context;
        const char* source;
        const char* expected;
    } texts[] = {
        {"en_US", "HDRMainWindow", "Startseite", "Start page"},
        {"en_US", "Program", "VERSION_ZIZIZODORA", "Zizizodora Edition"},
        {"de_DE", "HDRMainWindow", "HDR Lumivo updatePage", "HDR Lumivo Aktualisierungsseite"},
        {"de_DE", "HDRHistogramDockWidget", "tooltip Histogramm Rotanteil", "Rotkanal zeigen"},
        {"fr_FR", "HDRMainWindow", "Startseite", "Page d'accueil"},
        {"fr_FR", "Program", "VERSION_ZIZIZODORA", "Zizizodora Edition"},
    };
    for (const auto& t : texts) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("hdrlumivo_") + t.locale, LUMIVO_TRANSLATIONS_DIR)) << t.locale;
        EXPECT_EQ(translator.translate(t.context, t.source).toStdString(), t.expected)
            << t.locale << " " << t.source;
    }
    QTranslator english;
    ASSERT_TRUE(english.load("hdrlumivo_en_GB", LUMIVO_TRANSLATIONS_DIR));
    EXPECT_EQ(english.translate("HDRProgressWindow", "Fortfahren"), "Continue");
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(ProgressCategoryTitle(PROGRESS_HDR), "HDR creation");
    EXPECT_TRUE(ProgressCategoryTitle(PROGRESS_GENERAL).isEmpty());
    EXPECT_TRUE(ProgressCategoryTitle(99).isEmpty());
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(ProgressCategoryTitle(PROGRESS_HDR), "HDR Erzeugung");
}

} // namespace

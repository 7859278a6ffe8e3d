// Every user-visible text of the tree must have a finished English entry: lupdate collects the texts
// into a scratch copy of the en_GB catalogue, and any entry it leaves unfinished or empty fails the test.
#include "app_fixture.h"

#include "hdrprogresswindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

using apptest::AppTest;

namespace {

struct SEntry {
    QString context;
    QString source;
};

// Messages whose translation lupdate marks unfinished, or that have no text.
QList<SEntry> unfinishedEntries(const QString& tsFile, int* total) {
    QList<SEntry> missing;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {{"<file>", tsFile}};
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    *total = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == "vanished" || type == "obsolete")
                continue;
            ++*total;
            if (type == "unfinished" || text.isEmpty())
                missing.append({context, source});
        }
    }
    return missing;
}

TEST_F(AppTest, EnglishCatalogueCoversEveryText) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString source = QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_en_GB.ts";
    const QString copy = scratch.path() + "/hdrlumivo_en_GB.ts";
    ASSERT_TRUE(QFile::copy(source, copy));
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
    ASSERT_TRUE(lupdate.waitForFinished(60000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().constData();

    int total = 0;
    const QList<SEntry> missing = unfinishedEntries(copy, &total);
    EXPECT_GT(total, 0);
    for (const SEntry& e : missing)
        ADD_FAILURE() << "no finished en_GB translation: context \"" << qPrintable(e.context) << "\", text \""
                      << qPrintable(e.source) << "\"";
}

TEST_F(AppTest, BuiltCataloguesTranslateTheProgramName) {
    for (const char* locale : {"en_GB", "de_DE"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("hdrlumivo_") + locale, LUMIVO_TRANSLATIONS_DIR)) << locale;
        EXPECT_FALSE(translator.translate("Program", "VERSION_NAME").isEmpty()) << locale;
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

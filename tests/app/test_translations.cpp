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
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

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
// (a version name, a tool tip, the start page, an address, a text tagged with its widget) or that is
// worded in English must have its German text, and that text is shaped like a key only where the English
// one is too (the address placeholders), and holds no English word.
TEST_F(AppTest, GermanCatalogueGivesEveryKeyItsText) {
    QList<SMessage> english, german;
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("en_GB"), &english));
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("de_DE"), &german));
    QHash<QPair<QString, QString>, SMessage> byKey;
    for (const SMessage& m : german)
        byKey.insert({m.context, m.source}, m);
    int keys = 0;
    for (const SMessage& e : english) {
        if (!cataloguetest::looksLikeKey(e.source) && !cataloguetest::hasEnglishWord(e.source))
            continue;
        ++keys;
        const SMessage g = byKey.value({e.context, e.source});
        if (g.translation.isEmpty() || g.unfinished)
            ADD_FAILURE() << "no German text for the key \"" << qPrintable(e.source) << "\" (context "
                          << qPrintable(e.context) << ")";
        else {
            EXPECT_TRUE(!cataloguetest::looksLikeKey(g.translation) ||
                        cataloguetest::looksLikeKey(e.translation))
                << "German \"" << qPrintable(g.translation) << "\" against English \""
                << qPrintable(e.translation) << "\"";
            EXPECT_FALSE(cataloguetest::hasEnglishWord(g.translation))
                << "English in the German text \"" << qPrintable(g.translation) << "\"";
        }
    }
    EXPECT_GT(keys, 0);
    // Every German entry answers a text the program still has.
    QSet<QPair<QString, QString>> englishSources, germanPlain;
    for (const SMessage& e : english)
        englishSources.insert({e.context, e.source});
    for (const SMessage& g : german) {
        EXPECT_TRUE(englishSources.contains({g.context, g.source}))
            << "German entry for a text the program no longer has: " << qPrintable(g.source);
        if (g.comment.isEmpty())
            germanPlain.insert({g.context, g.source});
    }
    // A word given its German form under one slider's name ("gering" as "klein" beside "Radius") also has
    // its plain entry: without one, the other sliders that use the word would find the listed form.
    for (const SMessage& g : german)
        EXPECT_TRUE(g.comment.isEmpty() || germanPlain.contains({g.context, g.source}))
            << "German \"" << qPrintable(g.source) << "\" under \"" << qPrintable(g.comment)
            << "\" without its plain entry (context " << qPrintable(g.context) << ")";
}

// What a reader sees follows the spelling of the language. German (the German catalogue's text, else the
// source) joins an abbreviation or the program's name to a noun with a hyphen ("HDR-Erzeugung", not
// "HDR Erzeugung"), and writes JPEG in capitals; French and German keep a number apart from its per cent
// sign by a space ("100 %"). Wordings a native reader stumbled over are gone from every text of their
// language, and the mended wording is there: German typos, one word for one thing (Preset, Vorschau, OK),
// hyphenated compounds, slider ends that pair, and in every language filter names and tool tips that say
// what the filter does.
TEST_F(AppTest, TextsFollowTheSpellingOfTheirLanguage) {
    QList<SMessage> english, german, french;
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("en_GB"), &english));
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("de_DE"), &german));
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("fr_FR"), &french));
    QHash<QPair<QString, QString>, QString> germanText;
    for (const SMessage& m : german)
        if (!m.unfinished && !m.translation.isEmpty())
            germanText.insert({m.context, m.source}, m.translation);
    // Markup parts lines, as a reader sees them: a heading and the paragraph after it are no compound.
    const auto shown = [](QString text) { return text.replace(QRegularExpression("<[^>]*>"), "\n"); };
    static const QRegularExpression unjoined(
        R"((\b[A-Z]{2,}|\bHDR Lumivo) (?!Lumivo\b)[A-ZÄÖÜ][a-zäöüß]+|\bJpe?g\b)",
        QRegularExpression::UseUnicodePropertiesOption);
    for (const SMessage& e : english) {
        const QString text = shown(germanText.value({e.context, e.source}, e.source));
        const QRegularExpressionMatch match = unjoined.match(text);
        EXPECT_FALSE(match.hasMatch())
            << "German \"" << qPrintable(match.captured(0)) << "\" in \"" << qPrintable(text.simplified())
            << "\" (context " << qPrintable(e.context) << ")";
    }
    static const QRegularExpression percent(R"(\d%)");
    for (const SMessage& f : french)
        EXPECT_FALSE(f.translation.contains(percent))
            << "French \"" << qPrintable(f.translation) << "\" (context " << qPrintable(f.context) << ")";

    // Every text a reader of the language sees, as plain text: German its catalogue's text or the source,
    // and its help.
    // The About text's heading is opened and closed by the program around the version line: no catalogue
    // closes it a second time.
    const auto isAbout = [](const SMessage& m) {
        return m.context == "HDRAboutWindow" && m.source == "About copyright text & links";
    };
    QHash<QString, QStringList> shownTexts;
    for (const SMessage& e : english) {
        const QString text = germanText.value({e.context, e.source}, e.source);
        EXPECT_FALSE(isAbout(e) && text.contains("</H4>", Qt::CaseInsensitive)) << qPrintable(text);
        shownTexts["de_DE"] << cataloguetest::plainText(text);
    }
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QFile help(QString(LUMIVO_SOURCE_DIR) + "/resources/help/help_" + locale + ".html");
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << locale;
        shownTexts[locale] << cataloguetest::plainText(QString::fromUtf8(help.readAll()));
    }
    for (const char* locale : {"en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QList<SMessage> messages;
        ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue(locale), &messages)) << locale;
        for (const SMessage& m : messages) {
            EXPECT_FALSE(isAbout(m) && m.translation.contains("</H4>", Qt::CaseInsensitive))
                << locale << ": " << qPrintable(m.translation);
            shownTexts[locale] << cataloguetest::plainText(m.translation);
        }
    }
    const struct {
        const char* locale;
        const char* old;    // a pattern no text of the language may show
        const char* mended; // a text at least one of them shows
    } wordings[] = {
        // typos
        {"de_DE", "passene", "nicht die passende Auflösung"},
        {"de_DE", "Order wird", "Ordner wird nach Belichtungsreihen durchsucht"},
        {"de_DE", "gringe", "blasse Farbe"},
        {"de_DE", "Vergeben sie", "Vergeben Sie einen neuen Namen:"},
        {"de_DE", "Korrekturfenster Öffnen", "Korrekturfenster öffnen"},
        {"de_DE", "wieder hergestellt", "Masterbild wird wiederhergestellt"},
        {"de_DE", "Percentile", "Perzentile anpassen"},
        {"de_DE", "Tonung", "Struktur (Tönung)"},
        {"de_DE", "Leerzeiger", "weil seine Bilddaten fehlen; laden Sie die Belichtungsreihe neu"},
        // one name for one thing
        {"de_DE", "Voreinstellung|[Vv]orgabe", "Presets kombinieren..."},
        {"de_DE", "Preview", "Vorschaumodus! Neu berechnen?"},
        {"de_DE", R"(\bOk\b)", "OK"},
        {"de_DE", "Chrominance|Luminance", "Entrauschen Chrominanz (HD)"},
        // compounds, and the per cent sign set apart
        {"de_DE", "Belichtungsreihen Optimierung", "Belichtungsreihen-Optimierung abgeschlossen"},
        {"de_DE", "Gamma Korrektur", "Gammakorrektur"},
        {"de_DE", "Tonemapping Optionen", "Tonemapping-Optionen"},
        {"de_DE", "Undo Stufen", "Undo-Stufen in Projekten speichern"},
        {"de_DE", "Sepia Tönung", "Sepia-Tönung"},
        {"de_DE", "Schwarz/Weißpunkt", "Automatischer Schwarz-/Weißpunkt"},
        {"de_DE", R"((?<![%\d])\d+%)", "(0 bis 100 %)"},
        // the mood assistant's slider ends pair
        {"de_DE", R"(\b(cool|aufgebracht|abschweifend|glamour)\b)", "Von kühl bis feurig"},
        {"de_DE", "^alt$", "Von diffus bis fokussiert"},
        {"fr_FR",
         "^(calme|agité|distrait|concentré)$|^(Calme|Agité|Distrait) &|& (calme|distrait|concentré)$",
         "De frais à flamboyant"},
        {"fr_FR", "De calme à agité|De distrait à concentré", "De vaporeux à précis"},
        // filter names and tool tips that say what the filter does
        {"de_DE", "^(Verformung|graue Tinte|Licht/Schatten färben)$", "Zoom-Unschärfe"},
        {"de_DE", "beigemischt wird|stärker hellt", "bis stark (ganz gefiltert)"},
        {"de_DE", "gedrehten? (Stein)?[Tt]extur|spreizt das|nimmt dafür das Bild|die ihm Helligkeit",
         "wie ein Projektor auf eine unebene Fläche"},
        {"en_GB", "^(Warp|Grey Tint|Colour Highlights/Shadows)$", "Zoom Blur"},
        {"en_US", "^(Warp|Gray Tint|Color Highlights/Shadows)$", "Mix In White"},
        {"en_GB", "more brightens|how much of the result is mixed in", "from weak (picture unchanged)"},
        {"fr_FR", "^(Déformation|Nuance de gris|Virage partiel|Vitre)$", "Flou de zoom"},
        {"fr_FR", "Atténuation de la lumière|plus éclaircit le canal|fuyantes horizontales|est renforcée",
         "Concentration de la lumière"},
        {"fr_FR", R"(l'ombre\.)", "le relief du verre dévie l'image"},
        {"it_IT", "^(Deformazione|Tinta grigia|Colora luci/ombre|Angoli)$", "Sfocatura zoom"},
        {"it_IT", "più schiarisce|Attenuazione luce|Angoli da|“Angoli”", "Arrotondamento"},
        {"es_ES", "^(Deformar|Tinte gris|Color de luces/sombras)$", "Desenfoque de zoom"},
        {"es_ES", "más aclara|Atenuación de luz", "Concentración de luz"},
        // the right word
        {"de_DE", "eingeladen", "Belichtungsreihen geladen"},
        {"de_DE", R"(\bgewogen)", "Gewichteter Schwarz-/Weißpunkt"},
        {"de_DE", "Gewichtungsmaps?", "Erzeuge Gewichtungsbilder"},
        {"de_DE", "Ambient", "Rahmenfarbe: aus dem Bild"},
        {"de_DE", "JPEG 16-Bit", "JPEG 2000 16-Bit (*.jp2)"},
        {"en_GB", "JPEG 16-bit", "JPEG 2000 16-bit (*.jp2)"},
        {"fr_FR", "JPEG 16 bits", "JPEG 2000 16 bits (*.jp2)"},
        {"it_IT", "JPEG 16 bit", "JPEG 2000 16 bit (*.jp2)"},
        {"es_ES", "JPEG 16 bits", "JPEG 2000 16 bits (*.jp2)"},
        {"de_DE", "Lichtschärfe", "Lichtbündelung"},
        {"en_GB", "[Ll]ight falloff", "Light Concentration"},
        {"en_US", "[Ll]ight falloff", "Light Concentration"},
        // a filter name, a list entry and a menu entry begin in capitals, as their neighbours do; the
        // stack's menu says "einschalten"/"ausschalten" throughout, and the stack's title and its tip
        // name the same thing
        {"de_DE",
         R"(^(automatischer|manueller) (lokaler )?(Schwarz|Weiß|RGB)|^(kantenerhaltende|chromatische Aberrationen|)"
         R"(gerichtete|künstlerischer|gewichteter) )",
         "Kantenerhaltende Weichzeichnung"},
        {"de_DE", "^bedeckter Himmel$", "Bedeckter Himmel"},
        {"de_DE", "^(aktivieren|deaktivieren|zurücksetzen)$", "Ausschalten"},
        {"de_DE", "^gewählte Filter$", "Gewählte Filter"},
        {"de_DE", "Operatoren? des aktuellen Presets|einen Operator", "Die Filter des aktuellen Presets"},
        {"en_GB", "operators of the current preset|an operator on", "The filters of the current preset"},
        // slider ends that pair, and the tips that quote them
        {"de_DE", "^(geringer|bleichen|Neumond|solide)$|„(geringer|bleichen|Neumond|solide|Folie)“|Radius von „gering“",
         "Radius von „klein“ bis „groß“"},
        {"de_DE", "von „solide“", "Transparenz von „deckend“ bis „durchsichtig“"},
        {"de_DE", "„geringer“", "Gammakorrektur von „schwächer“ bis „stärker“"},
        {"de_DE", "„tief“ bis „bleichen“", "Schatten von „tief“ bis „ausgebleicht“"},
        {"de_DE", "„zunehmend“ bis „Neumond“", "Phase von „zunehmend“ bis „abnehmend“"},
        {"en_GB", "“(bleach|new moon|solid|Plastic Wrap)”|Radius from “low”", "Radius from “small” to “large”"},
        {"fr_FR", R"(«\s*(blanchir|nouvelle lune|Film plastique)\s*»|Rayon de «\s*faible)", "décroissante"},
        {"it_IT", "“(sbianca|luna nuova|pieno|Pellicola plastica)”|Raggio da “basso”", "Raggio da “piccolo” a “grande”"},
        {"es_ES", "“(blanquear|luna nueva|sólido|Envoltura plástica)”|Radio de “bajo”", "Radio de “pequeño” a “grande”"},
        // filters named for what they do, not for the defect they remove or a film
        {"de_DE", "^(Schleierblendung|Doppler|Bubble-Tea|Sin City|Sin City Invers)$", "Dunst entfernen"},
        {"de_DE", "Tauscht an Kanten", "Verdoppelt die Kanten"},
        {"en_GB", "^(Veiling Glare|Doppler|Bubble Tea|Sin City|Sin City Inverse)$|[Vv]eiling glare", "Remove Haze"},
        {"en_US", "^(Veiling Glare|Doppler|Bubble Tea|Sin City|Sin City Inverse)$|[Vv]eiling glare", "Keep One Color"},
        {"fr_FR", "^(Voile lumineux|Doppler|Bubble tea|Sin City|Sin City inversé)$", "Supprimer la brume"},
        {"it_IT", "^(Velatura|Doppler|Bubble tea|Sin City|Sin City inverso)$", "Rimuovi foschia"},
        {"es_ES", "^(Velo de luz|Doppler|Bubble tea|Sin City|Sin City inverso)$", "Eliminar neblina"},
        // the noise and smoothing filters' slider is named for what it raises, in its tips too
        {"de_DE", "Schärfe von „scharf“|„Schärfe“ (reicht von scharf|bestimmt, wie weich|bestimmt die Stärke|die Gewichtung)",
         "Glättung von „schwach“ bis „stark“ (0 bis 100 %)"},
        {"en_GB", "Sharpness from “sharp”|“Sharpness” (runs from sharp|sets how soft|sets the strength|how the neighbours)",
         "Smoothing from “weak” to “strong” (0 to 100%)"},
        {"en_US", "Sharpness from “sharp”|“Sharpness” (runs from sharp|sets how soft|sets the strength|how the neighbors)",
         "Smoothing from “weak” to “strong” (0 to 100%)"},
        {"fr_FR", R"(Netteté de «\s*net\s*»|«\s*Netteté\s*» (va de net|règle la douceur|règle la force|la pondération))",
         "Lissage de « faible » à « fort » (0 à 100 %)"},
        {"it_IT", "Nitidezza da “netto”|“Nitidezza” (va da netto|regola la morbidezza|regola la forza|il peso dei vicini)",
         "Ammorbidimento da “debole” a “forte” (da 0 a 100%)"},
        {"es_ES", "Nitidez de “nítido”|“Nitidez” (va de nítido|regula la suavidad|regula lo suave|regula la fuerza|el peso de los)",
         "Suavizado de “débil” a “fuerte” (0 a 100%)"},
        // the painting filters' brushwork, the centre light's aspect ratio as the vignette's, the wave's sliders
        // begin in capitals as their neighbours do
        {"de_DE", R"(^(Aspekt|(horizontale|vertikale) (Frequenz|Amplitude))\b|„Schärfe“, wie grob|^Schärfe von „fein“)",
         "Malweise von „fein“ bis „grob“ (1 bis 100 %)"},
        {"de_DE", "^Aspekt", "Horizontale Frequenz von „niedrig“ bis „hoch“ (1 bis 100 %)"},
        {"en_GB", "^Sharpness from “fine”|“Sharpness” how coarsely|^Aspect from", "Brushwork from “fine” to “coarse”"},
        {"en_US", "^Sharpness from “fine”|“Sharpness” how coarsely|^Aspect from", "Brushwork from “fine” to “coarse”"},
        {"fr_FR", R"(^Netteté de «\s*fin|«\s*Netteté\s*» va de touches|^Aspect de)", "Touche de « fine » à « grossière »"},
        {"it_IT", "^Nitidezza da “fine”|“Nitidezza” va da pennellate|^Aspetto da", "Pennellata da “fine” a “grossa”"},
        {"es_ES", "^Nitidez de “fin|“Nitidez” va de pinceladas|^Aspecto de", "Pincelada de “fina” a “gruesa”"},
        // French words for the performance test and the application's identifier, and the elision
        {"fr_FR", "[Bb]enchmark|[Bb]undle", "Test de performance"},
        {"fr_FR", "de Outils", "d'Outils › Développement RAW..."},
        // texts shown only in some states: full size is no full screen, the overlay blend mode its usual name
        {"de_DE", "Vollbild-Modus|^Überblenden$", "Dynamik: nur in voller Größe"},
        {"de_DE", "^Überblenden$", "Ineinanderkopieren"},
        // German quotation marks, in messages and tips too
        {"de_DE", R"re("(Externe Programme|Bildbearbeiter)"|'lumivo')re", "im Feld „Bildbearbeiter“ ein Programm"},
        {"de_DE", R"("%1")", "Soll das Preset „%1“ wirklich gelöscht werden?"},
        // a label, a list entry, a button and a progress line begin in capitals, as their neighbours do
        {"de_DE",
         R"(^(maximale Undo|minimal freier|künstlerische Filter|keine Parameter|hinzufügen$|kein Filmtyp|)"
         R"(dunkle (Bereiche|Bilder)|automatischer Beschnitt|genetischen Algorithmus|automatische Bildoptimierung|)"
         R"(starte\.\.\.|helles Design|rundes Design))",
         "Minimaler freier Speicherplatz"},
        // the words the windows use: masks and the clipboard as the mask buttons' tips say, the interface,
        // the Exif window as its menu entry names it, highlights, no abbreviation, no stray space after a slash
        {"de_DE", R"(Zwischenspeicher|^Geometrien einfügen$|Geometrien für diesen Effekt)",
         "Sollen alle Masken aus der Zwischenablage eingefügt werden?"},
        {"de_DE", R"(Interface ein|\bMTB\b|EXIF-Informationen|\w/ \w)",
         "Oberfläche ein-/ausblenden"},
        {"de_DE", "^Licht/Schatten anpassen$", "Lichter/Schatten anpassen"},
        // a tip names the slider ends as the slider shows them, and a number stands apart from its metres
        {"de_DE", R"(von geringer bis|von solide bis|bis Neumond|\b\d+m\b)", "„Phase“ reicht von zunehmend bis abnehmend"},
        {"de_DE", R"(\b\d+m\b)", "Wassertiefe von „0 m“ bis „50 m“"},
        // the colour vibrance row's tip names the ends its slider shows; the de-ghosting masks are named
        // without an abbreviation
        {"de_DE", "von blass bis sehr kräftig", "„Stärke“ reicht von niedrig bis hoch."},
        {"de_DE", "^(optimale Dynamik|Alle abschalten|Alle Optimierungen abschalten)$", "optimale Farbdynamik"},
        {"de_DE", "^Alle abschalten$", "Alle deaktivieren"},
        {"de_DE", "^geringe Farbe$", "blasse Farbe"},
        {"en_GB", "^optimal dynamics$", "optimal colour dynamics"},
        {"en_US", "^optimal dynamics$", "optimal color dynamics"},
        {"en_GB", R"(washed out to very vivid|\bMTB\b)", "“Strength” runs from low to high."},
        {"en_US", R"(washed out to very vivid|\bMTB\b)", "Use local ghost masks"},
        {"fr_FR", R"(de terne à très vif|\bMTB\b)", "va de faible à forte."},
        {"it_IT", R"(da spento a molto vivace|\bMTB\b)", "“Forza” va da debole a forte."},
        {"es_ES", R"(de apagado a muy vivo|\bMTB\b)", "“Fuerza” va de débil a fuerte."},
        {"en_GB", R"(solid to wrap|waxing to new moon|\b\d+m\b|\bEXIF\b|\w/ \w|^(starting|no parameters|use local))",
         "“Phase” runs from waxing to waning"},
        {"en_US", R"(solid to wrap|waxing to new moon|\b\d+m\b|\bEXIF\b|\w/ \w|^(starting|no parameters|use local))",
         "“Transparency” runs from opaque to transparent"},
        {"fr_FR", R"(opaque à film plastique|croissante à nouvelle lune|\b\d+m\b|\bEXIF\b|\w/ \w|^(démarrage|aucun paramètre))",
         "« Phase » va de croissante à décroissante"},
        {"it_IT", R"(pieno a pellicola|crescente a luna nuova|\b\d+m\b|\bEXIF\b|\w/ \w|^(avvio|nessun parametro|usa MTB))",
         "“Fase” va da crescente a calante"},
        {"es_ES", R"(sólido a envoltura|creciente a luna nueva|\b\d+m\b|\bEXIF\b|\w/ \w|^(iniciando|no hay parámetros|usar MTB))",
         "“Fase” va de creciente a menguante"},
        // the crop window's Cancel cancels the save instead of saving without crop; the blend modes by their
        // usual names, and the distance mode named for its method
        {"de_DE", "Ohne Ausschnitt und Text speichern|^(Harte Mischung|Doppelte Stärke)$", "Das Speichern abbrechen"},
        {"de_DE", "^(Harte Mischung|Doppelte Stärke)$", "Hart mischen"},
        {"en_GB", "Save without crop|^Double strength$", "Cancel saving"},
        {"en_US", "Save without crop|^Double strength$", "Double distance"},
        {"fr_FR", "Enregistrer sans recadrage|^Double intensité$", "Annuler l'enregistrement"},
        {"it_IT", "Salva senza ritaglio|^Doppia intensità$", "Annulla il salvataggio"},
        {"es_ES", "Guardar sin recorte|^Intensidad doble$", "Cancelar el guardado"},
        // the help names the menu entries and controls as the windows show them, and only what they offer
        {"de_DE", R"(Styles\.\.\.|Entgeisterung|die Vorschaugröße)", "Ansicht › Stile..."},
        {"de_DE", "Glättung, Rauschminderung|sowie Schwarz- und Weißpunkt|lassen sich hinzufügen", "Entrauschung, Glättung und Nacht-Tag"},
        {"en_GB", R"(\(de-ghosting\)|preview size|black and white points|can be added)", "Noise reduction, Smoothing and Night-day"},
        {"en_US", R"(\(de-ghosting\)|preview size|black and white points|can be added)", "Noise reduction, Smoothing and Night-day"},
        {"fr_FR", "la taille de l'aperçu|points noir et blanc|peut ajouter des étapes", "Réduction du bruit, Lissage et Nuit-jour"},
        {"it_IT", "e dimensione dell'anteprima|punti del nero|si possono aggiungere", "Riduci rumore, Ammorbidimento e Notte-giorno"},
        {"es_ES", "el tamaño de la vista previa|puntos negro y blanco|se pueden añadir", "Reducir ruido, Suavizado y Noche-día"},
        // the help says when the RAW window shows, and names the Exif entry as the menu does
        {"de_DE", "Exif-Angaben|Beim Laden zeigt das Programm", "solange dort Fenster immer anzeigen angekreuzt ist"},
        {"en_GB", "Exif data|On loading, the program shows", "as long as Always show this window is ticked there"},
        {"en_US", "Exif data|On loading, the program shows", "as long as Always show this window is checked there"},
        {"fr_FR", "données Exif|Au chargement, le programme affiche", "tant que la case Toujours afficher cette fenêtre y est cochée"},
        {"it_IT", "dati Exif|Al caricamento il programma mostra", "finché lì è spuntata la casella Mostra sempre questa finestra"},
        {"es_ES", "datos Exif|Al cargar, el programa muestra", "mientras allí esté marcada la casilla Mostrar siempre esta ventana"},
        {"en_GB", "null pointer", "was not aligned because its picture data is missing"},
        {"fr_FR", "pointeur nul", "rechargez la série"},
        {"it_IT", "puntatore nullo", "ricarica la serie"},
        {"es_ES", "puntero nulo", "vuelva a cargar la serie"},
    };
    for (const auto& w : wordings) {
        const QStringList& texts = shownTexts[w.locale];
        const QRegularExpression old(QString::fromUtf8(w.old),
                                     QRegularExpression::UseUnicodePropertiesOption);
        for (const QString& text : texts) {
            const QRegularExpressionMatch match = old.match(text);
            EXPECT_FALSE(match.hasMatch()) << w.locale << " still reads \"" << qPrintable(match.captured(0))
                                           << "\" in \"" << qPrintable(text.left(160)) << "\"";
        }
        const QString mended = QString::fromUtf8(w.mended);
        EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
                                [&](const QString& text) { return text.contains(mended); }))
            << w.locale << " lacks \"" << w.mended << "\"";
    }
}

// Every text reads in its reader's language, whatever shows it: a tool tip, a label or a tip composed from
// plain texts. None is another language's text: the British or the German one, where those two differ (a
// single word or a short name may be the same in two languages, "Portrait", "Style 1"; a tool tip's
// sentence or a text of three words may not), and none carries a word typical of another language, as a
// text pasted from the wrong catalogue or paraphrased in English would ("Vertical split view"). German
// reads its catalogue's text, else the source.
TEST_F(AppTest, EveryTextReadsInItsOwnLanguage) {
    static const QRegularExpression toolTipKey("\\b[Tt]ooltip\\b");
    const char* const locales[] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};
    QHash<QString, QHash<QPair<QString, QString>, QString>> shown; // locale -> (context, source) -> text read
    for (const char* locale : locales) {
        QList<SMessage> messages;
        ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue(locale), &messages)) << locale;
        for (const SMessage& m : messages)
            if (!m.unfinished && !m.translation.isEmpty())
                shown[locale].insert({m.context, m.source}, cataloguetest::plainText(m.translation));
    }
    const QHash<QPair<QString, QString>, QString> british = shown.value("en_GB");
    ASSERT_GT(british.size(), 1000);
    for (auto it = british.cbegin(); it != british.cend(); ++it)
        if (!shown["de_DE"].contains(it.key()))
            shown["de_DE"].insert(it.key(), cataloguetest::plainText(it.key().second));
    const QHash<QPair<QString, QString>, QString> german = shown.value("de_DE");
    int toolTips = 0;
    for (const char* locale : locales) {
        const QString language = QString(locale).left(2);
        const QHash<QPair<QString, QString>, QString>& texts = shown[locale];
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QString& text = it.value();
            const std::string where = QString("%1, %2: \"%3\" reads \"%4\"")
                                          .arg(locale, it.key().first, it.key().second, text)
                                          .toStdString();
            const bool toolTip = it.key().second.contains(toolTipKey);
            toolTips += toolTip;
            const QString inBritish = british.value(it.key()), inGerman = german.value(it.key());
            if (((toolTip && text.contains(' ')) || text.count(' ') >= 2) && inBritish != inGerman) {
                EXPECT_FALSE(language != "en" && text == inBritish) << where << ", the British text";
                EXPECT_FALSE(language != "de" && text == inGerman) << where << ", the German text";
            }
            const QString word = cataloguetest::wordOfAnotherLanguage(text, locale);
            EXPECT_TRUE(word.isEmpty())
                << where << ", with \"" << word.toStdString() << "\" of another language";
        }
    }
    EXPECT_GT(toolTips, 600);
}

// French sets a no-break space (U+00A0) after « and before » : ; ! ?, never a plain space or none, in every
// text of its catalogue and in its help, so a line never breaks between a word and its mark ("«" at the end
// of one line of a tool tip and "élevé »" on the next). The narrow no-break space does not serve: every tool
// tip and the help are rich text, whose reader turns U+202F into a plain space. Prose only: a URL, a ratio
// or a time ("1:1"), a key name ("Ctrl+:") and a file-type list ("*.jpg;*.png") keep their marks tight.
TEST_F(AppTest, FrenchSetsANoBreakSpaceInsideGuillemetsAndBeforeDoubleMarks) {
    QList<QPair<QString, QString>> texts; // where, text
    QList<SMessage> messages;
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("fr_FR"), &messages));
    for (const SMessage& m : messages)
        texts.append({m.context + " \"" + m.source + "\"", m.translation});
    QFile help(QString(LUMIVO_SOURCE_DIR) + "/resources/help/help_fr_FR.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    texts.append({"help_fr_FR.html", QString::fromUtf8(help.readAll())});
    int found = 0;
    for (const auto& [where, text] : texts)
        for (const QString& fault : cataloguetest::frenchSpacingFaults(text))
            if (++found <= 20)
                ADD_FAILURE() << "French mark without its no-break space in " << qPrintable(where) << ": \""
                              << qPrintable(fault) << "\"";
    EXPECT_EQ(found, 0) << "French marks without their no-break space";
}

// The help speaks of the menus, windows and controls by the names they show in its language: every name it
// sets in bold (a menu path parted by "›") is a text of that language's catalogue, whole, or the beginning of
// one that the program completes ("Stile... (Stil 3)", "Expertenmodus: Ausgewogen").
TEST_F(AppTest, TheHelpNamesMenusAndControlsAsTheWindowsShowThem) {
    QList<SMessage> english, german;
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("en_GB"), &english));
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("de_DE"), &german));
    QHash<QPair<QString, QString>, QString> germanText;
    for (const SMessage& m : german)
        if (m.comment.isEmpty())
            germanText.insert({m.context, m.source}, m.translation);
    static const QRegularExpression bold("<b>(.*?)</b>", QRegularExpression::DotMatchesEverythingOption);
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QSet<QString> shown;
        if (QString(locale) == "de_DE") {
            for (const SMessage& e : english)
                shown.insert(cataloguetest::plainText(germanText.value({e.context, e.source}, e.source)).remove('&'));
        } else {
            QList<SMessage> messages;
            ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue(locale), &messages)) << locale;
            for (const SMessage& m : messages)
                shown.insert(cataloguetest::plainText(m.translation).remove('&'));
        }
        QFile help(QString(LUMIVO_SOURCE_DIR) + "/resources/help/help_" + locale + ".html");
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << locale;
        int names = 0;
        for (auto it = bold.globalMatch(QString::fromUtf8(help.readAll())); it.hasNext();) {
            for (const QString& name : it.next().captured(1).simplified().split(QString::fromUtf8(" › "))) {
                ++names;
                const bool found = std::any_of(shown.cbegin(), shown.cend(), [&](const QString& text) {
                    return text == name || text.startsWith(name + " (") || text.startsWith(name + ":");
                });
                EXPECT_TRUE(found) << locale << ": the help names \"" << qPrintable(name)
                                   << "\", which no window shows";
            }
        }
        EXPECT_GT(names, 10) << locale;
    }
}

// The American catalogue began as the British one with a word list swapped: any British form left in it, or
// in the American help, is a reader's stumble; so is ticking a box, which an American checks. The -ise family
// is British except in words that end in -ise in American English too; those stems are the only exceptions.
TEST_F(AppTest, AmericanCatalogueAndHelpUseAmericanSpelling) {
    QList<SMessage> messages;
    ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue("en_US"), &messages));
    QFile help(QString(LUMIVO_SOURCE_DIR) + "/resources/help/help_en_US.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    QList<QPair<QString, QString>> texts; // where, text
    for (const SMessage& m : messages)
        texts.append({m.context + " \"" + m.source + "\"", cataloguetest::plainText(m.translation)});
    texts.append({"help_en_US.html", cataloguetest::plainText(QString::fromUtf8(help.readAll()))});

    static const QRegularExpression british(
        R"(\b\w+(is(e|es|ed|ing|ation|ations|er|ers)|ys(e|es|ed|ing))\b|\w*(colour|flavour|favour|honour|)"
        R"(behaviour|neighbour|labour|humour|harbour|rumour|vapour|armour|odour|vigour)\w*|\w*(centre|metre|)"
        R"(litre|fibre|calibre|theatre)s?\b|\bgrey\w*|\w*(catalogue|dialogue|analogue|programme|licence|)"
        R"(defence|offence|artefact)\w*|\bmatt\b|\w*(cancel|label|travel|model|signal|level|channel|tunnel)l)"
        R"((ed|ing|er)\b|\b(whilst|amongst|towards|aluminium|tyres?|moulds?)\b|)"
        R"(\b(un)?tick(ed|ing)?\b(?! marks?))",
        QRegularExpression::CaseInsensitiveOption);
    // Stems whose -ise is American as well: "noise" and "denoise", and the Latin and French loans.
    static const QSet<QString> american = {
        "nois", "denois", "rais", "ris", "aris", "wis", "otherwis", "likewis", "clockwis", "precis", "concis",
        "promis", "exercis", "expertis", "surpris", "compromis", "advertis", "enterpris", "revis", "advis",
        "devis", "supervis", "improvis", "premis", "paradis", "pois", "prais", "cruis", "guis", "disguis",
        "compris", "franchis", "merchandis", "treatis", "turquois", "televis", "despis"};
    static const QRegularExpression ise(R"(is(e|es|ed|ing|ation|ations|er|ers)$)",
                                        QRegularExpression::CaseInsensitiveOption);
    int found = 0;
    for (const auto& [where, text] : texts)
        for (auto it = british.globalMatch(text); it.hasNext();) {
            const QString word = it.next().captured(0);
            QString stem = word.toLower();
            const auto suffix = ise.match(stem);
            if (suffix.hasMatch() && american.contains(stem.left(suffix.capturedStart()) + "is"))
                continue;
            ++found;
            ADD_FAILURE() << "British \"" << qPrintable(word) << "\" in " << qPrintable(where) << ": \""
                          << qPrintable(text.left(120)) << "\"";
        }
    EXPECT_EQ(found, 0);
}

// Texts written in English in the program's source (window titles, language names, the theme names, the
// mood assistant's random button, the plural of the series title) read German in the German catalogue, the fallback of every system without
// a catalogue of its own.
TEST_F(AppTest, GermanCatalogueGivesEnglishWordedTextsTheirGermanText) {
    QTranslator german;
    ASSERT_TRUE(german.load("hdrlumivo_de_DE", LUMIVO_TRANSLATIONS_DIR));
    const struct {
        const char* context;
        const char* source;
        const char* expected;
    } texts[] = {
        {"HDRMainWindow", "Compare Window", "Vergleichsfenster"},
        {"HDRMainWindow", "Timeline Window", "Zeitleiste"},
        {"HDRMainWindow", "Panorama Viewer", "Panorama-Betrachter"},
        {"CSequencePlayer", "Sequence Player", "Bildsequenz-Player"},
        {"CSequencePlayer", "tooltip Sequence Player Window Close", "Bildsequenz-Player schließen"},
        {"CStencilPainter", "Stencil Painter", "Kopierstempel"},
        {"CGeometryPainter", "Reset", "Rücksetzen"},
        {"HDRPPEmotionAssistant", "Random", "Zufall"},
        {"HDROptionsWindow", "English GB", "Englisch GB"},
        {"HDROptionsWindow", "English US", "Englisch US"},
        {"HDROptionsWindow", "French", "Französisch"},
        {"HDROptionsWindow", "Italian", "Italienisch"},
        {"HDROptionsWindow", "Espanol", "Spanisch"},
        {"HDRMainWindow", "StyleSheet 1", "Stil 1"},
        {"HDRMainWindow", "StyleSheet 7", "Stil 7"},
        {"HDRMainWindow", "StyleSheet free", "Freier Stil"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(german.translate(t.context, t.source).toStdString(), t.expected) << t.source;
    // Every language names the themes in its own words, never by the key.
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("hdrlumivo_") + locale, LUMIVO_TRANSLATIONS_DIR)) << locale;
        for (int i = 1; i <= 7; ++i) {
            const QString name = translator.translate("HDRMainWindow", qPrintable(QString("StyleSheet %1").arg(i)));
            EXPECT_TRUE(name.endsWith(QString::number(i)) && !name.contains("StyleSheet"))
                << locale << ": \"" << qPrintable(name) << "\"";
        }
    }
    // The series title counts its pictures in the singular and the plural.
    const char* plural = "Belichtungsreihe mit %n Bild(ern)";
    EXPECT_EQ(german.translate("HDRExposureDockWidget", plural, nullptr, 1).toStdString(),
              "Belichtungsreihe mit %n Bild");
    EXPECT_EQ(german.translate("HDRExposureDockWidget", plural, nullptr, 3).toStdString(),
              "Belichtungsreihe mit %n Bildern");
}

// The repair tool has one name in each language: its window's title, and the same words in the tool tips that
// open it and switch its corrections on and off.
TEST_F(AppTest, EachCatalogueNamesTheRepairToolAsItsWindowDoes) {
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("hdrlumivo_") + locale, LUMIVO_TRANSLATIONS_DIR)) << locale;
        const QString name = translator.translate("CStencilPainter", "Stencil Painter");
        ASSERT_FALSE(name.isEmpty()) << locale;
        for (const char* tip : {"tooltip Korrekturfenster Öffnen", "tooltip Stencil an/aus"}) {
            const QString text = translator.translate("HDRPPStencilAssistant", tip);
            EXPECT_TRUE(text.contains(name, Qt::CaseInsensitive))
                << locale << ": \"" << qPrintable(text) << "\" does not name \"" << qPrintable(name) << "\"";
        }
    }
}

// Each translated catalogue quotes with one kind of marks: the straight typewriter quote, the curly pair and
// the guillemets are never mixed within a language.
TEST_F(AppTest, EachCatalogueQuotesWithOneKindOfMarks) {
    for (const char* locale : {"en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QList<SMessage> messages;
        ASSERT_TRUE(cataloguetest::readCatalogue(sourceCatalogue(locale), &messages)) << locale;
        QHash<QString, QString> kinds; // kind of marks -> one text that uses it
        for (const SMessage& m : messages) {
            const QString text = cataloguetest::plainText(m.translation);
            if (text.contains('"'))
                kinds.insert("straight", text);
            if (text.contains(QChar(0x201C)) || text.contains(QChar(0x201D)))
                kinds.insert("curly", text);
            if (text.contains(QChar(0x00AB)) || text.contains(QChar(0x00BB)))
                kinds.insert("guillemets", text);
        }
        EXPECT_LE(kinds.size(), 1) << locale << ": " << qPrintable(QStringList(kinds.values()).join(" | "));
    }
}

// The save command writes nine formats, and the help of every language names each by its extension.
TEST_F(AppTest, HelpOfEveryLanguageNamesTheNineSaveFormats) {
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QFile help(QString(LUMIVO_SOURCE_DIR) + "/resources/help/help_" + locale + ".html");
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << locale;
        const QString text = cataloguetest::plainText(QString::fromUtf8(help.readAll()));
        for (const char* extension : {".tif", ".jpg", ".tiff", ".png", ".jp2", ".hdr", ".exr", ".tif32", ".pfm"})
            EXPECT_TRUE(text.contains(QString("(%1)").arg(extension))) << locale << " help lacks " << extension;
    }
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
        {"en_US", "Program", "VERSION_ZIZIZODORA", "Standard Edition"},
        {"de_DE", "HDRMainWindow", "HDR Lumivo updatePage", "Aktualisierungsseite von HDR Lumivo"},
        {"de_DE", "HDRHistogramDockWidget", "tooltip Histogramm Rotanteil", "Rotkanal zeigen"},
        {"fr_FR", "HDRMainWindow", "Startseite", "Page d'accueil"},
        {"fr_FR", "Program", "VERSION_ZIZIZODORA", "Édition standard"},
        // The edition is a word of each language, not a made-up name.
        {"de_DE", "Program", "VERSION_ZIZIZODORA", "Standard-Edition"},
        {"en_GB", "Program", "VERSION_ZIZIZODORA", "Standard Edition"},
        {"it_IT", "Program", "VERSION_ZIZIZODORA", "Edizione standard"},
        {"es_ES", "Program", "VERSION_ZIZIZODORA", "Edición estándar"},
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

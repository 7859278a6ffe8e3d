// The film-type group and its file. Choosing a film resets the intensity to full and the grain to the
// film's own amount; the model reads table, intensity and grain through the panel when it processes.
#include "ppassistant_filmtype.h"

#include "MP_state.h"
#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "programfolder.h"
#include "regularfile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <cstdio>

namespace {
// The names of the films in the shipped "filmtypes.xml", listed for the translation catalogues.
[[maybe_unused]] const char* const kShippedFilmNames[] = {
    QT_TRANSLATE_NOOP("filmtypes.xml", "kein Filmtyp"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Diafilm brillant"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Negativfilm warm"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Negativfilm kühl"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Schwarzweiß klassisch"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Schwarzweiß Rotfilter"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Infrarot"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Sofortbild"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Cross-Entwicklung"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Kino Blaugrün und Orange"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Verblasst"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Reportage körnig"),
    QT_TRANSLATE_NOOP("filmtypes.xml", "Portrait weich"),
};
} // namespace

namespace {

// Both are shared by the whole program and read when FilmTypesFile is called, so they have to be
// set before the group is built to affect its list.
QString s_InstallationFolder;
QString s_FilmTypesFile;

float attribute(const QXmlStreamAttributes& attributes, const char* name) {
    // an empty or unparsable number reads as 0
    return attributes.value(QLatin1String(name)).toString().toFloat();
}

// A missing attribute reads as 0, like an empty one. The numbers are taken as written, without a
// range check; the grain strength is limited only where it is put on the slider.
SFilmType readRow(const QXmlStreamAttributes& a) {
    SFilmType film;
    film.gradation = attribute(a, "gradation");
    film.brightness = attribute(a, "brightness");
    film.contrast = attribute(a, "contrast");
    film.denoisesharp = attribute(a, "denoisesharp");
    film.saturation = attribute(a, "saturation");
    film.temperature = attribute(a, "temperature");
    film.grainstrength = attribute(a, "grainstrength");
    film.grainsize = attribute(a, "grainsize");
    // The order of the names fixes the index in the palette array, so it must match the order in
    // which the palette is used.
    static const char* const palette[8] = {"pal_red", "pal_ora", "pal_yel", "pal_grn",
                                           "pal_cya", "pal_blu", "pal_pur", "pal_mag"};
    for (int i = 0; i < 8; ++i)
        film.palette[i] = attribute(a, palette[i]);
    film.infrared = attribute(a, "infrared");
    return film;
}

} // namespace

void HDRPPFilmTypeAssistant::SetInstallationFolder(const QString& folder) { s_InstallationFolder = folder; }

// A path set here wins over every folder rule in FilmTypesFile; an empty one brings those rules
// back.
void HDRPPFilmTypeAssistant::SetFilmTypesFile(const QString& path) { s_FilmTypesFile = path; }

QString HDRPPFilmTypeAssistant::FilmTypesFile() {
    if (!s_FilmTypesFile.isEmpty())
        return s_FilmTypesFile;
    // The later form looks under the current folder and ignores the folder set by
    // SetInstallationFolder. The other form uses that folder and asks for the program's own only
    // when none was set.
    QString folder = s_InstallationFolder;
    if (lumivo::isLaterForm()) {
        folder = QDir::currentPath();
        // a current folder whose name is no valid text is not found under the name Qt gives it
        if (!QFileInfo(folder).isDir())
            folder = ".";
    } else if (folder.isEmpty())
        folder = lumivo::installationFolder();
    // The joined path holds a doubled slash, which file systems read as one separator; a
    // comparison of such paths as text has to clean them first.
    return folder + "/settings/" + "/filmtypes.xml";
}

// An unreadable file gives an empty table with an empty error text, while a malformed one gives
// the rows read before the fault together with the error's text and place. Callers can tell the
// two apart only by the error text.
HDRPPFilmTypeAssistant::STable HDRPPFilmTypeAssistant::ReadFilmTypes(const QString& path) {
    STable table;
    QFile file(path);
    // a pipe or a device in the file's place is unreadable like a missing file, instead of stopping the
    // program's start
    if (!lumivo::IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&file);
    // The depth counts the open elements, so it is 0 only at the document element. It has to rise
    // at every start element, which is why the increment stands first in the condition below:
    // behind the name test it would be skipped for other elements while their ends still lowered
    // it. An "operator" is accepted at any depth below the document element.
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // the document element is never an entry, whatever its name
        if (depth++ == 0 || xml.name() != QLatin1String("operator"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        bool ok = false;
        // A missing or unparsable version counts as 0 and lets the entry in; only a number above 0
        // keeps it out.
        int version = attributes.value(QLatin1String("version")).toString().toInt(&ok, 10);
        if (!ok)
            version = 0;
        // Only the exact text "1" makes an entry visible. Once the table is full, further entries
        // are skipped but reading goes on, so an XML error behind them is still reported.
        if (attributes.value(QLatin1String("visible")) != QLatin1String("1") || version > 0 ||
            table.rows.size() >= MAX_FILM_TYPES)
            continue;
        // Names and rows grow together, so one index serves both. Skipped entries take no index,
        // which means that hiding a film in the file shifts the numbers of those after it.
        table.names << attributes.value(QLatin1String("name")).toString();
        table.rows << readRow(attributes);
    }
    if (xml.hasError())
        table.error = QStringLiteral("%1 at line %2 column %3")
                          .arg(xml.errorString())
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber());
    return table;
}

HDRPPFilmTypeAssistant::HDRPPFilmTypeAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Filmtyp"), values, std::move(preset), parent) {
    setMaximumWidth(290);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 5, 11, 11);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pFilmTypComboBox = new QComboBox(this);
    m_pFilmTypComboBox->setToolTip(WrapToolTip(tr("Tooltip Filmtyp")));
    row->addWidget(m_pFilmTypComboBox);

    // The file is read once, while the group is built; a later change to it does not reach the
    // list.
    const STable table = ReadFilmTypes(FilmTypesFile());
    if (!table.error.isEmpty())
        std::printf("ERROR in filmtypes.xml: %s\n", table.error.toUtf8().constData());
    std::printf("filmtypes: ");
    // The rows keep the order of the names added below, so the box's current index also addresses
    // m_sFilmTypes.
    m_sFilmTypes = table.rows;
    for (const QString& name : table.names) {
        // the shipped films' names are German source texts with catalogue entries; a user's own stay as written
        m_pFilmTypComboBox->addItem(QCoreApplication::translate("filmtypes.xml", name.toUtf8().constData()));
        std::printf("%s, ", name.toUtf8().constData());
    }
    std::printf("\n");
    // A redirected output is buffered in blocks; the flush makes the line appear at once.
    std::fflush(stdout);
    m_pFilmTypComboBox->setMaxVisibleItems(30);
    // The connection follows the filling on purpose. The first added item makes the index jump
    // from -1 to 0, and the slot would then use sliders that are created only further down.
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &HDRPPFilmTypeAssistant::filmTypIndexChanged);

    row->addSpacing(5);
    const auto makeButton = [&](const char* icon, const QString& toolTip, bool checked) {
        auto* button = new QPushButton(this);
        button->setFixedSize(20, 20);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(WrapToolTip(toolTip));
        button->setCheckable(true);
        button->setChecked(checked);
        row->addWidget(button);
        return button;
    };
    // The placement before or after the post-processing is kept in the MP state and not in the
    // panel's values, so the buttons take their first state from there.
    const bool after = MP_UI_GetFilmTypeAfterPPMode() == 1;
    m_pFilmTypPreButton = makeButton("FilmTypPre", tr("Tooltip Filmtyp PreButton"), !after);
    m_pFilmTypPostButton = makeButton("FilmTypPost", tr("Tooltip Filmtyp PostButton"), after);
    // The slots listen to clicked, which setChecked does not emit, so the program can set the pair
    // without starting a change.
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPPFilmTypeAssistant::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &HDRPPFilmTypeAssistant::filmTypPostButtonClicked);

    m_pFilmTypIntensitySlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 100, 10,
                                              1, false, "stop:0 #1f1f1f, stop:1 #dfdfdf", false);
    m_pFilmTypIntensitySlider->setToolTip(WrapToolTip(tr("tooltip Filmtype Intensity Slider")));
    m_pFilmTypIntensitySlider->SetCenterValueF(1.0f);
    m_pFilmTypIntensitySlider->SetToCenterValue();
    m_pFilmTypGrainingSlider =
        new HDRSlider(this, tr("Körnung"), tr("gering"), tr("hoch"), "%", 0, 100, 10, 1, false,
                      "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                      "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                      "stop:1 #2f2f2f",
                      false);
    m_pFilmTypGrainingSlider->setToolTip(WrapToolTip(tr("tooltip Filmtype Graining Slider")));
    // 0.2 is the grain's starting and reset value until a film is chosen or shown, which puts that
    // film's own amount in its place.
    m_pFilmTypGrainingSlider->SetCenterValueF(0.2f);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    for (HDRSlider* slider : {m_pFilmTypIntensitySlider, m_pFilmTypGrainingSlider}) {
        slider->InnerSlider()->m_dKeyInterval = 400.0; // one keyboard step per 400 ms, not 100
        layout->addWidget(slider);
        slider->hide();
    }
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPPFilmTypeAssistant::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPPFilmTypeAssistant::filmTypGrainingSliderChanged);
    // The panel's values now match the fresh widgets: the first film, or -1 with an empty list,
    // full intensity and a grain of 0.2.
    storeValues();
    setVisible(false);
}

// The result is -1 when no film is selected, so it needs a range check before it addresses the
// table.
int HDRPPFilmTypeAssistant::FilmTypeIndex() const { return m_pFilmTypComboBox->currentIndex(); }
float HDRPPFilmTypeAssistant::FilmIntensity() const { return m_pFilmTypIntensitySlider->GetValueF(); }
float HDRPPFilmTypeAssistant::FilmGraining() const { return m_pFilmTypGrainingSlider->GetValueF(); }

void HDRPPFilmTypeAssistant::ShowValues() {
    const int index = m_Values.filmType;
    // The blockers last to the end of the method. Without them the index change would run
    // filmTypIndexChanged, which sets the intensity to full and the grain to the film's amount and
    // so loses the values loaded from the project.
    const QSignalBlocker comboBlocker(m_pFilmTypComboBox);
    const QSignalBlocker intensityBlocker(m_pFilmTypIntensitySlider);
    const QSignalBlocker grainBlocker(m_pFilmTypGrainingSlider);
    // an index past the table leaves the box empty; the model runs no film for it either
    m_pFilmTypComboBox->setCurrentIndex(index < m_pFilmTypComboBox->count() ? index : -1);
    // the grain's reset value is the film's own, as choosing the film sets it
    if (index >= 0 && index < m_sFilmTypes.size())
        m_pFilmTypGrainingSlider->SetCenterValueF(qBound(0.0f, m_sFilmTypes[index].grainstrength, 1.0f));
    m_pFilmTypIntensitySlider->SetValueF(m_Values.filmIntensity);
    m_pFilmTypGrainingSlider->SetValueF(m_Values.filmGraining);
    const bool after = MP_UI_GetFilmTypeAfterPPMode() == 1;
    m_pFilmTypPreButton->setChecked(!after);
    m_pFilmTypPostButton->setChecked(after);
}

// This has to run before notifyChange, because the calculation it requests reads the values and
// not the widgets.
void HDRPPFilmTypeAssistant::storeValues() {
    m_Values.filmType = FilmTypeIndex();
    m_Values.filmIntensity = FilmIntensity();
    m_Values.filmGraining = FilmGraining();
}

void HDRPPFilmTypeAssistant::filmTypIndexChanged() {
    const int index = FilmTypeIndex();
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    // An emptied list has no current row: the table is not read then, and the grain stays.
    if (index >= 0 && index < m_sFilmTypes.size()) {
        // The film's amount becomes both the reset value and the current one. A strength of 0.35
        // is taken as it is, 1.4 becomes 1.
        m_pFilmTypGrainingSlider->SetCenterValueF(qBound(0.0f, m_sFilmTypes[index].grainstrength, 1.0f));
        m_pFilmTypGrainingSlider->SetToCenterValue();
    }
    storeValues();
    // The tiles and the current preset get the film before notifyChange restarts the thumbnails,
    // so these are computed with the new film.
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllFilmTypes(index);
    if (CPostProcessing* preset = currentPreset())
        preset->SetFilmTyp(index);
    notifyChange(true);
}

void HDRPPFilmTypeAssistant::filmTypPreButtonClicked() { placementClicked(m_pFilmTypPreButton, m_pFilmTypPostButton); }
void HDRPPFilmTypeAssistant::filmTypPostButtonClicked() { placementClicked(m_pFilmTypPostButton, m_pFilmTypPreButton); }

void HDRPPFilmTypeAssistant::placementClicked(QPushButton* clicked, QPushButton* other) {
    // the pair is exclusive and never empty: clicking the checked one changes nothing
    const bool became = clicked->isChecked();
    clicked->setChecked(true);
    other->setChecked(false);
    if (became)
        SetFilmTypPrePost();
}

void HDRPPFilmTypeAssistant::SetFilmTypPrePost() {
    // Mode 0 puts the film before the post-processing, 1 after it. The mode is stored even without
    // a film, so it holds for the next one chosen.
    MP_UI_SetFilmTypeAfterPPMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // Row 0 counts as no film and -1 as no selection; for both the placement changes nothing in
    // the picture, so the recalculation is spared.
    if (FilmTypeIndex() >= 1)
        notifyChange(true);
}

// Only the panel's values change here. The preset keeps its film number, and notifyChange marks it
// as changed.
void HDRPPFilmTypeAssistant::filmTypIntensitySliderChanged() {
    storeValues();
    notifyChange(true);
}

void HDRPPFilmTypeAssistant::filmTypGrainingSliderChanged() {
    storeValues();
    notifyChange(true);
}

// The series' share of a project: its keys, and one picture file and one manual weight-map file per
// exposure, written and read by one scheduler job per exposure through the project data layer.
#include "exposureseries.h"

#include "MP_buffers.h"
#include "MP_compress.h"
#include "MP_state.h"
#include "labelledtext.h"
#include "modelreport.h"
#include "modelservices.h"
#include "projectdata.h"
#include "seriesjobs.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstdio>

namespace pd = projectdata;

namespace {

std::atomic<int> s_saveMode{MP_COMPRESS_MODE_LATER};

bool diagnostics() { return MP_UI_GetShowExexcuteKernelOutput() != 0; }
double msSince(QElapsedTimer const& t) { return double(t.nsecsElapsed()) / 1e6; }

void logHeader(const char* title, int width, int height, int bytesPerPixel) {
    if (!diagnostics())
        return;
    std::printf("_____________________________________________________________\n%s\n", title);
    std::printf("Using up to %d threads at 32BIT\n",
                MP_UI_getPossibleThreadsFromMemorySize(width, height, bytesPerPixel));
}

void report(unsigned int category, const char* text, float progress = -1.0f) {
    lumivo::Report(category, CExposureSeries::tr(text), lumivo::REPORT_NORMAL, progress);
}

// One job per exposure of a project, each with the data files of its position in the project (its index,
// when no positions are given); gives each exposure's failure messages in order.
std::vector<QStringList> runDataJobs(EAlignmentType type, std::vector<CExposure*> const& exposures, int count,
                                     const QString& dataFolder, const pd::SDataCoding& coding,
                                     std::vector<int> const& positions = {}) {
    CAlignmentScheduler scheduler;
    std::vector<CAlignmentThread*> jobs;
    for (int i = 0; i < count; ++i) {
        CAlignmentThread* job = scheduler.Enqueue(type);
        const int position = size_t(i) < positions.size() ? positions[size_t(i)] : i;
        job->m_pExposure = exposures[size_t(i)];
        job->m_iIndex = i;
        job->m_sColorMapFile = pd::CMapPath(dataFolder, position);
        job->m_sWeightMapFile = pd::MWMapPath(dataFolder, position);
        job->m_bCompressed = coding.compressed;
        job->m_iCodingMode = coding.mode;
        jobs.push_back(job);
    }
    scheduler.Process();
    std::vector<QStringList> errors;
    for (CAlignmentThread* job : jobs)
        errors.push_back(job->m_iResult && job->m_lstErrors.isEmpty()
                             ? QStringList{CExposureSeries::tr("Eine Datei konnte nicht geschrieben werden")}
                             : job->m_lstErrors);
    return errors;
}

QVector<pd::SExposureData> dataOf(std::vector<CExposure*> const& exposures, int count) {
    QVector<pd::SExposureData> data;
    for (int i = 0; i < count; ++i) {
        CExposure* e = exposures[size_t(i)];
        data.append(pd::SExposureData{e->GetWidth(), e->GetHeight(), e->GetBuffer(), e->GetManualWeightmap(),
                                      e->IsSynthetic(), e->CodedSource()});
    }
    return data;
}

} // namespace

void CExposureSeries::SetProjectSaveMode(int mode) { s_saveMode.store(mode); }

void CExposureSeries::SaveProject(QSettings& settings, const QString& dataFolder) const {
    report(pd::kSaveCategory, QT_TR_NOOP("Speichere Projektdatei."));
    modelservices::OpenCategory(pd::kSaveCategory,
                                QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    const int count = std::min<int>(int(m_vExposures.size()), kMaxExposures);
    pd::WriteSeriesKeys(settings, pd::SSeriesKeys{count, m_iWidth, m_iHeight, m_iPreviewWidth,
                                                  m_iPreviewHeight, MP_UI_GetPreviewScalingFactor()});
    const pd::SDataCoding coding = pd::CurrentDataCoding(s_saveMode.load());
    pd::WriteDataCoding(settings, coding);
    QElapsedTimer timer;
    timer.start();
    logHeader("Save Project", m_iWidth, m_iHeight, 14);
    MP_ClearBuffer();
    for (int i = 0; i < count; ++i) {
        const CExposure* e = m_vExposures[size_t(i)];
        pd::WriteExposureKeys(settings, i,
                              pd::SExposureKeys{e->GetFileName(), e->GetFilePath(), e->IsActive(),
                                                e->IsMaster(), e->IsSynthetic(), e->GetGlobalWeight(),
                                                e->GetExposureValue(), e->GetAverageLuminance(),
                                                e->GetColourSpace()});
    }
    QVector<pd::SExposureData> data = dataOf(m_vExposures, count);
    m_bLastSaveOk = pd::SaveSeriesData(data, dataFolder, coding, [&](int n) {
        return runDataJobs(AT_SaveData, m_vExposures, n, dataFolder, coding);
    });
    if (!m_bLastSaveOk)
        MarkSaveFailed();
    // Coding for the files keeps only part of every picture value (the lowest bit, or more in the block
    // transform); the full pictures are left as a load will give them, and the previews follow them, so
    // the document shows and merges exactly what its project holds.
    if (coding.compressed)
        RebuildPreviews();
    if (diagnostics())
        std::printf("%11.4f ms Save Project time\n", msSince(timer));
}

void CExposureSeries::RebuildPreviews() const {
    {
        CAlignmentScheduler scheduler;
        for (CExposure* e : m_vExposures)
            scheduler.Enqueue(e->IsSynthetic() ? AT_PreviewWeightmap : AT_PreviewLoaded)->m_pExposure = e;
        scheduler.Process();
    }
    if (m_pMaster) // as UpdateSynthetics does
        for (CExposure* e : m_vExposures)
            if (e->IsSynthetic())
                e->Synthetic(m_pMaster, e->GetExposureValue());
}

void CExposureSeries::LoadProject(QSettings& settings, const QString& dataFolder) {
    modelservices::OpenCategory(pd::kLoadCategory,
                                QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
    report(pd::kLoadCategory, QT_TR_NOOP("Lade Projektdatei."));
    // reported: the data layer has already said that the project could not be loaded
    auto fail = [this](const QString& reason, bool reported = false) {
        for (CExposure* e : m_vExposures)
            delete e;
        m_vExposures.clear();
        m_pMaster = nullptr;
        if (!reason.isEmpty())
            lumivo::Report(pd::kLoadCategory, reason, lumivo::REPORT_ERROR);
        if (!reported)
            lumivo::Report(pd::kLoadCategory, tr("Projekt could not be loaded"), lumivo::REPORT_ERROR);
    };
    // Every project this program writes names the size of its series; a file without it (random bytes,
    // another program's settings) or with a size that is no count holds no series, and the user hears so
    // instead of seeing an empty document appear.
    pd::SSeriesKeys keys;
    pd::SDataCoding coding;
    QString error;
    if (!pd::ReadSeriesKeys(settings, keys, &error) || !pd::ReadDataCoding(settings, coding, &error)) {
        fail(error);
        return;
    }
    // An exposure whose keys are gone from the file has lost its picture's name, flags, weight and
    // exposure value, and one whose data file is gone has lost its picture: either is left out and named,
    // and the series opens with the others. Without a real picture among them (the synthetic ones are
    // derived from one) there is no series to open.
    std::vector<int> positions;
    std::vector<pd::SExposureKeys> found;
    QStringList missing;
    // A count beyond what a series holds is no count of the exposures the project has: none of the
    // positions up to the limit can be said to be missing from it.
    const bool overclaimed = keys.claimed > keys.count;
    if (overclaimed)
        missing << tr("Das Projekt gibt %1 Belichtungen an, eine Belichtungsreihe fasst aber höchstens %2. "
                      "Gelesen werden die Belichtungen, die das Projekt enthält, bis zu %2.")
                       .arg(keys.claimed)
                       .arg(keys.count);
    for (int i = 0; i < keys.count; ++i) {
        if (!pd::HasExposureKeys(settings, i)) {
            if (!overclaimed)
                missing << tr("Belichtung %1 von %2 fehlt im Projekt und wird übergangen.")
                               .arg(i + 1)
                               .arg(keys.count);
            continue;
        }
        const pd::SExposureKeys k = pd::ReadExposureKeys(settings, i);
        const QStringList gone = pd::MissingDataFiles(dataFolder, i, k.synthetic);
        for (const QString& file : gone)
            missing << lumivo::labelled(
                file,
                tr("Die Datei fehlt im Datenordner des Projekts; Belichtung %1 wird übergangen.").arg(i + 1));
        // A link may lead anywhere, and whatever it leads to is not what the project saved: the exposure
        // is left out as if its file were gone, and the user reads why.
        const QStringList linked = pd::LinkedDataFiles(dataFolder, i, k.synthetic);
        for (const QString& file : linked)
            missing << lumivo::labelled(
                file,
                tr("Die Datei ist eine Verknüpfung, der nicht gefolgt wird; Belichtung %1 wird übergangen.")
                    .arg(i + 1));
        if (gone.isEmpty() && linked.isEmpty()) {
            positions.push_back(i);
            found.push_back(k);
        }
    }
    // an error, so that the progress window waits for the user to read it
    if (!missing.isEmpty())
        lumivo::Report(pd::kLoadCategory, missing.join(QLatin1Char('\n')), lumivo::REPORT_ERROR);
    if (std::all_of(found.begin(), found.end(), [](const pd::SExposureKeys& k) { return k.synthetic; })) {
        fail(pd::NoSeriesText());
        return;
    }
    m_iWidth = keys.width;
    m_iHeight = keys.height;
    m_iPreviewWidth = keys.widthPrev;
    m_iPreviewHeight = keys.heightPrev;
    MP_UI_SetPreviewScalingFactor(keys.scaling);
    QElapsedTimer timer;
    timer.start();
    logHeader("Load Project", m_iWidth, m_iHeight, 14);
    MP_ClearBuffer();
    const size_t first = m_vExposures.size();
    for (const pd::SExposureKeys& k : found) {
        if (m_vExposures.size() >= size_t(kMaxExposures))
            break;
        auto* e = new CExposure();
        m_vExposures.push_back(e);
        e->SetFilePath(k.filePath);
        e->SetFileName(k.fileName);
        e->SetActive(k.active);
        e->SetMaster(k.master);
        e->SetSynthetic(k.synthetic);
        e->SetGlobalWeight(k.globalWeight);
        e->SetExposureValue(k.exposureValue);
        e->SetAverageLuminance(k.avgLuminance);
        e->SetColourSpace(k.colourSpace);
        if (!e->CreateProjectBuffers(keys.width, keys.height, keys.widthPrev, keys.heightPrev)) {
            fail(QString());
            return;
        }
        if (k.master)
            m_pMaster = e;
    }
    const std::vector<CExposure*> loaded(m_vExposures.begin() + std::ptrdiff_t(first), m_vExposures.end());
    QVector<pd::SExposureData> data = dataOf(loaded, int(loaded.size()));
    if (!pd::LoadSeriesData(data, dataFolder, coding, [&](int n) {
            return runDataJobs(AT_LoadData, loaded, n, dataFolder, coding, positions);
        })) {
        fail(QString(), true); // the data layer has said what went wrong
        return;
    }
    report(pd::kLoadCategory, QT_TR_NOOP("Erzeuge Previewbilder"), 0.8f);
    if (diagnostics())
        std::printf("%11.4f ms time for Load\n", msSince(timer));
    timer.restart();
    logHeader("", m_iWidth, m_iHeight, 1);
    {
        CAlignmentScheduler scheduler;
        for (CExposure* e : loaded)
            scheduler.Enqueue(AT_PreviewLoaded)->m_pExposure = e;
        scheduler.Process();
    }
    report(pd::kLoadCategory, QT_TR_NOOP("Erzeuge synthetische Bilder"), 0.92f);
    // the master's keys were among the missing: the series finds one among the others, as after a removal
    if (!m_pMaster)
        UpdateMaster();
    UpdateSynthetics();
    report(pd::kLoadCategory, QT_TR_NOOP("Projekt geladen"), 1.0f);
    if (diagnostics())
        std::printf("%11.4f ms Zoom Previews\n", msSince(timer));
}

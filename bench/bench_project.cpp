// Project pixel data of a 3 x 24 MP series with compression on, in both codings: the coding step alone
// (code and decode of one 24 MP picture, in bands on the task pool) and the save and load of the whole
// data folder (also the save of an unchanged series, whose kept codes are written again), and the
// packing of one picture. Counters report megapixels per second and the size on disk
// against the raw size.
#include "MP_compress.h"
#include "MP_state.h"
#include "buildform.h"
#include "modelreport.h"
#include "projectdata.h"
#include "zlibblocks.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000; // 24 MP

// A photograph-like picture: smooth gradients and shading with a little sensor noise, so that the
// compressor sees what it sees in a real project.
std::vector<unsigned short> photo(int w, int h, uint32_t seed) {
    std::vector<unsigned short> px(size_t(w) * h * 3);
    uint32_t s = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            const float fx = float(x) / float(w), fy = float(y) / float(h);
            const float shade =
                0.5f + 0.35f * std::sin(6.0f * fx + 3.0f * fy + float(seed)) * std::cos(4.0f * fy);
            const int noise = int(s >> 24) - 128;
            for (int c = 0; c < 3; ++c) {
                const float v = shade * (0.7f + 0.15f * float(c)) * 65535.0f + float(noise) * 2.0f;
                px[(size_t(y) * w + x) * 3 + size_t(c)] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    return px;
}

void setForm(const benchmark::State& state) {
    lumivo::setBuildForm(state.range(0) ? lumivo::BuildForm::Later : lumivo::BuildForm::Vantrel);
}

void BM_Code(benchmark::State& state) {
    setForm(state);
    const bool decode = state.range(1) != 0;
    MP_UI_SetIdealThreadCount(state.range(2) == 0 ? 1 : QThread::idealThreadCount());
    std::vector<unsigned short> px = photo(kW, kH, 1);
    const int mode = MP_UI_GetDefaultCompressMode();
    for (auto _ : state) {
        if (decode) {
            state.PauseTiming();
            MP_UI_ConvertToCompress(px.data(), kW, kH, mode);
            state.ResumeTiming();
            MP_UI_ConvertFromCompress(px.data(), kW, kH, mode);
        } else {
            MP_UI_ConvertToCompress(px.data(), kW, kH, mode);
            state.PauseTiming();
            MP_UI_ConvertFromCompress(px.data(), kW, kH, mode);
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(state.range(0) ? "later mode 8" : "Vantrel mode 3") +
                   (decode ? " decode" : " code"));
    state.counters["MP/s"] =
        benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

struct Series {
    std::vector<std::vector<unsigned short>> pictures;
    std::vector<std::vector<short>> weights;
    QVector<projectdata::SExposureData> data;
    Series() {
        for (int i = 0; i < 3; ++i) {
            pictures.push_back(photo(kW, kH, uint32_t(i + 1)));
            weights.emplace_back(size_t(kW) * kH, short(0));
            for (size_t k = 0; k < weights.back().size(); k += 977)
                weights.back()[k] = short(k % 3000); // a few de-ghosting corrections
        }
        for (int i = 0; i < 3; ++i)
            data.append(projectdata::SExposureData{kW, kH, pictures[size_t(i)].data(),
                                                   weights[size_t(i)].data(), false});
    }
};

qint64 folderBytes(const QString& path) {
    qint64 total = 0;
    for (const QFileInfo& f : QDir(path).entryInfoList(QDir::Files))
        total += f.size();
    return total;
}

void BM_SaveLoadSeries(benchmark::State& state) {
    setForm(state);
    const bool load = state.range(1) == 1, kept = state.range(1) == 2;
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetCompressionLevel(1);
    Series series;
    projectdata::SCodedSource sources[3]; // the series remembers its codes, as a document's exposures do
    for (int i = 0; i < 3; ++i)
        series.data[i].source = &sources[i];
    QTemporaryDir dir, other;
    const projectdata::SDataCoding coding = projectdata::CurrentDataCoding(8);
    projectdata::SaveSeriesData(series.data, dir.path(), coding);
    bool toOther = true;
    for (auto _ : state) {
        if (load) {
            benchmark::DoNotOptimize(projectdata::LoadSeriesData(series.data, dir.path(), coding));
        } else {
            if (!kept) { // a changed picture is coded anew
                state.PauseTiming();
                for (auto& picture : series.pictures)
                    picture[picture.size() / 2] ^= 0x100;
                state.ResumeTiming();
            }
            // an unchanged series saved as another project each time, its codes taken from the last
            benchmark::DoNotOptimize(
                projectdata::SaveSeriesData(series.data, (kept && toOther ? other : dir).path(), coding));
            toOther = !toOther;
        }
    }
    const double raw = 3.0 * kW * kH * 8; // pictures and weight maps
    state.SetLabel(std::string(state.range(0) ? "later mode 8" : "Vantrel mode 3") +
                   (load   ? " load"
                    : kept ? " save unchanged (codes kept)"
                           : " save changed"));
    state.counters["disk_MB"] = double(folderBytes(dir.path())) / 1e6;
    state.counters["raw_MB"] = raw / 1e6;
    state.counters["disk/raw"] = double(folderBytes(dir.path())) / raw;
}

// The packing of one coded 24 MP picture (the largest data file) at the default level 1, as the data
// files are written, with one thread and with every thread; the stream goes nowhere.
void BM_Deflate(benchmark::State& state) {
    MP_UI_SetIdealThreadCount(state.range(0) == 0 ? 1 : QThread::idealThreadCount());
    std::vector<unsigned short> px = photo(kW, kH, 1);
    MP_UI_ConvertToCompress(px.data(), kW, kH, MP_COMPRESS_MODE_VANTREL);
    uint64_t packed = 0;
    for (auto _ : state) {
        packed = 0;
        benchmark::DoNotOptimize(projectdata::DeflateInBlocks(px.data(), uint64_t(px.size()) * 2, 1,
                                                              projectdata::kDeflateBlockBytes,
                                                              [&](const char*, uint64_t count) {
                                                                  packed += count;
                                                                  return true;
                                                              }));
    }
    state.counters["MB/s"] = benchmark::Counter(double(px.size()) * 2 / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["packed/raw"] = double(packed) / (double(px.size()) * 2);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

} // namespace

// form (0 Vantrel, 1 later) x direction (0 code, 1 decode) x threads (0 one, 1 all)
BENCHMARK(BM_Code)->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
// form x (0 save, 1 load, 2 save of an unchanged series)
BENCHMARK(BM_SaveLoadSeries)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
// threads (0 one, 1 all)
BENCHMARK(BM_Deflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}

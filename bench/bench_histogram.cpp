// The histogram dock's picture of a 1 MP preview (1224 x 816): the core's histogram drawn at the dock's
// 270 x 160 alone, and the dock's whole path from the buffer to the pixmap it shows. It is redrawn after
// every slider change, so it has to stay well inside a frame.
#include "MP_histogram.h"
#include "MP_state.h"
#include "bench_support.h"
#include "buildform.h"
#include "hdrhistogramdockwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <vector>

namespace {

constexpr int kPreviewW = 1224, kPreviewH = 816;
constexpr int kPictureW = 270, kPictureH = 160;

const std::vector<uint16_t>& previewImage() {
    static const std::vector<uint16_t> img = [] {
        std::vector<uint16_t> v(size_t(kPreviewW) * kPreviewH * 3);
        for (int y = 0; y < kPreviewH; ++y)
            for (int x = 0; x < kPreviewW; ++x) {
                uint16_t* p = v.data() + (size_t(y) * kPreviewW + x) * 3;
                p[0] = uint16_t((x * 65535LL) / kPreviewW);
                p[1] = uint16_t((y * 65535LL) / kPreviewH);
                p[2] = uint16_t(((x ^ y) & 255) << 8);
            }
        return v;
    }();
    return img;
}

void BM_HistogramCore(benchmark::State& state) {
    std::vector<unsigned int> picture(size_t(kPictureW) * kPictureH);
    const int cumulative = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_calcHistogram(previewImage().data(), picture.data(), kPictureW,
                                                     kPreviewW, kPreviewH, kPictureW, kPictureH, 1, 1, 1, 1,
                                                     cumulative));
}
BENCHMARK(BM_HistogramCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HistogramDockPicture(benchmark::State& state) {
    const bench::QuietStdout quiet; // one timing line per picture
    for (auto _ : state)
        benchmark::DoNotOptimize(HDRHistogramDockWidget::RenderHistogram(previewImage().data(), kPreviewW,
                                                                         kPreviewH, kPictureW, kPictureH,
                                                                         true, true, true, true, false));
}
BENCHMARK(BM_HistogramDockPicture)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}

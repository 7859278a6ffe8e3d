/*
 * Runs a timed benchmark of image kernels and shows the moving picture, a speed needle and a table
 * of scores. showEvent resets the run and starts a timer; each tick calls calcView, which copies a
 * square window of the picture, lets runPhase apply the kernels for the elapsed time, displays the
 * result and moves the window on. The kernel time of a tick feeds the needle, the scroll speed and
 * the per-phase sums, from which SetText builds the page. Five scored phases of ten seconds are
 * followed by an open-ended closing phase, and done removes the timer.
 */
#include "hdrbenchmarkwindow.h"

#include "MP_helpers.h"
#include "MP_params.h"
#include "MP_render.h"
#include "MP_state.h"
#include "buildform.h"
#include "gui.h"
#include "hdrmodalrun.h"
#include "openclmanager.h"
#include "programtexts.h"
#include "urlopener.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Side of the square that the kernels, both buffers and the label share.
constexpr int kSide = 512;
// The furthest scroll target, 2048, plus one window of 512: a narrower picture is not processed.
constexpr int kPictureWidth = 2560;
// Six pairs of position and value: positions 0 to 1 in steps of 0.2, each with the value 1. The
// pencil phase writes the same layout with moving values.
const float kFlatCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1.0f, 1};
// Only marked for translation here; SetText translates them on each call, indexed by phase.
const char* const kCategories[5] = {
    QT_TRANSLATE_NOOP("Benchmark", "Tonemapping"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze")};

// Shared by all benchmark windows; while it is empty, now() reads the program's own clock.
std::function<double()> s_Clock;

// The row must have room for 12 floats.
void setCurve(float* row, const float (&points)[12]) { std::copy(points, points + 12, row); }

/// One kernel of a phase on the work buffer in place; the first of a phase uploads, the last downloads.
void run(const char* kernel, unsigned short* buffer, MP_Params* params, bool upload, bool download) {
    OpenCLManager::getInstance()->executeKernel(kernel, kSide, kSide, buffer, buffer, 6, 6, params, -1, 0.0f,
                                                0.0f, upload, download);
}

/// The kernels of the phase that t (milliseconds) lies in, with their time-dependent parameters. Returns
/// the phase's scroll target, or -1 for the closing phase, which sets the scroll itself.
float runPhase(double t, unsigned short* buffer, MP_Params& p, float& scroll) {
    // Parameters swing with the elapsed time and not with the tick count, so a slow and a fast
    // machine see the same settings at the same moment. With 0.5 + 0.5 * s(k) a value covers 0 to
    // 1.
    const auto s = [t](float k) { return std::sin(k * float(t)); };
    const auto c = [t](float k) { return std::cos(k * float(t)); };
    // Both bounds are exclusive here and in calcView's sums, so a tick that falls exactly on 10000
    // runs no kernel and enters no average.
    if (t > 0 && t < 10000) {
        p.p[0][0] = 0.25f;
        p.p[1][0] = 0.5f + 0.5f * s(0.0017f);
        p.p[2][0] = 0.5f + 0.5f * s(0.0009f);
        p.p[3][0] = 0.5f + 0.5f * s(0.0031f);
        p.p[4][0] = 0.0f;
        setCurve(p.p[5], kFlatCurve);
        run("MP_calcPixelTMmeanlog", buffer, &p, true, false);
        // All kernels of a phase share p, and what is not overwritten carries over: this second
        // pass still uses the flat curve that the first one put in row 5.
        p.p[0][0] = 0.05f;
        p.p[1][0] = 0.5f + 0.25f * s(0.0013f);
        p.p[2][0] = 0.25f;
        p.p[3][0] = 0.0f;
        p.p[4][0] = 0.0f;
        run("MP_calcPixelTMmeanlog", buffer, &p, false, false);
        p.p[0][0] = 0.5f + 0.2f * s(0.0015f);
        setCurve(p.p[1], kFlatCurve);
        run("MP_calcPixelColorIntensity", buffer, &p, false, false);
        // Row 1 still holds the flat curve set for the kernel before.
        p.p[0][0] = 0.75f;
        run("MP_calcPixelSharpen", buffer, &p, false, true);
        return 0;
    }
    if (t > 10000 && t < 20000) {
        p.p[0][0] = 0.5f + 0.05f * s(0.0017f);
        p.p[1][0] = 0.5f + 0.15f * s(0.0025f);
        p.p[2][0] = 0.1f + 0.1f * s(0.0011f);
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        run("MP_calcPixelRotate", buffer, &p, true, false);
        p.p[0][0] = 0.45f + 0.25f * s(0.0029f);
        p.p[1][0] = 0.5f;
        p.p[1][1] = 0.5f;
        run("MP_calcPixelLensCorrection", buffer, &p, false, true);
        // A target and not a jump: ScrollStep brings the window there over many ticks.
        return 512;
    }
    if (t > 20000 && t < 30000) {
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.5f + 0.5f * s(0.0037f);
        setCurve(p.p[2], kFlatCurve);
        run("MP_calcPixelLocalContrast", buffer, &p, true, false);
        p.p[0][0] = 0.25f;
        p.p[1][0] = 0.5f + 0.5f * s(0.0025f);
        run("MP_calcPixelColorContrast", buffer, &p, false, false);
        p.p[0][0] = 0.75f;
        // Row 1 held a single swinging value for the colour contrast, so the curve has to be
        // written anew.
        setCurve(p.p[1], kFlatCurve);
        run("MP_calcPixelSharpen", buffer, &p, false, true);
        return 1024;
    }
    if (t > 30000 && t < 40000) {
        p.p[0][0] = 0.5f + 0.25f * s(0.0029f);
        setCurve(p.p[1], kFlatCurve);
        run("MP_calcPixelColorIntensity", buffer, &p, true, false);
        for (int i = 0; i < 6; ++i)
            p.p[i][0] = 0.5f + 0.35f * s(0.0011f + 0.0001f * float(i));
        run("MP_calcPixelHueShift", buffer, &p, false, false);
        p.p[0][0] = 0.5f;
        // The hue shift overwrote the first number of rows 0 to 5, so the curve in row 1 is set
        // again.
        setCurve(p.p[1], kFlatCurve);
        run("MP_calcPixelSharpen", buffer, &p, false, true);
        return 1536;
    }
    if (t > 40000 && t < 50000) {
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f + 0.25f * s(0.0027f);
        for (int j = 0; j < 6; ++j) {
            p.p[2][2 * j] = 0.2f * float(j);
            p.p[2][2 * j + 1] = 0.5f + 0.5f * s(0.0011f + 0.0002f * float(j));
        }
        // The only kernel of its phase, so it both uploads and downloads.
        run("MP_calcPixelPencilPaint", buffer, &p, true, true);
        return 2048;
    }
    if (t > 50000) {
        // Starts at the right end, cos(0) giving 2047, next to the 2048 the previous phase aims
        // for, then swings to 0 and back in about 110 seconds. The calling tick has already copied
        // its window, so the new position shows from the next tick on.
        scroll = (0.5f + 0.5f * std::cos(float(t - 50000) * 0.000057f)) * 2047.0f;
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f + 0.05f * s(0.00031f);
        p.p[2][0] = 0.3f + 0.1f * s(0.00043f);
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        run("MP_calcPixelRotate", buffer, &p, true, false);
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.9f;
        p.p[2][0] = 0.5f + 0.35f * s(0.00051f);
        p.p[2][1] = 0.5f + 0.35f * c(0.00063f);
        setCurve(p.p[3], kFlatCurve);
        run("MP_calcPixelWarp", buffer, &p, false, true);
        return -1;
    }
    // The caller tells -2 from -1 and keeps the scroll target it has.
    return -2; // on a bound: no kernel in this tick
}

} // namespace

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent), m_Tacho(":/images/Tacho.png") {}

// The needle's angle for a kernel time, from the runs per second plus one. The floor of 0.001 ms
// keeps the division finite when no time was measured: 0 ms counts as 1,000,000 runs a second.
float benchmarkQLabel::TargetAngle(float kernelMs) {
    return MP_logb(1000.0f / std::max(kernelMs, 0.001f) + 1.0f, 1.35f) * 10.0f - 120.0f;
}

void benchmarkQLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(0, 0, width(), height()), pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(4, 4, m_Tacho);
    m_fTargetAngle = TargetAngle(m_fKernelTime);
    // Each repaint covers 7.5 % of the remaining way, so the needle glides: from -120 towards 0
    // the first step ends at -111. A repaint for any other reason moves it too.
    m_fAngle += (m_fTargetAngle - m_fAngle) * 0.075f;
    // Maps -120 to 120 degrees onto 0 to 2: red at 0, yellow at 1, green at 2. At -60 h is 0.5 and
    // the colour (255, 127, 0). The clamp keeps the channels within 0 to 255 when the angle leaves
    // that range.
    const float h = std::clamp((m_fAngle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const QColor needle =
        h < 1.0f ? QColor(255, int(255.0f * h), 0) : QColor(int(255.0f * (2.0f - h)), 255, 0);
    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(needle, Qt::SolidPattern));
    // Moves the origin to the dial's centre, the 4 being the offset it was drawn at; the needle's
    // points are relative to this pivot and its tip points up at 0 degrees.
    painter.translate(m_Tacho.width() / 2 + 4, m_Tacho.height() / 2 + 4);
    painter.rotate(double(m_fAngle));
    const QPointF shape[4] = {{0, -26}, {-5, 10}, {0, 5}, {5, 10}};
    painter.drawPolygon(shape, 4);
}

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent)
    : HDRInfoDialog(parent),
      m_Picture(QImage(":/images/Benchmark1.png").convertToFormat(QImage::Format_ARGB32)),
      m_Work(size_t(kSide) * kSide * 3), m_Display(size_t(kSide) * kSide) {
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol", QIcon()));
    setWindowTitle(tr("Benchmark Window Title"));
    auto* column = new QVBoxLayout;
    m_pMainRow->addLayout(column);
    m_pMainRow->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pLabel = new benchmarkQLabel(this);
    m_pLabel->setFixedSize(kSide, kSide);
    m_pLabel->setScaledContents(true);
    row->addWidget(m_pLabel);
    m_pBrowser = new _QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(400, kSide);
    lumivo::openLinksThroughDesktop(m_pBrowser);
    row->addWidget(m_pBrowser);
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    _gui::SetFixedButtonSize(m_pExitButton, QSize(lumivo::isLaterForm() ? 76 : 106, 34));
    m_pExitButton->setToolTip(WrapToolTip(tr("tooltip BenchnarkWindow verlassen")));
    buttons->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    m_dStartTime = now();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;

void HDRBenchmarkWindow::SetDecisionHook(std::function<int(HDRBenchmarkWindow*)> hook) {
    HDRModalRun<HDRBenchmarkWindow>::hook() = std::move(hook);
}

int HDRBenchmarkWindow::Run() { return HDRModalRun<HDRBenchmarkWindow>::Run(this); }

void HDRBenchmarkWindow::SetClock(std::function<double()> clock) { s_Clock = std::move(clock); }

double HDRBenchmarkWindow::now() const { return s_Clock ? s_Clock() : MP_UI_GetActualTime(); }

// Scores an average kernel time over the 512 x 512 pixels: 10 ms gives 2000 / 10.001 * 0.262144,
// about 52.4. The added 0.001 keeps an average of zero from dividing by zero.
float HDRBenchmarkWindow::Score(float averageMs) {
    return 2000.0f / (averageMs + 0.001f) * float(kSide) * float(kSide) / 1000000.0f;
}

// The step grows with the distance left and with the kernel time, so slow ticks move further: 512
// to go at 20 ms makes 51.2. It is at least 1 and never passes the target; a kernel time of 0
// leaves the scroll where it is.
float HDRBenchmarkWindow::ScrollStep(float scroll, float target, float kernelMs) {
    float step = (target - scroll) * 0.005f * kernelMs;
    if (step > 0)
        return std::min(target, scroll + std::max(step, 1.0f));
    if (step < 0)
        return std::max(target, scroll + std::min(step, -1.0f));
    return scroll;
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event) {
    // The start time and the sums are reset before the first calcView, which already measures
    // against them.
    m_dStartTime = now();
    m_dElapsed = 0.0;
    std::fill(std::begin(m_fTicks), std::end(m_fTicks), 0.0f);
    std::fill(std::begin(m_fSums), std::end(m_fSums), 0.0f);
    m_fScroll = m_fScrollTarget = 0.0f;
    calcView();
    SetText();
    m_fInterval = 1.0f;
    // Covers a second show without done in between; after done the pointer is null and the delete
    // does nothing.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(int(m_fInterval));
    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::exitClicked() {
    m_pLabel->m_fTargetAngle = m_pLabel->m_fAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::done(int r) {
    // Without the timer no further tick runs on the closed window; the null keeps showEvent from
    // deleting it twice.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::calcView() {
    // The sample rate and exponent are program-wide settings, saved here and put back at the end.
    // A return added in between would leave the benchmark's values in force.
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(0.8f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetShowExexcuteKernelOutput(0);

    // The window of the picture, 8-bit channels widened to 16 bits.
    const bool havePicture = m_Picture.width() >= kPictureWidth && m_Picture.height() >= kSide;
    // With a picture 2560 wide the left edge ends at 2048. The inner max keeps the clamp's bounds
    // in order when the picture is narrower than the window or failed to load.
    const int left = std::clamp(int(m_fScroll), 0, std::max(0, m_Picture.width() - kSide));
    for (int y = 0; havePicture && y < kSide; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(m_Picture.constScanLine(y)) + left;
        unsigned short* out = m_Work.data() + size_t(y) * kSide * 3;
        for (int x = 0; x < kSide; ++x) {
            // 255 becomes 65280, which still fits 16 bits.
            out[3 * x] = (unsigned short)(qRed(line[x]) * 256);
            out[3 * x + 1] = (unsigned short)(qGreen(line[x]) * 256);
            out[3 * x + 2] = (unsigned short)(qBlue(line[x]) * 256);
        }
    }
    // Read once, so that phase, sums and text of this tick agree on the time.
    m_dElapsed = now() - m_dStartTime;
    const double t = m_dElapsed;

    float kernelMs = 0.0f;
    if (havePicture) {
        // Measured with the real clock even when SetClock has replaced now(), which only steers
        // the phases.
        const double started = MP_UI_GetActualTime();
        auto params = std::make_unique<MP_Params>();
        // Parameters that a phase does not set reach its first kernel as zero.
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        const float target = runPhase(t, m_Work.data(), *params, m_fScroll);
        // A target of 0 or more is approached step by step. For -1 runPhase has moved m_fScroll
        // itself, and the equal target makes ScrollStep stand still.
        if (target >= 0)
            m_fScrollTarget = target;
        else if (target == -1)
            m_fScrollTarget = m_fScroll;
        // Taken before the conversion for display, which therefore does not count towards the
        // score.
        kernelMs = float(MP_UI_GetActualTime() - started);
        MP_UI_previewColorSimple(kSide, kSide, kSide, kSide, kSide, 0, 0, float(kSide), float(kSide),
                                 m_Work.data(), m_Display.data());
        const QImage shown(reinterpret_cast<const uchar*>(m_Display.data()), kSide, kSide, kSide * 4,
                           QImage::Format_ARGB32);
        m_pLabel->setPixmap(QPixmap::fromImage(shown));
    }
    m_fScroll = ScrollStep(m_fScroll, m_fScrollTarget, kernelMs);

    // The closing phase matches none of the five, so the scores stay fixed once it runs.
    for (int k = 0; k < 5; ++k)
        if (t > 10000.0 * k && t < 10000.0 * (k + 1)) {
            m_fTicks[k] += 1.0f;
            m_fSums[k] += kernelMs;
        }
    SetText();
    m_pLabel->m_fKernelTime = kernelMs;
    m_pLabel->update();

    MP_UI_SetShowExexcuteKernelOutput(1);
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
}

void HDRBenchmarkWindow::SetText() {
    const double t = m_dElapsed;
    const auto benchmark = [](const char* text) { return QCoreApplication::translate("Benchmark", text); };
    QString& html = m_strHtml;
    // Plain assignment: the page is rebuilt from nothing on each call.
    html = "<center><font size=\"4\"><u>" + lumivo::programVersionLine() + "</u><br/><br/></font>";
    html += "<font size=\"6\">" + benchmark(QT_TRANSLATE_NOOP("Benchmark", "Benchmark")) +
            "<br/><br/></font><font size=\"4\">";
    float total = 0.0f;
    for (int k = 0; k < 5; ++k) {
        // Phases not reached yet are left out, which also keeps the average below from dividing by
        // zero.
        if (m_fTicks[k] <= 0.0f)
            continue;
        const float score = Score(m_fSums[k] / m_fTicks[k]);
        total += score;
        // Colours the phase in progress; unlike the sums it includes the lower bound.
        const bool running = t >= 10000.0 * k && t < 10000.0 * (k + 1);
        QString item = lumivo::shownDecimal(double(score), 2, 6) + " " +
                       QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + "<br/>";
        if (running)
            item = "<font color=\"#7f1f00\">" + item + "</font>";
        html += "<b>" + benchmark(kCategories[k]) + "</b><br/>" + item + "<br/>";
    }
    html += "</font>";
    // The total is one sentence of the language, its number in the language's digits: "1.228 Punkte".
    if (t > 50000.0)
        html += "<br/><font size=\"5\"><b>" + tr("Ihr Ergebnis") + "</b><br/>" +
                tr("%1 Punkte (%2)")
                    .arg(lumivo::shownDecimal(double(total * 10.0f), 0),
                         QCoreApplication::translate("Program", "VERSION_NAME")) +
                "<br/>";
    html += "</font></center>";
    // The points shown are ten times the sum of the scores: five phases at 10 ms each make about
    // 2621.
    m_pBrowser->setHtml(html);
}

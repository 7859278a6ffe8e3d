// The crop and caption window through the real main window: sizes, the nine handles, the dialog's
// result, and the caption drawing that the result writer uses.
#include "views_fixture.h"
#include "decisions.h"

#include "hdrcroplabel.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrstatistic.h"
#include "userfolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using viewstest::ViewsTest;

namespace {

class CropWindowTest : public ViewsTest {
  protected:
    void SetUp() override {
        ViewsTest::SetUp();
        m_pCrop = m_pWindow->findChild<CCropWindow*>("crop_window");
        ASSERT_NE(m_pCrop, nullptr);
        m_pLabel = m_pCrop->m_pLabel;
    }
    /// The window shows a 100 x 80 ramp the test makes.
    void useRamp() {
        m_pCrop->SetResultSource([this](const unsigned short*& buffer, int& w, int& h) {
            buffer = m_ramp.data.data();
            w = m_ramp.width;
            h = m_ramp.height;
            return true;
        });
        m_pCrop->Reset();
        m_pCrop->Update();
    }
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), QPointF(m_pLabel->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_pLabel, &e);
    }
    /// Hover, press, move and release with the left button, as a user drags.
    void drag(QPoint from, QPoint to) {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QPoint handle(int i) const { return m_pLabel->Selection().Handle(i).GetPos(); }
    QRect selection() const { return QRect(m_pLabel->Selection().Selection()); }
    QRect frame() const { return QRect(m_pLabel->Selection().Frame()); }
    /// Runs the dialog; the button is clicked as soon as the modal loop runs.
    SCropResult runAndClick(QPushButton* button) {
        CCropWindow::SetDecisionHook(nullptr); // the real modal run, ended by the button
        QTimer::singleShot(0, button, [button] { button->click(); });
        const SCropResult result = m_pCrop->Show();
        CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
        return result;
    }

    testimg::Image16 m_ramp = testimg::colourRamp(100, 80);
    CCropWindow* m_pCrop = nullptr;
    CCropLabel* m_pLabel = nullptr;
};

/// The caption of data drawn by the writer's entry onto a black w x h picture.
QImage caption(const CCropWindow* window, int w, int h, const SCropData& data) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0xff000000);
    QPainter painter(&image);
    window->DrawText(painter, data);
    painter.end();
    return image;
}

/// Bounding box of the white pixels; empty without any.
QRect whiteBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0xffffff)
                box |= QRect(x, y, 1, 1);
    return box;
}

int greyPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() == c.green() && c.green() == c.blue() && c.red() > 20 && c.red() < 50;
        }
    return n;
}

} // namespace

TEST_P(CropWindowTest, SizesFollowTheScreenAndTheForm) {
    EXPECT_EQ(CCropWindow::PictureSize(QSize(1920, 1080)), QSize(1164, 660));
    EXPECT_EQ(CCropWindow::CaptionFieldWidth(1164), 587);
    EXPECT_EQ(CCropWindow::CaptionFieldWidth(430), 50);
    // the tests' screen is 800 x 600
    EXPECT_TRUE(m_pCrop->isHidden());
    EXPECT_EQ(m_pLabel->size(), QSize(492, 372));
    EXPECT_EQ(m_pCrop->m_pSubTitle->width(), 50);
    EXPECT_EQ(m_pCrop->m_pSubTitle->maxLength(), 1000);
    const bool later = GetParam() == viewstest::BuildForm::Later;
    EXPECT_EQ(m_pCrop->m_pBackground->size(), later ? QSize(26, 26) : QSize(30, 30));
    EXPECT_EQ(m_pCrop->m_pSizeButtons[2]->size(), later ? QSize(26, 26) : QSize(30, 30));
    EXPECT_EQ(m_pCrop->m_pSave->size(), later ? QSize(76, 34) : QSize(106, 34));
    EXPECT_TRUE(m_pCrop->isModal() || m_pCrop->windowModality() == Qt::WindowModal);
}

TEST_P(CropWindowTest, EachHandleMovesItsEdgesAndTheSelectionStaysInside) {
    useRamp();
    ASSERT_FALSE(m_pLabel->pixmap().isNull());
    const QRect f = frame();
    ASSERT_GT(f.width(), 200);
    EXPECT_EQ(selection(), f);
    EXPECT_FALSE(m_pLabel->HasSelection());

    struct SCase {
        int handle;
        QPoint by;
        int dl, dt, dr, db; // expected moves of left, top, right, bottom
    };
    const SCase cases[] = {
        {0, {30, 20}, 30, 20, 0, 0},
        {1, {-30, 20}, 0, 20, -30, 0},
        {2, {-30, -20}, 0, 0, -30, -20},
        {3, {30, -20}, 30, 0, 0, -20},
        {4, {15, 20}, 0, 20, 0, 0},
        {5, {15, -20}, 0, 0, 0, -20},
        {6, {30, 15}, 30, 0, 0, 0},
        {7, {-30, 15}, 0, 0, -30, 0},
        // outwards: every edge stops at the frame
        {0, {-500, -500}, 0, 0, 0, 0},
        {2, {500, 500}, 0, 0, 0, 0},
        // the move handle cannot be taken while there is no selection
        {8, {40, 30}, 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.handle);
        m_pCrop->Reset();
        m_pCrop->Update();
        const QPoint at = handle(c.handle);
        drag(at, at + c.by);
        const QRect s = selection();
        EXPECT_EQ(s.left() - f.left(), c.dl);
        EXPECT_EQ(s.top() - f.top(), c.dt);
        EXPECT_EQ(s.right() - f.right(), c.dr);
        EXPECT_EQ(s.bottom() - f.bottom(), c.db);
        EXPECT_EQ(m_pLabel->HasSelection(), c.dl || c.dt || c.dr || c.db);
    }

    // Sides dragged past the opposite side stop 40 px before it.
    m_pCrop->Reset();
    m_pCrop->Update();
    drag(handle(6), handle(6) + QPoint(1000, 0));
    EXPECT_EQ(selection().left(), f.right() - 40);
    drag(handle(4), handle(4) + QPoint(0, 1000));
    EXPECT_EQ(selection().top(), f.bottom() - 40);

    // The move handle shifts a selection and stops at the frame keeping its size.
    m_pCrop->Reset();
    m_pCrop->Update();
    drag(handle(2), handle(2) + QPoint(-150, -100));
    const QRect shrunk = selection();
    drag(handle(8), handle(8) + QPoint(40, 30));
    EXPECT_EQ(selection(), shrunk.translated(40, 30));
    drag(handle(8), handle(8) + QPoint(1000, 1000));
    EXPECT_EQ(selection().right(), f.right());
    EXPECT_EQ(selection().bottom(), f.bottom());
    EXPECT_EQ(selection().size(), shrunk.size());
    // a press near a corner inside the selection takes the corner, not the whole rectangle
    const QRect before = selection();
    drag(handle(0) + QPoint(3, 3), handle(0) + QPoint(13, 3));
    EXPECT_EQ(selection().left(), before.left() + 10);
    EXPECT_EQ(selection().right(), before.right());

    // The relative selection, and a double click inside that gives it up.
    const _hlp::SRangedRectRel rel = m_pLabel->GetSelectionRel();
    EXPECT_NEAR(rel.Right(), float(selection().right() - f.left()) / float(f.right() - f.left()), 1e-6);
    EXPECT_NEAR(rel.Left(), float(selection().left() - f.left()) / float(f.right() - f.left()), 1e-6);
    send(QEvent::MouseButtonDblClick, selection().center(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(m_pLabel->HasSelection());
    const _hlp::SRangedRectRel whole = m_pLabel->GetSelectionRel();
    EXPECT_EQ(QRectF(whole.Left(), whole.Top(), whole.Right(), whole.Bottom()), QRectF(0, 0, 1, 1));
    EXPECT_EQ(selection(), f);
}

TEST_P(CropWindowTest, ASelectionLowerThan40PixelsKeepsOnlyTheLeftRightAndMoveHandles) {
    m_ramp = testimg::colourRamp(1000, 20); // a frame about 10 px high
    useRamp();
    ASSERT_LT(frame().height(), 40);
    ASSERT_GT(frame().width(), 40);
    const bool enabled[9] = {false, false, false, false, false, false, true, true, true};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m_pLabel->Selection().Handle(i).IsEnabled(), enabled[i]) << i;
    const QRect f = frame();
    drag(handle(6), handle(6) + QPoint(100, 0));
    EXPECT_EQ(selection().left(), f.left() + 100);
    drag(handle(4), handle(4) + QPoint(0, 5)); // the top side is disabled: the top edge stays
    EXPECT_EQ(selection().top(), f.top());
}

TEST_P(CropWindowTest, ResetSaveAndCancelReturnTheirResults) {
    useRamp();
    const QRect f = frame();
    drag(handle(0), handle(0) + QPoint(123, 77));
    m_pCrop->m_pSubTitle->setText("Hafen");
    QTest::mouseClick(m_pCrop->m_pBackground, Qt::LeftButton);
    QTest::mouseClick(m_pCrop->m_pSizeButtons[2], Qt::LeftButton);
    QTest::mouseClick(m_pCrop->m_pPositionButtons[1], Qt::LeftButton);
    const SCropData chosen = *m_pCrop->GetCropData();
    EXPECT_EQ(chosen.strCaption, "Hafen");
    EXPECT_TRUE(chosen.bCaptionBackground);
    EXPECT_EQ(chosen.iCaptionSize, 2);
    EXPECT_FALSE(chosen.bCaptionAtBottom);

    // Cancel: not accepted and default data; the window keeps its settings for the next run.
    const SCropResult cancelled = runAndClick(m_pCrop->m_pCancel);
    EXPECT_TRUE(cancelled.bNotAccepted);
    EXPECT_FALSE(cancelled.data.bHasSelection);
    EXPECT_TRUE(cancelled.data.strCaption.isEmpty());
    EXPECT_EQ(cancelled.data.iCaptionSize, 1);
    EXPECT_EQ(m_pCrop->m_pSubTitle->text(), "Hafen");

    // Save with a selection: the relative rectangle and the caption settings.
    const SCropResult saved = runAndClick(m_pCrop->m_pSave);
    EXPECT_FALSE(saved.bNotAccepted);
    EXPECT_TRUE(saved.data.bHasSelection);
    EXPECT_NEAR(saved.data.rcSelection.Left(), 123.f / float(f.width() - 1), 1e-5);
    EXPECT_NEAR(saved.data.rcSelection.Top(), 77.f / float(f.height() - 1), 1e-5);
    EXPECT_FLOAT_EQ(saved.data.rcSelection.Right(), 1.f);
    EXPECT_EQ(saved.data.strCaption, "Hafen");
    EXPECT_TRUE(saved.data.bCaptionBackground);
    EXPECT_EQ(saved.data.iCaptionSize, 2);
    EXPECT_FALSE(saved.data.bCaptionAtBottom);
    EXPECT_EQ(saved.data.strFontFamily, "Arial");

    // Reset: defaults everywhere, then Save without a selection gives the whole image.
    QTest::mouseClick(m_pCrop->m_pReset, Qt::LeftButton);
    EXPECT_TRUE(m_pCrop->m_pSubTitle->text().isEmpty());
    EXPECT_FALSE(m_pCrop->m_pBackground->isChecked());
    EXPECT_TRUE(m_pCrop->m_pSizeButtons[1]->isChecked());
    EXPECT_TRUE(m_pCrop->m_pPositionButtons[0]->isChecked());
    EXPECT_FALSE(m_pLabel->HasSelection());
    EXPECT_EQ(selection(), f); // the reset picture takes the frame again
    m_pCrop->m_pSubTitle->setText("Mole");
    const SCropResult whole = runAndClick(m_pCrop->m_pSave);
    EXPECT_FALSE(whole.bNotAccepted);
    EXPECT_FALSE(whole.data.bHasSelection);
    const _hlp::SRangedRectRel& r = whole.data.rcSelection;
    EXPECT_EQ(QRectF(r.Left(), r.Top(), r.Right(), r.Bottom()), QRectF(0, 0, 1, 1));
    EXPECT_EQ(whole.data.strCaption, "Mole");
    EXPECT_EQ(whole.data.iCaptionSize, 1);
    EXPECT_TRUE(whole.data.bCaptionAtBottom);
    EXPECT_FALSE(whole.data.bCaptionBackground);

    // A new project starts the later form's window afresh; the first form keeps the settings.
    drag(handle(0), handle(0) + QPoint(50, 50));
    emit m_pWindow->documentReset();
    const bool later = GetParam() == viewstest::BuildForm::Later;
    EXPECT_EQ(m_pCrop->m_pSubTitle->text().isEmpty(), later);
    EXPECT_EQ(m_pCrop->GetCropData()->strCaption.isEmpty(), later);
    EXPECT_EQ(m_pLabel->HasSelection(), !later);
}

TEST_P(CropWindowTest, CaptionHasThreeSizesTwoPositionsAndTheDarkBoxOnlyInThePreview) {
    SCropData data;
    data.strCaption = "Hafen";
    data.bCaptionBackground = true;
    int previousHeight = 0;
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        data.iCaptionSize = size;
        data.bCaptionAtBottom = true;
        // the point size follows the shorter side: 200 / 40, 30 or 20
        const QImage bottom = caption(m_pCrop, 600, 200, data);
        const QRect b = whiteBox(bottom);
        ASSERT_FALSE(b.isEmpty());
        EXPECT_GT(b.height(), previousHeight + 1);
        previousHeight = b.height();
        EXPECT_GT(b.top(), 100);
        EXPECT_LE(b.bottom(), 200 - 10); // margin of a 200 px high result: 10 px
        EXPECT_NEAR(b.center().x(), 300, 4);
        EXPECT_EQ(greyPixels(bottom), 0); // the writer's caption has no box: it makes its own shadow
        data.bCaptionAtBottom = false;
        const QRect t = whiteBox(caption(m_pCrop, 600, 200, data));
        ASSERT_FALSE(t.isEmpty());
        EXPECT_LT(t.bottom(), 100);
        EXPECT_GE(t.top(), 10);
    }
    for (int size : {-1, 3}) {
        data.iCaptionSize = size;
        EXPECT_TRUE(whiteBox(caption(m_pCrop, 600, 200, data)).isEmpty()) << size;
    }

    // The preview draws the dark box behind the text, and only when there is a text.
    data.iCaptionSize = 2;
    data.bCaptionAtBottom = true;
    const auto preview = [this](const SCropData& d) {
        QImage image(300, 100, QImage::Format_ARGB32);
        image.fill(0xff000000);
        QPainter painter(&image);
        _hlp::SRangedRect<int> rect;
        rect.SetRange(_hlp::SRange<int>(0, 300), _hlp::SRange<int>(0, 100));
        rect.Set(0, 0, 300, 100);
        m_pLabel->DrawText(painter, rect, d, true);
        return image;
    };
    EXPECT_GT(greyPixels(preview(data)), 50);
    data.bCaptionBackground = false;
    EXPECT_EQ(greyPixels(preview(data)), 0);
    data.bCaptionBackground = true;
    data.strCaption.clear();
    EXPECT_EQ(greyPixels(preview(data)), 0);
}

TEST_P(CropWindowTest, CaptionOfAFamilyTheSystemLacksKeepsItsSizes) {
    SCropData data;
    data.strCaption = "Hafen";
    data.iCaptionSize = 2;
    data.strFontFamily = "Keine Schrift Lumivo";
    int previous = 0;
    for (int h : {100, 200, 400, 800}) {
        SCOPED_TRACE(h);
        const QRect box = whiteBox(caption(m_pCrop, 3 * h, h, data));
        ASSERT_FALSE(box.isEmpty());
        EXPECT_GT(box.height() * 10, previous * 17); // a picture twice as high, a caption nearly so
        EXPECT_LT(box.height(), h / 10);             // and never more than its point size allows
        previous = box.height();
    }
    // the program's own sans face stands in for it
    const QImage lacking = caption(m_pCrop, 600, 200, data);
    data.strFontFamily = "DejaVu Sans";
    EXPECT_EQ(caption(m_pCrop, 600, 200, data), lacking);
}

TEST_P(CropWindowTest, CaptionOnAResultSmallerThanItsBoxLeavesThePictureAlone) {
    SCropData data;
    data.strCaption = "Ein langer Untertitel, der nirgends hineinpasst";
    data.iCaptionSize = 2;
    data.bCaptionBackground = true;
    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(200, 1), QSize(200, 2), QSize(1, 200)}) {
        SCOPED_TRACE(size.width() * 1000 + size.height());
        for (bool bottom : {true, false}) {
            data.bCaptionAtBottom = bottom;
            const QImage image = caption(m_pCrop, size.width(), size.height(), data);
            ASSERT_EQ(image.size(), size);
            if (size.height() <= 2) { // no room between the two margins: nothing drawn
                EXPECT_TRUE(whiteBox(image).isEmpty());
            }
        }
    }
    // a painter on no picture at all draws nothing and does not fail
    QImage none;
    QPainter painter(&none);
    m_pCrop->DrawText(painter, data);
}

/// Closes a modal window left waiting (a question nobody answers), so that a failing save cannot hang
/// the run; the test fails on it. The progress window of a running save is modal too: on a busy machine
/// it may well stand for a while, so only one that stays for half a minute counts as left waiting.
class CModalGuard {
  public:
    CModalGuard() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool progress = modal && modal->inherits("HDRProgressWindow");
            m_iProgressTicks = progress ? m_iProgressTicks + 1 : 0;
            if (modal && (!progress || m_iProgressTicks > 15)) {
                ADD_FAILURE() << "a modal window was left waiting: " << modal->windowTitle().toStdString();
                modal->close();
            }
        });
        m_timer.start(2000);
    }

  private:
    QTimer m_timer;
    int m_iProgressTicks = 0;
};

/// Puts the save road's hooks back to the test run's defaults, whatever the test ends with.
struct SSaveHooksReset {
    ~SSaveHooksReset() {
        HDRFileDialog::SetHook(nullptr);
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
    }
};

TEST_P(CropWindowTest, SavingOpensTheWindowAndWritesItsCropAndCaption) {
    const CModalGuard guard;
    const SSaveHooksReset reset;
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 400, 300));
    CExposureSeries* series = m_pWindow->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    // "Preview-Modus! Neu berechnen?" is answered "Nein": the preview's result is written.
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->NoButton(); });
    QString target;
    HDRFileDialog::SetHook([&target](SFileDialogRequest&) { return QStringList{target}; });

    int runs = 0;
    _hlp::SRangedRectRel chosen;
    // Saves name.png with the crop window cancelled, accepted untouched, or accepted with the middle half
    // chosen and text as its caption; the file read back.
    enum EChoice { CANCEL, UNTOUCHED, MIDDLE };
    const auto save = [&](const char* name, EChoice choice, const QString& text) {
        CCropWindow::SetDecisionHook([&, choice, text](CCropWindow* window) {
            ++runs;
            window->Reset();
            if (choice != MIDDLE)
                return int(choice == CANCEL ? QDialog::Rejected : QDialog::Accepted);
            window->Update(); // the result about to be written
            const QRect f = frame();
            const QPoint quarter(qRound(0.25 * (f.width() - 1)), qRound(0.25 * (f.height() - 1)));
            drag(handle(0), handle(0) + quarter);
            drag(handle(2), handle(2) - quarter);
            chosen = m_pLabel->GetSelectionRel();
            window->m_pSubTitle->setText(text);
            QTest::mouseClick(window->m_pSizeButtons[2], Qt::LeftButton);
            return int(QDialog::Accepted);
        });
        target = m_dir.filePath(QString(name) + ".png");
        m_pWindow->saveResultImage();
        return QImage(target);
    };

    // Cancel cancels the save: no file, nothing remembered, nothing counted.
    const QString memory = lumivo::userFolder() + "lastsaveformat.ini";
    QFile::remove(memory);
    const int saves = m_pWindow->Statistic()->Value("m_iImagesSaved");
    EXPECT_TRUE(save("cancelled", CANCEL, "Hafen").isNull());
    EXPECT_EQ(runs, 1); // the window opens before writing
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(memory));
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iImagesSaved"), saves);

    const QImage full = save("full", UNTOUCHED, QString());
    ASSERT_FALSE(full.isNull());
    const QSize size(series->GetPreviewWidth(), series->GetPreviewHeight());
    EXPECT_EQ(full.size(), size); // accepted untouched: the whole result, no caption
    EXPECT_EQ(m_pWindow->pathfromFolderSettings("lastDialogPath"), m_dir.path());

    const QImage captioned = save("captioned", MIDDLE, "Hafen bei Nacht");
    const QImage plain = save("plain", MIDDLE, QString());
    EXPECT_EQ(runs, 4);
    for (float edge : {chosen.Left(), chosen.Top()})
        EXPECT_NEAR(edge, 0.25f, 0.01f);
    for (float edge : {chosen.Right(), chosen.Bottom()})
        EXPECT_NEAR(edge, 0.75f, 0.01f);
    ASSERT_FALSE(captioned.isNull());
    ASSERT_EQ(captioned.size(), plain.size());
    EXPECT_NEAR(captioned.width(), size.width() / 2, 1);
    EXPECT_NEAR(captioned.height(), size.height() / 2, 1);
    // the cropped picture is the middle of the whole one
    const QPoint origin(qRound(0.25 * size.width()), qRound(0.25 * size.height()));
    EXPECT_NEAR(qGray(plain.pixel(10, 10)), qGray(full.pixel(origin + QPoint(10, 10))), 2);

    // The caption changes pixels in the bottom half, where it stands, and none in the top quarter.
    int changedBottom = 0, changedTop = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool changed = captioned.pixel(x, y) != plain.pixel(x, y);
            changedBottom += changed && y >= plain.height() / 2;
            changedTop += changed && y < plain.height() / 4;
        }
    EXPECT_GT(changedBottom, 30);
    EXPECT_EQ(changedTop, 0);
    captioned.save(QString("%1/saved_captioned_%2.png")
                       .arg(LUMIVO_BUILD_ROOT, viewstest::formName({GetParam(), 0}).c_str()));
}

TEST_P(CropWindowTest, ScreenshotWithALoadedBracket) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    ASSERT_NE(loadBracket(240, 160), nullptr);                  // the window hands the crop window its result
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE); // the merged image, no preset yet
    m_pCrop->Reset();
    m_pCrop->show();
    QApplication::processEvents();
    drag(handle(0), handle(0) + QPoint(60, 40));
    drag(handle(2), handle(2) + QPoint(-50, -30));
    m_pCrop->m_pSubTitle->setText("Hafen bei Nacht");
    QTest::mouseClick(m_pCrop->m_pBackground, Qt::LeftButton);
    QTest::mouseClick(m_pCrop->m_pSizeButtons[2], Qt::LeftButton);
    EXPECT_TRUE(m_pLabel->HasSelection());
    EXPECT_TRUE(apptest::saveScreenshot(
        m_pCrop, QString("crop_window_%1").arg(viewstest::formName({GetParam(), 0}).c_str())));
    m_pCrop->hide();
}

INSTANTIATE_TEST_SUITE_P(BothForms, CropWindowTest,
                         ::testing::Values(viewstest::BuildForm::Vantrel, viewstest::BuildForm::Later),
                         viewstest::formName);

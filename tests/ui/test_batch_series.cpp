// Editing the series of the batch window as the photographer does, through the series boxes' context
// menus and the window's buttons: an image cut from one series and pasted into another of its size, moved
// into a series of its own, removed; the series of one image removed at once.
#include "batch_fixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace {

QString boxText(const char* text) { return QCoreApplication::translate("HDRBatchExposureWidget", text); }

class BatchSeriesTest : public batchtest::BatchTest {
  protected:
    /// A shoot that the five-image grouping makes into a full series of five, one of three of the same
    /// size and one image of another size.
    QString writeShoot() {
        const QString folder = m_dir.filePath("shoot");
        writeScene(folder, 21,
                   {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg", "IMG_0004.jpg", "IMG_0005.jpg"});
        writeScene(folder, 22, {"IMG_0006.jpg", "IMG_0007.jpg", "IMG_0008.jpg"});
        writeScene(folder, 23, {"IMG_0009.jpg"}, 700, 560);
        return folder;
    }
    /// Scans the shoot with the five-image grouping; the boxes of the full series, of the three and of the
    /// single image.
    void scan(HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(5));
        choose(window->m_pSourceButton, writeShoot());
        ASSERT_EQ(sortedTitles(), QStringList({"IMG_0001_2_3_4_5", "IMG_0006_7_8", "IMG_0009"}));
        // the decodes of a wave finish in any order, and the boxes are made in that order
        for (HDRBatchExposureWidget* box : window->m_BatchExposures)
            (box->Count() == 5 ? m_pFull : box->Count() == 3 ? m_pThree : m_pSingle) = box;
    }
    QStringList sortedTitles() const {
        QStringList list = titles();
        list.sort();
        return list;
    }
    /// Right-clicks the box over the widget (a thumbnail, or the result label for the box itself), notes
    /// the entries the menu offers enabled and chooses the one with that text with the keyboard; false when
    /// it was not offered enabled (the menu is then closed with Escape).
    bool rightClick(HDRBatchExposureWidget* box, QWidget* over, const char* choice,
                    QStringList* offered = nullptr) {
        const QString wanted = choice ? boxText(choice) : QString();
        bool chosen = false;
        QStringList enabled;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && action->isEnabled()) {
                    enabled << action->text();
                    if (action->text() == wanted) {
                        menu->setActiveAction(action);
                        chosen = true;
                    }
                }
            QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
        });
        const QPoint at = over->mapTo(box, over->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &event);
        if (offered)
            *offered = enabled;
        waitIdle();
        return chosen;
    }
    /// The file names of the box's series in series order (by brightness), and of its shown thumbnails.
    static QStringList files(const HDRBatchExposureWidget* box) {
        QStringList names;
        if (box->Series())
            for (CExposure* exposure : box->Series()->Exposures())
                names << exposure->GetFileName();
        return names;
    }
    static int shownThumbnails(const HDRBatchExposureWidget* box) {
        int n = 0;
        for (int k = 0; k < HDRBatchExposureWidget::kLabels; ++k)
            n += box->Thumbnail(k)->isVisibleTo(box) && !box->Thumbnail(k)->pixmap().isNull();
        return n;
    }
    QString seriesCount(int n) const {
        return QCoreApplication::translate("HDRBatchWindow", "Belichtungsreihen") + QString(": %1").arg(n);
    }

    HDRBatchExposureWidget *m_pFull = nullptr, *m_pThree = nullptr, *m_pSingle = nullptr;
};

// An image cut from the series of three goes into another series of its size that is not full: not back
// into its own box, not into the full series of five, not into the image of another size. The pasted
// image takes its place by brightness, the boxes show what their series hold, and a series whose last
// image is pasted away disappears.
TEST_P(BatchSeriesTest, CutImagesArePastedOnlyWhereTheyFit) {
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        ASSERT_NO_FATAL_FAILURE(scan(window));
        QStringList offered;
        // nothing cut yet: no paste anywhere; a series of one image cannot give one away
        rightClick(m_pSingle, m_pSingle->Thumbnail(0), nullptr, &offered);
        EXPECT_FALSE(offered.contains(boxText("Bild einfügen")));
        EXPECT_FALSE(offered.contains(boxText("Bild in neue Reihe verschieben")));
        EXPECT_TRUE(offered.contains(boxText("Bild ausschneiden")));

        // a second series of three's size to paste into: the brightest image moved out
        ASSERT_TRUE(rightClick(m_pThree, m_pThree->Thumbnail(2), "Bild in neue Reihe verschieben"));
        ASSERT_EQ(window->m_BatchExposures.size(), 4);
        HDRBatchExposureWidget* fresh = window->m_BatchExposures[3];
        ASSERT_EQ(files(fresh), QStringList({"IMG_0008.jpg"}));

        // the darkest image cut: the thumbnail shows it is on the clipboard
        ASSERT_TRUE(rightClick(m_pThree, m_pThree->Thumbnail(0), "Bild ausschneiden"));
        EXPECT_FALSE(m_pThree->Thumbnail(0)->isEnabled());
        for (HDRBatchExposureWidget* box : {m_pThree, m_pFull, m_pSingle}) {
            rightClick(box, box->ResultLabel(), nullptr, &offered);
            EXPECT_FALSE(offered.contains(boxText("Bild einfügen"))) << box->title().toStdString();
        }
        ASSERT_TRUE(rightClick(fresh, fresh->Thumbnail(0), "Bild einfügen"));
        EXPECT_TRUE(m_pThree->Thumbnail(0)->isEnabled());
        EXPECT_EQ(files(fresh), QStringList({"IMG_0006.jpg", "IMG_0008.jpg"})) << "darker before brighter";
        EXPECT_EQ(files(m_pThree), QStringList({"IMG_0007.jpg"}));
        EXPECT_EQ(shownThumbnails(fresh), 2);
        EXPECT_EQ(shownThumbnails(m_pThree), 1);
        EXPECT_EQ(files(m_pFull).size(), 5) << "the full series is as it was";
        rightClick(m_pSingle, m_pSingle->ResultLabel(), nullptr, &offered);
        EXPECT_FALSE(offered.contains(boxText("Bild einfügen"))) << "the clipboard is empty after a paste";

        // cutting a second image gives the first one back; the last image of a series pasted away
        // takes its box with it
        ASSERT_TRUE(rightClick(fresh, fresh->Thumbnail(0), "Bild ausschneiden"));
        ASSERT_TRUE(rightClick(m_pThree, m_pThree->Thumbnail(0), "Bild ausschneiden"));
        EXPECT_TRUE(fresh->Thumbnail(0)->isEnabled());
        EXPECT_FALSE(m_pThree->Thumbnail(0)->isEnabled());
        ASSERT_TRUE(rightClick(fresh, fresh->Thumbnail(1), "Bild einfügen"));
        EXPECT_EQ(files(fresh), QStringList({"IMG_0006.jpg", "IMG_0007.jpg", "IMG_0008.jpg"}));
        EXPECT_TRUE(m_pThree->isHidden());
        EXPECT_EQ(sortedTitles(), QStringList({"IMG_0001_2_3_4_5", "IMG_0006_7_8", "IMG_0009"}));
        EXPECT_EQ(window->m_pSeriesGroupBox->title(), seriesCount(3));
        EXPECT_FALSE(fresh->ResultLabel()->pixmap().isNull()) << "the series shows its new preview";
        apptest::saveScreenshot(window, shot("batch_series_pasted"));
    });
}

// An image moved into a series of its own gets a new box at the top of the list, where the list scrolls
// to; the image removed from a series of one takes the box with it, and the button for series of one
// image removes every such series at once.
TEST_P(BatchSeriesTest, MovedImagesStartASeriesAndSeriesOfOneImageGo) {
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        ASSERT_NO_FATAL_FAILURE(scan(window));
        QScrollBar* scroll = window->m_pSeriesScrollArea->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        const qint64 before = m_pThree->ResultLabel()->pixmap().cacheKey();
        ASSERT_TRUE(rightClick(m_pThree, m_pThree->Thumbnail(1), "Bild in neue Reihe verschieben"));
        ASSERT_EQ(window->m_BatchExposures.size(), 4);
        HDRBatchExposureWidget* fresh = window->m_BatchExposures[3];
        EXPECT_EQ(files(fresh), QStringList({"IMG_0007.jpg"}));
        EXPECT_EQ(files(m_pThree), QStringList({"IMG_0006.jpg", "IMG_0008.jpg"}));
        EXPECT_EQ(shownThumbnails(m_pThree), 2);
        EXPECT_EQ(scroll->value(), 0);
        for (HDRBatchExposureWidget* box : {m_pFull, m_pThree, m_pSingle})
            EXPECT_LT(fresh->geometry().top(), box->geometry().top()) << "the new box stands on top";
        EXPECT_EQ(window->m_pSeriesGroupBox->title(), seriesCount(4));
        EXPECT_FALSE(fresh->ResultLabel()->pixmap().isNull());
        EXPECT_NE(m_pThree->ResultLabel()->pixmap().cacheKey(), before)
            << "the old series shows its new merge";
        // the new series is ready at once: its image entries are offered
        QStringList offered;
        rightClick(fresh, fresh->Thumbnail(0), nullptr, &offered);
        EXPECT_TRUE(offered.contains(boxText("Bild ausschneiden")));
        EXPECT_FALSE(offered.contains(boxText("Bild in neue Reihe verschieben")));
        apptest::saveScreenshot(window, shot("batch_series_moved"));

        // the only image removed: the box goes
        ASSERT_TRUE(rightClick(m_pSingle, m_pSingle->Thumbnail(0), "Bild entfernen"));
        EXPECT_TRUE(m_pSingle->isHidden());
        EXPECT_EQ(window->m_pSeriesGroupBox->title(), seriesCount(3));
        // the series of one image go, the others stay
        ASSERT_TRUE(window->m_pOnePicSeriesButton->isEnabled());
        QTest::mouseClick(window->m_pOnePicSeriesButton, Qt::LeftButton);
        EXPECT_TRUE(fresh->isHidden());
        EXPECT_EQ(sortedTitles(), QStringList({"IMG_0001_2_3_4_5", "IMG_0006_8"}));
        EXPECT_EQ(window->m_pSeriesGroupBox->title(), seriesCount(2));
    });
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchSeriesTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace

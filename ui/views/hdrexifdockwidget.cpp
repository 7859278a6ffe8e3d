#include "hdrexifdockwidget.h"

#include "buildform.h"
#include "exposure.h"
#include "hdrcollapsible.h"
#include "hdrstylecodes.h"
#include "labelledtext.h"

#include "decodeapart.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {
std::atomic<int> s_held{0}; // metadata a read brought, not taken or released yet
} // namespace

// One read of a file's metadata off the window thread. Shared by the dock and its task: the dock may go
// before the read ends, and what the read brings must then be released by whoever comes last.
struct HDRExifDockwidget::SRead {
    std::mutex mutex;
    bool abandoned = false;     // the dock went: the task releases what it read
    FIBITMAP* bitmap = nullptr; // the answer, until the dock takes it
    QString refusal;
    QFuture<void> task;
};

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pCallOff(std::make_shared<decodeapart::CCallOff>()) {
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    const int side = DockWidth();
    setMinimumSize(side, side);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < kSections; ++i) {
        auto* section = new HDRCollapsible(m_pContent);
        section->setStyleSheet("padding-top: 0px;");
        m_pContentLayout->addWidget(section);
        auto* browser = new QTextBrowser(section);
        browser->setStyleSheet("padding-top: 6px;");
        section->AddWidget(browser, true, true);
        section->Collapse(i < 2);
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_pSections[i] = section;
        m_pBrowsers[i] = browser;
    }
    // A file without metadata hides every section; without a word the dock would be an empty box. A file
    // refused by the checks every read runs shows why instead.
    // a note in the dock's own grey, its words wrapped, shown where it applies
    const auto note = [this](const QString& text, const char* name) {
        auto* label = new QLabel(text, m_pContent);
        label->setObjectName(name);
        SetCodedStyleSheet(label, "QLabel { color: #STYLE_TEXTCOLOR-1; padding: 4px; }");
        label->setWordWrap(true);
        label->hide();
        return label;
    };
    m_pNoMetadataLabel = note(tr("Keine Metadaten in dieser Datei"), "exif_no_metadata");
    m_pContentLayout->addWidget(m_pNoMetadataLabel);
    // Before the sections: a table of a file with very long lists shows only their beginning.
    m_pCutNoteLabel =
        note(tr("Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl."),
             "exif_cut_note");
    m_pContentLayout->insertWidget(0, m_pCutNoteLabel);
    // Before the sections too: a value the image library could not make a text of is marked in its row.
    m_pUnshownNoteLabel = note(tr("Einige Werte dieser Datei kann die Bildbibliothek nicht als Text "
                                  "darstellen; sie sind als „(Wert nicht darstellbar)“ vermerkt."),
                               "exif_unshown_note");
    m_pContentLayout->insertWidget(1, m_pUnshownNoteLabel);
    auto* spacing = new QLabel(m_pContent);
    spacing->setFixedHeight(10);
    m_pContentLayout->addWidget(spacing);
    ShowDefaultCategories();
}

void HDRExifDockwidget::GetInfoText(QString& text) { text.clear(); }

void HDRExifDockwidget::ShowDefaultCategories() {
    for (int i = 0; i < kSections; ++i) {
        const bool blocked = m_pSections[i]->blockSignals(true);
        m_pSections[i]->Collapse(i < 2);
        m_pSections[i]->blockSignals(blocked);
    }
}

int HDRExifDockwidget::MetadataHeldForTest() { return s_held.load(); }

HDRExifDockwidget::~HDRExifDockwidget() {
    if (m_Reads.isEmpty())
        return;
    // A read may wait on a decoder helper for its whole time allowance: the dock's reads are called off,
    // their helpers killed, so that the tasks end at once and the program's end waits on none of them. A
    // load or batch on another thread reads on, and a termination request stays the program's. What a read
    // brought before is released here, what it brings from now on by its task.
    m_pCallOff->End();
    for (const std::shared_ptr<SRead>& read : std::as_const(m_Reads)) {
        std::lock_guard<std::mutex> lock(read->mutex);
        read->abandoned = true;
        if (read->bitmap) {
            FreeImage_Unload(std::exchange(read->bitmap, nullptr));
            --s_held;
        }
    }
    for (const std::shared_ptr<SRead>& read : std::as_const(m_Reads))
        read->task.waitForFinished();
}

void HDRExifDockwidget::UpdateExif(CExposure* image) {
    if (!image)
        return;
    if (image->HoldsMetadata()) {
        m_WaitedPath.clear();
        QMap<unsigned int, QString> titles, tables;
        image->GetExif(titles, tables);
        ShowTables(image->GetFileName(), titles, tables, image->IsMetadataCut(), image->GetMetadataRefusal(),
                   image->MetadataUnshown() > 0);
        return;
    }
    // A read of the file waits on the decoder helper, which a hostile file can keep for many seconds: it
    // runs off the window thread, and the table area stays empty until it ends. The exposure may be gone by
    // then: the answer names the file, and only the file shown last is shown.
    setWindowTitle(lumivo::labelled(m_Title, image->GetFileName()));
    for (HDRCollapsible* section : m_pSections)
        section->hide();
    m_pNoMetadataLabel->hide();
    m_pCutNoteLabel->hide();
    m_pUnshownNoteLabel->hide();
    const QString path = image->GetFilePath();
    m_WaitedPath = path;
    if (m_Reads.contains(path))
        return; // its read is under way: its answer is shown
    auto read = std::make_shared<SRead>();
    m_Reads.insert(path, read);
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        readEnded(path);
    });
    read->task = QtConcurrent::run([read, path, callOff = m_pCallOff] {
        QString refusal;
        FIBITMAP* bitmap = nullptr;
        {
            const decodeapart::CCallOff::CWithin within(*callOff);
            bitmap = CExposure::ReadMetadata(path, &refusal);
        }
        std::lock_guard<std::mutex> lock(read->mutex);
        if (read->abandoned) {
            if (bitmap)
                FreeImage_Unload(bitmap);
            return;
        }
        read->bitmap = bitmap;
        read->refusal = refusal;
        if (bitmap)
            ++s_held;
    });
    watcher->setFuture(read->task);
}

void HDRExifDockwidget::readEnded(const QString& path) {
    const std::shared_ptr<SRead> read = m_Reads.take(path);
    if (!read)
        return;
    FIBITMAP* bitmap = nullptr;
    QString refusal;
    {
        std::lock_guard<std::mutex> lock(read->mutex);
        bitmap = std::exchange(read->bitmap, nullptr);
        refusal = read->refusal;
    }
    if (bitmap)
        --s_held;
    emit metadataRead(path, bitmap, refusal);
    if (path == m_WaitedPath) {
        m_WaitedPath.clear();
        CExposure reader;
        reader.SetFilePath(path);
        reader.LoadExifFrom(bitmap, refusal);
        QMap<unsigned int, QString> titles, tables;
        reader.GetExif(titles, tables);
        ShowTables(reader.GetFileName(), titles, tables, reader.IsMetadataCut(), refusal,
                   reader.MetadataUnshown() > 0);
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
}

void HDRExifDockwidget::ShowTables(const QString& fileName, const QMap<unsigned int, QString>& titles,
                                   const QMap<unsigned int, QString>& tables, bool cut,
                                   const QString& refusal, bool unshown) {
    setWindowTitle(lumivo::labelled(m_Title, fileName));
    m_Titles = titles;
    m_Tables = tables;
    m_bHasTable = true;
    bool any = false;
    for (int i = 0; i < kSections; ++i) {
        const unsigned key = unsigned(i + 1);
        if (!m_Titles.contains(key)) {
            m_pSections[i]->hide();
            continue;
        }
        any = true;
        // The tables arrive escaped from the image; the maker-note title holds the camera maker as the
        // file wrote it, and a header label would take markup in it as its own: show it as text.
        m_pSections[i]->SetHeader("<span>" + m_Titles.value(key).toHtmlEscaped() + "</span>");
        m_pBrowsers[i]->setHtml(m_Tables.value(key));
        m_pSections[i]->show();
    }
    m_pNoMetadataLabel->setText(refusal.isEmpty() ? tr("Keine Metadaten in dieser Datei") : refusal);
    m_pNoMetadataLabel->setVisible(!any);
    m_pCutNoteLabel->setVisible(any && cut);
    m_pUnshownNoteLabel->setVisible(any && unshown);
    resizeContent();
}

void HDRExifDockwidget::resizeContent() {
    if (!m_bHasTable)
        return;
    int sum = 0;
    for (int i = 0; i < kSections; ++i) {
        HDRCollapsible* section = m_pSections[i];
        if (section->isHidden())
            continue;
        const int rows = m_Tables.value(unsigned(i + 1)).count("<tr>", Qt::CaseInsensitive);
        const int height = section->IsOpened() ? 15 * rows + 65 : 50;
        section->setFixedSize(580, height);
        sum += height;
    }
    // The notes are read without scrolling: as wide as the docked dock shows, their words wrapped.
    const int noteWidth = DockWidth() - 30;
    for (QLabel* note : {m_pCutNoteLabel, m_pUnshownNoteLabel, m_pNoMetadataLabel})
        note->setFixedSize(noteWidth, note->heightForWidth(noteWidth));
    for (QLabel* note : {m_pCutNoteLabel, m_pUnshownNoteLabel})
        if (!note->isHidden())
            sum += note->height();
    // Hidden sections keep their last size; the first one's width is the sections' width.
    int width = m_pSections[0]->width() + 20;
    // The first section may never have been sized: the line for a file without metadata must fit.
    if (!m_pNoMetadataLabel->isHidden()) {
        width = std::max(width, noteWidth + 20);
        sum += std::max(0, m_pNoMetadataLabel->height() - 30);
    }
    m_pContent->setFixedSize(width, sum + 50);
    setMaximumWidth(m_pContent->width() + 20);
}

void HDRExifDockwidget::showEvent(QShowEvent* event) {
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (!isVisible())
        return;
    const int side = DockWidth();
    if (isFloating()) {
        setMinimumWidth(side);
        setMaximumWidth(m_pContent->width() + 20);
    } else {
        setFixedWidth(side);
    }
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event) {
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

#include "hdrexifdockwidget.h"

#include "buildform.h"
#include "exposure.h"
#include "hdrcollapsible.h"
#include "hdrstylecodes.h"
#include "labelledtext.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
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
    // A file without metadata hides every section; without a word the dock would be an empty box.
    m_pNoMetadataLabel = new QLabel(tr("Keine Metadaten in dieser Datei"), m_pContent);
    m_pNoMetadataLabel->setObjectName("exif_no_metadata");
    SetCodedStyleSheet(m_pNoMetadataLabel, "QLabel { color: #STYLE_TEXTCOLOR-1; padding: 4px; }");
    m_pNoMetadataLabel->hide();
    m_pContentLayout->addWidget(m_pNoMetadataLabel);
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

void HDRExifDockwidget::UpdateExif(CExposure* image) {
    if (!image)
        return;
    const quint64 request = ++m_iRequest;
    QMap<unsigned int, QString> titles, tables;
    if (image->HoldsMetadata()) {
        image->GetExif(titles, tables);
        ShowTables(image->GetFileName(), titles, tables);
        return;
    }
    // A read of the file waits on the decoder helper, which a hostile file can keep for many seconds: it
    // runs off the window thread, and the table area stays empty until it ends. The exposure may be gone by
    // then: the answer names the file, and only the latest request is shown.
    setWindowTitle(lumivo::labelled(m_Title, image->GetFileName()));
    for (HDRCollapsible* section : m_pSections)
        section->hide();
    m_pNoMetadataLabel->hide();
    const QString path = image->GetFilePath(), fileName = image->GetFileName();
    auto* watcher = new QFutureWatcher<FIBITMAP*>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, fileName, request] {
        watcher->deleteLater();
        FIBITMAP* bitmap = watcher->result();
        emit metadataRead(path, bitmap);
        if (request == m_iRequest) {
            CExposure reader;
            reader.SetFilePath(path);
            reader.LoadExifFrom(bitmap);
            QMap<unsigned int, QString> readTitles, readTables;
            reader.GetExif(readTitles, readTables);
            ShowTables(fileName, readTitles, readTables);
        }
        if (bitmap)
            FreeImage_Unload(bitmap);
    });
    watcher->setFuture(QtConcurrent::run(&CExposure::ReadMetadata, path));
}

void HDRExifDockwidget::ShowTables(const QString& fileName, const QMap<unsigned int, QString>& titles,
                                   const QMap<unsigned int, QString>& tables) {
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
    m_pNoMetadataLabel->setVisible(!any);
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
    // Hidden sections keep their last size; the first one's width is the sections' width.
    int width = m_pSections[0]->width() + 20;
    // The first section may never have been sized: the line for a file without metadata must fit.
    if (!m_pNoMetadataLabel->isHidden())
        width = std::max(width, m_pNoMetadataLabel->sizeHint().width() + 20);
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

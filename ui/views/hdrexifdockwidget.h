#pragma once
// The EXIF dock: the metadata tables of one image (main and advanced EXIF, GPS, maker notes,
// interoperability, IPTC, GeoTIFF) in collapsible sections, each an HTML table that the image prepared.

#include "hdrdockwidget.h"

#include <FreeImage.h>

#include <QMap>
#include <QString>

class CExposure;
class HDRCollapsible;
class QLabel;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
  public:
    static constexpr int kSections = 8; ///< metadata models 1..8 of the image library

    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    /// Shows the image's metadata; null shows nothing new. Metadata not at hand are read from the file off
    /// the window thread: the sections show once the read ends, unless another image was shown meanwhile.
    void UpdateExif(CExposure* image);
    /// Shows metadata tables as an image prepares them (section titles as plain text, tables as HTML).
    void ShowTables(const QString& fileName, const QMap<unsigned int, QString>& titles,
                    const QMap<unsigned int, QString>& tables);
    /// Opens the first two sections and closes the others without relayout signals.
    void ShowDefaultCategories();
    /// The dock gives the info dock no help text.
    void GetInfoText(QString& text) override;

    HDRCollapsible* Section(int i) const { return m_pSections[i]; }
    QTextBrowser* Browser(int i) const { return m_pBrowsers[i]; }
    QWidget* Content() const { return m_pContent; }
    /// The line shown instead of the sections for a file without metadata.
    QLabel* NoMetadataLabel() const { return m_pNoMetadataLabel; }

  public slots:
    /// Sizes the sections after their row counts and open states, then the content and the dock.
    void resizeContent();

  signals:
    void closeClicked();
    /// A read UpdateExif began has ended: the metadata of the file at path (null: none), for the exposures
    /// of that file to take (CExposure::LoadExifFrom) while the signal runs; the bitmap stays with the dock.
    void metadataRead(const QString& path, FIBITMAP* bitmap);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    HDRCollapsible* m_pSections[kSections] = {};
    QTextBrowser* m_pBrowsers[kSections] = {};
    QLabel* m_pNoMetadataLabel = nullptr;
    // The tables of the image last shown (a copy: the image may go before the dock redraws).
    bool m_bHasTable = false;
    QMap<unsigned int, QString> m_Titles, m_Tables;
    quint64 m_iRequest = 0; // the latest UpdateExif: a read that ends after another is not shown
};

#pragma once
// The EXIF dock: the metadata tables of one image (main and advanced EXIF, GPS, maker notes,
// interoperability, IPTC, GeoTIFF) in collapsible sections, each an HTML table that the image prepared.

#include "hdrdockwidget.h"

#include <FreeImage.h>

#include <QHash>
#include <QMap>
#include <QString>

#include <memory>

class CExposure;
class HDRCollapsible;
namespace decodeapart {
class CCallOff;
}
class QLabel;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
  public:
    static constexpr int kSections = 8; ///< metadata models 1..8 of the image library

    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    /// Reads still under way are stopped (their decoder helpers with them, no other read of the program)
    /// and their metadata released.
    ~HDRExifDockwidget() override;

    /// Shows the image's metadata; null shows nothing new. Metadata not at hand are read from the file off
    /// the window thread: the sections show once the read ends, unless another image was shown meanwhile. A
    /// file already being read is not read again: its read's answer is shown.
    void UpdateExif(CExposure* image);
    /// Shows metadata tables as an image prepares them (section titles as plain text, tables as HTML); cut
    /// says that a table shows only part of what the file holds, refusal why a file without tables was not
    /// read, unshown that a table marks values the image library could not make a text of.
    void ShowTables(const QString& fileName, const QMap<unsigned int, QString>& titles,
                    const QMap<unsigned int, QString>& tables, bool cut = false,
                    const QString& refusal = QString(), bool unshown = false);
    /// Opens the first two sections and closes the others without relayout signals.
    void ShowDefaultCategories();
    /// The dock gives the info dock no help text.
    void GetInfoText(QString& text) override;

    HDRCollapsible* Section(int i) const { return m_pSections[i]; }
    QTextBrowser* Browser(int i) const { return m_pBrowsers[i]; }
    QWidget* Content() const { return m_pContent; }
    /// The line shown instead of the sections for a file without metadata, or why its metadata were not read.
    QLabel* NoMetadataLabel() const { return m_pNoMetadataLabel; }
    /// The line above the sections that says that long entries are shown cut.
    QLabel* CutNoteLabel() const { return m_pCutNoteLabel; }
    /// The line above the sections that says that values the library could not make a text of are marked.
    QLabel* UnshownNoteLabel() const { return m_pUnshownNoteLabel; }
    /// How many reads of files are under way.
    int ReadsUnderWay() const { return int(m_Reads.size()); }
    /// Test hook: the metadata reads have brought that no one has taken or released yet, of every dock.
    static int MetadataHeldForTest();

  public slots:
    /// Sizes the sections after their row counts and open states, then the content and the dock.
    void resizeContent();

  signals:
    void closeClicked();
    /// A read UpdateExif began has ended: the metadata of the file at path (null: none, refusal says why
    /// when the file was refused), for the exposures of that file to take (CExposure::LoadExifFrom) while
    /// the signal runs; the bitmap stays with the dock.
    void metadataRead(const QString& path, FIBITMAP* bitmap, const QString& refusal);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct SRead;
    /// A read has ended: its answer goes to the exposures, and to the sections when its file is still wanted.
    void readEnded(const QString& path);

    HDRCollapsible* m_pSections[kSections] = {};
    QTextBrowser* m_pBrowsers[kSections] = {};
    QLabel* m_pNoMetadataLabel = nullptr;
    QLabel* m_pCutNoteLabel = nullptr;
    QLabel* m_pUnshownNoteLabel = nullptr;
    // The tables of the image last shown (a copy: the image may go before the dock redraws).
    bool m_bHasTable = false;
    QMap<unsigned int, QString> m_Titles, m_Tables;
    QHash<QString, std::shared_ptr<SRead>> m_Reads; // the reads under way, by file
    // What stops the dock's reads when it goes; shared with their tasks, which may outlive the dock's end
    std::shared_ptr<decodeapart::CCallOff> m_pCallOff;
    QString m_WaitedPath; // the file whose read the latest UpdateExif waits for (empty: none)
};

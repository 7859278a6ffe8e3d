#pragma once
// The later form's strip of undo levels at the bottom of the main window: one entry per level, oldest on
// the left, each with the level's thumbnail, its creation time and buttons to load or delete it. The
// title counts the levels and tells the disk space they take and how much is free. The dock also keeps
// the level register: the newest index, removal with renumbering and the clean-up loop over the files
// of model/projectfile.h. What it asks of the window that owns the levels goes through SUndoOwner.

#include <QDockWidget>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
  public:
    /// The operations of the level owner (the main window) the dock calls; unset ones do nothing.
    struct SUndoOwner {
        std::function<int()> undoLevel;               ///< the newest level, -1 for none
        std::function<void(int)> updateUndoActions;   ///< sets the newest level and the undo action
        std::function<void()> saveUndoLevel;          ///< writes a new newest level
        std::function<void(int)> loadUndoLevel;       ///< replaces the document by a level's state
        std::function<int()> changesSinceUndo;        ///< calculations since the last level was set
    };

    HDRTimelineDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    void SetOwner(SUndoOwner owner) { m_Owner = std::move(owner); }

    /// Appends the entry of a level: a 160 x 120 16-bit RGB thumbnail (null: none), its time stamp as
    /// stored (shown through ShownTime); it becomes the only highlighted one and the strip scrolls to it.
    void AddEntry(const unsigned short* rgb16, int width, int height, int level, const QString& stamp,
                  bool updateTitle);
    /// A level's stored time stamp (day and time in Qt's text form, joined by " - ") with the day in the
    /// short form of the shown texts' language; any other text as it stands.
    static QString ShownTime(const QString& stamp);
    /// Drops all entries, unless the keep flag was set for a level being loaded; either way the newest
    /// index becomes -1 and the flag is cleared.
    void Clear();
    void UpdateTitle();
    void ResetLabelHighlights();

    // The level register.
    /// Removes a level's folder, renumbers the later ones and drops its entry. A folder that cannot be
    /// removed keeps its entry and is reported; false then.
    bool RemoveEntry(int level);
    /// Size of the level folders in GB.
    double GetFolderSize() const;
    /// The number of levels the limits ask to remove; -1 when none.
    int CountLevelsToRemove(int maxLevels, double minFreeGB) const;
    /// Removes the oldest levels while the limits ask for it (never the newest), with progress on the
    /// undo clean-up category; stops at a level that cannot be removed.
    void RemoveOldestLevels(int maxLevels, double minFreeGB, int expected);

    /// The size of a level's display picture and of the hover picture: a third of the primary screen's
    /// width and three quarters of that.
    static QSize UndoPreviewSize();
    /// Tells the user which undo folders could not be deleted (nothing for an empty list).
    static void ReportRemovalFailure(QWidget* parent, const QStringList& paths);

    int EntryCount() const { return int(m_Labels.size()); }
    HDRExposureLabel* EntryLabel(int i) const { return m_Labels.value(i); }
    QPushButton* LoadButton(int i) const { return m_LoadButtons.value(i); }
    QPushButton* DeleteButton(int i) const { return m_DeleteButtons.value(i); }
    QGroupBox* EntryBox(int i) const { return m_GroupBoxes.value(i); }
    QString HoverText(int i) const { return m_HoverTexts.value(i); }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }

    int m_iLastLevel = -1;
    bool m_bKeepEntries = false;

  signals:
    void SigClosed();

  public slots:
    void labelEntered();
    void labelLeft() {}
    void loadButtonClicked();
    void deleteButtonClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// The hover text of a level: its title and its display picture.
    static QString hoverText(const QString& title, int level);
    void removeEntryWidgets(int index);

    SUndoOwner m_Owner;
    QString m_strBaseTitle;
    QWidget* m_pContent = nullptr;
    QHBoxLayout* m_pContentLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVector<HDRExposureLabel*> m_Labels;
    QVector<QPushButton*> m_LoadButtons, m_DeleteButtons;
    QVector<QGroupBox*> m_GroupBoxes;
    QVector<QString> m_HoverTexts;
};

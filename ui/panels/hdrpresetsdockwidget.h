#pragma once
// The presets panel: one tile per post-processing preset (built-in presets of the installation, then the
// user's own), filtered by category, laid out in a column while docked and a grid while floating, with
// thumbnails computed one after another from a 20 ms timer. It manages the preset files (new user files,
// copy, delete, move, import, export) and stores its state and modified presets in project files.

#include "hdrdockwidget.h"
#include "project.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QScrollArea;
class QTimer;

/// A filter button with its category key.
class _QPushButton : public QPushButton {
  public:
    _QPushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}
    QString m_Category;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
  public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    /// Tells the user, as errors of the project's loading, what the copies of the project last loaded
    /// could not bring back. The panel loads before the series, whose line begins the loading: the
    /// project's opening calls this once every participant has loaded, so these follow that line.
    void ReportProjectNotices();

    /// Restarts every thumbnail: the applied (or first shown) tile at once, the others from the timer
    /// when background is set.
    void CreateAllPreviews(bool background);
    /// Stops the thumbnail timer; a thumbnail being computed further down the stack ends without starting
    /// another one.
    void StopAllPreviews();
    void ClearAllPreviews();
    /// A new document's presets: every tile's preset read again from its file, its reset button off.
    void RereadAllPresets();
    void SetAllPresetsCalculated();
    HDRPresetGroupBox* GetPresetGroupBox(unsigned index) const { return m_Tiles[int(index)]; }
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    int GetPresetCount() const { return m_Tiles.size(); }
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag, int c0,
                             int c1, int c2, int c3);
    void SetAllFilmTypes(int index);
    void SetAllGreyScale(float colour, float saturation);
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToActivePreset();
    void SelectFirstVisiblePreset();
    void ReLayout();
    void UpdateAllMoveButtons();
    void EnableFilterButtons();
    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path);
    QWidget* CreateTitleWidget();
    _QPushButton* CreateCategoryButton(QWidget* parent, const QString& caption, const QString& category);
    /// The import check's code for a file (0 importable ... 5 already present).
    int CheckSettingsImportable(const QString& path) const;

    _QPushButton* FilterButton(int index) const { return m_FilterButtons[index]; }
    QTimer* PreviewTimer() const { return m_pTimer; }
    QScrollArea* TileArea() const { return m_pTileArea; }

    /// The folder of the built-in presets (the installation's "settings"); set before construction.
    static void SetSettingsFolder(const QString& folder);
    static QString SettingsFolder();
    /// What the last read of the preset's file left out or mended, under the look's shown name; empty when
    /// it read the file whole.
    static QString ReadFault(const CPostProcessing* preset);

    int m_iPreviewsInProgress = 0;

  signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                              bool bPreview);
    void combineClicked();

  public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString FilePath);
    void combineButtonClicked();
    void filterButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void createOnePreview();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    /// Tells the user once, after the start, which preset files hold more than their presets could take,
    /// and what their readers left out.
    void tellCutPresets();
    void movePreset(HDRPresetGroupBox* tile, int step);
    int selectedFilterIndex() const;

    QWidget* m_pTitleWidget = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_FilterButtons;
    QScrollArea* m_pTileArea = nullptr;
    QGridLayout* m_pTileGrid = nullptr;
    QVector<HDRPresetGroupBox*> m_Tiles;
    int m_iSavedVerticalPos = -1;
    int m_iSavedHorizontalPos = -1;
    QString m_InfoText;
    bool m_bAutoSelect = true;
    QTimer* m_pTimer = nullptr;
    bool m_bPreviewsCancelled = false;
    QStringList m_ProjectNotices; ///< what the last project's copies could not bring back, to be reported
};

extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;

/// Scope guard of every main-window operation that calculates: the first guard stops the panel's
/// thumbnail timer, the last one to end starts it again with 20 ms.
class HDRPresetTimerStopHelper {
  public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;
    static unsigned m_uiRefCnt;
};

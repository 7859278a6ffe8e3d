#pragma once
// The program's one top-level window: actions, menus, tool bars and shortcuts, the docks of the two
// stages of work, the window state, themes, links and title. The window's code is spread by concern:
// construction and small slots here, then _actions, _docks, _theme and _textures.

#include "hdrimagepreview.h"
#include "mainwindowlink.h"

#include <FreeImage.h>

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAction;
class QUrl;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QShortcut;
class QToolBar;
class CShortcutHelper;
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class HDRPostProcessingDockWidget;
class HDRInfoDockWidget;
class HDRHistogramDockWidget;
class HDRExifDockwidget;
class CCropWindow;
class CCompareDockWidget;
class CGeometryPainter;
class CTextureSelector;
class HDRPanoramaView;
class HDROptionsWindow;
class HDRRAWDevelopmentWindow;
class HDRAboutWindow;
class HDRStatisticWindow;
class HDRBenchmarkWindow;
class HDRStatistic;
class HDRPresetsDockWidget;
class HDRBatchWindow;
class HDRPresetGroupBox;
class HDRPresetCombineWindow;
class CPostProcessing;
class CExposure;
class CExposureSeries;
class IExposure;
struct SExposure;
struct SCropData;
class HDRStyleSelectWindow;
class CStencilPainter;
class CSequencePlayer;
class HDRTimelineDockWidget;

class HDRMainWindow : public QMainWindow, public IHDRMainWindowLink {
    Q_OBJECT
  public:
    enum EDockWidget {
        DOCK_NONE = 0,
        DOCK_EXPOSURE = 1,
        DOCK_OPERATOR = 2,
        DOCK_PRESETS = 3,
        DOCK_EXPERT = 4
    };

    /// Builds the window and opens the start arguments (paths, or the switch "-rawdevelopment").
    HDRMainWindow(int unused, QStringList startArguments);
    ~HDRMainWindow() override;

    // IHDRMainWindowLink
    QString ReplaceStyleSheetCodes(const QString& sheet) override;
    bool IsShowInfoActChecked() const override;
    void SetShowInfoActChecked(bool checked) override;
    QString InfoDockHtml() const override;
    void HideInfoDock() override;
    void UpdateInfoText(const QString& html) override;
    QRect MainGeometry() const override;
    bool OpenPictureSpace(int* space) const override;

    void updateDockWidgets(EDockWidget dock);
    void hideAllSubWindows();
    void persistentWindowState(bool save);
    void updateWindowTitle();
    void setupToolBar(bool imageSet);
    void setStyleSheetFromCSS();
    void setStyleCodeMenuActTextIcon();
    int StyleCodeFromFolderSettings() const;
    void StyleCodeToFolderSettings(int code);
    int StyleCode() const { return m_iStyleCode; }
    /// The shown name of style action i (0 to 6 the themes, 7 the free style), in the reader's language.
    static QString ThemeName(int i);
    // The later form's free colour style (code 99): base colour 0xRRGGBB and corner kind.
    static QString FormatStyleColorHex(int red, int green, int blue, float factor);
    static QString ReplaceStyleColorCodes(QString text, int red, int green, int blue, bool round);
    int StyleColorFromFolderSettings() const;
    bool StyleBorderFromFolderSettings() const;
    void StyleCodeToFolderSettings(int code, int colour, bool corner);
    int StyleColor() const { return m_iStyleColor; }
    bool StyleBorder() const { return m_bStyleBorder; }
    void LoadAllLinkIniInformation();
    void LoadAllTextures();
    void LoadTexture(const QString& file, int slot, int width, int height, int bytesPerPixel, int type);
    /// Later form: the texture slots are filled when first read (the first program's files, our drawn
    /// families), so that start-up reads and holds none of them.
    static void ProvideTexturesOnFirstUse();
    /// Writes "Texture Memory: <MB> MB", the bytes the texture slots hold, to the start-up log.
    static void PrintTextureMemory();
    HDRStatistic* Statistic() const { return m_pStatistic; }
    /// Writes the result image (hdrmainwindow_save.cpp); the later form's JPEG quality comes last.
    /// releaseMerged: the save merged at full size for this file only; a fusion lets the merged image go.
    /// True when the file was written; a failure is posted in the saving category.
    /// seriesPicture: a picture made from the series' pictures without its master's metadata, whose file
    /// still names the series' colour space.
    bool SaveImageFile(QString path, unsigned short* buffer, bool hdrStage, int width, int height,
                       QString masterPath, SCropData* crop, int jpegQuality = 100,
                       bool releaseMerged = false, bool seriesPicture = false);
    static void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value);
    static void add_tags(FIBITMAP* bitmap);
    static void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);
    void pathToFolderSettings(QString path, QString key, bool folderOnly);
    QString pathfromFolderSettings(QString key);
    /// Toggles the preview's preview-mode button (set by the central preview; null: the option alone).
    std::function<void()> m_fnTogglePreviewMode;
    /// Set while a save or an export switches preview mode off and on around its full-size work.
    bool m_bPreviewModeSwitchedForSave = false;
    void SetProjectPath(const QString& path) { m_strProjectPath = path; }
    // The document and its project (hdrmainwindow_project.cpp).
    const QString& ProjectPath() const { return m_strProjectPath; }
    CExposureSeries* ExposureSeries() const { return m_pExposureSeries; }
    /// Makes the series the document's (the window owns it; the previous one is deleted).
    void SetExposureSeries(CExposureSeries* series);
    bool saveProjectFile();
    void openProjectFile();
    // The later form's undo levels "temp<N>" and their timeline (hdrmainwindow_undo.cpp).
    /// Writes a new newest level: the project, its display picture and thumbnail, its time.
    void SaveUndoLevel();
    /// Replaces the document by the state of a level (the level stays); false when it cannot be opened.
    bool LoadUndoLevel(int level);
    /// Sets the newest level (negative: none) with the enabled state and counting icon of "Undopunkt holen".
    void UpdateUndoActions(int level);
    /// Removes the oldest levels while the options' limits (count, free disk space) are exceeded.
    void CleanupUndoData();
    /// The size of a level's display picture: a third of the screen width and three quarters of that.
    static void GetUndoPreviewSize(int& width, int& height);
    int UndoLevel() const { return m_iUndoLevel; }
    int ChangesSinceUndo() const { return m_iChangesSinceUndo; }
    /// A calculation changed the document: counted for the timeline (its highlights go after the third).
    void CountChangeSinceUndo();
    /// The installation folder of the running form (settings, help, images, textures).
    static QString InstallationFolder();
    /// Overrides the installation folder (tests run from their own build folder).
    static void SetInstallationFolder(const QString& folder);
    // Handing files to other programs (hdrmainwindow_send.cpp).
    /// Starts the program with the files as its arguments, never through a shell; false, after a warning
    /// box, when it is missing, not executable or does not start.
    bool startExternalProgram(QString program, QStringList files);
    void saveResultImageAndSendTo(QString application);
    /// The external editor chosen in the options; the later program asks for one when none is set.
    /// *chosen is false when the user was asked and chose none (nothing is to be started then).
    QString ExternalEditor(bool* chosen);
    /// Reads the product-family registry into the two family lists.
    void LoadAllLumivoSeriesIniInformation();
    void LoadSelectedLumivoVersionFromIni();
    void SaveSelectedLumivoVersionToIni();
    /// The user's own folder for files handed to other programs; created private when missing, empty
    /// when it cannot be had safely.
    static QString ExportFolder();
    void ExportExposureFile(QString path, const unsigned short* rgb, const unsigned short* weight,
                            const short* manual, int width, int height, int index, QString masterPath,
                            int colourSpace = -1);
    /// Tool-bar rows and stage-dock widths of the default layout, for the window's current width.
    void ArrangeToolBarsAndDocks();
    /// The width the main tool bar needs for its image set.
    int ImageSetToolBarWidth() const;

    // The actions, in member order (their object names are these member names).
    QAction *newProjectAct = nullptr, *openProjectAct = nullptr, *saveProjectAct = nullptr,
            *saveProjectAsAct = nullptr, *loadImageAct = nullptr, *loadExposureLatitudeAct = nullptr,
            *exposureSeriesBrowseAct = nullptr, *saveResultImageAct = nullptr, *printResultImageAct = nullptr,
            *sendResultImageToLumivoAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QComboBox* m_pSendToComboBox = nullptr;
    QAction* m_pSendToComboAction = nullptr;
    QAction *sendResultImageToAct = nullptr, *setUndoAct = nullptr, *getUndoAct = nullptr,
            *timelineWindowAct = nullptr, *sequencePlayerAct = nullptr, *panoramaViewAct = nullptr,
            *compareWindowAct = nullptr, *exitAct = nullptr, *editExposureLatitudeAct = nullptr,
            *postProcessingAct = nullptr, *rawDevelopmentAct = nullptr,
            *restoreDefaultWindowStateAct = nullptr, *propertiesAct = nullptr, *homepageAct = nullptr,
            *updatePageAct = nullptr, *helpAct = nullptr, *statisticAct = nullptr, *benchmarkAct = nullptr,
            *aboutAct = nullptr, *showInfoAct = nullptr, *showExifAct = nullptr, *showHistogramAct = nullptr,
            *showHistogramMenuAct = nullptr, *showFullscreenAct = nullptr, *styleSheetAct[8] = {},
            *frameColorAct = nullptr;
    // The later form's repair tools in the "Extras" menu: the stencil painter, and whether its repairs
    // apply to the result.
    QAction *stencilPainterAct = nullptr, *stencilActiveAct = nullptr;
    // The later form's switch of the expert panel's image-mood group, in the "Bearbeiten" menu.
    QAction* emotionAssistantAct = nullptr;
    // The later form's exports in the "Datei" menu: the web page and the movie of the series.
    QAction *webAnimationAct = nullptr, *videoAct = nullptr;
    // The later form's exports in the "Datei" menu beside printing: the synthetic bracket, the depth map.
    QAction *createExposureSeriesAct = nullptr, *saveDepthMapAct = nullptr;
    /// Tests: the largest buffer (bytes) the exports may allocate, to show what a machine short of memory
    /// gets; 0 lifts the limit.
    static void SetExportMemoryLimit(qint64 bytes);

    QMenu *m_pFileMenu = nullptr, *m_pProjectMenu = nullptr, *m_pEditMenu = nullptr, *m_pViewMenu = nullptr,
          *m_pExtrasMenu = nullptr, *m_pInformationMenu = nullptr, *m_pStyleMenu = nullptr;
    QToolBar *m_pToolBar = nullptr, *m_pToolBarImage = nullptr;
    QShortcut *m_pZoomInShortcut = nullptr, *m_pZoomOutShortcut = nullptr,
              *m_pZoomActualSizeShortcut = nullptr;

    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr; // later form only
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRInfoDockWidget *m_pInfoDockWidget = nullptr, *m_pInfoDockWidgetStart = nullptr;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr; // later form only
    CSequencePlayer* m_pSequencePlayer = nullptr; // later form only
    HDRImagePreview* m_pImagePreview = nullptr;

    // The document (opening, recalculation and display live in _open, _recalc and _display).
    CExposureSeries* m_pExposureSeries = nullptr;
    /// Counts every change of the document's series, so that a road that spans modal windows can tell
    /// that the document it began with is still the one (an address alone may be reused).
    quint64 m_uiDocumentGeneration = 0;
    CExposure* m_pSelectedExposure = nullptr;
    bool m_bDisplayColour = true;
    /// Where a series takes its HDR operator (kernel name, 10 x 256 parameters) from: the operator
    /// panel once it is built; without one the series keeps the soft entropy operator.
    std::function<void(QString* kernel, float* parameters)> m_OperatorChoice;
    /// The presets panel's tiles as the recalculation slots use them; empty until the panel exists.
    struct SPresetTiles {
        std::function<QSize(HDRPresetGroupBox*)> thumbnailSize;
        std::function<void(HDRPresetGroupBox*)> showThumbnail;
        std::function<void(HDRPresetGroupBox*)> setCalculated;
        std::function<void(HDRPresetGroupBox*)> enableSaveAndReset;
        std::function<HDRPresetGroupBox*()> selectedTile;
        std::function<void()> resetCalculatedStates;
        std::function<void(bool)> createAllPreviews;
    } m_PresetTiles;
    /// The histogram dock's switches: luminance, red, green, blue, cumulative.
    bool m_bHistogramSwitches[5] = {true, true, true, true, false};

    // --- opening, messages, drag and drop ---
    void loadImage(QString path = QString());
    void loadExposureLatitude(QStringList paths = QStringList());
    void loadExposureLatitudeVecSExp(QVector<SExposure>& files);
    void prepareExposureSeries();
    /// Whether the document is work of the photographer's that the question about unsaved work guards: a
    /// modified document in a window that has been shown, not one a start or an open is still building.
    bool HoldsUnsavedWork() const;
    /// True while the window is not yet built, not yet shown, or an open builds its document: nothing of
    /// the photographer's is at stake then.
    bool BuildsDocument() const { return !m_bBuilt || !m_bShown || m_iOpening > 0; }
    /// True once the constructor has made every part of the window (before it opens its start files).
    bool IsBuilt() const { return m_bBuilt; }
    /// True once the window's close has been accepted.
    bool HasClosed() const { return m_bClosed; }
    /// What every end does once the window may go: the recovery points cleared, the progress service
    /// ended and the layout saved.
    void prepareEnd();
    /// Asks whether to save the modified project: 1 saved, 0 no, -1 cancel; a "yes" whose save did not
    /// write the project (dialog cancelled, save failed) answers -1 too, so the work is kept.
    int askToSaveProject(bool threeButtons);
    /// Opens what the text of an older start names: its arguments joined by blanks, cut at extensions.
    void InterpretReceivedMessage(const QString& message);
    /// Opens what a list of arguments names: one project, one image, or several images as a series.
    void InterpretReceivedMessage(const QStringList& arguments);
    /// The paths a message text names, cut as the open step takes them; `series` tells a series.
    static QStringList SplitMessagePaths(const QString& text, bool* series);
    // The later form's web page and movie of the current series (hdrmainwindow_webmovie.cpp).
    void ExportWebAnimation(int jpegQuality, QString author, QString title);
    void ExportVideo(int jpegQuality, QString author, QString title);

  public slots:
    // --- recalculation ---
    void operatorUpdated();
    void operatorUpdatedForced();
    void synExposureValueChanged(CExposure* exposure, float value);
    void globalWeightChanged(CExposure* exposure, float weight);
    void activateExposure(CExposure* exposure, bool active);
    void deleteExposure(CExposure* exposure);
    void syntheticExposure(CExposure* exposure);
    void previewModeToggled(bool on);
    void showHeatmapClicked();
    void showLimitsClicked();
    void geometryClicked();
    void editExposureLatitude();
    void postProcessing();
    void postLoad(bool project, bool savedInToneMapping);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnail);
    void updateCurrentPostProcessing();
    void presetCombineClicked();
    void UpdateCompareWindow();
    /// True in the HDR-creation stage (the exposure dock shown), false in the tone-mapping stage.
    bool IsCreationStage() const;

    // --- display ---
    void updateHistogramDisplay(IExposure* image, bool preset, int width, int height, bool dock);
    void updateExposureDisplay(bool selection, bool preview, bool rows);
    void showResultImage();
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void showHistogram();
    void updateHistogram();

  public:
    unsigned short* GetActualHDRBuffer(int* width, int* height);
    unsigned short* GetActualMasterBuffer(int* width, int* height);
    unsigned short* GetActualPPBuffer(int* width, int* height);
    unsigned short* GetActualResultBuffer(int* width, int* height);
    int getProgressThreadDelay() const;
    /// The colour space of the current series' pixels (colourprofile::ESpace), which its pictures and the
    /// presets' results share; unknown without a series.
    int seriesSpace() const;
    /// The display picture of a 16-bit RGB buffer at a size (limited to what a picture can hold), its
    /// colours converted from the buffer's colour space (colourprofile::ESpace) for the screen.
    static QPixmap CreateDisplayPixmap(const unsigned short* buffer, int width, int height, int pictureWidth,
                                       int pictureHeight, int colourSpace);
    /// The histogram picture of a 16-bit RGB buffer with the dock's switches.
    QPixmap CreateHistogramPixmap(const unsigned short* buffer, int width, int height, int pictureWidth,
                                  int pictureHeight) const;

  public slots:
    void receiveMessage(QString message);
    void receiveMessage(QStringList arguments);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void pushToFront();
    // Handing the result to other programs and the exposure export (hdrmainwindow_send.cpp).
    void sendResultImageToLumivo();
    void sendResultImageTo();
    void exportExposureSeries(QString path);
    void SelectedLumivoComboBoxChanged(int index);
    // The later form's exports of the result (hdrmainwindow_export.cpp).
    /// A synthetic bracket of the result, darkened and brightened by power curves, for the external
    /// editor; an empty path asks for one.
    void createExposureSeries(QString path = QString());
    /// Prints the result on one page, as large as the page allows, with its proportions.
    void printResultImage();
    /// Saves the series' depth map as a grey picture.
    void SaveDepthMap();
    void saveResultImage(QString path = QString(), bool sendTo = false);
    bool newProject();
    void openProject(QString path = QString());
    /// The batch window as series browser, and in batch-processing mode (hdrmainwindow_batch.cpp).
    void exposureSeriesBrowse();
    void batchProcessing();
    /// Both true only once the project file has been written; false when the dialog was cancelled or
    /// the save failed (the document then stays modified).
    bool saveProject();
    bool saveProjectAs();
    void setUndo();
    void getUndo();
    void clearUndo();
    /// Later form: the default arrangement of docks and tool bars, the timeline back at the bottom.
    void resetWindowState();

  signals:
    /// A histogram picture for the histogram dock (large) and the histogram action's icon (small).
    void histogramPictureReady(QPixmap large, QPixmap small);
    /// The exposure panel should show its rows for the series (null: none) and drop its highlights.
    void exposureRowsChanged(CExposureSeries* series, bool rows);
    /// The document was dropped: panels return to the state of a new project.
    void documentReset();
    /// A text handed over by a later start (files to open); the document slots act on it.
    void messageReceived(QString message);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private slots:
    /// A button or project of the start page clicked; other addresses go to the desktop.
    void startPageLinkClicked(const QUrl& url);
    void restoreDefaultWindowState();
    void dockVisibilityChanged(bool visible);
    void properties();
    void rawDevelopment();
    void homepage();
    void updatePage();
    void help();
    void statistic();
    void panoramaView();
    void about();
    void benchmark();
    /// Later form: plays the series' images cross-faded.
    void sequencePlayer();
    /// Later form: the stencil painter on the result without its repairs; accepted, the repairs apply.
    void stencilPainter();
    /// Later form: switches the painter's repairs of the result on or off and recalculates it.
    void setStencilActive(bool on);
    /// Later form: shows or hides the expert panel's image-mood group (hdrmainwindow_mood.cpp).
    void showEmotionAssistant(bool on);
    void frameColorClicked(bool ambient);
    void styleSheetActClicked();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void showInfoClicked();
    void showInfoClickedExternal(bool show);
    void infoDockClosed();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    void exit();
    void showFullscreenClicked() {}

  private:
    /// What a message names, however it arrived.
    struct SReceived {
        QString shown; // the paths as the log shows them
        bool rawDevelopment = false;
        QString project;
        QStringList paths;
        bool series = false;
    };
    void openReceived(const SReceived& received);
    /// Opens what the program was started with once the window has been shown.
    void openOnceShown(const QStringList& startArguments);
    void createActions();
    void createMenus();
    void createToolBar();
    void createShortcuts();
    void createDocks();
    /// The start page: the catalogue's page in the theme's colours, the three ways to begin as buttons
    /// and the projects opened or saved last.
    QString startPageText();
    /// Shows the start page, built anew, in both information docks.
    void showStartPage();
    /// Hands the web page the installation names as its start page to the desktop, on the first two
    /// starts only; run once the window is shown, so a message that it did not open stands over the window.
    void openInstallationStartPage();
    /// Puts the project first in the list the start page offers.
    static void rememberRecentProject(const QString& path);
    /// The projects the start page offers, most recent first, only those still on disk.
    static QStringList recentProjects();
    /// The exposure and HDR operator panels with their connections (hdrmainwindow_panels.cpp).
    void createHDRPanels();
    /// The panels' state of a new project.
    void resetHDRPanels();
    void createToolWindows();
    void createLaterTools();
    void createLaterToolActions();
    void createEmotionAssistantAction();
    /// The later form's web page and movie actions (hdrmainwindow_webmovie.cpp).
    void createWebMovieActions();
    void connectExports();
    /// Opens what an export wrote, or reports why it failed.
    void finishExport(const QString& failed, const QString& reason, const QString& written);
    /// The later form's export and print actions with their connections (hdrmainwindow_export.cpp).
    void createExportActions();
    /// The result picture as printing and the synthetic bracket take it, and its size; null without one.
    const unsigned short* exportSourcePicture(int* width, int* height);
    /// The save dialog of an export with its folder memory; empty when cancelled.
    /// The name comes from the series' merged file name cut to `nameLimit` characters.
    QString askExportPath(const QString& title, const QString& nameSuffix, const QString& filter,
                          const QString& selectedFilter, int nameLimit = 100);
    void resetLaterTools();
    /// Later form: the stencil painter can be opened only while a preset's result is there to repair.
    void updateStencilPainterAct();
    /// Runs the batch window in a mode and opens the series chosen there, else starts a new project.
    void runBatchWindow(int mode);
    void createPresetsDock();
    void connectSendActions();
    void connectImageDocks();
    void setShortcut(QAction* action, const QString& key);
    QAction* makeAction(const char* name, const char* icon, const QString& text, bool enabled,
                        bool checkable);
    void countStatistic(const char* name, int amount = 1);
    void createImagePreview();
    void connectDocumentActions();
    /// Drops the current document without asking (the save question comes first, from the caller).
    void resetDocument();
    /// The save question of an open: false when the user cancelled it.
    bool mayDropDocument();
    /// Opens under way: the document they build is no work of the photographer's yet.
    int m_iOpening = 0;
    bool m_bBuilt = false;
    bool m_bShown = false;
    bool m_bClosed = false;
    /// The options window's default folder of a kind (HDROptionsWindow::EPaths); empty when none is set.
    QString optionsFolder(int kind) const;
    /// The open dialog for one or several files, started in the folder of that kind; the folder of a
    /// choice is remembered for the next dialog.
    QStringList askForFiles(const QString& title, int kind, const QString& filter, bool several);
    /// Shows the series' display picture (or the selected exposure) and the loaded-state actions.
    void enableImageActions(bool enabled);
    /// Runs the presets' full calculation of the working image and shows the result.
    void recalculatePreset(CPostProcessing* preset);
    void bindExpertPanel(CPostProcessing* preset);
    void togglePreviewModeForSave();
    /// The file name proposed for what the document writes: the series' merged name cut to `limit`
    /// characters, else `fallback`. The name comes from the images' file names, which a project file may
    /// carry as paths ("../../x"): only the last component is taken, and ownFolder (when given) receives
    /// the project's own folder for such a name, so that no dialog or file goes where the names point.
    QString proposedFileName(const CExposureSeries* series, int limit, const QString& fallback,
                             QString* ownFolder = nullptr) const;
    void ReadStyleColorSettings();
    QString ReplaceFreeStyleCodes(const QString& sheet) const;
    /// The later form's style actions: stores the chosen code, colour and corner kind; true on a change.
    bool chooseLaterFormStyle();
    /// After a theme change: the preview's frame, the picture or the applied preset, the expert panel's
    /// frames and the compare window take the new colours at once.
    void restyleShownDocument();

    CShortcutHelper* m_pShortcutHelper = nullptr;
    QString m_strImageFileFilter, m_strResultFileFilter, m_strProjectFileFilter, m_strStartPageText;
    QString m_strCaption, m_strHomepageAddress, m_strUpdatePageAddress;
    HDRStatistic* m_pStatistic = nullptr;
    QList<QString> m_lstLumivoNames, m_lstLumivoApplications;
    QString m_strProjectPath;
    int m_iUndoLevel = -1;       // the later form's newest undo level, -1 for none
    int m_iChangesSinceUndo = 0; // calculations since the last undo level was set
    void connectProjectActions();
    /// Writes the recovery point (the later form's level) as a project; the document's path and mark stay.
    bool saveRecoveryPoint(int level);
    /// Replaces the document by a recovery point, marked modified under the document's path; false, after
    /// a warning and with the document kept, when the point cannot be opened.
    bool openRecoveryPoint(int level);
    void createTimelineDock();
    /// Gives the docked timeline the room of the picture above it, less the words of the information dock
    /// beside it.
    void FitTimelineBesideInfo();
    /// The later form's part of a new project: no levels shown, the undo actions off, presets reread.
    void resetUndoLevels();
    /// Brings back the undo levels a project's data folder holds (its "timeline.ini").
    void restoreUndoLevels(const QString& dataFolder);
    /// Starts (true) or ends listening to the merges and preset runs that change the document.
    void listenForDocumentChanges(bool listen);
    int m_iStyleCode = 2;
    int m_iStyleColor = 0x5f5f5f;
    bool m_bStyleBorder = true;
};

extern HDRMainWindow* g_pHDRMainWindow;
extern HDRInfoDockWidget* g_pInfoDockWidget;

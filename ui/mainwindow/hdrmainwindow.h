#pragma once
// The program's one top-level window: actions, menus, tool bars and shortcuts, the docks of the two
// stages of work, the window state, themes, links and title. The window's code is spread by concern:
// construction and small slots here, then _actions, _docks, _theme and _textures.

#include "mainwindowlink.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QShortcut;
class QToolBar;
class CShortcutHelper;
class HDRStageDockWidget;
class HDRInfoDockWidget;
class HDRHistogramDockWidget;
class HDRExifDockwidget;
class CCropWindow;
class HDROptionsWindow;
class HDRStatistic;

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

    HDRMainWindow(int unused, QString startArgument);
    ~HDRMainWindow() override;

    // IHDRMainWindowLink
    QString ReplaceStyleSheetCodes(const QString& sheet) override;
    bool IsShowInfoActChecked() const override;
    void SetShowInfoActChecked(bool checked) override;
    QString InfoDockHtml() const override;
    void HideInfoDock() override;
    void UpdateInfoText(const QString& html) override;
    QRect MainGeometry() const override;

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
    void LoadAllLinkIniInformation();
    void LoadAllTextures();
    void LoadTexture(const QString& file, int slot, int width, int height, int bytesPerPixel, int type);
    HDRStatistic* Statistic() const { return m_pStatistic; }
    void SetProjectPath(const QString& path) { m_strProjectPath = path; }
    /// The installation folder of the running form (settings, help, images, textures).
    static QString InstallationFolder();
    /// Overrides the installation folder (tests run from their own build folder).
    static void SetInstallationFolder(const QString& folder);

    // The actions, in member order (their object names are these member names).
    QAction *newProjectAct = nullptr, *openProjectAct = nullptr, *saveProjectAct = nullptr,
            *saveProjectAsAct = nullptr, *loadImageAct = nullptr, *loadExposureLatitudeAct = nullptr,
            *exposureSeriesBrowseAct = nullptr, *saveResultImageAct = nullptr, *printResultImageAct = nullptr,
            *sendResultImageToLumivoAct = nullptr;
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

    QMenu *m_pFileMenu = nullptr, *m_pProjectMenu = nullptr, *m_pEditMenu = nullptr, *m_pViewMenu = nullptr,
          *m_pExtrasMenu = nullptr, *m_pInformationMenu = nullptr, *m_pStyleMenu = nullptr;
    QToolBar *m_pToolBar = nullptr, *m_pToolBarImage = nullptr;
    QShortcut *m_pZoomInShortcut = nullptr, *m_pZoomOutShortcut = nullptr,
              *m_pZoomActualSizeShortcut = nullptr;

    HDRStageDockWidget *m_pExposureSeriesDock = nullptr, *m_pHDROperatorDock = nullptr,
                       *m_pPresetsDockWidget = nullptr, *m_pPostProcessingDockWidget = nullptr,
                       *m_pCompareDock = nullptr, *m_pTimelineDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    HDRInfoDockWidget *m_pInfoDockWidget = nullptr, *m_pInfoDockWidgetStart = nullptr;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    QWidget* m_pImagePreview = nullptr;

  public slots:
    void receiveMessage(QString message);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void pushToFront();

  signals:
    /// A text handed over by a later start (files to open); the document slots act on it.
    void messageReceived(QString message);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void newProject();
    void restoreDefaultWindowState();
    void dockVisibilityChanged(bool visible);
    void properties();
    void homepage();
    void updatePage();
    void help();
    void statistic();
    void panoramaView();
    void about();
    void benchmark();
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
    void exit();
    void showFullscreenClicked() {}

  private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createShortcuts();
    void createDocks();
    void createToolWindows();
    void setShortcut(QAction* action, const QString& key);
    QAction* makeAction(const char* name, const char* icon, const QString& text, bool enabled,
                        bool checkable);
    void countStatistic(const char* name, int amount = 1);
    void InterpretReceivedMessage(const QString& message);

    CShortcutHelper* m_pShortcutHelper = nullptr;
    QString m_strImageFileFilter, m_strResultFileFilter, m_strProjectFileFilter, m_strStartPageText;
    QString m_strCaption, m_strHomepageAddress, m_strUpdatePageAddress;
    HDRStatistic* m_pStatistic = nullptr;
    QList<QString> m_lstLumivoNames, m_lstLumivoApplications;
    QString m_strProjectPath;
    int m_iStyleCode = 2;
};

extern HDRMainWindow* g_pHDRMainWindow;
extern HDRInfoDockWidget* g_pInfoDockWidget;

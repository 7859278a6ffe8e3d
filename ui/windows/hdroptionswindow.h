#pragma once
// The program-wide options live in the controls of the one options window and are stored in
// "options.ini" of the per-user folder. Until the window's pages are built this is the store with its
// controls; the rest of the program reads it through g_pOptionsWindow.

#include <QDialog>
#include <QString>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

class HDROptionsWindow : public QDialog {
    Q_OBJECT
  public:
    enum EPaths { PATH_PROJECTS = 0, PATH_SERIES, PATH_SINGLE, PATH_RESULTS };
    enum EExternals { EXTERNAL_0 = 0, EXTERNAL_1, EXTERNAL_2, EXTERNAL_3 };

    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    /// The folder line's text; the current folder when that text names no existing folder.
    QString GetPath(EPaths path) const;
    /// The editor line's text (later form: only an existing ".exe" file, else empty).
    QString GetExternal(EExternals external) const;
    void FromSettings();
    void defaultClickedSelective(bool programPage, bool calculationPage);
    static QString SettingsFile();

    int m_iExternalIndex = 0;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    bool m_bSettingsApplied = false;

  public slots:
    void applyClicked();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* m_pPaths[4] = {};
    QLineEdit* m_pExternals[4] = {};
    QCheckBox* m_pExternalChecks[4] = {};
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    QPushButton* m_pApplyButton = nullptr;
};

extern HDROptionsWindow* g_pOptionsWindow;

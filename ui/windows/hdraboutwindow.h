#pragma once
// The about window: name and version with rights and links, the credits and the licence, all three texts
// from the translation catalogues.

#include "hdrdialogs.h"

#include <functional>

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    /// homePage replaces every "CODE_HOMEPAGEURL" of the version text.
    explicit HDRAboutWindow(QWidget* parent = nullptr, const QString& homePage = QString());

    /// Decides a modal run in place of the user (see HDRModalRun).
    static void SetDecisionHook(std::function<int(HDRAboutWindow*)> hook);
    /// Runs the window modally, or through the decision hook.
    int Run();

    QTextBrowser* m_pVersionBrowser = nullptr;
    QTextBrowser* m_pCreditsBrowser = nullptr;
    QTextBrowser* m_pLicenseBrowser = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

  public slots:
    void confirmClicked();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString m_strVersion; // the version text with its link, set again when the link colour changes
};

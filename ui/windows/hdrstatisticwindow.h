#pragma once
// The statistics window: the usage counters of the store as one page of text, rebuilt at every showing.

#include "hdrdialogs.h"

#include <functional>

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    explicit HDRStatisticWindow(QWidget* parent = nullptr, HDRStatistic* statistic = nullptr);

    /// Decides a modal run in place of the user (see HDRModalRun).
    static void SetDecisionHook(std::function<int(HDRStatisticWindow*)> hook);
    /// Runs the window modally, or through the decision hook.
    int Run();

    QTextBrowser* m_pBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;

  public slots:
    void exitClicked();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    HDRStatistic* m_pStatistic = nullptr;
};

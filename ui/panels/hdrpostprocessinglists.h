#pragma once
// The three lists of the post-processing panel: the tone-mapping catalogue list, the catalogue list of
// every other operator with its category filter commands, and the operator stack list with its row
// commands and reorder bookkeeping.

#include <QListWidget>
#include <QVarLengthArray>

class QAction;

/// The tone-mapping catalogue list; its one command asks to add the operator under the mouse.
class HDRTonemappingListWidget : public QListWidget {
    Q_OBJECT
  public:
    explicit HDRTonemappingListWidget(QWidget* parent);
    QAction* AddAction() const { return m_pAddAct; }

  signals:
    void contextItemAdd(QListWidgetItem* item);

  protected slots:
    virtual void contextClick();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};

/// The catalogue list of all other operators; its filter commands click the panel's category buttons.
class HDRPostProcessListWidget : public HDRTonemappingListWidget {
    Q_OBJECT
  public:
    explicit HDRPostProcessListWidget(QWidget* parent);
    enum EFilter { ALL, ENHANCE, GEOMETRY, EXPOSURE, COLORIZE, SMOOTH, ARTISTIC, PANORAMA, NONE, FILTERS };
    QAction* FilterAction(EFilter filter) const { return m_pFilterActs[filter]; }

  signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterPanorama();
    void contextFilterNone();

  protected slots:
    void contextClick() override;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QWidget* m_pDockWidget = nullptr;
    QAction* m_pFilterActs[FILTERS] = {};
};

/// The operator stack: one checkable row per operator of the current preset.
class _QListWidget : public QListWidget {
    Q_OBJECT
  public:
    explicit _QListWidget(QWidget* parent);
    enum EAction {
        ACTIVATE, DEACTIVATE, ALL_ACTIVATE, ALL_TOGGLE, ALL_SINGLE, ALL_DEACTIVATE, COPY, RESET, MOVE_TOP,
        MOVE_BOTTOM, REMOVE, REMOVE_ALL, ACTIONS
    };
    QAction* Action(EAction action) const { return m_pActs[action]; }
    /// The row under the mouse when the menu last opened (the rows the commands act on).
    QListWidgetItem* ContextItem() const { return m_pContextItem; }
    void SetContextItem(QListWidgetItem* item) { m_pContextItem = item; }
    /// Whether the row shows its name whole: a name longer than the row's room is drawn shortened, ending
    /// in an ellipsis.
    bool ShowsWhole(const QListWidgetItem* item) const;

    /// After a reorder: entry r is the row the item now in row r had before.
    static QVarLengthArray<quint32, 256> OldIndexList;

  signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

  private slots:
    void contextClick();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QVector<QListWidgetItem*> snapshot() const;
    void reorderBookkeeping(const QVector<QListWidgetItem*>& before);
    void moveContextItem(bool toTop);

    QAction* m_pActs[ACTIONS] = {};
    QListWidgetItem* m_pContextItem = nullptr;
};

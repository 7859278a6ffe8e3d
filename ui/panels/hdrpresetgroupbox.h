#pragma once
// One post-processing preset on screen: a group box titled with the preset's category and name, a
// thumbnail of the current image processed by the preset, and a column of small buttons (copy, reset,
// save, rename, delete, up, down). The tile owns the preset model bound to one preset file.

#include <QGroupBox>
#include <QLabel>
#include <QString>

#include <functional>

class CPostProcessing;
class QPushButton;

/// The tile's clickable thumbnail: emits clicked() and then takes its selected state, which it keeps when
/// clicked again while m_bStayChecked is set.
class HDRPresetLabel : public QLabel {
    Q_OBJECT
  public:
    explicit HDRPresetLabel(QWidget* parent);
    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }
    /// The selected (true) or plain frame.
    void UpdateStyle(bool selected);

    bool m_bStayChecked = false;
    bool m_bCheckable = true;
    unsigned m_uiSelectedBorderWidth = 1;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool m_bChecked = false;
};

class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit HDRPresetGroupBox(QWidget* parent);
    ~HDRPresetGroupBox() override;

    /// Binds the tile to a preset file and loads it.
    void SetSettingsPath(const QString& path);
    /// Computes the thumbnail now from the current series' preview image at the label's size.
    void UpdatePostProcessingInternal();
    /// Shows the preview-size working buffer as the thumbnail.
    void UpdateLabelPixmap();
    void ClearLabel();
    void SetLabelHighlight(bool highlight);
    bool IsLabelHighlighted() const;
    void UpdateMoveButtons(bool up, bool down);
    /// Hides every button and gives the label its unselected look (the combine window's previews).
    void HideAllButtons();
    /// The file name of the bound preset, without its folder.
    QString FileName() const;
    /// Whether the preset may be written over its file: at once, unless the file holds more than the
    /// preset could take of it, which writing would lose; then the user is asked.
    bool MayOverwriteFile();
    /// The thumbnail size of the running form.
    static QSize LabelSize();

    /// Asks for a text with the program's input dialog; a hook set for tests and unattended runs answers
    /// instead (it gets the offered text and returns false for a cancel).
    static bool AskText(QWidget* parent, const QString& title, const QString& label, QString& text);
    using TextHook = std::function<bool(QString& text)>;
    static void SetTextHook(TextHook hook);
    /// Raises a usage counter; the main window installs the counting.
    using CountHook = std::function<void(const char* name)>;
    static void SetCountHook(CountHook hook);
    static void Count(const char* name);

    HDRPresetLabel* m_pLabel = nullptr;
    QPushButton *m_pRenameButton = nullptr, *m_pResetButton = nullptr, *m_pSaveButton = nullptr,
                *m_pCopyButton = nullptr, *m_pDeleteButton = nullptr, *m_pUpButton = nullptr,
                *m_pDownButton = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewDone = false;
    bool m_bFilterVisible = true;

  signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox*);
    void movePresetUpClicked(HDRPresetGroupBox*);
    void movePresetDownClicked(HDRPresetGroupBox*);

  public slots:
    void labelClicked();
    void renameClicked();
    /// The reset button: the later form asks first.
    void reloadButtonClicked();
    /// Rereads the file, discarding unsaved changes, and applies the preset.
    void reloadClicked(bool bForceUpdate, bool askforreload = false);
    void saveClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

  private:
    void updateTitle();
    /// The tile's yes/no question with the display name for %1; true for yes.
    bool askYesNo(const QString& title, const QString& question);
};

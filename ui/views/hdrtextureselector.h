#pragma once
// The texture selector: a grid of thumbnails of a range of the calculation state's texture slots, the
// current one framed; a press on a thumbnail returns its slot.

#include "hlp.h"

#include <QDialog>

#include <functional>

class HDRSlider;
class QButtonGroup;
class QGridLayout;
class QPushButton;

/// One grid layout: columns, rows, thumbnail side and margin.
struct SGridData {
    int m_iNumX = 0;
    int m_iNumY = 0;
    int m_iSize = 0;
    int m_iMargin = 0;

    void Reset() { m_iNumX = m_iNumY = m_iSize = m_iMargin = 0; }
    /// The first form's rule: at most 8 x 4, side = half width / columns - 10.
    void Set(int columns, int rows, int margin, int halfWidth);
    /// The later form's rule: side = min(half width / columns, half height / rows) - 10; empty when
    /// either share is 10 or less.
    void Set(int columns, int rows, int margin, int halfWidth, int halfHeight);
    int GetNumX() const { return m_iNumX; }
    int GetNumY() const { return m_iNumY; }
    int MaxThumbnails() const { return m_iNumX * m_iNumY; }
    QSize GetThumbnailSize() const { return QSize(m_iSize, m_iSize); }
    QSize GetFrameSize() const { return QSize(m_iSize + 2 * m_iMargin, m_iSize + 2 * m_iMargin); }
    QSize GetGridSize() const {
        return QSize(m_iNumX * GetFrameSize().width(), m_iNumY * GetFrameSize().height());
    }
};

class CTextureSelector : public QDialog {
    Q_OBJECT
  public:
    static constexpr int iMAX_ROWS = 5;
    static constexpr int iMAX_COLUMNS = 10;
    static constexpr int iMAX_GRIDS = 15;
    /// Decides a run of the dialog in place of the user (tests, unattended runs): the grid is filled, the
    /// hook may press a thumbnail, and returns QDialog::Accepted or Rejected.
    using DecisionHook = std::function<int(CTextureSelector* selector)>;

    explicit CTextureSelector(QWidget* parent);
    static void SetDecisionHook(DecisionHook hook);

    /// Shows the slots of the slider's range; the slot pressed, else the slider's value.
    int Show(HDRSlider* slider);

    /// The layouts of the current form (3 or 15).
    int GridCount() const;
    unsigned GetGridIdx() const;
    const SGridData& GetGridData() const;
    QPushButton* Button(int row, int column) const { return m_apButtons[row][column]; }

  public slots:
    void OnTextureSelected(int iSlot);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetupGrids();
    bool ParameterValid() const;
    void CreateGrid();
    void SetThumbnails();
    void RemoveThumbnails();

    unsigned m_uiGridIdx = 0;
    int m_iHalfWidth = 0;
    int m_iHalfHeight = 0;
    int m_iSelected = -1;
    int m_iFirst = -1;
    int m_iLast = -1;
    int m_iCount = 0;
    _hlp::CGrowingBuffer<unsigned int> m_Picture;
    SGridData m_aGrids[iMAX_GRIDS];
    QPushButton* m_apButtons[iMAX_ROWS][iMAX_COLUMNS] = {};
    QButtonGroup* m_pGroup = nullptr;
};

/*
 * Shows a grid of thumbnails for a slider's value range and hands back the slot the user presses.
 * Show prepares in a fixed order: half the primary screen's size, the candidate grids, the slot
 * range, then the smallest grid that fits. The cells are made once, in the constructor, and
 * reused: SetThumbnails hides and disables them all, then shows and fills those the chosen grid
 * needs. A cell's id in the button group carries its slot, so a press reaches OnTextureSelected
 * with the answer; negative ids mark cells without one.
 */
#include "hdrtextureselector.h"

#include "MP_views.h"
#include "buildform.h"
#include "gui.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

CTextureSelector::DecisionHook s_DecisionHook;

// The column and row counts of the later form's layouts, smallest first.
constexpr int kLaterGrids[CTextureSelector::iMAX_GRIDS][2] = {{4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                              {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4},
                                                              {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
// Room for 8, 18 and 32 slots. GetGridIdx takes the first entry that is large enough, so the order
// must stay ascending.
constexpr int kFirstGrids[3][2] = {{4, 2}, {6, 3}, {8, 4}};

// CreateGrid indexes m_apButtons by these two limits, so they may not exceed iMAX_ROWS and
// iMAX_COLUMNS.
int rowsOf(bool later) { return later ? 5 : 4; }
int columnsOf(bool later) { return later ? 10 : 8; }
// A cell without a slot answers with a negative id of its own (the group gives -1 a meaning).
int noSlot(int row, int col) { return -2 - (row * CTextureSelector::iMAX_COLUMNS + col); }

} // namespace

void SGridData::Set(int columns, int rows, int margin, int halfWidth) {
    Reset();
    m_iNumX = qMin(columns, 8);
    m_iNumY = qMin(rows, 4);
    const int larger = qMax(m_iNumX, m_iNumY);
    if (larger >= 1) {
        // The 10 leaves room for a margin of 5 on both sides of each cell: a half width of 960
        // with 6 x 3 cells gives 960 / 6 - 10 = 150, a frame of 160, and six frames fill the 960
        // again.
        m_iSize = halfWidth / larger - 10;
        m_iMargin = margin;
    }
}

void SGridData::Set(int columns, int rows, int margin, int halfWidth, int halfHeight) {
    Reset();
    // A refused layout stays at zero cells, so GetGridIdx passes over it for any count of one or
    // more.
    if (columns < 1 || rows < 1 || halfWidth / columns <= 10 || halfHeight / rows <= 10)
        return; // no cells
    m_iNumX = columns;
    m_iNumY = rows;
    // The tighter direction decides: 7 x 4 cells in 960 x 540 give min(137 - 10, 135 - 10) = 125.
    m_iSize = qMin(halfWidth / columns - 10, halfHeight / rows - 10);
    m_iMargin = margin;
}

void CTextureSelector::SetDecisionHook(DecisionHook hook) { s_DecisionHook = std::move(hook); }

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Texture Selector"));
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    if (!lumivo::isLaterForm())
        setWindowOpacity(1.0);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _gui::AdjustLayout(column);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    CreateGrid();
}

void CTextureSelector::CreateGrid() {
    auto* grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _gui::AdjustLayout(grid);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(false);
    connect(m_pGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    const bool later = lumivo::isLaterForm();
    for (int row = 0; row < rowsOf(later); ++row)
        for (int col = 0; col < columnsOf(later); ++col) {
            auto* button = new QPushButton(this);
            // The ids run from -2 for the first cell down to -51 for row 4, column 9, so no two
            // cells share one.
            m_pGroup->addButton(button, noSlot(row, col));
            grid->addWidget(button, row, col);
            m_apButtons[row][col] = button;
        }
}

int CTextureSelector::GridCount() const { return lumivo::isLaterForm() ? iMAX_GRIDS : 3; }

void CTextureSelector::SetupGrids() {
    for (SGridData& grid : m_aGrids)
        grid.Reset();
    if (lumivo::isLaterForm())
        for (int i = 0; i < iMAX_GRIDS; ++i)
            m_aGrids[i].Set(kLaterGrids[i][0], kLaterGrids[i][1], 5, m_iHalfWidth, m_iHalfHeight);
    else
        for (int i = 0; i < 3; ++i)
            m_aGrids[i].Set(kFirstGrids[i][0], kFirstGrids[i][1], 5, m_iHalfWidth);
}

// Needs m_aGrids and m_iCount set. In the later form 13 slots skip the grids of 4 to 12 cells and
// take index 5, which is 5 x 3.
unsigned CTextureSelector::GetGridIdx() const {
    for (int i = 0; i < GridCount(); ++i)
        if (m_aGrids[i].MaxThumbnails() >= m_iCount)
            return unsigned(i);
    // More slots than the largest grid holds: the last grid is used and the slots past its end get
    // no cell.
    return unsigned(GridCount() - 1);
}

const SGridData& CTextureSelector::GetGridData() const {
    return m_aGrids[qMin(m_uiGridIdx, unsigned(GridCount() - 1))];
}

// False until Show has set the range, since m_iFirst and m_iLast start at -1.
bool CTextureSelector::ParameterValid() const {
    return m_iFirst >= 0 && m_iLast >= 0 && m_iCount >= 1 && m_iSelected >= 0 &&
           m_uiGridIdx < unsigned(GridCount());
}

int CTextureSelector::Show(HDRSlider* slider) {
    if (!slider)
        return -1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 0, 0);
    m_iHalfWidth = int(0.5 * full.width());
    m_iHalfHeight = int(0.5 * full.height());
    SetupGrids();
    m_iFirst = slider->minimum();
    m_iLast = slider->maximum();
    // Both ends count: a slider from 0 to 19 has 20 slots.
    m_iCount = m_iLast - m_iFirst + 1;
    m_iSelected = slider->value();
    m_uiGridIdx = GetGridIdx();
    if (!ParameterValid())
        return slider->value();
    if (s_DecisionHook) {
        // exec reaches SetThumbnails through showEvent; the hook runs without the dialog being
        // shown here, so the grid is filled first.
        SetThumbnails();
        s_DecisionHook(this);
    } else {
        exec();
    }
    // Still the slider's value when the dialog was dismissed, as only OnTextureSelected overwrites
    // it during the run.
    return m_iSelected;
}

void CTextureSelector::OnTextureSelected(int iSlot) {
    if (iSlot < 0)
        return; // a cell without a slot
    m_iSelected = iSlot;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event) {
    if (ParameterValid())
        SetThumbnails();
    QDialog::showEvent(event);
}

void CTextureSelector::RemoveThumbnails() {
    for (auto& row : m_apButtons)
        for (QPushButton*& button : row) {
            if (!button)
                continue;
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            // The id goes back to the cell's negative one, worked out from its place in the array,
            // so a slot of an earlier run can't linger.
            m_pGroup->setId(button, noSlot(int(&row - m_apButtons), int(&button - row)));
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails() {
    RemoveThumbnails();
    const SGridData& grid = GetGridData();
    const int side = grid.GetThumbnailSize().width();
    // The side is below 1 when no layout fits the screen; the cells then stay hidden.
    if (side < 1 || !m_Picture.Create(unsigned(side) * unsigned(side)))
        return;
    const bool later = lumivo::isLaterForm();
    int slot = m_iFirst;
    for (int row = 0; row < grid.GetNumY() && row < rowsOf(later); ++row)
        for (int col = 0; col < grid.GetNumX() && col < columnsOf(later); ++col, ++slot) {
            QPushButton* button = m_apButtons[row][col];
            button->setFixedSize(grid.GetFrameSize());
            button->setIconSize(grid.GetThumbnailSize());
            button->show();
            // The cell is already visible but stays empty and disabled. The slot still advances,
            // so the following thumbnails keep their places.
            if (slot > m_iLast || MP_UI_previewTextureView(side, side, m_Picture, slot) != 1)
                continue;
            // The image wraps m_Picture without a copy, so the rings are painted into that buffer,
            // which the next cell overwrites.
            QImage image(static_cast<unsigned char*>(m_Picture), side, side, 4 * side, QImage::Format_ARGB32);
            if (slot == m_iSelected) {
                // the current slot's frame: two outer rings (three in the later form)
                QPainter painter(&image);
                const QColor rings[3] = {Qt::red, later ? QColor(Qt::red) : QColor(Qt::red).darker(300),
                                         QColor(46, 46, 46)};
                for (int r = 0; r < (later ? 3 : 2); ++r) {
                    painter.setPen(rings[r]);
                    // Each ring lies one pixel further in; the -1 is there because drawRect with a
                    // pen covers one pixel more than the size given.
                    painter.drawRect(r, r, side - 1 - 2 * r, side - 1 - 2 * r);
                }
            }
            HDRPixmapCreator creator(&image);
            button->setIcon(QIcon(creator.m_Pixmap));
            button->setEnabled(true);
            m_pGroup->setId(button, slot);
        }
    adjustSize();
    // Centred only after adjustSize, because the size follows the chosen grid.
    if (later && screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->geometry().center());
        move(frame.topLeft());
    }
}

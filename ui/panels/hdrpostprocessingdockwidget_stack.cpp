// The post-processing panel's binding to the current preset: its stack rows, the page of the selected
// row, the stack edits and the parameter edits that write into the preset.
#include "hdrpostprocessingdockwidget.h"

#include "hdrdialogs.h"
#include "hdrpostprocessinglists.h"
#include "hdrslider.h"
#include "labelledtext.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------------------------
// Catalogue look-ups

int HDRPostProcessingDockWidget::catalogueIndexOf(unsigned int id) const {
    // The position returned is shared by m_Items, m_Catalogue, m_ParameterSets and the pages of
    // m_pPageStack, so these must be kept in the same order. An id that no item carries under
    // Qt::UserRole gives -1.
    for (int i = 0; i < m_Items.size(); ++i)
        if (m_Items[i]->data(Qt::UserRole).toUInt() == id)
            return i;
    return -1;
}

// An unknown id falls back to entry 0, so the result cannot tell "unknown" from "first entry".
// Code that writes into a preset goes through rowCatalogueIndex, which keeps the two apart.
int HDRPostProcessingDockWidget::FindOperatorListItemIdx(unsigned int id) const {
    return std::max(catalogueIndexOf(id), 0);
}

// QVector::value returns null for an index out of range, so an empty catalogue gives null here
// instead of an invalid access.
QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(unsigned int id) const {
    return m_Items.value(FindOperatorListItemIdx(id));
}

// A row the list does not have also answers 0, as an unknown id does.
int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const {
    QListWidgetItem* item = m_pStackListWidget->item(int(row));
    return item ? FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) : 0;
}

// This is the gate before an operator's parameters are loaded, edited or reset: a result of 0 or
// more proves that the row exists, that a preset is bound and that m_Operators[row] may be
// indexed. A negative row has no item and so ends at -1 too.
int HDRPostProcessingDockWidget::rowCatalogueIndex(int row) const {
    QListWidgetItem* item = m_pStackListWidget->item(row);
    if (!item || !m_pCurrentPostProcessing || row >= m_pCurrentPostProcessing->m_Operators.size())
        return -1;
    // The row and the preset operator must both name the same catalogue operator: a row standing in for
    // an operator the catalogue file does not know has no page that may write into it.
    const int index = catalogueIndexOf(item->data(Qt::UserRole).toUInt());
    if (index < 0 || m_Catalogue[index].id != m_pCurrentPostProcessing->m_Operators[row].id)
        return -1;
    return index;
}

int HDRPostProcessingDockWidget::kindCount(const SParameterSet& set, EKind kind) {
    switch (kind) {
    case KIND_SLIDER: return int(set.sliders.size());
    case KIND_POSITION: return int(set.positions.size());
    case KIND_LINE: return int(set.lines.size());
    case KIND_SPLINE: return int(set.splines.size());
    case KIND_COLOR: return int(set.colors.size());
    case KIND_BLEND: return int(set.blendModes.size());
    case KIND_GEOMETRY: return int(set.geometries.size());
    default: return 0;
    }
}

// Maps parameter row k of an operator to a widget by walking the kinds in EKind order and taking
// off the count of each kind passed. With 3 widgets of the first kind and 2 of the second, k = 4
// leaves 4 - 3 = 1, the second widget of the second kind. Past the last widget it returns false
// and leaves kind and n unset, so callers must test the result first. parameterValueChanged does
// the reverse and relies on the same order.
bool HDRPostProcessingDockWidget::rowWidget(const SParameterSet& set, int k, EKind* kind, int* n) {
    for (int i = 0; i < KINDS; ++i) {
        const int count = kindCount(set, EKind(i));
        if (k < count) {
            *kind = EKind(i);
            *n = k;
            return true;
        }
        k -= count;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Binding

void HDRPostProcessingDockWidget::ForgetPostProcessing(const CPostProcessing* preset) {
    // Only the preset that is bound is let go; for another one or for null nothing happens. The
    // pointer is compared and not followed.
    if (preset != m_pCurrentPostProcessing || !preset)
        return;
    m_pCurrentPostProcessing = nullptr;
    // The binding is dropped before the rows, and the list stays silent while it empties, so no
    // slot runs on a half-cleared panel.
    const QSignalBlocker block(m_pStackListWidget);
    m_pStackListWidget->clear();
    m_CheckCache.clear();
    m_pPageStack->hide();
    updateListHeader();
}

// An id the catalogue lacks is passed to unlistedEntry, and m_Items is indexed only after that
// call. Null means that there is no item to copy, and SetCurrentPostProcessing then builds a row
// itself.
QListWidgetItem* HDRPostProcessingDockWidget::stackRowFor(const SOperator& op) {
    int index = catalogueIndexOf(op.id);
    if (index < 0)
        index = unlistedEntry(op.id);
    return index >= 0 ? m_Items[index] : nullptr;
}

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* preset) {
    // Null keeps the present binding; ForgetPostProcessing is the way to release one.
    if (!preset)
        return;
    m_Title = lumivo::labelled(tr("Expertenmodus"), preset->GetDisplayName());
    SetHighlighted(false);
    // This must be set before rows are added: addOperator selects the last row, and selecting
    // reads the operators through this pointer.
    m_pCurrentPostProcessing = preset;
    preset->SetGreyScaleColor(m_Assistants.greyScaleColor);
    preset->SetGreyScaleSaturation(m_Assistants.greyScaleSaturation);
    preset->SetFilmTyp(m_Assistants.filmType);
    preset->SetEmotion(m_Assistants.emotion);

    {
        // Blocked because the new preset is already bound while the rows are still those of the
        // former one.
        const QSignalBlocker block(m_pStackListWidget);
        m_pStackListWidget->clear();
    }
    QVector<SOperator>& ops = preset->m_Operators;
    for (int i = 0; i < ops.size(); ++i) {
        // Null selects the grey row below. Its text is the kernel name without its first 12
        // characters, the length of the prefix, so MP_calcPixelBlur would read Blur.
        QListWidgetItem* source = stackRowFor(ops[i]);
        // An operator the catalogue file does not know stands on a grey row under its kernel's name,
        // without a page.
        QListWidgetItem stand(ops[i].kernel.mid(int(qstrlen("MP_calcPixel"))), nullptr, 0);
        if (!source) {
            stand.setData(Qt::UserRole, ops[i].id);
            stand.setBackground(s_PPOperatorColors[7]);
        }
        // addOperator copies the item, so the local one may go out of scope. Only the last row
        // asks for selection, which spares loading a page for each row.
        addOperator(source ? source : &stand, i == ops.size() - 1);
    }
    {
        // addOperator checks each row it makes, so the rows of inactive operators are unchecked
        // here. The list is silent meanwhile, since this is loading and not an edit.
        const QSignalBlocker block(m_pStackListWidget);
        for (int j = 0; j < m_pStackListWidget->count() && j < ops.size(); ++j) {
            // A known operator takes the catalogue's name in place of the one stored in the
            // preset; an unknown one keeps its own.
            if (catalogueIndexOf(ops[j].id) >= 0)
                ops[j].name = m_pStackListWidget->item(j)->text();
            if (!ops[j].bActive)
                m_pStackListWidget->item(j)->setCheckState(Qt::Unchecked);
        }
    }
    // Pickers on all pages are bound, not just those on the visible one, and this comes before
    // selectOperator loads values into them.
    for (const SParameterSet& set : m_ParameterSets)
        for (const QVector<HDRPositionPicker*>* pickers : {&set.positions, &set.lines, &set.splines, &set.geometries})
            for (HDRPositionPicker* p : *pickers)
                bindPicker(p, preset);
    // Replaces the selection of the last row made while adding, and rebuilds the check cache now
    // that the inactive rows are unchecked.
    selectOperator(0);
    updateListHeader();
}

void HDRPostProcessingDockWidget::selectOperator(int row) {
    // The list reports -1 when it has no current row, and that is ignored. A negative row from
    // another caller is clamped to 0 below.
    if (row < 0 && sender() == m_pStackListWidget)
        return;
    if (m_pStackListWidget->count() == 0) {
        m_pPageStack->hide();
    } else {
        // With 3 rows, a request for row 7 selects row 2.
        row = qBound(0, row, m_pStackListWidget->count() - 1);
        const int index = rowCatalogueIndex(row);
        if (index >= 0) {
            // A page of an operator the lists do not offer takes part in the stack's size only while
            // it is shown.
            QWidget* before = m_pPageStack->currentWidget();
            if (before && m_pPageStack->currentIndex() >= m_iAdmitted)
                before->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            if (index >= m_iAdmitted)
                m_pPageStack->widget(index)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            m_pPageStack->setCurrentIndex(index);
            m_pPageStack->show();
        } else {
            m_pPageStack->hide();
        }
        {
            // The list calls this method when its current row changes, so setting the row
            // unblocked would enter it again.
            const QSignalBlocker block(m_pStackListWidget);
            m_pStackListWidget->setCurrentRow(row);
        }
        // The row must be current before its page is loaded: parameterValueChanged writes into the
        // current row, so a widget that signals during loading would otherwise write into the
        // operator selected before.
        if (index >= 0)
            loadPage(index, m_pCurrentPostProcessing->m_Operators[row]);
    }
    rebuildCheckCache();
    Resize();
}

// Copies the operator's stored values into the widgets of its page; resetPage goes the other way.
// The loop ends at whichever runs out first, the stored rows or the page's widgets.
void HDRPostProcessingDockWidget::loadPage(int catalogueIndex, const SOperator& op) {
    const SParameterSet& set = m_ParameterSets[catalogueIndex];
    // Each stored row goes to the widget that edits that row; rows the page has no widget for (a preset
    // written with fewer or more parameters than the catalogue gives) are left alone.
    EKind kind;
    int n;
    for (int k = 0; k < op.parameters.size() && rowWidget(set, k, &kind, &n); ++k) {
        const float* v = op.parameters[k].pfValues;
        if (kind == KIND_SLIDER) {
            set.sliders[n]->SetResetToValueF(v[0]);
        } else if (kind == KIND_BLEND) {
            QComboBox* box = set.blendModes[n];
            {
                const QSignalBlocker block(box);
                // The box is moved along until its entry's id equals the stored one, which is kept
                // as a float and cut to int. If no entry matches, the box stays on the last one.
                for (int i = 0; i < box->count(); ++i) {
                    box->setCurrentIndex(i);
                    // An entry without data would convert to 0 and pass for id 0, hence the
                    // isValid test.
                    if (box->itemData(i, Qt::UserRole).isValid() && box->itemData(i, Qt::UserRole).toInt() == int(v[0]))
                        break;
                }
            }
            box->update();
            // A blend row holds the mode id in v[0] and the opacity in v[1], and both widgets are
            // set silently so that loading does not count as an edit.
            const QSignalBlocker block(set.opacities[n]);
            set.opacities[n]->setValue(double(v[1]));
            set.opacities[n]->update();
        } else {
            setPickerValues(picker(set, kind, n), kind, v);
        }
    }
}

// The cache holds the last known check state by row number. operatorItemChanged compares against
// it, so it must be rebuilt whenever rows are added, removed or moved.
void HDRPostProcessingDockWidget::rebuildCheckCache() {
    m_CheckCache.clear();
    for (int r = 0; r < m_pStackListWidget->count(); ++r)
        m_CheckCache.append(m_pStackListWidget->item(r)->checkState() == Qt::Checked);
}

// ---------------------------------------------------------------------------------------------------------
// Stack edits

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* pListWidgetItem, bool bSelect) {
    // Only the row is added, m_Operators is not touched. For the new row to get a page, the preset
    // must already hold an operator with the same id at that index.
    if (!pListWidgetItem)
        return nullptr;
    // The list takes ownership of this copy, and the caller keeps the item passed in.
    auto* item = new QListWidgetItem(*pListWidgetItem);
    // Flags and check state are set before the item joins the list, so they raise no itemChanged.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    m_pStackListWidget->addItem(item);
    if (bSelect) {
        selectOperator(m_pStackListWidget->count() - 1);
        if (m_pStackListWidget->count() > 0 && rowCatalogueIndex(m_pStackListWidget->count() - 1) >= 0)
            m_pPageStack->show();
    }
    return item;
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item) {
    // itemChanged also reports changes of text or colour. The active flag is written each time,
    // but the preset is marked changed and an update requested only if the check state differs
    // from the cache.
    const int r = m_pStackListWidget->row(item);
    if (r < 0 || !m_pCurrentPostProcessing || r >= m_pCurrentPostProcessing->m_Operators.size())
        return;
    const bool checked = item->checkState() == Qt::Checked;
    m_pCurrentPostProcessing->m_Operators[r].bActive = checked;
    // A row the cache does not reach yet is filled in with the opposite state, so the comparison
    // below counts it as changed.
    while (m_CheckCache.size() <= r)
        m_CheckCache.append(!checked);
    if (m_CheckCache[r] != checked) {
        setChanged();
        emit updateCurrentPostProcessing();
    }
    m_CheckCache[r] = checked;
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorOrderChanged() {
    if (!m_pCurrentPostProcessing)
        return;
    QVector<SOperator>& ops = m_pCurrentPostProcessing->m_Operators;
    // The copy keeps the old order while ops is cleared and refilled.
    const QVector<SOperator> before = ops;
    // Only a full permutation of the operators is applied: anything else would lose or double one.
    QVector<bool> seen(before.size(), false);
    // OldIndexList {2, 0, 1} turns operators A, B, C into C, A, B. {0, 0, 2} is refused because 0
    // comes twice, and a list of another length is refused at once.
    bool permutation = int(_QListWidget::OldIndexList.size()) == before.size();
    for (quint32 j : _QListWidget::OldIndexList)
        if (!permutation || int(j) >= before.size() || seen[int(j)])
            permutation = false;
        else
            seen[int(j)] = true;
    if (permutation) {
        ops.clear();
        for (quint32 j : _QListWidget::OldIndexList)
            ops.append(before[int(j)]);
    }
    rebuildCheckCache();
    QListWidgetItem* current = m_pStackListWidget->currentItem();
    // moveContextItem makes the moved row current. Moving an unchecked row leaves the checked ones
    // in the same order among themselves, so no update is asked for.
    if (current && current->checkState() != Qt::Unchecked) {
        setChanged();
        emit updateCurrentPostProcessing();
    }
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item) {
    const int r = m_pStackListWidget->row(item);
    const int index = rowCatalogueIndex(r);
    if (index < 0)
        return; // nothing of the catalogue may be written into an operator it does not admit
    resetPage(index, m_pCurrentPostProcessing->m_Operators[r]);
    // The values are reset in either case, but an unchecked operator is reset without marking the
    // preset changed or asking for an update.
    if (item->checkState() == Qt::Checked) {
        setChanged();
        emit updateCurrentPostProcessing();
    }
    updateListHeader();
}

// Takes the defaults from the page's widgets, stores them in the operator and shows them, row by
// row with the same pairing as loadPage.
void HDRPostProcessingDockWidget::resetPage(int catalogueIndex, SOperator& op) {
    const SParameterSet& set = m_ParameterSets[catalogueIndex];
    EKind kind;
    int n;
    for (int k = 0; k < op.parameters.size() && rowWidget(set, k, &kind, &n); ++k) {
        float* v = op.parameters[k].pfValues;
        if (kind == KIND_SLIDER) {
            v[0] = set.sliders[n]->GetCenterValueF();
            set.sliders[n]->SetResetToValueF(v[0]);
        } else if (kind == KIND_BLEND) {
            {
                // Both widgets change silently, so no edit is reported with the mode already reset
                // and the opacity still old.
                const QSignalBlocker a(set.blendModes[n]), b(set.opacities[n]);
                set.blendModes[n]->setCurrentIndex(0);
                set.opacities[n]->setValue(100.0);
            }
            // The values are read back from the widgets, so the operator stores what they
            // accepted: the id of the first entry, and an opacity held within the spin box's
            // range.
            v[0] = float(set.blendModes[n]->currentData(Qt::UserRole).toInt());
            v[1] = float(set.opacities[n]->value());
        } else if (HDRPositionPicker* p = picker(set, kind, n)) {
            // The picker fills v first and is then set from the same array, so widget and operator
            // agree.
            pickerValues(p, v, true);
            setPickerValues(p, kind, v);
        }
    }
}

void HDRPostProcessingDockWidget::removeAllOperators() {
    HDRMessageBox box(this, QMessageBox::Question, tr("Alle Operatoren entfernen"),
                      tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
    if (box.YesClicked())
        clearOperatorList();
}

void HDRPostProcessingDockWidget::clearOperatorList() {
    // Running from the end keeps the remaining rows and operators paired at each step. takeItem
    // hands the item over to the caller, so it must be deleted here.
    for (int r = m_pStackListWidget->count() - 1; r >= 0; --r) {
        delete m_pStackListWidget->takeItem(r);
        if (m_pCurrentPostProcessing && r < m_pCurrentPostProcessing->m_Operators.size())
            m_pCurrentPostProcessing->m_Operators.remove(r);
        m_pPageStack->setVisible(m_pStackListWidget->count() > 0);
    }
    setChanged();
    emit updateCurrentPostProcessing();
    rebuildCheckCache();
    updateListHeader();
}

// One slot serves the four stack buttons and tells them apart by sender().
void HDRPostProcessingDockWidget::choosenFilterButtonClicked() {
    QObject* from = sender();
    const int rows = m_pStackListWidget->count();
    {
        // The rows change silently, and the cache and the active flags are brought up to date in
        // one go afterwards, which gives one update instead of one per row.
        const QSignalBlocker block(m_pStackListWidget);
        // The highest selected row counts. With rows 1 and 3 selected, "up to this" checks rows 0
        // to 3 and "only this" checks 1 and 3. With nothing selected, "up to this" checks row 0
        // alone.
        int last = 0;
        for (int r = 0; r < rows; ++r)
            if (m_pStackListWidget->item(r)->isSelected())
                last = r;
        for (int r = 0; r < rows; ++r) {
            QListWidgetItem* item = m_pStackListWidget->item(r);
            bool on = false;
            if (from == m_pStackButtons[STACK_ALL_ACTIVE])
                on = true;
            else if (from == m_pStackButtons[STACK_UP_TO_THIS])
                on = r <= last;
            else if (from == m_pStackButtons[STACK_ONLY_THIS])
                on = item->isSelected();
            else if (from != m_pStackButtons[STACK_ALL_INACTIVE])
                return;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    rebuildCheckCache();
    if (m_pCurrentPostProcessing)
        for (int i = 0; i < m_CheckCache.size() && i < m_pCurrentPostProcessing->m_Operators.size(); ++i)
            m_pCurrentPostProcessing->m_Operators[i].bActive = m_CheckCache[i];
    setChanged();
    emit updateCurrentPostProcessing();
    updateListHeader();
}

// ---------------------------------------------------------------------------------------------------------
// Parameter edits

void HDRPostProcessingDockWidget::parameterValueChanged() {
    // Finds the widget that sent the signal on the current row's page, derives the parameter row
    // it edits and writes its value there. A sender that is not on that page is ignored.
    const int row = m_pStackListWidget->currentRow();
    const int index = rowCatalogueIndex(row);
    if (index < 0)
        return;
    const SParameterSet& set = m_ParameterSets[index];
    QObject* from = sender();
    int k = 0;
    EKind kind = KINDS;
    int n = -1;
    for (int i = 0; i < KINDS && n < 0; ++i) {
        const EKind kk = EKind(i);
        for (int j = 0; j < kindCount(set, kk); ++j) {
            QObject* w = kk == KIND_SLIDER   ? static_cast<QObject*>(set.sliders[j])
                         : kk == KIND_BLEND  ? static_cast<QObject*>(set.blendModes[j])
                                             : pickerObject(picker(set, kk, j));
            // A blend row has two widgets, the mode box and the opacity, and both lead to the same
            // parameter row.
            if (w == from || (kk == KIND_BLEND && set.opacities[j] == from)) {
                kind = kk;
                n = j;
                break;
            }
        }
        // k gathers the counts of the kinds passed, and the place within the kind is added after
        // the loop. If 3 widgets come before, the second of the next kind edits row 3 + 1 = 4.
        if (n < 0)
            k += kindCount(set, kk);
    }
    if (n < 0)
        return;
    k += n;
    SOperator& op = m_pCurrentPostProcessing->m_Operators[row];
    // A preset operator stored with fewer rows than its page has widgets keeps what it has.
    if (k >= op.parameters.size())
        return;
    float* v = op.parameters[k].pfValues;
    bool changed = false;
    if (kind == KIND_SLIDER) {
        const float value = set.sliders[n]->GetValueF();
        // A step below 0.002 is still stored but does not mark the preset as changed: 0.500 to
        // 0.501 is taken over quietly.
        changed = std::fabs(v[0] - value) >= 0.002f;
        v[0] = value;
    } else if (kind == KIND_BLEND) {
        const int id = set.blendModes[n]->currentData(Qt::UserRole).toInt();
        const float opacity = float(set.opacities[n]->value());
        changed = std::fabs(v[0] - float(id)) >= 0.002f || std::fabs(v[1] - opacity) >= 0.001f;
        v[0] = float(id);
        v[1] = opacity;
    } else {
        // How many leading values are compared for each kind. The table is indexed by EKind and
        // must follow its order; the slider and blend entries are not reached, as those kinds are
        // handled above.
        static const int compared[KINDS] = {1, 2, 4, 12, 5, 2, 256};
        float values[MP_MAX_PARAMETERSETS];
        pickerValues(picker(set, kind, n), values, false);
        for (int i = 0; i < compared[kind]; ++i)
            changed = changed || v[i] != values[i];
        // The whole row is copied, not just the part compared.
        std::copy(values, values + MP_MAX_PARAMETERSETS, v);
    }
    const bool checked = m_pStackListWidget->item(row)->checkState() == Qt::Checked;
    if (changed && checked)
        setChanged();
    // An update is asked for even when the difference was too small to mark a change; an unchecked
    // operator asks for none.
    if (checked)
        emit updateCurrentPostProcessing();
}

#include "hdrtimelinedockwidget.h"

#include "MP_render.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposurelabel.h"
#include "hdrpixmapcreator.h"
#include "hdrprogresswindow.h"
#include "mainwindowlink.h"
#include "programtexts.h"
#include "projectfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace pf = projectfile;

namespace {
/// An amount of disk space, given in gigabytes, in the language's digits and unit: below one gigabyte in
/// megabytes, so that a level of a few megabytes does not read as nothing.
QString diskSpace(double gigabytes) {
    if (gigabytes < 1.0)
        return HDRTimelineDockWidget::tr("%1 MB").arg(lumivo::shownDecimal(gigabytes * 1024.0, 2));
    return HDRTimelineDockWidget::tr("%1 GB").arg(lumivo::shownDecimal(gigabytes, 2));
}
} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strBaseTitle(title) {
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(188);
    m_pContent = new QWidget;
    m_pContentLayout = new QHBoxLayout(m_pContent);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);
    // a floating strip has the whole screen: its own minimum again (the window limits a docked one)
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            setMinimumWidth(640);
    });
    for (auto* list : {&m_LoadButtons, &m_DeleteButtons})
        list->reserve(100);
    m_Labels.reserve(100);
    m_GroupBoxes.reserve(100);
    m_HoverTexts.reserve(100);
    UpdateTitle();
}

QSize HDRTimelineDockWidget::UndoPreviewSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() / 3 : 0;
    return QSize(width, width * 3 / 4);
}

QString HDRTimelineDockWidget::hoverText(const QString& title, int level) {
    // The tool tip is rich text: the title is escaped, and the picture's address is a URL with every
    // character that means something to HTML percent-encoded (the rich-text parser reads an entity in an
    // attribute as the quote that ends it), so that a folder or a clock text with quotes, "<" or "&"
    // neither breaks the tag nor adds markup of its own.
    const QString source = QUrl::fromLocalFile(pf::UndoLevelFolder(level) + QStringLiteral("/undo.jpg"))
                               .toString(QUrl::FullyEncoded)
                               .replace(QLatin1Char('&'), QStringLiteral("%26"))
                               .replace(QLatin1Char('\''), QStringLiteral("%27"));
    return "<H3>" + title.toHtmlEscaped() + "<br/>" + "</H3>" + "<img src = '" + source + "'" + ">";
}

QString HDRTimelineDockWidget::ShownTime(const QString& stamp) {
    // The stamp keeps its language-neutral form on disk; only the day is shown in the user's order.
    const QString separator = QStringLiteral(" - ");
    const int at = stamp.indexOf(separator);
    const QDate day = QDate::fromString(stamp.left(at), Qt::TextDate);
    if (at < 0 || !day.isValid())
        return stamp;
    return lumivo::shownLocale().toString(day, QLocale::ShortFormat) + stamp.mid(at);
}

void HDRTimelineDockWidget::AddEntry(const unsigned short* rgb16, int width, int height, int level,
                                     const QString& stamp, bool updateTitle) {
    const QString title = ShownTime(stamp);
    auto* box = new QGroupBox(title, m_pContent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->addWidget(box);
    m_GroupBoxes.append(box);

    auto* label = new HDRExposureLabel(box);
    label->setFixedSize(160, 120);
    label->m_uiSelectedBorderWidth = 2;
    label->m_bStayChecked = true;
    label->m_bIgnoreClick = true;
    label->setScaledContents(true);
    QString hover;
    if (rgb16 && width > 0 && height > 0) {
        std::vector<unsigned int> argb;
        try {
            argb.resize(size_t(width) * size_t(height));
        } catch (const std::bad_alloc&) {
            argb.clear();
        }
        if (!argb.empty()) {
            MP_UI_convertRGB16ToARGB(width, height, rgb16, argb.data(), SeriesDisplayConversion());
            QImage image(reinterpret_cast<const uchar*>(argb.data()), width, height, QImage::Format_ARGB32);
            HDRPixmapCreator creator(&image);
            label->setPixmap(creator.m_Pixmap);
            hover = hoverText(title, level);
        }
    }
    row->addWidget(label);
    m_HoverTexts.append(hover);
    connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
    connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);

    auto* buttons = new QVBoxLayout;
    const auto makeButton = [box](const char* icon, const char* tip) {
        auto* button = new QPushButton(box);
        button->setFixedSize(24, 24);
        button->setCheckable(false);
        button->setIcon(QIcon::fromTheme(icon, QIcon()));
        button->setToolTip(WrapToolTip(tr(tip)));
        return button;
    };
    QPushButton* load = makeButton("TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"));
    QPushButton* remove = makeButton("TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"));
    buttons->addWidget(load, 0, Qt::AlignTop | Qt::AlignHCenter);
    buttons->addWidget(remove, 0, Qt::AlignBottom | Qt::AlignHCenter);
    row->addLayout(buttons);
    connect(load, &QPushButton::clicked, this, &HDRTimelineDockWidget::loadButtonClicked);
    connect(remove, &QPushButton::clicked, this, &HDRTimelineDockWidget::deleteButtonClicked);
    m_Labels.append(label);
    m_LoadButtons.append(load);
    m_DeleteButtons.append(remove);
    for (HDRExposureLabel* other : m_Labels)
        other->SetChecked(other == label);

    m_pContent->adjustSize();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
    m_iLastLevel = level;
    if (updateTitle)
        UpdateTitle();
}

void HDRTimelineDockWidget::removeEntryWidgets(int index) {
    if (index < 0 || index >= m_GroupBoxes.size())
        return;
    delete m_GroupBoxes[index]; // the label and buttons are its children
    m_GroupBoxes.remove(index);
    m_Labels.remove(index);
    m_LoadButtons.remove(index);
    m_DeleteButtons.remove(index);
    m_HoverTexts.remove(index);
}

void HDRTimelineDockWidget::Clear() {
    if (!m_bKeepEntries)
        while (!m_GroupBoxes.isEmpty())
            removeEntryWidgets(int(m_GroupBoxes.size()) - 1);
    m_iLastLevel = -1;
    m_bKeepEntries = false;
    UpdateTitle();
}

void HDRTimelineDockWidget::UpdateTitle() {
    QString title = m_strBaseTitle;
    const int count = int(m_Labels.size());
    if (count > 0) {
        title += QString::asprintf(" - %d ", count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double size = GetFolderSize();
        if (size > 0.0)
            title += " - " + diskSpace(size) + " ";
        const double free = pf::UserFolderFreeGB();
        if (free >= 0.0)
            title += "(" + diskSpace(free) + " " + tr("verfügbar") + ")";
    }
    setWindowTitle(title);
}

void HDRTimelineDockWidget::ResetLabelHighlights() {
    for (HDRExposureLabel* label : m_Labels)
        label->SetChecked(false);
}

bool HDRTimelineDockWidget::RemoveEntry(int level) {
    QStringList failed;
    const bool removed = pf::RemoveUndoLevel(level, m_iLastLevel, &failed);
    ReportRemovalFailure(this, failed);
    // The entry goes only with its folder: a level that could not be deleted keeps its entry, so the
    // strip still shows what is on disk.
    if (!removed)
        return false;
    removeEntryWidgets(level);
    // the later levels moved down by one: their pictures are in their new folders
    for (int i = level; i < m_HoverTexts.size(); ++i)
        if (!m_HoverTexts[i].isEmpty())
            m_HoverTexts[i] = hoverText(m_GroupBoxes[i]->title(), i);
    if (m_Owner.updateUndoActions)
        m_Owner.updateUndoActions((m_Owner.undoLevel ? m_Owner.undoLevel() : m_iLastLevel) - 1);
    --m_iLastLevel;
    UpdateTitle();
    return true;
}

double HDRTimelineDockWidget::GetFolderSize() const {
    return m_iLastLevel < 0 ? 0.0 : pf::UndoLevelsSizeGB(m_iLastLevel);
}

int HDRTimelineDockWidget::CountLevelsToRemove(int maxLevels, double minFreeGB) const {
    return pf::CountUndoLevelsToRemove(maxLevels, minFreeGB, GetFolderSize(), pf::UserFolderFreeGB(),
                                       m_iLastLevel);
}

void HDRTimelineDockWidget::RemoveOldestLevels(int maxLevels, double minFreeGB, int expected) {
    int removed = 0;
    while (pf::UndoLimitsExceeded(maxLevels, minFreeGB, GetFolderSize(), pf::UserFolderFreeGB(),
                                  m_iLastLevel)) {
        // a level that stays on disk would be tried forever: the clean-up ends with the report
        if (!RemoveEntry(0))
            break;
        ++removed;
        HDRProgressThread::AddMessage(PROGRESS_UNDO_CLEANUP,
                                      expected > 0 ? std::min(1.0f, float(removed) / float(expected)) : 1.0f);
    }
    HDRProgressThread::AddMessage(PROGRESS_UNDO_CLEANUP, 1.0f);
}

void HDRTimelineDockWidget::ReportRemovalFailure(QWidget* parent, const QStringList& paths) {
    if (paths.isEmpty())
        return;
    for (const QString& path : paths)
        std::printf("removeDir failed: %s\n", qPrintable(path));
    const QString text = tr("Undo-Daten konnten nicht gelöscht werden:") + "\n" + paths.join('\n');
    HDRMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"), text,
                      QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.exec();
}

void HDRTimelineDockWidget::labelEntered() {
    const int i = int(m_Labels.indexOf(static_cast<HDRExposureLabel*>(sender())));
    if (i < 0 || m_HoverTexts[i].isEmpty())
        return;
    const QRect main = IHDRMainWindowLink::Get() ? IHDRMainWindowLink::Get()->MainGeometry() : geometry();
    const QSize picture = UndoPreviewSize();
    const QPoint at(main.left() + (main.right() - main.left() + 1) / 2 - (picture.width() + 20) / 2,
                    main.top() + (main.bottom() - main.top() + 1) / 2 - (picture.height() + 30) / 2);
    QToolTip::showText(at, m_HoverTexts[i], this);
}

void HDRTimelineDockWidget::loadButtonClicked() {
    const int i = int(m_LoadButtons.indexOf(static_cast<QPushButton*>(sender())));
    // Saving the work and loading the level are one road: a hand-over that arrives meanwhile opens after.
    HDRCalculationScope holdsDocument;
    // Work since the last level would be lost by loading: it becomes a level of its own first.
    if (m_Owner.changesSinceUndo && m_Owner.changesSinceUndo() > 3 && m_Owner.saveUndoLevel)
        m_Owner.saveUndoLevel();
    if (i < 0 || i >= m_Labels.size())
        return;
    m_bKeepEntries = true;
    if (m_Owner.loadUndoLevel)
        m_Owner.loadUndoLevel(i);
    m_bKeepEntries = false;
    ResetLabelHighlights();
    m_Labels[i]->SetChecked(true);
}

void HDRTimelineDockWidget::deleteButtonClicked() {
    const int i = int(m_DeleteButtons.indexOf(static_cast<QPushButton*>(sender())));
    if (i < 0)
        return;
    HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                      tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
    if (box.YesClicked())
        RemoveEntry(i);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event) {
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

#include "hdrdialogs.h"

#include "buildform.h"
#include "mainwindowlink.h"
#include "namelimit.h"
#include "picturetypes.h"
#include "regularfile.h"
#include "filetext.h"
#include "urlopener.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdio>

namespace {
HDRMessageBox::DecisionHook s_pDecisionHook = nullptr;
HDRFileDialog::Hook s_FileDialogHook;
int s_iOpenAnswers = 0;
unsigned s_uiKept = 0;

QString folderMemoryFile() { return lumivo::userFolder() + "lastsaveformat.ini"; }

// Qt's own save dialog greys out its save button without a word when the name, with the ending the
// dialog gives it, is longer than the folder takes. A line under the name says why while it is so: the
// longest name the folder takes, in bytes, and the room that leaves before the ending.
void showNameLimit(QFileDialog& dialog, const QString& filter) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!grid || !edit || grid->indexOf(edit) < 0)
        return; // the system's own dialog, which speaks for itself
    auto* hint = new QLabel(&dialog);
    hint->setObjectName(QStringLiteral("nameLimitHint"));
    hint->setWordWrap(true);
    hint->hide();
    // right under the name field, in its cell
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
    grid->removeWidget(edit);
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(edit);
    cell->addWidget(hint);
    grid->addLayout(cell, row, column, rows, columns);
    QStringList endings; // every ending the filter names, each a name may already end in
    for (const QRegularExpressionMatch& m : QRegularExpression(R"(\*(\.[A-Za-z0-9]+))").globalMatch(filter))
        endings << m.captured(1);
    const auto update = [&dialog, hint, edit, endings] {
        const QString typed = edit->text();
        const int slash = typed.lastIndexOf(QLatin1Char('/'));
        QString name = typed.mid(slash + 1);
        const QString folder =
            slash < 0
                ? dialog.directory().absolutePath()
                : QFileInfo(QDir(dialog.directory()).absoluteFilePath(typed.left(slash + 1))).absolutePath();
        QString ending;
        for (const QString& e : endings)
            if (name.endsWith(e, Qt::CaseInsensitive) && e.size() > ending.size())
                ending = e;
        if (ending.isEmpty() && !dialog.defaultSuffix().isEmpty()) {
            ending = QLatin1Char('.') + dialog.defaultSuffix();
            name += ending;
        }
        const int limit = lumivo::NameLimit(folder);
        const bool tooLong = QFile::encodeName(name).size() > limit;
        if (tooLong) {
            const int room = limit - int(QFile::encodeName(ending).size());
            hint->setText(
                ending.isEmpty()
                    ? QCoreApplication::translate(
                          "HDRFileDialog", "Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte.")
                          .arg(limit)
                    : QCoreApplication::translate("HDRFileDialog",
                                                  "Der Name ist zu lang: Dieser Ordner nimmt Namen bis "
                                                  "%1 Byte, vor der Endung „%2“ also bis %3 Byte.")
                          .arg(QString::number(limit), ending, QString::number(room)));
        }
        hint->setVisible(tooLong);
    };
    QObject::connect(edit, &QLineEdit::textChanged, hint, update);
    QObject::connect(&dialog, &QFileDialog::directoryEntered, hint, update);
    QObject::connect(&dialog, &QFileDialog::filterSelected, hint, update);
}

QLocale s_ShownLocale;

// The name the dialogs' Type column gives a picture in the program's language: by its format or by the
// maker of the camera that wrote it. Qt names a file in the system's language, in a text it takes from the
// system.
QString typeName(const lumivo::SPictureType& type) {
    return type.raw ? QCoreApplication::translate("HDRFileDialog", "%1-RAW-Bild").arg(type.name)
                    : QCoreApplication::translate("HDRFileDialog", "%1-Bild").arg(type.name);
}

QString projectTypeName() { return QCoreApplication::translate("HDRFileDialog", "HDR-Lumivo-Projektdatei"); }

QString folderName() { return QCoreApplication::translate("HDRFileDialog", "Ordner"); }

/// The Type column's text of a file (not a folder) with this ending.
QString fileTypeName(const QString& suffix) {
    if (const lumivo::SPictureType* picture = lumivo::PictureTypeOf(suffix))
        return typeName(*picture);
    if (suffix.compare("hdrlumivo", Qt::CaseInsensitive) == 0)
        return projectTypeName();
    if (suffix.isEmpty())
        return QCoreApplication::translate("HDRFileDialog", "Datei");
    return QCoreApplication::translate("HDRFileDialog", "%1-Datei").arg(suffix.toUpper());
}

enum { NAME = 0, SIZE = 1, TYPE = 2, DATE = 3 }; // the columns of the dialog's detail view

// Qt's file model writes a file's size, type and date in the form of the system's language, whatever
// language the program speaks: between the model and the dialog's views they are written anew in the
// program's.
class CShownFileDetails : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() != NAME) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == DATE)
                return s_ShownLocale.toString(files->lastModified(source), QLocale::ShortFormat);
            const QFileInfo info = files->fileInfo(source);
            if (index.column() == TYPE && info.isDir() && !info.isRoot())
                return folderName();
            if (index.column() == TYPE && info.isFile())
                return fileTypeName(info.suffix());
            if (index.column() == SIZE && !files->isDir(source)) // a folder has no size of its own
                return s_ShownLocale.formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The texts the detail columns can show in the program's language, the widest of each kind among them.
QStringList columnSamples(int column) {
    QStringList samples;
    if (column == SIZE) {
        samples << s_ShownLocale.formattedDataSize(1023);
        for (qint64 unit = 1024; unit <= qint64(1) << 40; unit *= 1024)
            samples << s_ShownLocale.formattedDataSize(unit * 999 + unit / 100 * 99);
    } else if (column == TYPE) {
        samples << folderName() << projectTypeName();
        for (const lumivo::SPictureType& type : lumivo::PictureTypes())
            samples << typeName(type);
    } else if (column == DATE) {
        for (int month = 1; month <= 12; ++month)
            for (const int hour : {10, 22})
                samples << s_ShownLocale.toString(QDateTime(QDate(2026, month, 28), QTime(hour, 58)),
                                                  QLocale::ShortFormat);
    } else {
        samples << QStringLiteral("IMG_20261228_225858.jpeg"); // a camera's name, not cut either
    }
    return samples;
}

// Qt's detail view gives the name every width it gains and keeps the other columns as narrow as texts in
// English, so a size or a type in another language is cut. Each column gets the width of its widest text
// in the program's language, the name column whatever the dialog has beyond them; a dialog too narrow for
// all of them at its first showing is widened, as far as the screen allows.
class CDetailColumns : public QObject {
  public:
    CDetailColumns(QFileDialog* dialog, QTreeView* view) : QObject(dialog), m_pDialog(dialog), m_pView(view) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(NAME, QHeaderView::Stretch);
        for (const int column : {SIZE, TYPE, DATE}) {
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            header->resizeSection(column, Width(column));
        }
        dialog->installEventFilter(this);
    }
    /// The width the column needs for its widest text and its title.
    int Width(int column) const {
        QStyleOptionViewItem option;
        option.initFrom(m_pView);
        option.font = m_pView->font();
        option.fontMetrics = m_pView->fontMetrics();
        option.features = QStyleOptionViewItem::HasDisplay;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        int widest = m_pView->header()->sectionSizeHint(column);
        if (column == NAME) { // beside the file's icon, indented as in the tree
            option.features |= QStyleOptionViewItem::HasDecoration;
            option.decorationSize = m_pView->iconSize().isValid()
                                        ? m_pView->iconSize()
                                        : QSize(m_pView->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                                m_pView->style()->pixelMetric(QStyle::PM_SmallIconSize));
        }
        for (const QString& sample : columnSamples(column)) {
            option.text = sample;
            widest = qMax(widest, m_pView->style()
                                      ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), m_pView)
                                      .width());
        }
        return widest;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_pDialog || event->type() != QEvent::Show)
            return false;
        m_pDialog->removeEventFilter(this);
        // The views share one place; the shown one has its width from the dialog's layout by now.
        const auto* stack = m_pView->parentWidget() ? m_pView->parentWidget()->parentWidget() : nullptr;
        if (!stack)
            return false;
        const int room = stack->width() - 2 * m_pView->frameWidth() -
                         m_pView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pView);
        const int needed = Width(NAME) + m_pView->header()->sectionSize(SIZE) +
                           m_pView->header()->sectionSize(TYPE) + m_pView->header()->sectionSize(DATE);
        if (needed <= room)
            return false;
        int width = m_pDialog->width() + needed - room;
        if (const QScreen* screen = m_pDialog->screen())
            width = qMin(width, screen->availableGeometry().width());
        m_pDialog->resize(qMax(width, m_pDialog->width()), m_pDialog->height());
        return false;
    }

  private:
    QFileDialog* m_pDialog;
    QTreeView* m_pView;
};

/// Files' sizes, types and dates in the program's language, in columns wide enough for them; nothing for
/// the system's own dialog.
void showDetails(QFileDialog& dialog) {
    dialog.setProxyModel(new CShownFileDetails(&dialog));
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        new CDetailColumns(&dialog, view);
}
} // namespace

QString WrapToolTip(const QString& text) {
    if (lumivo::isLaterForm())
        return "<H4><p>" + text + "</p></H4><p></p>";
    return "<qt>" + text + "</qt>";
}

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) {
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainRow = new QHBoxLayout(this);
    m_pMainRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainRow->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::CreateInfoArea() {
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pMainRow->addWidget(separator);

    m_pInfoColumn = new QVBoxLayout;
    m_pInfoColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainRow->addLayout(m_pInfoColumn);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme("help"));
    m_pInfoButton->setIconSize(QSize(16, 16));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(WrapToolTip(tr("Informationen")));
    m_pInfoColumn->addWidget(m_pInfoButton);
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    lumivo::openLinksThroughDesktop(m_pInfoBrowser);
    m_pInfoColumn->addWidget(m_pInfoBrowser);

    // The main window (always the parent of a tool window with an info area) shows or hides its info
    // dock with the button.
    if (parentWidget() && parentWidget()->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), parentWidget(), SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::showEvent(QShowEvent* event) {
    if (m_pInfoButton) {
        IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
        const bool checked = link && link->IsShowInfoActChecked();
        m_pInfoButton->setChecked(checked);
        m_pInfoBrowser->setHtml(link ? link->InfoDockHtml() : QString());
        m_pInfoBrowser->setVisible(checked);
        if (link)
            link->HideInfoDock();
        Resize(true);
    }
    QDialog::showEvent(event);
}

void HDRInfoDialog::KeepInfoDockText() {
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get()) {
        m_strKeptInfoDockText = link->InfoDockHtml();
        m_bInfoDockTextKept = true;
    }
}

void HDRInfoDialog::GiveBackInfoDockText() {
    if (!m_bInfoDockTextKept)
        return;
    m_bInfoDockTextKept = false;
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get())
        link->UpdateInfoText(m_strKeptInfoDockText);
}

void HDRInfoDialog::infoButtonClicked() {
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    Resize(false);
}

void HDRInfoDialog::done(int r) {
    if (m_pInfoButton)
        if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get())
            link->SetShowInfoActChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::Resize(bool center) {
    adjustSize();
    if (!center)
        return;
    adjustSize();
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    if (!link)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(link->MainGeometry().center());
    move(frame.topLeft());
}

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& yesText, const QString& noText)
    : QMessageBox(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

QPushButton* HDRMessageBox::AddCancelButton(const QString& cancelText) {
    m_pCancelButton = addButton(cancelText, QMessageBox::RejectRole);
    setEscapeButton(m_pCancelButton);
    return m_pCancelButton;
}

const QAbstractButton* HDRMessageBox::closer() const { return m_pDecided ? m_pDecided : clickedButton(); }

bool HDRMessageBox::YesClicked() const { return m_pYesButton && closer() == m_pYesButton; }

bool HDRMessageBox::CancelClicked() const { return m_pCancelButton && closer() == m_pCancelButton; }

// --- answers ---

HDRAnswerScope::HDRAnswerScope() { ++s_iOpenAnswers; }
HDRAnswerScope::~HDRAnswerScope() { --s_iOpenAnswers; }
bool HDRAnswerScope::IsOpen() { return s_iOpenAnswers > 0; }
void HDRAnswerScope::NoteKept() { ++s_uiKept; }
unsigned HDRAnswerScope::KeptCount() { return s_uiKept; }

int HDRMessageBox::exec() {
    const HDRAnswerScope answering;
    m_pDecided = nullptr;
    if (s_pDecisionHook) {
        m_pDecided = s_pDecisionHook(this);
        return m_pDecided == m_pYesButton && m_pYesButton ? 0 : 1;
    }
    // The log says what waits for the user: a start held by a question shows so in its start-up log. A box
    // whose text only repeats its title asks in its informative text. A text of several lines goes into
    // the box's one line, so that a log read line by line holds it whole.
    QStringList said;
    const auto say = [&said](const QString& part) {
        for (const QString& line : QString(part).replace('\r', '\n').split('\n', Qt::SkipEmptyParts))
            said << line;
    };
    if (text() != windowTitle() || informativeText().isEmpty())
        say(text());
    if (!informativeText().isEmpty())
        say(informativeText());
    std::printf("Message box: %s: %s\n", windowTitle().toUtf8().constData(),
                said.join(QLatin1Char(' ')).toUtf8().constData());
    std::fflush(stdout);
    return QMessageBox::exec();
}

void HDRMessageBox::ShowWithoutWaiting() {
    if (s_pDecisionHook) {
        exec();
        deleteLater();
        return;
    }
    setAttribute(Qt::WA_DeleteOnClose);
    open();
}

void HDRMessageBox::SetDecisionHook(DecisionHook hook) { s_pDecisionHook = hook; }

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label,
                               const QString& value, const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(value);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

int HDRInputDialog::exec() {
    const HDRAnswerScope answering;
    return QInputDialog::exec();
}

// --- file dialogs ---

void HDRFileDialog::SetHook(Hook hook) { s_FileDialogHook = std::move(hook); }

void HDRFileDialog::SetShownLocale(const QLocale& locale) { s_ShownLocale = locale; }

QStringList HDRFileDialog::Ask(QWidget* parent, SFileDialogRequest& request) {
    const HDRAnswerScope answering;
    if (s_FileDialogHook)
        return s_FileDialogHook(request);
    if (request.kind == SFileDialogRequest::CHOOSE_FOLDER) {
        QFileDialog dialog(parent, request.title, request.start);
        showDetails(dialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().mid(0, 1);
    }
    const bool save = request.kind == SFileDialogRequest::SAVE_FILE;
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    showDetails(dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save                                             ? QFileDialog::AnyFile
                       : request.kind == SFileDialogRequest::OPEN_FILES ? QFileDialog::ExistingFiles
                                                                        : QFileDialog::ExistingFile);
    const QFileInfo start(request.start);
    if (request.start.isEmpty() || start.isDir()) {
        dialog.setDirectory(request.start);
    } else {
        dialog.setDirectory(start.path());
        dialog.selectFile(start.fileName());
    }
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (save) {
        // The suffix goes on inside the dialog, so that its own question about an existing file sees
        // the name that is really written.
        const QString suffix =
            request.defaultSuffix.isEmpty() ? SuffixOf(dialog.selectedNameFilter()) : request.defaultSuffix;
        dialog.setDefaultSuffix(suffix);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& entry) {
            const QString chosen = SuffixOf(entry);
            if (!chosen.isEmpty())
                dialog.setDefaultSuffix(chosen);
        });
        showNameLimit(dialog, request.filter);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    request.selectedFilter = dialog.selectedNameFilter();
    QStringList chosen = dialog.selectedFiles();
    if (request.kind != SFileDialogRequest::OPEN_FILES && chosen.size() > 1)
        chosen = chosen.mid(0, 1);
    return chosen;
}

QString HDRFileDialog::StartFolder(const QString& optionsFolder) {
    if (!optionsFolder.isEmpty())
        return optionsFolder;
    const QString remembered = Remembered("lastDialogPath");
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void HDRFileDialog::RememberFolder(const QString& file, const QString& optionsFolder) {
    // a folder chosen in the options always wins, so the dialog's own choice is not remembered then
    if (optionsFolder.isEmpty() && !file.isEmpty())
        Remember("lastDialogPath", file, true);
}

QString HDRFileDialog::Remembered(const QString& key) {
    if (!lumivo::IsRegularFile(folderMemoryFile()))
        return QString();
    return lumivo::SettingsText(QSettings(folderMemoryFile(), QSettings::IniFormat), key,
                                lumivo::ETextKind::Path);
}

void HDRFileDialog::Remember(const QString& key, QString path, bool folderOnly) {
    path.replace('\\', '/');
    if (folderOnly && path.contains('/'))
        path = path.left(path.lastIndexOf('/'));
    QSettings(lumivo::SettingsPath(folderMemoryFile()), QSettings::IniFormat).setValue(key, path);
}

QString HDRFileDialog::SuffixOf(const QString& entry) {
    const QRegularExpressionMatch match = QRegularExpression(R"(\(\*\.([A-Za-z0-9]+))").match(entry);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString HDRFileDialog::PictureTypeEntries() {
    QStringList entries;
    for (const lumivo::SPictureType& type : lumivo::PictureTypes()) {
        QStringList patterns;
        for (const QString& ending : lumivo::PictureEndings(type))
            patterns << "*" + ending;
        entries << typeName(type) + " (" + patterns.join(' ') + ")";
    }
    return entries.join(";;");
}

bool HDRFileDialog::ConfirmOverwrite(QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    HDRMessageBox box(parent, QMessageBox::Question, QCoreApplication::translate("HDRFileDialog", "Warnung"),
                      QCoreApplication::translate("HDRFileDialog", "%1 existiert bereits. Ersetzen?")
                          .arg(QDir::toNativeSeparators(path)),
                      QCoreApplication::translate("HDRFileDialog", "Ja"),
                      QCoreApplication::translate("HDRFileDialog", "Nein"));
    box.exec();
    return box.YesClicked();
}

/*
 * Turns text entries of an INI settings file into key sequences and, on request, into shortcuts
 * attached to a widget. A caller picks a group with SetCategory first, since each lookup combines
 * that group with a binding name. GetShortcut reads the entry and takes one of three routes by its
 * prefix: a framework standard key, a single named key, or ordinary portable shortcut text.
 * CreateShortcut builds on that result and makes no object when it is empty. The two Translate
 * methods signal an unknown name by a zero value instead of an error.
 */
#include "ShortcutHelper.h"

#include "buildform.h"
#include "regularfile.h"
#include "filetext.h"

#include <QSettings>
#include <QShortcut>
#include <QWidget>

// The INI format is given explicitly, so the same file syntax is read on each platform instead of
// its native settings store. This object owns the reader and deletes it in the destructor.
CShortcutHelper::CShortcutHelper(const QString& file)
    : m_pSettings(new QSettings(lumivo::SettingsPath(file), QSettings::IniFormat)) {}

CShortcutHelper::~CShortcutHelper() { delete m_pSettings; }

QKeySequence::StandardKey CShortcutHelper::TranslateStandardKey(const QString& name) const {
    // Names and values of the framework's standard keys, 1 to 65 in enumeration order.
    static const char* const names[] = {"HelpContents",
                                        "WhatsThis",
                                        "Open",
                                        "Close",
                                        "Save",
                                        "New",
                                        "Delete",
                                        "Cut",
                                        "Copy",
                                        "Paste",
                                        "Undo",
                                        "Redo",
                                        "Back",
                                        "Forward",
                                        "Refresh",
                                        "ZoomIn",
                                        "ZoomOut",
                                        "Print",
                                        "AddTab",
                                        "NextChild",
                                        "PreviousChild",
                                        "Find",
                                        "FindNext",
                                        "FindPrevious",
                                        "Replace",
                                        "SelectAll",
                                        "Bold",
                                        "Italic",
                                        "Underline",
                                        "MoveToNextChar",
                                        "MoveToPreviousChar",
                                        "MoveToNextWord",
                                        "MoveToPreviousWord",
                                        "MoveToNextLine",
                                        "MoveToPreviousLine",
                                        "MoveToNextPage",
                                        "MoveToPreviousPage",
                                        "MoveToStartOfLine",
                                        "MoveToEndOfLine",
                                        "MoveToStartOfBlock",
                                        "MoveToEndOfBlock",
                                        "MoveToStartOfDocument",
                                        "MoveToEndOfDocument",
                                        "SelectNextChar",
                                        "SelectPreviousChar",
                                        "SelectNextWord",
                                        "SelectPreviousWord",
                                        "SelectNextLine",
                                        "SelectPreviousLine",
                                        "SelectNextPage",
                                        "SelectPreviousPage",
                                        "SelectStartOfLine",
                                        "SelectEndOfLine",
                                        "SelectStartOfBlock",
                                        "SelectEndOfBlock",
                                        "SelectStartOfDocument",
                                        "SelectEndOfDocument",
                                        "DeleteStartOfWord",
                                        "DeleteEndOfWord",
                                        "DeleteEndOfLine",
                                        "InsertParagraphSeparator",
                                        "InsertLineSeparator",
                                        "SaveAs",
                                        "Preferences",
                                        "Quit"};
    // The loop below relies on the count of 65, and a name's position gives its value. The
    // assertion catches a changed count but not a changed order.
    static_assert(sizeof(names) / sizeof(names[0]) == 65, "standard keys 1 to 65");
    // The match is exact and case-sensitive. Value 0 is UnknownKey, hence the shift by one: "Save"
    // sits at index 4 and becomes 5.
    for (int i = 0; i < 65; ++i)
        if (name == QLatin1String(names[i]))
            return QKeySequence::StandardKey(i + 1);
    return QKeySequence::UnknownKey;
}

int CShortcutHelper::TranslateKey(const QString& name) const {
    if (name == "Key_Left")
        return Qt::Key_Left;
    if (name == "Key_Right")
        return Qt::Key_Right;
    if (name == "Key_Up")
        return Qt::Key_Up;
    if (name == "Key_Down")
        return Qt::Key_Down;
    // In the other form these two names fall through to 0, like an unknown name.
    if (lumivo::isLaterForm()) {
        if (name == "Key_Plus")
            return Qt::Key_Plus;
        if (name == "Key_Minus")
            return Qt::Key_Minus;
    }
    return 0;
}

QKeySequence CShortcutHelper::GetShortcut(const QString& name, EModifier modifier) const {
    if (m_Category.isEmpty() || !m_pSettings)
        return QKeySequence();
    // QSettings reads the slash as the group separator: category "View" and name "ZoomIn" find the
    // key ZoomIn under [View].
    const QString key = m_Category + "/" + name;
    if (!m_pSettings->contains(key))
        return QKeySequence();
    // A value with a comma ("Ctrl+K, Ctrl+C") comes back from the INI reader as a list.
    const QVariant raw = m_pSettings->value(key);
    // Joining is needed because QVariant::toString() gives an empty string for a list of several
    // entries.
    const QString value = lumivo::BoundedText(
        raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(", ") : raw.toString(),
        lumivo::ETextKind::Name);
    if (value.isEmpty())
        return QKeySequence();
    // The prefix is 14 characters long. This route returns the platform's own binding and leaves
    // the modifier out; an unknown name gives an empty sequence.
    if (value.left(14) == "QKeySequence::")
        return QKeySequence(TranslateStandardKey(value.mid(14)));
    int first = 0;
    // Both branches reduce the entry to the combined code of its first chord, so "Ctrl+K, Ctrl+C"
    // continues as Ctrl+K alone.
    if (value.left(4) == "Qt::")
        first = QKeySequence(TranslateKey(value.mid(4)))[0].toCombined();
    else
        first = QKeySequence(value, QKeySequence::PortableText)[0].toCombined();
    // Key and modifier bits share one integer: "Qt::Key_Left" (0x01000012) plus the Control
    // modifier (0x04000000) gives 0x05000012, Ctrl+Left.
    const int combined = first + modifier;
    return combined ? QKeySequence(combined) : QKeySequence();
}

QShortcut* CShortcutHelper::CreateShortcut(QWidget* widget, const QString& name, EModifier modifier) const {
    const QKeySequence sequence = GetShortcut(name, modifier);
    // An absent or empty binding ends here, so callers must expect null before they connect to the
    // result.
    if (sequence.isEmpty())
        return nullptr;
    // The widget becomes the parent and deletes the shortcut with itself.
    auto* shortcut = new QShortcut(sequence, widget);
    // The shortcut fires while the widget's window is active, even when another control in it has
    // the focus.
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

#pragma once
// Key bindings read from the shipped "shortcuts.ini", so an installation can change every binding
// without a new build.

#include <QKeySequence>
#include <QString>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper {
  public:
    /// A keyboard-modifier code added to the first key of a binding (0: none).
    using EModifier = int;

    explicit CShortcutHelper(const QString& file);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    /// The group of the following lookups.
    void SetCategory(const QString& category) { m_Category = category; }
    /// The sequence bound to the name in the current group; empty when nothing applies.
    QKeySequence GetShortcut(const QString& name, EModifier modifier) const;
    /// A window-wide shortcut on the widget for the binding, or null when it is empty.
    QShortcut* CreateShortcut(QWidget* widget, const QString& name, EModifier modifier) const;
    QKeySequence::StandardKey TranslateStandardKey(const QString& name) const;
    int TranslateKey(const QString& name) const;

  private:
    QSettings* m_pSettings = nullptr;
    QString m_Category;
};

#pragma once
// The process-wide options: preview and real-time mode, the interface locale, the translator that
// turns the program's German source texts into it, and the one that gives Qt's own texts (file dialogs,
// standard buttons, key names) the same language.

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

class COptions {
  public:
    static COptions* getInstance();
    static COptions* getInstancePtr() { return m_pInstance; }
    static void destroy();

    /// Resets both modes and chooses and loads the locale (stored choice, else the system's).
    void init();
    static bool CheckValidLocale(const QString& locale);
    /// True when the locale's catalogue loads and translates the program's name.
    bool IsLocaleAvailable(const QString& locale) const;
    /// Stores a valid locale in "language.ini" and keeps it; takes effect at the next init.
    void SetLocale(const QString& locale);
    QString GetLocale() const { return m_Locale; }
    /// The locale of the texts shown since the last init (a choice stored since then waits for the next
    /// one): dates and numbers composed into those texts follow it. The default locale before any init.
    QLocale TextLocale() const;
    QTranslator* GetTranslator() const { return m_pTranslator; }
    /// Installs both translators in the application (again after an init, so open windows hear of it).
    void InstallTranslators() const;

    /// The six selectable locales, in fallback order.
    static const QStringList& Locales();
    /// The folder holding the catalogues (the installation's "translations" folder).
    static QString TranslationsFolder();
    /// Overrides the catalogue folder (tests and builds run from the build tree).
    static void SetTranslationsFolder(const QString& folder);
    /// Overrides the system locale name used without "language.ini" (tests).
    static void SetSystemLocaleName(const QString& name);

    bool previewMode = true;
    bool realTimeMode = true;

  private:
    COptions();
    ~COptions();
    bool LoadCatalogue(QTranslator& translator, const QString& locale) const;
    void LoadQtCatalogue();

    QString m_Locale;
    QString m_TextLocale;
    QTranslator* m_pTranslator = nullptr;
    QTranslator* m_pQtTranslator = nullptr;

    static COptions* m_pInstance;
};

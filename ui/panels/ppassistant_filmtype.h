#pragma once
// The film-type group "Filmtyp": a film look from the shipped "filmtypes.xml", placed before or after
// the operator stack, with an intensity and a grain amount. The choice is the same for every preset;
// the calculation reads the table row, the intensity and the grain from here when it processes.

#include "ppassistant.h"

#include <QStringList>
#include <QVector>

class HDRSlider;
class QComboBox;
class QPushButton;

class HDRPPFilmTypeAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPFilmTypeAssistant(Values& values, PresetSource preset, QWidget* parent);
    void ShowValues() override;

    /// The admitted film types of a film-type file, in file order; row 0 stands for none.
    struct STable {
        QVector<SFilmType> rows;
        QStringList names;
        QString error; ///< the parser's complaint, empty when the file read cleanly or is missing
    };
    enum { MAX_FILM_TYPES = 512 };
    /// Reads a film-type file: every "operator" element below the document element with visible "1"
    /// and a version of at most 0, up to 512. A missing file gives an empty table; a malformed one keeps
    /// the entries read before the fault.
    static STable ReadFilmTypes(const QString& path);
    /// Where the program reads "filmtypes.xml": the installation's "settings" folder, in the later form
    /// the current folder's.
    static QString FilmTypesFile();
    /// The installation folder the first form reads from (the main window sets it before the panel).
    static void SetInstallationFolder(const QString& folder);
    /// A film-type file of the caller's own in place of the program's (tests; empty: the program's).
    static void SetFilmTypesFile(const QString& path);

    const QVector<SFilmType>& FilmTypes() const { return m_sFilmTypes; }
    /// The chosen row, -1 when the list is empty.
    int FilmTypeIndex() const;
    float FilmIntensity() const;
    float FilmGraining() const;

    QComboBox* ComboBox() const { return m_pFilmTypComboBox; }
    QPushButton* PreButton() const { return m_pFilmTypPreButton; }
    QPushButton* PostButton() const { return m_pFilmTypPostButton; }
    HDRSlider* IntensitySlider() const { return m_pFilmTypIntensitySlider; }
    HDRSlider* GrainingSlider() const { return m_pFilmTypGrainingSlider; }

  public slots:
    void filmTypIndexChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    /// Film processing before (Pre) or after (Post) the stack; recalculates only when a film is chosen.
    void SetFilmTypPrePost();

  private:
    void storeValues();
    void placementClicked(QPushButton* clicked, QPushButton* other);

    QVector<SFilmType> m_sFilmTypes;
    QComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
};

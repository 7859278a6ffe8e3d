#pragma once
// The later form's group "Web-Animationen" of the post-processing panel: a title, an author and a JPEG
// quality for the web page and the movie made from the current series, and the buttons that ask for
// them. The panel passes the requests on; the main window exports.

#include <QGroupBox>

class HDRSlider;
class QLineEdit;
class QPushButton;

class HDRWebAnimationGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit HDRWebAnimationGroupBox(QWidget* parent);

    /// The JPEG quality of the frames, 10..100: the slider's relative value x 90 + 10.
    int JpegQuality() const;
    QString Author() const;
    QString Title() const;

    QLineEdit* TitleEdit() const { return m_pTitleEdit; }
    QLineEdit* AuthorEdit() const { return m_pAuthorEdit; }
    HDRSlider* QualitySlider() const { return m_pQualitySlider; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* VideoButton() const { return m_pVideoButton; }

  private:
    QLineEdit* m_pTitleEdit = nullptr;
    QLineEdit* m_pAuthorEdit = nullptr;
    HDRSlider* m_pQualitySlider = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pVideoButton = nullptr;
};

#pragma once
// Display pixmaps may only be made on the GUI thread. HDRPixmapCreator converts a picture at once on
// the GUI thread and otherwise hands it to the GUI thread and waits, one conversion at a time.

#include <QImage>
#include <QPixmap>

class HDRPixmapCreator {
  public:
    HDRPixmapCreator() = default;
    /// Converts the image at once; the pixmap is ready when the constructor returns.
    explicit HDRPixmapCreator(QImage* image) { Create(image); }
    /// Converts the image; it must stay alive until the call returns.
    void Create(QImage* image);

    /// Converts the creator's image into its pixmap on the GUI thread; returns when the pixmap is set.
    /// A thread other than the GUI thread depends on the GUI thread processing events meanwhile.
    static void CreatePixmapThreadSafe(HDRPixmapCreator* creator);

    QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;
};

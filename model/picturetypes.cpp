/*
 * Builds the table of picture types once for each of the two forms and answers lookups by file
 * ending from it. Both variants stay in static storage, and isLaterForm() picks between them on
 * each call, so references and pointers handed out stay valid until the program's statics are
 * destroyed. The list of endings is flattened from the same table, which keeps the two lookups in
 * agreement.
 */
#include "picturetypes.h"

#include "buildform.h"

namespace lumivo {

namespace {

std::vector<SPictureType> table(bool later) {
    std::vector<SPictureType> types = {
        {"jpg jpeg jpe jif", "JPEG", false},
        {"jp2", "JPEG 2000", false},
        {"tif tiff tif32", "TIFF", false},
        {"png", "PNG", false},
        {"bmp", "BMP", false},
        {"psd", "Photoshop", false},
        {"pcx", "PCX", false},
        {"tga", "TARGA", false},
        {"exr", "OpenEXR", false},
        {"hdr", "Radiance", false},
        {"pfm", "PFM", false},
        {"ppm", "PPM", false},
        {"pcd", "Photo CD", false},
        {"koa", "KOALA", false},
        {"iff lbm", "IFF", false},
        {"pict pct pic", "PICT", false},
        {"sgi", "SGI", false},
        {"cr2 crw", "Canon", true},
        {"raf", "Fuji", true},
        {"fff 3fr", "Hasselblad", true},
        {"dng", "DNG", true},
        {"kdc dcr", "Kodak", true},
        {"mrw", "Minolta", true},
        {"nef nrw nrf", "Nikon", true},
        {"orf", "Olympus", true},
        {"rw2 raw rwl", "Panasonic", true},
        {"pef", "Pentax", true},
        {"sr2 srf arw", "Sony", true},
    };
    if (later)
        types.push_back({"srw", "Samsung", true});
    return types;
}

QStringList allEndings(const std::vector<SPictureType>& types) {
    QStringList endings;
    for (const SPictureType& type : types)
        endings << PictureEndings(type);
    return endings;
}

} // namespace

const std::vector<SPictureType>& PictureTypes() {
    static const std::vector<SPictureType> first = table(false), later = table(true);
    return isLaterForm() ? later : first;
}

// Endings must be parted by exactly one blank: a doubled one would yield an empty piece, which
// becomes "." and would make IsPicturePath accept a path ending in a dot.
QStringList PictureEndings(const SPictureType& type) {
    QStringList endings = QString::fromLatin1(type.endings).split(' ');
    for (QString& ending : endings)
        ending.prepend('.');
    return endings;
}

const QStringList& PictureEndings() {
    static const QStringList first = allEndings(table(false)), later = allEndings(table(true));
    return isLaterForm() ? later : first;
}

const SPictureType* PictureTypeOf(const QString& suffix) {
    if (suffix.isEmpty())
        return nullptr;
    const QString ending = "." + suffix.toLower();
    // Compares whole endings, so "JPG" becomes ".jpg" and finds JPEG, while "jp" finds nothing.
    for (const SPictureType& type : PictureTypes())
        if (PictureEndings(type).contains(ending))
            return &type;
    return nullptr;
}

bool IsPicturePath(const QString& path) {
    for (const QString& ending : PictureEndings())
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace lumivo

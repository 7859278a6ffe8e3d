#include "admission.h"

#include "decodeapart.h"
#include "imageloader.h"
#include "loadtext.h"
#include "modelservices.h"
#include "regularfile.h"

#include <QFileInfo>

#include <cstdio>
#include <limits>

using lumivo::trLoad;

namespace admission {

QString EmptyText() { return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Datei ist leer.")); }

CRun::ETell CRun::Tell(decodeapart::Fault fault) {
    if (fault != decodeapart::Fault::HelperMissing)
        return ETell::WithFile;
    return m_bHelperMissingTold.exchange(true) ? ETell::Not : ETell::Alone;
}

QString RefusedText(const claimedsize::SClaim& claim) {
    switch (claim.fault) {
    case claimedsize::FAULT_CUT_DESCRIPTION:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Sie endet in der "
                                                       "Beschreibung ihres Bildes."));
    case claimedsize::FAULT_OVERRUNS:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Sie beschreibt mehr "
                                                       "Bilddaten, als ihr Bild fasst."));
    case claimedsize::FAULT_POINTS_BACK:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Eine Längenangabe "
                                                       "in ihr zeigt vor die Stelle zurück, an der sie "
                                                       "steht."));
    case claimedsize::FAULT_POINTS_OUTSIDE:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Eine Längenangabe "
                                                       "in ihr zeigt aus der Datei hinaus."));
    case claimedsize::FAULT_TOO_SMALL:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Sie ist viel zu "
                                                       "klein für die Bildgröße %1 × %2, die sie angibt."))
            .arg(claim.width)
            .arg(claim.height);
    case claimedsize::FAULT_UNREADABLE_DESCRIPTION:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Die Beschreibung "
                                                       "ihres Bildes ist unlesbar."));
    case claimedsize::FAULT_CUT_ROWS:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Sie endet vor dem "
                                                       "Ende ihrer Bildzeilen."));
    case claimedsize::FAULT_ROW_MISFIT:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Eine ihrer "
                                                       "Bildzeilen passt nicht zur Breite ihres Bildes."));
    case claimedsize::FAULT_ROWS_MISSING:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Zeilen ihres Bildes "
                                                       "fehlen darin."));
    case claimedsize::FAULT_EXIF_OVERRUNS:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                        "Die Bilddatei ist beschädigt: Ihre Exif-Informationen "
                                        "reichen über ihren Abschnitt hinaus."));
    case claimedsize::FAULT_IMPOSSIBLE_SIZE:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Die Bildgröße, die sie "
                                                       "angibt, ist unmöglich (ihr Bild endet, bevor es "
                                                       "beginnt)."));
    case claimedsize::FAULT_PARTS_OR_DEEP:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Das Programm liest keine OpenEXR-Dateien aus "
                                                       "mehreren Teilen oder mit Tiefendaten."));
    case claimedsize::FAULT_TILE_MISFIT:
        return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt: Eine ihrer Kacheln "
                                                       "passt nicht zur Größe ihres Bildes."));
    case claimedsize::FAULT_NO_MEMORY: return lumivo::NoMemoryText();
    case claimedsize::FAULT_STOPPED: // no refusal: the file was not read (Admit)
    case claimedsize::FAULT_NONE: break;
    }
    return QString();
}

namespace {

// The type a file's name suggests, for content that tells none. The window's load takes only formats without
// a signature of their own by name: a file called .jpg, .png or .tif whose content carries no such signature
// is no picture of that type (a text file renamed to .jpg used to pass as a JPEG there).
FREE_IMAGE_FORMAT typeFromName(const QByteArray& path, bool anyType) {
    const FREE_IMAGE_FORMAT byName = FreeImage_GetFIFFromFilename(path.constData());
    return anyType || byName == FIF_RAW || byName == FIF_TARGA ? byName : FIF_UNKNOWN;
}

// Refuses a picture the memory cannot hold, of the size the file's own header claims (else the size the
// library reads of its header); empty when it may be decoded, else the note the user reads. The library's
// header (metadata, no pixels) goes to the caller when it asks for it.
QString checkSize(FREE_IMAGE_FORMAT type, QByteArray const& path, const claimedsize::SClaim& claim,
                  FIBITMAP** keepHeader, decodeapart::Fault* fault) {
    // the library's header only where the file's own was not read or the caller wants the metadata; read in
    // the decoder helper as a decode is, with its limits and its causes: the library's header reader has
    // crashed, looped for ever and asked for gigabytes on damaged files
    FIBITMAP* header = nullptr;
    if (FreeImage_FIFSupportsNoPixels(type) && (keepHeader || !claim.known)) {
        QString failure;
        header = CLoadThread::DecodeTellingDamage(type, path, FIF_LOAD_NOPIXELS, nullptr, &failure, fault);
        if (!failure.isEmpty())
            return failure;
    }
    if (!header && !claim.known)
        return QString(); // the decode itself will fail and the caller reports it
    const unsigned w = claim.known ? claim.width : FreeImage_GetWidth(header),
                   h = claim.known ? claim.height : FreeImage_GetHeight(header);
    const unsigned bpp = claim.known ? claim.bitsPerPixel : FreeImage_GetBPP(header);
    // a header can claim any size: what the memory cannot hold is refused before a pixel is decoded
    const bool fits = CImageLoader::MemoryNeeded(w, h, bpp) <= CImageLoader::AvailableMemory() &&
                      double(w) * double(h) <= double(std::numeric_limits<int>::max()) / 6.0;
    if (fits && keepHeader)
        *keepHeader = header;
    else
        FreeImage_Unload(header);
    if (!fits)
        return trLoad(
            QT_TRANSLATE_NOOP("CLoadThread", "Bild ist zu groß für den verfügbaren Arbeitsspeicher"));
    return QString();
}

} // namespace

SAdmission Admit(QString const& path, SRead const& read) {
    SAdmission admitted;
    if (!lumivo::IsRegularFile(path))
        return admitted; // probing a pipe or a device would block the reader
    // nothing to ask a helper of: the empty file is told as such, whatever its name
    if (QFileInfo(path).size() == 0) {
        admitted.refusal = EmptyText();
        return admitted;
    }
    admitted.content = modelservices::ContentFormat(path, &admitted.refusal, &admitted.fault);
    if (!admitted.refusal.isEmpty())
        return admitted; // the helper asked for the file's type gave no answer
    const QByteArray name = modelservices::LibraryPath(path);
    const FREE_IMAGE_FORMAT type =
        admitted.content != FIF_UNKNOWN ? admitted.content : typeFromName(name, read.anyTypeByName);
    if (type == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(type))
        return admitted;
    admitted.type = type;
    if (read.typeOnly)
        return admitted;
    // The walk over the file stopped, as a read in the helper does: told so, not as damage; a walk stopped
    // by the program's end that was called off meanwhile walks the file again.
    bool stopped = false;
    do {
        admitted.claim = claimedsize::Read(path, type);
        stopped = admitted.claim.fault == claimedsize::FAULT_STOPPED;
        admitted.fault = stopped ? decodeapart::Stopping(&admitted.refusal) : decodeapart::Fault::None;
    } while (stopped && admitted.fault == decodeapart::Fault::None);
    if (stopped)
        return admitted;
    if (admitted.claim.fault != claimedsize::FAULT_NONE) {
        // the library would write past its memory (a Photoshop file's rows among them), walk for ever or
        // decode a picture far larger than the file's bytes
        std::printf("Refused: %s\n", name.constData());
        admitted.refusal = RefusedText(admitted.claim);
        if (admitted.claim.fault == claimedsize::FAULT_NO_MEMORY)
            admitted.fault = decodeapart::Fault::Memory;
    } else {
        const bool keepHeader = read.keepHeader && read.keepHeader(type);
        admitted.refusal =
            checkSize(type, name, admitted.claim, keepHeader ? &admitted.header : nullptr, &admitted.fault);
    }
    return admitted;
}

} // namespace admission

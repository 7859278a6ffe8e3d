#pragma once
// The checks every read of a picture file runs before the image library decodes it, whoever reads it: the
// window's load, the metadata window's read of a project's picture and the batch's load. A file one of them
// refuses is refused by all, with the same cause.

#include "claimedsize.h"

#include <FreeImage.h>

#include <QString>

namespace decodeapart {
enum class Fault;
}

namespace admission {

/// What the checks found of a file.
struct SAdmission {
    claimedsize::SClaim claim;  ///< what the file's own header and its Exif directories claim
    FIBITMAP* header = nullptr; ///< the library's header when it was asked for and the file is admitted
    QString refusal;            ///< empty when the file may be decoded, else the note the user reads
    decodeapart::Fault fault{}; ///< what kind of failure of the decoder helper the refusal tells, if any
};

/// The checks of a file of a known type: the claims of its own header and its Exif walk
/// (claimedsize::Read), the library's header read in the decoder helper where the file's own was not read,
/// and the size the memory can hold. With keepHeader the library's header (metadata, no pixels) is read and
/// goes to the caller, who releases it. A helper that could not be started is told by the fault
/// (decodeapart::Fault::HelperMissing), which the caller tells once for all its files.
SAdmission Admit(QString const& path, FREE_IMAGE_FORMAT type, bool keepHeader);

/// What the user reads of a file refused by its own header before the library decodes it, its cause named
/// (empty for a claim without a fault).
QString RefusedText(const claimedsize::SClaim& claim);

} // namespace admission

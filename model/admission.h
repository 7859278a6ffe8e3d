#pragma once
// The checks every read of a picture file runs before the image library decodes it, whoever reads it: the
// window's load, the metadata window's read of a project's picture and the batch's load. A file one of them
// refuses is refused by all, with the same cause.

#include "claimedsize.h"

#include <FreeImage.h>

#include <QString>

#include <atomic>
#include <functional>

namespace decodeapart {
enum class Fault;
}

namespace admission {

/// What the checks found of a file.
struct SAdmission {
    FREE_IMAGE_FORMAT type = FIF_UNKNOWN;    ///< what the file is read as (FIF_UNKNOWN: no picture)
    FREE_IMAGE_FORMAT content = FIF_UNKNOWN; ///< what its content alone tells (FIF_UNKNOWN: none, or unasked)
    claimedsize::SClaim claim;  ///< what the file's own header and its Exif directories claim
    FIBITMAP* header = nullptr; ///< the library's header when it was asked for and the file is admitted
    QString refusal;            ///< empty when the file may be decoded, else the note the user reads
    decodeapart::Fault fault{}; ///< what kind of failure of the decoder helper the refusal tells, if any
};

/// What a read asks of the checks.
struct SRead {
    /// Where the content tells no type, any type the library reads by the file's ending (the batch, the
    /// metadata window); else only the types that have no signature, RAW and Targa (the window's load: a
    /// text file called .jpg is no JPEG).
    bool anyTypeByName = false;
    /// The file's type alone, with nothing more checked (the window's check of a file it does not load).
    bool typeOnly = false;
    /// The types whose library header (metadata, no pixels) goes to the caller (none when not given).
    std::function<bool(FREE_IMAGE_FORMAT)> keepHeader;
};

/// The checks of a file, in order, each before anything of the file is asked of the decoder helper: only a
/// regular file is a picture (a pipe or device would block its reader: FIF_UNKNOWN, no refusal); a file that
/// holds no byte is refused as empty; its type (by its content, the library's told in a helper where the
/// program's signatures do not settle it, else by its name), a file of no type the library reads giving
/// FIF_UNKNOWN; the claims of its own header and its Exif walk (claimedsize::Read), the library's header read
/// in the helper where the file's own was not read, and the size the memory can hold. A kept header goes to
/// the caller, who releases it. A helper that could not be started is told by the fault
/// (decodeapart::Fault::HelperMissing), which the caller's run tells once (CRun).
SAdmission Admit(QString const& path, SRead const& read);

/// The reads of one load (the window's load of a bracket or an image, the batch's load of its folder): a
/// helper that could not be started fails all their files alike, through no fault of theirs, and the load
/// tells so once, without a file's name. Any of its threads may ask.
class CRun {
  public:
    /// How a read's note of a failure of this kind is told.
    enum class ETell {
        WithFile, ///< labelled with the file's name: the file's own failure
        Alone,    ///< on its own: the first missing helper of the load
        Not,      ///< not again: a missing helper the load told before
    };
    ETell Tell(decodeapart::Fault fault);

  private:
    std::atomic<bool> m_bHelperMissingTold{false};
};

/// What the user reads of a file that holds no byte, whichever window reads it.
QString EmptyText();

/// What the user reads of a file refused by its own header before the library decodes it, its cause named
/// (empty for a claim without a fault).
QString RefusedText(const claimedsize::SClaim& claim);

} // namespace admission

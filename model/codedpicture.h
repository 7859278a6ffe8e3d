#pragma once
// The coded form of an exposure's picture, kept on disk between saves. The later form's block transform
// rounds: coding a picture that was decoded from codes does not give those codes back, so a project
// that is saved again and again would have its stored pictures drift a little further with every save.
// A picture read from a project or written into one therefore remembers the data file that holds its
// codes; while the picture is exactly the one those codes decode to and the file still holds the same
// bytes, a save writes those bytes again instead of coding the picture anew. The file format is the same
// either way.

#include <QString>

#include <cstdint>

namespace projectdata {

/// Where the codes of a picture are on disk, and what shows that they are still there.
struct SCodedSource {
    QString path;               ///< the data file holding the codes (empty: none known)
    int mode = -1;              ///< the coder's mode the codes were made with
    uint64_t fileBytes = 0;     ///< the file's length
    uint64_t fileDigest = 0;    ///< digest of the file's bytes (CFileDigest)
    uint64_t pictureDigest = 0; ///< digest of the picture the codes decode to (PictureDigest)
};

/// A digest of the values and the size of a 16-bit RGB picture of width x height pixels.
uint64_t PictureDigest(const unsigned short* rgb, int width, int height);

/// A digest of a file's bytes, fed in pieces as they are written or read.
class CFileDigest {
  public:
    CFileDigest();
    void Add(const void* bytes, uint64_t count);
    uint64_t Value() const;
    uint64_t Bytes() const { return m_uiBytes; }

  private:
    unsigned long m_ulCrc;
    unsigned long m_ulAdler;
    uint64_t m_uiBytes = 0;
};

enum EKeptCodes {
    CODES_NOT_KEPT,    ///< the picture changed or its file is gone or altered: code it anew
    CODES_WRITTEN,     ///< the kept codes were written to the target
    CODES_WRITE_FAILED ///< the kept codes could not be written (the reason in the error)
};

/// Writes the file of `source` byte for byte to `path` when the picture is the one its codes decode to
/// and the file still holds the bytes recorded, for a save coded with `mode`.
EKeptCodes WriteKeptCodes(const SCodedSource& source, const unsigned short* rgb, int width, int height,
                          int mode, const QString& path, QString* error);

} // namespace projectdata

#pragma once
// The exposure series' share of a project: its keys in the project's settings file and the two data
// files per exposure in the data folder ("CMap%04i.dat" with the full-size 16-bit RGB picture of every
// real exposure, "MWMap%04i.dat" with the manual weight map of every exposure). The series calls these
// functions with plain buffers; they check every size before a byte is read or written, report through
// the model's report sink (category 9 saving, 10 loading) and say whether all went well.

#include "codedpicture.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <vector>

namespace projectdata {

/// Positions a project holds; saving clears the files of all of them.
constexpr int kMaxExposures = 5;
constexpr unsigned int kSaveCategory = 9;
constexpr unsigned int kLoadCategory = 10;

/// "CMap%04i.dat" of a position in the data folder.
QString CMapPath(const QString& dataFolder, int position);
/// "MWMap%04i.dat" of a position in the data folder.
QString MWMapPath(const QString& dataFolder, int position);

/// How a project's data files are coded: compressed or raw, and the picture coder's mode.
struct SDataCoding {
    bool compressed = true;
    int mode = 3;
};
/// The coding a save uses now: the calculation state's buffer compression and compression level, the
/// given mode in the later form (the main window's save mode) and 3 in the Vantrel form.
SDataCoding CurrentDataCoding(int saveMode);
/// Records whether the data files are compressed ("ExposureSeries/BufferCompression") and, in the later
/// form, the coder's mode ("SaveMode", as the project header has it).
void WriteDataCoding(QSettings& settings, const SDataCoding& coding);
/// The coding of a project being loaded: the recorded compression, else (older projects) the state's;
/// the mode from "SaveMode", else 3. False, with a message, when this form cannot decode the data.
bool ReadDataCoding(const QSettings& settings, SDataCoding& coding, QString* error);

/// The series' keys.
struct SSeriesKeys {
    int count = 0; // the exposures to read: the project's own count, at most kMaxExposures
    int width = 0, height = 0;
    int widthPrev = 0, heightPrev = 0;
    float scaling = 0.0f;
    int claimed = 0; // read: the count the project gives, which may be more than a series holds
};
struct SExposureKeys {
    QString fileName, filePath;
    bool active = false, master = false, synthetic = false;
    float globalWeight = 0.0f, exposureValue = 0.0f, avgLuminance = 0.0f;
    int colourSpace = -1; // colourprofile::ESpace; unknown in projects written before it was kept
};
void WriteSeriesKeys(QSettings& settings, const SSeriesKeys& series);
void WriteExposureKeys(QSettings& settings, int position, const SExposureKeys& exposure);
/// Reads the series' keys; at most five exposures are used. False, with a message, when the series' size
/// is missing, below 1 or no number, or the sizes are not those of an image whose data a project can
/// hold (a side below 1, more than 4 GiB of pixels, a preview larger than the image).
bool ReadSeriesKeys(const QSettings& settings, SSeriesKeys& series, QString* error);
SExposureKeys ReadExposureKeys(const QSettings& settings, int position);
/// Whether the project holds the keys of the exposure at a position: its "Exposure%04i" group with the
/// picture's file name and every key that decides how the picture is merged (its flags, weight, exposure
/// value and average luminance). A group without them holds no exposure.
bool HasExposureKeys(const QSettings& settings, int position);
/// The data files of the exposure at a position that are not in the data folder at all (no file, no
/// link): the picture file of a real exposure and the weight-map file, by file name.
QStringList MissingDataFiles(const QString& dataFolder, int position, bool synthetic);
/// The data files of the exposure at a position that are links (to a file inside or outside the data
/// folder, to anything else or to nothing): never followed, by file name.
QStringList LinkedDataFiles(const QString& dataFolder, int position, bool synthetic);
/// "Das Projekt enthält keine lesbare Belichtungsreihe." in the user's language.
QString NoSeriesText();
/// Bytes of a 16-bit RGB picture of that size, computed in 64 bits; 0 when a project cannot hold it.
uint64_t PictureBytes(int width, int height);

/// One exposure's buffers as the series holds them.
struct SExposureData {
    int width = 0;
    int height = 0;
    unsigned short* rgb = nullptr; // width x height x 3
    short* weights = nullptr;      // width x height manual weights
    bool synthetic = false;        // no picture file: the picture is derived from the master
    SCodedSource* source = nullptr; // where the picture's codes are kept between saves (null: nowhere)
};

/// Writes a data file: raw, or compressed as a 4-byte big-endian length and a zlib stream. False, with a
/// message, when the file cannot be opened or not every byte reaches the disk. A digest given is fed
/// with every byte of the file.
bool WriteDataFile(const void* data, uint64_t length, const QString& path, bool compressed, int level,
                   QString* error, CFileDigest* digest = nullptr);
/// Reads a data file into exactly `length` bytes. False, with a message and the buffer in an
/// unspecified state, when the file is missing, unreadable, not a valid stream, or holds other than
/// exactly `length` bytes. A digest given is fed with every byte of the file.
bool ReadDataFile(void* data, uint64_t length, const QString& path, bool compressed, QString* error,
                  CFileDigest* digest = nullptr);

/// Writes one exposure's data files; with compression on the picture is coded before and decoded after
/// writing, so it ends as a later load will give it, unless its source still holds the codes of the
/// unchanged picture, which are then written as they are. False with a message per failed file.
bool SaveExposureData(SExposureData& exposure, int position, const QString& dataFolder,
                      const SDataCoding& coding, QStringList* errors);
/// Reads one exposure's data files into its buffers; a compressed picture file becomes its source.
bool LoadExposureData(SExposureData& exposure, int position, const QString& dataFolder,
                      const SDataCoding& coding, QStringList* errors);
/// The same two with the files' paths given (the series' project jobs carry them).
bool SaveExposureFiles(SExposureData& exposure, const QString& cmapPath, const QString& mwmapPath,
                       const SDataCoding& coding, QStringList* errors);
bool LoadExposureFiles(SExposureData& exposure, const QString& cmapPath, const QString& mwmapPath,
                       const SDataCoding& coding, QStringList* errors);

/// Runs the data files of `count` exposures (all at once or as the caller's jobs) and gives each
/// exposure's failure messages. Empty: one thread per exposure over Save/LoadExposureData.
using ExposureRunner = std::function<std::vector<QStringList>(int count)>;

/// Saves the data of a series: deletes the files of all five positions, writes every exposure's files in
/// parallel (one thread per exposure) and reports each failed file. True when every file was written.
bool SaveSeriesData(QVector<SExposureData>& exposures, const QString& dataFolder, const SDataCoding& coding,
                    const ExposureRunner& runner = {});
/// Loads the data of a series in parallel. On failure reports what went wrong and returns false: the
/// caller then discards every exposure, so no project is half loaded.
bool LoadSeriesData(QVector<SExposureData>& exposures, const QString& dataFolder, const SDataCoding& coding,
                    const ExposureRunner& runner = {});

} // namespace projectdata

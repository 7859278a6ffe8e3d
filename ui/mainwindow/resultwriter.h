#pragma once
// The result image writer: a 16-bit RGB buffer (rows top-down) into one of nine image files chosen by the
// file name's extension, optionally cropped and captioned first, with the master file's metadata, 300 dpi,
// the program's IPTC tags and what names the colour space of the pixels (see SRequest::colourSpace). It
// holds no widget, so the batch thread and the tests call it directly; every step is reported to the
// progress sink in the saving category.

#include <FreeImage.h>

#include <QString>

#include <functional>
#include <initializer_list>

class CExposureSeries;
class QPaintDevice;
struct MP_SeriesParams;
struct SCropData;

namespace resultwriter {

/// Format numbers, as "lastsaveformat.ini" remembers them.
enum EResultFormat {
    FORMAT_NONE = -1,
    FORMAT_TIF8 = 0,
    FORMAT_JPG = 1,
    FORMAT_TIFF16 = 2,
    FORMAT_HDR = 3,
    FORMAT_EXR = 4,
    FORMAT_TIF32 = 5,
    FORMAT_PFM = 6,
    FORMAT_PNG = 7,
    FORMAT_JP2 = 8,
    FORMAT_COUNT = 9
};

/// One row of the format table.
struct SFormat {
    const char* extension;
    FREE_IMAGE_TYPE type;
    int bpp;
    FREE_IMAGE_FORMAT fif;
    int flags;
    const char* message; ///< after the path and a blank
};

/// The row of a format number (0..8).
const SFormat& Format(int number);
/// A file dialog's entry for a format number in the interface language, "TIF 8-Bit (*.tif)", the words
/// every list of formats shows (the pattern in brackets is the same in all languages); empty for no format.
QString FileTypeEntry(int number);
/// The entries of the format numbers as one file dialog filter (joined by ";;").
QString FileTypeList(std::initializer_list<int> numbers);
/// The format whose extension ends the path exactly (case-sensitive, over the extension's length), or -1.
int ExactFormat(const QString& path);
/// The format a path is written as: the exact extension, else the same letters in any case, ".jpeg",
/// ".jpe" and ".jif" as JPEG; -1 when the name ends in none of these.
int FormatOfPath(const QString& path);
/// The path the later form writes a 32-bit TIFF to: a trailing ".tif32" (any case) becomes ".tif".
QString FloatTiffWritePath(const QString& path);

/// Integer crop bounds of a relative rectangle (left, top, right, bottom as fractions) on a width x height
/// image; with an aspect ratio above 0 (later form) the selection is fitted to it first. Returns false
/// when the crop is empty.
bool CropBounds(const SCropData& crop, int width, int height, int* x0, int* y0, int* x1, int* y1);
/// The caption box's margin for a text box of the given height (negative: no text): at least 2.
int CaptionMargin(int textHeight);
/// The size the caption picture is drawn at and the scale factor for a crop of cw x ch; the later form
/// also keeps width x width within a 32-bit pixel count.
void CaptionPictureSize(int cw, int ch, bool later, int* width, int* height, int* factor);

/// Receives a progress line (text empty: a progress value only; progress below 0: none). Any thread.
using Sink = void (*)(unsigned int category, const QString& text, int level, float progress);
/// Installs a receiver (null: the progress service); returns the previous one.
Sink SetSink(Sink sink);
/// Posts through the installed receiver.
void Post(unsigned int category, const QString& text, int level, float progress);
/// The error line for a file that could not be written: "Dateifehler: <path> konnte nicht erstellt werden",
/// after it the system's words for why (an error number; 0: none known) and, with kept, that the file
/// that was there under the name is unchanged.
QString CannotCreateText(const QString& path, int error = 0, bool kept = false);

/// Paints the caption described by the crop data over the whole device (the crop window's painter).
using CaptionPainter = std::function<void(QPaintDevice* device, const SCropData& crop)>;
/// Installs the caption painter (GUI thread); without one a caption leaves the image unchanged.
void SetCaptionPainter(CaptionPainter painter);

/// Fills a merge record for the floating-point fusion of the series' active exposures at preview or full
/// size (the bitmap to fill stays null); false without active exposures.
bool BuildFusionRecord(const CExposureSeries& series, bool preview, MP_SeriesParams* record);

/// What a save asks for.
struct SRequest {
    QString path;                           ///< its extension chooses the format
    const unsigned short* buffer = nullptr; ///< width x height x 3, not modified
    bool hdrStage = false;                  ///< the float formats take the series' fusion
    int width = 0;
    int height = 0;
    QString masterPath;                      ///< metadata source; may name no readable file
    const SCropData* crop = nullptr;         ///< crop and caption, or null
    int jpegQuality = 100;                   ///< later form: 1..99 a quality of its own
    const CExposureSeries* series = nullptr; ///< the series fused at the HDR stage (null: the buffer)
    /// A series whose full-size merged image a fusion leaves unread: freed before the writer takes its
    /// own blocks (a save that merged at full size for this file only). Null: nothing is freed.
    CExposureSeries* mergedToRelease = nullptr;
    /// The colour space the pixels are in (colourprofile::ESpace), which the file names: an ICC profile in
    /// JPEG, TIFF and PNG files (a linear one in 32-bit TIFF) and in the colour box of JPEG 2000 files,
    /// the chromaticities in OpenEXR, the primaries in Radiance files; a portable float map, which can
    /// name none, is converted to linear sRGB. Unknown: the file names none.
    int colourSpace = -1;
    /// Receives, when the file could not be written, the system's error number of the failure (0: none
    /// known); null: not asked.
    int* writeError = nullptr;
};

/// Writes the file; true when it was written. Never throws; failures are posted as messages.
bool Save(const SRequest& request);

/// Sets the bitmap's resolution to dpi on both axes (as (int)(dpi / 0.0254f) dots per metre); nothing
/// for a null bitmap.
void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);
/// Attaches an ASCII tag (value with its terminating NUL) to a metadata model of the bitmap.
void AddTag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value);
/// The two IPTC tags naming the program and its version.
void AddProgramTags(FIBITMAP* bitmap);

/// Sizes the image library's EXR encoder thread pool (the system OpenEXR library, when linked).
void SetCodecThreads(int threads);

} // namespace resultwriter

#pragma once
// One image of an exposure bracket: the picture at full and at preview size as interleaved 16-bit RGB
// buffers, the weight maps of the merge with the signed manual corrections that de-ghosting paints, and
// the per-image state the series and the panels read (file, luminance, weight, exposure value, flags and
// capture data).

#include "codedpicture.h"

#include <FreeImage.h>

#include <QMap>
#include <QString>

#include <cstddef>

struct MP_Params;
class QPixmap;

/// Base of everything that holds a pair of 16-bit RGB buffers (an exposure, the series).
class IExposure {
  public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    /// Allocates the full and preview buffers (and the picture scratch when there is none), then clears.
    virtual bool CreateBuffer();
    /// Sets both RGB buffers to 0.
    virtual void ClearBuffer();
    /// Posts the out-of-memory error in category 0.
    static void SendOutOfMemMessage();

    /// Fits a requested size to an image's aspect ratio; true when a size was requested.
    static bool GetScaledSize(int& width, int& height, unsigned int imageWidth, unsigned int imageHeight);
    /// The same against the current buffer (preview in preview mode, else full).
    bool GetScaledSize(int& width, int& height) const;
    /// Makes sure the picture scratch holds at least the given bytes; false when it cannot.
    static bool EnsurePictureScratch(size_t bytes);

    // --- display pictures (the library lumivo_model_pictures; GUI thread, or through the thread-safe
    // pixmap creation from workers). Rendered into the shared scratch; an empty pixmap when there is
    // nothing to render or no memory. ---
    /// The whole buffer rendered at the picture size (limited by the core's picture size rule), through
    /// the display gamma when the options and the calculation state ask for it, with the colours of the
    /// buffer's colour space (colourprofile::ESpace) converted for the screen.
    static QPixmap CreatePixmap(unsigned short* buffer, unsigned int width, unsigned int height,
                                unsigned int pictureWidth, unsigned int pictureHeight, int colourSpace);
    /// The current buffer fitted into the request; pictures with a side below 500 come from the preview.
    /// Without a request the background colour becomes the picture's border colour.
    QPixmap CreatePixmap(int width, int height);
    /// The colour space of the pixels (colourprofile::ESpace); unknown here.
    virtual int GetColourSpace() const { return -1; }
    /// The histogram curves the flags choose, at the picture size; the background colour becomes 46, 46, 46.
    static QPixmap CreateHistogram(unsigned short* buffer, unsigned int width, unsigned int height,
                                   unsigned int pictureWidth, unsigned int pictureHeight, bool luminance, bool red,
                                   bool green, bool blue, bool cumulative);
    /// Negative sizes: the current buffer's; from the full buffer when both sides are at least 500.
    QPixmap CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                            bool cumulative);
    /// The buffer the display shows: the preview in preview mode, else the full one.
    unsigned short* CurrentBuffer(int* width, int* height) const;

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetPreviewWidth() const { return m_iPreviewWidth; }
    int GetPreviewHeight() const { return m_iPreviewHeight; }
    unsigned short* GetBuffer() const { return m_pBuffer; }
    unsigned short* GetPreviewBuffer() const { return m_pPreviewBuffer; }

    static unsigned int m_uiInstances;
    static unsigned char* sm_pbRGBA;
    static size_t sm_uiRGBASize;
    static unsigned char sm_pbBackgroundColor[3];

  protected:
    /// Frees the full and the preview RGB buffer.
    void FreeRGBBuffers();
    /// Allocates a zeroed block of w x h x channels values unless the pointer holds one already.
    template <typename T>
    void Allocate(T*& block, int width, int height, int channels);
    /// Sets a block to 0 unless it was allocated zeroed during the running CreateBuffer: large fresh
    /// blocks come zeroed from the system, and writing them again would only fault in their pages twice.
    void ZeroBlock(void* block, size_t bytes);
    /// Forgets which blocks are fresh (the end of every CreateBuffer).
    void EndFresh() { m_iFresh = 0; }
    /// Makes a block already filled with the picture the full buffer; the next CreateBuffer keeps it as it
    /// is. Only while no full buffer is held.
    void AdoptFullBuffer(unsigned short* block);

    int m_iWidth;
    int m_iHeight;
    unsigned short* m_pBuffer;
    int m_iPreviewWidth;
    int m_iPreviewHeight;
    unsigned short* m_pPreviewBuffer;

  private:
    void* m_pFresh[8];
    int m_iFresh;
};

/// One bracket image.
class CExposure : public IExposure {
  public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    /// Takes path and size of a read bitmap (which stays with the caller); false without a bitmap.
    virtual bool Load(QString const& path, FIBITMAP* bitmap);
    /// Creates the buffers and converts the bitmap, which is released in every case.
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    /// Conversion and RAW preparation; the bitmap is released (the caller's pointer is cleared).
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance);
    /// Takes a 16-bit RGB plane of the bitmap's size (rows top-down, freed with std::free) that the loader
    /// decoded the picture into: the next conversion makes it the full buffer instead of converting the
    /// bitmap, which then only tells the size. Released with the exposure when no conversion comes.
    void TakeDecodedPlane(unsigned short* plane);

    /// Re-exposes both buffers from the current exposure value to a new one.
    void ReExpose(float value);
    /// Brings a decoded RAW image to the brightness of its embedded preview (nothing when it is negative).
    void ReExposeRAWPrv(float previewLuminance);
    /// A re-exposed copy of the source, or (null source) back to the file's own picture.
    bool Synthetic(CExposure const* source, float value);
    /// Reads the file again and converts it anew; the manual weight maps are kept.
    bool Reload();
    /// Recomputes the preview size from the current limit and re-creates the preview-size buffers.
    void RecalcPreview();
    /// An empty exposure of a project being opened: takes the stored full and preview sizes and creates
    /// zeroed buffers; false (nothing allocated) for a size the buffers cannot have.
    bool CreateProjectBuffers(int width, int height, int previewWidth, int previewHeight);
    void SetFileName(QString const& name) { m_FileName = name; }

    /// Converts a bitmap of any image-library type into 16-bit RGB, rows top-down. With threaded set,
    /// the 8-bit, RGB16 and RGB-float cases run in row bands on the task pool. Floating-point bitmaps
    /// get their negative samples set to 0 in place. Unhandled types leave the destination alone.
    static void own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool threaded);

    // --- metadata ---
    /// The last component of a path, with "\" or "/" as separator.
    static QString ExtractFileName(QString const& path);
    void SetFilePath(QString const& path);
    void SetISOSpeedRatings(int iso) { m_iISOSpeed = iso; }
    void SetExposureTime(float seconds) { m_fExposureTime = seconds; }
    void SetCameraModel(QString model) { m_CameraModel = model; }
    /// Stores each non-empty argument in its field.
    void SetGPSData(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude);
    /// Capture time from the bitmap's main EXIF "DateTime" tag (-1 without one).
    void SetDateTime(FIBITMAP* bitmap);
    /// Reads one metadata model of a bitmap into the tables and value fields: its first 500 tags, and a row
    /// that tells how many more there are.
    void ParseMetadata(FIBITMAP* bitmap, char const* title, FREE_IMAGE_MDMODEL model);
    /// The library's text of the value of a tag of the bitmap's, as it came with the picture from the decoder
    /// helper; of a long list only the first values (100 numbers, 1000 characters or bytes), followed by an
    /// ellipsis and the count. cut (when given) is set when it was cut; unshown (when given) when no text of
    /// the value came (the library could not make one), which the text then says.
    static QString TagText(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, FITAG* tag, bool* cut,
                           bool* unshown = nullptr);
    /// Test hook: the values of tags made into text so far (of a cut list, those shown).
    static long long ValuesFormattedForTest();
    /// Every metadata model of a bitmap that holds tags.
    void ParseExif(FIBITMAP* bitmap);
    /// Takes a bitmap without pixels that holds the metadata the load brought (CLoadThread::MetadataOf; null:
    /// none kept): the metadata are read from it, not from the file.
    void KeepMetadata(FIBITMAP* metadata);
    /// Whether the metadata are at hand without a read of the file: read, or kept from the load.
    bool HoldsMetadata() const { return m_bMetadataLoaded || m_pKeptMetadata; }
    /// The metadata of a file whose metadata the tables show (JPEG, PNG, TIFF, GIF; a RAW file's from its
    /// embedded preview), read in the decoder helper, as a bitmap without pixels; null for none. The file
    /// passes the checks every load runs first (admission::Admit): for a file they refuse, or one the helper
    /// gave nothing of, refusal (when given) is the note the user reads of it. Takes as long as the helper:
    /// not for the window thread.
    static FIBITMAP* ReadMetadata(QString const& path, QString* refusal = nullptr);
    /// Makes the tables of the metadata kept from the load, else of those read from the file (once; Reload
    /// makes it read again).
    void LoadExif();
    /// Makes the tables of metadata read elsewhere (ReadMetadata off the window thread; null: none, with the
    /// refusal it gave), as LoadExif does; the bitmap stays with the caller.
    void LoadExifFrom(FIBITMAP* bitmap, QString const& refusal = QString());
    /// Why the file's metadata were not read (ReadMetadata's refusal); empty when they were, or it has none.
    QString const& GetMetadataRefusal() const { return m_MetadataRefusal; }
    /// Whether a table shows only the first rows of a model or the first values of a list (ParseMetadata).
    bool IsMetadataCut() const { return m_bMetadataCut; }
    /// How many values of the tables could not be shown as text (the library could not make it).
    int MetadataUnshown() const { return m_iMetadataUnshown; }
    /// LoadExif when the load kept metadata; never reads the file, so it never waits on the decoder helper.
    void LoadKeptExif();
    /// Titles and HTML tables per metadata model; loads them on first use.
    void GetExif(QMap<unsigned int, QString>& titles, QMap<unsigned int, QString>& tables);
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;

    /// Seconds since 1980-01-01 of an EXIF date text "YYYY:MM:DD HH:MM:SS"; -1 outside 1980..2054.
    static int ParseDateTime(QString text);
    /// A degrees:minutes:seconds text behind its reference, in decimal degrees ("N48.1398").
    static QString GPSValue(QString const& reference, QString const& coordinate);
    /// Rewrites an exposure-time text ("10/600 sec" -> "1/60 sec") and gives the time in seconds.
    static QString RewriteExposureTime(QString const& text, float* seconds);
    /// Snaps an exposure-time denominator to the usual shutter grid.
    static int SnapExposureDenominator(int q);

    /// Grey picture of the computed weight map corrected by the manual one, of the current size, fitted
    /// into the request; without a request the background colour becomes its border colour.
    QPixmap CreatePixmapFromWeightmap(int width, int height);

    // --- geometry (on the full and preview RGB buffers and manual maps) ---
    void Flip();
    void Mirror();
    void RotateRight();
    void RotateLeft();
    /// Crops to columns left..right-1 and rows top..bottom-1; false for a rectangle outside the image.
    bool Resize(int left, int top, int right, int bottom);

    // --- accessors ---
    QString const& GetFilePath() const { return m_FilePath; }
    QString const& GetFileName() const { return m_FileName; }
    bool IsMetadataLoaded() const { return m_bMetadataLoaded; }
    float GetAverageLuminance() const { return m_fAverageLuminance; }
    void SetAverageLuminance(float l) { m_fAverageLuminance = l; }
    float GetGlobalWeight() const { return m_fGlobalWeight; }
    void SetGlobalWeight(float w) { m_fGlobalWeight = w; }
    int GetCaptureTime() const { return m_iCaptureTime; }
    int GetISOSpeed() const { return m_iISOSpeed; }
    QString const& GetCameraModel() const { return m_CameraModel; }
    float GetExposureTime() const { return m_fExposureTime; }
    unsigned short* GetWeightmap() const { return m_pWeightmap; }
    /// Frees the full-size computed weight map; the next full-size merge makes it again.
    void ReleaseWeightmap();
    /// Allocates the full-size computed weight map where it was released; false when memory is short.
    bool EnsureWeightmap();
    /// Whether a full-size merge has filled the computed weight map since it was last cleared or freed.
    bool IsWeightmapMade() const { return m_pWeightmap && m_bWeightmapMade; }
    void MarkWeightmapMade() { m_bWeightmapMade = m_pWeightmap != nullptr; }
    /// The full-size manual weight map for writing or reading its values: from now on the merge reads it.
    short* GetManualWeightmap() const {
        m_bManualMapNeutral = false;
        return m_pManualWeightmap;
    }
    /// What a full-size merge record takes as this exposure's manual map: the neutral map while no one
    /// has been handed the map since it was cleared, so that a merge of an unpainted bracket neither
    /// reads nor keeps resident a whole-image map of zeros; else the map itself.
    short* GetManualWeightmapForMerge() const;
    unsigned short* GetPreviewWeightmap() const { return m_pPreviewWeightmap; }
    short* GetPreviewManualWeightmap() const { return m_pPreviewManualWeightmap; }
    bool IsMaster() const { return m_bMaster; }
    void SetMaster(bool master) { m_bMaster = master; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }
    bool IsSynthetic() const { return m_bSynthetic; }
    void SetSynthetic(bool synthetic) { m_bSynthetic = synthetic; }
    /// The file was read with damage (the loader's decoder warned): never chosen as master.
    bool IsDamaged() const { return m_bDamaged; }
    void SetDamaged(bool damaged) { m_bDamaged = damaged; }
    /// Where the codes of the full picture are kept between project saves (codedpicture.h).
    projectdata::SCodedSource* CodedSource() { return &m_CodedSource; }
    float GetExposureValue() const { return m_fExposureValue; }
    /// Stores an exposure value (from a project or a panel), kept inside the range re-exposure can use.
    void SetExposureValue(float value) { m_fExposureValue = ClampExposureValue(value); }
    bool IsSynthesisedInPreviewMode() const { return m_bSynthesisedInPreviewMode; }
    /// The colour space of the pixels (colourprofile::ESpace): what the preparation converted them into,
    /// what a project kept, unknown before either.
    int GetColourSpace() const override { return m_iColourSpace; }
    void SetColourSpace(int space) { m_iColourSpace = space; }

    /// Exposure values are meaningful below 1.5 only: the re-exposure curve's base (1.5 - value) must stay
    /// positive, else its power is NaN. Clamps to 0..1.49; NaN gives the neutral 0.5.
    static float ClampExposureValue(float value);

    /// Test hook: receives the name of every kernel an exposure runs (null: none).
    using KernelObserver = void (*)(const char* name);
    static KernelObserver SetKernelObserver(KernelObserver observer);

  protected:
    /// Runs a kernel through the OpenCL manager (or the CPU) on 6-byte pixels.
    static int RunKernel(const char* name, int width, int height, void* source, void* destination,
                         MP_Params* params, int category);
    /// The preview size of a full size under a limit in megapixels.
    static void PreviewSize(int width, int height, float megapixels, int* previewWidth, int* previewHeight);
    /// Scales the full buffer into the preview buffer.
    void ZoomFullToPreview();
    /// Frees both computed weight maps.
    void FreeComputedMaps();
    /// A progress line about this image: "file name: text".
    void PostImageMessage(unsigned int category, int level, QString const& text) const;
    /// The preparation chain of a new or reloaded image on the full buffer, whose numbers carry the tone
    /// curve sourceGamma (MP_SRGB_CURVE for a picture's own numbers); false when it stops early (an
    /// alignment follows and rebuilds the preview).
    bool PrepareRAW(float sourceGamma);
    /// Converts the full buffer from the bitmap's profile, not sRGB's (colourprofile::EmbeddedProfile), into
    /// the working space (SPACE_SOURCE: none chosen, sRGB for a profile of none of the spaces; Adobe RGB
    /// and ProPhoto RGB pixels stay as they are with it or none chosen); the space then, else unknown.
    int convertFromOwnProfile(FIBITMAP* bitmap, int working);

    QString m_FilePath;
    QString m_FileName;
    QMap<unsigned int, QString> m_MetadataTitles;
    QMap<unsigned int, QString> m_MetadataTables;
    bool m_bMetadataLoaded;
    bool m_bMetadataCut = false;
    int m_iMetadataUnshown = 0; // values of the tables whose text could not be made
    QString m_MetadataRefusal;
    float m_fAverageLuminance;
    float m_fGlobalWeight;
    int m_iCaptureTime;
    int m_iISOSpeed;
    QString m_CameraModel;
    float m_fExposureTime;
    QString m_GPSLatitudeRef;
    QString m_GPSLongitudeRef;
    QString m_GPSLatitude;
    QString m_GPSLongitude;
    unsigned short* m_pWeightmap;
    short* m_pManualWeightmap;
    unsigned short* m_pPreviewWeightmap;
    short* m_pPreviewManualWeightmap;
    bool m_bManualMapsInitialised;
    mutable bool m_bManualMapNeutral = true; // the full-size manual map holds zeros no one has touched
    bool m_bWeightmapMade = false;            // a full-size merge has filled m_pWeightmap
    bool m_bMaster;
    bool m_bActive;
    bool m_bSynthetic;
    float m_fExposureValue;
    bool m_bSynthesisedInPreviewMode;
    bool m_bDamaged = false;
    int m_iColourSpace = -1; // colourprofile::SPACE_UNKNOWN
    // the space the file's own profile put the pixels in (colourprofile::ESpace), or unknown
    int m_iProfileSpace = -1;
    unsigned short* m_pDecodedPlane = nullptr;
    FIBITMAP* m_pKeptMetadata = nullptr; // the metadata the load brought (KeepMetadata)
    projectdata::SCodedSource m_CodedSource;
};

/// The low-memory exposure of the batch window: a small preview only, no RAW development.
class CExposureBatch : public CExposure {
  public:
    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(QString const& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    /// Converts without RAW development; the bitmap stays with the caller.
    bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance) override;
    /// Preview limit of batch exposures in megapixels (0.05; later form 0.1).
    static float PreviewLimit();
    /// The shortest side, in pixels, of a picture the batch takes.
    static constexpr unsigned kMinimumSide = 500;
    /// Whether a decoded picture is large enough for the batch (no side below kMinimumSide).
    static bool IsLargeEnough(FIBITMAP* bitmap);
};

/// One file on its way from the loader to the series.
struct SExposure {
    QString path;
    FIBITMAP* bitmap = nullptr; // null when reading failed; in a check-only pass the sentinel 1
    float luminance = -1.0f;    // average luminance of a RAW file's embedded preview, -1 for no RAW
};

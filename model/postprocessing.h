#pragma once
// A post-processing preset: an ordered stack of operators, each naming a pixel kernel with its parameter
// rows, with a display name, a category and the file it lives in. The class also owns the two shared
// working buffers (full and preview size) on which every preset calculation runs in place, reads and
// writes preset files, and runs its stack as a chain of kernel calls.

#include "MP_params.h"
#include "colourprofile.h"

#include <QByteArray>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <cstdint>

/// One parameter row of an operator; row k becomes row k of the kernel record's parameter block.
struct SParameter {
    quint32 eType = 0; // the parameter kind as the post-processing panel assigns it
    float pfValues[MP_MAX_PARAMETERSETS] = {};
};

/// One operator of a stack, and one entry of the post-processing panel's operator catalogue.
struct SOperator {
    QString kernel; // "MP_calcPixel" + the kernel's name
    quint32 id = 0; // qHash of the kernel name
    QString name;   // display name from the catalogue; empty when read from a preset file
    int eType = 0;  // 0 tonemapping, 1 enhance, 2 geometry, 3 exposure, 4 color, 5 smooth, 6 artwork
    bool bActive = true;
    int iprecalcSmooth = 0; // > 0: a local-contrast pre-pass runs before the kernel
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool pano = false;
    // A record has MP_MAX_PARAMETER rows, so that many are kept inline.
    QVarLengthArray<SParameter, MP_MAX_PARAMETER> parameters;
};

/// One film type of the post-processing panel's table; entry 0 stands for none.
struct SFilmType {
    float gradation = 0, brightness = 0, contrast = 0, denoisesharp = 0, saturation = 0, temperature = 0;
    float grainstrength = 0, grainsize = 0;
    float palette[8] = {}; // pal_red, pal_ora, pal_yel, pal_grn, pal_cya, pal_blu, pal_pur, pal_mag
    float infrared = 0;
};

/// What a preset calculation reads from the interface and tells it. The application implements it over
/// its windows; tests fill one of their own. Without one, there is no panel and nobody to tell.
class IPostProcessingEnvironment {
  public:
    virtual ~IPostProcessingEnvironment() = default;
    /// Whether the post-processing panel exists; only then are its film-type controls read.
    virtual bool HasPanel() const { return false; }
    virtual int FilmTypeIndex() const { return 0; }
    virtual float FilmIntensity() const { return 0.0f; }
    virtual float FilmGraining() const { return 0.0f; }
    /// The panel's film-type table.
    virtual QVector<SFilmType> FilmTypes() const { return {}; }
    /// The mood assistant's seven values (0..1, 0.5 neutral) into `values`; false leaves them alone.
    virtual bool Emotion(float* values) const { return false; }
    /// The options' locale ("de_DE", "en_GB", ...).
    virtual QString Locale() const { return QStringLiteral("en_GB"); }
    /// A full-size calculation changed the document: enable saving it and refresh the window title.
    virtual void ProjectModified() {}
    /// The usage statistics' highest post-processing time, raised to `ms` when lower.
    virtual void RaiseHighestCalcTime(int ms) {}
    /// A working buffer cannot be allocated: tell the user (title, text) and end the process.
    virtual void OutOfMemory(const QString& title, const QString& text);
};

/// Runs one kernel call of a chain: in the program, the OpenCL manager with its CPU fallback.
class IKernelRunner {
  public:
    virtual ~IKernelRunner() = default;
    virtual int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
                    MP_Params* params, int category, float progressStart, float progressRange, bool upload,
                    bool download) = 0;
    /// Whether the runner calculates the pictures (a recording fake does not): only then does a chain
    /// keep pictures of a run for the next one.
    virtual bool CalculatesPictures() const { return false; }
    /// Whether the buffer holds the picture of the last call (`download` is that call's flag), not a device.
    virtual bool PictureOnHost(bool download) const { return true; }
};

class CPostProcessing {
  public:
    CPostProcessing();
    virtual ~CPostProcessing();

    QVector<SOperator> m_Operators;
    bool m_bAppend = false;
    bool m_bForceUpdate = false;
    bool m_bChanged = false;
    bool m_bGlobalChange = false;

    void SetDisplayName(const QString& name) { m_DisplayName = name; }
    void SetCategory(const QString& category) { m_Category = category; }
    void SetSettingsPath(const QString& path) { m_SettingsPath = path; }
    void SetFilmTyp(int index) { m_iFilmType = index; }
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    /// The seven mood values (0..1 each, 0.5 neutral) that the image mood runs after the stack.
    enum { EMOTIONS = 7 };
    void SetEmotion(const float* values);
    const float* GetEmotion() const { return m_fEmotion; }
    void SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag, int c0,
                          int c1, int c2, int c3);
    void SetTimeStamp(quint32 stamp) { m_uiTimeStamp = stamp; }

    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;
    QString GetCategory() const { return m_Category; }
    QString GetSettingsPath() const { return m_SettingsPath; }
    quint32 GetTimeStamp() const { return m_uiTimeStamp; }
    int GetFilmTyp() const { return m_iFilmType; }
    float GetFilmIntensity() const { return m_fFilmIntensity; }
    float GetFilmGraining() const { return m_fFilmGraining; }

    /// Makes the chosen working buffer hold the source resampled to fit the box (never larger than the
    /// source); a buffer of the right size is reused. `space` is the colour space of the source's pixels
    /// (colourprofile::ESpace), into which a run takes the colours its operators name.
    static void InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& box, bool preview,
                           int space = colourprofile::SPACE_SOURCE);
    /// Makes a block of size pixels (3 x 16 bit, from malloc) the working buffer as it is, in place of a
    /// copy: the buffer takes the block over and frees the one it held. `space` as for InitBuffer.
    static void AdoptBuffer(unsigned short* block, const QSize& size,
                            int space = colourprofile::SPACE_SOURCE);
    /// The colour space of the chosen working buffer's pixels.
    static int GetBufferSpace(bool preview) { return _s_iSpace[preview ? 1 : 0]; }
    /// Frees the working buffer (not the preview one's); the next InitBuffer allocates it again.
    static void ReleaseBuffer();
    static unsigned short* GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    /// The preview-size working buffer (thumbnails, preview mode) and its size.
    static unsigned short* GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }
    /// Releases both working buffers.
    static void DeleteBuffer();

    // --- preset file ---
    /// Writes the preset to its settings path; false when the file could not be written.
    bool ToSettings();
    /// Writes the preset to the path, keeping the settings path.
    bool ToSettings(const QString& path);
    /// Reads the file at the settings path into the preset, held to the known operators (SetKnownOperators)
    /// as every preset file is. False when the file was missing or unreadable (the preset is then empty) or
    /// had to be cut to the format's limits or the known filters; LastError() says which.
    bool FromSettings();
    /// Appends the operators of the file, keeping names, category and time stamp.
    bool FromSettings(const QString& path);
    /// Reads a project's copy of the preset, keeping the settings path: as FromSettings(). Every road that
    /// opens a project reads its looks through this.
    bool FromProjectCopy(const QString& path);
    /// The message of the last file operation that failed or cut something; empty after success.
    QString LastError() const { return m_LastError; }
    /// Whether the last read found no file it could read (the preset was emptied), rather than cutting.
    bool ReadNothing() const { return m_bReadNothing; }
    /// What LastError() says after a read that found no file it could read.
    static QString UnreadableFileText();
    /// What LastError() says after a read that brought values beyond their controls into their range.
    static QString OutOfRangeText();
    /// What the user reads of an operator of a preset file whose kernel the program does not know.
    static QString UnknownOperatorText(const QString& kernel);
    /// What the user reads of a preset file with parameter rows of a kind no control has.
    static QString UnknownRowKindText();
    /// Holds the stack to the operators `known` (the catalogue's): an operator of a kernel it does not
    /// name is taken out, a pre-pass beyond its entry's is brought into 0 … the entry's, which
    /// LastError() then says (OutOfRangeText), and a parameter row of a kind no control has takes the
    /// entry's row of its place (its control's kind and default), where the entry has one. Gives the
    /// kernels taken out, in stack order.
    QStringList KeepToOperators(const QVector<SOperator>& known);
    /// The operators every preset file read from now on is held to (KeepToOperators), the unknown ones
    /// named in LastError(): the post-processing panel's catalogue, with each entry's rows at their
    /// controls' defaults. Empty (no catalogue read): files are read as they are, rows of an unknown kind
    /// as 0. Safe to call while other threads read files.
    static void SetKnownOperators(const QVector<SOperator>& known);
    /// Whether the file at the settings path holds more than the preset could take of it when it was
    /// read (operators, rows or values beyond the limits, texts cut): writing the preset there would lose
    /// the rest. A complete write to that file ends it.
    bool IsCut() const { return m_CutPaths.contains(m_SettingsPath); }

    // --- execution ---
    /// Runs the stack in place on the preview buffer (preview set, silently) or on the full buffer.
    void Process(unsigned int fullWidth, unsigned int fullHeight, bool preview);
    /// Copies the film-type index, intensity and graining from the panel, when it exists.
    void SetProcessData();
    /// Runs the film-type passes on a buffer.
    void ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool preview,
                         unsigned short* buffer, QSize size);
    /// Runs the image mood's passes on a buffer; a neutral mood runs none.
    void ProcessEmotion(unsigned int fullWidth, unsigned int fullHeight, unsigned short* buffer, QSize size);
    /// The mood as a film at full intensity: each pair of opposite moods leans the colour temperature,
    /// contrast, brightness, saturation, gradation, softness or grain; `graining` receives the grain.
    static SFilmType EmotionFilm(const float* mood, float* graining);
    bool IsMainKernelNeeded(const SOperator& op) const;
    bool IsNextKernelCPU(unsigned int index) const;
    bool IsLastKernelCPU(unsigned int index) const;
    /// The depth map the later form's kernels receive (not owned); null gives one black pixel.
    void SetDepthMap(int width, int height, unsigned short* pixels);

    /// The interface the calculations read and tell (not owned; null: none). Set it before calculating.
    static void SetEnvironment(IPostProcessingEnvironment* environment);
    static IPostProcessingEnvironment* Environment();
    /// The kernel runner of every chain (not owned); null restores the OpenCL manager.
    static void SetKernelRunner(IKernelRunner* runner);
    /// The program's own runner, the OpenCL manager with its CPU fallback.
    static IKernelRunner* DefaultKernelRunner();

    /// Everything beside the operators and the picture that the kernels of a run read, as bytes: two runs
    /// of equal state and operators on equal pictures give equal pictures.
    QByteArray ChainState(QSize size, unsigned int fullWidth, unsigned int fullHeight, int space) const;
    /// The operator's kernel, flags and parameter rows as bytes.
    static QByteArray OperatorKey(const SOperator& op);
    /// Forgets the pictures the working buffer's chain kept but its input and its stack's output.
    static void TrimKeptPictures();
    /// Forgets the pictures the chains kept of their last runs (both buffers).
    static void ForgetKeptPictures();

  private:
    bool readFile(const QString& path);
    /// KeepToOperators without its message: gives the kernels taken out, and sets `bounded` when a
    /// pre-pass was brought into its range.
    QStringList keepToKnown(const QVector<SOperator>& known, bool& bounded);
    /// The film passes of a film at intensity f with the grain amount q.
    void runFilmPasses(const SFilmType& film, float f, float q, unsigned int fullWidth, unsigned int fullHeight,
                       unsigned short* buffer, QSize size);
    bool writeFile(const QString& path);
    void freshRecord(MP_Params& record, QSize size, unsigned int fullWidth, unsigned int fullHeight) const;
    int run(const char* kernel, unsigned short* buffer, QSize size, MP_Params& record, int category,
            float start, float range, bool upload, bool download) const;

    QString m_DisplayName;
    QString m_Category;
    QString m_SettingsPath;
    QString m_LastError;
    bool m_bReadNothing = false;
    // The files whose last read could not take them whole: a project's cut copy read into the preset
    // must not take the mark from the preset's own file.
    QSet<QString> m_CutPaths;
    quint32 m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    float m_fEmotion[EMOTIONS] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    int m_iStructureType = 0;
    float m_fStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    bool m_bStructureFlag = false;
    int m_iStructureColors[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
    int m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    // The next kernel call uploads whatever its flag says: a run that begins from a kept picture has it
    // in the host buffer only.
    mutable bool m_bUploadNext = false;
    // Whether the buffer holds the picture after the last kernel call, not only a device.
    mutable bool m_bOnHost = true;
    int m_iDepthWidth = 0;
    int m_iDepthHeight = 0;
    unsigned short* m_pDepthMap = nullptr;

    static unsigned short* _s_pusBuffer;
    static QSize _s_Size;
    static unsigned short* _s_pusPreviewBuffer;
    static QSize _s_PreviewSize;
    static int _s_iSpace[2]; // of the full and the preview buffer
};

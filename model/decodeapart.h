#pragma once
// Decodes a picture with the image library in the program's decoder helper, a process of its own, so that
// a fault of the library in a damaged or hostile file costs that file alone: the helper starts without a
// shell, under a memory limit (what the size check allows a decode), and is killed when it takes longer
// than a time that grows with the pixels its header claims. Helpers are started ahead of their files, one
// for each file. A small picture's pixels come back through shared memory, a large one's on the helper's
// output, each read into the library's own allocation of the bitmap, which has the metadata, colour profile
// and layout the library gave.

#include "decoderwire.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

#include <atomic>
#include <utility>
#include <vector>

namespace decodeapart {

/// Called on the decoding thread for each message the library gave in the helper, in order.
using MessageHandler = decoderwire::MessageHandler;

/// What kept a decode from giving a picture, as far as it tells whose fault it is.
enum class Fault {
    None,         ///< a picture came
    File,         ///< the library died on the file or gave back what does not hold together
    Overran,      ///< the library took longer than its time: the file may be damaged, or the machine slow
    Stalled,      ///< the helper fell silent after it began to send the picture: no fault of the file
    NoPicture,    ///< the library found no picture in the file
    Memory,       ///< the decode needs more memory than a decode may take (or than the program has left)
    EndedOutside, ///< the helper was ended by another (the system short of memory, a user) before it finished
    HelperMissing, ///< the helper could not be started: the program is at fault, not the file
    Ending,        ///< the program ends (EndAll): the file was not read, and can be loaded again
    CalledOff      ///< the reader called its reads off (CCallOff): nobody waits for the file any more
};

/// Reads of one holder that it can end apart from every other read of the program (EndAll ends them all):
/// every decode and question of a file's format that a thread asks for while a CWithin of it lives answers
/// to it. End stops those under way at once, their helpers killed, and fails every later one at once
/// (Fault::CalledOff). Any thread may end it; it outlives the scopes it was given to.
class CCallOff {
  public:
    CCallOff();
    ~CCallOff();
    CCallOff(const CCallOff&) = delete;
    CCallOff& operator=(const CCallOff&) = delete;

    /// Ends the reads under way and every later one; for good.
    void End();
    bool Ended() const;
    /// What a wait on a helper watches to hear of End at once (-1: none could be made; it is then heard at
    /// the next look).
    int WakeDescriptor() const { return m_iWake; }

    /// For its life, the calling thread's reads answer to the call-off (the one before again after it).
    class CWithin {
      public:
        explicit CWithin(const CCallOff& callOff);
        ~CWithin();
        CWithin(const CWithin&) = delete;
        CWithin& operator=(const CWithin&) = delete;

      private:
        const CCallOff* m_pBefore;
    };

  private:
    std::atomic<bool> m_bEnded{false};
    int m_iWake = -1;
};

/// The bitmap the library decodes from the file (as FreeImage_Load with these arguments would give it),
/// or null. When the library gave no picture, the helper died, overran its time, could not be started or
/// sent no whole picture, the program ends or the read was called off, the result is null and failure
/// (when given) says why, as the user reads it; it stays empty otherwise. fault (when given) says what kind
/// of failure it was.
FIBITMAP* Decode(FREE_IMAGE_FORMAT format, QByteArray const& path, int flags, MessageHandler onMessage,
                 QString* failure, Fault* fault = nullptr);

/// The format of the file as the library tells it by its content (FreeImage_GetFileType), asked of a
/// helper: the library's RAW reader runs the RAW library's identification on every file no other format
/// claims and on every TIFF file. FIF_UNKNOWN when the library knows none, and when the helper gave no
/// answer: then failure (when given) says why, as the user reads it, and fault what kind of failure it
/// was, as for Decode.
FREE_IMAGE_FORMAT FileType(QByteArray const& path, QString* failure, Fault* fault = nullptr);

/// The program ends: every decode under way stops at once (its helper killed) and fails, as does every
/// one asked for from now on, until Resume. Safe to call from a signal handler.
void EndAll();
/// Decodes run again: the program's end was called off.
void Resume();
/// Whether decodes are stopped for the program's end.
bool Ending();
/// Why the calling thread's reads of files stop now: the program's end (Fault::Ending), their call-off
/// (Fault::CalledOff), or nothing (Fault::None); with text, what the user reads of it (empty for none).
/// Cheap enough for a walk over a file to ask between its blocks.
Fault Stopping(QString* text = nullptr);

/// The helper's path: beside the running executable, unless a test gave another.
QString HelperPath();
/// Test hook: the program started in the helper's place (empty: the helper). Gives the previous one.
QString SetHelperForTest(QString const& path);

/// Test hook: the seconds a decode of a file in this folder (or below it) is given, whatever size it claims,
/// so that a test of a hang need not wait the program's time; every other file keeps the program's own.
/// An empty folder: every file; 0 seconds: the program's own for all again. Gives the previous seconds.
double SetBaseSecondsForTest(double seconds, QString const& folder = QString());

/// Test hook: called on a reading thread right after it killed its helper for the program's end or its
/// call-off, with which it was (null: none). Gives the previous one.
using StopHook = void (*)(Fault halt);
StopHook SetStopHookForTest(StopHook hook);

/// Test hook: the processes of the helpers that wait ahead of their files.
std::vector<int> HelpersAheadForTest();
/// Test hook: the processes of the helpers that served the last decodes of the calling thread (a header read
/// and a decode of a file, say; at most the last eight), in order, each with whether it was one started
/// ahead of its file.
std::vector<std::pair<int, bool>> HelpersOfThreadForTest();

} // namespace decodeapart

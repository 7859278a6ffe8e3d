#pragma once
// Decodes a picture with the image library in the program's decoder helper, a process of its own, so that
// a fault of the library in a damaged or hostile file costs that file alone: the helper starts without a
// shell, under a memory limit (what the size check allows a decode), and is killed when it takes longer
// than a time that grows with the pixels its header claims. Helpers are started ahead of their files, one
// for each file. A small picture's pixels come back through shared memory, a large one's on the helper's
// output, each read into the library's own allocation of the bitmap, which has the metadata, colour profile
// and layout the library gave.

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

#include <vector>

namespace decodeapart {

/// Called on the decoding thread for each message the library gave in the helper, in order.
using MessageHandler = void (*)(FREE_IMAGE_FORMAT format, const char* message);

/// The bitmap the library decodes from the file (as FreeImage_Load with these arguments would give it),
/// or null. When the helper died, overran its time, could not be started or sent no whole picture, the
/// result is null and failure (when given) says why, as the user reads it; it stays empty otherwise.
/// helperMissing (when given) says whether the failure lies with the program, not the file: the helper
/// could not be started, or the program is ending (EndAll).
FIBITMAP* Decode(FREE_IMAGE_FORMAT format, QByteArray const& path, int flags, MessageHandler onMessage,
                 QString* failure, bool* helperMissing = nullptr);

/// The program ends: every decode under way stops at once (its helper killed) and fails, as does every
/// one asked for from now on, until Resume. Safe to call from a signal handler.
void EndAll();
/// Decodes run again: the program's end was called off.
void Resume();
/// Whether decodes are stopped for the program's end.
bool Ending();

/// The helper's path: beside the running executable, unless a test gave another.
QString HelperPath();
/// Test hook: the program started in the helper's place (empty: the helper). Gives the previous one.
QString SetHelperForTest(QString const& path);

/// Seconds every decode is given before the time its claimed size adds; a test can shorten it (0: the
/// program's own). Gives the previous setting.
double SetBaseSecondsForTest(double seconds);

/// Test hook: the processes of the helpers that wait ahead of their files.
std::vector<int> HelpersAheadForTest();

} // namespace decodeapart

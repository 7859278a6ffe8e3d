// A project's copy of a preset, matched against the tiles of the presets dock as a project is opened:
// the first byte chooses the copy's name (a built-in or a user preset) and whether its length was kept.
#include "fuzzfile.h"
#include "presetfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    static const QVector<CPresetFiles::STileKey> tiles = {
        {false, QStringLiteral("pp_v0_000001.ini"), 0, QStringLiteral("Natur")},
        {true, QStringLiteral("pp_vu_000001.ini"), 1700000000u, QStringLiteral("Mein Preset")},
        {true, QStringLiteral("pp_vu_000002.ini"), 0, QStringLiteral("A + B")},
    };
    const QString name =
        data[0] & 1 ? QStringLiteral("pp_vu_000001.ini") : QStringLiteral("pp_v0_000001.ini");
    const QString path = fuzzfile::write(name, data + 1, size - 1);
    CPresetFiles::MatchProjectCopy(tiles, path, data[0] & 2 ? qint64(size - 1) + (data[0] >> 2) - 32 : -1);
    return 0;
}

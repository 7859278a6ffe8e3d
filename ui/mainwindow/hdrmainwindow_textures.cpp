// The first program's effect textures: 45 raw 16-bit RGB pictures from the installation's "textures"
// folder, copied unchanged into the calculation core's texture slots.
#include "hdrmainwindow.h"

#include "MP_buffers.h"

#include <QFile>

#include <algorithm>
#include <cstring>

void HDRMainWindow::LoadTexture(const QString& file, int slot, int width, int height, int bytesPerPixel, int type) {
    MP_UI_AllocTextureData(slot, width, height, bytesPerPixel, type);
    auto* target = reinterpret_cast<char*>(MP_UI_GetTexturePointer(slot));
    const qint64 size = qint64(width) * height * bytesPerPixel;
    QFile data(InstallationFolder() + "/textures/" + file);
    qint64 read = 0;
    // Read straight into the slot; a longer file gives only its first bytes.
    if (data.open(QIODevice::ReadOnly) && target)
        read = std::max<qint64>(0, data.read(target, size));
    // A missing or short file must not leave the kernels reading uninitialised memory.
    if (target && read < size)
        std::memset(target + read, 0, size_t(size - read));
}

void HDRMainWindow::LoadAllTextures() {
    int slot = 1;
    const auto load = [this, &slot](const QString& file, int width, int height, int type) {
        LoadTexture(file, slot++, width, height, 6, type);
    };
    load("moon.dat", 1000, 1000, 0);
    load("structure.dat", 993, 993, 0);
    load("cubes.dat", 512, 512, 0);
    for (const char* family : {"Fabric", "crack", "paper", "metal"})
        for (int i = 1; i <= 7; ++i)
            load(QString("%1%2.dat").arg(family).arg(i, 2, 10, QChar('0')), 512, 512, 0);
    load("snow.dat", 576, 640, 1);
    const int puzzle[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                              {1024, 768}, {768, 1024}, {512, 512}};
    for (int i = 0; i < 7; ++i)
        load(QString("puzzle%1.dat").arg(i + 1), puzzle[i][0], puzzle[i][1], 0);
    for (int i = 1; i <= 6; ++i)
        load(QString("bubble%1.dat").arg(i), 128, 128, 0);
}

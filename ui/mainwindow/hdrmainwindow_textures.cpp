// The effect textures: the first program's 45 raw 16-bit RGB pictures from the installation's "textures"
// folder, copied unchanged into the calculation core's texture slots; the later program reads those and
// draws its own families only when a kernel or a thumbnail first asks for a slot.
#include "hdrmainwindow.h"

#include "MP_buffers.h"
#include "MP_later.h"
#include "buildform.h"
#include "texturedraw.h"
#include "regularfile.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

struct STexture {
    QString file;
    int slot, width, height, type;
};

// Asks the kernel to map the slot's fresh memory in one call instead of one page fault per 4 KiB while
// the file is copied into it (about 21,600 faults for all textures, each costly in a virtual machine).
// Only a hint: a kernel without it leaves the pages to be faulted in as before.
void populate(char* target, qint64 size) {
#ifndef MADV_POPULATE_WRITE
    constexpr int MADV_POPULATE_WRITE = 23;
#endif
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(target) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(target) + std::uintptr_t(size)) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

// Reads the file straight into its (already reserved) memory; a longer file gives only its first bytes. A
// missing or short file must not leave the kernels reading uninitialised memory.
void readInto(const QString& path, char* target, qint64 size) {
    populate(target, size);
    QFile data(path);
    qint64 read = 0;
    // a pipe or a device in the file's place reads as a missing file
    if (lumivo::IsRegularFile(path) && data.open(QIODevice::ReadOnly))
        read = std::max<qint64>(0, data.read(target, size));
    if (read < size)
        std::memset(target + read, 0, size_t(size - read));
}

void readIntoSlot(const QString& path, int slot, qint64 size) {
    if (auto* target = reinterpret_cast<char*>(MP_UI_GetTexturePointer(slot)))
        readInto(path, target, size);
}

// The first program's files in slot order (slots 1..45).
const std::vector<STexture>& firstProgramTextures() {
    static const std::vector<STexture> table = [] {
        std::vector<STexture> t;
        const auto add = [&t](const QString& file, int width, int height, int type) {
            t.push_back({file, int(t.size()) + 1, width, height, type});
        };
        add("moon.dat", 1000, 1000, 0);
        add("structure.dat", 993, 993, 0);
        add("cubes.dat", 512, 512, 0);
        for (const char* family : {"Fabric", "crack", "paper", "metal"})
            for (int i = 1; i <= 7; ++i)
                add(QString("%1%2.dat").arg(family).arg(i, 2, 10, QChar('0')), 512, 512, 0);
        add("snow.dat", 576, 640, 1);
        const int puzzle[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                  {1024, 768}, {768, 1024}, {512, 512}};
        for (int i = 0; i < 7; ++i)
            add(QString("puzzle%1.dat").arg(i + 1), puzzle[i][0], puzzle[i][1], 0);
        for (int i = 1; i <= 6; ++i)
            add(QString("bubble%1.dat").arg(i), 128, 128, 0);
        return t;
    }();
    return table;
}

// The later form's slot provider: a first-program slot is read from its file (zeros where the file is
// missing or short, as when loaded at start), any other slot of a drawn family is painted on all cores.
bool provideLaterTexture(int slot, MP_TextureFill* fill) {
    if (!lumivo::isLaterForm())
        return false;
    const std::vector<STexture>& table = firstProgramTextures();
    if (slot >= 1 && slot <= int(table.size())) {
        const STexture& t = table[size_t(slot - 1)];
        const qint64 size = qint64(t.width) * t.height * 6;
        auto* block = static_cast<char*>(std::malloc(size_t(size)));
        if (!block)
            return false;
        readInto(HDRMainWindow::InstallationFolder() + "/textures/" + t.file, block, size);
        *fill = {reinterpret_cast<unsigned char*>(block), t.width, t.height, t.type};
        return true;
    }
    int width = 0, height = 0;
    uint16_t* pixels = lumivo::textures::drawSlot(slot, &width, &height);
    if (!pixels)
        return false;
    *fill = {reinterpret_cast<unsigned char*>(pixels), width, height, 0};
    return true;
}

} // namespace

void HDRMainWindow::LoadTexture(const QString& file, int slot, int width, int height, int bytesPerPixel,
                                int type) {
    MP_UI_AllocTextureData(slot, width, height, bytesPerPixel, type);
    readIntoSlot(InstallationFolder() + "/textures/" + file, slot, qint64(width) * height * bytesPerPixel);
}

void HDRMainWindow::LoadAllTextures() {
    std::vector<STexture> table = firstProgramTextures();
    // The slots are reserved in table order here; the 88 MB are then read on all cores at once, since
    // copying them out of the file cache (and the first touch of the fresh memory) is most of the first
    // program's start-up. The window waits for the last file, so the slots are full before anyone can
    // choose an effect, as with a plain read.
    const QString folder = InstallationFolder() + "/textures/";
    for (const STexture& t : table)
        MP_UI_AllocTextureData(t.slot, t.width, t.height, 6, t.type);
    QtConcurrent::blockingMap(table, [&folder](const STexture& t) {
        readIntoSlot(folder + t.file, t.slot, qint64(t.width) * t.height * 6);
    });
}

void HDRMainWindow::ProvideTexturesOnFirstUse() { MP_UI_SetTextureProvider(&provideLaterTexture); }

void HDRMainWindow::PrintTextureMemory() {
    std::ostringstream line;
    line << "Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB\n";
    std::fputs(line.str().c_str(), stdout);
    std::fflush(stdout);
}

// A stand-in for another program: writes the arguments it was started with, each followed by a NUL
// byte, into the file named by LUMIVO_ARGRECORDER_OUT (written under a temporary name, then renamed, so
// a reader never sees half a list).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const char* out = std::getenv("LUMIVO_ARGRECORDER_OUT");
    if (!out)
        return 2;
    const std::string temp = std::string(out) + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
    std::fclose(f);
    return std::rename(temp.c_str(), out) == 0 ? 0 : 4;
}

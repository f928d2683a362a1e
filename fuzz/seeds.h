// Seeds that carry a target past the magic bytes of its formats. A target that includes this defines them; they are
// written into the corpus folder that libFuzzer is given, before it starts.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

std::vector<std::string> saat();

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::filesystem::path ordner = (*argv)[i];
        if ((*argv)[i][0] == '-' || !std::filesystem::is_directory(ordner))
            continue;
        int nummer = 0;
        for (const std::string& bytes : saat())
            std::ofstream(ordner / ("saat" + std::to_string(++nummer)), std::ios::binary) << bytes;
        break;
    }
    return 0;
}

// A metafile that sets its extent, selects a pen and a brush, and draws a rectangle, a polygon and a text; without and
// with the placeable header. Then one of text alone.
inline std::vector<std::string> wmf_saat() {
    using namespace std::string_literals;
    const std::string datei = "\x01\0\x09\0\0\x03\0\0\0\0\0\0\0\0\0\0\0\0"
                              "\x05\0\0\0\x0C\x02\x64\0\x64\0"
                              "\x08\0\0\0\xFA\x02\0\0\x01\0\0\0\xFF\0\0\0"
                              "\x04\0\0\0\x2D\x01\0\0"
                              "\x07\0\0\0\xFC\x02\0\0\xFF\0\0\0\0\0"
                              "\x04\0\0\0\x2D\x01\x01\0"
                              "\x07\0\0\0\x1B\x04\x5A\0\x5A\0\x0A\0\x0A\0"
                              "\x0A\0\0\0\x24\x03\x03\0\0\0\0\0\x32\0\x64\0\x64\0\0\0"
                              "\x07\0\0\0\x21\x05\x02\0Hi\x14\0\x14\0"
                              "\x03\0\0\0\0\0"s;
    // Without a window extent, so that its texts give it: a font of the symbol character set, selected, and a text.
    const std::string text = "\x01\0\x09\0\0\x03\0\0\0\0\0\0\0\0\0\0\0\0"
                             "\x1C\0\0\0\xFB\x02\xEC\xFF\0\0\0\0\0\0\x90\x01\0\0\0\x02\0\0\0\0"
                             "Formel\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                             "\x04\0\0\0\x2D\x01\0\0"
                             "\x07\0\0\0\x21\x05\x02\0a\xD7\x14\0\x0A\0"
                             "\x03\0\0\0\0\0"s;
    return {datei, "\xD7\xCD\xC6\x9A\0\0\0\0\0\0\xD0\x07\xE8\x03\xE8\x03\0\0\0\0\0\0"s + datei, text};
}

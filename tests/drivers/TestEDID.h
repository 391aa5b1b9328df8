#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A synthetic EDID of `blocks` blocks whose bytes are derived from `seed`: a base block with
// header, extension count and checksum, and CEA-861-tagged extension blocks. Different seeds
// give different base blocks; so do the extension blocks of one seed.
inline std::vector<unsigned char> MakeTestEDID(int seed, int blocks) {
    std::vector<unsigned char> edid(blocks * 128);
    for (int b = 0; b < blocks; b++) {
        unsigned char *block = edid.data() + b * 128;
        for (int i = 0; i < 127; i++)
            block[i] = (unsigned char)(seed * 31 + b * 7 + i);
        if (b == 0) {
            const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
            for (int i = 0; i < 8; i++)
                block[i] = header[i];
            block[126] = (unsigned char)(blocks - 1);
        } else {
            block[0] = 0x02;
            block[1] = 0x03;
        }
        unsigned sum = 0;
        for (int i = 0; i < 127; i++)
            sum += block[i];
        block[127] = (unsigned char)(-sum);
    }
    return edid;
}

// The EDID in a zero-filled 512-byte image.
inline std::vector<unsigned char> TestImage(const std::vector<unsigned char> &edid) {
    std::vector<unsigned char> image(512);
    for (size_t i = 0; i < edid.size() && i < image.size(); i++)
        image[i] = edid[i];
    return image;
}

// The diagnostic log's dump of `count` bytes: lines of 16 hexadecimal bytes ending in CRLF.
inline std::string HexLines(const std::vector<unsigned char> &bytes, int count) {
    std::string text;
    char hex[4];
    for (int i = 0; i < count; i++) {
        std::snprintf(hex, sizeof hex, i % 16 ? " %02X" : "%02X", bytes[i]);
        text += hex;
        if (i % 16 == 15) text += "\r\n";
    }
    return text;
}

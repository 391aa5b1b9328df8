// Every extension block of the real EDIDs in the corpus decodes, and its re-encoding equals the
// block as read except for the normalisations the editor makes on purpose:
// - CEA-861: revision written as 3; byte 3 derived from the data blocks (native count 0, basic
//   audio, underscan, YCbCr bits only beside an HDMI block); zero filler between data blocks
//   dropped and a data block running past the descriptor offset cut to it; descriptors
//   re-encoded (sync type regenerated, borders cleared), the ones that are not valid timings
//   dropped, the rest moved up behind the data blocks; byte 127 left to the display record.
// - VTB-EXT: CVT descriptors dropped; descriptors and standard timings re-encoded, invalid ones
//   (the 01 01 filler) dropped.
// - DisplayID 1.x: version 0x12, product type 0, extension count 0; empty headers dropped and a
//   block cut to the section; section checksum recomputed.
// - Default (tag 0): all zero.
// Every other block, DisplayID 2.x sections included, is carried byte for byte.

#include "model/DetailedResolutionClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/ExtensionBlockListClass.h"
#include "model/StandardResolutionClass.h"
#include "testbed/Fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The data blocks of an area with zero filler left out and an overlong last block cut.
// headerSize 1: CEA-861 (5-bit length in byte 0); 3: DisplayID (length in byte 2).
Bytes DataBlocksOf(const unsigned char *area, int size, int headerSize, bool &normalised) {
    Bytes kept;
    int p = 0;
    while (p + headerSize <= size) {
        int length = headerSize == 1 ? (area[p] & 0x1F) : area[p + 2];
        bool empty = headerSize == 1 ? area[p] == 0 : area[p] == 0 && length == 0;
        int available = size - p - headerSize;
        if (length > available) {
            length = available;
            normalised = true;
        }
        if (empty) {
            normalised = true;
        } else {
            Bytes block(area + p, area + p + headerSize + length);
            if (headerSize == 1)
                block[0] = (unsigned char)((area[p] & 0xE0) | length);
            else
                block[2] = (unsigned char)length;
            kept.insert(kept.end(), block.begin(), block.end());
        }
        p += headerSize + length;
    }
    if (p < size) normalised = true; // fewer than a header's bytes left over
    return kept;
}

// The encoder's form of each timing among `count` 18-byte descriptors, invalid ones left out.
Bytes TimingsOf(const unsigned char *area, int count, int maxTimings, bool &normalised) {
    Bytes kept;
    for (int i = 0; i < count && (int)kept.size() < 18 * maxTimings; i++) {
        DetailedResolutionClass timing(0);
        unsigned char out[18];
        if (timing.Read(area + 18 * i, 18) && timing.Write(out, 18)) {
            kept.insert(kept.end(), out, out + 18);
            if (!std::equal(out, out + 18, area + 18 * i)) normalised = true;
        } else {
            normalised = true;
        }
    }
    return kept;
}

Bytes ExpectedCEA(const Bytes &in, ExtensionBlockClass &block, bool &normalised) {
    Bytes out(128, 0);
    out[0] = 0x02;
    out[1] = 0x03;
    int d = in[2];
    Bytes blocks, timings;
    if (d >= 4) {
        blocks = DataBlocksOf(in.data() + 4, std::min(d - 4, 123), 1, normalised);
        int start = std::min(d, 127);
        timings = TimingsOf(in.data() + start, (127 - start) / 18, 6, normalised);
    }
    out[2] = (unsigned char)(4 + blocks.size());
    std::copy(blocks.begin(), blocks.end(), out.begin() + 4);
    std::copy(timings.begin(), timings.end(), out.begin() + 4 + blocks.size());
    CEADataListClass &list = block.GetCEADataList();
    if (list.HasHDMISupport()) out[3] |= in[3] & 0x30;
    if (list.HasAudio()) out[3] |= 0x40;
    if (list.HasUnderscan()) out[3] |= 0x80;
    if (!std::equal(out.begin(), out.begin() + 127, in.begin())) normalised = true;
    return out;
}

Bytes ExpectedVTB(const Bytes &in, bool &normalised) {
    Bytes out(128, 0);
    out[0] = 0x10;
    out[1] = 0x01;
    int w = in[2], y = in[3], z = in[4];
    Bytes timings = TimingsOf(in.data() + 5, std::min(18 * w, 122) / 18, 6, normalised);
    int s = std::min(5 + 18 * w + 3 * y, 127);
    Bytes codes;
    for (int i = 0; i < std::min(127 - s, 2 * z) / 2 && codes.size() < 2 * 61u; i++) {
        StandardResolutionClass code;
        unsigned char c[2];
        if (code.Read(in.data() + s + 2 * i, 2) && code.Write(c, 2))
            codes.insert(codes.end(), c, c + 2);
    }
    out[2] = (unsigned char)(timings.size() / 18);
    out[4] = (unsigned char)(codes.size() / 2);
    std::copy(timings.begin(), timings.end(), out.begin() + 5);
    std::copy(codes.begin(), codes.end(), out.begin() + 5 + timings.size());
    if (!std::equal(out.begin(), out.begin() + 127, in.begin())) normalised = true;
    return out;
}

Bytes ExpectedDisplayID(const Bytes &in, bool &normalised) {
    Bytes out(128, 0);
    out[0] = 0x70;
    out[1] = 0x12;
    Bytes blocks = DataBlocksOf(in.data() + 5, std::min<int>(in[2], 121), 3, normalised);
    out[2] = (unsigned char)blocks.size();
    std::copy(blocks.begin(), blocks.end(), out.begin() + 5);
    int sum = std::accumulate(out.begin() + 1, out.begin() + 5 + blocks.size(), 0);
    out[5 + blocks.size()] = (unsigned char)(-sum & 0xFF);
    if (!std::equal(out.begin(), out.begin() + 127, in.begin())) normalised = true;
    return out;
}

} // namespace

TEST(ExtensionBlockCorpus, ReencodingKeepsEverythingButTheNormalisations) {
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_GT(names.size(), 200u);
    int blocks = 0, cea = 0, vtb = 0, did = 0, did2 = 0, defaults = 0, passed = 0, changed = 0;
    for (const std::string &name : names) {
        Bytes edid = ReadFixture("corpus/" + name);
        for (int number = 1; (number + 1) * 128 <= (int)edid.size(); number++) {
            SCOPED_TRACE(name + " block " + std::to_string(number));
            Bytes in(edid.begin() + 128 * number, edid.begin() + 128 * (number + 1));
            ExtensionBlockClass block;
            ASSERT_TRUE(block.Read(in.data(), 128));
            Bytes out(128);
            ASSERT_TRUE(block.Write(out.data(), 128));
            bool normalised = false;
            Bytes expected;
            if (in[0] == 0x02) {
                expected = ExpectedCEA(in, block, normalised);
                cea++;
            } else if (in[0] == 0x10) {
                expected = ExpectedVTB(in, normalised);
                vtb++;
            } else if (in[0] == 0x70 && in[1] < 0x20) {
                expected = ExpectedDisplayID(in, normalised);
                // The section checksum of the result is valid.
                int n = out[2];
                EXPECT_EQ(std::accumulate(out.begin() + 1, out.begin() + 6 + n, 0) % 256, 0);
                did++;
            } else if (in[0] == 0x00) {
                expected = Bytes(128, 0);
                defaults++;
            } else if (in[0] == 0x70) {
                // Unedited 2.x sections are written as read.
                expected = in;
                did2++;
                EXPECT_EQ(block.GetType(), ExtensionBlockClass::DisplayID2);
            } else {
                expected = in;
                passed++;
                EXPECT_FALSE(block.IsKnownType());
            }
            EXPECT_EQ(out, expected);
            if (normalised) changed++;
            // A re-encoded block reads back into the same bytes.
            ExtensionBlockClass again;
            ASSERT_TRUE(again.Read(out.data(), 128));
            Bytes second(128);
            ASSERT_TRUE(again.Write(second.data(), 128));
            EXPECT_EQ(second, out);
            EXPECT_FALSE(again.CanReset());
            blocks++;
        }

        // The image's own extension count decides how many blocks the list takes, at most 3.
        if (edid.size() >= 128) {
            int present = (int)edid.size() / 128 - 1;
            int expectedCount = std::min({(int)edid[126], present, 3});
            ExtensionBlockListClass list;
            ASSERT_TRUE(list.Read(edid.data() + 126, (int)edid.size() - 126)) << name;
            EXPECT_EQ(list.GetCount(), expectedCount) << name;
            Bytes image(386, 0xEE);
            ASSERT_TRUE(list.Write(image.data(), 386));
            EXPECT_EQ(image[0], expectedCount);
        }
    }
    EXPECT_GT(cea, 100);
    EXPECT_GT(did, 20);
    EXPECT_GT(did2, 0);
    std::cout << blocks << " extension blocks: " << cea << " CEA-861, " << vtb << " VTB-EXT, "
              << did << " DisplayID 1.x, " << did2 << " DisplayID 2.x carried, " << defaults
              << " Default, " << passed << " other tags carried; " << changed
              << " changed by a normalisation\n";
}

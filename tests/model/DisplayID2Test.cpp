// DisplayID 2.x sections and their type VII timings: the encoding's limits, the section carried
// as it came until its data blocks change, the header fields kept when it is rebuilt, and faulty
// sections read without harm.

#include "model/CEADataListClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/DetailedResolutionClass.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/ExtensionBlockClass.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// 2560x1600 at 777.330 MHz, preferred, aspect 16:10: the 165 Hz panel's type VII timing.
const Bytes Panel = HexBytes("71 DC 0B 85 FF 09 9F 00 2F 80 1F 00 3F 06 83 00 3E 00 09 00");

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes TypeVIIBlock(const Bytes &timings, int revision = 0) {
    return Concat({{0x22, (unsigned char)revision, (unsigned char)timings.size()}, timings});
}

// A 2.x section: header, data blocks, section checksum (right unless `checksumError`), and a
// block checksum byte as a monitor might have it.
Bytes Section(int version, int useCase, const Bytes &blocks, int checksumError = 0) {
    Bytes b(128, 0);
    b[0] = 0x70;
    b[1] = (unsigned char)version;
    b[2] = (unsigned char)blocks.size();
    b[3] = (unsigned char)useCase;
    std::copy(blocks.begin(), blocks.end(), b.begin() + 5);
    int sum = std::accumulate(b.begin() + 1, b.begin() + 5 + blocks.size(), 0);
    b[5 + blocks.size()] = (unsigned char)((-sum + checksumError) & 0xFF);
    b[127] = 0x33;
    return b;
}

const Bytes Limits = HexBytes("25 01 09 71 DC 0B 71 DC 0B 30 A5 80");
const Bytes Vendor = HexBytes("7E 00 05 3A 02 92 00 00");

Bytes Written(ExtensionBlockClass &block) {
    Bytes out(128, 0xEE);
    EXPECT_TRUE(block.Write(out.data(), 128));
    return out;
}

int SectionSum(const Bytes &b) {
    return std::accumulate(b.begin() + 1, b.begin() + 6 + b[2], 0) % 256;
}

DetailedResolutionClass TypeVII(const Bytes &bytes) {
    DetailedResolutionClass timing(TimingGeometry::DisplayIDTypeVII);
    EXPECT_TRUE(timing.Read(bytes.data(), (int)bytes.size()));
    return timing;
}

Bytes Encoded(DetailedResolutionClass &timing) {
    Bytes out(20, 0xEE);
    EXPECT_TRUE(timing.Write(out.data(), 20));
    return out;
}

TEST(TypeVIITiming, ClockInKilohertzAndTheSameFieldsAsTypeI) {
    DetailedResolutionClass timing = TypeVII(Panel);
    EXPECT_EQ(timing.GetPClock(), 77733); // 777330 kHz
    EXPECT_EQ(timing.GetHActive(), 2560);
    EXPECT_EQ(timing.GetVActive(), 1600);
    EXPECT_TRUE(timing.GetHPolarity());
    EXPECT_FALSE(timing.GetVPolarity());
    EXPECT_TRUE(timing.IsNative());
    char text[128];
    ASSERT_TRUE(timing.GetText(text, sizeof text, "-"));
    EXPECT_STREQ(text, "2560x1600 @ 165.001 Hz (777.33 MHz) [+/-]*");
    EXPECT_EQ(Encoded(timing), Panel);
    // The type I reading of the same bytes counts the clock in 10 kHz units.
    DetailedResolutionClass typeI(TimingGeometry::DisplayID);
    ASSERT_TRUE(typeI.Read(Panel.data(), 20));
    EXPECT_EQ(typeI.GetPClock(), 777330);
}

// Each field at the largest value the encoding holds, read and written back; one past it is
// refused like any invalid value.
TEST(TypeVIITiming, EncodingLimits) {
    struct Case {
        const char *what;
        Bytes bytes;
        bool (DetailedResolutionClass::*set)(int);
        int tooLarge;
    };
    // 16-bit fields stored minus one; the front porches have 15 bits beside the polarity.
    const Bytes largest = HexBytes("FF FF FF 00 FF FF FF FF FF 7F FF 00 FF FF FF FF FF 7F FF 00");
    DetailedResolutionClass timing = TypeVII(largest);
    EXPECT_EQ(timing.GetPClock(), 1677721); // 16777216 kHz, to whole 10 kHz
    EXPECT_EQ(timing.GetHActive(), 65536);
    EXPECT_EQ(timing.GetHBlank(), 65536);
    EXPECT_EQ(timing.GetHFront(), 32768);
    EXPECT_EQ(timing.GetVActive(), 65536);
    EXPECT_TRUE(timing.IsValid());
    EXPECT_EQ(Encoded(timing), largest);
    // A clock one 10 kHz step above: type I holds it, type VII does not.
    timing.SetPClock(1677722);
    EXPECT_FALSE(timing.IsValidPClock());
    unsigned char out[20];
    EXPECT_FALSE(timing.Write(out, 20));
    timing.SetType(TimingGeometry::DisplayID);
    EXPECT_TRUE(timing.IsValidPClock());
    // A clock below 10 kHz has no model value: not read.
    DetailedResolutionClass small(TimingGeometry::DisplayIDTypeVII);
    Bytes tiny = Panel;
    tiny[0] = 8, tiny[1] = 0, tiny[2] = 0; // 9 kHz
    EXPECT_FALSE(small.Read(tiny.data(), 20));
    tiny[0] = 9; // 10 kHz
    EXPECT_TRUE(small.Read(tiny.data(), 20));
    EXPECT_EQ(small.GetPClock(), 1);
}

// What the model does not hold to the byte, the clock's last kilohertz and the aspect ratio code,
// is written as read while its values are; then it follows the model.
TEST(TypeVIITiming, KilohertzAndAspectCodeKeptWhileTheirValuesAre) {
    Bytes odd = Panel;
    odd[0] = 0x75; // 777334 kHz
    odd[3] = 0x88; // preferred, aspect "undefined"
    DetailedResolutionClass timing = TypeVII(odd);
    EXPECT_EQ(timing.GetPClock(), 77733);
    EXPECT_EQ(Encoded(timing), odd);
    timing.SetPClock(77800);
    Bytes clock = Encoded(timing);
    EXPECT_EQ(clock[0] | clock[1] << 8 | clock[2] << 16, 777999);
    EXPECT_EQ(clock[3], 0x88);
    struct Size {
        int h, v, code;
    };
    for (const Size &s : {Size{1920, 1080, 4}, Size{1920, 1200, 5}, Size{3440, 1440, 8},
                          Size{1280, 1024, 1}, Size{5120, 2160, 6}}) {
        timing.SetHActive(s.h);
        timing.SetVActive(s.v);
        EXPECT_EQ(Encoded(timing)[3], 0x80 | s.code) << s.h << "x" << s.v;
    }
    // Reset returns to the bytes as read.
    ASSERT_TRUE(timing.Reset());
    EXPECT_EQ(Encoded(timing), odd);
}

TEST(TypeVIIBlock, TimingsKeepTheirBytesAndTheRevision) {
    Bytes second = Panel;
    second[3] = 0x05; // not preferred
    Bytes in = TypeVIIBlock(Concat({Panel, second}), 0x01);
    DIDDetailedResolutionListClass list(5, DIDDetailedResolutionListClass::TypeVII);
    ASSERT_TRUE(list.Read(in.data(), (int)in.size()));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetTimingType(), TimingGeometry::DisplayIDTypeVII);
    Bytes out(in.size(), 0xEE);
    ASSERT_TRUE(list.Write(out.data(), (int)out.size()));
    EXPECT_EQ(out, in);
    // A type I block, or a type VII block of 21-byte descriptors, is not this form's.
    Bytes typeI = in;
    typeI[0] = 0x03;
    EXPECT_FALSE(list.Read(typeI.data(), (int)typeI.size()));
    Bytes wide = TypeVIIBlock(Concat({Panel, {0}}), 0x11);
    EXPECT_FALSE(list.Read(wide.data(), (int)wide.size()));
    EXPECT_EQ(DIDDetailedResolutionListClass::TypeVIIDescriptorSize(0x11), 21);
}

TEST(DisplayID2Section, NamesAndSummariesByTheKindTable) {
    struct Case {
        Bytes block;
        const char *kind;
        const char *summary;
        bool editable;
    };
    const Case cases[] = {
        {HexBytes("20 00 03 00 00 00"), "Product identification", "", false},
        {TypeVIIBlock(Concat({Panel, Panel})), "Detailed resolutions", "2 resolutions", true},
        {TypeVIIBlock(Concat({Panel, {0}}), 0x10), "Detailed resolutions", "1 resolution", false},
        {HexBytes("23 08 04 01 00 02 00"), "Type 8 resolutions", "2 resolutions", false},
        {HexBytes("23 00 03 01 02 03"), "Type 8 resolutions", "3 resolutions", false},
        {HexBytes("24 00 06 00 00 00 00 00 00"), "Type 9 resolutions", "1 resolution", false},
        {Limits, "Range limits", "48-165 Hz", true},
        {HexBytes("25 00 08 00 00 00 00 00 00 00 00"), "Other (37)", "", false},
        {HexBytes("2A 10 07 00 00 00 00 00 00 00"), "Type 10 resolutions", "1 resolution", false},
        // The kinds a window edits count from their full size.
        {HexBytes("28 00 16 80 10 10 00 FF 0E 6F 08 00 00 00 00 00 00 10 FA 00 F5 40 01 00 00 00"),
         "Tiled display topology", "2x1 (right)", true},
        {HexBytes("28 00 00"), "Other (40)", "", false},
        {HexBytes("2B 00 06 01 00 30 8F 00 00"), "Adaptive sync", "48-144 Hz", true},
        {HexBytes("2B 00 00"), "Other (43)", "", false},
        {HexBytes("2E 00 00"), "Brightness range", "", false},
        {Vendor, "Vendor-specific data", "", false},
        {HexBytes("81 00 02 41 01"), "CEA-861 data blocks", "", false},
        // Version 1 tags mean nothing in a 2.x section.
        {HexBytes("03 00 00"), "Other (3)", "", false},
        {HexBytes("30 00 00"), "Other (48)", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        DIDDataListClass list;
        list.SetSectionVersion(0x21);
        ASSERT_TRUE(list.Read(c.block.data(), (int)c.block.size()));
        ASSERT_EQ(list.GetCount(), 1);
        char kind[64], summary[64];
        ASSERT_TRUE(list.GetKindText(0, kind, sizeof kind));
        ASSERT_TRUE(list.GetSummaryText(0, summary, sizeof summary));
        EXPECT_STREQ(kind, c.kind);
        EXPECT_STREQ(summary, c.summary);
        EXPECT_EQ(list.CanEdit(0), c.editable);
    }
}

// Unchanged data blocks: the block as read, checksums, filler and faults included. After an edit:
// rebuilt with the header fields kept, the other data blocks byte for byte.
TEST(DisplayID2Section, WrittenAsReadUntilItsDataBlocksChange) {
    Bytes in = Section(0x21, 5, Concat({TypeVIIBlock(Panel), Limits, Vendor}));
    in[4] = 1;     // extension count
    in[120] = 0x9; // a stray byte after the section
    ExtensionBlockClass block;
    ASSERT_TRUE(block.Read(in.data(), 128));
    EXPECT_EQ(Written(block), in);
    EXPECT_FALSE(block.CanReset());

    DIDDataListClass &list = block.GetDIDDataList();
    DIDDetailedResolutionListClass timings(5, DIDDetailedResolutionListClass::TypeVII);
    ASSERT_TRUE(list.Get(0, timings));
    DetailedResolutionClass added = TypeVII(Panel);
    added.SetVRate(120000);
    ASSERT_TRUE(timings.Add(added));
    ASSERT_TRUE(list.Set(0, timings));
    Bytes out = Written(block);
    EXPECT_TRUE(block.CanReset());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 2), Bytes(in.begin(), in.begin() + 2));
    EXPECT_EQ(out[2], in[2] + 20);
    EXPECT_EQ(out[3], 5);
    EXPECT_EQ(out[4], 1);
    EXPECT_EQ(SectionSum(out), 0);
    Bytes firstTiming(out.begin() + 8, out.begin() + 28);
    EXPECT_EQ(firstTiming, Panel);
    Bytes rest(out.begin() + 48, out.begin() + 48 + Limits.size() + Vendor.size());
    EXPECT_EQ(rest, Concat({Limits, Vendor}));
    EXPECT_EQ(out[120], 0);
    // Reset gives the block as read again.
    ASSERT_TRUE(block.Reset());
    EXPECT_EQ(Written(block), in);
}

// A section padded with zeros after its data blocks keeps its length when an edit rebuilds it,
// so the edit changes its own bytes and the checksum alone; blocks that outgrow the padding
// lengthen the section.
TEST(DisplayID2Section, AnEditKeepsTheFillerItCameWith) {
    const int blocks = 23 + 12;
    Bytes in = Section(0x20, 2, Concat({TypeVIIBlock(Panel), Limits, Bytes(121 - blocks, 0)}));
    ExtensionBlockClass block;
    ASSERT_TRUE(block.Read(in.data(), 128));
    DIDDataListClass &list = block.GetDIDDataList();
    DynamicRangeLimitsClass limits;
    ASSERT_TRUE(list.Get(1, limits));
    ASSERT_TRUE(limits.SetMaxVRate(limits.GetMaxVRate() - 1));
    ASSERT_TRUE(list.Set(1, limits));
    Bytes out = Written(block);
    EXPECT_EQ(out[2], 121);
    EXPECT_EQ(SectionSum(out), 0);
    int changed = 0;
    for (int i = 0; i < 126; i++)
        if (out[i] != in[i]) changed++;
    EXPECT_EQ(changed, 1) << "the maximum rate's byte";

    // Deleting the limits leaves more filler, within the same length.
    ASSERT_TRUE(list.Delete(1));
    out = Written(block);
    EXPECT_EQ(out[2], 121);
    EXPECT_EQ(SectionSum(out), 0);
    EXPECT_EQ(Bytes(out.begin() + 5 + 23, out.begin() + 126), Bytes(121 - 23, 0));

    // A section that came without filler grows with its blocks.
    Bytes tight = Section(0x20, 2, TypeVIIBlock(Panel));
    ASSERT_TRUE(block.Read(tight.data(), 128));
    ASSERT_TRUE(block.GetDIDDataList().Add(limits));
    out = Written(block);
    EXPECT_EQ(out[2], 23 + 12);
    EXPECT_EQ(SectionSum(out), 0);
}

// Faulty sections are read without harm and carried as they are; an edit rebuilds them sound.
TEST(DisplayID2Section, FaultsAreCarriedUntilAnEditRebuildsTheSection) {
    Bytes wrongSum = Section(0x20, 2, Concat({TypeVIIBlock(Panel), Limits}), 1);
    Bytes pastSection = Section(0x20, 2, Concat({TypeVIIBlock(Panel), Limits}));
    pastSection[5 + 23 + 2] = 40; // the range limits claim 40 bytes, 10 are left
    Bytes pastBlock = Section(0x20, 2, Concat({TypeVIIBlock(Panel), Limits}));
    pastBlock[2] = 200; // read to the block's end: the section checksum byte reads as a tag
    for (const Bytes &in : {wrongSum, pastSection, pastBlock}) {
        ExtensionBlockClass block;
        ASSERT_TRUE(block.Read(in.data(), 128));
        EXPECT_EQ(Written(block), in);
        ASSERT_GE(block.GetDIDDataList().GetCount(), 2);
        // Deleting the timings rebuilds the section from the blocks as the list holds them.
        ASSERT_TRUE(block.GetDIDDataList().Delete(0));
        Bytes out = Written(block);
        EXPECT_LE(out[2], 121);
        EXPECT_EQ(SectionSum(out), 0);
        EXPECT_EQ(out[5], 0x25);
        EXPECT_EQ(out[7], 9);
        EXPECT_GE(out[2], 12);
    }
}

TEST(DisplayID2Section, NewBlockStartsWithAnEmptyTypeVIIBlock) {
    ExtensionBlockClass block;
    ASSERT_TRUE(block.SetType(ExtensionBlockClass::DisplayID2));
    EXPECT_EQ(block.GetType(), ExtensionBlockClass::DisplayID2);
    char text[64];
    ASSERT_TRUE(block.GetText(text, sizeof text));
    EXPECT_STREQ(text, "DisplayID 2.0: 1 data block");
    EXPECT_EQ(block.GetBytesLeft(), 118);
    EXPECT_TRUE(block.GetDIDDataList().CanEdit(0));
    Bytes out = Written(block);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), HexBytes("70 20 03 02 00 22 00 00"));
    EXPECT_EQ(SectionSum(out), 0);
    // As a version 1 block the same list is named by the 1.x table, and written as 1.2.
    ASSERT_TRUE(block.SetType(ExtensionBlockClass::DisplayID));
    out = Written(block);
    EXPECT_EQ(out[1], 0x12);
    EXPECT_FALSE(block.GetDIDDataList().CanEdit(0));
}

// The same timing in a CEA-861 data block (extended tag 34): named, summarised, edited through
// the same list with room for one timing, its revision byte kept.
TEST(CTATypeVIIBlock, OneTimingInACEADataBlock) {
    Bytes in = Concat({{0xF6, 0x22, 0x02}, Panel});
    CEADataListClass data;
    Bytes area = Concat({HexBytes("42 10 04"), in});
    ASSERT_TRUE(data.Read(area.data(), (int)area.size()));
    ASSERT_EQ(data.GetCount(), 2);
    EXPECT_EQ(data.GetKind(1), CEAKind::TypeVIITiming);
    char kind[64], summary[64];
    ASSERT_TRUE(data.GetKindText(1, kind, sizeof kind));
    ASSERT_TRUE(data.GetSummaryText(1, summary, sizeof summary));
    EXPECT_STREQ(kind, "Type 7 resolution");
    EXPECT_STREQ(summary, "1 resolution");
    EXPECT_TRUE(data.CanEdit(1));

    DIDDetailedResolutionListClass list(DIDDetailedResolutionListClass::CTACapacity,
                                        DIDDetailedResolutionListClass::CTATypeVII);
    ASSERT_TRUE(data.Get(1, list));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_FALSE(list.CanAdd());
    ASSERT_TRUE(data.Set(1, list));
    Bytes out(area.size());
    ASSERT_TRUE(data.Write(out.data(), (int)out.size()));
    EXPECT_EQ(out, area);
    // Edited: the new timing under the same header.
    DetailedResolutionClass timing = TypeVII(Panel);
    timing.SetVRate(120000);
    ASSERT_TRUE(list.Set(0, timing));
    ASSERT_TRUE(data.Set(1, list));
    ASSERT_TRUE(data.Write(out.data(), (int)out.size()));
    EXPECT_EQ(Bytes(out.begin() + 3, out.begin() + 6), HexBytes("F6 22 02"));
    EXPECT_NE(Bytes(out.begin() + 6, out.end()), Panel);
    // Too short for a timing: an extended block of its own tag, not editable.
    Bytes cut = HexBytes("E3 22 00 01");
    ASSERT_TRUE(data.Read(cut.data(), (int)cut.size()));
    EXPECT_EQ(data.GetKind(0), CEAKind::Extended);
    // An empty list still writes its header, with no timing.
    DIDDetailedResolutionListClass empty(1, DIDDetailedResolutionListClass::CTATypeVII);
    EXPECT_TRUE(WritesBlock(empty, 32, "E2 22 00"));
}

} // namespace

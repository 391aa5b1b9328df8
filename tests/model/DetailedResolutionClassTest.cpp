/*
 * Exercises DetailedResolutionClass, which holds one display timing read from an 18-byte
 * descriptor (type 0) or a 20-byte timing record (type 1), derives back porches, totals and rates
 * from it and writes it back. The tests build up in layers: reading and writing bytes, rendering
 * text, manual editing with its reset point and a clipboard shared between records, then
 * generating timings through the automatic modes 1 to 5 or the CVT, reduced-blanking and GTF
 * calculations. Vertical rates are in millihertz, horizontal rates in hertz and pixel clocks in 10
 * kHz steps, so 14850 is 148.50 MHz. Cleared fields read back as Unset or Unset64, and several
 * tests check that a failed step leaves these sentinels rather than stale numbers.
 */
#include "model/DetailedResolutionClass.h"
#include "model/Unset.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// 1920x1080, HBlank 280 (88/44), VBlank 45 (4/5), positive polarities, the given clock.
Bytes Descriptor1080(int clock, unsigned char flags = 0x1E) {
    // The clock goes into the first two bytes, low byte first, so it must fit in 16 bits. The next
    // sixteen bytes fix the sizes named above, the image size and two nonzero border bytes. The
    // last byte holds the flags, and its default of 0x1E gives both positive polarities.
    return {static_cast<unsigned char>(clock & 0xFF),
            static_cast<unsigned char>(clock >> 8),
            0x80,
            0x18,
            0x71,
            0x38,
            0x2D,
            0x40,
            0x58,
            0x2C,
            0x45,
            0x00,
            0x11,
            0x22,
            0x33,
            0x05,
            0x06,
            flags};
}

// Returns "(invalid)" when GetText refuses the record. The third argument is the text put where a
// value is unknown, as the "--" cases for the rate texts show further down.
std::string Text(DetailedResolutionClass &r) {
    char buffer[128];
    if (!r.GetText(buffer, sizeof buffer, "-")) return "(invalid)";
    return buffer;
}

// Always builds a type 0 record. A failed read is recorded as a non-fatal failure and the record
// is returned anyway, so the later checks still run and report.
DetailedResolutionClass Read18(const Bytes &bytes) {
    DetailedResolutionClass r(0);
    EXPECT_TRUE(r.Read(bytes.data(), static_cast<int>(bytes.size())));
    return r;
}

// Back porches are blanking minus front porch and sync: 280 - 88 - 44 = 148 and 45 - 4 - 5 = 36.
// Rates come from the clock over the totals: 148 500 000 Hz / (2200 × 1125) = 60 Hz, and 148 500
// 000 / 2200 = 67 500 Hz. CanReset is false because nothing has been edited since the read.
TEST(DetailedResolutionRead, DescriptorDerivesTotalsAndRates) {
    DetailedResolutionClass r = Read18(Descriptor1080(14850));
    EXPECT_EQ(r.GetHBack(), 148);
    EXPECT_EQ(r.GetVBack(), 36);
    EXPECT_EQ(r.GetHTotal(), 2200);
    EXPECT_EQ(r.GetVTotal(), 1125);
    EXPECT_EQ(r.GetActualVRate(), 60000);
    EXPECT_EQ(r.GetVRate(), 60000);
    EXPECT_EQ(r.GetActualHRate(), 67500);
    EXPECT_EQ(r.GetHRate(), 67500);
    EXPECT_EQ(r.GetPClock(), 14850);
    EXPECT_TRUE(r.IsValid());
    EXPECT_EQ(Text(r), "1920x1080 @ 60.000 Hz (148.50 MHz) [+/+]");
    EXPECT_FALSE(r.CanReset());
}

// The nominal rate is the roundest that reproduces the stored clock; the clock never changes.
TEST(DetailedResolutionRead, NominalRateSearch) {
    // The total here is 2200 × 1125 = 2 475 000 pixels. At 59940 mHz that gives 148.3515 MHz,
    // which becomes the stored 14836 only when rounded up, so that case pins upward rounding. For
    // 14835 no candidate reproduces the clock, so the truncated exact rate 59939 stays. Actual
    // rates are truncated: 148.36 MHz / 2 475 000 = 59.9434 Hz, read as 59943.
    struct Case {
        int clock;
        long long actual, nominal;
    } cases[] = {
        {14850, 60000, 60000}, // whole hertz
        {14836, 59943, 59940}, // 1000/1001 of a multiple of 30 Hz
        {14835, 59939, 59939}, // none reproduces the clock: the exact rate
        {7425, 30000, 30000},  {7418, 29971, 29970},  {5940, 24000, 24000},
        {5935, 23979, 23976},  {14826, 59903, 59900}, // a tenth of a hertz
    };
    // Each case also checks that the read left the stored clock as it was, whatever nominal rate
    // was chosen.
    for (const Case &c : cases) {
        DetailedResolutionClass r = Read18(Descriptor1080(c.clock));
        EXPECT_EQ(r.GetActualVRate(), c.actual) << c.clock;
        EXPECT_EQ(r.GetVRate(), c.nominal) << c.clock;
        EXPECT_EQ(r.GetPClock(), c.clock) << c.clock;
    }
}

// In an EDID, a zero clock marks an 18-byte descriptor that carries display data instead of a
// timing, so the read refuses it.
TEST(DetailedResolutionRead, RefusesWhatIsNotATiming) {
    Bytes display = Descriptor1080(0);
    DetailedResolutionClass r(0);
    EXPECT_FALSE(r.Read(display.data(), 18));
    Bytes ok = Descriptor1080(14850);
    // A null pointer and a buffer one byte short are refused as well. After all three failures the
    // active width is still Unset.
    EXPECT_FALSE(r.Read(nullptr, 18));
    EXPECT_FALSE(r.Read(ok.data(), 17));
    EXPECT_EQ(r.GetHActive(), Unset);
    // A type 1 record needs all 20 bytes; 19 are refused even though every byte is zero.
    DetailedResolutionClass wide(1);
    Bytes twenty(20, 0);
    EXPECT_FALSE(wide.Read(twenty.data(), 19));
    EXPECT_TRUE(wide.Read(twenty.data(), 20)); // all fields stored minus 1: a 1x1 timing
    EXPECT_EQ(wide.GetHActive(), 1);
    EXPECT_EQ(wide.GetPClock(), 1);
}

// Each case reads a 1080p descriptor with the given flags byte and checks the stereo and interlace
// state decoded from it. It then writes into a buffer pre-filled with 0xEE, so any byte left
// unwritten would show, and expects the same descriptor with the normalised flags. GetStereo
// returns the stereo bits as they sit in the byte (0x61 or 0x20), and 0 when only bit 0 is set.
TEST(DetailedResolutionWrite, DescriptorNormalisation) {
    struct Case {
        unsigned char flagsIn, flagsOut;
        int stereo;
        bool interlaced;
    } cases[] = {
        {0x1E, 0x1E, 0, false},    {0x01, 0x18, 0, false}, // bit 0 alone is no stereo mode
        {0x00, 0x18, 0, false}, // sync type is always written as digital separate
        {0x61, 0x79, 0x61, false}, {0x20, 0x38, 0x20, false}, {0x9A, 0x9A, 0, true},
    };
    for (const Case &c : cases) {
        DetailedResolutionClass r = Read18(Descriptor1080(14850, c.flagsIn));
        EXPECT_EQ(r.GetStereo(), c.stereo);
        EXPECT_EQ(r.IsInterlaced(), c.interlaced);
        Bytes out(18, 0xEE);
        ASSERT_TRUE(r.Write(out.data(), 18));
        Bytes expected = Descriptor1080(14850, c.flagsOut);
        // Image size kept, borders cleared.
        expected[15] = expected[16] = 0;
        EXPECT_EQ(out, expected) << int(c.flagsIn);
    }
    // Write refuses a buffer shorter than 18 bytes and a null pointer.
    Bytes small(17);
    DetailedResolutionClass r = Read18(Descriptor1080(14850));
    EXPECT_FALSE(r.Write(small.data(), 17));
    EXPECT_FALSE(r.Write(nullptr, 18));
}

TEST(DetailedResolutionWrite, DescriptorWritesExactly18Bytes) {
    DetailedResolutionClass r = Read18(Descriptor1080(14850));
    // A larger buffer is accepted, but bytes 18 to 23 must keep their 0xEE fill.
    Bytes out(24, 0xEE);
    ASSERT_TRUE(r.Write(out.data(), 24));
    for (int i = 18; i < 24; i++)
        EXPECT_EQ(out[i], 0xEE);
}

// A 20-byte timing at the field maxima: every number is stored minus one.
TEST(DetailedResolutionWrite, DisplayIDRoundTripAndLimits) {
    Bytes in = {0xFF, 0xFF, 0xFF, 0xF5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                0x1F, 0x00, 0x37, 0x04, 0x2C, 0x00, 0x03, 0x80, 0x04, 0x00};
    // HActive 65536, HBlank 65536, HFront 32768 (+), HSync 32, VActive 1080, VBlank 45,
    // VFront 4 (+), VSync 5, clock 16777216, native, stereo 60, interlaced, aspect bits 5.
    DetailedResolutionClass r(1);
    ASSERT_TRUE(r.Read(in.data(), 20));
    EXPECT_EQ(r.GetHActive(), 65536);
    EXPECT_EQ(r.GetHBlank(), 65536);
    EXPECT_EQ(r.GetHFront(), 32768);
    EXPECT_EQ(r.GetHSync(), 32);
    // The back porch is what the blanking leaves after the front porch and sync: 65536 - 32768 -
    // 32 = 32736, far beyond what an 18-byte descriptor holds.
    EXPECT_EQ(r.GetHBack(), 32736);
    EXPECT_TRUE(r.GetHPolarity());
    EXPECT_EQ(r.GetVFront(), 4);
    EXPECT_TRUE(r.GetVPolarity());
    EXPECT_EQ(r.GetPClock(), 16777216);
    EXPECT_TRUE(r.IsNative());
    EXPECT_EQ(r.GetStereo(), 0x60);
    EXPECT_TRUE(r.IsInterlaced());
    ASSERT_TRUE(r.IsValid());
    Bytes out(20);
    ASSERT_TRUE(r.Write(out.data(), 20));
    Bytes expected = in;
    expected[3] = 0xF0; // aspect bits are not kept
    EXPECT_EQ(out, expected);
    EXPECT_EQ(out[8], 0xFF);
    EXPECT_EQ(out[9], 0xFF); // 7F plus the polarity bit

    // 32768 is the largest front porch the record stores, so 32769 makes Write fail. A 19-byte
    // buffer is refused whatever the values.
    r.SetHFront(32769);
    EXPECT_FALSE(r.Write(out.data(), 20));
    EXPECT_FALSE(r.Write(out.data(), 19));
}

TEST(DetailedResolutionText, Texts) {
    // The text expected below is 1920x1080i at 74.25 MHz, so GetText reports an interlaced timing
    // by its frame height and marks it with "i".
    Bytes interlaced = {0x01, 0x1D, 0x80, 0x18, 0x71, 0x1C, 0x16, 0x20, 0x58,
                        0x2C, 0x25, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x9E};
    DetailedResolutionClass r = Read18(interlaced);
    EXPECT_EQ(Text(r), "1920x1080i @ 60.000 Hz (74.25 MHz) [+/+]");
    char buffer[64];
    // For an interlaced timing each getter gives the value in frame lines. With a field of front
    // porch 2, sync 5, back porch 15, blanking 22 and total 562, the porches gain half a line
    // (4.5, 30.5). Sync and active height are doubled (10, 1080), and blanking and total gain one
    // line (45, 1125).
    struct Line {
        bool (DetailedResolutionClass::*get)(char *, int);
        const char *expected;
    } lines[] = {
        {&DetailedResolutionClass::GetVActiveLinesText, "lines = 1080"},
        {&DetailedResolutionClass::GetVFrontLinesText, "lines = 4.5"},
        {&DetailedResolutionClass::GetVSyncLinesText, "lines = 10"},
        {&DetailedResolutionClass::GetVBackLinesText, "lines = 30.5"},
        {&DetailedResolutionClass::GetVBlankLinesText, "lines = 45"},
        {&DetailedResolutionClass::GetVTotalLinesText, "lines = 1125"},
    };
    for (const Line &l : lines) {
        (r.*l.get)(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, l.expected);
    }
    // For a progressive timing every getter leaves just "lines", with no count. Flags 0x18 also
    // clears both polarity bits, hence [-/-].
    DetailedResolutionClass progressive = Read18(Descriptor1080(14850, 0x18));
    for (const Line &l : lines) {
        (progressive.*l.get)(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "lines");
    }
    EXPECT_EQ(Text(progressive), "1920x1080 @ 60.000 Hz (148.50 MHz) [-/-]");
    // Flags 0x3E add bit 0x20 to the default 0x1E, and the text marks this with "(3D)".
    DetailedResolutionClass stereo = Read18(Descriptor1080(14850, 0x3E));
    EXPECT_EQ(Text(stereo), "1920x1080 @ 60.000 Hz (148.50 MHz) [+/+] (3D)");

    progressive.GetActualVRateText(buffer, sizeof buffer, "-");
    EXPECT_STREQ(buffer, "Actual: 60.000 Hz");
    progressive.GetActualHRateText(buffer, sizeof buffer, "-");
    EXPECT_STREQ(buffer, "Actual: 67.500 kHz");
    // A record never read has no valid timing, so GetText fails. The rate texts are still written,
    // with the given placeholder where the number would be.
    DetailedResolutionClass empty(0);
    EXPECT_EQ(Text(empty), "(invalid)");
    empty.GetActualVRateText(buffer, sizeof buffer, "--");
    EXPECT_STREQ(buffer, "Actual: -- Hz");
    empty.GetActualHRateText(buffer, sizeof buffer, "--");
    EXPECT_STREQ(buffer, "Actual: -- kHz");

    // The index is the timing mode that SetTiming takes, with 0 for manual entry. Any index
    // outside 0 to 5 is refused.
    const char *names[] = {"Manual",
                           "Automatic - LCD standard",
                           "Automatic - LCD native",
                           "Automatic - LCD reduced",
                           "Automatic - CRT standard",
                           "Automatic - Old standard"};
    for (int i = 0; i < 6; i++) {
        ASSERT_TRUE(empty.GetTimingText(i, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, names[i]);
    }
    EXPECT_FALSE(empty.GetTimingText(-1, buffer, sizeof buffer));
    EXPECT_FALSE(empty.GetTimingText(6, buffer, sizeof buffer));
}

TEST(DetailedResolutionEdit, ResetPoint) {
    // Moving the front porch to 100 keeps the back porch at 148, so the blanking becomes 100 + 44
    // + 148 = 292. Reset then restores every value that was read, including the vertical polarity.
    DetailedResolutionClass r = Read18(Descriptor1080(14850));
    r.SetHFront(100);
    r.SetVPolarity(false);
    EXPECT_TRUE(r.CanReset());
    EXPECT_EQ(r.GetHBlank(), 292); // back porch entered last: blanking follows
    ASSERT_TRUE(r.Reset());
    EXPECT_FALSE(r.CanReset());
    EXPECT_EQ(r.GetHFront(), 88);
    EXPECT_EQ(r.GetHBack(), 148);
    EXPECT_TRUE(r.GetVPolarity());
    EXPECT_EQ(r.GetVRate(), 60000);
    // A second read keeps the first reset point.
    Bytes other = Descriptor1080(14836);
    r.Read(other.data(), 18);
    EXPECT_TRUE(r.CanReset());
    DetailedResolutionClass fresh(0);
    EXPECT_FALSE(fresh.Reset());
}

TEST(DetailedResolutionEdit, ManualModeFollowsWhatWasEnteredLast) {
    DetailedResolutionClass r = Read18(Descriptor1080(14850));
    r.SetHTotal(2300); // total entered: back porch and blanking follow
    EXPECT_TRUE(r.IsLast(2));
    // The back porch is 2300 - 1920 - 88 - 44 = 248 and the blanking 248 + 88 + 44 = 380. The
    // clock is 2300 × 1125 × 60 Hz = 155.25 MHz.
    EXPECT_EQ(r.GetHBack(), 248);
    EXPECT_EQ(r.GetHBlank(), 380);
    EXPECT_EQ(r.GetPClock(), 15525); // refresh rate entered last (the default)
    EXPECT_EQ(r.GetVRate(), 60000);
    // The IsLast indices are 0 for back porch, 1 for blanking and 2 for total, as
    // EditsInAnAutomaticMode shows by which edit sets which.
    r.SetHBlank(280);
    EXPECT_TRUE(r.IsLast(1));
    EXPECT_EQ(r.GetHBack(), 148);
    EXPECT_EQ(r.GetHTotal(), 2200);
    // A typed pixel clock stays; both rates move to the actual ones.
    r.SetPClock(14836);
    EXPECT_TRUE(r.IsLastRate(2));
    EXPECT_EQ(r.GetPClock(), 14836);
    // Both come from the typed clock and are truncated: 148.36 MHz / 2 475 000 = 59.943 Hz, and
    // 148.36 MHz / 2200 = 67 436 Hz.
    EXPECT_EQ(r.GetVRate(), 59943);
    EXPECT_EQ(r.GetActualVRate(), 59943);
    EXPECT_EQ(r.GetHRate(), 67436);
    EXPECT_EQ(r.GetActualHRate(), 67436);
    // Entering the horizontal rate makes it the last rate (index 1; the clock is 2, the vertical
    // rate 0) and derives the clock: 67 500 × 2200 = 148.5 MHz.
    r.SetHRate(67500);
    EXPECT_TRUE(r.IsLastRate(1));
    EXPECT_EQ(r.GetPClock(), 14850);
    EXPECT_EQ(r.GetVRate(), 60000);
    // An invalid porch leaves the dependent values empty, not garbage.
    r.SetHSync(0);
    EXPECT_EQ(r.GetHTotal(), Unset);
    EXPECT_EQ(r.GetPClock(), Unset64);
    EXPECT_TRUE(r.IsRateValid()); // without a total only the entered rate is tested
    // A zero horizontal rate fails the rate test even without a total.
    r.SetHRate(0);
    EXPECT_FALSE(r.IsRateValid());
}

TEST(DetailedResolutionEdit, CopyAndPasteAcrossTypes) {
    DetailedResolutionClass plain = Read18(Descriptor1080(14850));
    DetailedResolutionClass stereo = Read18(Descriptor1080(14850, 0x3E));
    // After Copy the record equals the clipboard, so neither copying nor pasting would change
    // anything. The clipboard is not held per record: one record copies here and others paste.
    ASSERT_TRUE(stereo.Copy());
    EXPECT_FALSE(stereo.CanCopy());
    EXPECT_FALSE(stereo.CanPaste());

    // Stereo bits of the 18-byte form do not cross to a record without stereo of the other Type.
    DetailedResolutionClass wide(1);
    EXPECT_TRUE(wide.CanPaste());
    // Pasting into a type 1 record takes the active size and the rate, but not the 18-byte stereo
    // bits.
    ASSERT_TRUE(wide.Paste());
    EXPECT_EQ(wide.GetStereo(), 0);
    EXPECT_EQ(wide.GetHActive(), 1920);
    EXPECT_EQ(wide.GetVRate(), 60000);
    EXPECT_TRUE(wide.IsValid());
    EXPECT_TRUE(wide.CanCopy()); // the Types differ and the slot has stereo

    // A timing without stereo clears the stereo of a record of the other Type.
    ASSERT_TRUE(plain.Copy());
    Bytes in(20, 0);
    // Byte 3 set to 0x40 gives the otherwise zero type 1 record a nonzero stereo value, which the
    // paste must then clear.
    in[3] = 0x40;
    DetailedResolutionClass wideStereo(1);
    ASSERT_TRUE(wideStereo.Read(in.data(), 20));
    ASSERT_TRUE(wideStereo.Paste());
    EXPECT_EQ(wideStereo.GetStereo(), 0);
    EXPECT_FALSE(wideStereo.CanPaste());
    // Type alone is no difference for copying.
    EXPECT_FALSE(wideStereo.CanCopy());

    // An 18-byte record ignores a difference in the native flag only.
    wide.SetNative(true);
    ASSERT_TRUE(wide.Copy());
    // The clipboard now differs from plain only in the native flag, which a type 0 record ignores,
    // so there is nothing to paste. The paste leaves plain non-native, and plain then differs from
    // the clipboard, so it can copy.
    EXPECT_FALSE(plain.CanPaste());
    ASSERT_TRUE(plain.Paste());
    EXPECT_FALSE(plain.IsNative());
    EXPECT_TRUE(plain.CanCopy());

    DetailedResolutionClass invalid(0);
    EXPECT_FALSE(invalid.CanCopy());
    EXPECT_FALSE(invalid.Copy());
}

// ---- Timing generation ----

enum Procedure { CVT = -1, CVTReduced = -2, GTF = -3 };

// The expected fields of one generated timing. A positive procedure selects a mode through
// SetTiming, and a negative one selects one of the generators in the enum.
struct GenCase {
    int procedure; // a timing mode 1..5, or one generator alone
    int type;
    int hActive, vActive;
    long long vRate;
    int hFront, hSync, hBack, hTotal;
    int vFront, vSync, vBack, vTotal;
    long long pClock;
    bool hPositive, vPositive;
};

// Sets the requested size and vertical rate, then runs the chosen procedure. For a timing mode,
// the result is whether a pixel clock came out, since the return value of SetTiming is not looked
// at.
DetailedResolutionClass Generate(const GenCase &c, bool &result) {
    DetailedResolutionClass r(c.type);
    r.SetHActive(c.hActive);
    r.SetVActive(c.vActive);
    r.SetVRate(c.vRate);
    switch (c.procedure) {
    case CVT: result = r.CalcCVT(); break;
    case CVTReduced: result = r.CalcCVTReduced(); break;
    case GTF: result = r.CalcGTF(); break;
    default:
        r.SetTiming(c.procedure);
        result = r.GetPClock() != Unset64;
        break;
    }
    return r;
}

// Compares every generated field, including both polarities; the label names the case in the
// failure output.
void ExpectTiming(const DetailedResolutionClass &r, const GenCase &c, const std::string &label) {
    EXPECT_EQ(r.GetHFront(), c.hFront) << label;
    EXPECT_EQ(r.GetHSync(), c.hSync) << label;
    EXPECT_EQ(r.GetHBack(), c.hBack) << label;
    EXPECT_EQ(r.GetHTotal(), c.hTotal) << label;
    EXPECT_EQ(r.GetVFront(), c.vFront) << label;
    EXPECT_EQ(r.GetVSync(), c.vSync) << label;
    EXPECT_EQ(r.GetVBack(), c.vBack) << label;
    EXPECT_EQ(r.GetVTotal(), c.vTotal) << label;
    EXPECT_EQ(r.GetPClock(), c.pClock) << label;
    EXPECT_EQ(r.GetHPolarity(), c.hPositive) << label;
    EXPECT_EQ(r.GetVPolarity(), c.vPositive) << label;
}

// CVT rounds the clock down to a 0.25 MHz step: 2576 × 1120 × 60 Hz = 173.11 MHz gives 17300, and
// reduced blanking's 2080 × 1235 × 60 Hz = 154.13 MHz gives 15400. In every mode case the clock is
// instead the exact one rounded up to 10 kHz: 1760 × 926 × 75 Hz = 122.232 MHz is stored as 12224.
// The 3840x2160 case uses a type 1 record because its 1016.13 MHz clock does not fit 18 bytes.
TEST(TimingCalculation, WorkedExamples) {
    const GenCase cases[] = {
        {CVT, 0, 1920, 1080, 60000, 128, 200, 328, 2576, 3, 5, 32, 1120, 17300, false, true},
        {CVTReduced, 0, 1920, 1200, 60000, 48, 32, 80, 2080, 3, 6, 26, 1235, 15400, true, false},
        {GTF, 0, 1920, 1080, 60000, 120, 208, 328, 2576, 1, 3, 34, 1118, 17280, false, true},
        // LCD standard: the exact clock for the requested rate, rounded up.
        {1, 0, 1920, 1200, 60000, 48, 32, 80, 2080, 3, 6, 26, 1235, 15413, true, false},
        {1, 0, 1920, 1080, 60000, 88, 44, 148, 2200, 4, 5, 36, 1125, 14850, true, true},
        {1, 0, 640, 480, 62000, 16, 96, 48, 800, 10, 2, 33, 525, 2604, false, false},
        // LCD native: the native blanking, the clock follows the rate.
        {2, 0, 1920, 1080, 75000, 88, 44, 148, 2200, 4, 5, 36, 1125, 18563, true, true},
        {2, 0, 1600, 900, 75000, 48, 32, 80, 1760, 3, 5, 18, 926, 12224, true, false},
        {4, 0, 1280, 1024, 75000, 88, 136, 224, 1728, 3, 7, 38, 1072, 13894, false, true},
        // LCD reduced: the ladder of blanking reductions.
        {3, 0, 1920, 1080, 75000, 24, 32, 32, 2008, 3, 5, 5, 1093, 16461, true, true},
        {3, 0, 1920, 1080, 144000, 24, 32, 32, 2008, 3, 5, 10, 1098, 31749, true, true},
        {3, 0, 2560, 1440, 120000, 48, 32, 64, 2704, 2, 2, 2, 1446, 46920, true, false},
        {3, 0, 2560, 1440, 144000, 4, 16, 2, 2582, 1, 1, 7, 1449, 53875, true, true},
        {3, 1, 3840, 2160, 120000, 16, 24, 24, 3904, 3, 3, 3, 2169, 101614, true, true},
    };
    for (const GenCase &c : cases) {
        std::string label = std::to_string(c.procedure) + " " + std::to_string(c.hActive) + "x" +
                            std::to_string(c.vActive) + "@" + std::to_string(c.vRate);
        bool result = false;
        DetailedResolutionClass r = Generate(c, result);
        EXPECT_TRUE(result) << label;
        ExpectTiming(r, c, label);
    }
}

// 154.13 MHz / (2080 × 1235) = 60.0008 Hz, which truncates to the requested 60000 mHz. So the
// rounded-up clock still reports the requested rate as actual.
TEST(TimingCalculation, LCDStandardRateValidAndActual) {
    DetailedResolutionClass r(0);
    r.SetHActive(1920);
    r.SetVActive(1200);
    r.SetVRate(60000);
    r.SetTiming(1);
    EXPECT_EQ(r.GetActualVRate(), 60000);
    EXPECT_EQ(r.GetVRate(), 60000);
    EXPECT_EQ(r.GetHRate(), r.GetActualHRate());
    EXPECT_TRUE(r.IsRateValid());
    EXPECT_TRUE(r.IsValid());
}

// A generated clock above 655.35 MHz does not fit an 18-byte descriptor: the mode fails and the
// generated fields are cleared; the request stays.
TEST(TimingCalculation, ClockBeyondTheDescriptorClearsTheTiming) {
    // This is the same request that yields 1016.13 MHz for type 1 in WorkedExamples; a type 0
    // record cannot store that clock.
    DetailedResolutionClass r(0);
    r.SetHActive(3840);
    r.SetVActive(2160);
    r.SetVRate(120000);
    r.SetTiming(3);
    EXPECT_FALSE(r.Recalculate());
    EXPECT_EQ(r.GetHFront(), Unset);
    EXPECT_EQ(r.GetVTotal(), Unset);
    EXPECT_EQ(r.GetPClock(), Unset64);
    EXPECT_EQ(r.GetActualVRate(), Unset64);
    EXPECT_EQ(r.GetHActive(), 3840);
    EXPECT_EQ(r.GetVRate(), 120000);
    EXPECT_FALSE(r.IsRateValid());
}

TEST(TimingCalculation, LCDReducedAtLowRatesIsLCDStandardWithoutTheTable) {
    // Both records are type 1, the case the test name calls without the table. Every rate stays at
    // or below 60.5 Hz, and there mode 3 must give the same totals and clock as mode 1.
    const int sizes[][2] = {{1920, 1200}, {1600, 900}, {1024, 768}, {2560, 1440}, {3840, 2400}};
    const long long rates[] = {24000, 50000, 59940, 60500};
    for (auto &size : sizes) {
        for (long long rate : rates) {
            DetailedResolutionClass reduced(1), standard(1);
            for (DetailedResolutionClass *r : {&reduced, &standard}) {
                r->SetHActive(size[0]);
                r->SetVActive(size[1]);
                r->SetVRate(rate);
            }
            reduced.SetTiming(3);
            standard.SetTiming(1);
            std::string label = std::to_string(size[0]) + "@" + std::to_string(rate);
            EXPECT_EQ(reduced.GetHTotal(), standard.GetHTotal()) << label;
            EXPECT_EQ(reduced.GetVBack(), standard.GetVBack()) << label;
            EXPECT_EQ(reduced.GetVTotal(), standard.GetVTotal()) << label;
            EXPECT_EQ(reduced.GetPClock(), standard.GetPClock()) << label;
        }
    }
    // With the table, LCD standard takes the television timing; LCD reduced does not.
    DetailedResolutionClass reduced(0);
    reduced.SetHActive(1920);
    reduced.SetVActive(1080);
    reduced.SetVRate(60000);
    reduced.SetTiming(3);
    // For the same request mode 1 gives 2200 in WorkedExamples.
    EXPECT_EQ(reduced.GetHTotal(), 2080);
}

TEST(TimingCalculation, InterlaceToggling) {
    // Halving to fields changes the active height from 1080 to 540, the front porch from 4 to 2
    // and the back porch from 36 to 15, keeps sync at 5 and gives a total of 562. The clock counts
    // frames of 2 × 562 + 1 = 1125 lines at 30 Hz: 2200 × 1125 × 30 = 74.25 MHz, so the 60 Hz
    // field rate stays. Switching back restores the frame values exactly.
    DetailedResolutionClass r = Read18(Descriptor1080(14850));
    ASSERT_TRUE(r.SetInterlaced(true));
    EXPECT_EQ(r.GetVActive(), 540);
    EXPECT_EQ(r.GetVFront(), 2);
    EXPECT_EQ(r.GetVSync(), 5);
    EXPECT_EQ(r.GetVBack(), 15);
    EXPECT_EQ(r.GetVTotal(), 562);
    EXPECT_EQ(r.GetVRate(), 60000);
    EXPECT_EQ(r.GetPClock(), 7425);
    ASSERT_TRUE(r.SetInterlaced(false));
    EXPECT_EQ(r.GetVActive(), 1080);
    EXPECT_EQ(r.GetVBack(), 36);
    EXPECT_EQ(r.GetPClock(), 14850);

    // A progressive timing below 45 Hz doubles its rate: 30 Hz frames become 60 Hz fields.
    Bytes at30 = Descriptor1080(7425);
    DetailedResolutionClass slow = Read18(at30);
    EXPECT_EQ(slow.GetVRate(), 30000);
    slow.SetInterlaced(true);
    EXPECT_EQ(slow.GetVRate(), 60000);
    EXPECT_EQ(slow.GetVActive(), 540);

    // Other sizes: halved when tall enough for the width, doubled going back.
    struct Case {
        int hActive, vActive, halved;
    } cases[] = {
        {1280, 1024, 512}, {1440, 480, 240}, {1440, 576, 288}, {1920, 600, 600}, {800, 600, 300}};
    for (const Case &c : cases) {
        // Type 1 records with no timing yet, so only the active height is in play. 1920x600 keeps
        // its 600 lines while the others halve.
        DetailedResolutionClass p(1);
        p.SetHActive(c.hActive);
        p.SetVActive(c.vActive);
        p.SetInterlaced(true);
        EXPECT_EQ(p.GetVActive(), c.halved) << c.hActive << "x" << c.vActive;
    }
    // Interlace is switched on before any size, so the sizes entered are field sizes. 2047 doubles
    // to 4094 when switching back to progressive.
    DetailedResolutionClass field(0);
    field.SetInterlaced(true);
    field.SetHActive(1920);
    field.SetVActive(2047);
    field.SetInterlaced(false);
    EXPECT_EQ(field.GetVActive(), 4094);
    field.SetInterlaced(true);
    field.SetVActive(2048); // twice would exceed the 18-byte limit
    field.SetInterlaced(false);
    EXPECT_EQ(field.GetVActive(), 2048);
}

// Each case starts from a wrong clock and a 75 Hz rate, and both are replaced. The result is a
// manual timing whose vertical rate equals its actual one, with nothing to reset. As examples,
// 85.50 MHz / (1792 × 798) = 59.789 Hz, 154.00 MHz / (2080 × 1235) = 59.950 Hz and 109.00 MHz /
// (1712 × 1063) = 59.894 Hz.
TEST(TimingCalculation, NativeDefaults) {
    struct Case {
        int hActive, vActive;
        int hSync; // of the loaded timing
        bool digital;
        long long vRate, pClock;
        int hTotal, vTotal;
    } cases[] = {
        {1920, 1080, 44, true, 60000, 14850, 2200, 1125},   // native table
        {1366, 768, 143, false, 59789, 8550, 1792, 798},    // native table, its own rate
        {1920, 1200, 32, true, 59950, 15400, 2080, 1235},   // reduced blanking, clock to 0.25 MHz
        {1280, 1024, 112, false, 59894, 10900, 1712, 1063}, // analog, wide sync: CVT
    };
    for (const Case &c : cases) {
        DetailedResolutionClass r(0);
        r.SetHActive(c.hActive);
        r.SetVActive(c.vActive);
        r.SetHSync(c.hSync);
        r.SetPClock(12345);
        r.SetVRate(75000);
        ASSERT_TRUE(r.SetNativeDefaults(c.digital));
        std::string label = std::to_string(c.hActive) + "x" + std::to_string(c.vActive);
        EXPECT_EQ(r.GetPClock(), c.pClock) << label;
        EXPECT_EQ(r.GetHTotal(), c.hTotal) << label;
        EXPECT_EQ(r.GetVTotal(), c.vTotal) << label;
        EXPECT_EQ(r.GetVRate(), c.vRate) << label;
        EXPECT_EQ(r.GetVRate(), r.GetActualVRate()) << label;
        EXPECT_EQ(r.GetTiming(), 0) << label;
        EXPECT_FALSE(r.CanReset()) << label;
    }
    // A record never given a size gets no defaults.
    DetailedResolutionClass empty(0);
    EXPECT_FALSE(empty.SetNativeDefaults(true));
}

// A new timing of a native size takes that timing whole: its blanking, polarities and the clock
// of its own rate (the television clocks of 594, 148.5, 74.25, 27, 85.5 and 25.2 MHz).
TEST(TimingCalculation, NativeTableRows) {
    struct Case {
        int hActive, vActive;
        bool interlaced;
        int hFront, hSync, hBack, vFront, vSync, vBack;
        bool positive;
        long long pClock;
    } cases[] = {
        {3840, 2160, false, 176, 88, 296, 8, 10, 72, true, 59400},
        {1920, 1080, false, 88, 44, 148, 4, 5, 36, true, 14850},
        {1920, 540, true, 88, 44, 148, 2, 5, 15, true, 7425},
        {1440, 288, true, 24, 126, 138, 2, 3, 19, false, 2700},
        {1440, 240, true, 38, 124, 114, 4, 3, 15, false, 2700},
        {1366, 768, false, 70, 143, 213, 3, 3, 24, true, 8550},
        {1360, 768, false, 64, 112, 256, 3, 6, 18, true, 8550},
        {1280, 720, false, 110, 40, 220, 5, 5, 20, true, 7425},
        {720, 576, false, 12, 64, 68, 5, 5, 39, false, 2700},
        {720, 480, false, 16, 62, 60, 9, 6, 30, false, 2700},
        {640, 480, false, 16, 96, 48, 10, 2, 33, false, 2520},
    };
    // Each row's own clock overrides the 75 Hz request. Interlace is set first, so the two
    // interlaced rows are looked up by field size. Expected totals are the active size plus the
    // three porches, and both polarities share one flag.
    for (const Case &c : cases) {
        DetailedResolutionClass r(0);
        r.SetInterlaced(c.interlaced);
        r.SetHActive(c.hActive);
        r.SetVActive(c.vActive);
        r.SetVRate(75000);
        ASSERT_TRUE(r.SetNativeDefaults(true));
        std::string label = std::to_string(c.hActive) + "x" + std::to_string(c.vActive);
        ExpectTiming(r,
                     {0, 0, c.hActive, c.vActive, 0, c.hFront, c.hSync, c.hBack,
                      c.hActive + c.hFront + c.hSync + c.hBack, c.vFront, c.vSync, c.vBack,
                      c.vActive + c.vFront + c.vSync + c.vBack, c.pClock, c.positive, c.positive},
                     label);
    }
}

// Setters accept any value; no sequence may make a recalculation divide by zero or overflow
// (the sanitizer build aborts on either), and a mode that cannot produce a timing clears it.
TEST(TimingCalculation, ExtremeValuesNeverBreakTheCalculation) {
    // The values cover the sentinels, negatives, zero, small counts and the field limits. The
    // rates likewise bracket the thresholds checked at the end of the test.
    const int ints[] = {INT_MIN, Unset, -1, 0, 1, 2, 7, 480, 4095, 65536, 65537, INT_MAX};
    const long long rates[] = {LLONG_MIN, Unset64, -1,      0,        1,        999,
                               60000,     1818182, 2173914, 10000000, 10000001, LLONG_MAX};
    // Timing 6 lies past the named modes 0 to 5. Each value goes through a first generation pass,
    // then the manual setters, the text getters, Derive and Write.
    for (int type = 0; type <= 1; type++) {
        for (int timing = 0; timing <= 6; timing++) {
            for (int a : ints) {
                for (long long rate : rates) {
                    DetailedResolutionClass r(type);
                    r.SetHActive(a);
                    r.SetVActive(1080);
                    r.SetVRate(rate);
                    r.SetTiming(timing);
                    r.SetVActive(a);
                    r.SetInterlaced(true);
                    r.SetHRate(rate);
                    r.SetTiming(timing);
                    bool ok = r.Recalculate();
                    // A mode that fails must leave its generated fields cleared, and modes 1 to 5
                    // that succeed must give a valid rate. Timing 6 is held only to the first
                    // rule.
                    if (timing >= 1 && !ok) {
                        EXPECT_EQ(r.GetHFront(), Unset);
                        EXPECT_EQ(r.GetPClock(), Unset64);
                    }
                    if (timing >= 1 && timing <= 5 && ok) {
                        EXPECT_TRUE(r.IsRateValid());
                    }
                    r.SetTiming(0);
                    r.SetHFront(a);
                    r.SetHSync(a);
                    r.SetHTotal(a);
                    r.SetVBlank(a);
                    r.SetPClock(rate);
                    r.SetHBack(a);
                    r.SetVBack(a);
                    r.SetLastRate(0);
                    r.SetVRate(rate);
                    r.SetInterlaced(false);
                    r.Recalculate();
                    char buffer[128];
                    r.GetText(buffer, sizeof buffer, "-");
                    r.GetVTotalLinesText(buffer, sizeof buffer);
                    r.Derive();
                    r.SetLast(a);
                    r.SetLastRate(a);
                    r.Recalculate();
                    // SetType accepts any value, but Write must succeed only for types 0 to 2 on a
                    // valid record. The 20-byte buffer is large enough for either form.
                    r.SetType(a);
                    unsigned char bytes[20];
                    EXPECT_EQ(r.Write(bytes, sizeof bytes), r.IsValid() && a >= 0 && a <= 2);
                    r.CanInterlace();
                    r.CanCopy();
                }
            }
        }
    }
    // Rates at which the period estimates are no longer positive: above 1818181 mHz for CVT and
    // GTF, above 2173913 mHz for reduced blanking.
    struct High {
        int timing;
        long long rate;
    } highs[] = {{4, 1818182}, {5, 1818182}, {4, 10000000}, {5, 10000000},
                 {1, 2173914}, {3, 2173914}, {1, 10000000}, {3, 10000000}};
    // A 64x1 type 1 record is tried at each threshold rate and far above it, and Recalculate must
    // fail and leave the total Unset. Modes 4 and 5 share the lower limit, and modes 1 and 3 the
    // higher one.
    for (const High &high : highs) {
        int timing = high.timing;
        long long rate = high.rate;
        {
            DetailedResolutionClass r(1);
            r.SetHActive(64);
            r.SetVActive(1);
            r.SetVRate(rate);
            r.SetTiming(timing);
            EXPECT_FALSE(r.Recalculate()) << timing << " " << rate;
            EXPECT_EQ(r.GetHTotal(), Unset);
        }
    }
}

} // namespace

namespace {

// Interlaced television timings come from the table by field size and field rate.
TEST(TimingCalculation, InterlacedTableRows) {
    // Mode 1 and mode 2 requests at field size find the television rows. 1440x240 at 59.94 Hz has
    // 1716 × (2 × 262 + 1) = 900 900 pixels per frame, which at 29.97 frames per second is about
    // 27 MHz. 1920x540 at 50 Hz keeps 74.25 MHz with a wider total: 2640 × 1125 × 25 = 74.25 MHz.
    struct Case {
        int timing, hActive, vActive;
        long long vRate;
        int hTotal, vFront, vBack, vTotal;
        long long pClock;
    } cases[] = {
        {1, 1440, 240, 59940, 1716, 4, 15, 262, 2700},
        {1, 1920, 540, 60000, 2200, 2, 15, 562, 7425},
        {1, 1920, 540, 50000, 2640, 2, 15, 562, 7425},
        {2, 1440, 288, 50000, 1728, 2, 19, 312, 2700},
    };
    for (const Case &c : cases) {
        DetailedResolutionClass r(0);
        r.SetInterlaced(true);
        r.SetHActive(c.hActive);
        r.SetVActive(c.vActive);
        r.SetVRate(c.vRate);
        r.SetTiming(c.timing);
        std::string label = std::to_string(c.hActive) + "x" + std::to_string(c.vActive) + "i";
        EXPECT_EQ(r.GetHTotal(), c.hTotal) << label;
        EXPECT_EQ(r.GetVFront(), c.vFront) << label;
        EXPECT_EQ(r.GetVBack(), c.vBack) << label;
        EXPECT_EQ(r.GetVTotal(), c.vTotal) << label;
        EXPECT_EQ(r.GetPClock(), c.pClock) << label;
        EXPECT_TRUE(r.IsValid()) << label;
    }
}

// Which edits fall back to manual timing and which regenerate the automatic one.
TEST(TimingCalculation, EditsInAnAutomaticMode) {
    using Edit = bool (*)(DetailedResolutionClass &);
    // Each case starts from mode 4 at 1920x1080@60, checked to give the 2576 total, applies one
    // edit and checks the mode and the last-entered markers afterwards. Size, rate, clock and
    // native edits keep mode 4, while porch, blanking, total, polarity and marker edits switch to
    // manual. For Last, 1 is blanking and 2 is total; for LastRate, 1 is the horizontal rate and 2
    // the clock.
    struct Case {
        const char *name;
        Edit edit;
        int timing;   // afterwards
        int last;     // afterwards
        int lastRate; // afterwards
    } cases[] = {
        {"HActive", [](DetailedResolutionClass &r) { return r.SetHActive(1680); }, 4, 0, 0},
        {"VActive", [](DetailedResolutionClass &r) { return r.SetVActive(1050); }, 4, 0, 0},
        {"VRate", [](DetailedResolutionClass &r) { return r.SetVRate(75000); }, 4, 0, 0},
        {"HRate", [](DetailedResolutionClass &r) { return r.SetHRate(80000); }, 4, 0, 1},
        {"PClock", [](DetailedResolutionClass &r) { return r.SetPClock(20000); }, 4, 0, 2},
        {"HFront", [](DetailedResolutionClass &r) { return r.SetHFront(50); }, 0, 0, 0},
        {"VSync", [](DetailedResolutionClass &r) { return r.SetVSync(4); }, 0, 0, 0},
        {"HBlank", [](DetailedResolutionClass &r) { return r.SetHBlank(300); }, 0, 1, 0},
        {"VTotal", [](DetailedResolutionClass &r) { return r.SetVTotal(1100); }, 0, 2, 0},
        {"VBack", [](DetailedResolutionClass &r) { return r.SetVBack(30); }, 0, 0, 0},
        {"HPolarity", [](DetailedResolutionClass &r) { return r.SetHPolarity(true); }, 0, 0, 0},
        {"Last", [](DetailedResolutionClass &r) { return r.SetLast(2); }, 0, 2, 0},
        {"LastRate", [](DetailedResolutionClass &r) { return r.SetLastRate(1); }, 0, 0, 1},
        {"Native", [](DetailedResolutionClass &r) { return r.SetNative(true); }, 4, 0, 0},
    };
    for (const Case &c : cases) {
        DetailedResolutionClass r(0);
        r.SetHActive(1920);
        r.SetVActive(1080);
        r.SetVRate(60000);
        r.SetTiming(4);
        ASSERT_EQ(r.GetHTotal(), 2576);
        ASSERT_TRUE(c.edit(r)) << c.name;
        EXPECT_EQ(r.GetTiming(), c.timing) << c.name;
        EXPECT_TRUE(r.IsLast(c.last)) << c.name;
        EXPECT_TRUE(r.IsLastRate(c.lastRate)) << c.name;
    }
    // Editing the active size in an automatic mode regenerates the whole timing.
    DetailedResolutionClass r(0);
    r.SetHActive(1920);
    r.SetVActive(1080);
    r.SetVRate(60000);
    r.SetTiming(4);
    // Raising the height to 1200 runs mode 4's generator again, which gives totals of 2592 and
    // 1245.
    r.SetVActive(1200);
    EXPECT_EQ(r.GetTiming(), 4);
    EXPECT_EQ(r.GetVSync(), 6); // 16:10
    EXPECT_EQ(r.GetHTotal(), 2592);
    EXPECT_EQ(r.GetVTotal(), 1245);
}

} // namespace

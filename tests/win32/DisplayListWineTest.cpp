/*
 * Seeds three displays under one device of the prefix's registry: an Acer with a recorded EDID, a
 * Dell with an override of its own bytes, and one with no EDID at all. It loads them through
 * DisplayListClass, which reads the real registry, the system monitor query and the system library
 * loader and writes to the fixture's log. The test checks captions, activity, overrides and the
 * log entries, then edits the Acer, marks the Dell for deletion and saves. Last, it reads the keys
 * back to see what the save wrote and removed.
 */
#include "SeededDisplays.h"
#include "platform/win32/SystemLibraryLoaderClass.h"
#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Steps through the captions until GetText returns false and returns the first record whose
// caption contains `name`, or nullptr when none does.
DisplayClass *Find(DisplayListClass &list, const char *name) {
    char caption[256];
    for (int i = 0; list.GetText(i, caption, sizeof caption); i++)
        if (std::string(caption).find(name) != std::string::npos) return list.Get(i);
    return nullptr;
}

TEST_F(SeededDisplays, LoadEditSaveAgainstTheRealRegistry) {
    Bytes acer = CorpusEDID("ACR00A0_0C4C080FE78C.bin");
    Bytes dell = CorpusEDID("DEL408E_B23CB4E2ADAC.bin");
    ASSERT_FALSE(acer.empty());
    ASSERT_FALSE(dell.empty());
    AddDisplay(DeviceA, "1&1", "x;Zentrel Test Acer", acer);
    AddDisplay(DeviceA, "1&2", "x;Zentrel Test Dell", dell);
    AddOverride(DeviceA, "1&2", dell);
    // An empty EDID: such a display must not become a record.
    AddDisplay(DeviceA, "1&3", "x;Zentrel Test Nothing", {});

    Win32RegistryClass registry;
    SystemMonitorInterfaceClass monitors;
    SystemLibraryLoaderClass libraries;
    // The list writes its log to the fixture's log path, which LogText reads back below.
    DisplayListClass list(registry, monitors, libraries, Log.c_str());
    ASSERT_TRUE(list.Load());

    // Captions show the EDID's own name; the product IDs tell the records apart.
    DisplayClass *acerRecord = Find(list, "ACR00A0 - ");
    DisplayClass *dellRecord = Find(list, "DEL408E - ");
    ASSERT_NE(acerRecord, nullptr);
    ASSERT_NE(dellRecord, nullptr);
    EXPECT_EQ(Find(list, "Zentrel Test Nothing"), nullptr);
    EXPECT_FALSE(acerRecord->IsActive());
    EXPECT_FALSE(acerRecord->HasOverride());
    EXPECT_TRUE(dellRecord->HasOverride());
    // The prefix's own monitor is present and listed first with the default identity.
    ASSERT_GE(list.GetCount(), 3);
    char first[256];
    list.GetText(0, first, sizeof first);
    EXPECT_EQ(std::string(first).find("PNP09FF - "), 0u) << first;
    EXPECT_TRUE(list.Get(0)->IsActive());

    // Each record's entry is in the log: its caption, then its recorded base block.
    std::string log = LogText();
    // Builds the expected entry: the caption, then the 128-byte base block as 8 rows of 16
    // uppercase hex bytes, with CRLF line ends. Row 1 covers bytes 16 to 31; a row is 47
    // characters, so the 64-byte buffer holds it.
    for (DisplayClass *record : {acerRecord, dellRecord}) {
        char caption[256], line[64];
        record->GetText(caption, sizeof caption, true);
        std::string entry = std::string(caption) + "\r\n";
        const unsigned char *block = record->GetRegistryEDID();
        for (int row = 0; row < 8; row++) {
            int at = std::snprintf(line, sizeof line, "%02X", block[row * 16]);
            for (int i = 1; i < 16; i++)
                at += std::snprintf(line + at, sizeof line - at, " %02X", block[row * 16 + i]);
            entry += std::string(line) + "\r\n";
        }
        EXPECT_NE(log.find(entry), std::string::npos) << caption;
    }

    // Whichever selection is possible, the Acer's established resolutions change, so the save has
    // an override to write.
    EstablishedResolutionListClass &established = acerRecord->GetEstablishedResolutions();
    if (established.CanSelectAll())
        established.SelectAll();
    else
        established.SelectNone();
    // After the save, the Dell should have neither its override block nor its recorded EDID.
    dellRecord->MarkDelete();
    ASSERT_TRUE(list.Save());

    std::string acerKey = Branch + "\\" + DeviceA + "\\1&1\\Device Parameters";
    Bytes block0;
    ASSERT_TRUE(Query(acerKey + "\\EDID_OVERRIDE", "0", &block0));
    ASSERT_EQ(block0.size(), 128u);
    // EDID rule: the bytes of a valid 128-byte block sum to a multiple of 256.
    unsigned sum = 0;
    for (unsigned char b : block0)
        sum += b;
    EXPECT_EQ(sum % 256, 0u);
    EXPECT_EQ(Bytes(acerRecord->GetEDID(), acerRecord->GetEDID() + 128), block0);
    // With no value "1", the Acer override holds only its base block.
    EXPECT_FALSE(Query(acerKey + "\\EDID_OVERRIDE", "1", nullptr));

    std::string dellKey = Branch + "\\" + DeviceA + "\\1&2\\Device Parameters";
    EXPECT_FALSE(Query(dellKey + "\\EDID_OVERRIDE", "0", nullptr));
    EXPECT_FALSE(Query(dellKey, "EDID", nullptr));
}

} // namespace

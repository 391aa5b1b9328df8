#include "model/NumberText.h"
#include "model/PropertiesClass.h"
#include "model/Unset.h"

#include <gtest/gtest.h>
#include <string>

// What a number typed into an edit reads as, and whether the text is that number alone.
TEST(NumberText, IntegerTexts) {
    struct Case {
        const char *text;
        int value;
        bool number;
    } cases[] = {
        {"12", 12, true},
        {" 12 ", 12, true},
        {"+12", 12, true},
        {"-0", 0, true},
        {"-12", -12, true},
        {"4294967295", Unset, true}, // read as "%d" reads it; the element's test judges the value
        {"", Unset, true},           // empty: Unset, judged by the element
        {"   ", Unset, true},
        {"12x", 12, false},
        {"12 x", 12, false},
        {"1 2", 1, false},
        {"12.5", 12, false},
        {"x12", Unset, false},
        {"-", Unset, false},
        {"\xC3\xA9", Unset, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        if (c.value != Unset || std::string(c.text).find_first_not_of(' ') == std::string::npos)
            EXPECT_EQ(NumberText::ReadInt(c.text), c.value);
        EXPECT_EQ(NumberText::IsNumber(c.text, 0), c.number);
    }
}

TEST(NumberText, ScaledTexts) {
    struct Case {
        const char *text;
        int decimals;
        long long value;
        bool number;
    } cases[] = {
        {"148.5", 2, 14850, true},
        {"148", 2, 14800, true},
        {"-0.25", 2, -25, true},
        {".5", 2, 50, true},
        {" 655.35 ", 2, 65535, true},
        {"148.505", 2, 14850, true}, // further digits are part of the number, ignored
        {"-0", 0, 0, true},
        {"4294967295", 0, 4294967295LL, true},
        {"", 2, Unset64, true},
        {"12x", 2, 1200, false},
        {"148.", 2, 14800, false},
        {"1.5", 0, 1, false},
        {"1.2.3", 2, 120, false},
        {"abc", 2, Unset64, false},
        {".", 2, Unset64, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(NumberText::ReadFixed(c.text, c.decimals), c.value);
        EXPECT_EQ(NumberText::IsNumber(c.text, c.decimals), c.number);
    }
}

// Names and serial numbers: typed texts must be printable ASCII; the stored text's own limit
// stays 13 characters.
TEST(NumberText, WritableDescriptorTexts) {
    struct Case {
        const char *text;
        bool writable;
    } cases[] = {
        {"DELL U2415", true},
        {" !~", true},
        {"ABCDEFGHIJKLM", true}, // 13 characters, the longest
        {"", true},
        {"Gr\xF6\xDF"
         "e",
         false}, // code-page bytes of a typed umlaut and sharp s
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         false},
        {"tab\there", false},
        {"del\x7F", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PropertiesClass::IsWritableText(c.text), c.writable);
        PropertiesClass p;
        p.SetName(c.text);
        p.SetSerialNumber(c.text);
        EXPECT_EQ(p.IsNameTextValid(), c.writable);
        EXPECT_EQ(p.IsSerialNumberTextValid(), c.writable);
        EXPECT_TRUE(p.IsNameValid()) << "a name read from an EDID is kept as it was read";
    }
}

#include "model/TextCase.h"

#include <gtest/gtest.h>

// Only ASCII letters fold; a caption with '_' sorts before one with a letter there, as the
// display list has always sorted them.
TEST(TextCase, ComparesAndFoldsOnlyASCIILetters) {
    struct Case {
        const char *a, *b;
        int length;
        int sign;
    };
    const Case cases[] = {
        {"EDID_OVERRIDE", "edid_override", INT_MAX, 0},
        {"HKR", "HKRx", INT_MAX, -1},
        {"abc", "ABD", INT_MAX, -1},
        {"A_B", "AaB", INT_MAX, -1}, // '_' (95) before 'a' (97)
        {"ABCx", "abcy", 3, 0},
        {"\xC4", "\xE4", INT_MAX, -1}, // other bytes compare as they are
        {"", "", INT_MAX, 0},
    };
    for (const Case &c : cases) {
        int result = CompareIgnoringCase(c.a, c.b, c.length);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
        int reverse = CompareIgnoringCase(c.b, c.a, c.length);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.b << " " << c.a;
    }
    EXPECT_EQ(ToUpperCase("Display\\acr00a0_x\xE4"), "DISPLAY\\ACR00A0_X\xE4");
    EXPECT_EQ(ToUpperCase('z'), 'Z');
    EXPECT_EQ(ToUpperCase('{'), '{');
}

/*
 * Checks the enumerator text IsActive builds and asks about, and that text longer than 255
 * characters is never asked about and counts as inactive.
 */
#include "store/MonitorInterfaceClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Says every enumerator is present, so IsActive's result shows only whether it asked; each text
// asked is recorded.
struct RecordingMonitors : MonitorInterfaceClass {
    std::vector<std::string> asked;
    bool IsPresent(const char *enumerator) override {
        asked.push_back(enumerator);
        return true;
    }
};

TEST(MonitorInterfaceClass, EnumeratorTextAndItsLimit) {
    struct Case {
        std::string device, instance;
        bool active;
    } cases[] = {
        {"DEL4065", "5&1a2b3c&0&UID4352", true},
        // "DISPLAY\" + device + "\" + instance: 255 characters fit, 256 do not.
        {std::string(240, 'D'), std::string(255 - 9 - 240, 'I'), true},
        {std::string(240, 'D'), std::string(256 - 9 - 240, 'I'), false},
        {std::string(400, 'D'), "1", false},
    };
    for (const Case &c : cases) {
        RecordingMonitors monitors;
        EXPECT_EQ(monitors.IsActive(c.device.c_str(), c.instance.c_str()), c.active);
        if (c.active) {
            // The text asked is the display prefix, the device and the instance, joined by
            // backslashes, and it is asked exactly once.
            EXPECT_EQ(monitors.asked,
                      std::vector<std::string>{"DISPLAY\\" + c.device + "\\" + c.instance});
        } else {
            EXPECT_TRUE(monitors.asked.empty());
        }
    }
}

} // namespace

#pragma once

#include "store/MonitorInterfaceClass.h"

#include <set>
#include <string>

// Stands in for the system's monitor devices: the displays named in Present ("DISPLAY\device\
// instance") are the ones present.
struct PresentMonitors : MonitorInterfaceClass {
    std::set<std::string> Present;
    bool IsPresent(const char *enumerator) override { return Present.count(enumerator) != 0; }
};

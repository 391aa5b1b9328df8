#pragma once

#include "store/MonitorInterfaceClass.h"

// Stand-in for builds outside Windows: no monitor device interface is present, so no display
// counts as active.
class SystemMonitorInterfaceClass : public MonitorInterfaceClass {
  public:
    bool IsPresent(const char *) override { return false; }
};

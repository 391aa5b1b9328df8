#pragma once

#include "store/MonitorInterfaceClass.h"

// The presence of a monitor device interface asked of the Windows device installation
// functions (SetupAPI).
class SystemMonitorInterfaceClass : public MonitorInterfaceClass {
  public:
    bool IsPresent(const char *enumerator) override;
};

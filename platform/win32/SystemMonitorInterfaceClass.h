#pragma once

#include "store/MonitorInterfaceClass.h"

#include <string>
#include <vector>

// The presence of a monitor device interface asked of the Windows device installation
// functions (SetupAPI). A query per display costs a device enumeration each, so during a load
// the instance IDs of all present monitors are listed once and looked up.
class SystemMonitorInterfaceClass : public MonitorInterfaceClass {
  public:
    bool IsPresent(const char *enumerator) override;
    void BeginQueries() override;
    void EndQueries() override;

  private:
    bool QueryOne(const char *enumerator);
    bool ListPresent();

    bool Listed = false;
    std::vector<std::string> Present; // upper case instance IDs
};

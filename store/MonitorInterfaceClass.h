#pragma once

// Tells whether Windows currently has the monitor device interface of a display device
// instance, that is whether the display is connected and active.
class MonitorInterfaceClass {
  public:
    virtual ~MonitorInterfaceClass() = default;

    // Whether a present device of the monitor device interface class is found with this
    // device enumerator text ("DISPLAY\<device>\<instance>").
    virtual bool IsPresent(const char *enumerator) = 0;

    // A load asks about every display instance in turn. Between BeginQueries and EndQueries an
    // implementation may answer from one look at all present monitors, taken at BeginQueries.
    virtual void BeginQueries() {}
    virtual void EndQueries() {}

    // The presence for a device key and instance key under the display enumeration branch;
    // false when the enumerator text would be 256 characters or longer.
    bool IsActive(const char *deviceID, const char *instanceID);

    // The platform's query (SetupAPI, or a stand-in that finds no devices).
    static MonitorInterfaceClass &GetSystem();
};

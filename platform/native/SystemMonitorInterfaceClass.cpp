/*
 * GetSystem hands every caller the same static monitor query.
 */
#include "platform/native/SystemMonitorInterfaceClass.h"

MonitorInterfaceClass &MonitorInterfaceClass::GetSystem() {
    static SystemMonitorInterfaceClass query;
    return query;
}

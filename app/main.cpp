#include "app/Program.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MonitorInterfaceClass.h"

#include <windows.h>

// The build chooses the variant: the diagnostic program (ZENTREL_DIAGNOSTIC) ends right after
// loading the displays and writing the log; the editor runs until OK or Cancel.
#ifdef ZENTREL_DIAGNOSTIC
constexpr const ProgramVariant &Variant = ProgramVariant::Diagnostic;
#else
constexpr const ProgramVariant &Variant = ProgramVariant::Editor;
#endif

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    static Win32RegistryClass registry;
    static DisplayListClass displays(registry, MonitorInterfaceClass::GetSystem(),
                                     LibraryLoaderClass::GetSystem());
    return RunProgram(displays, Variant);
}

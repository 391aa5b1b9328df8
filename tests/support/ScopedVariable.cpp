#include "support/ScopedVariable.h"

#include <cstdlib>

ScopedVariable::ScopedVariable(const std::string &name, const std::string &value) : Name(name) {
    if (const char *old = std::getenv(name.c_str())) Old = old, WasSet = true;
    Set(value, true);
}

ScopedVariable::~ScopedVariable() {
    Set(Old, WasSet);
}

void ScopedVariable::Set(const std::string &value, bool present) {
#ifdef _WIN32
    // "NAME=" removes it; the run-time passes the change on to the process environment.
    std::string entry = Name + "=" + (present ? value : "");
    _putenv(entry.c_str());
#else
    if (present)
        setenv(Name.c_str(), value.c_str(), 1);
    else
        unsetenv(Name.c_str());
#endif
}

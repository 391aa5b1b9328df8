#pragma once

#include <string>

// An environment variable of this process set to a value while the object lives, and put back
// (or removed) afterwards; both the C run-time's and Windows' views of it follow.
class ScopedVariable {
  public:
    ScopedVariable(const std::string &name, const std::string &value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

  private:
    void Set(const std::string &value, bool present);

    std::string Name, Old;
    bool WasSet = false;
};

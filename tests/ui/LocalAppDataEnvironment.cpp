#include "support/ScopedVariable.h"
#include "testbed/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// OK backs the registry up below LOCALAPPDATA: for the whole run that is a folder of the
// tests' own, never the Wine prefix's.
class LocalAppDataEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        Folder = std::make_unique<TempFolder>();
        Variable = std::make_unique<ScopedVariable>("LOCALAPPDATA", Folder->GetPath());
    }
    void TearDown() override {
        Variable.reset();
        Folder.reset();
    }

  private:
    std::unique_ptr<TempFolder> Folder;
    std::unique_ptr<ScopedVariable> Variable;
};

::testing::Environment *const Registered =
    ::testing::AddGlobalTestEnvironment(new LocalAppDataEnvironment);

} // namespace

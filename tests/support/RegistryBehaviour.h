#pragma once

#include "store/RegistryClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Behaviour that the store relies on and that every registry implementation must share. Each
// case works below `root`, an existing empty key, and closes every key it opens.
struct RegistryBehaviourCase {
    const char *Name;
    void (*Run)(RegistryClass &registry, const std::string &root);
};

const std::vector<RegistryBehaviourCase> &RegistryBehaviourCases();
std::string RegistryBehaviourCaseName(const testing::TestParamInfo<RegistryBehaviourCase> &info);

// Deletes a key with everything below it; missing keys are fine. Fails the test on any other
// error.
void RemoveRegistryTree(RegistryClass &registry, const std::string &path);

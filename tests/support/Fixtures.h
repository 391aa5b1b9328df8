#pragma once

#include <string>
#include <vector>

// The bytes of a file under tests/fixtures; empty when it cannot be read.
std::vector<unsigned char> ReadFixture(const std::string &name);
// The names of the files in a fixture folder whose names end in `suffix`, sorted.
std::vector<std::string> ListFixtures(const std::string &folder, const std::string &suffix);

#pragma once

#include <string>
#include <vector>

// The bytes of a file under tests/fixtures; empty when it cannot be read.
std::vector<unsigned char> ReadFixture(const std::string &name);
// The names of the files in a fixture folder whose names end in `suffix`, sorted.
std::vector<std::string> ListFixtures(const std::string &folder, const std::string &suffix);
// A real EDID of the fixture corpus (tests/fixtures/corpus), cut to whole blocks of at most four.
std::vector<unsigned char> CorpusEDID(const std::string &name);

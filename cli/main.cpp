#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "store/RegistryClass.h"

#include <cstdio>
#include <string>
#include <vector>

// The results go out in large writes rather than a line at a time: to a console the runtime writes
// each call through at once, and under Wine every write is a round trip to the server.
const int OutputBufferSize = 1 << 16;

int main(int argc, char **argv) {
    std::setvbuf(stdout, nullptr, _IOFBF, OutputBufferSize);
    Console console(stdout, stderr);
    std::vector<std::string> words(argv + 1, argv + argc);
    return CommandLine(console, RegistryClass::GetSystem()).Run(words);
}

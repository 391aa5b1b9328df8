#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "store/RegistryClass.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    Console console(stdout, stderr);
    std::vector<std::string> words(argv + 1, argv + argc);
    return CommandLine(console, RegistryClass::GetSystem()).Run(words);
}

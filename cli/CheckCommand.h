#pragma once

#include "cli/Command.h"

// check FILE: every difference between an EDID file and what a save of it writes.
class CheckCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;
};

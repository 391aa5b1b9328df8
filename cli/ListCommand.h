#pragma once

#include "cli/Command.h"

// list [--json]: every display record as the main window lists it, one a line.
class ListCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;
};

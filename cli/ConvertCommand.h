#pragma once

#include "cli/Command.h"

// convert IN OUT [--format FORMAT]: an EDID file from any import format into any export format.
class ConvertCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;
};

#pragma once

#include "cli/Command.h"

// import DISPLAY FILE [--partial]: an EDID file into a display, saved as the editor's Import
// followed by OK saves it.
class ImportCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;
};

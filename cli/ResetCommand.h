#pragma once

#include "cli/Command.h"

// reset DISPLAY|--all [--dry-run]: deletes overrides as the editor's Delete followed by OK does.
class ResetCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;
};

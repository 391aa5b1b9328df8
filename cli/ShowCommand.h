#pragma once

#include "cli/Command.h"

// show DISPLAY|FILE: the decoded view of a display or of an EDID file.
class ShowCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;
};

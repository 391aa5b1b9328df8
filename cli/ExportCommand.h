#pragma once

#include "cli/Command.h"

#include <string>

class Console;
class SystemDisplays;

// export DISPLAY FILE and export --all DIR: a display's EDID as a save would write it, in one of
// the five export formats; or every display, with a registry script that restores them all.
class ExportCommand : public Command {
  public:
    const CommandSyntax &GetSyntax() const override;
    int Run(const Arguments &arguments, Console &console, RegistryClass *registry) override;

  private:
    int ExportOne(SystemDisplays &displays, const std::string &name, const std::string &path,
                  int format, Console &console);
    int ExportAll(SystemDisplays &displays, const std::string &folder, int format,
                  RegistryClass &registry, Console &console);
};

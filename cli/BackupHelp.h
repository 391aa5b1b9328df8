#pragma once

// The help text of the commands that write the registry about the backup they make first (a
// macro so that it joins their help literals).
#define BACKUP_HELP                                                                                \
    "Before anything is written, a registry script that restores every value the command\n"        \
    "replaces or creates is saved as %LOCALAPPDATA%\\Zentrel\\Backups\\zentrel-DATE-TIME.reg\n"    \
    "(the newest 20 are kept). When it cannot be written the command fails and writes\n"           \
    "nothing. To restore, in a console started as administrator:\n"                                \
    "  reg import \"%LOCALAPPDATA%\\Zentrel\\Backups\\zentrel-DATE-TIME.reg\"\n"                   \
    "then restart the display.\n"

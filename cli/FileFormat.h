#pragma once

#include <string>

// The five export formats by the names the command line gives them and the extensions the
// editor's export dialog pairs them with.
class FileFormat {
  public:
    // The export format (ExportFormat) of a name such as "table"; 0 for none.
    static int FromName(const std::string &name);
    // The export format whose extension the file name ends in (".dat" is the table dump); 0 when
    // it ends in none of the five.
    static int FromPath(const std::string &path);
    static const char *GetName(int format);
    static const char *GetExtension(int format);
    // The format a command writes: the one named by its --format option (`name`, when given), else
    // the one of the file name's extension, else binary as the export dialog's first filter.
    // 0 when `name` names no format.
    static int Choose(const std::string &name, const std::string &path);
    // "bin, table, inf, text, reg".
    static std::string GetNames();
    // The model name of a driver information file, as the export dialog derives it: the file
    // name without its folders, cut before the dot of its extension.
    static std::string GetModelName(const std::string &path);
};

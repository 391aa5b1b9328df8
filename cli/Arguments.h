#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct CommandSyntax;

// A command's arguments after its name: the positional ones in order, and its options.
class Arguments {
  public:
    // Empty when the words fit the syntax, else what is wrong with them. "--help" (or "-h")
    // anywhere asks for the command's help; "--" ends the options; "--format=reg" and "--format
    // reg" are the same.
    std::string Parse(const CommandSyntax &syntax, const std::vector<std::string> &words);

    bool WantsHelp() const { return Help; }
    int GetCount() const { return static_cast<int>(Positional.size()); }
    const std::string &Get(int index) const { return Positional[index]; }
    bool Has(const std::string &option) const;
    // The value of a valued option, or `fallback` when it is not given.
    std::string GetValue(const std::string &option, const std::string &fallback = "") const;

  private:
    std::vector<std::string> Positional;
    std::set<std::string> Flags;
    std::map<std::string, std::string> Values;
    bool Help = false;
};

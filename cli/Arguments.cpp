/*
 * Splits a command's words into positional arguments, flags and option values against a
 * CommandSyntax, and returns the first problem as text. The accessors then read what Parse stored.
 * Parse appends to anything an earlier call stored, so each Arguments takes one call.
 */
#include "cli/Arguments.h"

#include "cli/Command.h"

#include <algorithm>

namespace {

bool Lists(const std::vector<const char *> &options, const std::string &option) {
    return std::any_of(options.begin(), options.end(),
                       [&](const char *listed) { return option == listed; });
}

} // namespace

std::string Arguments::Parse(const CommandSyntax &syntax, const std::vector<std::string> &words) {
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); i++) {
        const std::string &word = words[i];
        // A lone "-", every word after "--", and any word not starting with '-' are positional.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            Positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            Help = true;
            continue;
        }
        // Only the first '=' splits the word: "--format=a=b" gives the name "--format" and the
        // value "a=b".
        std::string name = word, value;
        std::string::size_type equals = word.find('=');
        bool hasValue = equals != std::string::npos;
        if (hasValue) {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
        }
        if (Lists(syntax.Flags, name)) {
            if (hasValue) return "option " + name + " takes no value";
            Flags.insert(name);
        } else if (Lists(syntax.Valued, name)) {
            if (!hasValue) {
                if (i + 1 >= words.size()) return "option " + name + " needs a value";
                // A valued option without '=' takes the next word as its value, even one that
                // starts with '-'.
                value = words[++i];
            }
            Values[name] = value;
        } else {
            return "unknown option " + name + " for " + syntax.Name;
        }
    }
    // Help skips the count checks, so "check --help" without a FILE still succeeds.
    if (Help) return "";
    if (GetCount() < syntax.MinArguments)
        return std::string("missing arguments for ") + syntax.Name;
    if (GetCount() > syntax.MaxArguments)
        return std::string("too many arguments for ") + syntax.Name + ": " + Positional.back();
    return "";
}

bool Arguments::Has(const std::string &option) const {
    return Flags.count(option) > 0;
}

std::string Arguments::GetValue(const std::string &option, const std::string &fallback) const {
    auto found = Values.find(option);
    return found == Values.end() ? fallback : found->second;
}

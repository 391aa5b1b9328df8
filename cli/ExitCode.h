#pragma once

// What the program tells its caller.
namespace ExitCode {
enum : int {
    Success = 0,
    Failure = 1, // one line on the error stream says what failed
    Usage = 2,   // the command line itself is wrong
    Changes = 3, // check: a save would change the file's EDID
};
} // namespace ExitCode

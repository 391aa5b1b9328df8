#pragma once

#include <cstdio>
#include <string>

// Where the commands print: results to the output stream, failures and progress to the error
// stream, each failure as one line naming the program.
class Console {
  public:
    Console(std::FILE *out, std::FILE *err) : Out(out), Err(err) {}
    virtual ~Console() = default;

    void Print(const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void PrintLine(const std::string &text) {
        Emit(false, text + "\n");
    }
    // "zentrel-cli: <text>" on the error stream; returns ExitCode::Failure.
    int Fail(const std::string &text);
    // The same for a wrong command line; returns ExitCode::Usage.
    int UsageError(const std::string &text);
    // A progress line on the error stream, written over by the next one.
    void Progress(const std::string &text);
    void EndProgress();

  protected:
    virtual void Emit(bool error, const std::string &text);

  private:
    std::FILE *Out;
    std::FILE *Err;
    bool InProgress = false;
};

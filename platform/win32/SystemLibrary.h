#pragma once

#include <windows.h>

// A function of a system library that the program needs only now and then (the file dialogs,
// the shell's folders), looked up on its first use: a library the program imports is loaded
// with every start, and under Wine loading these and the libraries they bring along is a good
// part of it. Null when the library or the function cannot be had.
template <typename Function>
Function GetSystemFunction(const char *library, const char *name) {
    HMODULE module = LoadLibraryA(library);
    if (!module) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

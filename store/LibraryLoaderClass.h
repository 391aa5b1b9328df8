#pragma once

// Loads optional libraries by name and looks up their entry points. The driver queries use it,
// so that they can be run against stand-in libraries.
class LibraryLoaderClass {
  public:
    virtual ~LibraryLoaderClass() = default;

    // A handle of the loaded library; null when it cannot be loaded.
    virtual void *Load(const char *name) = 0;
    // The entry point `name` of a loaded library; null when it has none.
    virtual void *GetFunction(void *library, const char *name) = 0;
    // Releases a library returned by Load.
    virtual void Release(void *library) = 0;

    // The platform's loader (the Win32 one, or a stand-in that finds no libraries).
    static LibraryLoaderClass &GetSystem();
};

/*
 * GetSystem hands every caller the same static loader.
 */
#include "platform/native/SystemLibraryLoaderClass.h"

LibraryLoaderClass &LibraryLoaderClass::GetSystem() {
    static SystemLibraryLoaderClass loader;
    return loader;
}

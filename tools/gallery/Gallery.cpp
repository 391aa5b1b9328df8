#include "Scenes.h"
#include "ui/window/Application.h"

#include <cstdio>
#include <cstring>
#include <windows.h>

// Opens one window of the program in a chosen state, for tools/screenshots:
//   zentrel-gallery SCENE [MARK]  shows the scene until the process is ended (MARK, ignored,
//                                 lets the caller find its own process)
//   zentrel-gallery          lists the scenes, one per line
int main(int argc, char **argv) {
    if (argc < 2) {
        for (int i = 0; i < SceneCount; i++) std::printf("%s\n", Scenes[i].Name);
        return 0;
    }
    for (int i = 0; i < SceneCount; i++)
        if (std::strcmp(Scenes[i].Name, argv[1]) == 0) {
            Scenes[i].Open();
            return Application::Run();
        }
    std::fprintf(stderr, "unknown scene: %s\n", argv[1]);
    return 2;
}

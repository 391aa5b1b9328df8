#include "Scenes.h"

// Every scene, by name. Names begin with the window they show.
const Scene Scenes[] = {
    {"common-controls", OpenCommonControls},
    {"main-window", OpenMainWindow},
    {"main-window-empty", OpenMainWindowEmpty},
    {"main-window-established", OpenMainWindowEstablished},
    {"main-window-deleted", OpenMainWindowDeleted},
};

const int SceneCount = sizeof Scenes / sizeof Scenes[0];

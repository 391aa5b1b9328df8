#include "Scenes.h"

// Every scene, by name. Names begin with the window they show.
const Scene Scenes[] = {
    {"common-controls", OpenCommonControls},
};

const int SceneCount = sizeof Scenes / sizeof Scenes[0];

#include "Scenes.h"

// Every scene, by name. Names begin with the window they show.
const Scene Scenes[] = {
    {"common-controls", OpenCommonControls},
    {"detailed-manual", OpenDetailedManual},
    {"detailed-automatic", OpenDetailedAutomatic},
    {"detailed-interlaced", OpenDetailedInterlaced},
    {"detailed-displayid", OpenDetailedDisplayID},
    {"detailed-invalid", OpenDetailedInvalid},
};

const int SceneCount = sizeof Scenes / sizeof Scenes[0];

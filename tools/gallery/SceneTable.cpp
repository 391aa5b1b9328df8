/*
 * Lists each scene the gallery can open by name, pairing that name with an opening function
 * declared in Scenes.h. Order in the array is the order a caller walking it from index 0 to
 * SceneCount meets the scenes.
 */
#include "Scenes.h"

// Every scene, by name. Names begin with the window they show.
const Scene Scenes[] = {
    {"common-controls", OpenCommonControls},
    {"detailed-manual", OpenDetailedManual},
    {"detailed-automatic", OpenDetailedAutomatic},
    {"detailed-interlaced", OpenDetailedInterlaced},
    {"detailed-displayid", OpenDetailedDisplayID},
    {"detailed-invalid", OpenDetailedInvalid},
    {"properties-filled", OpenPropertiesFilled},
    {"properties-invalid", OpenPropertiesInvalid},
    {"properties-empty", OpenPropertiesEmpty},
    {"standard-table-mode", OpenStandardTableMode},
    {"standard-other", OpenStandardOther},
    {"standard-invalid", OpenStandardInvalid},
    {"hdmi2-new", OpenHDMI2New},
    {"hdmi2-invalid", OpenHDMI2Invalid},
    {"freesync-new", OpenFreeSyncNew},
    {"freesync-filled", OpenFreeSyncFilled},
    {"freesync-invalid", OpenFreeSyncInvalid},
    {"colorimetry", OpenColorimetry},
    {"video-capability", OpenVideoCapability},
    {"hdr-full", OpenHDRFull},
    {"hdr-one-byte", OpenHDROneByte},
    {"hdr-no-room", OpenHDRNoRoom},
    {"tiled-new", OpenTiledNew},
    {"tiled-filled", OpenTiledFilled},
    {"tiled-invalid", OpenTiledInvalid},
    {"speaker-preset", OpenSpeakerPreset},
    {"speaker-all", OpenSpeakerAll},
    {"speaker-none", OpenSpeakerNone},
    {"main-window", OpenMainWindow},
    {"main-window-empty", OpenMainWindowEmpty},
    {"main-window-established", OpenMainWindowEstablished},
    {"main-window-deleted", OpenMainWindowDeleted},
};

// The count comes from the array's own size, so adding or removing a row keeps it right. It can
// only be computed here, where the array's full type is visible, because the header declares
// Scenes without a bound.
const int SceneCount = sizeof Scenes / sizeof Scenes[0];

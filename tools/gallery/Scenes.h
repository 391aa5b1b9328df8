#pragma once

// The gallery's scenes: each opens one window in one state, without waiting, for a screenshot.
// A scene keeps its element and window alive in statics: the gallery runs the message loop
// until it is ended.
struct Scene {
    const char *Name;
    void (*Open)();
};

extern const Scene Scenes[];
extern const int SceneCount;

// Scenes of the common form: its controls, list rows and arrow glyphs.
void OpenCommonControls();

// Scenes of the detailed resolution window: Manual, an automatic mode, interlaced, a DisplayID
// timing with its native flag, and invalid input.
void OpenDetailedManual();
void OpenDetailedAutomatic();
void OpenDetailedInterlaced();
void OpenDetailedDisplayID();
void OpenDetailedTypeVIITooFast();
void OpenDetailedInvalid();

// The properties window: filled from a monitor, with invalid input, and nearly empty.
void OpenPropertiesFilled();
void OpenPropertiesInvalid();
void OpenPropertiesEmpty();

// The standard resolution window: a mode of the list, a free size, and invalid input.
void OpenStandardTableMode();
void OpenStandardOther();
void OpenStandardInvalid();

// The small data block windows: HDMI 2.0 support new and invalid; FreeSync range new, filled and
// crossed; colorimetry; video capability; HDR static metadata with full room, one byte and none.
void OpenHDMI2New();
void OpenHDMI2Invalid();
void OpenFreeSyncNew();
void OpenFreeSyncFilled();
void OpenFreeSyncInvalid();
void OpenColorimetry();
void OpenVideoCapability();
void OpenHDRFull();
void OpenHDROneByte();
void OpenHDRNoRoom();

// The TV resolution windows: a full list, an empty one, a 4:2:0 block without room; a
// descriptor of the table, one under "Other resolution" and one with a code out of range.
void OpenTVListFull();
void OpenTVListEmpty();
void OpenTVListNoRoom();
void OpenTVResolutionTableMode();
void OpenTVResolutionOther();
void OpenTVResolutionInvalid();
// The HDMI support window: every part, the tightest room, an empty block with room, invalid
// input; the HDMI resolution window on a mode's format and on an other code out of range.
void OpenHDMISupportFull();
void OpenHDMISupportTightest();
void OpenHDMISupportEmpty();
void OpenHDMISupportInvalid();
void OpenHDMIResolution();
void OpenHDMIResolutionOther();
// The add data block windows: CEA-861 with room for every kind and with 5 bytes, DisplayID with
// 24 bytes; the DisplayID detailed resolution list full, empty and without room.
void OpenAddCEARoom();
void OpenAddCEAFiveBytes();
void OpenAddDIDTwentyFourBytes();
void OpenDIDDetailedFull();
void OpenDIDDetailedEmpty();
void OpenDIDDetailedNoRoom();
void OpenAddDID2();
void OpenDID2Detailed();
// The extension block window: a new block, a monitor's CEA-861 block, one whose data blocks take
// every descriptor slot, VTB-EXT, DisplayID, Default, and a DisplayID 2 block kept as it is.
void OpenExtensionNew();
void OpenExtensionCEA();
void OpenExtensionCEAFull();
void OpenExtensionVTB();
void OpenExtensionDisplayID();
void OpenExtensionDefault();
void OpenExtensionDisplayID2();
void OpenExtensionDisplayID2New();
// The tiled display topology window: new from a reference size, filled, and invalid input. The
// speaker setup window: a preset, every speaker, none.
void OpenTiledNew();
void OpenTiledFilled();
void OpenTiledInvalid();
void OpenSpeakerPreset();
void OpenSpeakerAll();
void OpenSpeakerNone();
// The adaptive sync window: a new block, a real block of two descriptors, invalid input. The
// dynamic range limits window: new, filled, invalid. The tiled display topology window on a
// DisplayID 2.x block.
void OpenAdaptiveSyncNew();
void OpenAdaptiveSyncTwo();
void OpenAdaptiveSyncInvalid();
void OpenRangeLimitsNew();
void OpenRangeLimitsFilled();
void OpenRangeLimitsInvalid();
void OpenTiledVersion2();

// The audio format windows: the list full, empty and without room; the format window for LPCM,
// AC-3, DTS-HD, format code 0 and an invalid bit rate.
void OpenAudioListFull();
void OpenAudioListEmpty();
void OpenAudioListNoRoom();
void OpenAudioFormatLPCM();
void OpenAudioFormatAC3();
void OpenAudioFormatDTSHD();
void OpenAudioFormatOther();
void OpenAudioFormatInvalid();

// Scenes of the main window: lists filled, an empty display, the established boxes, a display
// marked for deletion.
void OpenMainWindow();
void OpenMainWindowEmpty();
void OpenMainWindowEstablished();
void OpenMainWindowDeleted();
void OpenSaveReview();

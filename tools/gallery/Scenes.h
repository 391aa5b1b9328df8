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

// Scenes of the main window: lists filled, an empty display, the established boxes, a display
// marked for deletion.
void OpenMainWindow();
void OpenMainWindowEmpty();
void OpenMainWindowEstablished();
void OpenMainWindowDeleted();

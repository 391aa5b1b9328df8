#pragma once

// The two builds of the program differ only in these settings, chosen at compile time. The
// diagnostic build loads the displays (writing the diagnostic log), shows its window and ends
// at once; the editor keeps running until the user presses OK or Cancel.
struct ProgramVariant {
    const char *Caption;
    bool EndAfterLoad;

    static const ProgramVariant Diagnostic;
    static const ProgramVariant Editor;
};

inline const ProgramVariant ProgramVariant::Diagnostic = {"Zentrel TEST", true};
inline const ProgramVariant ProgramVariant::Editor = {"Zentrel", false};

#pragma once

#include "FormDriver.h"

#include <gtest/gtest.h>

// A resolution window shown without waiting on its record, as Add... passes a new one, or as
// Edit... does, read from a code byte.
template <class RecordType, class FormType> struct VideoCodeWindow {
    VideoCodeWindow() { Open(); }
    explicit VideoCodeWindow(unsigned char byte) {
        EXPECT_TRUE(Resolution.Read(&byte, 1));
        Open();
    }
    void Open() {
        Window.SetElement(&Resolution);
        Window.Show();
    }
    bool CodeIsRed() { return FormDriver::TextColorOf(Window.Code) == RGB(255, 0, 0); }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }
    // The code row is shown and the format row is not, or the other way round.
    bool ShowsCode() {
        FormType &f = Window;
        bool code = f.Code.IsVisible();
        EXPECT_EQ(f.CodeLabel.IsVisible(), code);
        EXPECT_EQ(f.CodeRangeLabel.IsVisible(), code);
        EXPECT_EQ(f.FormatLabel.IsVisible(), !code);
        EXPECT_EQ(f.FormatComboBox.IsVisible(), !code);
        return code;
    }

    RecordType Resolution;
    FormType Window{nullptr};
};

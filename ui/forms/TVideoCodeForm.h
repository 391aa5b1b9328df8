#pragma once

#include "ui/forms/TCommonForm.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

// The window that chooses one video code: a mode list, and under it either the formats of the
// chosen mode or, under "Other resolution", the code typed in, both rows in the same place. The
// TV and HDMI resolution windows are this window over their own record, with their own rows.
class TVideoCodeForm : public TCommonForm {
  public:
    // Shows the record; sender is the control whose change caused the refresh, or null. The
    // sender keeps what the user put there.
    void Refresh(const Control *sender);

    void ModeComboBoxChange();
    void FormatComboBoxChange();
    void CodeChange();
    void CodeExit();

    GroupBox ResolutionGroupBox;
    ComboBox ModeComboBox;
    Label FormatLabel;
    ComboBox FormatComboBox;
    Label CodeLabel;
    Edit Code;
    Label CodeRangeLabel;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  protected:
    // Where the windows' layouts differ.
    struct Arrangement {
        // Lines of the opened lists.
        int ModeLines, FormatLines;
        // The width of the widest format text.
        int WidestFormat;
        // The format row spans the group, or is centred like the code row.
        bool FormatRowSpans;
    };

    // `lowestCode`: the lowest code shown in the valid colour (the highest is 255).
    TVideoCodeForm(Form *owner, const char *caption, int lowestCode);
    // Creates the group and its two rows; the window creates its own controls after them, then
    // the form buttons, as creation order is the tab order.
    void CreateControls();
    // Lays out the group with `below` (or nothing for null) centred under the rows at the given
    // size, the form buttons and the window.
    void Layout(const Arrangement &arrangement, Control *below, int belowWidth, int belowHeight);

    // The record, as the window holds it.
    virtual bool HasRecord() const = 0;
    virtual bool GetModeText(int mode, char *buffer, int size) = 0;
    virtual bool GetFormatText(int format, char *buffer, int size) = 0;
    virtual int GetMode() = 0;
    virtual void SetMode(int mode) = 0;
    virtual int GetFormat() = 0;
    virtual void SetFormat(int format) = 0;
    virtual int GetCode() = 0;
    virtual void SetCode(int code) = 0;
    virtual bool IsOther() = 0;
    virtual bool IsValid() = 0;
    // Shows the record in the window's own controls, inside Refresh.
    virtual void RefreshOwn(const Control *) {}

    bool Updating = false;

  private:
    void FillModes();
    void FillFormats();

    int LowestCode;
};

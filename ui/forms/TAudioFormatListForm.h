#pragma once

#include "model/AudioFormatListClass.h"
#include "ui/forms/ListGroup.h"
#include "ui/forms/TCommonForm.h"

#include <string>

// "Audio Formats": edits the short audio descriptors of an audio data block in place, as a list
// with the list buttons; Add... and Edit... open the "Audio Format" window on one descriptor.
// The caller discards the list on Cancel.
class TAudioFormatListForm : public TCommonForm {
  public:
    // Format name, channel count, the word "channel(s)" and the details.
    static constexpr int ColumnCount = 4;

    explicit TAudioFormatListForm(Form *owner);

    void SetElement(AudioFormatListClass *element) { Element = element; }
    // Refreshes the group (or everything for null) and selects `index` in the list.
    void Refresh(const Control *group, int index);
    // The texts a descriptor row shows in its columns and whether its format is a known one;
    // false for the placeholder row.
    bool GetRowTexts(int row, std::string (&texts)[ColumnCount], bool &known);

    void AudioListBoxDrawItem(ListRow &row);
    void AudioAddButtonClick();
    void AudioEditButtonClick();

    GroupBox AudioGroupBox;
    ListBox AudioListBox;
    PushButton AudioAddButton, AudioEditButton, AudioDeleteButton, AudioDeleteAllButton,
        AudioResetButton;
    BitmapButton AudioUpButton, AudioDownButton;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();

    AudioFormatListClass *Element = nullptr;
    bool Updating = false;
    ListGroup Audio;
};

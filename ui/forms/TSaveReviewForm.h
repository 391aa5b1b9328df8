#pragma once

#include "store/DisplayListClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/Label.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"

#include <string>
#include <vector>

// "Save": shown before the main window's OK writes overrides whose program rules change more
// than the user edited. It lists, under each display's line, those changes with the control
// that keeps each where there is one, and the backup written before the save. Save (the
// default) goes on; Cancel writes nothing.
class TSaveReviewForm : public TCommonForm {
  public:
    // `backup`: the path of the backup just written, or empty when there is none.
    TSaveReviewForm(Form *owner, const std::vector<DisplayListClass::SaveReview> &reviews,
                    const std::string &backup);

    Label IntroLabel;
    ListBox ChangesListBox;
    Label BackupLabel;
    PushButton FormOKButton;
    PushButton FormCancelButton;

    // The list's rows as shown: each display's line, then its changes wrapped to the list's
    // width and the controls that keep them.
    struct Row {
        std::string Text;
        int Indent;
        bool Bold;
    };
    const std::vector<Row> &GetRows() const { return Rows; }

  private:
    void CreateControls(const std::string &backup);
    void Layout();
    void FillRows(int width);
    // Breaks `text` at blanks into lines no wider than `width` in the window font; a word wider
    // than that stands on its own line.
    std::vector<std::string> Wrap(const std::string &text, int width) const;
    void ChangesListBoxDrawRow(ListRow &row);

    std::vector<DisplayListClass::SaveReview> Reviews;
    std::vector<Row> Rows;
};

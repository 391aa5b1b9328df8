/*
 * Reads the main window's state as plain values for tests to compare, and plays it where a user
 * would: ChooseDisplay picks a combo line through FormDriver, and SaveAfterReview queues with
 * ModalDriver an answer for the review window that opens later.
 */
#include "MainWindowDriver.h"

#include "FormDriver.h"
#include "ui/forms/TSaveReviewForm.h"

namespace MainWindowDriver {

std::string Caption(const Control &control) {
    std::string text = control.GetText();
    // Only a text framed by '{' and ']' is trimmed: the two frame characters go along with the
    // spaces inside them, so "{ OK ]" reads "OK".
    if (text.size() >= 2 && text.front() == '{' && text.back() == ']') {
        size_t first = text.find_first_not_of(' ', 1);
        size_t last = text.find_last_not_of(' ', text.size() - 2);
        text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    }
    return text;
}

std::vector<std::string> Rows(const ListBox &list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); i++)
        rows.push_back(list.GetRow(i));
    return rows;
}

std::vector<std::string> Lines(const ComboBox &box) {
    std::vector<std::string> lines;
    for (int i = 0; i < box.GetCount(); i++)
        lines.push_back(box.GetLine(i));
    return lines;
}

bool ChooseDisplay(TDisplayForm &form, const std::string &start) {
    for (int i = 0; i < form.DisplayComboBox.GetCount(); i++)
        if (form.DisplayComboBox.GetLine(i).compare(0, start.size(), start) == 0) {
            FormDriver::Choose(form.DisplayComboBox, i);
            return true;
        }
    return false;
}

std::string ListButtons(const PushButton &add, const PushButton &edit, const PushButton &remove,
                        const PushButton &removeAll, const PushButton &reset, const PushButton &up,
                        const PushButton &down) {
    std::string states;
    for (const PushButton *button : {&add, &edit, &remove, &removeAll, &reset, &up, &down})
        states += button->IsEnabled() ? '1' : '0';
    return states;
}

std::string DetailedButtons(const TDisplayForm &f) {
    return ListButtons(f.DetailedAddButton, f.DetailedEditButton, f.DetailedDeleteButton,
                       f.DetailedDeleteAllButton, f.DetailedResetButton, f.DetailedUpButton,
                       f.DetailedDownButton);
}

std::string StandardButtons(const TDisplayForm &f) {
    return ListButtons(f.StandardAddButton, f.StandardEditButton, f.StandardDeleteButton,
                       f.StandardDeleteAllButton, f.StandardResetButton, f.StandardUpButton,
                       f.StandardDownButton);
}

std::string ExtensionButtons(const TDisplayForm &f) {
    return ListButtons(f.ExtensionAddButton, f.ExtensionEditButton, f.ExtensionDeleteButton,
                       f.ExtensionDeleteAllButton, f.ExtensionResetButton, f.ExtensionUpButton,
                       f.ExtensionDownButton);
}

ModalDriver::Expectation SaveAfterReview() {
    // This only queues the click; it runs once a visible window captioned "Save" appears while
    // messages are being processed.
    return ModalDriver::InWindow<TSaveReviewForm>(
        "Save", [](TSaveReviewForm &w) { FormDriver::Click(w.FormOKButton); });
}

} // namespace MainWindowDriver

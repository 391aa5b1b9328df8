#include "ui/window/ComboBox.h"

namespace {

// Room for any line of a numbered text function.
const int LineSize = 256;

} // namespace

bool ComboBox::Create(Form &owner) {
    return CreateHandle(owner, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
}

void ComboBox::SetFieldHeight(int height) {
    // The closed box is the selection field plus its frame of 3 pixels at each side.
    SendMessageA(GetHandle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 6);
}

void ComboBox::Clear() { SendMessageA(GetHandle(), CB_RESETCONTENT, 0, 0); }

void ComboBox::Add(const std::string &line) {
    SendMessageA(GetHandle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void ComboBox::SetLines(const std::vector<std::string> &lines) {
    int selected = GetItemIndex();
    // A line added with redrawing on updates the list's scroll range each time: for a
    // thousand lines, most of the fill.
    ChangeAtOnce([&] {
        Clear();
        size_t characters = 0;
        for (const std::string &line : lines)
            characters += line.size() + 1;
        SendMessageA(GetHandle(), CB_INITSTORAGE, lines.size(), characters);
        for (const std::string &line : lines)
            Add(line);
    });
    SetItemIndex(selected);
}

void ComboBox::SetNumberedLines(const std::function<bool(int, char *, int)> &lineText, int first) {
    std::vector<std::string> lines;
    char line[LineSize];
    for (int number = first; lineText(number, line, sizeof line); number++)
        lines.push_back(line);
    SetLines(lines);
}

int ComboBox::GetCount() const {
    return static_cast<int>(SendMessageA(GetHandle(), CB_GETCOUNT, 0, 0));
}

std::string ComboBox::GetLine(int index) const {
    LRESULT length = SendMessageA(GetHandle(), CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR) return "";
    std::vector<char> buffer(length + 1);
    SendMessageA(GetHandle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

int ComboBox::GetItemIndex() const {
    return static_cast<int>(SendMessageA(GetHandle(), CB_GETCURSEL, 0, 0));
}

void ComboBox::SetItemIndex(int index) {
    if (GetItemIndex() != index) SendMessageA(GetHandle(), CB_SETCURSEL, index, 0);
}

void ComboBox::OnCommand(int code) {
    if (code == CBN_SELCHANGE && OnChange) OnChange();
}

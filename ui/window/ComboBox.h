#pragma once

#include "ui/window/Control.h"

#include <functional>
#include <string>
#include <vector>

// A drop-down list (no typing): lines, the selected line and a change event.
class ComboBox : public Control {
  public:
    bool Create(Form &owner);
    // The height of the closed box.
    void SetFieldHeight(int height);
    void Clear();
    void Add(const std::string &line);
    // All lines at once in place of the ones there, drawn once when they are all in; the line of
    // the same number stays selected, when there is one.
    void SetLines(const std::vector<std::string> &lines);
    // The same with the lines that a numbered text function gives, from number `first` until it
    // gives none: lineText(number, buffer, size) writes one line and says whether there is one.
    void SetNumberedLines(const std::function<bool(int, char *, int)> &lineText, int first = 0);
    int GetCount() const;
    std::string GetLine(int index) const;
    int GetItemIndex() const;
    void SetItemIndex(int index);

    // The user chose another line.
    std::function<void()> OnChange;

    void OnCommand(int code) override;
};

#pragma once

#include "ui/window/Control.h"

#include <functional>
#include <string>
#include <vector>

// One row of an owner-drawn list as it is about to be drawn: the device context holds the
// colours the list prepared (highlight for the selected row, the list's own otherwise).
struct ListRow {
    HDC DC;
    RECT Rect;
    int Index;
    bool Selected;
    bool Focused;
};

// An owner-drawn list box with rows of a fixed height, holding one text per row. Events: draw a
// row, mouse-down (after the list has moved its selection), click (the selection changed) and
// double click.
class ListBox : public Control {
  public:
    // A list of more than one column fills its columns one after the other and scrolls
    // sideways.
    bool Create(Form &owner, int rowHeight, int columns = 1);
    void SetColumnWidth(int width);
    int GetRowHeight() const { return RowHeight; }
    void Clear();
    void Add(const std::string &row);
    // All rows at once, in place of the rows shown.
    void SetRows(const std::vector<std::string> &rows);
    int GetCount() const;
    std::string GetRow(int index) const;
    // The selected row, or -1.
    int GetItemIndex() const;
    void SetItemIndex(int index);
    // Background and text colours of the rows that are not selected.
    void SetColors(COLORREF background, COLORREF text);
    COLORREF GetBackgroundColor() const { return Background; }
    COLORREF GetTextColor() const { return TextColor; }

    std::function<void(ListRow &row)> OnDrawRow;
    std::function<void()> OnMouseDown;
    std::function<void()> OnClick;
    std::function<void()> OnDoubleClick;

    void OnCommand(int code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT &item) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT &item) override;
    HBRUSH OnColor(HDC dc) override;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    int RowHeight = 13;
    COLORREF Background = GetSysColor(COLOR_WINDOW);
    COLORREF TextColor = GetSysColor(COLOR_WINDOWTEXT);
    HBRUSH BackgroundBrush = nullptr;

  public:
    ~ListBox() override;
};

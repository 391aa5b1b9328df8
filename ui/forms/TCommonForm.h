#pragma once

#include "ui/forms/CommonMetrics.h"
#include "ui/window/Edit.h"
#include "ui/window/Form.h"
#include "ui/window/ListBox.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class BitmapButton;
class CheckBox;
class ComboBox;
class Label;
class PushButton;
class Shape;

// The base of every window: it sizes its font from the screen and the pixels per inch, measures
// it, and computes once the layout metrics from which each window places its controls. It also
// offers the services that all windows share: list row drawing, numbers in edits with the Unset
// marker, the colour of invalid input, the dash, the arrow glyphs and the caption correction.
class TCommonForm : public Form {
  public:
    // One column of a row drawn by DrawColumns.
    struct Column {
        const char *Text;
        int Width;
        UINT Format;
    };

    static int GetBaseSize();
    static int GetScaledSize();
    static int GetFontHeight();
    static int GetPixelsPerInch();
    static bool IsThemed();
    static const char *GetDash();

    const CommonMetrics &GetMetrics() const { return M; }
    COLORREF GetValidColor(bool valid) const;
    void CenterCaption(PushButton &button, int captionWidth);
    int GetGlyphID(int base) const;
    // Gives an Up or Down button its arrow glyph (base 100 or 200).
    void SetArrowGlyph(BitmapButton &button, int base);
    void DrawItem(ListBox &list, ListRow &row, const char *text, bool normal, bool bold);
    void DrawColumns(ListBox &list, ListRow &row, const Column *columns, int count, bool normal,
                     bool bold);

    // Number texts (NumberText): what an edit's number reads as, whatever follows it.
    static int ParseInt(const std::string &text);
    static bool FormatInt(int value, char *buffer, int size);
    static std::string FormatInt(int value);
    static long long ParseFixed(const char *text, int decimals);
    static bool FormatFixed(long long value, int maxLength, int decimals, char *buffer, int size);
    static std::string FormatFixed(long long value, int maxLength, int decimals);

    // Numeric edits. A window reads every number the user types through these, which read it as
    // ParseInt and ParseFixed do and remember the edit as a numeric edit: from then on a text
    // that is not one number with blanks around it makes the edit invalid (red, its typed text
    // kept when it loses the focus) and OK disabled, whatever the value read.
    int ReadInt(const Edit &edit);
    long long ReadFixed(const Edit &edit, int decimals);
    // False for a numeric edit whose text is not a number; true for any other edit.
    bool IsTextValid(const Edit &edit) const;
    // Every numeric edit's text is a number: a condition of every window's OK.
    bool AreNumbersValid() const;
    // GetValidColor of the value's validity and the edit's text.
    COLORREF GetValidColor(const Edit &edit, bool valid) const;
    // Whether an edit keeps what the user typed instead of showing `shown`, the text of the value
    // stored: while it has the focus, and while its text is not a number but the stored value is
    // still the one read from it (so "12x" never turns into "12" when the focus leaves; a value
    // changed otherwise, by a reset or a recalculation, is shown).
    bool KeepsTypedText(const Edit &edit, const std::string &shown) const;

    // Derived-state colours of the detailed resolution window: grey when valid, light red when not.
    static COLORREF GetDerivedColor(bool valid);
    static constexpr COLORREF InvalidColor = RGB(255, 0, 0);
    static constexpr COLORREF InvalidDerivedColor = RGB(255, 128, 128);

    ~TCommonForm() override;

  protected:
    // Creates the window with the measured font and computes the metrics.
    TCommonForm(Form *owner, const std::string &caption, bool dialog = true);
    // A text's width in the window font (bold when asked).
    int TextWidth(const std::string &text, bool bold = false) const;
    // The width of an edit that shows the text whole, without scrolling: the text in the window
    // font between the edit's frame and margins, and the caret after it.
    int EditWidth(const Edit &edit, const std::string &widest) const;
    // The width of a numeric edit that shows the widest number it can hold: as many characters
    // as its maximum length, each the widest that a number has (a digit, the minus sign, the
    // point).
    int EditWidth(const Edit &edit) const;
    // The width of a check box or radio button that shows its caption whole.
    int CheckBoxWidth(const std::string &caption) const;
    int RadioButtonWidth(const std::string &caption) const;
    // The window's height, caption and frame included, for that client height; whether it fits
    // the height of the screen's work area.
    int WindowHeight(int clientHeight) const;
    bool FitsWorkArea(int clientHeight) const;
    // Lays out `count` groups of one width in one column from the top left, with OK and Cancel to
    // go under them; when that would make the window taller than the work area, in two columns
    // that keep the groups' order, broken where the taller column is lowest. `column` lays out
    // the groups first to last - 1 one under another at `left` and returns the bottom of the
    // last. Returns the bottom of the groups and sets `right` to the right edge of the last column.
    int StackGroups(int count, int width, const std::function<int(int, int, int)> &column,
                    int &right);
    // A check box's place among its group's boxes: the flag it stands for.
    static int TagOf(const std::vector<CheckBox *> &boxes, const CheckBox &box);
    // The height of a list box that shows `rows` whole rows inside its frame.
    int ListHeight(int rows) const { return rows * M.TextHeight + 4; }
    // OK and Cancel side by side at `top`, ending at the right edge of the groups above them;
    // returns the bottom of the buttons.
    int PlaceFormButtons(PushButton &ok, PushButton &cancel, int right, int top);

    // The top of a control `height` pixels high centred on a row of edits at `rowTop` (rows of
    // `rowHeight` pixels when they are not edits of the common height).
    int CenteredTop(int rowTop, int height) const {
        return CenteredTop(rowTop, height, M.EditHeight);
    }
    static int CenteredTop(int rowTop, int height, int rowHeight) {
        return rowTop + (rowHeight - height) / 2;
    }
    // A label centred on the edit row at `rowTop`, as wide as its text (or `textWidth`) and
    // the gap after it: drawn glyph by glyph, its text can come out a pixel wider than measured
    // as a whole, and a label too narrow wraps its last word out of sight. Returns where the
    // control after it starts.
    int PlaceLabel(Label &label, int left, int rowTop, int textWidth = -1);
    // The dash of a "min - max unit" pair between two edits of the row at `rowTop`: a digit wide
    // and as thick as the stroke of the window font.
    void PlaceDash(Shape &dash, int left, int rowTop);
    int DashWidth() const { return M.DigitWidth; }
    // A drop-down list whose closed field is `fieldHeight` high (an edit's by default) and whose
    // open list shows `rows` whole rows.
    void PlaceDropDown(ComboBox &box, int left, int top, int width, int rows, int fieldHeight = 0);
    // A dialog's OK ("OK" or the caption given; default, modal result OK) and "Cancel" (Escape,
    // modal result Cancel).
    void CreateFormButtons(PushButton &ok, PushButton &cancel, const char *okCaption = "OK");

    CommonMetrics M;

  private:
    void Remember(const Edit &edit, int decimals);

    // The numeric edits read so far, with the decimals of their numbers.
    std::vector<std::pair<const Edit *, int>> NumericEdits;
    HFONT WindowFont = nullptr;
    HFONT BoldFont = nullptr;
};

#pragma once

// One row of a data block kind table (CEAKindTable, DIDKindTable): everything the data block
// lists, the add window and the extension block window know about one kind. A table holds one
// row per kind in kind order, and each row carries its kind, so that a check can see that the
// order follows the kind numbers; what used to be lists in kind or choice order is derived from
// the rows.
struct DataBlockKindRow {
    int Kind;         // the row's key: the kind number the collection's GetKind returns
    int Tag;          // the tag code the kind is read from; AnyTag where it stands for several
    int ExtendedTag;  // a CEA-861 extended tag (tag code 7), or NoExtendedTag
    const char *Name; // in the data block list, and the add window's caption where it is offered
    int EditedAs;     // the kind whose element window edits it; 0 (Invalid) when none does
    int MinBytes;     // the smallest block of the kind, header included; smaller is another kind
    int AddPosition;  // its place among the add window's choices, from 1; 0 when not offered

    static constexpr int AnyTag = -1;
    static constexpr int NoExtendedTag = -1;
    static constexpr int NotOffered = 0;

    constexpr bool IsEditable() const { return EditedAs != 0; }
    constexpr bool IsOffered() const { return AddPosition != NotOffered; }
};

// What a table of rows gives, each derived from the rows alone. `Rows` is a table in kind order.
namespace DataBlockKindRows {

template <int N> constexpr bool AreInKindOrder(const DataBlockKindRow (&rows)[N]) {
    for (int i = 0; i < N; i++)
        if (rows[i].Kind != i) return false;
    return true;
}

// The row of a kind; kinds outside the table have the row of kind 0 (Invalid).
template <int N>
constexpr const DataBlockKindRow &RowOf(const DataBlockKindRow (&rows)[N], int kind) {
    return rows[kind >= 0 && kind < N ? kind : 0];
}

template <int N> constexpr int OfferedCount(const DataBlockKindRow (&rows)[N]) {
    int count = 0;
    for (const DataBlockKindRow &row : rows)
        if (row.IsOffered()) count++;
    return count;
}

// Whether the add positions are 1 .. OfferedCount, each once.
template <int N> constexpr bool AreAddPositionsComplete(const DataBlockKindRow (&rows)[N]) {
    for (int position = 1; position <= OfferedCount(rows); position++) {
        int found = 0;
        for (const DataBlockKindRow &row : rows)
            if (row.AddPosition == position) found++;
        if (found != 1) return false;
    }
    return true;
}

// The add window's choice (from 0) of a kind; -1 when the kind is not offered.
template <int N> constexpr int ChoiceOf(const DataBlockKindRow (&rows)[N], int kind) {
    return RowOf(rows, kind).AddPosition - 1;
}

// The kind of an add window choice; 0 (Invalid) for a choice outside the table.
template <int N> constexpr int KindOfChoice(const DataBlockKindRow (&rows)[N], int choice) {
    for (const DataBlockKindRow &row : rows)
        if (row.IsOffered() && row.AddPosition == choice + 1) return row.Kind;
    return 0;
}

// The add window's choice whose window edits a kind; -1 when no window does.
template <int N> constexpr int EditChoiceOf(const DataBlockKindRow (&rows)[N], int kind) {
    return ChoiceOf(rows, RowOf(rows, kind).EditedAs);
}

// Every kind a window edits is offered for adding, so that its window is the add choice's.
template <int N> constexpr bool AreEditedKindsOffered(const DataBlockKindRow (&rows)[N]) {
    for (const DataBlockKindRow &row : rows)
        if (row.IsEditable() && !RowOf(rows, row.EditedAs).IsOffered()) return false;
    return true;
}

} // namespace DataBlockKindRows

// A family's kind table (CEAKindTable, DIDKindTable): its rows and what they give.
template <const auto &TableRows> struct DataBlockKindTable {
    static constexpr const auto &Rows = TableRows;

    // The row of a kind; kinds outside the table have the row of kind 0 (Invalid).
    static constexpr const DataBlockKindRow &Of(int kind) {
        return DataBlockKindRows::RowOf(Rows, kind);
    }
    // The add window's choice of a kind, or -1 for a kind it does not offer.
    static constexpr int ChoiceOf(int kind) { return DataBlockKindRows::ChoiceOf(Rows, kind); }
    // The add window's choice whose window edits a data block of the kind, or -1 when none does.
    static constexpr int EditChoiceOf(int kind) {
        return DataBlockKindRows::EditChoiceOf(Rows, kind);
    }
    static constexpr int OfferedCount() { return DataBlockKindRows::OfferedCount(Rows); }
    // One row per kind in kind order, the add positions numbered from 1 without gaps, and every
    // kind a window edits edited as an offered kind.
    static constexpr bool IsWellFormed() {
        return DataBlockKindRows::AreInKindOrder(Rows) &&
               DataBlockKindRows::AreAddPositionsComplete(Rows) &&
               DataBlockKindRows::AreEditedKindsOffered(Rows);
    }
};

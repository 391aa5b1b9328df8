#pragma once

#include "model/ElementRows.h"
#include "model/ListRows.h"

#include <string>
#include <vector>

class CEADataListClass;
class Console;
class DIDDataListClass;
class DisplayClass;
class ExtensionBlockClass;

// The decoded view of a display: every row the editor's windows show for it, in the windows'
// order, as the row producers make them (model/ListRows.h), with the properties. As text, groups
// are headed by their captions and indented under them; as JSON, each line is an object whose
// "rows" are the lines under it, and a row of columns also has its "columns".
class DisplayPrinter {
  public:
    explicit DisplayPrinter(Console &console) : Out(console) {}
    void Print(DisplayClass &display, bool json = false);

  private:
    // One line of the view: its depth under the groups, its text and its columns, if any.
    struct Line {
        int Depth;
        std::string Text;
        std::vector<std::string> Columns;
    };

    void PrintText();
    void PrintJson();
    void JsonLines(size_t &at, int parentDepth, const std::string &indent, std::string &out);

    void PrintProperties(DisplayClass &display);
    void PrintEstablished(DisplayClass &display);
    void PrintExtensionBlocks(DisplayClass &display);
    void PrintExtensionBlock(ExtensionBlockClass &block);
    void PrintCEADataBlocks(ExtensionBlockClass &block);
    void PrintCEAElement(ExtensionBlockClass &block, int index);
    // The values of the data block at `index`, read into `element`.
    template <class Element>
    void PrintValues(CEADataListClass &list, int index, Element element,
                     ElementRows::Values (*values)(Element &));
    void PrintDIDDataBlocks(DIDDataListClass &list);
    void PrintDID2Values(DIDDataListClass &list, int index);
    void PrintAudioFormats(const ListRows::Rows &rows);

    // A group caption as the window's group box shows it, without the blanks around it.
    void Heading(int depth, const std::string &caption);
    void Row(int depth, const std::string &text, std::vector<std::string> columns = {});
    // A row of four columns laid out by a printf format of four strings.
    void ColumnRow(int depth, const ListRows::Row &row, const char *format);
    // The rows of a list, one line each.
    void Rows(int depth, const ListRows::Rows &rows);
    // An element's values, one line each, their name and texts as the columns.
    void Values(int depth, const ElementRows::Values &values);
    // The four columns of a data block row: kind, size, " byte(s)", summary.
    void DataBlockRow(int depth, const ListRows::Row &row);

    Console &Out;
    std::vector<Line> Lines;
};

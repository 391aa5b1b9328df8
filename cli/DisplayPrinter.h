#pragma once

#include <string>

class CEADataListClass;
class Console;
class DIDDataListClass;
class DisplayClass;
class ExtensionBlockClass;

// The decoded view of a display as text: every row the editor's windows show for it, in the
// windows' order, each taken from the model's own texts. Groups are headed by their captions and
// indented under them.
class DisplayPrinter {
  public:
    explicit DisplayPrinter(Console &console) : Out(console) {}
    void Print(DisplayClass &display);

  private:
    void PrintEstablished(DisplayClass &display);
    void PrintDetailed(DisplayClass &display);
    void PrintStandard(DisplayClass &display);
    void PrintExtensionBlocks(DisplayClass &display);
    void PrintExtensionBlock(ExtensionBlockClass &block);
    void PrintCEADataBlocks(CEADataListClass &list);
    void PrintDIDDataBlocks(DIDDataListClass &list);
    // The lists inside a data block that have rows of their own.
    void PrintTVResolutions(CEADataListClass &list, int index);
    void PrintAudioFormats(CEADataListClass &list, int index);
    void PrintHDMIResolutions(CEADataListClass &list, int index);
    void PrintDIDDetailedResolutions(DIDDataListClass &list, int index);

    // A group caption as the window's group box shows it, without the blanks around it.
    void Heading(int depth, const std::string &caption);
    void Row(int depth, const std::string &text);
    // A row of columns laid out by a printf format.
    void Columns(int depth, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    // The four columns of a data block row: kind, size, " byte(s)", summary.
    void DataBlockRow(int depth, const char *kind, int size, const char *summary);

    Console &Out;
};

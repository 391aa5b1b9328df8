#include "Scenes.h"
#include "model/BaseBlockLayout.h"
#include "model/DetailedResolutionClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/PropertiesClass.h"
#include "testbed/Fixtures.h"
#include "ui/forms/TExtensionBlockForm.h"
#include "ui/window/Application.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Block `index` of a corpus EDID; zeros where it has no such block.
std::vector<unsigned char> CorpusBlock(const char *name, int index) {
    std::vector<unsigned char> edid = CorpusEDID(name);
    size_t at = static_cast<size_t>(EDIDImage::BlockSize) * index;
    if (edid.size() < at + EDIDImage::BlockSize)
        return std::vector<unsigned char>(EDIDImage::BlockSize, 0);
    return std::vector<unsigned char>(edid.begin() + at, edid.begin() + at + EDIDImage::BlockSize);
}

void Open(const ExtensionBlockClass &block) {
    static std::unique_ptr<ExtensionBlockClass> element;
    static std::unique_ptr<TExtensionBlockForm> form;
    element = std::make_unique<ExtensionBlockClass>(block);
    form = std::make_unique<TExtensionBlockForm>(nullptr);
    DetailedResolutionClass reference(0);
    form->SetElement(element.get(), reference, PropertiesClass());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

void OpenCorpusBlock(const char *name, int index) {
    ExtensionBlockClass block;
    std::vector<unsigned char> bytes = CorpusBlock(name, index);
    block.Read(bytes.data(), static_cast<int>(bytes.size()));
    Open(block);
}

} // namespace

// A new block: CEA-861 with nothing in it.
void OpenExtensionNew() {
    Open(ExtensionBlockClass());
}

// A monitor's CEA-861 block with its data blocks and a resolution.
void OpenExtensionCEA() {
    OpenCorpusBlock("GSM7799_190EB723D71B.bin", 2);
}

// Data blocks that take every descriptor slot: the detailed list disabled, six borrowed rows.
void OpenExtensionCEAFull() {
    std::vector<unsigned char> bytes(128, 0);
    bytes[0] = 0x02, bytes[1] = 0x03, bytes[2] = 4 + 3 * 32 + 10;
    for (int b = 0; b < 3; b++) {
        unsigned char *block = &bytes[4 + 32 * b];
        const unsigned char header[] = {0x7F, 0x12, 0x34, 0x56};
        std::copy(header, header + 4, block);
    }
    const unsigned char vendor[] = {0x69, 0x12, 0x34, 0x56, 1, 2, 3, 4, 5, 6};
    std::copy(vendor, vendor + sizeof vendor, &bytes[4 + 3 * 32]);
    ExtensionBlockClass block;
    block.Read(bytes.data(), 128);
    Open(block);
}

// A VTB-EXT block of an analog monitor.
void OpenExtensionVTB() {
    OpenCorpusBlock("NEC79F6_A034DE6BED5C.bin", 1);
}

// A DisplayID block with its data blocks.
void OpenExtensionDisplayID() {
    OpenCorpusBlock("GSM7799_190EB723D71B.bin", 3);
}

// The Default type: the grey frame instead of lists.
void OpenExtensionDefault() {
    ExtensionBlockClass block;
    block.SetType(ExtensionBlockClass::Default);
    Open(block);
}

// A DisplayID 2.x block of a 120 Hz 4K monitor, its section full: type VII timings, range
// limits and blocks carried as they are.
void OpenExtensionDisplayID2() {
    OpenCorpusBlock("AUO2892_B7B1165899DD.bin", 2);
}

// A new DisplayID 2.x block: an empty type VII timing block to start with.
void OpenExtensionDisplayID2New() {
    ExtensionBlockClass block;
    block.SetType(ExtensionBlockClass::DisplayID2);
    Open(block);
}

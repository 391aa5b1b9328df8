#include "store/EDIDFileReaderClass.h"

#include "model/TextCase.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <vector>

namespace {

int HexDigit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accumulates one more hexadecimal digit; numbers beyond 32 bits saturate, so an overflowing
// number never wraps round to pass for a byte.
void AddDigit(unsigned long long &number, int digit) {
    number = number * 16 + digit;
    if (number > UINT_MAX) number = UINT_MAX;
}

unsigned Signed(unsigned long long number, bool negative) {
    return negative ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
}

// A hexadecimal number as "%x" takes it from a token: optional sign and 0x prefix, then digits;
// anything after them is ignored.
bool ParseHex(const char *text, unsigned &value) {
    while (std::isspace(static_cast<unsigned char>(*text)))
        text++;
    bool negative = *text == '-';
    if (*text == '+' || *text == '-') text++;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && HexDigit(text[2]) >= 0) text += 2;
    if (HexDigit(*text) < 0) return false;
    unsigned long long number = 0;
    for (; HexDigit(*text) >= 0; text++)
        AddDigit(number, HexDigit(*text));
    value = Signed(number, negative);
    return true;
}

// A decimal number as "%d" takes it from a token; out-of-range numbers saturate.
bool ParseDecimal(const char *text, long long &value) {
    while (std::isspace(static_cast<unsigned char>(*text)))
        text++;
    bool negative = *text == '-';
    if (*text == '+' || *text == '-') text++;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    long long number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); text++)
        if ((number = number * 10 + (*text - '0')) > INT_MAX) number = INT_MAX;
    value = negative ? -number : number;
    return true;
}

} // namespace

EDIDFileReaderClass::EDIDFileReaderClass(std::FILE *file, ImportTargetClass &target, bool complete)
    : File(file), Target(target), Complete(complete) {}

bool EDIDFileReaderClass::Read() {
    static const char *const patterns[] = {
        "(bbbbbbbbbbbbbbbb)",                 // raw binary
        "(hhhhhhhhhhhhhhhh)",                 // plain dump: hex bytes between white space
        "lll(oshhhhhhhhhhhhhhhh)",            // table dump: offset, bar, 16 bytes
        "lll(sshhhhhhhhhh)",                  // two words, then 10 bytes a row
        "(xcxcxcxcxcxcxcxcxcxcxcxcxcxcxcxc)", // numbers each followed by a separator
    };
    for (const char *pattern : patterns)
        if (ReadPattern(pattern)) return true;
    return ReadDriverInformation();
}

void EDIDFileReaderClass::Start() {
    std::rewind(File);
    std::memset(Buffer, 0, sizeof Buffer);
    Block = 0;
    BaseSeen = false;
    Result = false;
}

// Stores the full buffer as block `Block`; false when a base block lacks the header. Blocks 1 to
// 3 are cleared with the first block of a file, so no stale extension survives an import.
bool EDIDFileReaderClass::StoreBlock() {
    unsigned char *image = Target.GetImage();
    unsigned char *extensions = image + EDIDImage::BlockOffset(EDIDImage::FirstExtension);
    const int extensionsSize = EDIDImage::Size - EDIDImage::BlockSize;
    if (Block >= EDIDImage::FirstExtension) {
        if (!BaseSeen && image[BaseBlock::ExtensionCount] < Block)
            image[BaseBlock::ExtensionCount] = static_cast<unsigned char>(Block);
        if (!Result) std::memset(extensions, 0, extensionsSize);
        std::memcpy(image + EDIDImage::BlockOffset(Block), Buffer, EDIDImage::BlockSize);
    } else {
        if (!Target.HasHeader(Buffer)) return false;
        BaseSeen = true;
        // Without `Complete` the display keeps its identification: only the part from the
        // established timings on is taken.
        const int kept = BaseBlock::EstablishedTimings;
        if (Complete)
            std::memcpy(image, Buffer, EDIDImage::BlockSize);
        else
            std::memcpy(image + kept, Buffer + kept, EDIDImage::BlockSize - kept);
        if (!Result) std::memset(extensions, 0, extensionsSize);
        Target.ImportProperties(Buffer, Complete);
    }
    Result = true;
    return true;
}

int EDIDFileReaderClass::SkipSpace() {
    int c;
    while ((c = std::getc(File)) != EOF && std::isspace(c)) {
    }
    return c;
}

// "%Nx" (width 0: unlimited): leading white space skipped, then an optional sign and 0x prefix
// and hex digits, at most `width` characters; the first character that does not belong to the
// number stays in the file.
bool EDIDFileReaderClass::ScanHex(int width, unsigned &value) {
    int limit = width > 0 ? width : INT_MAX, length = 0;
    int c = SkipSpace();
    auto take = [&] {
        length++;
        c = std::getc(File);
    };
    bool digits = false, negative = false;
    unsigned long long number = 0;
    if ((c == '+' || c == '-') && length < limit) {
        negative = c == '-';
        take();
    }
    if (c == '0' && length < limit) {
        take();
        digits = true;
        if ((c == 'x' || c == 'X') && length < limit) take();
    }
    for (; HexDigit(c) >= 0 && length < limit; take()) {
        digits = true;
        AddDigit(number, HexDigit(c));
    }
    if (c != EOF) std::ungetc(c, File);
    if (!digits) return false;
    value = Signed(number, negative);
    return true;
}

// "%255s": a word of non-space characters after leading white space.
bool EDIDFileReaderClass::ScanWord() {
    int c = SkipSpace();
    if (c == EOF) return false;
    for (int length = 0; c != EOF && !std::isspace(c) && length < 255; length++)
        c = std::getc(File);
    if (c != EOF) std::ungetc(c, File);
    return true;
}

// A line as a 256-byte fgets buffer takes it: up to the line end or 255 characters.
bool EDIDFileReaderClass::SkipLine() {
    int c = std::getc(File);
    if (c == EOF) return false;
    for (int length = 1; c != '\n' && length < 255; length++)
        if ((c = std::getc(File)) == EOF) break;
    return true;
}

bool EDIDFileReaderClass::ReadPattern(const char *pattern) {
    Start();
    int cursor = 0, loopMark = 0;
    unsigned p = 0;
    while (Block < EDIDImage::BlockCount) {
        unsigned value;
        int c;
        switch (pattern[cursor]) {
        case '(': loopMark = cursor; break;
        case ')': cursor = loopMark; break;
        case 'b':
            if ((c = std::getc(File)) == EOF) return Result;
            Buffer[p++] = static_cast<unsigned char>(c);
            break;
        case 'c':
            if (std::getc(File) == EOF) return Result;
            break;
        case 'h':
            if (!ScanHex(2, value)) return Result;
            Buffer[p++] = static_cast<unsigned char>(value);
            break;
        case 'l':
            if (!SkipLine()) return Result;
            break;
        case 'o':
            // The offset must continue the block being filled; at a block start it may skip
            // ahead to a later block, never back.
            if (!ScanHex(0, value) || value % EDIDImage::BlockSize != p ||
                value / EDIDImage::BlockSize < Block)
                return Result;
            if (p == 0) Block = value / EDIDImage::BlockSize;
            break;
        case 's':
            if (!ScanWord()) return Result;
            break;
        case 'x':
            if (!ScanHex(0, value) || value > 255) return Result;
            Buffer[p++] = static_cast<unsigned char>(value);
            break;
        default: return Result;
        }
        cursor++;
        if (p == EDIDImage::BlockSize) {
            if (!StoreBlock()) return Result;
            p = 0;
            Block++;
        }
    }
    return Result;
}

bool EDIDFileReaderClass::ReadDriverInformation() {
    Start();
    static const char separators[] = ", \"\r\n";
    char line[1024];
    while (std::fgets(line, sizeof line, File)) {
        std::vector<char *> tokens;
        for (char *token = std::strtok(line, separators); token;
             token = std::strtok(nullptr, separators))
            tokens.push_back(token);
        long long number;
        unsigned type;
        if (tokens.size() < 4 || CompareIgnoringCase(tokens[0], "HKR") != 0 ||
            CompareIgnoringCase(tokens[1], "EDID_OVERRIDE") != 0 ||
            !ParseDecimal(tokens[2], number) || number < 0 || number > EDIDImage::LastExtension ||
            !ParseHex(tokens[3], type) || type != 1)
            continue;
        if (tokens.size() != 4 + EDIDImage::BlockSize) return Result;
        for (int i = 0; i < EDIDImage::BlockSize; i++) {
            unsigned value;
            if (!ParseHex(tokens[4 + i], value) || value > 255) return Result;
            Buffer[i] = static_cast<unsigned char>(value);
        }
        Block = static_cast<unsigned>(number);
        if (!StoreBlock()) return Result;
    }
    return Result;
}

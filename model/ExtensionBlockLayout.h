#pragma once

#include "model/BaseBlockLayout.h"

// Where the contents of each extension block type lie and how much of them the model keeps: what
// the extension block writes and the store's check of a save reads.
namespace ExtensionLayout {
// CEA-861: byte 2 the offset of the detailed timings, byte 3 the flags, the data blocks from
// byte 4; the data blocks and detailed timings share bytes 4 to 126.
constexpr int CEAOffsetByte = 2;
constexpr int CEAFlagsByte = 3;
constexpr int CEAFirstDataBlock = 4;
constexpr int CEAPayload = EDIDImage::ChecksumByte - CEAFirstDataBlock;

// VTB-EXT: the counts of detailed timings, CVT codes and standard timings in bytes 2 to 4, then
// their contents in bytes 5 to 126.
constexpr int VTBContents = 5;
constexpr int VTBPayload = EDIDImage::ChecksumByte - VTBContents;

// VTB-EXT: the three counts.
constexpr int VTBTimingCount = 2;
constexpr int VTBCVTCount = 3;
constexpr int VTBCodeCount = 4;

// DisplayID: version, section length, product type (the primary use case from 2.0 on),
// extension count, then the data blocks in bytes 5 to 125, and the section checksum after the
// last of them. The section checksum covers the bytes from the version to itself.
constexpr int DisplayIDVersionByte = 1;
constexpr int DisplayIDLengthByte = 2;
constexpr int DisplayIDProductByte = 3;
constexpr int DisplayIDExtensionCountByte = 4;
constexpr int DisplayIDBlocks = 5;
constexpr int DisplayIDPayload = EDIDImage::ChecksumByte - DisplayIDBlocks - 1;
// Sections of version 2.0 and later carry data block tags of their own under the same header.
constexpr int FirstDisplayID2Version = 0x20;

// The detailed timings a CEA-861 or VTB-EXT block keeps, and the standard timing codes of a
// VTB-EXT block.
constexpr int MaxDetailedTimings = 6;
constexpr int MaxStandardTimings = 61;
} // namespace ExtensionLayout

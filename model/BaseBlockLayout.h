#pragma once

// The EDID image as the whole program handles it, and where each part of its base block lies.

// Four 128-byte blocks: the base block, then up to three extension blocks. A block whose first
// byte is 0 counts as absent.
namespace EDIDImage {
constexpr int BlockSize = 128;
constexpr int BlockCount = 4;
constexpr int Size = BlockSize * BlockCount;
constexpr int FirstExtension = 1; // the block number of the first extension block
constexpr int LastExtension = BlockCount - 1;
// Byte 127 of every block: it makes the block's 128 bytes sum to 0 modulo 256.
constexpr int ChecksumByte = BlockSize - 1;

constexpr int BlockOffset(int block) {
    return block * BlockSize;
}
} // namespace EDIDImage

// Byte offsets and fields of the base block (block 0).
namespace BaseBlock {
constexpr int HeaderSize = 8;
constexpr unsigned char Header[HeaderSize] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

constexpr int ManufacturerID = 8; // two bytes: three 5-bit letters
constexpr int ProductCode = 10;   // two bytes, least significant first
constexpr int SerialID = 12;      // four bytes, least significant first
constexpr int SerialIDSize = 4;
constexpr int Version = 18;
constexpr int Revision = 19;
constexpr int VideoInput = 20;
constexpr int DigitalInputBit = 0x80;
// The screen's width and height in centimetres; either 0 means no size is stated (an aspect
// ratio or nothing).
constexpr int ScreenWidth = 21;
constexpr int ScreenHeight = 22;
constexpr int FeatureSupport = 24;
constexpr int ContinuousFrequencyBit = 0x01;
constexpr int PreferredTimingModeBit = 0x02;

// Everything from the established timings on is the resolutions, the descriptors and the
// extensions; what lies before identifies the display.
constexpr int EstablishedTimings = 35;
constexpr int EstablishedTimingsSize = 3;

// Eight two-byte standard timing codes; codes beyond them take descriptor slots, six to a slot.
constexpr int StandardTimings = 38;
constexpr int StandardTimingSize = 2;
constexpr int StandardTimingCount = 8;
constexpr int StandardTimingsPerDescriptor = 6;
constexpr int MaxStandardTimings = 32;
// The standard list's byte budget: every code it may hold.
constexpr int StandardTimingsBudget = MaxStandardTimings * StandardTimingSize;

// Four 18-byte descriptor slots at 54, 72, 90 and 108, shared by detailed timings, standard
// timing descriptors and the property descriptors. A free slot holds a dummy descriptor.
constexpr int Descriptors = 54;
constexpr int DescriptorSize = 18;
constexpr int DescriptorCount = 4;
constexpr int DescriptorsSize = DescriptorSize * DescriptorCount;
constexpr int DescriptorTagByte = 3;
constexpr int DummyDescriptorTag = 0x10;

// The extension count; the extension block list is handed the bytes from here to the image end.
constexpr int ExtensionCount = 126;
constexpr int ExtensionListSize = EDIDImage::Size - ExtensionCount;
constexpr int Checksum = EDIDImage::ChecksumByte;
} // namespace BaseBlock

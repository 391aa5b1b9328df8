#pragma once

#include "model/Unset.h"

// What a detailed timing stores: the values its encodings hold, from which a record derives its
// back porches, totals and rates. The reset point, the copy slot and the encodings all work on
// this one value.
struct TimingGeometry {
    // The encodings, by a record's Type: the 18-byte descriptor, the 20-byte DisplayID type I and
    // type VII timings (the same layout; type VII counts its clock in 1 kHz units).
    enum Encoding { Descriptor = 0, DisplayID = 1, DisplayIDTypeVII = 2 };

    int HActive = Unset, HFront = Unset, HSync = Unset, HBlank = Unset;
    bool HPolarity = false;
    int VActive = Unset, VFront = Unset, VSync = Unset, VBlank = Unset;
    bool VPolarity = false;
    int Stereo = 0;
    long long PClock = Unset64;
    bool Interlaced = false, Native = false;

    // The physical image size of an 18-byte descriptor in millimetres, with the active size it
    // was read with. It is written back while the timing keeps that active size; otherwise, and
    // when there is none (a new timing, a DisplayID timing), the display's image size is written
    // when known, else a figure at 4 pixels per millimetre made up from the active size.
    struct ImageSize {
        int Width = Unset, Height = Unset;
        int HActive = Unset, VActive = Unset;
        bool IsSet() const { return Width != Unset; }
        bool operator==(const ImageSize &other) const;
        bool operator!=(const ImageSize &other) const { return !(*this == other); }
    };
    ImageSize Image;

    // The image size in millimetres of the display a timing belongs to: the figure a timing gets
    // when it has no image size of its own, in place of the made-up one. Not part of the timing
    // (equality, the reset point and reading leave it alone).
    struct PhysicalSize {
        int Width = Unset, Height = Unset;
        bool IsSet() const { return Width != Unset && Height != Unset; }
    };
    PhysicalSize DisplayImage;

    // What a type VII timing holds beyond the model's values: its clock to the kilohertz and its
    // aspect ratio code, each written back as read while the values it goes with are unchanged
    // (the clock while its 10 kHz figure is, the code while the active size is); otherwise the
    // clock is the model's and the code is derived from the active size. Not part of the timing
    // (equality leaves it alone); the reset point and the copy slot carry it.
    struct TypeVIIOptions {
        long long KHzClock = Unset64;
        int Aspect = Unset;
        int HActive = Unset, VActive = Unset;
    };
    TypeVIIOptions Options;

    // Equal active and blanking geometry, polarities and pixel clock: the timing itself, without
    // the flags and the image size, whose meaning depends on the encoding.
    bool SameTiming(const TimingGeometry &other) const;
    bool operator==(const TimingGeometry &other) const;
    bool operator!=(const TimingGeometry &other) const { return !(*this == other); }

    // The encoding of `type`: the 18-byte detailed timing descriptor or a 20-byte DisplayID
    // timing. Read refuses a null pointer, a short size or a display descriptor and then
    // leaves the value unchanged; Write writes exactly the encoding's bytes and checks nothing
    // but the size.
    bool Read(int type, const unsigned char *data, int size);
    bool Write(int type, unsigned char *data, int size) const;
    // Whether the image size read with the timing still belongs to it.
    bool KeepsImageSize() const;
};

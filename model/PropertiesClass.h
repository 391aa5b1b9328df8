#pragma once

// The identification part of a base block: product ID, serial ID and the optional name, serial
// number and range limits descriptors, each with the user's choice to include it. What does not
// fit in the EDID is kept in the override key's own values, so that a name or range limits that
// had no free descriptor slot survive until there is one. A plain value: copying copies all.
class PropertiesClass {
  public:
    PropertiesClass();

    bool Read(const unsigned char *block, bool fromOverride);
    bool Write(unsigned char *block);
    // The program's own values kept beside the EDID (the store keeps them in the override key),
    // by name, in the order they are read and written.
    enum KeptValue {
        KeptDefaultName, // the name, as text, when the EDID had no slot for it
        KeptName,        // the include flag, then the name
        KeptSerialNumber,
        KeptRangeLimits,
        KeptExtensions,
        KeptValueCount
    };
    static const int KeptValueSize = 256; // the most bytes a kept value has
    static const char *GetKeptValueName(int value);
    // Whether a kept value is a text with its terminating zero rather than bytes.
    static bool IsKeptValueText(int value);
    // Takes a kept value's bytes as read (at most KeptValueSize).
    bool ReadKeptValue(int value, const unsigned char *data, int size);
    // A kept value's bytes (a KeptValueSize buffer) for a base block with `slotsLeft` free
    // descriptor slots; false when the value is not to be kept.
    bool WriteKeptValue(int value, int slotsLeft, unsigned char *data, int *size) const;
    bool FitSlots(int slotsLeft);
    bool ResetIncludes();
    int GetSlotsNeeded() const;
    bool GetText(int row, char *buffer, int size) const;

    bool Equals(const PropertiesClass &other) const;
    bool IncludesDiffer(const PropertiesClass &other) const;
    bool DiffersForCopy(const PropertiesClass &other) const;
    bool DiffersForPaste(const PropertiesClass &other) const;
    bool AssignIncludes(const PropertiesClass &other);

    bool IsProductIDValid() const;
    bool IsProductIDTextValid() const;
    bool IsSerialIDValid() const;
    bool IsNameValid() const;
    bool IsSerialNumberValid() const;
    // The stricter tests the properties window uses for typed texts: a valid text of printable
    // ASCII characters only (0x20 to 0x7E), what a display descriptor can hold and a decoder
    // reads back as written. A text read from an EDID is kept as read, whatever its bytes.
    static bool IsWritableText(const char *text);
    bool IsNameTextValid() const;
    bool IsSerialNumberTextValid() const;
    bool IsMinVRateValid() const;
    bool IsMaxVRateValid() const;
    bool IsMinHRateValid() const;
    bool IsMaxHRateValid() const;
    bool IsMaxPClockValid() const;
    bool IsRangeLimitsUnset() const;
    bool IsRangeLimitsValid() const;
    bool IsValid() const;

    bool GetProductID(char *buffer, int size) const;
    bool SetProductID(const char *text);
    bool SetRegisteredID(const char *deviceKeyName);
    bool IsProductIDChanged() const;
    bool ResetProductID();

    long long GetSerialID() const { return SerialID; }
    bool SetSerialID(long long serialID);
    bool GetName(char *buffer, int size) const;
    bool SetName(const char *text);
    bool GetSerialNumber(char *buffer, int size) const;
    bool SetSerialNumber(const char *text);

    bool GetIncludeName() const { return IncludeName; }
    bool SetIncludeName(bool include);
    bool GetIncludeSerialNumber() const { return IncludeSerialNumber; }
    bool SetIncludeSerialNumber(bool include);
    bool GetIncludeRangeLimits() const { return IncludeRangeLimits; }
    bool SetIncludeRangeLimits(bool include);

    int GetMinVRate() const { return MinVRate; }
    bool SetMinVRate(int value);
    int GetMaxVRate() const { return MaxVRate; }
    bool SetMaxVRate(int value);
    int GetMinHRate() const { return MinHRate; }
    bool SetMinHRate(int value);
    int GetMaxHRate() const { return MaxHRate; }
    bool SetMaxHRate(int value);
    int GetMaxPClock() const { return MaxPClock; }
    bool SetMaxPClock(int value);

    int GetExtensions() const { return Extensions; }

  private:
    static const int TextLength = 13;

    // The five range values as one group, so they can be judged with another object's offset.
    struct RangeLimits {
        int MinVRate, MaxVRate, MinHRate, MaxHRate, MaxPClock;
        bool operator==(const RangeLimits &o) const;
        bool operator!=(const RangeLimits &o) const { return !(*this == o); }
        bool IsUnset() const;
        bool IsValid(int rateOffset) const;
    };
    RangeLimits GetRangeLimits() const;
    void SetRangeLimits(const RangeLimits &limits);

    bool WouldWriteRangeLimits() const;
    bool WouldWriteName() const;
    bool WouldWriteSerialNumber() const;

    void ReadRangeLimits(const unsigned char *block, bool fromOverride);
    void WriteRangeLimits(unsigned char *descriptor) const;

    char ProductID[8];
    char RegisteredID[8];
    long long SerialID;
    char Name[TextLength + 1];
    bool IncludeName;
    bool HasName;
    char SerialNumber[TextLength + 1];
    bool IncludeSerialNumber;
    bool HasSerialNumber;
    int RateOffset;
    int MinVRate, MaxVRate;
    int MinHRate, MaxHRate;
    int MaxPClock;
    bool IncludeRangeLimits;
    bool HasRangeLimits;
    int Extensions;
};

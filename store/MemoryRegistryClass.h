#pragma once

#include "store/RegistryClass.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A registry held in memory, for running the store away from Windows. It behaves as the
// Windows registry does on everything the store relies on, and tests can make any call fail,
// count the calls, read the call log and fill or inspect the tree directly.
class MemoryRegistryClass : public RegistryClass {
  public:
    // The kinds of call, for counting and for choosing calls to fail. OpAny stands for all.
    enum Operation {
        OpAny,
        OpOpenKey,
        OpCreateKey,
        OpEnumKey,
        OpEnumValue,
        OpQueryValue,
        OpSetValue,
        OpDeleteValue,
        OpDeleteKey,
        OpCloseKey,
        OperationCount
    };

    MemoryRegistryClass();
    ~MemoryRegistryClass() override;
    MemoryRegistryClass(const MemoryRegistryClass &) = delete;
    MemoryRegistryClass &operator=(const MemoryRegistryClass &) = delete;

    int OpenKey(const char *path, Access access, Key *key) override;
    int CreateKey(const char *path, Key *key) override;
    int EnumKey(Key key, int index, char *name, int *length) override;
    int EnumValue(Key key, int index, char *name, int *nameLength, int *type, unsigned char *data,
                  int *size) override;
    int QueryValue(Key key, const char *name, unsigned char *data, int *size) override;
    int SetValue(Key key, const char *name, ValueType type, const unsigned char *data,
                 int size) override;
    int DeleteValue(Key key, const char *name) override;
    int DeleteKey(Key key, const char *subkey) override;
    int CloseKey(Key key) override;

    // Fault injection. The call that is the `ordinal`-th of kind `op` (from 1; with OpAny the
    // ordinal-th call overall) fails with `error`; ordinal 0 fails every call of that kind.
    // Ordinals count from construction or the last ResetCalls. A failing call changes nothing
    // and returns null keys, except that a failing CloseKey still closes the key.
    void FailCall(Operation op, int ordinal, int error);
    void ClearFailures();

    // Calls made since construction or the last ResetCalls, of one kind or all (OpAny).
    int GetCallCount(Operation op = OpAny) const;
    // One line per call: the operation and its path or name ("SetValue 0", "EnumKey 2"),
    // followed by " -> N" when it returned error N.
    const std::vector<std::string> &GetCallLog() const { return CallLog; }
    void ResetCalls();
    // Keys opened or created and not closed yet.
    int GetOpenKeyCount() const { return (int)Handles.size(); }

    // Direct access for setting up and checking tests: neither counted nor failed.
    void PutKey(const std::string &path);
    void PutValue(const std::string &path, const std::string &name, ValueType type,
                  const std::vector<unsigned char> &data);
    void PutValue(const std::string &path, const std::string &name, const std::string &text);
    bool HasKey(const std::string &path) const;
    bool HasValue(const std::string &path, const std::string &name) const;
    // The value's bytes and type; false when it does not exist.
    bool GetValue(const std::string &path, const std::string &name,
                  std::vector<unsigned char> *data, ValueType *type = nullptr) const;
    // The names of a key's subkeys in enumeration order; empty when the key does not exist.
    std::vector<std::string> GetSubkeys(const std::string &path) const;

  private:
    struct ValueEntry {
        std::string Name;
        ValueType Type;
        std::vector<unsigned char> Data;
    };
    struct Node {
        std::string Name;
        // Both maps are keyed by the upper-cased name, which also gives the enumeration order.
        std::map<std::string, ValueEntry> Values;
        std::map<std::string, std::unique_ptr<Node>> Subkeys;
    };
    struct OpenKeyEntry {
        std::vector<std::string> Path;
        Access Right;
    };
    struct Failure {
        Operation Op;
        int Ordinal;
        int Error;
    };

    // Counts the call, logs it and returns the error it must fail with, or 0.
    int BeginCall(Operation op, const std::string &argument);
    int EndCall(int result);
    // The open key's node; null with *error set when the handle is bad or the key is gone.
    Node *Resolve(Key key, Access needed, bool checkAccess, int *error);
    Node *Find(const Node *from, const std::vector<std::string> &path) const;
    Node *FindPath(const std::string &path) const;
    Node *Make(const std::vector<std::string> &path);
    Key AddHandle(const std::vector<std::string> &path, Access access);

    std::unique_ptr<Node> Root;
    std::map<std::uintptr_t, OpenKeyEntry> Handles;
    std::uintptr_t NextHandle;
    std::vector<Failure> Failures;
    int CallCounts[OperationCount];
    std::vector<std::string> CallLog;
};

/*
 * Keeps a registry tree in memory that answers the calls of RegistryClass with its error codes.
 * Names match without regard to case: each map is keyed by the upper-case name, and the entry
 * keeps the spelling it was first stored with. Open keys are numbered handles that remember their
 * path and access right. Every call is counted and logged, and failures set up with FailCall make
 * chosen calls return an error. The Put, Has and Get helpers prepare and inspect the tree
 * directly, outside the counts, log, failures and handles.
 */
#include "store/MemoryRegistryClass.h"

#include "model/TextCase.h"

#include <cstring>
#include <iterator>

namespace {

// Indexed by Operation value; each entry starts the call log line of its operation.
const char *const OperationNames[] = {"",          "OpenKey",    "CreateKey", "EnumKey",
                                      "EnumValue", "QueryValue", "SetValue",  "DeleteValue",
                                      "DeleteKey", "CloseKey"};

// The path's key names; empty parts (doubled or trailing separators) are skipped.
std::vector<std::string> SplitPath(const std::string &path) {
    // Backslashes only separate names, so "A\\\\B\\" gives {"A", "B"}; an empty path gives no
    // names, which Find and Make treat as the root.
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// A null name or path becomes empty, so a null path names the root and a null value name is the
// empty one.
std::string Text(const char *text) {
    return text ? text : "";
}

} // namespace

// Handle numbers start at 1, so no handle converts to a null Key, and a null Key stays the mark of
// a failed open.
MemoryRegistryClass::MemoryRegistryClass() : Root(new Node), NextHandle(1) {
    ResetCalls();
}

MemoryRegistryClass::~MemoryRegistryClass() = default;

// Failures are matched in the order added; ordinal 0 fails every call of that operation, and n
// fails only the nth one counted since ResetCalls.
void MemoryRegistryClass::FailCall(Operation op, int ordinal, int error) {
    Failures.push_back({op, ordinal, error});
}

void MemoryRegistryClass::ClearFailures() {
    Failures.clear();
}

int MemoryRegistryClass::GetCallCount(Operation op) const {
    return op >= 0 && op < OperationCount ? CallCounts[op] : 0;
}

// Leaves the failures, the handles and the tree as they are.
void MemoryRegistryClass::ResetCalls() {
    for (int &count : CallCounts)
        count = 0;
    CallLog.clear();
}

// The call is counted under OpAny and under its own operation before failures are examined, so a
// failure's ordinal counts this call as well. An OpAny failure compares against the count of all
// calls. Example: FailCall(OpSetValue, 2, e) lets the first SetValue succeed and makes the second
// return e. A failed call is still counted and logged.
int MemoryRegistryClass::BeginCall(Operation op, const std::string &argument) {
    CallCounts[OpAny]++;
    CallCounts[op]++;
    std::string line = OperationNames[op];
    if (!argument.empty()) line += " " + argument;
    CallLog.push_back(line);
    for (const Failure &failure : Failures) {
        if (failure.Op != OpAny && failure.Op != op) continue;
        if (failure.Ordinal == 0 || failure.Ordinal == CallCounts[failure.Op]) return failure.Error;
    }
    return Success;
}

int MemoryRegistryClass::EndCall(int result) {
    // A failed call's log line gets " -> " and the error number appended, so the log shows the
    // outcome next to the call.
    if (result != Success) CallLog.back() += " -> " + std::to_string(result);
    return result;
}

// Each name is looked up upper-cased; an empty path returns `from` itself.
MemoryRegistryClass::Node *MemoryRegistryClass::Find(const Node *from,
                                                     const std::vector<std::string> &path) const {
    const Node *node = from;
    for (const std::string &name : path) {
        auto found = node->Subkeys.find(ToUpperCase(name));
        if (found == node->Subkeys.end()) return nullptr;
        node = found->second.get();
    }
    return const_cast<Node *>(node);
}

MemoryRegistryClass::Node *MemoryRegistryClass::FindPath(const std::string &path) const {
    return Find(Root.get(), SplitPath(path));
}

MemoryRegistryClass::Node *MemoryRegistryClass::Make(const std::vector<std::string> &path) {
    Node *node = Root.get();
    for (const std::string &name : path) {
        // A name met again in another case reaches the same node and keeps the first spelling.
        std::unique_ptr<Node> &child = node->Subkeys[ToUpperCase(name)];
        if (!child) {
            child.reset(new Node);
            child->Name = name;
        }
        node = child.get();
    }
    return node;
}

RegistryClass::Key MemoryRegistryClass::AddHandle(const std::vector<std::string> &path,
                                                  Access access) {
    // A handle holds the path rather than the node, so deleting its key later is reported as
    // KeyDeleted when the handle is resolved, not followed to a freed node.
    std::uintptr_t id = NextHandle++;
    Handles[id] = {path, access};
    return reinterpret_cast<Key>(id);
}

MemoryRegistryClass::Node *MemoryRegistryClass::Resolve(Key key, Access needed, bool checkAccess,
                                                        int *error) {
    auto handle = Handles.find(reinterpret_cast<std::uintptr_t>(key));
    if (handle == Handles.end()) {
        *error = InvalidHandle;
        return nullptr;
    }
    Node *node = Find(Root.get(), handle->second.Path);
    if (!node) {
        *error = KeyDeleted;
        return nullptr;
    }
    // The right must equal the one asked for, not include it: a key opened with AccessSetValue, as
    // each key from CreateKey is, fails EnumKey, EnumValue and QueryValue with AccessDenied.
    if (checkAccess && handle->second.Right != needed) {
        *error = AccessDenied;
        return nullptr;
    }
    *error = Success;
    return node;
}

int MemoryRegistryClass::OpenKey(const char *path, Access access, Key *key) {
    int error = BeginCall(OpOpenKey, Text(path));
    // *key is cleared before any check, so each failing path leaves it null.
    if (key) *key = nullptr;
    if (error) return EndCall(error);
    if (!key) return EndCall(InvalidParameter);
    std::vector<std::string> parts = SplitPath(Text(path));
    // OpenKey never creates; a missing key gives FileNotFound.
    if (!Find(Root.get(), parts)) return EndCall(FileNotFound);
    *key = AddHandle(parts, access);
    return EndCall(Success);
}

int MemoryRegistryClass::CreateKey(const char *path, Key *key) {
    int error = BeginCall(OpCreateKey, Text(path));
    if (key) *key = nullptr;
    if (error) return EndCall(error);
    if (!key) return EndCall(InvalidParameter);
    std::vector<std::string> parts = SplitPath(Text(path));
    // Creates each missing level, and opening an existing key this way is no error.
    Make(parts);
    *key = AddHandle(parts, AccessSetValue);
    return EndCall(Success);
}

int MemoryRegistryClass::EnumKey(Key key, int index, char *name, int *length) {
    int error = BeginCall(OpEnumKey, std::to_string(index));
    if (error) return EndCall(error);
    Node *node = Resolve(key, AccessEnumerate, true, &error);
    if (!node) return EndCall(error);
    // Indexes follow the order of the Subkeys map, that is, of the upper-cased names.
    if (index < 0 || index >= (int)node->Subkeys.size()) return EndCall(NoMoreItems);
    auto entry = node->Subkeys.begin();
    std::advance(entry, index);
    const std::string &found = entry->second->Name;
    // The buffer must hold the name and its terminator: "Monitor" needs *length of at least 8. On
    // MoreData, *length is left unchanged, and on success it is the length without the terminator.
    if (!name || !length || *length < (int)found.size() + 1) return EndCall(MoreData);
    std::memcpy(name, found.c_str(), found.size() + 1);
    *length = (int)found.size();
    return EndCall(Success);
}

int MemoryRegistryClass::EnumValue(Key key, int index, char *name, int *nameLength, int *type,
                                   unsigned char *data, int *size) {
    int error = BeginCall(OpEnumValue, std::to_string(index));
    if (error) return EndCall(error);
    Node *node = Resolve(key, AccessQuery, true, &error);
    if (!node) return EndCall(error);
    if (!name || !nameLength || !type || !size) return EndCall(InvalidParameter);
    if (index < 0 || index >= (int)node->Values.size()) return EndCall(NoMoreItems);
    auto entry = node->Values.begin();
    std::advance(entry, index);
    const ValueEntry &value = entry->second;
    // Both buffers must be large enough at once; neither length is updated on MoreData.
    if (*nameLength < (int)value.Name.size() + 1 || *size < (int)value.Data.size())
        return EndCall(MoreData);
    std::memcpy(name, value.Name.c_str(), value.Name.size() + 1);
    *nameLength = (int)value.Name.size();
    *type = value.Type;
    if (!value.Data.empty()) std::memcpy(data, value.Data.data(), value.Data.size());
    *size = (int)value.Data.size();
    return EndCall(Success);
}

int MemoryRegistryClass::QueryValue(Key key, const char *name, unsigned char *data, int *size) {
    int error = BeginCall(OpQueryValue, Text(name));
    if (error) return EndCall(error);
    Node *node = Resolve(key, AccessQuery, true, &error);
    if (!node) return EndCall(error);
    auto value = node->Values.find(ToUpperCase(Text(name)));
    if (value == node->Values.end()) return EndCall(FileNotFound);
    int needed = (int)value->second.Data.size();
    // Without a size pointer, only an existence check (no data pointer either) succeeds.
    if (!size) return EndCall(data ? InvalidParameter : Success);
    // Without a buffer only the size is asked for.
    if (data && *size < needed) {
        *size = needed;
        return EndCall(MoreData);
    }
    // Example: a 128-byte value with *size 64 and a buffer reports 128 with MoreData; with no
    // buffer, it reports 128 with Success.
    if (data && needed > 0) std::memcpy(data, value->second.Data.data(), needed);
    *size = needed;
    return EndCall(Success);
}

int MemoryRegistryClass::SetValue(Key key, const char *name, ValueType type,
                                  const unsigned char *data, int size) {
    int error = BeginCall(OpSetValue, Text(name));
    if (error) return EndCall(error);
    Node *node = Resolve(key, AccessSetValue, true, &error);
    if (!node) return EndCall(error);
    if (size < 0 || (size > 0 && !data)) return EndCall(InvalidParameter);
    // An existing value of the same name in any case is replaced and takes the new spelling. Size
    // 0 with null data stores an empty value.
    ValueEntry &value = node->Values[ToUpperCase(Text(name))];
    value.Name = Text(name);
    value.Type = type;
    value.Data.assign(data, data + size);
    return EndCall(Success);
}

int MemoryRegistryClass::DeleteValue(Key key, const char *name) {
    int error = BeginCall(OpDeleteValue, Text(name));
    if (error) return EndCall(error);
    Node *node = Resolve(key, AccessSetValue, true, &error);
    if (!node) return EndCall(error);
    // Deleting a value that is not there gives FileNotFound.
    if (node->Values.erase(ToUpperCase(Text(name))) == 0) return EndCall(FileNotFound);
    return EndCall(Success);
}

int MemoryRegistryClass::DeleteKey(Key key, const char *subkey) {
    int error = BeginCall(OpDeleteKey, Text(subkey));
    if (error) return EndCall(error);
    // The right the key was opened with does not matter for deleting below it.
    Node *node = Resolve(key, AccessQuery, false, &error);
    if (!node) return EndCall(error);
    std::vector<std::string> parts = SplitPath(Text(subkey));
    // An empty subkey is refused, so a key cannot delete itself.
    if (parts.empty()) return EndCall(AccessDenied);
    std::vector<std::string> parentPath(parts.begin(), parts.end() - 1);
    Node *parent = Find(node, parentPath);
    if (!parent) return EndCall(FileNotFound);
    auto child = parent->Subkeys.find(ToUpperCase(parts.back()));
    if (child == parent->Subkeys.end()) return EndCall(FileNotFound);
    // A key with subkeys is refused, whatever values it holds; open handles to a deleted key later
    // resolve to KeyDeleted.
    if (!child->second->Subkeys.empty()) return EndCall(AccessDenied);
    parent->Subkeys.erase(child);
    return EndCall(Success);
}

int MemoryRegistryClass::CloseKey(Key key) {
    int error = BeginCall(OpCloseKey, "");
    auto handle = Handles.find(reinterpret_cast<std::uintptr_t>(key));
    // An injected error takes precedence over InvalidHandle for an unknown handle.
    if (handle == Handles.end()) return EndCall(error ? error : InvalidHandle);
    // A known handle is removed even when an injected error is returned.
    Handles.erase(handle);
    return EndCall(error);
}

void MemoryRegistryClass::PutKey(const std::string &path) {
    Make(SplitPath(path));
}

void MemoryRegistryClass::PutValue(const std::string &path, const std::string &name, ValueType type,
                                   const std::vector<unsigned char> &data) {
    ValueEntry &value = Make(SplitPath(path))->Values[ToUpperCase(name)];
    value.Name = name;
    value.Type = type;
    value.Data = data;
}

void MemoryRegistryClass::PutValue(const std::string &path, const std::string &name,
                                   const std::string &text) {
    // The text is stored with its terminating zero: "abc" becomes 4 bytes of TypeString.
    std::vector<unsigned char> data(text.begin(), text.end());
    data.push_back(0);
    PutValue(path, name, TypeString, data);
}

bool MemoryRegistryClass::HasKey(const std::string &path) const {
    return FindPath(path) != nullptr;
}

bool MemoryRegistryClass::HasValue(const std::string &path, const std::string &name) const {
    const Node *node = FindPath(path);
    return node && node->Values.count(ToUpperCase(name)) > 0;
}

bool MemoryRegistryClass::GetValue(const std::string &path, const std::string &name,
                                   std::vector<unsigned char> *data, ValueType *type) const {
    const Node *node = FindPath(path);
    if (!node) return false;
    auto value = node->Values.find(ToUpperCase(name));
    if (value == node->Values.end()) return false;
    if (data) *data = value->second.Data;
    if (type) *type = value->second.Type;
    return true;
}

// Returns the stored spellings, and an empty list when the path does not exist.
std::vector<std::string> MemoryRegistryClass::GetSubkeys(const std::string &path) const {
    std::vector<std::string> names;
    const Node *node = FindPath(path);
    if (node)
        for (const auto &child : node->Subkeys)
            names.push_back(child.second->Name);
    return names;
}

/*
 * A table of named cases, each a function taking a RegistryClass and a root key path. Together
 * they check the behaviour expected of a registry: creating and opening keys, queries against
 * buffer sizes, the default value, the zero ending a string, deleting values and keys, enumeration
 * order and its end, case-insensitive names, and access rights. RegistryBehaviourCases hands them
 * to a parameterised test, and RegistryBehaviourCaseName names each instance. Put, MakeKey, Query
 * and Enumerate wrap the open and close around each RegistryClass call and report failures through
 * gtest. RemoveRegistryTree deletes a key with everything under it.
 */
#include "support/RegistryBehaviour.h"

#include <cstring>
#include <map>

namespace {

using Key = RegistryClass::Key;

// A 128-byte block whose bytes differ from each other's neighbours.
std::vector<unsigned char> Block(unsigned char seed) {
    // Byte i is seed + 7i modulo 256, so seed 1 gives 1, 8, 15 and so on. Because 7 is odd, all
    // 128 bytes differ, and blocks with different seeds tell values apart.
    std::vector<unsigned char> block(128);
    for (int i = 0; i < 128; i++)
        block[i] = (unsigned char)(seed + i * 7);
    return block;
}

std::vector<unsigned char> TextBytes(const char *text) {
    // Keeps the terminating zero: "Desk" gives 5 bytes.
    return std::vector<unsigned char>(text, text + std::strlen(text) + 1);
}

void Put(RegistryClass &registry, const std::string &path, const char *name,
         RegistryClass::ValueType type, const std::vector<unsigned char> &data) {
    Key key = nullptr;
    // The ASSERT returns from Put alone, not from the calling case, so the case goes on after a
    // failed create.
    ASSERT_EQ(0, registry.CreateKey(path.c_str(), &key));
    EXPECT_EQ(0, registry.SetValue(key, name, type, data.data(), (int)data.size()));
    EXPECT_EQ(0, registry.CloseKey(key));
}

void MakeKey(RegistryClass &registry, const std::string &path) {
    Key key = nullptr;
    ASSERT_EQ(0, registry.CreateKey(path.c_str(), &key));
    EXPECT_NE(nullptr, key);
    EXPECT_EQ(0, registry.CloseKey(key));
}

// Opens `path` for query and queries `name` into a buffer of `bufferSize` bytes. Returns the
// query's result (or the open's); *data receives the bytes returned, *size the size reported.
int Query(RegistryClass &registry, const std::string &path, const char *name, int bufferSize,
          std::vector<unsigned char> *data, int *size) {
    Key key = nullptr;
    // n is both in and out: the buffer size goes in, and the size the registry reports comes out.
    int result = registry.OpenKey(path.c_str(), RegistryClass::AccessQuery, &key);
    if (result != 0) return result;
    std::vector<unsigned char> buffer(bufferSize);
    int n = bufferSize;
    result = registry.QueryValue(key, name, buffer.data(), &n);
    registry.CloseKey(key);
    // The reported size is passed back even on failure, so MoreData cases can look at it too.
    if (size) *size = n;
    if (data) {
        data->clear();
        // Only the first n bytes are kept, and only on success; after a failure data is left
        // empty.
        if (result == 0) data->assign(buffer.begin(), buffer.begin() + n);
    }
    return result;
}

// The subkey names of `path`, enumerated until the first failure, whose result goes to *end.
std::vector<std::string> Enumerate(RegistryClass &registry, const std::string &path, int *end) {
    std::vector<std::string> names;
    Key key = nullptr;
    *end = registry.OpenKey(path.c_str(), RegistryClass::AccessEnumerate, &key);
    if (*end != 0) return names;
    // The cap of 1000 bounds the loop should EnumKey never fail.
    for (int index = 0; index < 1000; index++) {
        char name[256];
        int length = sizeof(name);
        *end = registry.EnumKey(key, index, name, &length);
        if (*end != 0) break;
        // The length reported must be the name's characters, without its terminating zero.
        EXPECT_EQ((int)std::strlen(name), length);
        names.push_back(name);
    }
    registry.CloseKey(key);
    return names;
}

void CreateOpensExistingKey(RegistryClass &registry, const std::string &root) {
    const std::string path = root + "\\Device Parameters\\EDID_OVERRIDE";
    // The override key lies two levels under root, and Put creates both levels on the way.
    Put(registry, path, "0", RegistryClass::TypeBinary, Block(1));
    // Creating again opens the key as it is, values kept, with set-value access.
    Key key = nullptr;
    ASSERT_EQ(0, registry.CreateKey(path.c_str(), &key));
    ASSERT_NE(nullptr, key);
    std::vector<unsigned char> one = Block(2);
    EXPECT_EQ(0, registry.SetValue(key, "1", RegistryClass::TypeBinary, one.data(), 128));
    EXPECT_EQ(0, registry.CloseKey(key));
    std::vector<unsigned char> data;
    EXPECT_EQ(0, Query(registry, path, "0", 256, &data, nullptr));
    EXPECT_EQ(Block(1), data);
    EXPECT_EQ(0, Query(registry, path, "1", 256, &data, nullptr));
    EXPECT_EQ(one, data);
    // The missing key between root and the override key was created on the way.
    int end = 0;
    // Device Parameters must list EDID_OVERRIDE as its only subkey.
    EXPECT_EQ(std::vector<std::string>{"EDID_OVERRIDE"},
              Enumerate(registry, root + "\\Device Parameters", &end));
}

void OpenMissingKey(RegistryClass &registry, const std::string &root) {
    const RegistryClass::Access rights[] = {
        RegistryClass::AccessQuery, RegistryClass::AccessSetValue, RegistryClass::AccessEnumerate};
    for (RegistryClass::Access access : rights) {
        // Labels each failure with the access right being tried.
        SCOPED_TRACE(access);
        // key starts out non-null, so the check below proves that a failed OpenKey sets it back to
        // null.
        Key key = reinterpret_cast<Key>(&registry);
        EXPECT_EQ(RegistryClass::FileNotFound,
                  registry.OpenKey((root + "\\Missing").c_str(), access, &key));
        EXPECT_EQ(nullptr, key);
        // A path through a missing key is reported the same way.
        key = reinterpret_cast<Key>(&registry);
        EXPECT_EQ(RegistryClass::FileNotFound,
                  registry.OpenKey((root + "\\Missing\\Device Parameters").c_str(), access, &key));
        EXPECT_EQ(nullptr, key);
    }
}

void QueryLargerThanBufferFails(RegistryClass &registry, const std::string &root) {
    const std::string path = root + "\\Device Parameters";
    // 640 bytes are five 128-byte blocks, each byte i*3 modulo 256.
    std::vector<unsigned char> edid(640);
    for (int i = 0; i < 640; i++)
        edid[i] = (unsigned char)(i * 3);
    Put(registry, path, "EDID", RegistryClass::TypeBinary, edid);
    std::vector<unsigned char> data;
    int size = 0;
    // A 512-byte buffer is too small for 640 bytes: the result is MoreData, and the helper leaves
    // data empty.
    EXPECT_EQ(RegistryClass::MoreData, Query(registry, path, "EDID", 512, &data, &size));
    EXPECT_TRUE(data.empty());
    // One byte short fails as well; an exact fit and a larger buffer succeed.
    EXPECT_EQ(RegistryClass::MoreData, Query(registry, path, "EDID", 639, &data, &size));
    EXPECT_EQ(0, Query(registry, path, "EDID", 640, &data, &size));
    EXPECT_EQ(640, size);
    EXPECT_EQ(edid, data);
    // Replacing the value with a shorter one leaves only the new bytes.
    std::vector<unsigned char> block = Block(9);
    Put(registry, path, "EDID", RegistryClass::TypeBinary, block);
    EXPECT_EQ(0, Query(registry, path, "EDID", 512, &data, &size));
    // After the shorter value replaces the longer one, the size reported is 128, not the old 640.
    EXPECT_EQ(128, size);
    EXPECT_EQ(block, data);
}

void DefaultValueIsEmptyName(RegistryClass &registry, const std::string &root) {
    const std::string path = root + "\\EDID_OVERRIDE";
    MakeKey(registry, path);
    std::vector<unsigned char> data;
    // The key exists but no default value has been set yet, so the empty name is not found.
    EXPECT_EQ(RegistryClass::FileNotFound, Query(registry, path, "", 256, &data, nullptr));
    Put(registry, path, "", RegistryClass::TypeString, TextBytes("Living room"));
    // A named value is set beside the default one, to show that the two are kept apart.
    Put(registry, path, "ZTL_Name", RegistryClass::TypeBinary, {1, 'T', 'V'});
    int size = 0;
    EXPECT_EQ(0, Query(registry, path, "", 256, &data, &size));
    // 12 is the 11 characters of "Living room" plus the terminating zero.
    EXPECT_EQ(12, size);
    EXPECT_EQ(TextBytes("Living room"), data);
    EXPECT_EQ(0, Query(registry, path, "ZTL_Name", 256, &data, &size));
    EXPECT_EQ((std::vector<unsigned char>{1, 'T', 'V'}), data);
    // Deleting the default value leaves the named ones.
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(path.c_str(), RegistryClass::AccessSetValue, &key));
    EXPECT_EQ(0, registry.DeleteValue(key, ""));
    EXPECT_EQ(0, registry.CloseKey(key));
    EXPECT_EQ(RegistryClass::FileNotFound, Query(registry, path, "", 256, &data, nullptr));
    EXPECT_EQ(0, Query(registry, path, "ZTL_Name", 256, &data, nullptr));
}

void StringKeepsTerminatingZero(RegistryClass &registry, const std::string &root) {
    // The value is set on the root key itself, with no subkey.
    const std::string path = root;
    Put(registry, path, "DeviceDesc", RegistryClass::TypeString,
        TextBytes("%monitor.desc%;Generic PnP Monitor"));
    std::vector<unsigned char> data;
    int size = 0;
    EXPECT_EQ(0, Query(registry, path, "DeviceDesc", 255, &data, &size));
    // 35 is the 34 characters of the description plus the zero, which sits at index 34.
    ASSERT_EQ(35, size);
    EXPECT_EQ(0, data[34]);
    EXPECT_EQ(TextBytes("%monitor.desc%;Generic PnP Monitor"), data);
    // The zero counts toward the size: a buffer for the characters alone is too small.
    EXPECT_EQ(RegistryClass::MoreData, Query(registry, path, "DeviceDesc", 34, &data, &size));
}

void DeleteMissingValueReportsFileNotFound(RegistryClass &registry, const std::string &root) {
    const std::string path = root + "\\EDID_OVERRIDE";
    Put(registry, path, "1", RegistryClass::TypeBinary, Block(3));
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(path.c_str(), RegistryClass::AccessSetValue, &key));
    // "2" never existed, the second delete of "1" finds it already gone, and no default value was
    // ever set.
    EXPECT_EQ(RegistryClass::FileNotFound, registry.DeleteValue(key, "2"));
    EXPECT_EQ(0, registry.DeleteValue(key, "1"));
    EXPECT_EQ(RegistryClass::FileNotFound, registry.DeleteValue(key, "1"));
    EXPECT_EQ(RegistryClass::FileNotFound, registry.DeleteValue(key, ""));
    EXPECT_EQ(0, registry.CloseKey(key));
    // Passing null for both data and size checks only the result of the query.
    EXPECT_EQ(RegistryClass::FileNotFound, Query(registry, path, "1", 256, nullptr, nullptr));
}

void EnumerationEndsWithFailure(RegistryClass &registry, const std::string &root) {
    // The device keys are created out of order, each with an instance subkey.
    MakeKey(registry, root + "\\DEL4067\\5&2b4f7a0&0&UID4353");
    MakeKey(registry, root + "\\Default_Monitor\\1&8713bca&0&UID0");
    MakeKey(registry, root + "\\ACR0282\\4&1a2b3c4&0&UID265988");
    int end = 0;
    std::vector<std::string> names = Enumerate(registry, root, &end);
    // Case-insensitive order of the names, each spelt as created.
    EXPECT_EQ((std::vector<std::string>{"ACR0282", "Default_Monitor", "DEL4067"}), names);
    EXPECT_NE(0, end);
    // The enumeration must end with NoMoreItems, not with some other failure.
    EXPECT_EQ(RegistryClass::NoMoreItems, end);
    names = Enumerate(registry, root + "\\Default_Monitor", &end);
    EXPECT_EQ(std::vector<std::string>{"1&8713bca&0&UID0"}, names);
    EXPECT_NE(0, end);
    // A key without subkeys ends at once.
    names = Enumerate(registry, root + "\\Default_Monitor\\1&8713bca&0&UID0", &end);
    EXPECT_TRUE(names.empty());
    EXPECT_NE(0, end);
}

void EnumerationNameLargerThanBufferFails(RegistryClass &registry, const std::string &root) {
    MakeKey(registry, root + "\\ABCDEFGH");
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(root.c_str(), RegistryClass::AccessEnumerate, &key));
    char name[16];
    int length = 8; // no room for the terminating zero
    EXPECT_NE(0, registry.EnumKey(key, 0, name, &length));
    length = 9;
    // With 9 characters of room the name fits with its zero, and the length reported is 8, without
    // the zero.
    EXPECT_EQ(0, registry.EnumKey(key, 0, name, &length));
    EXPECT_EQ(8, length);
    EXPECT_STREQ("ABCDEFGH", name);
    EXPECT_EQ(0, registry.CloseKey(key));
}

void DeleteKeyWithoutSubkeys(RegistryClass &registry, const std::string &root) {
    const std::string parameters = root + "\\Device Parameters";
    Put(registry, parameters + "\\EDID_OVERRIDE", "0", RegistryClass::TypeBinary, Block(4));
    Put(registry, parameters, "EDID", RegistryClass::TypeBinary, Block(5));
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(parameters.c_str(), RegistryClass::AccessSetValue, &key));
    // A lower-case spelling finds and deletes the key, so a second delete in the original spelling
    // finds nothing.
    EXPECT_EQ(0, registry.DeleteKey(key, "edid_override"));
    EXPECT_EQ(RegistryClass::FileNotFound, registry.DeleteKey(key, "EDID_OVERRIDE"));
    EXPECT_EQ(0, registry.DeleteValue(key, "EDID"));
    EXPECT_EQ(0, registry.CloseKey(key));
    Key gone = nullptr;
    EXPECT_EQ(RegistryClass::FileNotFound,
              registry.OpenKey((parameters + "\\EDID_OVERRIDE").c_str(), RegistryClass::AccessQuery,
                               &gone));
    int end = 0;
    // Device Parameters itself remains but now has no subkeys.
    EXPECT_TRUE(Enumerate(registry, parameters, &end).empty());
}

void DeleteKeyWithSubkeysIsRefused(RegistryClass &registry, const std::string &root) {
    MakeKey(registry, root + "\\Device Parameters\\EDID_OVERRIDE");
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(root.c_str(), RegistryClass::AccessSetValue, &key));
    // Device Parameters still has EDID_OVERRIDE under it, so deleting it is refused with
    // AccessDenied.
    EXPECT_EQ(RegistryClass::AccessDenied, registry.DeleteKey(key, "Device Parameters"));
    EXPECT_EQ(0, registry.CloseKey(key));
    int end = 0;
    // The refused delete left the subkey in place.
    EXPECT_EQ(std::vector<std::string>{"EDID_OVERRIDE"},
              Enumerate(registry, root + "\\Device Parameters", &end));
}

void NamesIgnoreCase(RegistryClass &registry, const std::string &root) {
    Put(registry, root + "\\Device Parameters", "EDID", RegistryClass::TypeBinary, Block(6));
    std::vector<unsigned char> data;
    // Both the key path and the value name are found in another case.
    EXPECT_EQ(0, Query(registry, root + "\\DEVICE PARAMETERS", "edid", 256, &data, nullptr));
    EXPECT_EQ(Block(6), data);
    // Setting through another spelling replaces the value instead of adding one.
    Put(registry, root + "\\device parameters", "Edid", RegistryClass::TypeBinary, Block(7));
    EXPECT_EQ(0, Query(registry, root + "\\Device Parameters", "EDID", 256, &data, nullptr));
    EXPECT_EQ(Block(7), data);
    int end = 0;
    // There is only one subkey, spelt as it was first created.
    EXPECT_EQ(std::vector<std::string>{"Device Parameters"}, Enumerate(registry, root, &end));
}

void AccessRightLimitsTheKey(RegistryClass &registry, const std::string &root) {
    Put(registry, root, "EDID", RegistryClass::TypeBinary, Block(8));
    std::vector<unsigned char> block = Block(8);
    unsigned char buffer[256];
    int size = sizeof(buffer);
    char name[256];
    int length = sizeof(name);
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(root.c_str(), RegistryClass::AccessQuery, &key));
    // A handle opened for query can neither set nor delete a value.
    EXPECT_EQ(RegistryClass::AccessDenied,
              registry.SetValue(key, "EDID", RegistryClass::TypeBinary, block.data(), 128));
    EXPECT_EQ(RegistryClass::AccessDenied, registry.DeleteValue(key, "EDID"));
    EXPECT_EQ(0, registry.CloseKey(key));
    ASSERT_EQ(0, registry.OpenKey(root.c_str(), RegistryClass::AccessSetValue, &key));
    // A handle opened for setting values can neither query nor enumerate.
    EXPECT_EQ(RegistryClass::AccessDenied, registry.QueryValue(key, "EDID", buffer, &size));
    EXPECT_EQ(RegistryClass::AccessDenied, registry.EnumKey(key, 0, name, &length));
    EXPECT_EQ(0, registry.CloseKey(key));
    // A handle from CreateKey has set-value access only, so queries are refused through it too.
    ASSERT_EQ(0, registry.CreateKey(root.c_str(), &key));
    EXPECT_EQ(RegistryClass::AccessDenied, registry.QueryValue(key, "EDID", buffer, &size));
    EXPECT_EQ(0, registry.CloseKey(key));
}

// Every value of a key with its type and bytes, the default value among them as the empty name;
// the order is the registry's own, so the values are compared as a set.
void ValueEnumerationGivesNamesTypesAndBytes(RegistryClass &registry, const std::string &root) {
    const std::string path = root + "\\EDID_OVERRIDE";
    Put(registry, path, "0", RegistryClass::TypeBinary, Block(10));
    Put(registry, path, "", RegistryClass::TypeString, TextBytes("Desk"));
    Put(registry, path, "ZTL_Extensions", RegistryClass::TypeBinary, {1});
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(path.c_str(), RegistryClass::AccessQuery, &key));
    std::map<std::string, std::pair<int, std::vector<unsigned char>>> values;
    int result = 0;
    // The bound of 10 stops the loop even if EnumValue never fails; three values are expected.
    for (int index = 0; index < 10; index++) {
        char name[256];
        unsigned char data[256];
        // length and size go in as buffer sizes and come out as the sizes reported, so they are
        // reset for each index.
        int length = sizeof name, type = 0, size = sizeof data;
        result = registry.EnumValue(key, index, name, &length, &type, data, &size);
        if (result != 0) break;
        EXPECT_EQ((int)std::strlen(name), length);
        values[name] = {type, std::vector<unsigned char>(data, data + size)};
    }
    EXPECT_EQ(RegistryClass::NoMoreItems, result);
    EXPECT_EQ(3u, values.size());
    EXPECT_EQ(std::make_pair((int)RegistryClass::TypeBinary, Block(10)), values["0"]);
    EXPECT_EQ(std::make_pair((int)RegistryClass::TypeString, TextBytes("Desk")), values[""]);
    EXPECT_EQ(std::make_pair((int)RegistryClass::TypeBinary, std::vector<unsigned char>{1}),
              values["ZTL_Extensions"]);
    // A value larger than the buffer is refused.
    char name[256];
    unsigned char data[16];
    int length = sizeof name, type = 0, size = sizeof data, found = -1;
    // Only Block(10), at 128 bytes, is too large for the 16-byte buffer; "Desk" (5 bytes) and {1}
    // fit. Which index gives MoreData depends on the registry's own order.
    for (int index = 0; index < 3; index++) {
        // EnumValue overwrites these in-out sizes, so they are reset before each call.
        length = sizeof name;
        size = sizeof data;
        int r = registry.EnumValue(key, index, name, &length, &type, data, &size);
        if (r == RegistryClass::MoreData)
            found = index;
        else
            EXPECT_EQ(0, r);
    }
    EXPECT_NE(-1, found);
    EXPECT_EQ(0, registry.CloseKey(key));
}

// A value whose name or bytes do not fit the buffers gives MoreData, and the enumeration goes on
// at the next index. Names come back spelt as they were set; a query in another case finds them.
void ValueEnumerationGoesOnPastWhatDoesNotFit(RegistryClass &registry, const std::string &root) {
    const std::string path = root + "\\EDID_OVERRIDE";
    // The 300-character name is too long for the 256-character name buffer.
    const std::string longName(300, 'n');
    Put(registry, path, "0", RegistryClass::TypeBinary, Block(11));
    Put(registry, path, longName.c_str(), RegistryClass::TypeBinary, {1});
    Put(registry, path, "zTL_name", RegistryClass::TypeBinary, {1, 'A'});
    // The 300 bytes are too large for the 256-byte data buffer. Together with the long name, that
    // gives two MoreData results, leaving "0" and "zTL_name" to be read.
    Put(registry, path, "1", RegistryClass::TypeBinary, std::vector<unsigned char>(300, 1));
    Key key = nullptr;
    ASSERT_EQ(0, registry.OpenKey(path.c_str(), RegistryClass::AccessQuery, &key));
    std::map<std::string, std::vector<unsigned char>> values;
    int result = 0, moreData = 0;
    for (int index = 0; index < 10; index++) {
        char name[256];
        unsigned char data[256];
        int length = sizeof name, type = 0, size = sizeof data;
        result = registry.EnumValue(key, index, name, &length, &type, data, &size);
        if (result == RegistryClass::MoreData) {
            moreData++;
            // The loop goes on instead of stopping, because the next index must still give the
            // following value.
            continue;
        }
        if (result != 0) break;
        values[name] = std::vector<unsigned char>(data, data + size);
    }
    EXPECT_EQ(0, registry.CloseKey(key));
    EXPECT_EQ(RegistryClass::NoMoreItems, result);
    EXPECT_EQ(2, moreData);
    EXPECT_EQ(2u, values.size());
    EXPECT_EQ(Block(11), values["0"]);
    EXPECT_EQ((std::vector<unsigned char>{1, 'A'}), values["zTL_name"]);
    std::vector<unsigned char> data;
    // A query spelt "ZTL_Name" finds the value set as "zTL_name".
    EXPECT_EQ(0, Query(registry, path, "ZTL_Name", 256, &data, nullptr));
    EXPECT_EQ((std::vector<unsigned char>{1, 'A'}), data);
}

} // namespace

const std::vector<RegistryBehaviourCase> &RegistryBehaviourCases() {
    // Built once, on the first call. The order here is the order of the test instances, and each
    // name must be a valid gtest parameter name: letters, digits and underscores only.
    static const std::vector<RegistryBehaviourCase> cases = {
        {"CreateOpensExistingKey", CreateOpensExistingKey},
        {"OpenMissingKey", OpenMissingKey},
        {"QueryLargerThanBufferFails", QueryLargerThanBufferFails},
        {"DefaultValueIsEmptyName", DefaultValueIsEmptyName},
        {"StringKeepsTerminatingZero", StringKeepsTerminatingZero},
        {"DeleteMissingValueReportsFileNotFound", DeleteMissingValueReportsFileNotFound},
        {"EnumerationEndsWithFailure", EnumerationEndsWithFailure},
        {"EnumerationNameLargerThanBufferFails", EnumerationNameLargerThanBufferFails},
        {"DeleteKeyWithoutSubkeys", DeleteKeyWithoutSubkeys},
        {"DeleteKeyWithSubkeysIsRefused", DeleteKeyWithSubkeysIsRefused},
        {"NamesIgnoreCase", NamesIgnoreCase},
        {"AccessRightLimitsTheKey", AccessRightLimitsTheKey},
        {"ValueEnumerationGivesNamesTypesAndBytes", ValueEnumerationGivesNamesTypesAndBytes},
        {"ValueEnumerationGoesOnPastWhatDoesNotFit", ValueEnumerationGoesOnPastWhatDoesNotFit},
    };
    return cases;
}

std::string RegistryBehaviourCaseName(const testing::TestParamInfo<RegistryBehaviourCase> &info) {
    return info.param.Name;
}

void RemoveRegistryTree(RegistryClass &registry, const std::string &path) {
    Key key = nullptr;
    // A key that is already missing, either itself or along its path, counts as nothing to remove.
    int result = registry.OpenKey(path.c_str(), RegistryClass::AccessEnumerate, &key);
    if (result == RegistryClass::FileNotFound || result == RegistryClass::PathNotFound) return;
    // The ASSERT returns from this call only, leaving this key in place, and adds the path to the
    // failure message.
    ASSERT_EQ(0, result) << path;
    std::vector<std::string> children;
    char name[256];
    int length = sizeof(name);
    // All children are collected and the key closed before any is removed. Each index is the count
    // found so far, and length is reset because EnumKey overwrites it.
    while (registry.EnumKey(key, (int)children.size(), name, &length) == 0) {
        children.push_back(name);
        length = sizeof(name);
    }
    registry.CloseKey(key);
    // Children go first, because DeleteKey refuses a key that still has subkeys.
    for (const std::string &child : children)
        RemoveRegistryTree(registry, path + "\\" + child);
    // The key is deleted through its parent, so the path must contain a backslash; a top-level
    // name fails the ASSERT.
    size_t separator = path.rfind('\\');
    ASSERT_NE(std::string::npos, separator) << path;
    ASSERT_EQ(0, registry.OpenKey(path.substr(0, separator).c_str(), RegistryClass::AccessSetValue,
                                  &key));
    EXPECT_EQ(0, registry.DeleteKey(key, path.substr(separator + 1).c_str()));
    registry.CloseKey(key);
}

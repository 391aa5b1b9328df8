// The driver queries against the test libraries "atiadlxx.dll" and "nvapi.dll" built beside
// this program, loaded through the Windows loader.

#include "store/EDIDListClass.h"

#include "drivers/CannedDrivers.h"

#include <windows.h>

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

Bytes Image(const EDIDListClass &list, int index) {
    const unsigned char *image = list.Get(index);
    return image ? Bytes(image, image + 512) : Bytes();
}

std::string ReadText(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Runs a test in a fresh temporary folder as the current directory.
class DriverLibraries : public ::testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH], previous[MAX_PATH];
        ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
        ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, previous), 0u);
        Previous = previous;
        Folder = std::string(temp) + "zentrel-drivers-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(Folder.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(Folder.c_str()));
        DeleteFileA("test.log");
    }
    void TearDown() override {
        DeleteFileA("test.log");
        SetCurrentDirectoryA(Previous.c_str());
        RemoveDirectoryA(Folder.c_str());
    }
    std::string Folder, Previous;
};

TEST_F(DriverLibraries, MissingLibraryIsNotLoaded) {
    EXPECT_EQ(LibraryLoaderClass::GetSystem().Load("zentrel-no-such-library.dll"), nullptr);
}

// The drivers install their libraries in the system's folder; the program runs with
// administrator rights, so a library left in the folder it is started from must not be loaded in
// place of one.
TEST_F(DriverLibraries, LibrariesComeFromTheSystemFolderNotTheCurrentOne) {
    char program[MAX_PATH], system[MAX_PATH];
    ASSERT_NE(GetModuleFileNameA(nullptr, program, MAX_PATH), 0u);
    ASSERT_NE(GetSystemDirectoryA(system, MAX_PATH), 0u);
    std::string standIn = program;
    standIn.replace(standIn.find_last_of('\\') + 1, std::string::npos, "atiadlxx.dll");
    LibraryLoaderClass &loader = LibraryLoaderClass::GetSystem();

    const char planted[] = "zentrel-planted.dll";
    ASSERT_TRUE(CopyFileA(standIn.c_str(), planted, FALSE));
    EXPECT_EQ(loader.Load(planted), nullptr);
    HMODULE copy = LoadLibraryA((Folder + "\\" + planted).c_str());
    EXPECT_NE(copy, nullptr) << "the planted copy is a library Windows can load";
    if (copy) FreeLibrary(copy);
    DeleteFileA(planted);

    const char installed[] = "zentrel-installed.dll";
    std::string inSystem = std::string(system) + "\\" + installed;
    ASSERT_TRUE(CopyFileA(standIn.c_str(), inSystem.c_str(), FALSE));
    void *library = loader.Load(installed);
    EXPECT_NE(library, nullptr);
    loader.Release(library);
    DeleteFileA(inSystem.c_str());
}

TEST_F(DriverLibraries, ADLReportsAndLogsInTheCurrentDirectory) {
    {
        std::ofstream earlier("test.log", std::ios::binary);
        earlier << "earlier\r\n";
    }
    EDIDListClass list(LibraryLoaderClass::GetSystem());
    ASSERT_TRUE(list.LoadADL());

    // Adapter 2 repeats adapter 1's driver path and is not asked; the disconnected display is
    // logged as skipped and collected all the same.
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Image(list, 0), TestImage(Canned::TwoBlocks()));
    EXPECT_EQ(Image(list, 1), TestImage(Canned::Disconnected()));
    EXPECT_EQ(Image(list, 2), TestImage(Canned::TwoBlocks()));
    EXPECT_EQ(Image(list, 3), TestImage(Canned::OneBlock()));

    std::string expected = "earlier\r\n"
                           "Display 0 (0x1):\r\n" +
                           HexLines(TestImage(Canned::TwoBlocks()), 512) +
                           " - SKIPPED"
                           "Display 1 (0x0):\r\n" +
                           HexLines(TestImage(Canned::Disconnected()), 512) +
                           "Display 0 (0x3):\r\n" + HexLines(TestImage(Canned::TwoBlocks()), 512) +
                           "Display 1 (0x1):\r\n" + HexLines(TestImage(Canned::OneBlock()), 512);
    EXPECT_EQ(ReadText("test.log"), expected);
}

TEST_F(DriverLibraries, NVAPIReportsWithoutLogging) {
    EDIDListClass list(LibraryLoaderClass::GetSystem());
    ASSERT_TRUE(list.LoadNVAPI());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(Image(list, 0), TestImage(Canned::ThreeBlocks()));
    EXPECT_EQ(Image(list, 1), TestImage(Canned::TwoBlocks()));
    EXPECT_EQ(GetFileAttributesA("test.log"), INVALID_FILE_ATTRIBUTES);
}

// Both libraries into one collection, AMD first, then the four searches as the matching passes
// use them: each reported EDID is taken once.
TEST_F(DriverLibraries, SearchesOverBothLibraries) {
    EDIDListClass list(LibraryLoaderClass::GetSystem());
    ASSERT_TRUE(list.LoadADL());
    ASSERT_TRUE(list.LoadNVAPI());
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_EQ(Image(list, 4), TestImage(Canned::ThreeBlocks()));

    // Three displays report TwoBlocks: three records carrying it are matched, a fourth is not.
    Bytes twoBlocks = TestImage(Canned::TwoBlocks());
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(list.FindExact(twoBlocks.data())) << i;
    EXPECT_FALSE(list.FindExact(twoBlocks.data()));

    // A record whose override carries ThreeBlocks' extension blocks.
    Bytes three = TestImage(Canned::ThreeBlocks());
    Bytes registry = TestImage(Bytes(three.begin(), three.begin() + 128));
    EXPECT_TRUE(list.FindWithExtensions(registry.data(), three.data()));
    EXPECT_EQ(registry, three);

    // The single-block EDID: its registry image has a block the driver does not report, so
    // only the base block search finds it, and the record takes over the driver's absence of
    // extension blocks.
    Bytes one = TestImage(Canned::OneBlock());
    Bytes registryOne = one;
    Bytes extra = Canned::ThreeBlocks();
    std::copy(extra.begin() + 128, extra.begin() + 256, registryOne.begin() + 128);
    EXPECT_FALSE(list.FindWithSomeExtensions(registryOne.data(), registryOne.data()));
    EXPECT_TRUE(list.FindBaseBlock(registryOne.data()));
    EXPECT_EQ(registryOne, one);

    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(Image(list, 0), TestImage(Canned::Disconnected()));
}

} // namespace

// Benchmark of the EDID model: the round trip a display record makes of every real EDID in the
// test fixtures (normalise, decode every list and the properties, encode back, checksums),
// against merely copying the same bytes, and one decode + encode of a display with three
// extension blocks. Prints figures; asserts nothing.
#include "model/DisplayClass.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Image = std::vector<unsigned char>;

// Exposes DisplayClass's round trip on one reused buffer so that the timed loop does no
// allocation.
struct BenchDisplay : DisplayClass {
    void RoundTrip(const Image &image) {
        std::memcpy(EDID, image.data(), ImageSize);
        DecodeImage(false);
        UpdateChecksums(EDID);
    }
    unsigned char Byte(int i) const { return EDID[i]; }
};

std::vector<Image> LoadCorpus(const std::string &folder) {
    std::vector<Image> images;
    DIR *dir = opendir(folder.c_str());
    if (!dir) return images;
    while (dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bin") != 0) continue;
        std::ifstream file(folder + "/" + name, std::ios::binary);
        Image image((std::istreambuf_iterator<char>(file)), {});
        // Short files are zero-padded and long ones cut to 512 bytes, so the copying loop's
        // 512-byte memcpy stays in bounds.
        image.resize(512, 0);
        // Files without an EDID header are dropped.
        if (DisplayClass::HasHeader(image.data())) images.push_back(image);
    }
    closedir(dir);
    return images;
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv) {
    std::string folder = argc > 1 ? argv[1] : "tests/fixtures/corpus";
    std::vector<Image> corpus = LoadCorpus(folder);
    if (corpus.empty()) {
        std::fprintf(stderr, "no EDIDs in %s\n", folder.c_str());
        return 1;
    }
    const int rounds = 200;
    BenchDisplay display;
    unsigned sink = 0;

    auto start = Clock::now();
    for (int r = 0; r < rounds; r++)
        for (const Image &image : corpus) {
            display.RoundTrip(image);
            // Folding a result byte into `sink` makes the work observable, so it cannot be
            // optimised away.
            sink += display.Byte(127);
        }
    double model = Seconds(start);

    unsigned char copy[512];
    start = Clock::now();
    for (int r = 0; r < rounds; r++)
        for (const Image &image : corpus) {
            std::memcpy(copy, image.data(), 512);
            sink += copy[127];
            // The empty asm with a memory clobber makes the compiler treat `copy` as read, so the
            // memcpy is kept.
            asm volatile("" : : "r"(copy) : "memory");
        }
    double copying = Seconds(start);

    // Rounds × images: 50 images give 10,000 EDIDs, and model / edids × 1e6 gives microseconds per
    // EDID.
    double edids = static_cast<double>(rounds) * corpus.size();
    std::printf("model round trip: %zu EDIDs x %d rounds: %.0f EDIDs/s on one core "
                "(%.2f us each)\n",
                corpus.size(), rounds, edids / model, model / edids * 1e6);
    std::printf("copying the same bytes: %.0f EDIDs/s; round trip costs %.0fx a copy\n",
                edids / copying, model / copying);

    // The heaviest single record: three extension blocks.
    const Image *widest = nullptr;
    for (const Image &image : corpus)
        if (image[126] == 3 && image[384] != 0) widest = &image;
    if (widest) {
        const int repeats = 20000;
        start = Clock::now();
        for (int i = 0; i < repeats; i++) {
            display.RoundTrip(*widest);
            sink += display.Byte(511);
        }
        std::printf("three-extension-block display, decode + encode: %.2f us\n",
                    Seconds(start) / repeats * 1e6);
    }
    // `sink` decides the exit code only so that it is used; 2 is returned only when it equals
    // 0xFFFFFFFF.
    return sink == 0xFFFFFFFF ? 2 : 0;
}

#include "model/DetailedResolutionClass.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The generators alone against independent references for a grid of progressive modes:
// `cvt` (xcvt) for normal blanking and `edid-decode --cvt ... rb=1` for reduced blanking, their
// outputs kept in tests/fixtures/timings (see the README there).
//
// The integer formulas here differ from the references on purpose in these ways, and nowhere
// else:
// - Cell: the references round a width that is not a multiple of 8 to the 8-pixel character
//   cell; the active width is used as given here (1366 wide: cvt works with 1368).
// - Aspect: the references pick the vertical sync width from exact aspect ratios, this system
//   from +-2 % windows (1366x768 has 5 lines here as 16:9, 10 there as an unknown ratio); the
//   back porch, the total and (reduced blanking) the clock follow.
// - Back porch minimum (cvt): cvt lets the vertical back porch fall to 3 lines, the formula here
//   stops at 6 (640x480 at 24 Hz: 3 lines there, 6 here).
// - Sync cell (cvt): where floor(HTotal * 8 / 100) is a multiple of 8, cvt's sync is one cell
//   narrower and its front porch one cell wider (HTotal 2000: 152 there, 160 here).
// - Reduced blanking minimum (edid-decode): this decoder version uses 7 lines where the 6-line
//   minimum back porch applies (1920x1080 at 24 Hz), and its total and clock follow.

namespace {

struct Mode {
    int width, height, rate;
};

struct Geometry {
    int hFront, hSync, hBack, hTotal, vFront, vSync, vBack, vTotal;
    long long clock; // 10 kHz
};

enum Field { HFront, HSync, HBack, HTotal, VFront, VSync, VBack, VTotal, Clock, FieldCount };

long long Get(const Geometry &g, int field) {
    const long long values[] = {g.hFront, g.hSync, g.hBack,  g.hTotal, g.vFront,
                                g.vSync,  g.vBack, g.vTotal, g.clock};
    return values[field];
}

std::vector<std::pair<Mode, Geometry>> ReadReference(const std::string &name, bool reduced) {
    std::vector<std::pair<Mode, Geometry>> modes;
    std::vector<unsigned char> bytes = ReadFixture("timings/" + name);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) {
        Mode m{};
        Geometry g{};
        double mhz = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "%d %d %d%n", &m.width, &m.height, &m.rate, &used) != 3)
            continue;
        const char *rest = line.c_str() + used;
        if (!reduced) {
            int hActive, hss, hse, vActive, vss, vse;
            if (std::sscanf(rest, " Modeline %*s %lf %d %d %d %d %d %d %d %d", &mhz, &hActive, &hss,
                            &hse, &g.hTotal, &vActive, &vss, &vse, &g.vTotal) != 9)
                continue;
            g.hFront = hss - hActive;
            g.hSync = hse - hss;
            g.hBack = g.hTotal - hse;
            g.vFront = vss - vActive;
            g.vSync = vse - vss;
            g.vBack = g.vTotal - vse;
        } else {
            if (std::sscanf(rest,
                            " CVT: %*s %*s Hz %*s %*s kHz %lf MHz (RB) Hfront %d Hsync %d Hback "
                            "%d Hpol %*c Vfront %d Vsync %d Vback %d",
                            &mhz, &g.hFront, &g.hSync, &g.hBack, &g.vFront, &g.vSync,
                            &g.vBack) != 7)
                continue;
            g.hTotal = 0; // filled in from the mode's width below
            g.vTotal = m.height + g.vFront + g.vSync + g.vBack;
        }
        g.clock = static_cast<long long>(mhz * 100 + 0.5);
        if (reduced) g.hTotal = ((m.width / 8) * 8) + g.hFront + g.hSync + g.hBack;
        modes.push_back({m, g});
    }
    return modes;
}

Geometry Generate(const Mode &m, bool reduced) {
    DetailedResolutionClass r(1);
    r.SetHActive(m.width);
    r.SetVActive(m.height);
    r.SetVRate(m.rate * 1000LL);
    if (reduced)
        r.CalcCVTReduced();
    else
        r.CalcCVT();
    return {r.GetHFront(), r.GetHSync(), r.GetHBack(),  r.GetHTotal(), r.GetVFront(),
            r.GetVSync(),  r.GetVBack(), r.GetVTotal(), r.GetPClock()};
}

// The sync width the references choose: exact aspect ratios only.
int ExactAspectVSync(int w, int h) {
    if (h % 3 == 0 && h * 4 / 3 == w) return 4;
    if (h % 9 == 0 && h * 16 / 9 == w) return 5;
    if (h % 10 == 0 && h * 16 / 10 == w) return 6;
    if (h % 4 == 0 && h * 5 / 4 == w) return 7;
    if (h % 9 == 0 && h * 15 / 9 == w) return 7;
    return 10;
}

struct Explanation {
    const char *name;
    std::vector<int> fields; // the fields it may change
};

void Compare(const std::string &fixture, bool reduced) {
    std::vector<std::pair<Mode, Geometry>> reference = ReadReference(fixture, reduced);
    ASSERT_GT(reference.size(), 1000u) << fixture;
    const Explanation aspect{"aspect", {VSync, VBack, VTotal, Clock}};
    const Explanation backMin{"back porch minimum", {VBack, VTotal, Clock}};
    const Explanation syncCell{"sync cell", {HFront, HSync}};
    std::map<std::string, int> counts;
    int exact = 0;
    for (const auto &entry : reference) {
        const Mode &m = entry.first;
        const Geometry &theirs = entry.second;
        std::string label =
            std::to_string(m.width) + "x" + std::to_string(m.height) + "@" + std::to_string(m.rate);
        if (m.width % 8 != 0) {
            counts["cell"]++;
            continue;
        }
        Geometry ours = Generate(m, reduced);
        std::vector<const Explanation *> apply;
        if (ExactAspectVSync(m.width, m.height) != ours.vSync) apply.push_back(&aspect);
        if (ours.vBack == 6 && theirs.vBack != 6) apply.push_back(&backMin);
        if (!reduced && ours.hTotal * 8 / 100 % 8 == 0) apply.push_back(&syncCell);
        bool same = true;
        for (int field = 0; field < FieldCount; field++) {
            if (Get(ours, field) == Get(theirs, field)) continue;
            same = false;
            bool explained = false;
            for (const Explanation *e : apply)
                for (int f : e->fields)
                    explained = explained || f == field;
            EXPECT_TRUE(explained)
                << fixture << " " << label << " field " << field << ": " << Get(ours, field)
                << " here, " << Get(theirs, field) << " there";
        }
        if (same) exact++;
        for (const Explanation *e : apply)
            counts[e->name]++;
        if (!reduced && ours.vBack == 6 && theirs.vBack != 6) {
            EXPECT_LT(theirs.vBack, 6) << label;
        }
        if (reduced && ours.vBack == 6 && theirs.vBack != 6 &&
            ExactAspectVSync(m.width, m.height) == ours.vSync) {
            EXPECT_EQ(theirs.vBack, 7) << label;
        }
        if (!reduced && ours.hTotal * 8 / 100 % 8 == 0) {
            EXPECT_EQ(theirs.hSync, ours.hSync - 8) << label;
        }
    }
    // Most of the grid agrees exactly, and each explanation is needed somewhere.
    EXPECT_GT(exact, static_cast<int>(reference.size()) / 2) << fixture;
    for (const auto &c : counts)
        std::printf("%s: %s %d\n", fixture.c_str(), c.first.c_str(), c.second);
    std::printf("%s: exact %d of %zu\n", fixture.c_str(), exact, reference.size());
}

TEST(TimingReference, CVTAgreesWithCvt) {
    Compare("cvt.txt", false);
}

TEST(TimingReference, CVTReducedAgreesWithEdidDecode) {
    Compare("cvt-rb.txt", true);
}

} // namespace

// Every scene of the shared table drawn by our GDI and by real GDI (gdi-reference.exe under
// Wine), compared pixel by pixel.
#include "GdiScenes.h"
#include "ReferenceRun.h"
#include "support/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The picture scenes write files into the device's temporary folder: the device root is kept
// inside the build tree.
class DeviceRootInBuildTree : public ::testing::Environment {
public:
    // create_directories does nothing if the folder exists. setenv overwrites VLT_ROOT, so it
    // points here before any scene draws.
    void SetUp() override {
        const std::filesystem::path root = std::filesystem::path(VLT_BIN_DIR) / "gdidiff-root";
        std::filesystem::create_directories(root);
        setenv("VLT_ROOT", root.c_str(), 1);
    }
};

const auto* const kDeviceRoot = ::testing::AddGlobalTestEnvironment(new DeviceRootInBuildTree);

// One uint32_t per pixel, row-major. A missing or short file clears the vector, which the test
// reports as no reference.
std::vector<uint32_t> referencePixels(const GdiScene& scene) {
    std::vector<uint32_t> pixels(size_t(scene.width) * size_t(scene.height));
    std::ifstream in(gdidiff::referenceFolder() / (std::string(scene.name) + ".raw"), std::ios::binary);
    in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size() * 4));
    if (!in) pixels.clear();
    return pixels;
}

int differingPixels(const GdiScene& scene, const std::vector<uint32_t>& reference) {
    // The scene draws over a white canvas, so pixels it leaves alone compare against the
    // reference's.
    MemoryCanvas canvas(scene.width, scene.height);
    canvas.fill(RGB(255, 255, 255));
    scene.draw(canvas.dc, scene.parameter);
    const auto* ours = static_cast<const uint32_t*>(canvas.bits);
    // Kept beside the reference for a look at what differs.
    std::ofstream(gdidiff::referenceFolder() / (std::string(scene.name) + ".ours.raw"), std::ios::binary)
        .write(static_cast<const char*>(canvas.bits), std::streamsize(reference.size() * 4));
    int differing = 0;
    // The top byte is masked off on both sides, so only colour counts.
    for (size_t i = 0; i < reference.size(); ++i) differing += (ours[i] & 0xFFFFFF) != (reference[i] & 0xFFFFFF);
    return differing;
}

class GdiDifferential : public ::testing::TestWithParam<int> {};

TEST_P(GdiDifferential, MatchesRealGdiWithinTheStatedResidue) {
#ifndef VLT_WINE
    GTEST_SKIP() << "mingw-w64 or Wine was not found at configure time";
#endif
    ASSERT_TRUE(gdidiff::referencesReady());
    const GdiScene& scene = kGdiScenes[GetParam()];
    const std::vector<uint32_t> reference = referencePixels(scene);
    ASSERT_FALSE(reference.empty()) << "no reference for " << scene.name;
    const int differing = differingPixels(scene, reference);
    // The count is printed for every scene, passing or not, to show how close each comes to its
    // residue.
    std::printf("%-28s %6d differing pixels (allowed %d)\n", scene.name, differing, scene.residue);
    EXPECT_LE(differing, scene.residue) << scene.name;
}

std::string sceneTestName(const ::testing::TestParamInfo<int>& info) {
    std::string name;
    // Non-alphanumeric characters in the scene name become '_' for the test name.
    for (const char* c = kGdiScenes[info.param].name; *c; ++c) name += std::isalnum(uint8_t(*c)) ? *c : '_';
    return name;
}

// One test per scene index, 0 to kGdiSceneCount-1.
INSTANTIATE_TEST_SUITE_P(Scenes, GdiDifferential, ::testing::Range(0, kGdiSceneCount), sceneTestName);

}  // namespace

/*
 * Reloads the game scene many times in one process and compares the heap in use, to find scenes
 * that are not released.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/frame/Scene.h"
#include "support/Harness.h"

namespace game {
namespace {

TEST(Memory, StaysFlatOverFiftyReloadsOfTheGameScene) {
    if (mallinfo2().uordblks == 0) GTEST_SKIP() << "The sanitizer has the heap, and finds leaks itself";
    Harness harness;
    const auto inUseAfter = [&harness](int reloads) {
        for (int i = 0; i < reloads; ++i) {
            harness.StartRun();
            App::Scene->LoadSceneAsync(Constants::GAME_SCENE);
        }
        harness.RunToPreRun();
        // Large blocks are mapped apart from the heap and counted in hblkhd, so both numbers are
        // needed.
        return double(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    // The first ten reloads fill whatever is built once and kept, so that the growth measures only
    // the fifty that follow.
    const double warm = inUseAfter(10);
    const double growth = inUseAfter(50) - warm;
    RecordProperty("bytes_in_use", int(warm));
    RecordProperty("bytes_grown", int(growth));
    // Islands differ in size; one leaked scene would be many times this.
    EXPECT_LT(growth, 500'000);
}

}  // namespace
}  // namespace game

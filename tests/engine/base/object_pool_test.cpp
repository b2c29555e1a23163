/*
 * Follows elements through a pool as they are taken, released, reused and destroyed, and compares
 * the pool's counts at each stage. One pool owns its elements, the other holds references to
 * objects owned elsewhere, which can die while they wait.
 */
#include "engine/base/object_pool.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ObjectPool, ReusesUpToItsLimitAndDestroysTheRest) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<std::unique_ptr<int>> pool({.create = [&] { return std::make_unique<int>(++made); },
                                           .destroy = [&](auto& element) { destroyed.push_back(*element); },
                                           .maxFree = 1});
    auto first = pool.Get();
    auto second = pool.Get();
    pool.Release(std::move(first));
    pool.Release(std::move(second));
    // With room for one, element 1 was kept and 2 destroyed. The scoped loan ends with this
    // statement, so element 1 is free again for the counts below.
    EXPECT_EQ(*pool.GetScoped(), 1);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountActive(), 0);
    pool.Clear();
    EXPECT_EQ(destroyed, (std::vector{2, 1}));
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST(ObjectPool, RefusesADoubleReleaseAndSkipsWhatWasDestroyed) {
    std::vector<std::unique_ptr<Trackable>> owned;
    ObjectPool<Ref<Trackable>> pool(
        {.create = [&] { return owned.emplace_back(std::make_unique<Trackable>()).get(); }});
    const Ref<Trackable> element = pool.Get();
    pool.Release(element);
    EXPECT_THROW(pool.Release(element), Failure);
    EXPECT_EQ(pool.CountInactive(), 1);

    owned.clear();
    // The waiting reference is dead, so Get has to pass over it and create anew; the dead one also
    // leaves the total.
    EXPECT_TRUE(pool.Get());
    EXPECT_EQ(pool.CountAll(), 1);
}

}  // namespace
}  // namespace engine

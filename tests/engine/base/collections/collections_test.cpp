/*
 * Checks that the ordered collections keep the order of insertion and can hold keys whose objects
 * are gone, and that pooled ones share memory without sharing contents.
 */
#include <gmock/gmock.h>

#include "engine/base/collections/ordered_set.h"
#include "engine/base/collections/pooled.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedCollections, KeepInsertionOrder) {
    OrderedSet<int> set{3, 1, 2, 1};
    EXPECT_TRUE(set.Remove(3));
    EXPECT_TRUE(set.Add(3));
    EXPECT_THAT(set.Elements(), ElementsAre(1, 2, 3));

    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map["a"] = 5;
    map.Remove("c");
    // Writing to a key that is there keeps its place, while a removed one returns at the end,
    // counting from zero.
    ++map["c"];
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("a", 5), Pair("b", 3), Pair("c", 1)));
    EXPECT_THROW(map.Add("a", 0), ArgumentFailure);
    EXPECT_THROW(map.At("d"), RangeFailure);
}

TEST(OrderedCollections, TellDestroyedKeysApart) {
    auto targets = std::make_unique<Trackable[]>(2);
    const Ref<Trackable> first(targets[0]);
    const Ref<Trackable> second(targets[1]);
    OrderedMap<Ref<Trackable>, int> map{{first, 1}, {second, 2}};
    targets.reset();
    // Both targets are destroyed, yet their references remain two different keys, and neither
    // equals null.
    EXPECT_EQ(map.At(second), 2);
    EXPECT_FALSE(map.Contains(nullptr));
}

TEST(PooledCollections, ReuseMemoryButNeverContents) {
    // Declared before the run scope, so it is destroyed after it.
    PooledMap<int, int> outlivesTheRun;
    const RunScope run;
    const int* memory = nullptr;
    {
        PooledList<int> list;
        list.push_back(1);
        memory = list.data();
        // The buffer must return to the pool once only, or both lists below would get it.
        const PooledList<int> moved = std::move(list);
    }
    const PooledList<int> list;
    const PooledList<int> nested;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.data(), memory);
    EXPECT_NE(nested.data(), memory);
}

}  // namespace
}  // namespace engine

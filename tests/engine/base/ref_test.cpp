/*
 * Shows that a reference notices the death of its target, whether it was made from the object's
 * own type or from an interface that knows nothing of tracking.
 */
#include "engine/base/ref.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/base/failure.h"

namespace engine {
namespace {

struct INumbered {
    virtual ~INumbered() = default;
    virtual int Number() const = 0;
};

struct Seven : Trackable, INumbered {
    int Number() const override { return 7; }
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto target = std::make_unique<Seven>();
    const Ref<Seven> direct = *target;
    const Ref<INumbered> byInterface = static_cast<INumbered*>(target.get());
    EXPECT_EQ(byInterface->Number(), 7);
    EXPECT_TRUE(byInterface == target.get());

    target.reset();
    // This object takes over the freed slot, so a reference that compared slots alone would seem
    // alive again and lead to the wrong object.
    const Seven successor;
    EXPECT_EQ(successor.Id().slot, direct.Id().slot);
    EXPECT_FALSE(direct);
    EXPECT_TRUE(byInterface == nullptr);
    EXPECT_THROW(byInterface->Number(), NullFailure);
}

}  // namespace
}  // namespace engine

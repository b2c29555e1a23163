/*
 * Checks what listeners hear when a value is written, be it a model's member, a standalone value
 * or a list, and how clamping writes back. Watch notes the typed and the plain signal of a
 * property as text in one shared list. Tests compare that list as a whole, so the order of the
 * signals counts as well as their number.
 */
#include <limits>

#include <fmt/ranges.h>

#include "framework/data_model/values/clamping.h"
#include "framework/data_model/values/local_property.h"
#include "tests/framework/data_model/model_test.h"

namespace framework {
namespace {

struct ModelMemberTest : ModelTest {
    template <class T>
    void Watch(const IDataModelProperty<T>& property) {
        property.ValueChanged().Subscribe(this,
                                          [this](const T& from, const T& to) { Hear(fmt::format("{}>{}", from, to)); });
        // Subscribed second but heard first: the property decides the order of its two signals,
        // not the order of these calls.
        property.VoidValueChanged().Subscribe(this, [this] { Hear("void"); });
    }
};

TEST_F(ModelMemberTest, ModelAndLocalValuesNotifyAlike) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    LocalProperty<float> local(50);
    IDataModelProperty<float>* properties[] = {&Member<FloatProperty>("Health"), &local};
    for (IDataModelProperty<float>* property : properties) {
        Watch(*property);
        // Both properties start at 50, so the first write is silent. -0 equals 0 and is silent
        // too. The second NaN is silent although NaN never equals itself, so a plain == can't be
        // what detects a change.
        for (const float value : {50.0f, 0.0f, -0.0f, kNaN, kNaN}) property->SetValue(value);
        EXPECT_EQ(TakeHeard(), (Lines{"void", "50>0", "void", "0>nan"}));

        property->SetValueWithoutNotify(7);
        // Tells the present value as both old and new, "7>7", since the write before it was
        // silent.
        property->InvokeUpdate();
        property->SetObjectValue(8.0f);
        // An int isn't converted to float, and an empty value fails in another way; neither is
        // heard.
        EXPECT_THROW(property->SetObjectValue(9), CastFailure);
        EXPECT_THROW(property->SetObjectValue({}), NullFailure);
        EXPECT_EQ(TakeHeard(), (Lines{"void", "7>7", "void", "7>8"}));
    }
}

TEST_F(ModelMemberTest, AListTellsOfItemsAndThenOfTheChange) {
    auto& list = Member<IntCollectionProperty>("Scores");
    list.ItemAdded().Subscribe(this, [this](int item) { Hear(fmt::format("+{}", item)); });
    list.ItemRemoved().Subscribe(this, [this, &list](int item) { Hear(fmt::format("-{} of {}", item, list.Count())); });
    Watch(list);

    // Equal contents, a missing item and refused indexes all stay silent. Index 3 is already one
    // past the end.
    list.SetValue({1, 2, 3});
    EXPECT_FALSE(list.Remove(9));
    EXPECT_THROW(list.RemoveAt(3), RangeFailure);
    EXPECT_THROW(list.Insert(-1, 0), RangeFailure);
    EXPECT_EQ(TakeHeard(), Lines{});

    // Replacing the whole list tells of no single items. After an insert, old and new read alike,
    // "[4, 5]>[4, 5]", and writing an equal item still notifies.
    list.SetValue({5});
    list.Insert(0, 4);
    list.SetItem(0, 4);
    EXPECT_EQ(TakeHeard(), (Lines{"void", "[1, 2, 3]>[5]", "+4", "void", "[4, 5]>[4, 5]", "void", "[4, 5]>[4, 5]"}));
    list.Clear();
    // Items leave from the back, each told after its removal: 5 with one left, then 4 with none.
    // Clearing the empty list still tells of a change.
    list.Clear();
    EXPECT_EQ(TakeHeard(), (Lines{"-5 of 1", "-4 of 0", "void", "[]>[]", "void", "[]>[]"}));
}

TEST_F(ModelMemberTest, ClampsThroughTheNotifyingWrite) {
    LocalProperty<int> count(-3);
    LocalProperty<double> share(0.5);
    Watch(count);
    Watch(share);
    MVVMExtensions::Clamp0(count);
    // 0.5 is within the range already, so nothing is heard from share.
    MVVMExtensions::Clamp01(share);
    // A minimum above the maximum is refused, and count is left alone.
    EXPECT_THROW(MVVMExtensions::Clamp(count, 2, 1), ArgumentFailure);
    EXPECT_EQ(TakeHeard(), (Lines{"void", "-3>0"}));
}

}  // namespace
}  // namespace framework

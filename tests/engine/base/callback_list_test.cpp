/*
 * Checks which receivers a raise reaches, and in what order, while the list is changed, destroyed
 * or interrupted by a failure. Each listener adds its letter to one shared string, so that string
 * is the record of the calls.
 */
#include "engine/base/callback_list.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/failure.h"

namespace engine {
namespace {

struct Listener : Trackable {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }
    void Shout() { heard += '!'; }

    std::string& heard;
    char letter;
};

struct CallbackListTest : testing::Test {
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    CallbackList<> list;
};

TEST_F(CallbackListTest, UnsubscribingRemovesTheMostRecentEqualEntry) {
    list.Subscribe(&a, &Listener::Hear);
    list.Subscribe(&b, &Listener::Hear);
    list.Subscribe(&a, &Listener::Hear);
    list.Subscribe(&a, &Listener::Shout);
    // Of the two equal entries the later one goes. Had the first gone, the result would be "ba!".
    list.Unsubscribe(&a, &Listener::Hear);
    // This pair was never subscribed, so nothing is removed.
    list.Unsubscribe(&b, &Listener::Shout);
    list.Raise();
    EXPECT_EQ(heard, "ab!");
}

TEST_F(CallbackListTest, ARaiseWalksTheListAsItWasWhenItBegan) {
    list.Subscribe(&a, [this] {
        list.Clear();
        list.Subscribe(&a, &Listener::Hear);
    });
    list.Subscribe(&b, &Listener::Hear);
    // The first raise still reaches b, though the list was cleared under it. The new entry is
    // heard only in the second.
    list.Raise();
    list.Raise();
    EXPECT_EQ(heard, "ba");
}

TEST_F(CallbackListTest, AReceiverAndTheListItselfMayBeDestroyedInsideARaise) {
    auto doomed = std::make_unique<Listener>(heard, 'x');
    auto owned = std::make_unique<CallbackList<>>();
    // The destroyed listener is skipped, but b is still called after the list itself is gone.
    owned->Subscribe(&a, [&] {
        doomed.reset();
        owned.reset();
    });
    owned->Subscribe(doomed.get(), &Listener::Hear);
    owned->Subscribe(&b, &Listener::Hear);
    owned->Raise();
    EXPECT_EQ(heard, "b");
}

TEST_F(CallbackListTest, AFailureEndsTheRaiseAndReachesTheCaller) {
    list.Subscribe(&a, [message = std::string("no")] { throw Failure(message); });
    list.Subscribe(&b, &Listener::Hear);
    EXPECT_THROW(list.Raise(), Failure);
    list.UnsubscribeAll(&a);
    list.Raise();
    EXPECT_EQ(heard, "b");
}

}  // namespace
}  // namespace engine

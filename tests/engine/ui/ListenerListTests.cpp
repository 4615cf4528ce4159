/*
 * Checks how a listener list adds, calls and removes callbacks. Each callback logs a string, and
 * the log is compared with the expected calls in order. One test removes listeners between calls,
 * the other changes the list from inside a running call.
 */
#include "engine/ui/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

TEST(ListenerList, RemovesByOwnerByIdOrAll) {
    ListenerList<int> list;
    std::vector<std::string> calls;
    int ownerA = 0;
    int ownerB = 0;
    list.AddListener(&ownerA, [&](int v) { calls.push_back("a1:" + std::to_string(v)); });
    const ListenerId anonymous = list.AddListener([&](int v) { calls.push_back("x:" + std::to_string(v)); });
    list.AddListener(&ownerB, [&](int v) { calls.push_back("b:" + std::to_string(v)); });
    list.AddListener(&ownerA, [&](int v) { calls.push_back("a2:" + std::to_string(v)); });

    list.Invoke(1);
    // Drops both a1 and a2, since they were added under the same owner. The owner is told apart by
    // its address, so the int's value plays no part.
    list.RemoveListener(&ownerA);
    list.Invoke(2);
    list.RemoveListener(anonymous);
    list.Invoke(3);
    list.RemoveAllListeners();
    list.Invoke(4);

    EXPECT_EQ(calls, (std::vector<std::string>{"a1:1", "x:1", "b:1", "a2:1", "x:2", "b:2", "b:3"}));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(ListenerList, ChangesDuringInvokeApplyToLaterListenersAndTheNextInvoke) {
    ListenerList<> list;
    std::vector<std::string> calls;
    ListenerId second = 0;
    list.AddListener([&] {
        // On the second Invoke this runs again: the id in second is already gone, and one more
        // "added" joins too late for that call.
        calls.push_back("first");
        list.RemoveListener(second);
        list.AddListener([&] { calls.push_back("added"); });
    });
    second = list.AddListener([&] { calls.push_back("second"); });
    // Removes itself while running; its captures must survive to the end of the call.
    ListenerId self = 0;
    self = list.AddListener([&, text = std::string("self-removing")] {
        list.RemoveListener(self);
        calls.push_back(text);
    });

    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self-removing"}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
}  // namespace engine::test

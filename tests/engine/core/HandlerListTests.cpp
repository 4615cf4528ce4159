/*
 * Checks Delegate, a comparable binding of a function to an object, and HandlerList, which calls
 * such delegates in the order they were added. Removal works by equality, so the delegate tests
 * come first: a handler bound anew must equal the one in the list. The probes and lambdas write to
 * a shared calls vector, whose order shows who ran in a delivery.
 */
#include "engine/core/HandlerList.h"

#include "tests/engine/core/Probe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::Calls;
using test::Probe;

using IntList = HandlerList<void(int)>;
using IntHandler = IntList::Handler;

int Twice(int value) { return value * 2; }
int Thrice(int value) { return value * 3; }

TEST(Delegate, EqualExactlyWhenSameFunctionOnSameObject) {
    Calls calls;
    Probe a{"A", &calls};
    Probe b{"B", &calls};

    EXPECT_EQ(IntHandler::Bind<&Probe::OnCall>(a), IntHandler::Bind<&Probe::OnCall>(a));
    EXPECT_NE(IntHandler::Bind<&Probe::OnCall>(a), IntHandler::Bind<&Probe::OnCall>(b));
    EXPECT_NE(IntHandler::Bind<&Probe::OnCall>(a), IntHandler::Bind<&Probe::OnOther>(a));
    EXPECT_EQ(Delegate<int(int)>::Bind<&Twice>(), Delegate<int(int)>::Bind<&Twice>());
    EXPECT_NE(Delegate<int(int)>::Bind<&Twice>(), Delegate<int(int)>::Bind<&Thrice>());
    // A default-made delegate is empty and tests false.
    EXPECT_FALSE(IntHandler());

    IntHandler::Bind<&Probe::OnOther>(b)(1);
    EXPECT_EQ(calls, (Calls{"B.other"}));
}

// A listener reached through a second base, so that its Probe part does not start at the
// object's address.
struct Tagged {
    // The member gives this base a size. An empty base could share its address with the Probe
    // part, and the test would no longer cover a shifted pointer.
    int tag = 7;
};
struct Listener : Tagged, Probe {
    Listener(std::string name, Calls* calls) : Probe{std::move(name), calls} {}
};

TEST(Delegate, BoundThroughABaseEqualsBoundThroughTheDerivedType) {
    Calls calls;
    Listener listener("L", &calls);
    Probe& asBase = listener;
    const IntHandler viaDerived = IntHandler::Bind<&Probe::OnCall>(listener);
    const IntHandler viaBase = IntHandler::Bind<&Probe::OnCall>(asBase);
    // Both must end up with the same adjusted Probe pointer; otherwise a handler added through one
    // type could not be removed through the other.
    EXPECT_EQ(viaDerived, viaBase);
    EXPECT_EQ(viaDerived, IntHandler::Bind<&Listener::OnCall>(listener));  // the inherited name

    IntList list;
    list.Add(viaDerived);
    list.Remove(viaBase);
    EXPECT_TRUE(list.IsEmpty());
    // A delegate works without the list. The recorded name also shows that the call reached the
    // Probe part and not the start of the Listener.
    viaBase(0);
    EXPECT_EQ(calls, (Calls{"L"}));
}

class HandlerListTest : public ::testing::Test {
protected:
    void Add(Probe& probe) { list.Add(IntHandler::Bind<&Probe::OnCall>(probe)); }
    void Remove(Probe& probe) { list.Remove(IntHandler::Bind<&Probe::OnCall>(probe)); }
    // Clears the record first, so the result holds the calls of this one delivery.
    Calls Run() {
        calls.clear();
        list.Invoke(0);
        return calls;
    }

    Calls calls;
    Probe a{"A", &calls};
    Probe b{"B", &calls};
    Probe c{"C", &calls};
    IntList list;
};

TEST_F(HandlerListTest, RemoveDropsTheLastEqualHandler) {
    Add(a);
    Add(b);
    Add(a);
    EXPECT_EQ(Run(), (Calls{"A", "B", "A"}));

    // Two equal handlers stand in A, B, A. Removing the first would leave B, A; the expected A, B
    // shows that the later one went.
    Remove(a);
    EXPECT_EQ(Run(), (Calls{"A", "B"}));

    Remove(c);                                          // never added
    list.Remove(IntHandler::Bind<&Probe::OnOther>(a));  // same object, other function
    EXPECT_EQ(Run(), (Calls{"A", "B"}));

    Remove(a);
    Remove(b);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(Run(), Calls{});
}

TEST_F(HandlerListTest, EmptyHandlerIsNotAdded) {
    list.Add(IntHandler());
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(HandlerListTest, RunCallsTheListAsItStoodWhenItBegan) {
    // A removes itself and C and adds B; the running delivery is unaffected.
    auto changeList = [&](int) {
        calls.push_back("changer");
        list.Remove(IntHandler::Bind<&Probe::OnCall>(c));
        Add(b);
    };
    IntHandler changer = IntHandler::Bind(changeList);
    list.Add(changer);
    Add(a);
    Add(c);
    // C is still called though the changer has already removed it, and B, added midway, has to
    // wait. The next delivery shows both changes.
    EXPECT_EQ(Run(), (Calls{"changer", "A", "C"}));

    list.Remove(changer);
    EXPECT_EQ(Run(), (Calls{"A", "B"}));
}

TEST_F(HandlerListTest, ThrowingHandlerEndsTheRunAndKeepsTheList) {
    bool fail = true;
    auto failing = [&](int) {
        calls.push_back("B");
        if (fail) throw std::runtime_error("B failed");
    };
    Add(a);
    list.Add(IntHandler::Bind(failing));
    Add(c);

    calls.clear();
    // The exception passes out through Invoke, so C, which stands after the failing handler, is
    // not reached.
    EXPECT_THROW(list.Invoke(0), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"A", "B"}));

    // The lambda holds the flag by reference, so the same handler now succeeds and the untouched
    // list delivers to all three.
    fail = false;
    EXPECT_EQ(Run(), (Calls{"A", "B", "C"}));
}

TEST(HandlerList, InvokeWithResultRunsEveryHandlerAndReturnsTheLastAnswer) {
    int calls = 0;
    auto first = [&](int value) {
        ++calls;
        return value + 1;
    };
    HandlerList<int(int)> list;
    list.Add(Delegate<int(int)>::Bind(first));
    list.Add(Delegate<int(int)>::Bind<&Twice>());
    // Each handler gets the original 5, not the previous answer: the first returns 6, which is
    // dropped, and Twice returns 10. Chaining them would give 12.
    EXPECT_EQ(list.Invoke(5), 10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine

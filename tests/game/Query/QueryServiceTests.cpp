/*
 * Pins down how the query bus matches questions to answers. A handler is found by the pair of
 * request and response type, with separate tables for answers returned by value and for pointers
 * to shared objects. A pair without a handler logs one warning and yields a default value or null,
 * while several handlers for one pair all run and the last answer is returned. The remaining tests
 * change handlers during a query and let one throw.
 */
#include "game/Query/QueryService.h"

#include "engine/platform/Log.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/InGame/ScoreQueries.h"
#include "game/Query/Inventory/InventoryQueries.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// Only its identity matters to the bus; the real record is the board area's.
class LevelProgressionData {
public:
    // Zero is also what a default answer carries, which the test of the two tables relies on.
    int32_t LevelIndex = 0;
};

namespace {

// An answering component with a fixed answer.
struct OrderAnswerer {
    int32_t order;
    // Points to a list owned by the test. Several answerers share it, so it shows who ran and in
    // which order.
    std::vector<int32_t>* calls;
    GetCurrentOrderResponse HandleGetCurrentOrder(const GetCurrentOrderRequest&) {
        calls->push_back(order);
        return {.CurrentOrder = order};
    }
};

// Hands out the address of its own member, so the answer is valid only as long as this object
// lives.
struct ProgressionOwner {
    LevelProgressionData data;
    LevelProgressionData* HandleGet(const Get&) { return &data; }
};

// The name becomes part of the generated test's name, so it may hold only letters, digits and
// underscores.
struct MissingPairCase {
    std::string name;
    std::function<void(IQueryService&)> ask;  // asks and checks the default answer
    std::string warning;
};

class QueryServiceMissingPair : public ::testing::TestWithParam<MissingPairCase> {};

// Comparing the complete list of warnings also proves that a single query warns exactly once.
TEST_P(QueryServiceMissingPair, WarnsWithTheFullTypeNamesAndAnswersTheDefault) {
    engine::LogCapture log;
    QueryService queries;
    GetParam().ask(queries);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning), std::vector<std::string>{GetParam().warning});
}

// The cases differ in how types are named and in the kind of answer: a missing value handler gives
// a default-constructed response, a missing shared-object handler gives null.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, QueryServiceMissingPair,
    ::testing::Values(
        MissingPairCase{"PlainNames",
                        [](IQueryService& queries) {
                            EXPECT_EQ(queries.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 0);
                        },
                        "No handler registered for request type GetCurrentOrderRequest and response type "
                        "GetCurrentOrderResponse"},
        MissingPairCase{"NamespacedNames",
                        [](IQueryService& queries) {
                            // The warning writes nested namespaces with dots and leaves out the
                            // enclosing game namespace, so Inventory::Queries::HasItemRequest
                            // appears as Inventory.Queries.HasItemRequest.
                            EXPECT_FALSE(queries
                                             .Query<Inventory::Queries::HasItemResponse>(
                                                 Inventory::Queries::HasItemRequest{.ItemId = "2"})
                                             .HasItem);
                        },
                        "No handler registered for request type Inventory.Queries.HasItemRequest and response "
                        "type Inventory.Queries.HasItemResponse"},
        MissingPairCase{
            "SharedObject",
            [](IQueryService& queries) { EXPECT_EQ(queries.QueryRef<LevelProgressionData>(Get{}), nullptr); },
            "No handler registered for request type Get and response type LevelProgressionData"}),
    [](const ::testing::TestParamInfo<MissingPairCase>& info) { return info.param.name; });

class QueryServiceTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    QueryService queries;
    // The same object seen through its interface, so the tests use only what callers in the game
    // can use.
    IQueryService& bus = queries;
    std::vector<int32_t> calls;
};

TEST_F(QueryServiceTest, SharedObjectAnswerIsTheAnswerersOwnObject) {
    ProgressionOwner owner;
    bus.RegisterHandlerRef<&ProgressionOwner::HandleGet>(owner);
    // Comparing addresses shows that the asker receives the owner's object and not a copy.
    EXPECT_EQ(bus.QueryRef<LevelProgressionData>(Get{}), &owner.data);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(QueryServiceTest, ValueAndSharedObjectTablesNeverMeet) {
    // The same request type answered in each table by a different response type.
    ProgressionOwner owner;
    bus.RegisterHandlerRef<&ProgressionOwner::HandleGet>(owner);
    auto answerValue = [](const Get&) { return GetCurrentOrderResponse{.CurrentOrder = 4}; };
    bus.RegisterHandler<Get, GetCurrentOrderResponse>(
        IQueryService::Handler<Get, GetCurrentOrderResponse>::Bind(answerValue));

    // Each question goes to the table where its pair is not registered: GetCurrentOrderResponse
    // exists only as a value and LevelProgressionData only as a shared object. The answers are
    // therefore null and a default with index 0, with one warning for each, in the order asked.
    EXPECT_EQ(bus.QueryRef<GetCurrentOrderResponse>(Get{}), nullptr);
    EXPECT_EQ(bus.Query<LevelProgressionData>(Get{}).LevelIndex, 0);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "No handler registered for request type Get and response type GetCurrentOrderResponse",
                  "No handler registered for request type Get and response type LevelProgressionData"}));
}

TEST_F(QueryServiceTest, EveryHandlerRunsAndTheLastAnswerWins) {
    OrderAnswerer first{1, &calls};
    OrderAnswerer second{2, &calls};
    bus.RegisterHandler<&OrderAnswerer::HandleGetCurrentOrder>(first);
    bus.RegisterHandler<&OrderAnswerer::HandleGetCurrentOrder>(second);
    // Registration order decides: the first handler answers 1, the second 2, and the later answer
    // replaces the earlier one.
    EXPECT_EQ(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 2);
    EXPECT_EQ(calls, (std::vector<int32_t>{1, 2}));

    // Both answerers registered the same method, so the object has to be part of the match. Only
    // the second is removed and the answer falls back to 1.
    bus.UnregisterHandler<&OrderAnswerer::HandleGetCurrentOrder>(second);
    EXPECT_EQ(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 1);

    bus.UnregisterHandler<&OrderAnswerer::HandleGetCurrentOrder>(second);  // no longer registered
    bus.UnregisterHandler<&OrderAnswerer::HandleGetCurrentOrder>(first);
    // Once its last handler is gone, a pair behaves as if it had never been registered: default
    // answer and a warning. It is the only such warning in this test, as the earlier queries found
    // a handler.
    EXPECT_EQ(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "No handler registered for request type GetCurrentOrderRequest and response type "
                        "GetCurrentOrderResponse"),
              1u);
}

// The request type alone does not select the handler. The same request gives 3 or 120 depending on
// the response asked for, and neither handler overwrites the other.
TEST_F(QueryServiceTest, OneRequestWithTwoResponsesMakesTwoPairs) {
    auto order = [](const GetCurrentOrderRequest&) { return GetCurrentOrderResponse{.CurrentOrder = 3}; };
    auto score = [](const GetCurrentOrderRequest&) { return GetTotalScoreResponse{.TotalScore = 120}; };
    bus.RegisterHandler<GetCurrentOrderRequest, GetCurrentOrderResponse>(
        IQueryService::Handler<GetCurrentOrderRequest, GetCurrentOrderResponse>::Bind(order));
    bus.RegisterHandler<GetCurrentOrderRequest, GetTotalScoreResponse>(
        IQueryService::Handler<GetCurrentOrderRequest, GetTotalScoreResponse>::Bind(score));

    EXPECT_EQ(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 3);
    EXPECT_EQ(bus.Query<GetTotalScoreResponse>(GetCurrentOrderRequest{}).TotalScore, 120);
    // The response type alone is not enough either: a score handler exists, but not for this
    // request, so the default 0 comes back.
    EXPECT_EQ(bus.Query<GetTotalScoreResponse>(GetPlayerScoreRequest{}).TotalScore, 0);  // a third pair
}

TEST_F(QueryServiceTest, HandlerMayAskAndChangeHandlersWhileAQueryRuns) {
    // The first answerer asks another pair and unregisters itself; the running query still
    // calls both answerers, the next one only the second.
    OrderAnswerer second{2, &calls};
    using OrderHandler = IQueryService::Handler<GetCurrentOrderRequest, GetCurrentOrderResponse>;
    // Declared before the lambda, which captures it by reference, and filled afterwards, since
    // binding needs the finished lambda.
    OrderHandler self;
    auto first = [&](const GetCurrentOrderRequest&) {
        // A nested query on another pair runs to its end inside the outer one, so its answer of 9
        // is recorded first.
        calls.push_back(bus.Query<UserFlagDataResponse>(UserFlagDataRequest{}).FlagIndex);
        bus.UnregisterHandler<GetCurrentOrderRequest, GetCurrentOrderResponse>(self);
        return GetCurrentOrderResponse{.CurrentOrder = 1};
    };
    self = OrderHandler::Bind(first);
    auto flag = [](const UserFlagDataRequest&) { return UserFlagDataResponse{.FlagIndex = 9}; };
    bus.RegisterHandler<UserFlagDataRequest, UserFlagDataResponse>(
        IQueryService::Handler<UserFlagDataRequest, UserFlagDataResponse>::Bind(flag));
    bus.RegisterHandler<GetCurrentOrderRequest, GetCurrentOrderResponse>(self);
    bus.RegisterHandler<&OrderAnswerer::HandleGetCurrentOrder>(second);

    // The first query records 9 and then 2, and returns 2 because the second answerer runs last.
    // By the second query the first answerer is gone, so only another 2 is added.
    EXPECT_EQ(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 2);
    EXPECT_EQ(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 2);
    EXPECT_EQ(calls, (std::vector<int32_t>{9, 2, 2}));
}

TEST_F(QueryServiceTest, HandlerFailureReachesTheAsker) {
    // The return type is spelled out because a body that only throws would be deduced as returning
    // void, which does not fit the handler.
    auto failing = [](const GetCurrentOrderRequest&) -> GetCurrentOrderResponse {
        throw std::runtime_error("no ranking");
    };
    bus.RegisterHandler<GetCurrentOrderRequest, GetCurrentOrderResponse>(
        IQueryService::Handler<GetCurrentOrderRequest, GetCurrentOrderResponse>::Bind(failing));
    // The exception passes through the bus to the caller; it is not swallowed or replaced by a
    // default answer.
    EXPECT_THROW(bus.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}), std::runtime_error);
}

}  // namespace
}  // namespace game

/*
 * Reads the data files into one GameContent and refuses values that the geometry could not be
 * built from. The tuning comes first, because the boards and the obstacles are checked against its
 * sizes. Each board passes from its JSON through the placement check and only then to the template
 * maker. The helpers report bad values as std::invalid_argument, which ReadJsonFile turns into a
 * ContentError with the file's name.
 */
#include "game/Content/GameContent.h"

#include "game/Content/JsonFile.h"
#include "game/Content/LeagueContentLoader.h"
#include "game/Content/ObstacleReader.h"
#include "game/Content/SceneryReader.h"
#include "game/Data/BoardsSO.h"
#include "game/Geometry/LaneGeometry.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace game {
namespace {

// Holes closer than this to touching count as touching: the file's two decimals.
constexpr float PLACEMENT_TOLERANCE = 1e-4f;

// Leaves value untouched when the key is absent, which is how the defaults of the tuning survive.
// A key that is present with the wrong type, null included, makes get throw instead of falling
// back.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& value) {
    if (auto found = object.find(key); found != object.end()) value = found->get<T>();
}

// Returns a copy, or an empty object when the section is absent or is not an object. Every Read
// from that empty object then keeps its default, so a whole section may be left out of the file.
nlohmann::json Section(const nlohmann::json& root, const char* key) {
    auto found = root.find(key);
    return found != root.end() && found->is_object() ? *found : nlohmann::json::object();
}

// The comparison is negated so that NaN, which compares false with everything, is refused along
// with zero and negative values.
void RequirePositive(float value, const char* name) {
    if (!(value > 0.0f)) throw std::invalid_argument(fmt::format("{} must be greater than 0, not {}", name, value));
}

// Missing keys keep their defaults; the sizes the geometry is built from must be positive.
IngameTuning ReadTuning(const nlohmann::json& root) {
    IngameTuning tuning;
    const nlohmann::json ball = Section(root, "ball");
    Read(ball, "radius", tuning.ball.radius);
    Read(ball, "mass", tuning.ball.mass);
    Read(ball, "linearDamping", tuning.ball.linearDamping);
    Read(ball, "angularDamping", tuning.ball.angularDamping);
    Read(ball, "drag", tuning.ball.drag);
    Read(ball, "friction", tuning.ball.material.friction);
    Read(ball, "rollingFriction", tuning.ball.material.rollingFriction);
    Read(ball, "restitution", tuning.ball.material.restitution);

    const nlohmann::json lane = Section(root, "lane");
    Read(lane, "length", tuning.lane.length);
    Read(lane, "width", tuning.lane.width);
    Read(lane, "behindThrowers", tuning.lane.behindThrowers);
    Read(lane, "wallHeight", tuning.lane.wallHeight);
    Read(lane, "wallThickness", tuning.lane.wallThickness);
    Read(lane, "friction", tuning.lane.friction);
    Read(lane, "opponentLaneOffset", tuning.lane.opponentLaneOffset);
    Read(lane, "ballWaitDistance", tuning.lane.ballWaitDistance);
    Read(lane, "backTriggerDistance", tuning.lane.backTriggerDistance);

    const nlohmann::json board = Section(root, "board");
    Read(board, "inclineDegrees", tuning.board.inclineDegrees);
    Read(board, "transitionRadius", tuning.board.transitionRadius);
    Read(board, "slopeLength", tuning.board.slopeLength);
    Read(board, "holeRadius", tuning.board.holeRadius);
    Read(board, "cupDepth", tuning.board.cupDepth);
    Read(board, "cellSize", tuning.board.cellSize);
    Read(board, "wallHeight", tuning.board.wallHeight);
    Read(board, "friction", tuning.board.friction);
    Read(board, "coinRadius", tuning.board.coinRadius);

    // These checks run after all sections are read, so they apply to the final values, whether
    // they came from the file or from the defaults. Fields not named here, such as the damping and
    // friction values, are taken as they are.
    RequirePositive(tuning.ball.radius, "ball.radius");
    RequirePositive(tuning.ball.mass, "ball.mass");
    RequirePositive(tuning.lane.length, "lane.length");
    RequirePositive(tuning.lane.width, "lane.width");
    RequirePositive(tuning.board.inclineDegrees, "board.inclineDegrees");
    // At 90 degrees the slope would stand vertical, so the upper limit is exclusive: 89.9 passes
    // and 90 does not.
    if (tuning.board.inclineDegrees >= 90.0f)
        throw std::invalid_argument(
            fmt::format("board.inclineDegrees must be less than 90, not {}", tuning.board.inclineDegrees));
    RequirePositive(tuning.board.transitionRadius, "board.transitionRadius");
    RequirePositive(tuning.board.slopeLength, "board.slopeLength");
    RequirePositive(tuning.board.holeRadius, "board.holeRadius");
    RequirePositive(tuning.board.cupDepth, "board.cupDepth");
    RequirePositive(tuning.board.cellSize, "board.cellSize");
    RequirePositive(tuning.board.coinRadius, "board.coinRadius");
    return tuning;
}

// The surface is cut exactly only where the openings lie on the slope and stay apart.
void CheckPlacement(const BoardData& board, const std::string& where, const IngameTuning& tuning) {
    // x counts from the middle of the lane, so half the width is the limit on either side.
    const float halfWidth = 0.5f * tuning.lane.width;
    const float radius = tuning.board.holeRadius;
    for (size_t i = 0; i < board.holes.size(); ++i) {
        const HoleLayout& hole = board.holes[i];
        // At s = 0 the whole opening has to fit, while at the far end and at the sides only its
        // centre is tested. With a radius of 0.1, a hole at s 0.1 just touches the start and
        // passes; at s 0.09 it would reach 0.01 beyond and is refused.
        if (hole.s - radius < -PLACEMENT_TOLERANCE || hole.s > tuning.board.slopeLength ||
            std::fabs(hole.x) > halfWidth)
            throw std::invalid_argument(
                fmt::format("{}.holes[{}] at x {} s {} is not on the slope", where, i, hole.x, hole.s));
        for (size_t j = 0; j < i; ++j) {
            // Each pair is compared once, since j stays below i. Centres must lie two radii apart,
            // less the tolerance: with a radius of 0.05 the limit is 0.0999, so holes placed 0.1
            // apart pass even if float rounding makes the distance slightly smaller, and 0.0998 is
            // refused.
            if (std::hypot(hole.x - board.holes[j].x, hole.s - board.holes[j].s) < 2.0f * radius - PLACEMENT_TOLERANCE)
                throw std::invalid_argument(fmt::format("{}.holes[{}] overlaps holes[{}]", where, i, j));
        }
    }
    for (size_t i = 0; i < board.coins.size(); ++i) {
        const CoinLayout& coin = board.coins[i];
        // Only the centre of a coin is tested, without its radius or a tolerance, and coins are
        // not compared with holes or with each other.
        if (coin.s < 0.0f || coin.s > tuning.board.slopeLength || std::fabs(coin.x) > halfWidth)
            throw std::invalid_argument(
                fmt::format("{}.coins[{}] at x {} s {} is not on the slope", where, i, coin.x, coin.s));
    }
}

// Builds boards that have passed their checks, for the two lists and the alternate board alike. It
// keeps references to the tuning and the template maker, so it must not outlive either; Load
// creates it inside the lambda that uses it.
class BoardReader {
public:
    BoardReader(const IngameTuning& tuning, const GameContent::BoardTemplateMaker& makeTemplate)
        : _tuning(tuning), _makeTemplate(makeTemplate) {}

    BoardData Read(const nlohmann::json& entry, const std::string& where) const {
        BoardData board;
        // ReadJsonFile would add only the file's name to a JSON error. Catching it here puts the
        // board's place in front, such as "boards[2]", so the message shows which entry to mend.
        try {
            board.name = entry.value("name", std::string());
            board.difficulty = entry.value("difficulty", 1);
            // A missing list counts as empty: for holes that leads to the error below, while a
            // board may do without coins.
            for (const nlohmann::json& hole : entry.value("holes", nlohmann::json::array()))
                board.holes.push_back(
                    {hole.at("x").get<float>(), hole.at("s").get<float>(), hole.at("value").get<int32_t>()});
            for (const nlohmann::json& coin : entry.value("coins", nlohmann::json::array()))
                board.coins.push_back(
                    {coin.at("x").get<float>(), coin.at("s").get<float>(), coin.at("value").get<int32_t>()});
        } catch (const nlohmann::json::exception& error) {
            throw std::invalid_argument(fmt::format("{}: {}", where, error.what()));
        }
        if (board.holes.empty()) throw std::invalid_argument(fmt::format("{} has no holes", where));
        // Comes before the template is made, so the maker receives only boards whose openings lie
        // on the slope and stay apart.
        CheckPlacement(board, where, _tuning);
        board.templateData.transformData.position = LaneGeometry::BoardPosition(_tuning);
        // An empty std::function tests false, and the template then keeps its default. The maker
        // sees the board with its position already set.
        if (_makeTemplate) board.templateData.template_ = _makeTemplate(_tuning, board);
        return board;
    }

    // An absent key, a value that is not a list and an empty list all give the same error. Boards
    // keep the order of the file, and each is read under a name like "bonusBoards[0]" for its
    // messages.
    std::vector<BoardData> ReadList(const nlohmann::json& root, const char* key) const {
        const auto found = root.find(key);
        if (found == root.end() || !found->is_array() || found->empty())
            throw std::invalid_argument(fmt::format("{} must be a list of at least one board", key));
        std::vector<BoardData> boards;
        for (size_t i = 0; i < found->size(); ++i) boards.push_back(Read((*found)[i], fmt::format("{}[{}]", key, i)));
        return boards;
    }

private:
    const IngameTuning& _tuning;
    const GameContent::BoardTemplateMaker& _makeTemplate;
};

}  // namespace

GameContent GameContent::Load(const std::filesystem::path& assetsDirectory, const BoardTemplateMaker& makeTemplate) {
    GameContent content;
    content.tuning = ReadJsonFile(assetsDirectory / TUNING_FILE, ReadTuning);
    // This lambda returns nothing and fills content by reference, because one file feeds the two
    // lists, the alternate board and its price.
    ReadJsonFile(assetsDirectory / BOARDS_FILE, [&](const nlohmann::json& root) {
        const BoardReader reader(content.tuning, makeTemplate);
        content.boards = std::make_shared<BoardsSO>();
        content.boards->boards = reader.ReadList(root, "boards");
        content.boards->bonusBoards = reader.ReadList(root, "bonusBoards");
        const auto alternate = root.find("alternateBoard");
        // Checked by hand because the iterator is dereferenced below, which is not allowed at
        // end().
        if (alternate == root.end()) throw std::invalid_argument("alternateBoard is missing");
        content.alternateBoard = reader.Read(*alternate, "alternateBoard");
        // The price sits in the same JSON object as the board, whose reader ignores it. Without
        // the key the price is 0, which the check accepts.
        content.alternateBoardPrice = alternate->value("price", 0);
        if (content.alternateBoardPrice < 0)
            throw std::invalid_argument(
                fmt::format("alternateBoard.price must not be negative, not {}", content.alternateBoardPrice));
    });
    content.forceReferences = ForceReferenceData::Load(assetsDirectory / FORCE_REFERENCES_FILE);
    content.tickets = std::make_shared<CurrencyDataSO>(CurrencyDataSO{"1", "Ticket", TICKETS_FOR_A_NEW_PLAYER});
    content.sceneries = ReadJsonFile(assetsDirectory / SCENERIES_FILE, ReadScenerySet);
    // ReadObstacleSet also needs the tuning, so a lambda supplies it; the scenery reader takes the
    // JSON alone and is passed directly.
    content.obstacles = ReadJsonFile(assetsDirectory / OBSTACLES_FILE,
                                     [&](const nlohmann::json& root) { return ReadObstacleSet(root, content.tuning); });
    content.league = LoadLeagueContent(assetsDirectory);
    return content;
}

}  // namespace game

/*
 * Loads the game's data files through GameContent::Load and checks both the good and the bad path.
 * The first test reads the shipped files and looks at how boards, sceneries and obstacles come
 * out, including the templates made by a callback. The second copies those files to a temporary
 * directory, damages one per case and expects a ContentError that starts with the damaged file's
 * path and goes on with a known text. Both depend on the shipped data, so editing those files can
 * call for changes here.
 */
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/TestAssets.h"

#include "game/Content/ContentError.h"
#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"
#include "game/Geometry/LaneGeometry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace game::test {
namespace {

TEST(GameContent, ShippedFilesGiveEveryBoardItsTemplateAtTheLaneEnd) {
    std::vector<std::string> made;
    // The callback stands in for the code that builds real board templates. It notes which boards
    // it was asked for and returns a prefab with an empty build function, so no scene is needed.
    const GameContent content = GameContent::Load(AssetsDirectory(),
                                                  [&made](const IngameTuning&, const BoardData& board) {
                                                      made.push_back(board.name);
                                                      return engine::Prefab{board.name, [](engine::GameObject&) {}};
                                                  });
    // These stop the test at once when a list is empty, because the loops below would pass without
    // checking anything and front() at the end needs an element.
    ASSERT_FALSE(content.boards->boards.empty());
    ASSERT_FALSE(content.boards->bonusBoards.empty());
    EXPECT_FALSE(content.alternateBoard.holes.empty());
    EXPECT_FALSE(content.forceReferences.points.empty());
    // The callback runs once per normal board and once per bonus board; the extra 1 is the
    // alternate board.
    EXPECT_EQ(made.size(), content.boards->boards.size() + content.boards->bonusBoards.size() + 1);
    for (const auto* list : {&content.boards->boards, &content.boards->bonusBoards}) {
        for (const BoardData& board : *list) {
            EXPECT_TRUE(board.templateData.template_) << board.name;
            EXPECT_EQ(board.templateData.template_.name, board.name);
            // The expected position depends on the tuning alone, so boards of both lists share the
            // same place at the end of the lane.
            EXPECT_EQ(board.templateData.transformData.position, LaneGeometry::BoardPosition(content.tuning));
        }
    }

    // Four or more worlds with their own look, obstacles of every kind the lane knows.
    EXPECT_GE(content.sceneries.sceneries.size(), 4u);
    // Holds the distinct sky colours. If two sceneries shared one, the set would be smaller than
    // the list and the size check below would fail.
    std::set<std::tuple<float, float, float>> skies;
    for (const SceneryData& scenery : content.sceneries.sceneries) {
        skies.insert({scenery.skyColour.r, scenery.skyColour.g, scenery.skyColour.b});
        EXPECT_FALSE(scenery.pieces.empty()) << scenery.name;
    }
    EXPECT_EQ(skies.size(), content.sceneries.sceneries.size());
    // Each flag stays true once some obstacle or part has set it, so the kinds may be spread over
    // different templates. The check after the loops asks that each kind occurs at least once.
    bool still = false, sliding = false, turning = false, severalParts = false, oneHit = false, threeHits = false;
    for (const ObstacleTemplateData& obstacle : content.obstacles.templates) {
        severalParts = severalParts || obstacle.parts.size() > 1;
        for (const ObstaclePartData& part : obstacle.parts) {
            still = still || !part.tween;
            // A part that stands still has no tween, so its presence is tested before the type is
            // read.
            sliding = sliding || (part.tween && part.tween->tweenType == TweenType::Move);
            turning = turning || (part.tween && part.tween->tweenType == TweenType::Rotate);
            oneHit = oneHit || part.hitPoints == 1;
            threeHits = threeHits || part.hitPoints == 3;
        }
    }
    EXPECT_TRUE(still && sliding && turning && severalParts && oneHit && threeHits);

    // Tools that only read the data leave the templates empty.
    EXPECT_FALSE(GameContent::Load(AssetsDirectory()).boards->boards.front().templateData.template_);
}

// A copy of the shipped files with one of them changed.
struct BrokenFile {
    const char* name;
    const char* file;
    // Works on the parsed document in place; the test writes the result back to the copied file.
    std::function<void(nlohmann::json&)> change;  // none: the file is removed
    std::string text;                             // when set: the file's whole text instead
    std::string error;                            // the end of the message after the file's path
};

TEST(GameContent, MissingOrInvalidFilesAreOneErrorNamingTheFile) {
    // The explicit reference return type matters: without it the lambda would return a copy and
    // the edits would never reach the document.
    auto board0 = [](nlohmann::json& root) -> nlohmann::json& { return root["boards"][0]; };
    // The fields are name, file, change, text and error. A case should break one rule and leave
    // the rest valid, since loading stops at the first error and the text is compared exactly.
    // Several texts lean on shipped data, such as the flag at index 4 being called Lantern, so
    // reordering a file can break a case that has nothing to do with the edit.
    const std::vector<BrokenFile> cases{
        {"missing file", "physics.json", nullptr, "", "cannot open the file"},
        {"not JSON", "boards.json", nullptr, "{\"boards\": [", "not valid JSON: "},
        {"wrong type", "physics.json", [](nlohmann::json& r) { r["ball"]["radius"] = "big"; }, "",
         "[json.exception.type_error.302] type must be number, but is string"},
        {"size not positive", "physics.json", [](nlohmann::json& r) { r["board"]["cellSize"] = 0; }, "",
         "board.cellSize must be greater than 0, not 0"},
        {"incline too steep", "physics.json", [](nlohmann::json& r) { r["board"]["inclineDegrees"] = 90; }, "",
         "board.inclineDegrees must be less than 90, not 90"},
        {"no boards", "boards.json", [](nlohmann::json& r) { r["boards"] = nlohmann::json::array(); }, "",
         "boards must be a list of at least one board"},
        {"no bonus boards", "boards.json", [](nlohmann::json& r) { r.erase("bonusBoards"); }, "",
         "bonusBoards must be a list of at least one board"},
        {"board without holes", "boards.json", [&](nlohmann::json& r) { board0(r).erase("holes"); }, "",
         "boards[0] has no holes"},
        {"hole without value", "boards.json", [&](nlohmann::json& r) { board0(r)["holes"][0].erase("value"); }, "",
         "boards[0]: [json.exception.out_of_range.403] key 'value' not found"},
        {"hole off the slope", "boards.json",
         [&](nlohmann::json& r) {
             // The hole is replaced as a whole and gets a value too, so the missing-value error of
             // the case above cannot come up in place of the position error.
             board0(r)["holes"][1] = {{"x", 0.5}, {"s", 0.2}, {"value", 10}};
         },
         "", "boards[0].holes[1] at x 0.5 s 0.2 is not on the slope"},
        {"holes overlapping", "boards.json", [&](nlohmann::json& r) { board0(r)["holes"][1] = board0(r)["holes"][0]; },
         "", "boards[0].holes[1] overlaps holes[0]"},
        {"collectible off the board", "boards.json",
         [](nlohmann::json& r) {
             // Sets the full coin list, so the case does not depend on whether the shipped board
             // has coins. The message prints 3.0 and 1.0 as 3 and 1.
             r["bonusBoards"][0]["coins"] = {{{"x", 3.0}, {"s", 1.0}, {"value", 20}}};
         },
         "", "bonusBoards[0].coins[0] at x 3 s 1 is not on the slope"},
        {"no alternate board", "boards.json", [](nlohmann::json& r) { r.erase("alternateBoard"); }, "",
         "alternateBoard is missing"},
        {"negative price", "boards.json", [](nlohmann::json& r) { r["alternateBoard"]["price"] = -5; }, "",
         "alternateBoard.price must not be negative, not -5"},
        {"force references without points", "force_references.json", [](nlohmann::json& r) { r.erase("points"); }, "",
         "[json.exception.out_of_range.403] key 'points' not found"},
        {"no sceneries", "sceneries.json", [](nlohmann::json& r) { r["sceneries"] = nlohmann::json::array(); }, "",
         "sceneries must be a list of at least one scenery"},
        {"negative scenery index", "sceneries.json", [](nlohmann::json& r) { r["currentEnvironmentIndex"] = -1; }, "",
         "currentEnvironmentIndex must not be negative, not -1"},
        {"sky colour out of range", "sceneries.json",
         [](nlohmann::json& r) {
             // One component outside the range is enough to reject the colour. The message names
             // the colour as a whole, not the component.
             r["sceneries"][0]["sky"] = {0.5, 1.5, 0};
         },
         "", "sceneries[0].sky must lie between 0 and 1"},
        {"unknown shape", "sceneries.json", [](nlohmann::json& r) { r["sceneries"][0]["pieces"][0]["shape"] = "star"; },
         "", "sceneries[0].pieces[0].shape star is not a shape"},
        {"piece without size", "sceneries.json",
         [](nlohmann::json& r) { r["sceneries"][0]["pieces"][0]["radius"] = 0; }, "",
         "sceneries[0].pieces[0].radius must be greater than 0, not 0"},
        {"no obstacles", "obstacles.json", [](nlohmann::json& r) { r.erase("templates"); }, "",
         "templates must be a list of at least one obstacle"},
        {"chance above 1", "obstacles.json", [](nlohmann::json& r) { r["spawnChance"] = 1.2; }, "",
         "spawnChance must lie between 0 and 1, not 1.2"},
        {"part without hit points", "obstacles.json",
         [](nlohmann::json& r) { r["templates"][0]["parts"][0]["hitPoints"] = 0; }, "",
         "templates[0].parts[0].hitPoints must be at least 1"},
        {"solid cone", "obstacles.json",
         [](nlohmann::json& r) { r["templates"][0]["parts"][0]["pieces"][0]["shape"] = "cone"; }, "",
         "templates[0].parts[0].pieces[0]: a solid piece must be a box, sphere, cylinder or capsule"},
        {"obstacle on the board", "obstacles.json",
         [](nlohmann::json& r) {
             // The template's position is changed, but the error names its first part, so the
             // check looks at where the part ends up on the lane.
             r["templates"][0]["position"] = {0, 0, 6};
         },
         "", "templates[0].parts[0] at x 0 z 6 is not on the lane"},
        {"moving off the lane", "obstacles.json",
         [](nlohmann::json& r) {
             // Moves the end of the tween, not the part's resting place, so the target of a
             // movement must lie on the lane as well. This case and the next two need the second
             // template's first part to have a tween in the shipped file.
             r["templates"][1]["parts"][0]["tween"]["end"] = {3, 0, 3};
         },
         "", "templates[1].parts[0].tween.end at x 3 z 3 is not on the lane"},
        {"leg without time", "obstacles.json",
         [](nlohmann::json& r) { r["templates"][1]["parts"][0]["tween"]["duration"] = 0; }, "",
         "templates[1].parts[0].tween.duration must be greater than 0"},
        {"unknown ease", "obstacles.json",
         [](nlohmann::json& r) { r["templates"][1]["parts"][0]["tween"]["ease"] = "Wobble"; }, "",
         "templates[1].parts[0].tween.ease Wobble is not an ease"},
        {"no leagues file", "leagues.json", nullptr, "", "cannot open the file"},
        {"no leagues", "leagues.json", [](nlohmann::json& r) { r["leagues"] = nlohmann::json::array(); }, "",
         "leagues must list at least one league"},
        {"league without players", "leagues.json", [](nlohmann::json& r) { r["leagues"][2]["players"] = 0; }, "",
         "leagues[2].players must be at least 1, not 0"},
        {"unknown league type", "leagues.json", [](nlohmann::json& r) { r["leagues"][0]["type"] = "Bronze"; }, "",
         "unknown league type \"Bronze\""},
        {"colour without hash", "leagues.json", [](nlohmann::json& r) { r["nirvanaColor"] = "FF7AD9"; }, "",
         "\"FF7AD9\" is not a colour #RRGGBB or #RRGGBBAA"},
        {"blank pool name", "leagues.json", [](nlohmann::json& r) { r["botNames"][5] = " "; }, "",
         "botNames[5] is blank"},
        {"too few flags", "flags.json",
         [](nlohmann::json& r) {
             // Each erase shifts the remaining flags down, so index 0 is a different flag every
             // time. Three removals leave 9, which means the shipped file has 12; adding flags
             // there changes the number in the expected message.
             r["flags"].erase(0);
             r["flags"].erase(0);
             r["flags"].erase(0);
         },
         "", "flags must hold at least 10 pictures, not 9"},
        {"flag without bands", "flags.json",
         [](nlohmann::json& r) { r["flags"][4]["bands"] = nlohmann::json::array(); }, "",
         "flag \"Lantern\" has no bands"},
    };
    for (const BrokenFile& c : cases) {
        // A new directory per case keeps one case's damage out of the next and leaves the shipped
        // files untouched.
        engine::testing::TempDirectory assets;
        for (const auto& entry : std::filesystem::directory_iterator(AssetsDirectory()))
            std::filesystem::copy(entry.path(), assets / entry.path().filename());
        const std::filesystem::path file = assets / c.file;
        // A replacement text takes precedence. Without one, a case with no change function removes
        // the file, and the others edit its parsed content.
        if (!c.text.empty()) {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before Load reads it.
            std::ofstream(file) << c.text;
        } else if (!c.change) {
            std::filesystem::remove(file);
        } else {
            // The reading stream is closed once this statement ends, before the same file is
            // opened again for writing and emptied.
            nlohmann::json root = nlohmann::json::parse(std::ifstream(file));
            c.change(root);
            std::ofstream(file) << root.dump(1);
        }

        try {
            // No callback is passed, so the files must be validated even when no templates are
            // made.
            GameContent::Load(assets.Path());
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ContentError& error) {
            // An exception of another type would not be caught here. The expected texts that begin
            // with json.exception therefore also show that the JSON library's errors arrive as a
            // ContentError.
            const std::string message = error.what();
            // The path is the one inside the temporary directory, so the expected start of the
            // message is built anew for each case.
            const std::string start = file.string() + ": ";
            EXPECT_EQ(message.substr(0, start.size()), start) << c.name;
            if (c.text.empty()) {
                EXPECT_EQ(message.substr(start.size()), c.error) << c.name;
            } else {
                // With a replacement text the parser's own details follow the expected words, so
                // the comparison covers just the length of c.error. The other cases must match to
                // the end.
                EXPECT_EQ(message.substr(start.size(), c.error.size()), c.error) << c.name;
            }
            // The whole report has to fit on one line, including the parts that come from the JSON
            // parser.
            EXPECT_EQ(message.find('\n'), std::string::npos) << c.name;
        }
    }
}

}  // namespace
}  // namespace game::test

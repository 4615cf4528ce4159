#include "game/Save/SaveSerializer.h"

#include <fmt/format.h>

namespace game {

namespace {

struct TooDeep {};

}  // namespace

SaveJson SaveSerializer::ParseText(std::string_view text) {
    // The callback's depth counts the containers around the one that starts.
    const auto limitDepth = [](int depth, SaveJson::parse_event_t event, SaveJson&) {
        if ((event == SaveJson::parse_event_t::object_start || event == SaveJson::parse_event_t::array_start) &&
            depth >= MAX_SAVE_DEPTH) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return SaveJson::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep&) {
        throw SaveFormatError(fmt::format("the file nests deeper than {} levels", MAX_SAVE_DEPTH));
    } catch (const SaveJson::exception& error) {
        throw SaveFormatError(error.what());
    }
}

}  // namespace game

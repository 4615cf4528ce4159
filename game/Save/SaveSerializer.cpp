/*
 * Parses save text under a depth limit and turns both kinds of parser failure into
 * SaveFormatError, so that callers meet one exception type with a readable message.
 */
#include "game/Save/SaveSerializer.h"

#include "engine/platform/JsonDepthLimit.h"

#include <fmt/format.h>

namespace game {

SaveJson SaveSerializer::ParseText(std::string_view text) {
    try {
        return engine::ParseJsonWithDepthLimit<SaveJson>(text, MAX_SAVE_DEPTH);
    } catch (const engine::JsonTooDeep&) {
        throw SaveFormatError(fmt::format("the file nests deeper than {} levels", MAX_SAVE_DEPTH));
    } catch (const SaveJson::exception& error) {
        throw SaveFormatError(error.what());
    }
}

}  // namespace game

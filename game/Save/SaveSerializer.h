#pragma once

#include "game/Save/SaveRecord.h"
#include "game/Save/detail/SaveCodec.h"
#include "game/Save/detail/SaveContext.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

// Turns records into the text of their save file and back, without any file access.
//
// The text is indented JSON, one member per line: every object starts with "$id" (a decimal
// number as text, counting objects and maps in writing order) and "$type" ("Name, GameCore"),
// then the declared members in order; lists are {"$type", "$values"}; a shared object written
// before appears as {"$ref": id}. Text members are written as UTF-8 with invalid bytes
// replaced by U+FFFD.
//
// Reading builds only the declared types: a "$type" other than the declared one, a "$ref" to
// an unknown "$id" or nesting beyond MAX_SAVE_DEPTH is an error. Members missing from the text
// keep the values the constructor gave; members the record does not declare are ignored.
class SaveSerializer {
public:
    // Throws SaveFormatError (for a record nested too deeply).
    template <SaveRecord T>
    static std::string ToJsonText(const T& record) {
        detail::SaveWriter writer;
        detail::WriteRecord(record, writer, &record);
        return writer.TakeText();
    }

    // Never null; throws SaveFormatError when the text is not a valid file of T.
    template <SaveRecord T>
    static std::shared_ptr<T> FromJsonText(std::string_view text) {
        const SaveJson json = ParseText(text);
        detail::SaveReader reader;
        if (!json.is_object()) reader.Fail("the file does not hold an object");
        std::shared_ptr<T> record;
        detail::SaveValue<std::shared_ptr<T>>::Read(json, record, reader);
        return record;
    }

    // Throws SaveFormatError for text that is not JSON or nests too deeply.
    static SaveJson ParseText(std::string_view text);
};

}  // namespace game

/*
 * Turns the item catalogue's JSON into item objects. Load takes the parsed root, settles the
 * ticket asset that prices point to, and lets one ItemReader build the entries in order; the small
 * Read functions below it convert names, colours and sizes. Each of them receives the path of the
 * value it reads, such as items[2].look, so that an error can name the place. The rule about
 * default items is checked last, since it needs the whole list.
 */
#include "game/Inventory/InventoryItemsFile.h"

#include "game/Content/JsonFile.h"
#include "game/Inventory/BallSkinItemSO.h"
#include "game/Inventory/CharacterSkinItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace game {
namespace {

// Pairs of the text used in the file and its enum value, searched from front to back. A new enum
// value can be read only after it is added to its table.
template <class Enum, size_t N>
using NameTable = std::array<std::pair<std::string_view, Enum>, N>;

constexpr NameTable<ItemType, 2> ITEM_TYPES{
    {{"BallSkin", ItemType::BallSkin}, {"CharacterSkin", ItemType::CharacterSkin}}};
constexpr NameTable<PurchaseType, 2> PURCHASE_TYPES{
    {{"Currency", PurchaseType::Currency}, {"RewardedAd", PurchaseType::RewardedAd}}};
constexpr NameTable<BallPattern, 5> PATTERNS{{{"Solid", BallPattern::Solid},
                                              {"Stripe", BallPattern::Stripe},
                                              {"Rings", BallPattern::Rings},
                                              {"Dots", BallPattern::Dots},
                                              {"Spot", BallPattern::Spot}}};
constexpr NameTable<BodyShape, 2> SHAPES{{{"Round", BodyShape::Round}, {"Robot", BodyShape::Robot}}};
constexpr NameTable<Headwear, 6> HEADWEAR{{{"None", Headwear::None},
                                           {"Cone", Headwear::Cone},
                                           {"TopHat", Headwear::TopHat},
                                           {"Crown", Headwear::Crown},
                                           {"Antenna", Headwear::Antenna},
                                           {"Band", Headwear::Band}}};

// Looks the text under key up in names, matching case exactly. Only a missing key gives the
// fallback; a text that is not in the table throws, so a misspelt "stripe" does not quietly become
// Solid.
template <class Enum, size_t N>
Enum ReadName(const nlohmann::json& object, const char* key, const NameTable<Enum, N>& names, Enum fallback,
              const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    // A value that is not a string throws a JSON exception here, which ItemReader::Read turns into
    // an error with the entry's path.
    const std::string text = found->get<std::string>();
    for (const auto& [name, value] : names)
        if (name == text) return value;
    throw std::invalid_argument(fmt::format("{}.{}: unknown value \"{}\"", where, key, text));
}

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for another character, which
// ReadColour uses to detect a bad digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a required colour into channels from 0 to 1. "#FF8000" gives red 255 / 255 = 1, green 128
// / 255 = about 0.502 and blue 0.
glm::vec4 ReadColour(const nlohmann::json& object, const char* key, const std::string& where) {
    const std::string text = object.at(key).get<std::string>();
    // The loop sets only the first three channels, so alpha stays 1.
    glm::vec4 colour{1.0f};
    // The length is tested first, so the indices 1 to 6 used in the loop exist.
    bool valid = text.size() == 7 && text[0] == '#';
    for (size_t channel = 0; valid && channel < 3; ++channel) {
        // Channel 0 uses characters 1 and 2, channel 1 uses 3 and 4, channel 2 uses 5 and 6.
        const int high = HexDigit(text[1 + 2 * channel]);
        const int low = HexDigit(text[2 + 2 * channel]);
        valid = high >= 0 && low >= 0;
        // With a bad digit this number is meaningless, but the loop then stops and the throw below
        // discards the colour.
        colour[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!valid) throw std::invalid_argument(fmt::format("{}.{}: \"{}\" is not a colour #RRGGBB", where, key, text));
    return colour;
}

float ReadPositive(const nlohmann::json& object, const char* key, float fallback, const std::string& where) {
    const float value = object.value(key, fallback);
    // Written as a negation so that NaN is refused together with zero and negative values.
    if (!(value > 0.0f))
        throw std::invalid_argument(fmt::format("{}.{} must be greater than 0, not {}", where, key, value));
    return value;
}

BallSkinLook ReadBallLook(const nlohmann::json& look, const std::string& where) {
    BallSkinLook result;
    result.base = ReadColour(look, "base", where);
    // The accent may be left out and is then white, but one that is present must be a valid
    // colour.
    result.accent = look.contains("accent") ? ReadColour(look, "accent", where) : glm::vec4(1.0f);
    result.pattern = ReadName(look, "pattern", PATTERNS, BallPattern::Solid, where);
    return result;
}

// The three colours are required. Height and build fall back to 1, the headwear to None and the
// shape to Round.
CharacterLook ReadCharacterLook(const nlohmann::json& look, const std::string& where) {
    CharacterLook result;
    result.body = ReadColour(look, "body", where);
    result.head = ReadColour(look, "head", where);
    result.limbs = ReadColour(look, "limbs", where);
    result.heightScale = ReadPositive(look, "height", 1.0f, where);
    result.build = ReadPositive(look, "build", 1.0f, where);
    result.headwear = ReadName(look, "headwear", HEADWEAR, Headwear::None, where);
    result.shape = ReadName(look, "shape", SHAPES, BodyShape::Round, where);
    return result;
}

// Builds the items of one catalogue. It remembers the ids it has read, so one reader must serve
// the whole list for repeated ids to be found. It keeps references to the makers and the ticket,
// which must outlive it.
class ItemReader {
public:
    ItemReader(const InventoryItemsFile::TemplateMakers& makers, const CurrencyDataSO& ticket)
        : _makers(makers), _ticket(ticket) {}

    // A missing key or a value of the wrong type names the entry.
    std::unique_ptr<InventoryItemSO> Read(const nlohmann::json& entry, const std::string& where) {
        try {
            return ReadEntry(entry, where);
        } catch (const nlohmann::json::exception& error) {
            // Only JSON library errors are caught and given the entry's path; the checks in
            // ReadEntry throw another type that already carries it.
            throw std::invalid_argument(fmt::format("{}: {}", where, error.what()));
        }
    }

private:
    std::unique_ptr<InventoryItemSO> ReadEntry(const nlohmann::json& entry, const std::string& where) {
        InventoryItemSO::Settings settings;
        settings.name = entry.at("id").get<std::string>();
        if (settings.name.empty()) throw std::invalid_argument(fmt::format("{}.id is empty", where));
        // The insert reports false when the id is already in the set, which marks a repeated id.
        if (!_ids.insert(settings.name).second)
            throw std::invalid_argument(fmt::format("{}.id \"{}\" is used twice", where, settings.name));
        // Without a display name the id is shown.
        settings.displayName = entry.value("name", settings.name);
        // Checked apart because ReadName would take a missing type for its fallback, BallSkin.
        if (!entry.contains("type")) throw std::invalid_argument(fmt::format("{}.type is missing", where));
        settings.itemType = ReadName(entry, "type", ITEM_TYPES, ItemType::BallSkin, where);
        settings.isDefault = entry.value("default", false);
        settings.purchaseType = ReadName(entry, "purchase", PURCHASE_TYPES, PurchaseType::Currency, where);
        // The cost points to the ticket asset instead of owning it; the catalogue's currencies
        // list keeps that asset alive.
        settings.cost = {&_ticket, entry.value("price", 0)};
        if (settings.cost.Cost < 0)
            throw std::invalid_argument(
                fmt::format("{}.price must not be negative, not {}", where, settings.cost.Cost));
        settings.requiredRewardCount = entry.value("ads", 1);
        if (settings.requiredRewardCount < 1)
            throw std::invalid_argument(
                fmt::format("{}.ads must be at least 1, not {}", where, settings.requiredRewardCount));

        const nlohmann::json& look = entry.at("look");
        const std::string lookWhere = where + ".look";
        // The kind records which of the icon's two looks is filled in below.
        settings.icon.kind = settings.itemType;
        if (settings.itemType == ItemType::BallSkin) {
            settings.icon.ball = ReadBallLook(look, lookWhere);
            // The template is made before settings is moved into the item, since the maker needs
            // the name and look from it. Without a maker the prefab carries just the id.
            engine::Prefab ballTemplate = _makers.ball ? _makers.ball(settings.name, settings.icon.ball)
                                                       : engine::Prefab{settings.name, {}};
            return std::make_unique<BallSkinItemSO>(std::move(settings), std::move(ballTemplate));
        }
        settings.icon.character = ReadCharacterLook(look, lookWhere);
        engine::Prefab characterTemplate = _makers.character ? _makers.character(settings.name, settings.icon.character)
                                                             : engine::Prefab{settings.name, {}};
        return std::make_unique<CharacterSkinItemSO>(std::move(settings), std::move(characterTemplate));
    }

    const InventoryItemsFile::TemplateMakers& _makers;
    const CurrencyDataSO& _ticket;
    std::set<std::string> _ids;
};

// Counts the defaults of each type in ITEM_TYPES rather than of the types found, so a catalogue
// without any character skin fails too, with a count of 0.
void RequireOneDefaultEach(const InventoryItemsContainerSO& items) {
    for (const auto& [name, type] : ITEM_TYPES) {
        int defaults = 0;
        for (const auto& item : items.Items)
            if (item->ItemType() == type && item->IsDefault()) ++defaults;
        if (defaults != 1)
            throw std::invalid_argument(fmt::format("items must hold exactly one default {}, not {}", name, defaults));
    }
}

}  // namespace

std::shared_ptr<InventoryItemsContainerSO> InventoryItemsFile::Load(const std::filesystem::path& file,
                                                                    const TemplateMakers& makers,
                                                                    std::shared_ptr<const CurrencyDataSO> ticketAsset) {
    return ReadJsonFile(file, [&makers, &ticketAsset](const nlohmann::json& root) {
        auto items = std::make_shared<InventoryItemsContainerSO>();
        // ticketAsset is captured by reference, so the asset made here replaces the null parameter
        // itself.
        if (!ticketAsset)
            ticketAsset = std::make_shared<CurrencyDataSO>(CurrencyDataSO{TICKET_CURRENCY_ID, TICKET_CURRENCY_NAME});
        // The reference is to the asset, not to the list's pointer, so it stays valid if the list
        // grows.
        const CurrencyDataSO& ticket = *items->currencies.emplace_back(ticketAsset);
        const nlohmann::json& list = root.at("items");
        if (!list.is_array() || list.empty()) throw std::invalid_argument("items must be a list of at least one item");
        ItemReader reader(makers, ticket);
        for (size_t i = 0; i < list.size(); ++i)
            items->Items.push_back(reader.Read(list[i], fmt::format("items[{}]", i)));
        // Runs after the whole list is read, because a default may stand at any position.
        RequireOneDefaultEach(*items);
        return items;
    });
}

}  // namespace game

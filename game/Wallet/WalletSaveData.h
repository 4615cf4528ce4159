#pragma once

#include "game/Save/SaveRecord.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

// Save record "WalletSaveData.json": the balance of each currency under its id. Written by the
// wallet after every change and once by the legacy migration; read only by the wallet.
struct WalletSaveData {
    std::map<std::string, int32_t> Currencies;
};

BALLGAME_SAVE_RECORD(WalletSaveData, "WalletSaveData", BALLGAME_SAVE_FIELD(Currencies))

}  // namespace game

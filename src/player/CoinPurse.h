#pragma once

// The world's coin balance as the world file keeps it. The shop that earns
// and spends coins is not in the game yet; until it is, the balance lives in
// the loaded world's player record, which the saver writes back as it is.
namespace CoinPurse {

int Balance();
// False (and nothing taken) without a loaded world.
bool Change(int amount);

}  // namespace CoinPurse

#pragma once

// The computer-information program of the tool panel: six facts, each a caption and its
// value, and the block it copies. The user, computer, owner and product id are read once;
// the screen and the stack size at every opening.

#include <array>
#include <string>

namespace kal {

struct ComputerFacts {
  std::string user;
  std::string computer;
  std::string owner;
  std::string productId;
  std::string screen;     // "1920 x 1080 Pixel"
  std::string stackSize;  // bytes, decimal
};

// The facts read once (user, computer, owner, product id).
ComputerFacts LastingComputerFacts();
// The facts read at every opening into the given record.
void ReadChangingComputerFacts(ComputerFacts& facts);

// The texts of the twelve labels: captions (odd) and values (even).
std::array<std::string, 12> ComputerInfoLabels(const ComputerFacts& facts);

// The block "CWinInfo": the twelve texts, each on its own line.
std::string ComputerInfoBlock(const ComputerFacts& facts);

}  // namespace kal

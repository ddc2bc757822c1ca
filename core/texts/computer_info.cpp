#include "core/texts/computer_info.hpp"

#include "core/services/system_info.hpp"

namespace kal {

ComputerFacts LastingComputerFacts() {
  ComputerFacts facts;
  facts.user = UserName();
  facts.computer = ComputerName();
  facts.owner = RegisteredOwner();
  facts.productId = WindowsProductId();
  return facts;
}

void ReadChangingComputerFacts(ComputerFacts& facts) {
  facts.screen = ScreenSizeText(CurrentScreenSize());
  facts.stackSize = std::to_string(StackSize());
}

std::array<std::string, 12> ComputerInfoLabels(const ComputerFacts& facts) {
  return {"User:",    facts.user,      "Computer:", facts.computer, "Owner:",      facts.owner,
          "Windows:", facts.productId, "Screen:",   facts.screen,   "Stack Size:", facts.stackSize};
}

std::string ComputerInfoBlock(const ComputerFacts& facts) {
  std::string block;
  for (const std::string& text : ComputerInfoLabels(facts)) block += text + "\r\n";
  return block;
}

}  // namespace kal

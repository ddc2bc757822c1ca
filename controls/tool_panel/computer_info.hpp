#pragma once

// The computer-information program: six facts about the machine and its user, each a
// caption and a red value below it. User, computer, owner and product id are read when the
// panel is made; the screen and the stack size at every opening.

#include <QLabel>
#include <array>

#include "controls/tool_panel/tool_panel.hpp"
#include "core/texts/computer_info.hpp"

namespace kal {

class TWinInfoProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit TWinInfoProgram(TBeam* beam);

  void Opened() override;
  QString ResultBlock() const override;

  // Lbl_WinInfo1 .. Lbl_WinInfo12.
  QLabel* Label(int number) const { return labels_.at(number - 1); }

 private:
  void ShowFacts();

  std::array<QLabel*, 12> labels_{};
  ComputerFacts facts_;
};

}  // namespace kal

#include "controls/tool_panel/computer_info.hpp"

#include "controls/tool_panel/program_style.hpp"

namespace kal {

TWinInfoProgram::TWinInfoProgram(TBeam* beam)
    : TBeamProgram(beam, ProgramShown(5).cycle), facts_(LastingComputerFacts()) {
  for (int number = 1; number <= 12; ++number) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("Lbl_WinInfo%1").arg(number));
    const int fact = (number - 1) / 2;
    const bool value = number % 2 == 0;
    // A caption, its value 13 pixels lower, the next caption 20 pixels below the value.
    label->move(10, 25 + 33 * fact + (value ? 13 : 0));
    if (value) {
      // The narrow face holds a 32-character machine id in the panel's width.
      UseProgramFont(label);
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
      SetTextColour(label, Qt::red);
    }
    labels_[number - 1] = label;
  }
  ShowFacts();
}

void TWinInfoProgram::Opened() {
  ReadChangingComputerFacts(facts_);
  ShowFacts();
}

void TWinInfoProgram::ShowFacts() {
  const auto texts = ComputerInfoLabels(facts_);
  for (int i = 0; i < 12; ++i) {
    labels_[i]->setText(QString::fromStdString(texts[i]));
    labels_[i]->adjustSize();
  }
}

QString TWinInfoProgram::ResultBlock() const {
  return QString::fromStdString(ComputerInfoBlock(facts_));
}

}  // namespace kal

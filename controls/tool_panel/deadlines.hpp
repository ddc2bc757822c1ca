#pragma once

// The deadline program: the ends of thirteen statutory periods from the owner's day as the
// event day, moved to the next working day of the region. The rows come from the core
// (DeadlinesOfKey); this frame only shows them, with the statute texts as hints.

#include <QLabel>
#include <array>

#include "controls/tool_panel/tool_panel.hpp"
#include "core/texts/deadlines.hpp"

namespace kal {

class TTermProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit TTermProgram(TBeam* beam);

  StepRow StepRowOnOpen() const override { return StepRow::Hide; }
  void Recompute() override;
  QString ResultBlock() const override;

  // The result labels back to "----".
  void Clear();
  // Lbl_Term1 .. Lbl_Term28.
  QLabel* Label(int number) const { return labels_.at(number - 1); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();

  std::array<QLabel*, 28> labels_{};
  Deadlines deadlines_;
};

}  // namespace kal

#pragma once

// The working-hours program: a begin time, an end time and the hours between them, each
// editable; the other fields follow modulo 24 hours (an end before the begin lies on the
// next day). The arithmetic and the copied block are the core's (time_difference.hpp).

#include <QLabel>
#include <array>

#include "controls/date_edit.hpp"
#include "controls/tool_panel/tool_panel.hpp"

namespace kal {

class THoursProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit THoursProgram(TBeam* beam);

  void Opened() override;
  void Hidden() override;
  void SecondsHiddenChanged(bool hidden) override;
  QString ResultBlock() const override;

  // DateEdt1 (begin), DateEdt2 (end), DateEdt3 (hours): time fields.
  TDateEdt* Field(int n) const { return fields_.at(n - 1); }
  // TimeDiff1 .. TimeDiff3.
  QLabel* Caption(int n) const { return captions_.at(n - 1); }

 private:
  void ComputeHours();
  void BeginOrEndChanged();
  void HoursChanged();
  void Write(TDateEdt* field, const std::string& time);

  std::array<TDateEdt*, 3> fields_{};
  std::array<QLabel*, 3> captions_{};
  bool attached_ = false;
};

}  // namespace kal

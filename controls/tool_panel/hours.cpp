/*
 * Keeps three time fields consistent: a new begin or end rewrites the hours, while new hours
 * rewrite the end and leave the begin alone. The change signals lead to two handlers, which
 * compute, store the answer through Write and then have the beam rebuild the result text. The flag
 * attached_ decides whether the handlers act; it is off before Opened, after Hidden and while the
 * program itself changes a field.
 */
#include "controls/tool_panel/hours.hpp"

#include <QCheckBox>

#include "core/texts/time_difference.hpp"

namespace kal {

THoursProgram::THoursProgram(TBeam* beam) : TBeamProgram(beam, ProgramShown(3).cycle) {
  const char* const captions[] = {"Uhrzeit Beginn", "Uhrzeit Ende", "Anzahl der Stunden"};
  // A working day as the first example.
  const char* const times[] = {"08:00:00", "16:30:00", "08:30:00"};
  for (int n = 1; n <= 3; ++n) {
    auto* field = new TDateEdt(this);
    field->setObjectName(QString("DateEdt%1").arg(n));
    field->SetModus("T");
    field->SetShow12h(n != 3);
    field->move(10, 57 + 23 * n);
    field->SetTimeText(times[n - 1]);
    fields_[n - 1] = field;
    auto* caption = new QLabel(captions[n - 1], this);
    caption->setObjectName(QString("TimeDiff%1").arg(n));
    caption->adjustSize();
    captions_[n - 1] = caption;
    connect(field->TimeField(), &TDate::OnChange, this,
            n == 3 ? &THoursProgram::HoursChanged : &THoursProgram::BeginOrEndChanged);
  }
}

void THoursProgram::Opened() {
  fields_[2]->SetShow12h(false);
  Beam()->CBSek()->show();
  // The fields keep their height 21 from the start: setting it again would evaluate them
  // and put the clock's time into them.
  for (int n = 0; n < 3; ++n) {
    captions_[n]->move(100, fields_[n]->y() + 3);
    captions_[n]->show();
  }
  ComputeHours();
  attached_ = true;
}

void THoursProgram::Hidden() {
  attached_ = false;
}

void THoursProgram::SecondsHiddenChanged(bool hidden) {
  const bool was = attached_;
  attached_ = false;
  // A new mode can make a field signal a change. With the handlers detached, the three switches
  // end in one recompute, which takes begin and end as given and derives the hours.
  for (TDateEdt* field : fields_) field->SetModus(hidden ? "TM" : "T");
  attached_ = was;
  if (attached_) BeginOrEndChanged();
}

void THoursProgram::Write(TDateEdt* field, const std::string& time) {
  if (time.empty()) return;  // a piece is being typed
  const bool was = attached_;
  // While attached, writing the hours could set off HoursChanged and writing the end
  // BeginOrEndChanged, each answering the other. The former value is put back rather than true,
  // since Opened calls this before it attaches.
  attached_ = false;
  field->SetTimeText(QString::fromStdString(time));
  attached_ = was;
}

void THoursProgram::ComputeHours() {
  Write(fields_[2],
        WorkingHours(fields_[0]->K_Time().toStdString(), fields_[1]->K_Time().toStdString()));
}

void THoursProgram::BeginOrEndChanged() {
  if (!attached_) return;
  ComputeHours();
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

void THoursProgram::HoursChanged() {
  if (!attached_) return;
  // With begin 08:00:00, hours of 09:00:00 move the end to 17:00:00; with begin 20:00:00, hours of
  // 10:00:00 wrap past midnight to 06:00:00.
  Write(fields_[1],
        EndOfWorkingHours(fields_[0]->K_Time().toStdString(), fields_[2]->K_Time().toStdString()));
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

QString THoursProgram::ResultBlock() const {
  return QString::fromStdString(TimeDiffBlock(fields_[0]->K_Time().toStdString(),
                                              fields_[1]->K_Time().toStdString(),
                                              fields_[2]->K_Time().toStdString()));
}

}  // namespace kal

#include "controls/tool_panel/date_difference.hpp"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/step_panel.hpp"
#include "controls/tool_panel/program_style.hpp"
#include "core/texts/deadlines.hpp"
#include "core/texts/time_difference.hpp"

namespace kal {
namespace {

// § 187 without the note on its paragraph 1.
QString Section187Text() {
  QString text = QString::fromStdString(Section187Hint());
  const int note = text.indexOf("\r\n\r\nAchtung!");
  return TooltipText(note < 0 ? text : text.left(note));
}

QLineEdit* Toggle(QWidget* parent, const char* name, int left, const char* text,
                  const QString& hint) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(left, 3, 52, 18);
  edit->setReadOnly(true);
  edit->setFont(TBeam::RowFont());
  edit->setToolTip(hint);
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  return edit;
}

StepPanel* ToggleButton(QWidget* parent, const char* name, int left) {
  auto* button = new StepPanel(parent);
  button->setObjectName(name);
  button->setGeometry(left, 3, 8, 17);
  QObject::connect(button, &StepPanel::OnMouseDown, button, [button] { button->SetRaised(false); });
  QObject::connect(button, &StepPanel::OnMouseUp, button, [button] { button->SetRaised(true); });
  return button;
}

TDateEdt* HiddenTimeField(QWidget* parent, const char* name, int left) {
  auto* field = new TDateEdt(parent);
  field->setObjectName(name);
  field->SetCalendar("G");
  field->SetModus("T");
  field->move(left, 0);
  field->hide();
  return field;
}

}  // namespace

TDateDiffProgram::TDateDiffProgram(TBeam* beam) : TBeamProgram(beam, ProgramShown(6).cycle) {
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("MemoBeam");
  memo_->setAccessibleName("Zeitdifferenz");
  // Within the program's height; its lines are a table, so they are not wrapped but scrolled.
  memo_->setGeometry(0, 24, 245, TBeam::kProgramHeight - 24);
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  UseProgramFont(memo_);
  memo_->setContextMenuPolicy(Qt::NoContextMenu);
  begin_ = Toggle(this, "Edt_Begin", 0, kInclusive, Section187Text());
  begin_->setAccessibleName("Anfangstag");
  beginBtn_ = ToggleButton(this, "EdtBtn_Begin", 43);
  beginBtn_->setToolTip("Zeitraum ändern");
  end_ = Toggle(this, "Edt_End", 149, kExclusive,
                TooltipText(QString::fromStdString(Section188And193Hint())));
  end_->setAccessibleName("Endtag");
  endBtn_ = ToggleButton(this, "EdtBtn_End", 192);
  connect(beginBtn_, &StepPanel::OnClick, this, [this] { Flip(begin_); });
  connect(endBtn_, &StepPanel::OnClick, this, [this] { Flip(end_); });

  // The time fields of the period stay hidden: "keine h" is always checked here.
  timeEdt_ = HiddenTimeField(this, "TimeEdt", 0);
  timeEdtE_ = HiddenTimeField(this, "TimeEdtE", 152);
  cbHour_ = new QCheckBox("keine h", this);
  cbHour_->setObjectName("CBHour");
  cbHour_->setGeometry(86, 221, 54, 17);
  cbHour_->setToolTip("Die Uhrzeit wird ausgeblendet!");
  cbHour_->setChecked(true);
  cbHour_->hide();
  calc_ = new QFrame(this);
  calc_->setObjectName("Calc");
  calc_->setGeometry(75, 198, 100, 21);
  auto* calcLabel = new QLabel("berechnen", calc_);
  calcLabel->setObjectName("CalcLbl");
  SetTextColour(calcLabel, Qt::red);
  calc_->hide();
}

void TDateDiffProgram::Opened() {
  timeEdt_->SetEditHeight(21);
  timeEdtE_->SetEditHeight(21);
  Beam()->Background()->setFrameShape(QFrame::NoFrame);
  QCheckBox* seconds = Beam()->CBSek();
  seconds->setText("keine sek");
  seconds->resize(std::max(80, seconds->sizeHint().width()), seconds->height());
  memo_->show();
  cbHour_->setChecked(true);
  cbHour_->hide();
  ApplyCBHour();
}

void TDateDiffProgram::ApplyCBHour() {
  Beam()->CBSek()->hide();
  timeEdt_->hide();
  timeEdtE_->hide();
  for (QWidget* part : {static_cast<QWidget*>(begin_), static_cast<QWidget*>(beginBtn_),
                        static_cast<QWidget*>(end_), static_cast<QWidget*>(endBtn_)}) {
    part->show();
  }
}

void TDateDiffProgram::Hidden() {
  timeEdt_->hide();
  timeEdtE_->hide();
}

void TDateDiffProgram::SecondsHiddenChanged(bool hidden) {
  timeEdt_->SetModus(hidden ? "TM" : "T");
  timeEdtE_->SetModus(hidden ? "TM" : "T");
}

void TDateDiffProgram::Flip(QLineEdit* edit) {
  edit->setText(QString::fromStdString(FlippedInclusion(edit->text().toStdString())));
  Beam()->SetActionTag(Info().programTag);
  Beam()->Notify(nullptr, true);
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

bool TDateDiffProgram::FirstCounts() const {
  return begin_->text() == kInclusive;
}

bool TDateDiffProgram::LastCounts() const {
  return end_->text() == kInclusive;
}

QString TDateDiffProgram::ResultBlock() const {
  QString memo = memo_->toPlainText();
  memo.replace("\n", "\r\n");
  return QString::fromStdString(DateDiffBlock(memo.toStdString()));
}

}  // namespace kal

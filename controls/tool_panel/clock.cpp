#include "controls/tool_panel/clock.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/tool_panel/program_style.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/launcher.hpp"
#include "core/services/time_of_day.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

constexpr int kFieldLeft = 10;
constexpr int kCaptionLeft = 90;

int FieldTop(int field) {
  return 57 + 23 * field;
}

}  // namespace

ClockProgram::ClockProgram(TBeam* beam) : TBeamProgram(beam, ProgramShown(2).cycle) {
  UseProgramFont(this);
  for (int n = 1; n <= kClockLabels; ++n) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("Lbl_Clock%1").arg(n));
    const int row = (n + 1) / 2;
    label->move(n % 2 == 1 ? 10 : 90, 7 + 16 * (row - 1));
    label->installEventFilter(this);
    label->hide();
    labels_[n] = label;
  }
  // The longest caption line has to end within the panel's width.
  for (int n = 8; n <= kClockLabels; ++n) {
    QFont font = labels_[n]->font();
    font.setPixelSize(10);
    labels_[n]->setFont(font);
  }
  for (const int n : {1, 2, 3}) {
    QFont font = labels_[n]->font();
    font.setBold(true);
    labels_[n]->setFont(font);
  }
  labels_[7]->setAutoFillBackground(true);
  QPalette white = labels_[7]->palette();
  white.setColor(QPalette::Window, Qt::white);
  labels_[7]->setPalette(white);

  for (int field = 0; field < kClockFields; ++field) {
    auto* edit = new TDateEdt(this);
    edit->setObjectName(QString("DateEdt%1").arg(field));
    edit->SetShow12h(true);
    edit->SetModus("TM");
    edit->move(kFieldLeft, FieldTop(field));
    edit->setEnabled(field < kMeanLocalField);
    connect(edit, &TDateEdt::OnChange, this, [this, field] { FieldEdited(field); });
    fields_[field] = edit;
  }

  showLabel_ = new QLabel("Wie spät ist es?", this);
  showLabel_->setObjectName("Lbl_ClockShow");
  SetTextColour(showLabel_, QColor(0, 128, 0));
  showLabel_->setToolTip(
      TooltipText("linke Maustaste = Systemzeit übernehmen\r\nrechte Maustaste =\r\n"
                  "Coordinated Universal Time (UTC),\r\nmaintained by the BIPM\r\n"
                  "(Bureau International des Poids et Mesures)"));
  showLabel_->move(170, 221);
  showLabel_->installEventFilter(this);

  date_ = QString::fromStdString(TodayDate());
  legalTime_ = QString::fromStdString(NowText());
}

void ClockProgram::Opened() {
  TimeField(3)->SetShow12h(true);
  QCheckBox* seconds = Beam()->CBSek();
  // Its caption needs a little more than 126 pixels in this font.
  seconds->resize(std::max(126, seconds->sizeHint().width()), seconds->height());
  seconds->show();
  seconds->raise();
}

void ClockProgram::Recompute() {
  const QString key = Beam()->DateKey();
  date_ = key.left(10);
  region_ = key.mid(10).trimmed();
  RecomputeClockForLegalTime();
}

void ClockProgram::Stepped() {
  Recompute();
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

void ClockProgram::SecondsHiddenChanged(bool hidden) {
  if (hidden != secondsHidden_) {
    secondsHidden_ = hidden;
    writing_ = true;
    for (TDateEdt* field : fields_) field->SetModus(hidden ? "TM" : "T");
    writing_ = false;
    // The block follows the fields: with or without seconds.
    if (view_.ok) RecomputeClock();
  }
  if (!isHidden()) Beam()->Reported([this] { Beam()->BuildResultText(); });
}

void ClockProgram::RecomputeClockForLegalTime() {
  Compute(legalTime_.toStdString(), ClockTimeKind::Legal);
}

void ClockProgram::TakeSystemTime() {
  Compute(NowText(), ClockTimeKind::Legal);
}

void ClockProgram::RecomputeClock() {
  Compute(utcTime_, ClockTimeKind::Utc);
}

void ClockProgram::Compute(const std::string& time, ClockTimeKind kind) {
  const ClockView view =
      ClockOf({date_.toStdString(), region_.toStdString(), time, kind, !SecondsHidden()});
  if (!view.ok) return;
  view_ = view;
  utcTime_ = view_.utcTime;
  legalTime_ = Q(view_.legalTime);
  ShowView();
  if (!isHidden()) NotifyWithTag("chClock", nullptr, true);
}

void ClockProgram::FieldEdited(int field) {
  if (writing_ || field >= kMeanLocalField) return;
  const std::string utc = UtcTimeOfField(field, fields_[field]->K_Time().toStdString());
  if (utc.empty()) return;
  // The owner may recompute the clock while it hears of the change; the field being typed
  // in keeps its text through that too.
  editing_ = field;
  Compute(utc, ClockTimeKind::Utc);
  Beam()->Reported([this] {
    NotifyWithTag("Change", Beam(), false);
    Beam()->BuildResultText();
  });
  editing_ = -1;
}

void ClockProgram::NotifyWithTag(const char* tag, QObject* sender, bool guarded) {
  Beam()->SetActionTag(tag);
  Beam()->Notify(sender, guarded);
  Beam()->SetActionTag(Info().programTag);
}

void ClockProgram::ShowView() {
  writing_ = true;
  for (int field = 0; field < kClockFields; ++field) {
    // The field being typed in keeps its text and its cursor.
    if (field != editing_) fields_[field]->SetTimeText(Q(view_.times[field]));
  }
  writing_ = false;
  for (int n = 1; n <= kClockLabels; ++n) {
    const ClockLabel& model = view_.Label(n);
    QLabel* label = labels_[n];
    label->setText(Q(model.caption));
    label->setToolTip(TooltipText(Q(model.hint)));
    SetTextColour(label, model.red ? QColor(Qt::red) : QColor(Qt::black));
    label->adjustSize();
  }
  PlaceLabels();
}

// The capital with its coordinates on one line, the Julian date under it, each caption on
// its field's line and each second caption right after its first.
void ClockProgram::PlaceLabels() {
  QLabel* capital = labels_[3];
  labels_[5]->move(capital->x() + capital->width() + 8, capital->y());
  labels_[6]->move(labels_[5]->x() + labels_[5]->width() + 3, capital->y());
  labels_[7]->move(capital->x(), 38);
  // The Julian date may be wider than the space before the captions' column.
  labels_[27]->move(std::max(kCaptionLeft, labels_[7]->x() + labels_[7]->width() + 4), 38);
  for (int field = 0; field < kClockFields; ++field) {
    QLabel* first = labels_[kClockCaptionLabel[field]];
    first->move(kCaptionLeft, FieldTop(field) + 3);
    first->show();
    if (const int second = kClockSecondCaptionLabel[field]) {
      labels_[second]->move(kCaptionLeft + first->width(), first->y());
      labels_[second]->show();
    }
  }
  for (const int n : {3, 5, 6, 7, 27}) labels_[n]->show();
}

bool ClockProgram::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) {
    return TBeamProgram::eventFilter(watched, event);
  }
  const auto button = static_cast<QMouseEvent*>(event)->button();
  if (watched == showLabel_) {
    if (button == Qt::LeftButton) TakeSystemTime();
    return false;
  }
  for (int n = 1; n <= kClockLabels; ++n) {
    if (watched != labels_[n] || !view_.ok) continue;
    const ClockLabel& model = view_.Label(n);
    if (button == Qt::LeftButton) {
      for (const std::string& link : model.leftLinks) {
        CurrentLauncher().Open(link, ShowMode::Maximized);
      }
    } else if (!model.otherLink.empty()) {
      CurrentLauncher().Open(model.otherLink, ShowMode::Maximized);
    }
  }
  return false;
}

}  // namespace kal

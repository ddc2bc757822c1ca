#include "controls/tool_panel/date_formats.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegion>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/tool_panel/program_style.hpp"
#include "core/notation/zone_offsets.hpp"
#include "core/services/launcher.hpp"
#include "platform/desktop.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

constexpr int kRowsPerITPanel = 12;

void SetInfoBackground(QLineEdit* field, bool info) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, info ? QColor(255, 255, 225) : QColor(Qt::white));
  field->setPalette(palette);
}

// A real double click is press, release, double click, release; the double click selects.
bool IsDoubleClick(QEvent* event) {
  return event->type() == QEvent::MouseButtonDblClick &&
         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

// --- the common part ---------------------------------------------------------------------

FormatProgram::FormatProgram(TBeam* beam, int cycle) : TBeamProgram(beam, cycle) {
  UseProgramFont(this);
}

QLineEdit* FormatProgram::Field(int number) const {
  return number >= 1 && number <= static_cast<int>(fields_.size()) ? fields_[number - 1] : nullptr;
}

QLabel* FormatProgram::Caption(int number) const {
  return number >= 1 && number <= static_cast<int>(labels_.size()) ? labels_[number - 1] : nullptr;
}

QLineEdit* FormatProgram::MakeField(const QString& name, int left, int top, int width) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setContextMenuPolicy(Qt::PreventContextMenu);
  field->setGeometry(left, top, width, 18);
  field->setToolTip(kCopyHint);
  field->installEventFilter(this);
  field->hide();
  fields_.push_back(field);
  return field;
}

QLabel* FormatProgram::MakeLabel(const QString& name, int left, int top) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->move(left, top);
  label->installEventFilter(this);
  labels_.push_back(label);
  links_.emplace_back();
  return label;
}

QLabel* FormatProgram::MakeCountryLabel(const QString& name, int width) {
  QLabel* label = MakeLabel(name, 170, 180);
  label->setText(TooltipText(kCountryListCaption));
  label->setToolTip(kCountryListHint);
  label->setWordWrap(true);
  label->resize(width, 30);
  SetTextColour(label, QColor(0, 128, 0));
  links_.back() = Q(DateFormatsByCountryPage());
  return label;
}

void FormatProgram::ShowFields(const std::vector<FormatField>& shown) {
  for (QLineEdit* field : fields_) field->hide();
  for (const FormatField& f : shown) {
    QLineEdit* field = Field(f.number);
    if (!field) continue;
    field->setText(Q(f.value));
    field->setCursorPosition(0);
    field->setToolTip(TooltipText(Q(f.hint)));
    field->setAccessibleName(Q(f.name));
    SetInfoBackground(field, f.info);
    field->show();
  }
}

void FormatProgram::ShowPanel(const DatePanel& panel) {
  ShowFields(panel.fields);
  SetResult(panel.resultText);
}

bool FormatProgram::eventFilter(QObject* watched, QEvent* event) {
  for (QLineEdit* field : fields_) {
    if (watched != field) continue;
    const bool rightPress = event->type() == QEvent::MouseButtonPress &&
                            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (rightPress || IsDoubleClick(event)) {
      field->selectAll();
      CopyToClipboard(field->text().toStdString());
      return true;
    }
    return false;
  }
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (watched != labels_[i] || event->type() != QEvent::MouseButtonPress) continue;
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !links_[i].isEmpty()) {
      CurrentLauncher().Open(links_[i].toStdString(), ShowMode::Maximized);
    }
  }
  return TBeamProgram::eventFilter(watched, event);
}

// --- numeric and alphanumeric patterns ---------------------------------------------------

NumericFormatsProgram::NumericFormatsProgram(TBeam* beam)
    : FormatProgram(beam, ProgramShown(7).cycle) {
  for (int n = 1; n <= 27; ++n) {
    const int column = (n - 1) / 9;
    MakeField(QString("Edt_P7_%1").arg(n), 10 + 80 * column, 50 + 20 * ((n - 1) % 9), 70);
  }
  const DatePanel headings = NumericFormatsOf("");
  for (int n = 1; n <= 3; ++n) {
    QLabel* label = MakeLabel(QString("Lbl_P7_%1").arg(n), 10 + 80 * (n - 1), 30);
    label->setText(Q(headings.headings[n - 1].caption));
    label->setToolTip(Q(headings.headings[n - 1].hint));
  }
  // "Datumsformate" needs a few pixels more than the column's 70.
  MakeCountryLabel("Lbl_P7_4", 79)->resize(79, 60);
}

void NumericFormatsProgram::Recompute() {
  ShowPanel(NumericFormatsOf(Beam()->DateOfKey().toStdString()));
}

AlphanumericFormatsProgram::AlphanumericFormatsProgram(TBeam* beam)
    : FormatProgram(beam, ProgramShown(8).cycle) {
  for (int n = 1; n <= 20; ++n) {
    MakeField(QString("Edt_P8_%1").arg(n), n <= 10 ? 2 : 126, 34 + 20 * ((n - 1) % 10), 120);
  }
  const DatePanel headings = AlphanumericFormatsOf("");
  for (int n = 1; n <= 3; ++n) {
    // Headings of the copied block only; the panel does not show them.
    QLabel* label = MakeLabel(QString("Lbl_P8_%1").arg(n), 10 + 80 * (n - 1), 30);
    label->setText(Q(headings.headings[n - 1].caption));
    label->setToolTip(Q(headings.headings[n - 1].hint));
    label->hide();
  }
  // Under the right column, where its two lines end within the panel.
  QLabel* countries = MakeCountryLabel("Lbl_P8_4", 119);
  countries->setGeometry(130, 180, 119, 45);
}

void AlphanumericFormatsProgram::Recompute() {
  ShowPanel(AlphanumericFormatsOf(Beam()->DateOfKey().toStdString()));
}

// --- the inputs of the IT panels ---------------------------------------------------------

ITInputs::ITInputs(QWidget* parent) : QFrame(parent) {
  setObjectName("ITInputs");
  setFrameStyle(QFrame::NoFrame);
  resize(249, 48);
  UseProgramFont(this);

  date_ = new TDateEdt(this);
  date_->setObjectName("DateEdtITDate");
  date_->SetModus("D");
  date_->move(2, 26);
  time_ = new TDateEdt(this);
  time_->setObjectName("DateEdtITTime");
  time_->SetModus("T");
  time_->SetShow12h(true);
  time_->SetEditHeight(21);  // lays the pieces out anew, which gives them their 12-hour hints
  time_->move(97, 26);
  diff_ = new TDateEdt(this);
  diff_->setObjectName("DateEdtITDiff");
  diff_->SetModus("TM");
  diff_->move(194, 26);

  sign_ = new QLineEdit("+", this);
  sign_->setObjectName("EdtITDiff");
  sign_->setMaxLength(1);
  sign_->setAccessibleName("Vorzeichen des Zeitunterschieds");
  sign_->setGeometry(172, 26, 22, 21);
  QFont bold = sign_->font();
  bold.setBold(true);
  sign_->setFont(bold);
  sign_->setToolTip("Differenz zu UTC");
  sign_->installEventFilter(this);
  toggle_ = new QFrame(this);
  toggle_->setObjectName("PnlITDiff");
  toggle_->setGeometry(187, 26, 8, 20);
  toggle_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  toggle_->setToolTip("Differenz zu UTC ändern");
  toggle_->installEventFilter(this);

  legalOffset_ = new QLabel(this);
  legalOffset_->setObjectName("LBL_UTCDiff");
  legalOffset_->move(160, 1);
  SetTextColour(legalOffset_, Qt::red);
  legalOffset_->setToolTip(
      TooltipText("gesetzliche Zeitdifferenz zu UTC\r\nDblClick = übernehmen"));
  legalOffset_->installEventFilter(this);
  systemOffset_ = new QLabel(this);
  systemOffset_->setObjectName("Lbl_SystemZoneDiffUTC");
  systemOffset_->move(160, 12);
  systemOffset_->setToolTip(
      TooltipText("Zeitdifferenz der Systemzeit zu UTC\r\nDblClick = übernehmen"));
  systemOffset_->installEventFilter(this);

  connect(date_, &TDateEdt::OnChange, this, &ITInputs::RefreshLegalOffset);
  connect(date_, &TDateEdt::OnClick, this, &ITInputs::RecomputeITPanels);
  connect(date_, &TDateEdt::OnDblClick, this, &ITInputs::RecomputeITPanels);
  connect(time_, &TDateEdt::OnChange, this, &ITInputs::RecomputeITPanels);
  connect(diff_, &TDateEdt::OnChange, this, &ITInputs::RecomputeITPanels);
  connect(diff_, &TDateEdt::OnClick, this, &ITInputs::RecomputeITPanels);
  connect(diff_, &TDateEdt::OnDblClick, this, &ITInputs::RecomputeITPanels);
  connect(sign_, &QLineEdit::textChanged, this, &ITInputs::RecomputeITPanels);
  RefreshLegalOffset();
}

void ITInputs::LoadITDate(const QString& dateKey) {
  region_ = dateKey.mid(10).trimmed();
  loading_ = true;
  date_->SetLand(region_);
  loading_ = false;
  if (!date_->SetDateText(dateKey.left(10))) RefreshLegalOffset();
}

void ITInputs::RefreshLegalOffset() {
  if (loading_) return;
  const QString legal = Q(LegalZoneOffset(date_->K_Date().toStdString(), region_.toStdString()));
  SetOffset(legal);
  legalOffset_->setText(legal);
  legalOffset_->adjustSize();
  systemOffset_->setText(Q(SystemZoneOffset()));
  systemOffset_->adjustSize();
  UpdateMask();
  RecomputeITPanels();
}

void ITInputs::TakeOffset(const QString& offset) {
  if (offset.size() < 6) return;
  SetOffset(offset);
  RecomputeITPanels();
}

// Quiet, so that the caller's single recompute is the only one.
void ITInputs::SetOffset(const QString& offset) {
  if (offset.size() < 6) return;
  const QSignalBlocker quietSign(sign_);
  const QSignalBlocker quietDiff(diff_);
  sign_->setText(offset.left(1));
  diff_->SetTimeText(offset.mid(1, 5));
}

QString ITInputs::ZoneOffset() const {
  return Q(ITZoneOffset(sign_->text().toStdString(), diff_->K_Time().toStdString()));
}

void ITInputs::RecomputeITPanels() {
  panels_ = ITPanelsOf(date_->K_Date().toStdString(), time_->K_Time().toStdString(),
                       ZoneOffset().toStdString());
  emit Recomputed();
}

void ITInputs::ToggleSign() {
  sign_->setText(sign_->text() != "-" ? "-" : "+");
}

// Clicks on the free parts of the input strip reach what lies under it.
void ITInputs::UpdateMask() {
  QRegion region;
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    region += child->geometry();
  }
  setMask(region);
}

bool ITInputs::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sign_) {
    if (event->type() == QEvent::FocusIn) {
      QMetaObject::invokeMethod(sign_, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (IsDoubleClick(event)) {
      ToggleSign();
      return true;
    } else if (event->type() == QEvent::KeyPress) {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
      // Only a sign is taken; anything else leaves the sign as it was.
      if (typed == "+" || typed == "-") sign_->setText(typed);
      diff_->FocusFirst();
      return true;
    }
    return false;
  }
  if (watched == toggle_) {
    if (event->type() == QEvent::MouseButtonPress) {
      toggle_->setFrameShadow(QFrame::Sunken);
      ToggleSign();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      toggle_->setFrameShadow(QFrame::Raised);
    }
    return false;
  }
  if ((watched == legalOffset_ || watched == systemOffset_) && IsDoubleClick(event)) {
    TakeOffset(static_cast<QLabel*>(watched)->text());
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

// --- the IT panels -----------------------------------------------------------------------

ITFormatsProgram::ITFormatsProgram(TBeam* beam, int cycle, ITInputs* inputs)
    : FormatProgram(beam, cycle),
      program_(ProgramAtCycle(cycle).shown),
      inputs_(inputs ? inputs : new ITInputs(this)) {
  for (int n = 1; n <= kRowsPerITPanel; ++n) {
    QLineEdit* field = MakeField(QString("Edt_P%1_%2").arg(program_).arg(n), 2, 30 + 16 * n, 178);
    // The longest notations ("Dec 25 2024 10:30:00 AM UTC+01:00") need the narrow face at a
    // point less to fit the field.
    QFont font = field->font();
    font.setFamily("DejaVu Sans Condensed");
    font.setPixelSize(10);
    field->setFont(font);
    QLabel* caption = MakeLabel(QString("Lbl_P%1E_%2").arg(program_).arg(n), 183, 32 + 16 * n);
    caption->resize(program_ == 9 ? 60 : 64, 24);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->hide();
  }
  connect(inputs_, &ITInputs::Recomputed, this, &ITFormatsProgram::ShowRows);
  ShowRows();
}

void ITFormatsProgram::Recompute() {
  if (!inputs_) return;
  recomputing_ = true;
  inputs_->LoadITDate(Beam()->DateKey());
  recomputing_ = false;
}

void ITFormatsProgram::showEvent(QShowEvent* event) {
  // The inputs are shared: they move onto the panel on display.
  if (inputs_ && inputs_->parentWidget() != this) {
    inputs_->setParent(this);
    inputs_->move(0, 0);
  }
  if (inputs_) {
    inputs_->show();
    inputs_->raise();
    inputs_->RecomputeITPanels();
  }
  FormatProgram::showEvent(event);
}

void ITFormatsProgram::ShowRows() {
  if (!inputs_) return;
  std::vector<FormatField> shown;
  for (const ITRow& row : inputs_->Panels().Panel(program_)) {
    // Spoken as its caption with what the caption's hint adds (two rows say "DMY"), or where
    // a row has no caption, as the first line of its hint.
    const QString captionText = Q(row.caption).trimmed();
    const QString more = TooltipText(Q(row.captionHint)).section('\n', 0, 0).trimmed();
    const QString name = captionText.isEmpty()
                             ? TooltipText(Q(row.fieldHint)).section('\n', 0, 0).trimmed()
                         : more.isEmpty() || more == captionText ? captionText
                                                                 : captionText + ", " + more;
    shown.push_back({row.number, row.value, row.fieldHint, row.info, name.toStdString()});
    QLineEdit* field = Field(row.number);
    field->resize(field->width(), row.low ? 17 : 18);
    QLabel* caption = Caption(row.number);
    caption->setText(Q(row.caption));
    caption->setToolTip(TooltipText(Q(row.captionHint)));
    caption->show();
    links_[row.number - 1] = Q(row.link);
  }
  ShowFields(shown);
  SetResult(inputs_->Panels().resultText);
  // An edit of the inputs hands the new blocks to the owner; a recompute leaves that to the
  // panel.
  if (!recomputing_ && !isHidden()) Beam()->Reported([this] { Beam()->BuildResultText(); });
}

}  // namespace kal

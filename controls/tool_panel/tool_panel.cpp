#include "controls/tool_panel/tool_panel.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/sep_edit.hpp"
#include "controls/step_panel.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/clock.hpp"
#include "controls/tool_panel/computer_info.hpp"
#include "controls/tool_panel/date_difference.hpp"
#include "controls/tool_panel/date_formats.hpp"
#include "controls/tool_panel/deadlines.hpp"
#include "controls/tool_panel/hours.hpp"
#include "controls/tool_panel/isin.hpp"
#include "core/notation/notation_texts.hpp"
#include "core/services/launcher.hpp"
#include "core/services/search_menu.hpp"
#include "core/services/settings.hpp"
#include "core/services/text_services.hpp"
#include "core/services/time_of_day.hpp"
#include "platform/message_sink.hpp"

namespace kal {
namespace {

bool copyRequested = false;

// Restores the action tag when the result notification ends, also by an exception.
class TagRestorer {
 public:
  explicit TagRestorer(QString& tag) : tag_(tag), saved_(tag) {}
  ~TagRestorer() { tag_ = saved_; }
  TagRestorer(const TagRestorer&) = delete;
  TagRestorer& operator=(const TagRestorer&) = delete;

 private:
  QString& tag_;
  QString saved_;
};

}  // namespace

// --- TBeamProgram ------------------------------------------------------------------------

TBeamProgram::TBeamProgram(TBeam* beam, int cycle) : QFrame(beam), beam_(beam), cycle_(cycle) {
  setObjectName(ProgramAtCycle(cycle).objectName);
  setGeometry(0, 0, TBeam::kWidth, TBeam::kProgramHeight);
  hide();
}

QString TBeamProgram::ResultBlock() const {
  return QString::fromUtf8(Info().title) + "\r\n";
}

// --- TBeam -------------------------------------------------------------------------------

TBeam::TBeam(QWidget* parent) : QFrame(parent), startTime_(QString::fromStdString(NowText())) {
  resize(kWidth, kCalendarHeight);
  beam_ = new QFrame(this);
  beam_->setObjectName("Beam");
  beam_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  beam_->setGeometry(0, 0, kWidth, kProgramHeight);
  pmBc_ = new QMenu(this);
  pmBc_->setObjectName("PM_Bc");

  cbSek_ = new QCheckBox("Sekunden ausblenden", this);
  cbSek_->setObjectName("CBSek");
  cbSek_->setToolTip("Sekunden werden auf 00 gesetzt, nicht gerundet!");
  cbSek_->setGeometry(10, 221, std::max(126, cbSek_->sizeHint().width()), 17);
  // Checked from the start: every time field shows hours and minutes only.
  cbSek_->setChecked(true);
  cbSek_->hide();
  connect(cbSek_, &QCheckBox::toggled, this, [this](bool hidden) {
    for (const QPointer<TBeamProgram>& program : programs_) {
      if (program) program->SecondsHiddenChanged(hidden);
    }
  });

  BuildButtonRow();
  BuildSearchMenu();

  beamZ_ = new QFrame(this);
  beamZ_->setObjectName("BeamZ");
  beamZ_->setGeometry(0, 0, kWidth, kProgramHeight);
  beamZ_->setAutoFillBackground(true);
  beamZ_->hide();
  ShowCalendarState();
}

TBeam::~TBeam() = default;

QFont TBeam::RowFont() {
  QFont font;
  font.setFamilies({"DejaVu Sans Condensed", "Liberation Sans Narrow", font.family()});
  font.setPixelSize(11);
  return font;
}

void TBeam::BuildButtonRow() {
  back_ = new BeamButton(this, "Back", "<", "vorher", "Einen Schritt zurück");
  back_->setGeometry(3, 3, 20, 18);
  connect(back_, &BeamButton::OnClick, this, [this] { Reported([this] { Step(false); }); });

  count_ = new TSepEdt(this);
  count_->setObjectName("SE_Count");
  count_->setGeometry(27, 3, 44, 18);
  count_->setFont(RowFont());
  count_->SetDigits(0);
  count_->SetFieldLength(6);
  count_->SetIntegerOnly(true);
  count_->SetMaxValue(999999);
  count_->SetWith1000Sep(false);
  count_->SetFloatValue(1);
  count_->setToolTip("Zeitraum");
  count_->setAccessibleName("Schrittweite");
  count_->setContextMenuPolicy(Qt::NoContextMenu);
  connect(count_, &TSepEdt::OnChange, this, &TBeam::CountChanged);

  period_ = new QLineEdit(this);
  period_->setObjectName("Edt_Period");
  period_->setGeometry(72, 3, 55, 18);
  period_->setFont(RowFont());
  period_->setReadOnly(true);
  period_->setToolTip("Zeitraum");
  period_->setAccessibleName("Einheit");
  // The unit's step button is for the mouse; the keyboard turns the unit in the field.
  period_->installEventFilter(this);
  period_->setContextMenuPolicy(Qt::NoContextMenu);

  auto* dblBtn = new StepPanel(this);
  dblBtn->setObjectName("DblBtn");
  dblBtn->setGeometry(116, 3, 10, 17);
  dblBtn->setToolTip("Zeitraum ändern");
  connect(dblBtn, &StepPanel::OnMouseDown, dblBtn, [dblBtn] { dblBtn->SetRaised(false); });
  connect(dblBtn, &StepPanel::OnMouseUp, dblBtn, [dblBtn] { dblBtn->SetRaised(true); });
  connect(dblBtn, &StepPanel::OnClick, this, &TBeam::CycleUnit);
  dblBtn_ = dblBtn;

  forw_ = new BeamButton(this, "Forw", ">", "später", "Einen Schritt vor");
  forw_->setGeometry(131, 3, 20, 18);
  connect(forw_, &BeamButton::OnClick, this, [this] { Reported([this] { Step(true); }); });

  auto* quote = new StepPanel(this);
  quote->setObjectName("PnlSpr");
  quote->setFrameStyle(QFrame::NoFrame);
  quote->setAutoFillBackground(false);
  quote->setGeometry(196, 1, 10, 21);
  quote->setToolTip(TooltipText(QString::fromStdString(Quotation())));
  connect(quote, &StepPanel::OnClick, this, [this] {
    OpenDestination(QString::fromStdString(EncyclopediaArticle(QuotationArticle())));
  });
  pnlSpr_ = quote;

  kal_ = new BeamButton(this, "Kal", "K", "zum Kalender", "Zum Kalender");
  kal_->setGeometry(204, 3, 14, 18);
  connect(kal_, &BeamButton::OnClick, this, [this] {
    HideAllPrograms();
    ShowCalendarState();
    Notify(nullptr, true);
  });
  search_ = new BeamButton(this, "Search", "S",
                           TooltipText("suche im internet:\n\rlinke Maustaste = MetaGer UNI "
                                       "Hannover\n\rrechte Maustaste = Auswahl"),
                           "Im Internet suchen");
  search_->setGeometry(204, 3, 14, 18);
  connect(search_, &BeamButton::OnClick, this, [this] {
    OpenDestination(QString::fromStdString(SettingValue(Setting::MetasearchPage)));
  });
  connect(search_, &BeamButton::OnRightClick, this, [this] {
    UpdateMenuOffer();
    searchMenu_->popup(QCursor::pos());
  });

  copy_ = new BeamButton(this, "Copy", "C", "in die Zwischenablage kopieren",
                         "In die Zwischenablage kopieren");
  copy_->setGeometry(218, 3, 14, 18);
  connect(copy_, &BeamButton::OnClick, this, [this] {
    SetCopyRequested(true);
    Reported([this] { BuildResultText(); });
  });

  progr_ = new BeamButton(
      this, "Progr", "P",
      TooltipText("linke Maustaste = nächste Funktion\n\rrechte Maustaste = Auswahl"),
      "Nächstes Programm");
  progr_->setGeometry(232, 3, 14, 18);
  connect(progr_, &BeamButton::OnMouseDown, this, [this] { UpdateMenuOffer(); });
  connect(progr_, &BeamButton::OnClick, this,
          [this] { Reported([this] { SelectProgram(nextProgram_); }); });
  connect(progr_, &BeamButton::OnRightClick, this, [this] { searchMenu_->popup(QCursor::pos()); });
  ShowPeriod("Monat");
}

void TBeam::BuildSearchMenu() {
  searchMenu_ = new QMenu(this);
  searchMenu_->setObjectName("SearchMenu");
  const auto fill = [this](QMenu* menu, const std::vector<SearchMenuItem>& items,
                           const auto& self) -> void {
    for (const SearchMenuItem& item : items) {
      const QString caption = QString::fromStdString(item.caption);
      switch (item.kind) {
        case SearchMenuItem::Kind::Separator:
          menu->addSeparator()->setObjectName(item.name);
          break;
        case SearchMenuItem::Kind::Submenu: {
          QMenu* sub = menu->addMenu(caption);
          sub->setObjectName(item.name);
          self(sub, item.items, self);
          break;
        }
        case SearchMenuItem::Kind::Programs: {
          QMenu* sub = menu->addMenu(caption);
          sub->setObjectName(item.name);
          for (int cycle = 0; cycle < kProgramCount; ++cycle) {
            QAction* action = sub->addAction(ProgramAtCycle(cycle).menuCaption);
            action->setObjectName(QString("SearchMenu_F%1").arg(cycle + 1));
            connect(action, &QAction::triggered, this,
                    [this, cycle] { Reported([this, cycle] { SelectProgram(cycle); }); });
            if (cycle == 1) deadlineItem_ = action;
          }
          break;
        }
        case SearchMenuItem::Kind::Destination: {
          QAction* action = menu->addAction(caption);
          action->setObjectName(item.name);
          const QString address = QString::fromStdString(SearchMenuAddress(item));
          connect(action, &QAction::triggered, this, [this, address] { OpenDestination(address); });
          break;
        }
      }
    }
  };
  fill(searchMenu_, SearchMenuItems(), fill);
  UpdateMenuOffer();
}

void TBeam::OpenDestination(const QString& address) {
  OpenMaximised(address.toStdString());
}

// --- programs ----------------------------------------------------------------------------

TBeamProgram* TBeam::MakeProgram(int cycle) {
  switch (ProgramAtCycle(cycle).shown) {
    case 1:
      return new TTermProgram(this);
    case 2: {
      auto* clock = new ClockProgram(this);
      clock->SetLegalTimeOfDay(startTime_);
      return clock;
    }
    case 3:
      return new THoursProgram(this);
    case 4:
      return new TIsinProgram(this);
    case 5:
      return new TWinInfoProgram(this);
    case 6:
      return new TDateDiffProgram(this);
    case 7:
      return new NumericFormatsProgram(this);
    case 8:
      return new AlphanumericFormatsProgram(this);
    default:
      return MakeITProgram(cycle);
  }
}

// The IT panels share one set of inputs, made with the first of them.
TBeamProgram* TBeam::MakeITProgram(int cycle) {
  for (const QPointer<TBeamProgram>& program : programs_) {
    const auto* it = qobject_cast<const ITFormatsProgram*>(program.data());
    if (it && it->Inputs()) return new ITFormatsProgram(this, cycle, it->Inputs());
  }
  auto* it = new ITFormatsProgram(this, cycle);
  it->Inputs()->TimeEdit()->SetTimeText(startTime_);
  return it;
}

void TBeam::Adopt(TBeamProgram* program) {
  if (program->parent() != this) program->setParent(this);
  program->setGeometry(0, 0, kWidth, kProgramHeight);
  program->hide();
  // Right above the background, under the button row, the seconds box and the cover.
  program->stackUnder(beam_);
  beam_->stackUnder(program);
  programs_[program->Cycle()] = program;
  program->SecondsHiddenChanged(SecondsHidden());
}

void TBeam::InstallProgram(TBeamProgram* program) {
  if (!program) return;
  const int cycle = program->Cycle();
  if (cycle < 0 || cycle >= kProgramCount) return;
  TBeamProgram* old = programs_[cycle];
  const bool wasShown = old && shown_ == old->Info().shown && shown_ != 0;
  Adopt(program);
  if (old && old != program) delete old;
  if (wasShown) SelectProgram(cycle);
}

TBeamProgram* TBeam::Program(int cycle) {
  if (cycle < 0 || cycle >= kProgramCount) return nullptr;
  if (!programs_[cycle]) Adopt(MakeProgram(cycle));
  return programs_[cycle];
}

TBeamProgram* TBeam::MadeProgram(int cycle) const {
  if (cycle < 0 || cycle >= kProgramCount) return nullptr;
  return programs_[cycle];
}

TBeamProgram* TBeam::ShownProgram() const {
  if (shown_ == 0) return nullptr;
  return MadeProgram(ProgramShown(shown_).cycle);
}

QPlainTextEdit* TBeam::MemoBeam() {
  auto* program = qobject_cast<TDateDiffProgram*>(Program(ProgramShown(6).cycle));
  return program ? program->Memo() : nullptr;
}

// --- owner state -------------------------------------------------------------------------

void TBeam::SetRegion(const QString& region) {
  region_ = region;
  UpdateMenuOffer();
}

void TBeam::SetGregorian(bool gregorian) {
  gregorian_ = gregorian;
  if (!gregorian_) {
    ShowPeriod(QString::fromStdString(JulianUnit(Period().toStdString())));
  }
}

void TBeam::RefreshProgram() {
  if (TBeamProgram* program = ShownProgram()) program->Recompute();
}

int TBeam::StepCount() const {
  return count_->IntValue();
}

QString TBeam::Period() const {
  return period_->text();
}

bool TBeam::SecondsHidden() const {
  return cbSek_->isChecked();
}

bool TBeam::CopyRequested() {
  return copyRequested;
}

void TBeam::SetCopyRequested(bool requested) {
  copyRequested = requested;
}

// --- switching ---------------------------------------------------------------------------

void TBeam::SelectProgram(int cycle) {
  if (switching_) return;  // a switch that pending events started within a switch
  formatTag_.clear();
  UpdateMenuOffer();
  if (!gregorian_) {
    ShowCalendarState();
    return;
  }
  switching_ = true;
  beamZ_->show();
  beamZ_->raise();
  // Let the cover paint; input waits until the switch is done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (TBeamProgram* program = Program(cycle)) {
    OpenProgram(program);
  } else {
    ShowCalendarState();
  }
  beamZ_->hide();
  switching_ = false;
  Notify(progr_, true);
  RefreshProgram();
  BuildResultText();
}

void TBeam::OpenProgram(TBeamProgram* program) {
  HideAllPrograms();
  const ToolProgram& info = program->Info();
  nextProgram_ = info.cycle + 1;
  shown_ = info.shown;
  title_ = QString::fromUtf8(info.title);
  actionTag_ = info.programTag;
  if (info.shown >= 7) formatTag_ = info.programTag;
  switch (program->StepRowOnOpen()) {
    case TBeamProgram::StepRow::Show:
      ShowStepRow(true);
      break;
    case TBeamProgram::StepRow::Hide:
      ShowStepRow(false);
      break;
    case TBeamProgram::StepRow::Keep:
      break;
  }
  program->show();
  resize(kWidth, kProgramHeight);
  search_->hide();
  kal_->show();
  kal_->raise();
  program->Opened();
}

void TBeam::ShowCalendarState() {
  HideAllPrograms();
  nextProgram_ = 0;
  shown_ = 0;
  ShowStepRow(true);
  resize(kWidth, kCalendarHeight);
  title_ = "Kalender";
  actionTag_ = "P";
  kal_->hide();
  search_->show();
  search_->raise();
}

void TBeam::HideAllPrograms() {
  if (shown_ > 0) ShowStepRow(false);
  for (const QPointer<TBeamProgram>& program : programs_) {
    if (!program) continue;
    program->Hidden();
    program->hide();
  }
  cbSek_->hide();
  cbSek_->setText("Sekunden ausblenden");
  cbSek_->resize(std::max(126, cbSek_->sizeHint().width()), cbSek_->height());
  search_->hide();
  for (BeamButton* button : {kal_, search_, progr_}) button->move(button->x(), 3);
  beam_->setFrameShadow(QFrame::Raised);
  beam_->setFrameShape(QFrame::Panel);
}

void TBeam::ShowStepRow(bool show) {
  const QList<QWidget*> row = {back_, forw_, count_, period_, dblBtn_};
  for (QWidget* part : row) part->setVisible(show);
}

void TBeam::BuildResultText() {
  const TagRestorer restore(actionTag_);
  const TBeamProgram* program = ShownProgram();
  resultText_ = program ? program->ResultBlock() : title_ + "\r\n";
  actionTag_ = ProgramShown(shown_).resultTag;
  Notify(copy_, false);
}

void TBeam::RecomputeDeadlines() {
  Program(ProgramShown(1).cycle)->Recompute();
}

// A deadline program not made yet has nothing but cleared rows.
void TBeam::ClearDeadlineRows() {
  if (auto* term = qobject_cast<TTermProgram*>(MadeProgram(ProgramShown(1).cycle))) term->Clear();
}

QString TBeam::ShowProgr() const {
  return QString::fromStdString(ShowProgNameOfNext(nextProgram_));
}

void TBeam::SetShowProgr(const QString& name) {
  const int cycle = CycleOfShowProgName(name.toStdString());
  if (cycle >= 0) SelectProgram(cycle);
}

void TBeam::Notify(QObject* sender, bool guarded) {
  if (!guarded) {
    emit OnClick(sender);
    return;
  }
  try {
    emit OnClick(sender);
  } catch (...) {
    // A failing owner must not stop a step, a switch or the return to the calendar.
  }
}

void TBeam::Reported(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    ShowMessage("Fehler", failure.what(), this);
  } catch (...) {
    ShowMessage("Fehler", "Unbekannter Fehler", this);
  }
}

BeamButton* TBeam::Button(const QString& name) const {
  for (BeamButton* button : {back_, forw_, search_, kal_, copy_, progr_}) {
    if (button->objectName() == name) return button;
  }
  return nullptr;
}

// --- the step row ------------------------------------------------------------------------

void TBeam::Step(bool forward) {
  actionTag_ = QString::fromStdString(StepTag(forward, Period().toStdString(), gregorian_));
  Notify(forward ? forw_ : back_, true);
  if (TBeamProgram* program = ShownProgram()) program->Stepped();
}

bool TBeam::eventFilter(QObject* watched, QEvent* event) {
  if (watched == period_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Space) {
      CycleUnit();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void TBeam::CycleUnit() {
  ShowPeriod(QString::fromStdString(NextUnit(Period().toStdString(), gregorian_)));
}

void TBeam::CountChanged() {
  plural_ = StepCount() != 1;
  ShowPeriod(Period());
}

void TBeam::ShowPeriod(const QString& unit) {
  period_->setText(QString::fromStdString(UnitWord(unit.toStdString(), plural_)));
}

void TBeam::UpdateMenuOffer() {
  if (!deadlineItem_) return;
  const QString region = region_.isEmpty() ? RegionOfKey() : region_;
  deadlineItem_->setVisible(DeadlineOffered(region.toStdString()));
}

}  // namespace kal

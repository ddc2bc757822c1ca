#include "app/interest_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/interest_binding.hpp"
#include "app/percent_view.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "controls/version_label.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/currencies.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/texts/interest_report.hpp"
#include "core/texts/percent_run.hpp"
#include "core/texts/version_label.hpp"
#include "platform/accessible_frame.hpp"
#include "platform/desktop.hpp"
#include "platform/keyboard.hpp"
#include "platform/message_sink.hpp"
#include "platform/qt_text.hpp"

namespace kal {

namespace {

constexpr int kCountLeft = 150;  // the day-count fields, right of the row labels
constexpr const char* kVersion = "4.192.2.3";
constexpr const char* kInterestCaption = "Zinsen berechnen (Wertpapiere)";
constexpr const char* kPercentCaption = "Prozentrechnung";
const QSize kInterestSize(790, 497);
const QSize kPercentSize(485, 199);

QString JoinedForMemo(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << Q(line);
  return joined.join('\n');
}

// A long row label ("Zinstage im Schaltjahr 2024") gets a smaller face rather than running
// under the count field beside it; one that names three years ("Zinstage im Normaljahr 2021
// und 2023") takes two lines, centred on its row.
void FitBeforeCounts(QLabel* label) {
  if (!label->property("rowTop").isValid()) label->setProperty("rowTop", label->y());
  const int rowTop = label->property("rowTop").toInt();
  const int room = kCountLeft - 2 - label->x();
  label->setWordWrap(false);
  label->setFont(label->parentWidget()->font());
  label->adjustSize();
  label->move(label->x(), rowTop);
  QFont font = label->font();
  while (label->width() > room && font.pointSizeF() > 7) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    label->adjustSize();
  }
  if (label->width() > room) {
    label->setWordWrap(true);
    label->resize(room, label->heightForWidth(room));
    label->move(label->x(), rowTop + (kEditHeight - label->height()) / 2);
  }
}

void OpenPage(Setting page) {
  OpenDocument(SettingValue(page), "", "", ShowMode::Normal);
}

}  // namespace

TWyZins::TWyZins(QWidget* parent, FormMaking making) : QWidget(parent) {
  ExposeAsFrame(this);
  setObjectName("WyZins");
  setWindowTitle(kInterestCaption);
  resize(kInterestSize);
  if (making == FormMaking::kNow) MakeForm();
}

void TWyZins::setVisible(bool visible) {
  // Before the base shows the window, so the controls show with it.
  if (visible) MakeForm();
  QWidget::setVisible(visible);
}

TKalender* TWyZins::Calendar() {
  MakeForm();
  return Kalender1;
}

void TWyZins::MakeForm() {
  if (formMade_) return;
  formMade_ = true;
  BuildInterestView();
  Panel2 = new TPercentView(this);
  BuildReportPanel();
  fieldControls_ = Bind<QLineEdit>(Panel1, InterestFieldControls());
  hintControls_ = Bind<QWidget>(Panel1, InterestHintControls());
  SetAccessibleNames();
  LetReturnPressButtons(this);
}

// The spoken names; the captions on the form are too short to stand alone ("seit", "bis").
void TWyZins::SetAccessibleNames() {
  const std::pair<QWidget*, const char*> names[] = {
      {Edt_Capital, "Kapital"},
      {CB_Value, "Währung"},
      {Edt_Capital_EUR, "Kapital in EUR"},
      {Edt_rent, "Zinssatz in Prozent"},
      {CB_Rent, "Zinsberechnungsmethode"},
      {CB_RoundDeciInt, "Dezimalstellen der Zwischenergebnisse"},
      {CB_RoundDeciExt, "Dezimalstellen der Ergebnisse"},
      {CB_Round, "Rundungsmethode"},
      {CB_RoundModus, "Rundungsart"},
      {Edt_Beginn, "Zinsbeginn"},
      {CB_Begin, "Anfangstag"},
      {Edt_Ende, "Zinsende"},
      {CB_End, "Endtag"},
      {Edt_PayDate, "Fällig am"},
      {CB_PayLand, "Fällig in"},
      {CB_ValutaModus, "Art des Valutatages"},
      {Edt_Valuta, "Valuta"},
      {Edt_YearT, "Zinsjahre"},
      {Edt_NormalYearT, "Zinstage"},
      {Edt_LeapYearT, "Zinstage im Schaltjahr"},
      {Edt_Year, "Zins pro Jahr"},
      {Edt_NormalYear, "Zins pro Tag"},
      {Edt_LeapYear, "Zins pro Tag im Schaltjahr"},
      {Edt_YearSum, "Zinsen der Zinsjahre"},
      {Edt_NormalYearSum, "Zinsen der Zinstage"},
      {Edt_LeapYearSum, "Zinsen der Zinstage im Schaltjahr"},
      {Edt_RentSum, "Zinsen"},
      {Edt_Sum, "Summe"},
      {Edt_RentSum_EUR, "Zinsen in EUR"},
      {Edt_Sum_EUR, "Summe in EUR"},
      {Edt_CalDiffText, "Zeitdifferenz"},
      {Memo1, "Bericht"},
      {Memo2, "Bericht der Prozentrechnung"},
  };
  NameForScreenReaders(names);
}

void TWyZins::BuildInterestView() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setGeometry(2, 2, 785, 465);
  QFrame* p = Panel1;
  const int left = 80, right = 360, euro = 600;

  AddLabel(p, "Label1", "Kapital", 8, 10);
  Edt_Capital = AddEdit(p, "Edt_Capital", left, 10, kAmountWidth);
  CB_Value = AddList(p, "CB_Value", left + kAmountWidth + 6, 9, 70);
  Label16 = AddLabel(p, "Label16", "=", euro - 16, 10);
  Edt_Capital_EUR = AddEdit(p, "Edt_Capital_EUR", euro, 10, kAmountWidth);
  Label22 = AddLabel(p, "Label22", "EUR", euro + kAmountWidth + 4, 10);

  AddLabel(p, "Label2", "% Zinsen", 8, 42);
  Edt_rent = AddEdit(p, "Edt_rent", left, 42, 80);
  CB_Rent = AddList(p, "CB_Rent", right, 41, 260);
  CB_Rent->setMaxVisibleItems(12);

  AddLabel(p, "Label9", "Rundung (Dezimalstellen)", left, 74);
  CB_RoundDeciInt = AddList(p, "CB_RoundDeciInt", 240, 73, 45);
  CB_RoundDeciExt = AddList(p, "CB_RoundDeciExt", 292, 73, 45);
  CB_Round = AddList(p, "CB_Round", right, 73, 90);
  CB_RoundModus = AddList(p, "CB_RoundModus", right + 96, 73, 80);
  CB_RoundModus->hide();

  AddLabel(p, "Label3", "seit", 8, 104);
  Edt_Beginn = AddEdit(p, "Edt_Beginn", left, 104, TKalender::kWidth);
  CB_Begin = AddList(p, "CB_Begin", left + 106, 103, 70);
  Label25 = AddLabel(p, "Label25", "", left + 182, 104);
  AddLabel(p, "Label4", "bis", 8, 136);
  Edt_Ende = AddEdit(p, "Edt_Ende", left, 136, TKalender::kWidth);
  CB_End = AddList(p, "CB_End", left + 106, 135, 70);
  Label26 = AddLabel(p, "Label26", "", left + 182, 136);

  AddLabel(p, "Label6", "fällig am", 8, 168);
  Edt_PayDate = AddEdit(p, "Edt_PayDate", left, 168, TKalender::kWidth);
  AddLabel(p, "Label7", "in", left + 108, 168);
  CB_PayLand = AddList(p, "CB_PayLand", left + 124, 167, 156);
  CB_PayLand->setMaxVisibleItems(16);
  AddLabel(p, "Label11", "falls", right + 4, 168);
  CB_ValutaModus = AddList(p, "CB_ValutaModus", right + 34, 167, 180);
  AddLabel(p, "Label12", "anderenfalls", right + 220, 168);
  AddLabel(p, "Label8", "Valuta", 8, 200);
  Edt_Valuta = AddEdit(p, "Edt_Valuta", left, 200, TKalender::kWidth);
  Kalender1 = new TKalender(p);
  Kalender1->setObjectName("Kalender1");
  Kalender1->move(left, 104);

  AddLabel(p, "Label13", "Zinsjahre", 8, 232);
  Label14 = AddLabel(p, "Label14", "Zinstage", 8, 262);
  Label15 = AddLabel(p, "Label15", "Zinstage im Schaltjahr", 8, 292);
  const int countLeft = kCountLeft, perLeft = 200, sumLeft = 400;
  Edt_YearT = AddEdit(p, "Edt_YearT", countLeft, 232, 44);
  Edt_NormalYearT = AddEdit(p, "Edt_NormalYearT", countLeft, 262, 44);
  Edt_LeapYearT = AddEdit(p, "Edt_LeapYearT", countLeft, 292, 44);
  Edt_Year = AddEdit(p, "Edt_Year", perLeft, 232, kAmountWidth);
  Edt_NormalYear = AddEdit(p, "Edt_NormalYear", perLeft, 262, kAmountWidth);
  Edt_LeapYear = AddEdit(p, "Edt_LeapYear", perLeft, 292, kAmountWidth);
  Edt_YearSum = AddEdit(p, "Edt_YearSum", sumLeft, 232, kAmountWidth);
  Edt_NormalYearSum = AddEdit(p, "Edt_NormalYearSum", sumLeft, 262, kAmountWidth);
  Edt_LeapYearSum = AddEdit(p, "Edt_LeapYearSum", sumLeft, 292, kAmountWidth);

  AddLabel(p, "Label10", "Zinsen", sumLeft - 50, 326);
  Edt_RentSum = AddEdit(p, "Edt_RentSum", sumLeft, 326, kAmountWidth);
  AddLabel(p, "Label5", "Summe", sumLeft - 50, 354);
  Edt_Sum = AddEdit(p, "Edt_Sum", sumLeft, 354, kAmountWidth);
  for (int row = 0; row < 5; ++row) {
    static const int tops[] = {232, 262, 292, 326, 354};
    const std::string name = "Label" + std::to_string(17 + row);
    currencyLabels_.push_back(AddLabel(p, name.c_str(), "", sumLeft + kAmountWidth + 4, tops[row]));
  }
  Label23 = AddLabel(p, "Label23", "", euro - 2, 308);
  Edt_RentSum_EUR = AddEdit(p, "Edt_RentSum_EUR", euro, 326, kAmountWidth);
  Label24 = AddLabel(p, "Label24", "EUR", euro + kAmountWidth + 4, 326);
  Edt_Sum_EUR = AddEdit(p, "Edt_Sum_EUR", euro, 354, kAmountWidth);
  Label31 = AddLabel(p, "Label31", "EUR", euro + kAmountWidth + 4, 354);

  // The longest period line needs a smaller font than the form's to fit its place.
  Edt_CalDiffText = AddEdit(p, "Edt_CalDiffText", 8, 408, 580);
  Edt_CalDiffText->setFrame(false);
  QFont small = Edt_CalDiffText->font();
  small.setPointSize(8);
  Edt_CalDiffText->setFont(small);
  SetColour(Edt_CalDiffText, QPalette::Base, palette().color(QPalette::Button));
  Lbl_copy = new QLabel(p);
  Lbl_copy->setObjectName("Lbl_copy");
  Lbl_copy->setFont(QFont("Times New Roman", 9));
  Lbl_copy->setGeometry(euro, 386, 185, 44);

  Button1 = AddButton(p, "Button1", "berechnen", 8, 436, 90);
  Button1->setDefault(true);
  Btn_Text = AddButton(p, "Btn_Text", "Text", 104, 436, 60);
  Btn_Clip = AddButton(p, "Btn_Clip", "", 104, 436, 260);
  Btn_Percent = AddButton(p, "Btn_Percent", "% Rechnung", 370, 436, 100);
  SetColour(Btn_Percent, QPalette::ButtonText, Qt::red);
  Btn_info = AddButton(p, "Btn_info", "Hilfe", 476, 436, 60);
  Lbl_Version = new TWyVersion(p);
  Lbl_Version->setObjectName("Lbl_Version");
  Lbl_Version->move(euro, 442);

  const QFont amounts = MonospacedFont(10);
  for (QLineEdit* edit : {Edt_Capital, Edt_RentSum, Edt_Sum, Edt_RentSum_EUR, Edt_Sum_EUR}) {
    edit->setFont(amounts);
  }
  for (QLineEdit* edit :
       {Edt_Capital_EUR, Edt_Valuta, Edt_RentSum, Edt_Sum, Edt_RentSum_EUR, Edt_Sum_EUR, Edt_YearT,
        Edt_NormalYearT, Edt_LeapYearT, Edt_Year, Edt_NormalYear, Edt_LeapYear, Edt_YearSum,
        Edt_NormalYearSum, Edt_LeapYearSum}) {
    MarkAsResult(edit);
  }
}

void TWyZins::BuildReportPanel() {
  Panel3 = new QFrame(this);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameShape(QFrame::Box);
  Panel3->setLineWidth(1);
  Panel3->setAutoFillBackground(true);
  SetColour(Panel3, QPalette::Window, palette().color(QPalette::Base));
  Panel3->setGeometry(6, 2, 777, 429);
  Memo1 = new QPlainTextEdit(Panel3);
  Memo1->setObjectName("Memo1");
  Memo1->setFont(MonospacedFont(10));
  Memo2 = new QPlainTextEdit(Panel3);
  Memo2->setObjectName("Memo2");
  for (QPlainTextEdit* memo : {Memo1, Memo2}) {
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  Memo1->setGeometry(1, 1, 775, 425);
  Panel3->hide();
}

// The program may end with the window still shown: the base destructor hides it, and the
// focus leaving an edit then must not start a run in a window whose members are gone.
TWyZins::~TWyZins() {
  prepared_ = false;
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TWyZins::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!prepared_) Prepare();
}

// A shown report or the percent view leads back to the interest view before the window closes.
void TWyZins::closeEvent(QCloseEvent* event) {
  if (formMade_ &&
      (Memo1->isVisibleTo(this) || Memo2->isVisibleTo(this) || Panel2->isVisibleTo(this))) {
    event->ignore();
    ShowInterestView();
    return;
  }
  QWidget::closeEvent(event);
}

void TWyZins::Prepare() {
  prepared_ = true;
  Panel2->hide();
  Panel2->setGeometry(Panel1->geometry());
  Lbl_copy->setText(TooltipText(Q(SettingValue(Setting::MakerAddressBlock))));
  Lbl_copy->setToolTip(Q(SettingValue(Setting::MakerWebPage)));

  // The form's own fields only: the calendar's date pieces and its pop-up stay as they are.
  for (ClickEdit* edit : findChildren<ClickEdit*>()) {
    edit->clear();
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->resize(edit->width(), kEditHeight);
  }
  Panel2->Prepare(Q(VersionCaption(kVersion)));
  FillLists();
  SetHints();
  ShowEuroColumn(false);

  const QString today = Q(JDToDateText(Kalender1->JD().toStdString()));
  for (QLineEdit* field : {Edt_Beginn, Edt_Ende, Edt_PayDate}) field->setText(today);
  // The typed inputs are reached by Tab, in reading order; a line edit entered by Tab selects
  // its whole text.
  for (QLineEdit* edit : {Edt_rent, Edt_Capital}) {
    edit->setReadOnly(false);
    edit->setFocusPolicy(Qt::StrongFocus);
  }
  // The date fields and the value date are read-only, yet the keyboard must reach them: a
  // date field reached by Tab hands over to the calendar's date field, and Valuta is read.
  for (QLineEdit* edit : {Edt_Beginn, Edt_Ende, Edt_PayDate, Edt_Valuta}) {
    edit->setFocusPolicy(Qt::StrongFocus);
  }
  Edt_rent->setText("10");
  Edt_Capital->setText("1000");
  Wire();

  Memo1->hide();
  Btn_Text->hide();
  Btn_Clip->hide();
  Btn_Clip->setText("Text in die Zwischenablage kopieren");
  Panel3->hide();
  Edt_Capital->setFocus();
  PickDate(EditedDate::kStart);

  for (QLabel* label : currencyLabels_) label->setText(CB_Value->currentText());
  Memo2->setGeometry(Memo1->geometry());
  RentClick();
  // The window opens ready for a new capital: typing replaces the preset amount.
  Edt_Capital->selectAll();
  Lbl_Version->setText(Q(VersionCaption(kVersion)));
  Lbl_Version->adjustSize();
}

void TWyZins::FillLists() {
  FillList(CB_Begin, CountedCaptions(), "excl.");
  FillList(CB_End, CountedCaptions(), "incl.");
  FillList(CB_Rent, InterestMethodCaptions(), InterestMethodCaptions().front());
  FillList(CB_Round, RoundingCaptions(), "kaufm.");
  FillList(CB_RoundModus, {"gesamt", "einzeln"}, "gesamt");
  FillList(CB_RoundDeciInt, DecimalsList(8), "5");
  FillList(CB_RoundDeciExt, DecimalsList(5), "2");
  FillList(CB_Value, InterestCurrencies(), kPreselectedCurrency);
  FillList(CB_ValutaModus, ValutaKindCaptions(), ValutaKindCaptions().front());
  FillList(CB_PayLand, PaymentRegionNames(), kPresetPayRegion);
}

void TWyZins::SetHints() {
  const std::pair<QWidget*, std::string> hints[] = {
      {CB_Round, kRoundingHint},
      {Edt_rent, "Zinssatz pro Jahr"},
      {CB_Value, "Währung"},
      {CB_Rent, "Zinsberechnungsmethode"},
      {Edt_YearT, "Zinsjahre"},
      {Edt_NormalYearT, "Zinstage"},
      {Edt_LeapYearT, "Zinstage"},
      {CB_RoundDeciInt, kIntermediateDecimalsHint},
      {CB_RoundDeciExt, kFinalDecimalsHint},
      {Edt_Year, "Zins pro Jahr"},
      {Edt_NormalYear, "Zins pro Tag"},
      {Edt_LeapYear, "Zins pro Tag"},
      {Edt_RentSum,
       "Summe der Zinsbeträge\n\r= Zinsjahre x Zins pro Jahr + Zinstage x Zins pro Tag"},
      {Edt_Sum, "Summe = Kapital + Zinsbetrag"},
      {Edt_Capital_EUR, "zu verzinsendes Kapital umgerechnet in EUR"},
      {Edt_RentSum_EUR, "Summe der Zinsbeträge umgerechnet in EUR"},
      {Edt_Sum_EUR, "Summe in EUR = Kapital in EUR + Zinsbetrag in EUR"},
      {Edt_CalDiffText,
       "Zeitdifferenz zwischen dem Anfangs- und dem Enddatum in\n\rZeitjahren und Tagen sowie "
       "Kalenderjahren und Tagen\n\rsowie Römischen Kalenderjahren und Tagen\n\r\n\rClick = als "
       "Text anzeigen"},
      {CB_PayLand, "Auswahl des Landes, in welchem der Betrag fällig ist."},
      {CB_ValutaModus, "Auswahl der Art des Valutatages."},
      {CB_Begin, "Anfangstag wird NICHT verzinst"},
      {CB_End, "Endtag wird verzinst"},
      {Edt_Capital, "zu verzinsendes Kapital"},
      {Btn_Text, "Ausgabe der Berechnung als Text"},
      {Btn_info, "Programmbeschreibung"},
  };
  for (const auto& [widget, hint] : hints) SetHint(widget, hint);
}

void TWyZins::Wire() {
  for (QComboBox* list : {CB_Rent, CB_Begin, CB_End, CB_RoundModus, CB_Round, CB_RoundDeciInt,
                          CB_RoundDeciExt, CB_Value, CB_ValutaModus, CB_PayLand}) {
    connect(list, &QComboBox::currentIndexChanged, this, &TWyZins::RentClick);
  }
  connect(Button1, &QPushButton::clicked, this, &TWyZins::RentClick);
  for (QLineEdit* edit : {Edt_Capital, Edt_rent}) {
    connect(edit, &QLineEdit::editingFinished, this, &TWyZins::RentClick);
  }
  for (ClickEdit* edit : {Edt_Capital, Edt_rent}) FilterNumberTyping(edit);
  connect(Edt_Capital, &ClickEdit::Clicked, this, [this] {
    FilterTyping(Edt_Capital);
    Edt_Capital->selectAll();
    Edt_Capital->setToolTip("zu verzinsendes Kapital");
  });
  connect(Edt_rent, &ClickEdit::Clicked, this, [this] {
    Edt_rent->setToolTip("Zinssatz pro Jahr ");
    FilterTyping(Edt_rent);
    Edt_rent->selectAll();
  });
  connect(Edt_Beginn, &ClickEdit::Clicked, this, [this] { PickDate(EditedDate::kStart); });
  connect(Edt_Ende, &ClickEdit::Clicked, this, [this] { PickDate(EditedDate::kEnd); });
  connect(Edt_PayDate, &ClickEdit::Clicked, this, [this] { PickDate(EditedDate::kDue); });
  connect(Kalender1, &TKalender::OnChange, this, &TWyZins::DatePicked);
  connect(Btn_Text, &QPushButton::clicked, this, &TWyZins::ShowReport);
  connect(Btn_Clip, &QPushButton::clicked, this, &TWyZins::CopyShownText);
  connect(Edt_CalDiffText, &ClickEdit::Clicked, this, [this] {
    if (periodClickAttached_) ShowPeriodText();
  });
  connect(Btn_Percent, &QPushButton::clicked, this, &TWyZins::ShowPercentView);
  connect(Btn_info, &QPushButton::clicked, this, [] { OpenPage(Setting::CalculatorHelpPage); });

  connect(Panel2, &TPercentView::RunRequested, this, &TWyZins::PercentClick);
  connect(Panel2, &TPercentView::InterestRequested, this, &TWyZins::ShowInterestView);
  connect(Panel2, &TPercentView::ReportRequested, this, &TWyZins::ShowPercentReport);
  Lbl_copy->installEventFilter(this);
  for (QLineEdit* edit : {Edt_Capital, Edt_rent, Edt_Beginn, Edt_Ende, Edt_PayDate}) {
    edit->installEventFilter(this);
  }
}

bool TWyZins::focusNextPrevChild(bool next) {
  return FocusInReport(next) || FocusInReadingOrder(this, next) ||
         QWidget::focusNextPrevChild(next);
}

// A shown report is read first, then copied; "berechnen", which leaves the report, comes last.
bool TWyZins::FocusInReport(bool next) {
  if (!Panel3->isVisible()) return false;
  QList<QWidget*> order;
  for (QWidget* widget :
       {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2), static_cast<QWidget*>(Btn_Clip),
        static_cast<QWidget*>(Btn_info), static_cast<QWidget*>(Button1)}) {
    if (widget->isVisible() && widget->isEnabled()) order << widget;
  }
  if (order.isEmpty()) return false;
  const qsizetype count = order.size();
  const qsizetype at = order.indexOf(QApplication::focusWidget());
  const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// Lbl_copy is a plain label; its click opens the maker's page.
bool TWyZins::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const bool backwards = reason == Qt::BacktabFocusReason;
    for (const EditedDate which : {EditedDate::kStart, EditedDate::kEnd, EditedDate::kDue}) {
      if (watched != DateField(which) || (reason != Qt::TabFocusReason && !backwards)) continue;
      TDate* field = Kalender1->DateCal()->DateEdt()->DateField();
      PickDate(which, field->Edit(backwards ? TDate::Year : TDate::First));
      return false;
    }
  }
  // The typed fields run the calculation themselves on Return; the window must not again.
  if (event->type() == QEvent::KeyPress && watched != Lbl_copy) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      watched->event(event);
      return true;
    }
  }
  if (watched == Lbl_copy && event->type() == QEvent::MouseButtonRelease) {
    OpenPage(Setting::MakerWebPage);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Enter in any input runs the view's calculation; Escape leaves a shown report as "berechnen" does.
void TWyZins::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape && Panel3->isVisible()) {
    Button1->click();
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
    state_ == "%" ? PercentClick(false) : RentClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

InterestInput TWyZins::InputOfControls() const {
  InterestInput input;
  input.capital = Edt_Capital->text().toStdString();
  input.rate = Edt_rent->text().toStdString();
  input.currency = CB_Value->currentText().toStdString();
  input.start = Edt_Beginn->text().toStdString();
  input.end = Edt_Ende->text().toStdString();
  input.startCounts = CB_Begin->currentIndex() == 0;
  input.endCounts = CB_End->currentIndex() == 0;
  input.methodEntry = CB_Rent->currentIndex();
  input.roundingEntry = CB_Round->currentIndex();
  input.intermediateDecimals = CB_RoundDeciInt->currentText().toInt();
  input.finalDecimals = CB_RoundDeciExt->currentText().toInt();
  input.coupledDecimals = CB_RoundModus->currentIndex() == 0;
  input.dueDate = Edt_PayDate->text().toStdString();
  input.payRegion = CB_PayLand->currentText().toStdString();
  input.valutaKind = CB_ValutaModus->currentIndex();
  input.edited = edited_;
  return input;
}

void TWyZins::RentClick() {
  // A question box or a list refilled by the run must not start a second run inside it.
  if (running_ || !prepared_) return;
  running_ = true;
  if (state_ == "%T") {
    ShowPercentView();
  } else {
    ApplyPayRegion();
    InterestInput input = InputOfControls();
    // The due date follows a changed end date only: a run while the end date is merely being
    // edited (the focus passing through it, a list changed) keeps the due date the user gave.
    if (input.edited == EditedDate::kEnd && input.end == shownEnd_) {
      input.edited = EditedDate::kNone;
    }
    if (DueDateQuestionNeeded(input)) {
      input.earlyDueConfirmed = AskYesNo(kEarlyDueCaption, kEarlyDueQuestion, this);
    }
    ShowRun(RunInterest(input));
    shownEnd_ = Edt_Ende->text().toStdString();
    FollowEditedDate();
  }
  running_ = false;
}

void TWyZins::ShowRun(const InterestRun& run) {
  Btn_Percent->show();
  Memo1->hide();
  Memo2->hide();
  Panel3->hide();
  Btn_Clip->hide();
  Edt_CalDiffText->show();
  periodClickAttached_ = true;

  for (auto [field, date] : {std::pair{Edt_Beginn, &run.start}, std::pair{Edt_Ende, &run.end},
                             std::pair{Edt_PayDate, &run.dueDate}}) {
    if (!date->empty()) SetQuietly(field, *date);
  }
  {
    const QSignalBlocker quietInt(CB_RoundDeciInt);
    const QSignalBlocker quietExt(CB_RoundDeciExt);
    CB_RoundDeciInt->setCurrentIndex(run.intermediateDecimals);
    if (!run.finalDecimalsList.empty()) {
      FillList(CB_RoundDeciExt, run.finalDecimalsList, std::to_string(run.finalDecimals));
    }
  }
  ShowResultFields(run);
  ShowRunHints(run);
  NameStopAtField(run);
  Label25->setText(Q(run.startMarker));
  Label26->setText(Q(run.endMarker));
  for (QLabel* label : {Label25, Label26}) label->adjustSize();
  Label14->setText(run.dayLabel.empty() ? QString("Zinstage") : Q(run.dayLabel));
  Label15->setText(run.leapDayLabel.empty() ? QString("Zinstage im Schaltjahr")
                                            : Q(run.leapDayLabel));
  for (QLabel* label : {Label14, Label15}) FitBeforeCounts(label);
  for (QLabel* label : currencyLabels_) {
    label->setText(Q(run.currencyLabel));
    label->adjustSize();
  }
  Label23->setText(Q(run.euroCurrencyLabel));
  Label23->adjustSize();
  ShowEuroColumn(run.euro && run.stop == InterestStop::kNone);
  ShowLeapRow(run.leapRowShown || run.stop != InterestStop::kNone);

  memo1Lines_ = run.report;
  memo2Lines_ = run.periodText;
  Memo1->setPlainText(JoinedForMemo(memo1Lines_));
  Memo2->setPlainText(JoinedForMemo(memo2Lines_));
  for (QPlainTextEdit* memo : {Memo1, Memo2}) memo->moveCursor(QTextCursor::Start);
  SetQuietly(Edt_CalDiffText, run.periodLine);
  Edt_CalDiffText->setCursorPosition(0);
  Btn_Text->setVisible(run.stop == InterestStop::kNone);
  emit Calculated();
}

void TWyZins::ShowResultFields(const InterestRun& run) {
  for (const auto& [edit, field] : fieldControls_) {
    SetQuietly(edit, run.fields.*field);
    edit->setCursorPosition(0);
  }
}

// A capital or rate the run could not read is named where it was typed, not only in a hint.
void TWyZins::NameStopAtField(const InterestRun& run) {
  for (QLineEdit* edit : {Edt_Capital, Edt_rent}) edit->setAccessibleDescription({});
  if (run.stop == InterestStop::kCapital) NameReadingProblem(Edt_Capital, run.hints.capital);
  if (run.stop == InterestStop::kRate) NameReadingProblem(Edt_rent, run.hints.rate);
}

void TWyZins::ShowRunHints(const InterestRun& run) {
  for (const auto& [widget, hint] : hintControls_) SetHint(widget, run.hints.*hint);
}

void TWyZins::ShowEuroColumn(bool shown) {
  for (QWidget* widget :
       std::initializer_list<QWidget*>{Label16, Edt_Capital_EUR, Label22, Label23, Edt_RentSum_EUR,
                                       Label24, Edt_Sum_EUR, Label31}) {
    widget->setVisible(shown);
  }
}

void TWyZins::ShowLeapRow(bool shown) {
  for (QWidget* widget : std::initializer_list<QWidget*>{Label15, Edt_LeapYearT, Edt_LeapYear,
                                                         Edt_LeapYearSum, currencyLabels_[2]}) {
    widget->setVisible(shown);
  }
}

QLineEdit* TWyZins::DateField(EditedDate which) const {
  switch (which) {
    case EditedDate::kEnd:
      return Edt_Ende;
    case EditedDate::kDue:
      return Edt_PayDate;
    default:
      return Edt_Beginn;
  }
}

// The calendar's date field takes the place of the clicked one and starts from its date.
void TWyZins::PickDate(EditedDate which, QWidget* focus) {
  edited_ = which;
  QLineEdit* field = DateField(which);
  Kalender1->move(field->pos());
  Kalender1->DockDateField(Panel1);
  FollowEditedDate();
  // Before the field hides: a hidden focus would hand the focus on by itself.
  if (focus) focus->setFocus(Qt::TabFocusReason);
  for (QLineEdit* date : {Edt_Beginn, Edt_Ende, Edt_PayDate}) date->setVisible(date != field);
}

// The calendar shows the edited field's date without reporting it as a pick.
void TWyZins::FollowEditedDate() {
  const std::string jd = DateToJDText(DateField(edited_)->text().toStdString());
  if (jd.empty()) return;
  const QSignalBlocker quiet(Kalender1);
  Kalender1->SetJDText(Q(jd));
}

void TWyZins::DatePicked() {
  if (running_) return;
  const QString calendar = Kalender1->Calendar();
  if (calendar == "G" || calendar == "J") {
    const std::string date = JDToDateText(Kalender1->JD().toStdString());
    if (!date.empty()) SetQuietly(DateField(edited_), date);
  }
  const int region = CB_PayLand->findText(Q(RegionNameOfCode(Kalender1->Land().toStdString())));
  if (region >= 0) {
    const QSignalBlocker quiet(CB_PayLand);
    CB_PayLand->setCurrentIndex(region);
  }
  RentClick();
}

// The calendar works in the payment region, so its day descriptions name that region's days.
void TWyZins::ApplyPayRegion() {
  const std::string code = RegionCodeOfName(CB_PayLand->currentText().toStdString());
  if (code.empty() || Kalender1->Land() == Q(code)) return;
  const QSignalBlocker quiet(Kalender1);
  Kalender1->SetLand(Q(code));
}

void TWyZins::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && prepared_ &&
      !Kalender1->CalOpen()) {
    Kalender1->DockDateField(Panel1);
    Kalender1->ReturnFocus();
  }
}

// Opened from the keyboard, the report takes the focus: it is what is read next.
void TWyZins::ShowReport() {
  const bool fromKeyboard = Btn_Text->hasFocus();
  RentClick();
  Panel3->show();
  Panel3->raise();
  Memo2->hide();
  Memo1->show();
  Btn_Text->hide();
  Btn_Clip->show();
  Btn_Percent->hide();
  if (fromKeyboard) Memo1->setFocus(Qt::OtherFocusReason);
}

void TWyZins::ShowPeriodText() {
  RentClick();
  Btn_Percent->hide();
  periodClickAttached_ = false;
  Panel3->show();
  Panel3->raise();
  Memo1->hide();
  Memo2->show();
  Btn_Text->hide();
  Btn_Clip->show();
}

void TWyZins::CopyShownText() {
  const std::vector<std::string>& lines = Memo2->isVisibleTo(this) ? memo2Lines_ : memo1Lines_;
  if (Memo1->isVisibleTo(this)) Memo1->selectAll();
  if (Memo2->isVisibleTo(this)) Memo2->selectAll();
  CopyToClipboard(JoinLines(lines));
}

void TWyZins::ShowPercentView() {
  state_ = "%";
  Panel2->show();
  Panel1->hide();
  Panel3->hide();
  Memo1->hide();
  Memo2->hide();
  setWindowTitle(kPercentCaption);
  resize(kPercentSize);
}

void TWyZins::ShowInterestView() {
  state_ = "Z";
  Panel1->show();
  Panel2->hide();
  setWindowTitle(kInterestCaption);
  resize(kInterestSize);
  RentClick();
}

void TWyZins::PercentClick(bool finalResult) {
  if (running_ || !prepared_) return;
  Panel2->Run(finalResult);
}

void TWyZins::ShowPercentReport() {
  state_ = "%";
  resize(kInterestSize);
  RentClick();
  Memo2->hide();
  Panel2->show();
  Panel1->show();
  Panel1->raise();
  Panel3->show();
  Panel3->raise();
  Memo1->show();
  Btn_Text->hide();
  Btn_Clip->show();
  Button1->show();

  state_ = "%T";
  Edt_CalDiffText->hide();
  memo1Lines_ = Panel2->Report();
  Memo1->setPlainText(JoinedForMemo(memo1Lines_));
  Memo1->moveCursor(QTextCursor::Start);
  Btn_Percent->hide();
}

}  // namespace kal

#include "app/percent_view.hpp"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/interest_binding.hpp"
#include "controls/version_label.hpp"
#include "core/numbers/separators.hpp"
#include "core/texts/interest_lists.hpp"
#include "platform/desktop.hpp"

namespace kal {

TPercentView::TPercentView(QWidget* parent) : QFrame(parent) {
  setObjectName("Panel2");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  Build();
  fieldControls_ = Bind<QLineEdit>(this, PercentFieldControls());
  SetAccessibleNames();
}

// The window may still be shown while it goes: a focus leaving an edit then must not reach
// a view whose members are gone.
TPercentView::~TPercentView() {
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TPercentView::Build() {
  const int percentLeft = 8, amountLeft = 200, width = kAmountWidth;
  Edt_Perc1 = AddEdit(this, "Edt_Perc1", percentLeft, 8, width);
  Edt_Cap1 = AddEdit(this, "Edt_Cap1", amountLeft, 8, width);
  Edt_Perc2 = AddEdit(this, "Edt_Perc2", percentLeft, 36, width);
  Edt_Cap2 = AddEdit(this, "Edt_Cap2", amountLeft, 36, width);
  Edt_Perc3 = AddEdit(this, "Edt_Perc3", percentLeft, 64, width);
  Edt_Cap3 = AddEdit(this, "Edt_Cap3", amountLeft, 64, width);
  AddLabel(this, "Label27", "", percentLeft + width + 4, 8);
  AddLabel(this, "Label28", "", percentLeft + width + 4, 36);
  AddLabel(this, "Label29", "", percentLeft + width + 4, 64);
  const QFont amounts = MonospacedFont(10);
  for (QLineEdit* edit : {Edt_Perc1, Edt_Cap1, Edt_Perc2, Edt_Cap2, Edt_Perc3, Edt_Cap3}) {
    edit->setFont(amounts);
  }
  MarkAsResult(Edt_Perc1);

  AddLabel(this, "Label30", "Rundung (Dezimalstellen)", percentLeft, 98);
  CB_RoundDeciPerP = AddList(this, "CB_RoundDeciPerP", 170, 97, 45);
  CB_RoundDeciIntP = AddList(this, "CB_RoundDeciIntP", 220, 97, 45);
  CB_RoundDeciExtP = AddList(this, "CB_RoundDeciExtP", 270, 97, 45);
  CB_RoundP = AddList(this, "CB_RoundP", 322, 97, 90);
  CB_RoundModusP = AddList(this, "CB_RoundModusP", 322, 97, 90);
  CB_RoundModusP->hide();

  BitBtn2 = AddButton(this, "BitBtn2", "Zwischenergebnis", percentLeft, 132, 130);
  BitBtn3 = AddButton(this, "BitBtn3", "Endergebnis", 144, 132, 100);
  BitBtn4 = AddButton(this, "BitBtn4", "Text", 250, 132, 60);
  BitBtn1 = AddButton(this, "BitBtn1", "Zinsen", 316, 132, 80);
  SetColour(BitBtn1, QPalette::ButtonText, Qt::red);
  Lbl_Version_Proz = new TWyVersion(this);
  Lbl_Version_Proz->setObjectName("Lbl_Version_Proz");
  Lbl_Version_Proz->move(percentLeft, 170);
}

void TPercentView::SetAccessibleNames() {
  const std::pair<QWidget*, const char*> names[] = {
      {Edt_Perc1, "Prozent, erste Zeile"},
      {Edt_Cap1, "Betrag, erste Zeile"},
      {Edt_Perc2, "Prozent, zweite Zeile"},
      {Edt_Cap2, "Betrag, zweite Zeile"},
      {Edt_Perc3, "Prozent, dritte Zeile"},
      {Edt_Cap3, "Betrag, dritte Zeile"},
      {CB_RoundDeciPerP, "Dezimalstellen der Prozente"},
      {CB_RoundDeciIntP, "Dezimalstellen der Zwischenergebnisse"},
      {CB_RoundDeciExtP, "Dezimalstellen der Ergebnisse"},
      {CB_RoundP, "Rundungsmethode"},
      {CB_RoundModusP, "Rundungsart"},
  };
  NameForScreenReaders(names);
}

void TPercentView::Prepare(const QString& versionCaption) {
  FillList(CB_RoundP, RoundingCaptions(), "kaufm.");
  FillList(CB_RoundModusP, {"gesamt", "einzeln"}, "gesamt");
  FillList(CB_RoundDeciIntP, DecimalsList(8), "5");
  FillList(CB_RoundDeciExtP, DecimalsList(5), "2");
  FillList(CB_RoundDeciPerP, DecimalsList(8), "3");
  const std::pair<QWidget*, std::string> hints[] = {
      {CB_RoundP, kRoundingHint},
      {CB_RoundDeciPerP, kPercentDecimalsHint},
      {CB_RoundDeciIntP, kIntermediateDecimalsHint},
      {CB_RoundDeciExtP, kFinalDecimalsHint},
  };
  for (const auto& [widget, hint] : hints) SetHint(widget, hint);
  // The amount and the percentage are typed, and reached by Tab in reading order.
  for (QLineEdit* edit : {Edt_Cap1, Edt_Perc2}) {
    edit->setReadOnly(false);
    edit->setFocusPolicy(Qt::StrongFocus);
  }
  Wire();
  for (const char* name : {"Label27", "Label28", "Label29"}) {
    auto* label = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    label->setText("% =");
    label->adjustSize();
  }
  Edt_Perc1->setText(QString("100") + DecimalSeparator() + "000");
  Lbl_Version_Proz->setText(versionCaption);
  Lbl_Version_Proz->adjustSize();
}

void TPercentView::Wire() {
  for (ClickEdit* edit : {Edt_Cap1, Edt_Perc2}) FilterNumberTyping(edit);
  for (QComboBox* list : {CB_RoundP, CB_RoundDeciPerP, CB_RoundDeciIntP, CB_RoundDeciExtP}) {
    connect(list, &QComboBox::currentIndexChanged, this, [this] { emit RunRequested(false); });
  }
  for (QLineEdit* edit : {Edt_Cap1, Edt_Perc2}) {
    connect(edit, &QLineEdit::editingFinished, this, [this] { emit RunRequested(false); });
  }
  // Typed digits replace the padded old value instead of going into it.
  connect(Edt_Cap1, &ClickEdit::Clicked, this, [this] {
    Edt_Cap1->setToolTip("Betrag (100 %)");
    FilterTyping(Edt_Cap1);
    Edt_Cap1->selectAll();
  });
  connect(Edt_Perc2, &ClickEdit::Clicked, this, [this] {
    Edt_Perc2->setToolTip("");
    FilterTyping(Edt_Perc2);
    Edt_Perc2->selectAll();
  });
  for (ClickEdit* field : {Edt_Perc1, Edt_Perc3, Edt_Cap2, Edt_Cap3}) {
    connect(field, &ClickEdit::Clicked, this, [field] {
      field->selectAll();
      CopyToClipboard(field->text().toStdString());
    });
  }
  for (ClickEdit* field : {Edt_Cap2, Edt_Cap3}) {
    connect(field, &ClickEdit::DoubleClicked, this, [this, field] { TakeAsAmount(field); });
  }
  connect(BitBtn1, &QPushButton::clicked, this, &TPercentView::InterestRequested);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { emit RunRequested(false); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { emit RunRequested(true); });
  connect(BitBtn4, &QPushButton::clicked, this, &TPercentView::ReportRequested);
  for (QLineEdit* edit : {Edt_Cap1, Edt_Perc2}) edit->installEventFilter(this);
}

// The typed fields run the calculation themselves on Return; the window must not again.
bool TPercentView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      watched->event(event);
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

PercentInput TPercentView::InputOfControls(bool finalResult) const {
  PercentInput input;
  input.amount = Edt_Cap1->text().toStdString();
  input.percentage = Edt_Perc2->text().toStdString();
  input.roundingEntry = CB_RoundP->currentIndex();
  input.percentDecimals = CB_RoundDeciPerP->currentIndex();
  input.intermediateDecimals = CB_RoundDeciIntP->currentText().toInt();
  input.finalDecimals = CB_RoundDeciExtP->currentText().toInt();
  input.coupledDecimals = CB_RoundModusP->currentIndex() == 0;
  input.finalResult = finalResult;
  return input;
}

void TPercentView::ZeroEmptyPercentage() {
  if (Edt_Perc2->text().isEmpty()) SetQuietly(Edt_Perc2, "0");
}

void TPercentView::Run(bool finalResult) {
  ZeroEmptyPercentage();
  ShowFields(RunPercent(InputOfControls(finalResult)));
}

std::vector<std::string> TPercentView::Report() {
  ZeroEmptyPercentage();
  PercentRun last;
  std::vector<std::string> lines = PercentReport(InputOfControls(false), last);
  ShowFields(last);
  return lines;
}

void TPercentView::ShowFields(const PercentRun& run) {
  {
    const QSignalBlocker quietInt(CB_RoundDeciIntP);
    CB_RoundDeciIntP->setCurrentIndex(run.intermediateDecimals);
  }
  if (!run.finalDecimalsList.empty()) {
    FillList(CB_RoundDeciExtP, run.finalDecimalsList, std::to_string(run.finalDecimals));
  }
  for (QLineEdit* edit : {Edt_Cap1, Edt_Perc2}) edit->setAccessibleDescription({});
  if (!run.problem.empty()) {
    NameReadingProblem(run.stop == PercentStop::kAmount ? Edt_Cap1 : Edt_Perc2, run.problem);
    // The results of the number before it must not stand beside one that was not read.
    for (QLineEdit* result : {Edt_Perc1, Edt_Cap2, Edt_Perc3, Edt_Cap3}) SetQuietly(result, "");
  }
  if (run.stop != PercentStop::kNone) return;
  kal::ShowFields(fieldControls_, run.fields);
}

void TPercentView::TakeAsAmount(QLineEdit* field) {
  SetQuietly(Edt_Cap1, field->text().trimmed().toStdString());
  emit RunRequested(false);
}

}  // namespace kal

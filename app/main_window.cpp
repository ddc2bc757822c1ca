#include "app/main_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <initializer_list>

#include "app/interest_window.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/services/system_info.hpp"
#include "platform/accessible_frame.hpp"
#include "platform/hint_timing.hpp"
#include "platform/keyboard.hpp"
#include "platform/qt_text.hpp"

namespace kal {

namespace {

QString SettingText(Setting setting) {
  return Q(SettingValue(setting));
}

constexpr QPoint kCalendarPlace1{272, 186};
constexpr QPoint kCalendarPlace2{266, 90};

void Open(Setting address) {
  OpenDocument(SettingValue(address), "", "", ShowMode::Maximized);  // failures are ignored
}

}  // namespace

// --- TBitBtn -----------------------------------------------------------------------------

void TBitBtn::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit RightPressed();
  QPushButton::mousePressEvent(event);
}

// --- TCalKmo -----------------------------------------------------------------------------

TBitBtn* TCalKmo::AddButton(const char* name, const QString& caption, int left, int width,
                            bool red) {
  auto* button = new TBitBtn(caption, this);
  button->setObjectName(name);
  button->setGeometry(left, 389, width, 25);
  if (red) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::red);
    button->setPalette(palette);
  }
  return button;
}

TCalKmo::TCalKmo(QWidget* parent) : QWidget(parent) {
  ExposeAsFrame(this);
  setWindowTitle("Sommerzeit");
  setObjectName("CalKmo");
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setFixedSize(kClientWidth, kClientHeight);
  // A dialog border: no maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  Image1 = new TPicture(TPicture::Kind::Background1, this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(-12, -8, 661, 413);
  Image4 = new TPicture(TPicture::Kind::Background2, this);
  Image4->setObjectName("Image4");
  Image4->setGeometry(-6, -4, 639, 393);
  Image4->hide();
  Image2 = new TPicture(TPicture::Kind::Emblem, this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(512, 284, 105, 105);
  Image3 = new TPicture(TPicture::Kind::Song, this);
  Image3->setObjectName("Image3");
  Image3->setGeometry(-4, 412, 633, 85);

  Kalender1 = new TKalender(this);
  Kalender1->setObjectName("Kalender1");
  Kalender1->SetModus("D");
  Kalender1->SetCalendar("G");
  Kalender1->SetLand("D-NI");
  Kalender1->SetVisibleFlag(true);
  Kalender1->SetShowBtn(true);
  Kalender1->SetShowCal(true);
  Kalender1->SetShowHint(true);
  Kalender1->SetShow12h(true);
  Kalender1->SetShowTour("no");
  Kalender1->SetShowProgr("Calendar");
  connect(Kalender1, &TKalender::OnChangeVis, this,
          [this] { Btn_OpenCal->setVisible(!Kalender1->CalOpen()); });

  Btn_OpenCal = AddButton("Btn_OpenCal", "Kalenderblatt öffnen", 0, 128, false);
  Btn_OpenCal->setToolTip("Kalenderblatt öffnen");
  Btn_CloseCal = AddButton("Btn_CloseCal", "Kalenderblatt schließen", 0, 128, false);
  Btn_CloseCal->setToolTip("Kalenderblatt schließen");
  Btn_CloseCal->setFocusPolicy(Qt::ClickFocus);
  QFont narrow = Btn_CloseCal->font();
  narrow.setPixelSize(10);  // the longer caption in the same width
  Btn_CloseCal->setFont(narrow);
  Btn_CloseCal->lower();  // under the open button; shows while that one is hidden
  Btn_Info = AddButton("Btn_Info", "Info", 128, 80, false);
  Btn_Info->setToolTip("Programmbeschreibung");
  Btn_Zins = AddButton("Btn_Zins", "Zinsen", 208, 80, false);
  Bnt_Quest = AddButton("Bnt_Quest", "???", 288, 28, true);
  Btn_Song = AddButton("Btn_Song", "", 316, 161, true);
  Btn_Initiative = AddButton("Btn_Initiative", "", 477, 153, true);
  // The pictures lie under everything else.
  for (QWidget* picture : {Image2, Image4, Image1}) picture->lower();

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(288, 504, 121, 21);
  Edit1->installEventFilter(this);
  Label1 = new QLabel("Label1", this);
  Label1->setObjectName("Label1");
  Label1->move(8, 440);
  Label2 = new QLabel("Label2", this);
  Label2->setObjectName("Label2");
  Label2->move(8, 460);
  // Below the window's area no one sees them; hidden, neither Tab nor a screen reader finds them.
  for (QWidget* parked : std::initializer_list<QWidget*>{Edit1, Label1, Label2}) parked->hide();

  connect(Btn_OpenCal, &QPushButton::clicked, Kalender1, &TKalender::ConfirmDate);
  connect(Btn_Info, &QPushButton::clicked, this, [] { Open(Setting::ProgramDescriptionPage); });
  connect(Btn_Zins, &QPushButton::clicked, this, &TCalKmo::OpenInterestWindow);
  connect(Bnt_Quest, &QPushButton::clicked, this, &TCalKmo::SwitchPicture);
  connect(Btn_Song, &QPushButton::clicked, this, &TCalKmo::OpenSong);
  connect(Image3, &TPicture::Clicked, this, &TCalKmo::OpenSong);
  connect(Image2, &TPicture::Clicked, this, &TCalKmo::OpenInitiative);
  connect(Btn_Initiative, &QPushButton::clicked, this, &TCalKmo::OpenInitiative);
  connect(Image2, &TPicture::RightPressed, this, [] { Open(Setting::SongFile); });
  connect(Btn_Initiative, &TBitBtn::RightPressed, this, [] { Open(Setting::SongFile); });

  const QString pictureHint = "version: " + Q(FileVersion(OwnProgramFile())) + "\r\n" +
                              "Doppelclick auf das Datum," + "\r\n" + "Kalenderblatt öffnet sich!";
  Image1->setToolTip(TooltipText(pictureHint));
  Image4->setToolTip(TooltipText(pictureHint));
  HintTimings timings = CurrentHintTimings();
  timings.hidePause = kHintHidePause;
  SetHintTimings(timings);
  Kalender1->SetDateText("30.04.1916");
  SetCaptionsAndHints();
  Bnt_Quest->setToolTip("Warum?");
  // "???" spoken is no purpose.
  Bnt_Quest->setAccessibleName("Warum? – Bild wechseln");
  SwitchPicture();  // from the second picture's state: places and docks the calendar on the first

  const QRect frame(QPoint(), size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - frame.center());
  }
  Btn_OpenCal->setFocus();
  LetReturnPressButtons(this);
}

TCalKmo::~TCalKmo() {
  for (const QPointer<TWyZins>& window : interestWindows_) delete window.data();
}

void TCalKmo::SetCaptionsAndHints() {
  const QString title = SettingText(Setting::SongTitle);
  const QString name = SettingText(Setting::InitiativeName);
  Btn_Song->setText(title);
  Btn_Song->setToolTip("\"" + title + "\" " + SettingText(Setting::SongSinger));
  Image3->setToolTip(Btn_Song->toolTip());
  Btn_Initiative->setText(name);
  const QString initiativeHint = TooltipText(name + " " + SettingText(Setting::InitiativePage) +
                                             "\r\n" + "rechte Maustaste = " + title);
  Btn_Initiative->setToolTip(initiativeHint);
  Image2->setToolTip(initiativeHint);
  Btn_Zins->setToolTip(TooltipText(QString("Zinsen") + " (Wertpapiere) berechnen, " + "\r\n" +
                                   "mehrere Instanzen möglich!"));
}

void TCalKmo::SwitchPicture() {
  if (pictureState_ == 1) {
    Image1->hide();
    Image4->show();
    Kalender1->move(kCalendarPlace2);
    pictureState_ = 2;
  } else {
    Image4->hide();
    Image1->show();
    Kalender1->move(kCalendarPlace1);
    pictureState_ = 1;
  }
  Kalender1->DockDateField(this);
}

QList<TWyZins*> TCalKmo::InterestWindows() const {
  QList<TWyZins*> windows;
  for (const QPointer<TWyZins>& window : interestWindows_) {
    if (window) windows.append(window.data());
  }
  return windows;
}

void TCalKmo::OpenInterestWindow() {
  auto* window = new TWyZins();
  window->setAttribute(Qt::WA_DeleteOnClose);
  interestWindows_.removeAll(nullptr);
  interestWindows_.append(window);
  window->show();
}

void TCalKmo::OpenSong() {
  if (QWidget* active = QApplication::activeWindow()) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(active, &tab);
  }
  Open(Setting::SongFile);
}

void TCalKmo::OpenInitiative() {
  Open(Setting::InitiativePage);
}

void TCalKmo::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Coming back from the calendar's pop-up, the control that opened it keeps the focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Kalender1->ReturnFocus()) {
    Bnt_Quest->setFocus();
  }
}

void TCalKmo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!Kalender1->CalOpen()) Kalender1->DockDateField(this);
}

void TCalKmo::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

bool TCalKmo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::FocusIn) {
    // On in the direction the focus came from, or Shift+Tab would bounce back for ever.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason) {
      focusPreviousChild();
    } else {
      focusNextChild();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kal

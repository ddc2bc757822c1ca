#include "app/main_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

#include "app/interest_window.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/services/system_info.hpp"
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

Setting PictureSetting(TPicture::Kind kind) {
  switch (kind) {
    case TPicture::Kind::Background1:
      return Setting::PictureBackground1;
    case TPicture::Kind::Background2:
      return Setting::PictureBackground2;
    case TPicture::Kind::Emblem:
      return Setting::PictureEmblem;
    case TPicture::Kind::Song:
      return Setting::PictureSong;
  }
  return Setting::PictureSong;
}

// --- the program's own drawings, each in its own logical frame --------------------------

const QColor kInk(40, 40, 60);
const QColor kSun(250, 190, 30);
const QColor kNight(40, 55, 110);
const QColor kRed(200, 30, 30);

void DrawSun(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(kSun, 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.3,
               centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.7);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kSun);
  p.drawEllipse(centre, radius, radius);
}

void DrawMoon(QPainter& p, QPointF centre, double radius, const QColor& behind) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 225, 150));
  p.drawEllipse(centre, radius, radius);
  p.setBrush(behind);
  p.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.9, radius * 0.9);
}

// A clock face; the hands at the given hour and minute.
void DrawClock(QPainter& p, QPointF centre, double radius, double hour, double minute) {
  p.setPen(QPen(kInk, 4));
  p.setBrush(QColor(252, 252, 245));
  p.drawEllipse(centre, radius, radius);
  for (int i = 0; i < 60; ++i) {
    const double a = i * M_PI / 30;
    const QPointF dir(std::sin(a), -std::cos(a));
    const bool hourMark = i % 5 == 0;
    p.setPen(QPen(kInk, hourMark ? 4 : 1.5));
    p.drawLine(centre + dir * radius * (hourMark ? 0.84 : 0.9), centre + dir * radius * 0.95);
  }
  QFont font("DejaVu Sans", 1);
  font.setPixelSize(qMax(8, static_cast<int>(radius * 0.13)));
  p.setFont(font);
  p.setPen(kInk);
  for (int h = 1; h <= 12; ++h) {
    const double a = h * M_PI / 6;
    const QPointF at = centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.7;
    p.drawText(
        QRectF(at - QPointF(radius * 0.15, radius * 0.1), QSizeF(radius * 0.3, radius * 0.2)),
        Qt::AlignCenter, QString::number(h));
  }
  const auto hand = [&](double turns, double length, double width, const QColor& colour) {
    const double a = turns * 2 * M_PI;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * radius * length);
  };
  hand((hour + minute / 60) / 12, 0.5, radius * 0.06, kInk);
  hand(minute / 60, 0.78, radius * 0.04, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(centre, radius * 0.05, radius * 0.05);
}

void Caption(QPainter& p, const QRectF& box, const QString& text, int pixels, bool bold,
             const QColor& colour, Qt::Alignment align = Qt::AlignCenter) {
  QFont font("DejaVu Sans", 1);
  font.setPixelSize(pixels);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, align | Qt::TextWordWrap, text);
}

// The switch of 1916: the night the clocks jumped from 23 to 24 o'clock.
void DrawBackground1(QPainter& p) {  // frame 661 x 413; the date field lies at 284,194
  p.fillRect(QRectF(0, 0, 661, 413), Qt::white);
  QLinearGradient sky(0, 0, 661, 0);
  sky.setColorAt(0, QColor(255, 244, 200));
  sky.setColorAt(1, QColor(200, 210, 240));
  p.fillRect(QRectF(0, 0, 661, 130), sky);
  DrawSun(p, QPointF(70, 62), 26);
  DrawMoon(p, QPointF(600, 60), 26, QColor(200, 210, 240));
  Caption(p, QRectF(120, 14, 420, 40), "Sommerzeit", 32, true, kInk);
  Caption(p, QRectF(120, 56, 420, 40), "Die erste Umstellung: 30. April 1916", 16, false, kInk);
  // The emblem covers the lower right corner.
  DrawClock(p, QPointF(150, 220), 85, 11, 0);
  DrawClock(p, QPointF(480, 220), 85, 12, 0);
  Caption(p, QRectF(90, 310, 120, 20), "23 Uhr", 15, true, kInk);
  Caption(p, QRectF(420, 310, 120, 20), "24 Uhr", 15, true, kRed);
  p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(250, 250), QPointF(385, 250));
  p.drawLine(QPointF(385, 250), QPointF(370, 240));
  p.drawLine(QPointF(385, 250), QPointF(370, 260));
  Caption(p, QRectF(245, 140, 170, 48), "Die Uhren springen eine Stunde vor", 13, false, kInk);
  Caption(p, QRectF(245, 262, 170, 40), "seither zweimal im Jahr", 13, false, kInk);
  Caption(p, QRectF(30, 345, 480, 24), "In der Nacht zum 1. Mai 1916 zum ersten Mal in Deutschland",
          13, false, kInk, Qt::AlignLeft | Qt::AlignVCenter);
}

// Why: in summer the clock says 13 o'clock when the sun stands highest.
void DrawBackground2(QPainter& p) {  // frame 639 x 393; the date field lies at 272,94
  p.fillRect(QRectF(0, 0, 639, 393), Qt::white);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(190, 215, 250));
  sky.setColorAt(1, QColor(250, 250, 255));
  p.fillRect(QRectF(0, 0, 639, 300), sky);
  p.fillRect(QRectF(0, 300, 639, 93), QColor(215, 235, 200));
  Caption(p, QRectF(10, 10, 250, 60), "Warum?", 30, true, kRed, Qt::AlignLeft | Qt::AlignTop);
  Caption(p, QRectF(10, 52, 250, 60), "Normalzeit ist Sonnenzeit.", 15, false, kInk,
          Qt::AlignLeft | Qt::AlignTop);
  QPainterPath arc;
  arc.moveTo(60, 300);
  arc.quadTo(320, 40, 580, 300);
  p.setPen(QPen(kSun.darker(120), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  DrawSun(p, QPointF(320, 170), 24);
  DrawMoon(p, QPointF(590, 40), 20, QColor(190, 215, 250));
  Caption(p, QRectF(220, 210, 200, 40), "Die Sonne steht am höchsten:", 13, false, kInk);
  DrawClock(p, QPointF(120, 200), 60, 12, 0);
  Caption(p, QRectF(40, 265, 160, 30), "Normalzeit: 12 Uhr", 13, true, kInk);
  DrawClock(p, QPointF(520, 200), 60, 13, 0);
  Caption(p, QRectF(430, 265, 180, 30), "Sommerzeit: 13 Uhr", 13, true, kRed);
  Caption(p, QRectF(20, 310, 480, 60), "Im Sommer geht die Uhr der Sonne eine Stunde voraus.", 15,
          false, kInk, Qt::AlignLeft | Qt::AlignTop);
}

void DrawEmblem(QPainter& p) {  // frame 105 x 105
  const QPointF centre(52.5, 52.5);
  p.setPen(QPen(kInk, 3));
  p.setBrush(QColor(255, 248, 220));
  p.drawEllipse(centre, 50, 50);
  p.save();
  p.setClipRect(QRectF(52.5, 0, 53, 105));
  p.setBrush(kNight);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, 48, 48);
  p.restore();
  DrawSun(p, QPointF(32, 42), 9);
  DrawMoon(p, QPointF(72, 42), 10, kNight);
  Caption(p, QRectF(5, 60, 95, 20), "Normalzeit", 13, true, kRed);
  Caption(p, QRectF(5, 81, 95, 14), "statt Sommerzeit", 9, false, kInk);
}

void DrawSong(QPainter& p) {  // frame 633 x 85
  p.fillRect(QRectF(0, 0, 633, 85), QColor(255, 248, 220));
  p.setPen(QPen(kInk, 1));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(20, 20 + i * 10), QPointF(613, 20 + i * 10));
  p.setBrush(kInk);
  for (int i = 0; i < 6; ++i) {
    const QPointF head(80 + i * 90, 55 - (i % 3) * 10);
    p.drawEllipse(head, 6, 4.5);
    p.drawLine(head + QPointF(6, 0), head + QPointF(6, -28));
  }
  Caption(p, QRectF(0, 60, 633, 24), SettingText(Setting::SongTitle), 14, true, kRed);
}

}  // namespace

// --- TPicture ----------------------------------------------------------------------------

TPicture::TPicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void TPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QString named = SettingText(PictureSetting(kind_));
  if (!named.startsWith("builtin:")) {
    const QPixmap image(named);
    if (!image.isNull()) {
      p.drawPixmap(rect(), image);  // stretched
      return;
    }
  }
  QSizeF frame;
  switch (kind_) {
    case Kind::Background1:
      frame = {661, 413};
      break;
    case Kind::Background2:
      frame = {639, 393};
      break;
    case Kind::Emblem:
      frame = {105, 105};
      break;
    case Kind::Song:
      frame = {633, 85};
      break;
  }
  p.scale(width() / frame.width(), height() / frame.height());
  switch (kind_) {
    case Kind::Background1:
      DrawBackground1(p);
      break;
    case Kind::Background2:
      DrawBackground2(p);
      break;
    case Kind::Emblem:
      DrawEmblem(p);
      break;
    case Kind::Song:
      DrawSong(p);
      break;
  }
}

void TPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit RightPressed();
  QWidget::mousePressEvent(event);
}

void TPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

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
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Bnt_Quest->setFocus();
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

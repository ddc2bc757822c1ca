/*
 * Turns a typed securities number into its ISIN on every change of the text. WknChanged passes the
 * input to the core and writes back the cleaned number, the ISIN and the check digit; ClearAll
 * empties all three. Both hold writing_ while they change the fields, then have the beam rebuild
 * the result text, which ResultBlock reads from the two visible fields. Mouse actions go through
 * eventFilter, which clears the input, opens the quote or opens the article on the number.
 */
#include "controls/tool_panel/isin.hpp"

#include <QEvent>
#include <QMouseEvent>

#include "controls/date_field.hpp"
#include "core/services/launcher.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/securities.hpp"

namespace kal {

TIsinProgram::TIsinProgram(TBeam* beam) : TBeamProgram(beam, ProgramShown(4).cycle) {
  const QString wknHint = "deutsche Wertpapierkennnummer";
  const QString isinHint = "International Securities Identification Number";
  wknLabel_ = new QLabel("WKN", this);
  wknLabel_->setObjectName("Lbl_ISIN1");
  wknLabel_->move(10, 43);
  wknLabel_->setToolTip(wknHint);
  wknLabel_->setCursor(Qt::PointingHandCursor);
  wknLabel_->installEventFilter(this);
  auto* isinLabel = new QLabel("ISIN", this);
  isinLabel->setObjectName("Lbl_ISIN2");
  isinLabel->move(10, 69);
  isinLabel->setToolTip(isinHint);

  wkn_ = new QLineEdit(this);
  wkn_->setObjectName("Edt_ISIN1");
  wkn_->setGeometry(42, 40, 74, 21);
  wkn_->setAccessibleName("WKN");
  wkn_->setStyleSheet("background: white");
  wkn_->setToolTip(TooltipText(wknHint + "\n\r\n\rz.B.: 555750"));
  wkn_->installEventFilter(this);
  connect(wkn_, &QLineEdit::textChanged, this, &TIsinProgram::WknChanged);

  isin_ = new QLineEdit(this);
  isin_->setObjectName("Edt_ISIN2");
  isin_->setGeometry(42, 66, 116, 21);
  isin_->setAccessibleName("ISIN");
  isin_->setReadOnly(true);
  isin_->setBackgroundRole(QPalette::ToolTipBase);
  QPalette palette = isin_->palette();
  // A line edit paints its background with the Base role, so the tooltip colour is copied there to
  // set the read-only field apart from the white input.
  palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
  isin_->setPalette(palette);
  isin_->setToolTip(TooltipText(isinHint + "\n\r\n\rDoppelclick = Kurs online abfragen"));
  isin_->installEventFilter(this);

  check_ = new QLineEdit(this);
  check_->setObjectName("Edt_ISIN3");
  check_->move(42, 92);
  QPalette checkColours = check_->palette();
  checkColours.setColor(QPalette::Text, Qt::red);
  check_->setPalette(checkColours);
  QFont checkFont = check_->font();
  checkFont.setBold(true);
  check_->setFont(checkFont);
  check_->setToolTip("Prüfziffer");
  // Hidden but kept up to date by WknChanged and ClearAll, so CheckDigitEdit() can still be read
  // for the digit.
  check_->hide();
}

void TIsinProgram::WknChanged() {
  if (writing_) return;
  // setText below emits textChanged at once and re-enters this method; the flag makes that inner
  // call return immediately.
  writing_ = true;
  const WknIsin result = IsinOfWkn(wkn_->text().toStdString());
  const QString cleaned = QString::fromStdString(result.wkn);
  // Written back only if cleaning changed something, because setText moves the cursor and would
  // disturb typing in the middle of a valid number. After a correction the cursor goes to the end.
  if (wkn_->text() != cleaned) {
    wkn_->setText(cleaned);
    wkn_->setCursorPosition(cleaned.size());
  }
  isin_->setText(QString::fromStdString(result.isin));
  check_->setText(QString::fromStdString(result.checkDigit));
  writing_ = false;
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

void TIsinProgram::ClearAll() {
  // Keeps wkn_->clear() from running WknChanged, so the fields are emptied together and the beam
  // gets one report instead of two.
  writing_ = true;
  wkn_->clear();
  isin_->clear();
  check_->clear();
  writing_ = false;
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

bool TIsinProgram::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == wkn_) {
      ClearAll();
      // Consumed, so the line edit does not go on to its own double-click handling, which selects
      // a word.
      return true;
    }
    if (watched == isin_) {
      OpenMaximised(IsinQuoteAddress(isin_->text().toStdString()));
      return true;
    }
  }
  if (watched == wknLabel_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    OpenDocument(EncyclopediaAddress("/wiki/WKN"), "", "", ShowMode::Maximized);
    return true;
  }
  return TBeamProgram::eventFilter(watched, event);
}

QString TIsinProgram::ResultBlock() const {
  return QString::fromStdString(IsinLine(wkn_->text().toStdString(), isin_->text().toStdString()));
}

}  // namespace kal

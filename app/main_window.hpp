#pragma once

// TCalKmo: the program's main window. A fixed picture window about daylight-saving time that
// hosts one calendar component showing 30.04.1916, opens interest windows and links to the
// program description and to the initiative for permanent standard time and its song.

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "app/picture_widget.hpp"

class QLineEdit;
class QLabel;

namespace kal {

class TKalender;
class TWyZins;

// A button that also reports a press of the right mouse button.
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 signals:
  void RightPressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class TCalKmo : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 629;
  static constexpr int kClientHeight = 413;
  static constexpr int kHintHidePause = 60000;

  explicit TCalKmo(QWidget* parent = nullptr);
  ~TCalKmo() override;

  // 1 first picture, 2 second picture.
  int PictureState() const { return pictureState_; }
  TKalender* Kalender() const { return Kalender1; }
  // The interest windows opened by Btn_Zins that still exist.
  QList<TWyZins*> InterestWindows() const;

  // Bnt_Quest: the other background picture, the calendar at that picture's place.
  void SwitchPicture();

 signals:
  // The window was closed; the program ends.
  void Closed();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TBitBtn* AddButton(const char* name, const QString& caption, int left, int width, bool red);
  void SetCaptionsAndHints();
  void OpenSong();
  void OpenInitiative();
  void OpenInterestWindow();

  TPicture *Image1, *Image4, *Image2, *Image3;
  TKalender* Kalender1;
  TBitBtn *Btn_OpenCal, *Btn_CloseCal, *Btn_Info, *Btn_Zins, *Bnt_Quest, *Btn_Song, *Btn_Initiative;
  QLineEdit* Edit1;
  QLabel *Label1, *Label2;
  int pictureState_ = 2;
  QList<QPointer<TWyZins>> interestWindows_;
};

}  // namespace kal

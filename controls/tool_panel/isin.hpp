#pragma once

// The securities program: a German securities number (WKN) cleaned as it is typed, its
// ISIN with check digit, and the online quote on a double click. The cleaning and the ISIN
// are the core's (securities.hpp).

#include <QLabel>
#include <QLineEdit>

#include "controls/tool_panel/tool_panel.hpp"

namespace kal {

class TIsinProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit TIsinProgram(TBeam* beam);

  QString ResultBlock() const override;

  QLineEdit* WknEdit() const { return wkn_; }           // Edt_ISIN1
  QLineEdit* IsinEdit() const { return isin_; }         // Edt_ISIN2
  QLineEdit* CheckDigitEdit() const { return check_; }  // Edt_ISIN3, never shown

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WknChanged();
  void ClearAll();

  QLabel* wknLabel_;
  QLineEdit* wkn_;
  QLineEdit* isin_;
  QLineEdit* check_;
  bool writing_ = false;
};

}  // namespace kal

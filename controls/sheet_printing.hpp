#pragma once

// The month sheet's printing entries: in the year menu "Jahreskalender drucken …" and
// "Jahreskalender als PDF speichern …", in the day menu "Monat drucken …". They print or save
// what `kal jahr --pdf` and `kal monat --pdf` write, through the same drawing functions.

#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace kal {

// What the sheet shows when an entry is chosen.
struct PrintedMonth {
  int month = 0;
  int year = 0;
  QString region;
  bool julian = false;
};

inline constexpr char kPrintYearEntry[] = "Jahreskalender drucken …";
inline constexpr char kSaveYearPdfEntry[] = "Jahreskalender als PDF speichern …";
inline constexpr char kPrintMonthEntry[] = "Monat drucken …";

// Appends the entries (after a separator) to the two menus; `shown` gives the sheet's state.
void AddSheetPrintEntries(QWidget* sheet, QMenu* dayMenu, QMenu* yearMenu,
                          std::function<PrintedMonth()> shown);

// The three actions themselves, for the entries and for a program that offers them elsewhere.
void PrintYearPlanner(QWidget* parent, const PrintedMonth& shown);
void SaveYearPlannerPdf(QWidget* parent, const PrintedMonth& shown);
void PrintMonthPage(QWidget* parent, const PrintedMonth& shown);

}  // namespace kal

#pragma once

// The calculation run of the interest calculator: from the inputs as the window's controls
// hold them (texts and list positions) to every text the window shows after the run: the
// result fields, labels, "= 30." markers, hints, the value date, the report and the two
// period texts. The window and `kal zinsen` both call RunInterest, so they cannot drift
// apart. What the run cannot do itself the window does around it: it asks with
// DueDateQuestionNeeded first and passes the answer in, moves its calendar, shows and hides
// its panels and returns to the percent view when its percent report is shown. The run
// draws on interest_lists (what a list position means), value_date and interest_report (the
// report and the period texts).

#include <string>
#include <vector>

#include "../numbers/interest.hpp"
#include "interest_lists.hpp"

namespace kal {

inline constexpr const char* kEarlyDueQuestion =
    "Soll der Betrag wirklich schon vor dem Zinsende valutieren?";
inline constexpr const char* kEarlyDueCaption = "Achtung";

// Which date the calendar is editing, as the window's editing tag.
enum class EditedDate { kNone = 0, kStart = 1, kEnd = 2, kDue = 3 };

struct InterestInput {
  std::string capital = "1000";  // as typed, in the locale's number format
  std::string rate = "10";       // yearly rate in percent, as typed
  std::string currency = "EUR";  // the code of the capital's currency
  std::string start;             // DD.MM.YYYY
  std::string end;
  bool startCounts = false;      // the first day earns interest
  bool endCounts = true;         // the last day earns interest
  int methodEntry = 0;           // position in InterestMethodCaptions
  int roundingEntry = 0;         // position in RoundingCaptions
  int intermediateDecimals = 5;  // Y
  int finalDecimals = 2;         // Z
  bool coupledDecimals = true;   // "gesamt"; "einzeln" when false
  std::string dueDate;
  std::string payRegion = kPresetPayRegion;  // a name of PaymentRegionNames
  int valutaKind = 0;                        // position in ValutaKindCaptions
  EditedDate edited = EditedDate::kStart;
  // The answer to kEarlyDueQuestion: only a Yes keeps a due date before the end date.
  bool earlyDueConfirmed = false;
};

// Why a run stopped before computing; the result fields then stay empty and the hint of the
// field to correct says what is wrong.
enum class InterestStop { kNone, kCapital, kRate, kDates };

// The result texts exactly as shown (amounts right-aligned to 18 characters). In act/act
// the days are those in common years; the leap-year row is empty otherwise.
struct InterestFields {
  std::string capital, rate;
  std::string interestYears, interestDays, leapInterestDays;
  std::string interestPerYear, yearsPart;  // per interest year, and times the years
  std::string interestPerDay, daysPart;
  std::string interestPerLeapDay, leapDaysPart;
  std::string interestSum, total;  // the interest of all parts, and capital plus interest
  std::string capitalEur, interestSumEur, totalEur;
  std::string valueDate;
};

// The hints the run sets, named after the value they explain; the date hints are the day
// descriptions in the payment region.
struct InterestHints {
  std::string capital, rate, startCounting, endCounting;
  std::string interestPerYear, yearsPart, interestPerDay, daysPart, interestPerLeapDay,
      leapDaysPart, interestDays, leapInterestDays;
  std::string interestSum, capitalEur, interestSumEur;
  std::string startMarker, endMarker;  // why a 31st counts as the 30th
  std::string start, end, dueDate, valueDate;
};

struct InterestRun {
  InterestStop stop = InterestStop::kNone;
  // The inputs as the run leaves them: dates in order, due date after the question.
  std::string start, end, dueDate;
  bool datesSwapped = false;
  int methodCode = -1;  // of InterestDays
  std::string methodCaption;
  int roundingMethod = 0;
  int intermediateDecimals = 5;  // Y after the coupling
  int finalDecimals = 2;         // Z after the coupling
  std::vector<std::string> finalDecimalsList;
  std::string payRegionCode;

  int years = 0, days = 0, daysNormal = 0, daysLeap = 0;
  std::string dayLabel, leapDayLabel;  // naming the day counts ("Zinstage im Normaljahr 2021")
  bool leapRowShown = false;           // actual/actual only

  Amount capital, rate;  // as rounded and read back
  InterestAmounts amounts;
  bool euro = false;
  std::string euroRate;
  Amount capitalEur, rentSumEur, sumEur;
  bool overflow = false;

  InterestFields fields;
  InterestHints hints;
  std::string currencyLabel;           // the currency code beside the amounts
  std::string euroCurrencyLabel;       // before the euro column: "DEM   ="; "" without one
  std::string startMarker, endMarker;  // "= 30." for a start or end on the 31st, or ""

  std::string valuta;                          // the value date
  std::vector<std::string> valutaExplanation;  // three lines when it differs from the due date

  std::vector<std::string> report;      // line by line
  std::string periodLine;               // the period in three units on one line
  std::vector<std::string> periodText;  // the period in every unit, line by line
};

// True when the window has to ask kEarlyDueQuestion before the run: the end date lies after
// the due date and is not the date being edited.
bool DueDateQuestionNeeded(const InterestInput& input);

InterestRun RunInterest(const InterestInput& input);

}  // namespace kal

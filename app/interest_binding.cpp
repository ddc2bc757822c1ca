#include "app/interest_binding.hpp"

#include <iterator>

namespace kal {
namespace {

constexpr ShownIn<InterestFields> kFields[] = {
    {"Edt_Capital", &InterestFields::capital},
    {"Edt_rent", &InterestFields::rate},
    {"Edt_YearT", &InterestFields::interestYears},
    {"Edt_NormalYearT", &InterestFields::interestDays},
    {"Edt_LeapYearT", &InterestFields::leapInterestDays},
    {"Edt_Year", &InterestFields::interestPerYear},
    {"Edt_YearSum", &InterestFields::yearsPart},
    {"Edt_NormalYear", &InterestFields::interestPerDay},
    {"Edt_NormalYearSum", &InterestFields::daysPart},
    {"Edt_LeapYear", &InterestFields::interestPerLeapDay},
    {"Edt_LeapYearSum", &InterestFields::leapDaysPart},
    {"Edt_RentSum", &InterestFields::interestSum},
    {"Edt_Sum", &InterestFields::total},
    {"Edt_Capital_EUR", &InterestFields::capitalEur},
    {"Edt_RentSum_EUR", &InterestFields::interestSumEur},
    {"Edt_Sum_EUR", &InterestFields::totalEur},
    {"Edt_Valuta", &InterestFields::valueDate},
};

constexpr ShownIn<InterestHints> kHints[] = {
    {"Edt_Capital", &InterestHints::capital},
    {"Edt_rent", &InterestHints::rate},
    {"CB_Begin", &InterestHints::startCounting},
    {"CB_End", &InterestHints::endCounting},
    {"Edt_Year", &InterestHints::interestPerYear},
    {"Edt_YearSum", &InterestHints::yearsPart},
    {"Edt_NormalYear", &InterestHints::interestPerDay},
    {"Edt_NormalYearSum", &InterestHints::daysPart},
    {"Edt_LeapYear", &InterestHints::interestPerLeapDay},
    {"Edt_LeapYearSum", &InterestHints::leapDaysPart},
    {"Edt_NormalYearT", &InterestHints::interestDays},
    {"Edt_LeapYearT", &InterestHints::leapInterestDays},
    {"Edt_RentSum", &InterestHints::interestSum},
    {"Edt_Capital_EUR", &InterestHints::capitalEur},
    {"Edt_RentSum_EUR", &InterestHints::interestSumEur},
    {"Label25", &InterestHints::startMarker},
    {"Label26", &InterestHints::endMarker},
    {"Edt_Beginn", &InterestHints::start},
    {"Edt_Ende", &InterestHints::end},
    {"Edt_PayDate", &InterestHints::dueDate},
    {"Edt_Valuta", &InterestHints::valueDate},
};

constexpr ShownIn<PercentFields> kPercentFields[] = {
    {"Edt_Perc1", &PercentFields::hundred},        {"Edt_Cap1", &PercentFields::amount},
    {"Edt_Perc2", &PercentFields::percentage},     {"Edt_Cap2", &PercentFields::percentageAmount},
    {"Edt_Perc3", &PercentFields::restPercentage}, {"Edt_Cap3", &PercentFields::restAmount},
};

// A field added to a record without a control here would never be shown.
static_assert(std::size(kFields) * sizeof(std::string) == sizeof(InterestFields));
static_assert(std::size(kHints) * sizeof(std::string) == sizeof(InterestHints));
static_assert(std::size(kPercentFields) * sizeof(std::string) == sizeof(PercentFields));

}  // namespace

std::span<const ShownIn<InterestFields>> InterestFieldControls() {
  return kFields;
}

std::span<const ShownIn<InterestHints>> InterestHintControls() {
  return kHints;
}

std::span<const ShownIn<PercentFields>> PercentFieldControls() {
  return kPercentFields;
}

}  // namespace kal

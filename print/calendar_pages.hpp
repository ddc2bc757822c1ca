#pragma once

// The printed pages: one drawing function per page, painting only with QPainter. The PDF
// files of `kal` and the print dialog of the windows both call these, so that the paper
// equals the file.

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <string_view>

class QPainter;

namespace kal::print {

// The year planner of `year` (A4 landscape, one page): twelve columns of 31 days. `page` is
// the printable area in the painter's coordinates; the drawing keeps its proportions and
// is centred in it.
void PaintYearPlanner(QPainter& painter, const QRectF& page, int year, std::string_view region,
                      bool julian);

// The month of `month`.`year` as the month sheet shows it, with its named days below (A4
// portrait, one page).
void PaintMonthPage(QPainter& painter, const QRectF& page, int month, int year,
                    std::string_view region, bool julian);

QPageLayout::Orientation YearPlannerOrientation();
QPageLayout::Orientation MonthPageOrientation();

// The page as a PDF file's bytes, fonts embedded; empty for a year outside 1 to 3000 or a
// month outside 1 to 12.
QByteArray YearPlannerPdf(int year, std::string_view region, bool julian);
QByteArray MonthPagePdf(int month, int year, std::string_view region, bool julian);

// The documents' titles ("Kalender 2025 – Bayern"), also the print jobs' names.
QString YearPlannerTitle(int year, std::string_view region, bool julian);
QString MonthPageTitle(int month, int year, std::string_view region, bool julian);

}  // namespace kal::print

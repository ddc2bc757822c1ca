#include "print/calendar_pages.hpp"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/month_sheet.hpp"
#include "core/texts/year_planner.hpp"

namespace kal::print {
namespace {

// Pages are drawn in tenths of a point on an A4 sheet, so that fonts can take whole pixel
// sizes and still come in steps of a tenth of a point.
constexpr double kUnit = 10;
constexpr double kA4Long = 841.89 * kUnit;
constexpr double kA4Short = 595.28 * kUnit;

double Pt(double points) {
  return points * kUnit;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// DejaVu Sans comes with the project's dependencies; its licence allows embedding.
QFont PageFont(double points, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(Pt(points)))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Without ligatures: "fi" drawn as one glyph reads back as "ﬁ", and a search for
  // "Pfingsten" in the file would not find it.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// Maps a page of width x height units onto `page`, keeping its proportions.
class PageScope {
 public:
  PageScope(QPainter& painter, const QRectF& page, double width, double height)
      : painter_(painter) {
    painter_.save();
    const double scale = std::min(page.width() / width, page.height() / height);
    painter_.translate(page.x() + (page.width() - width * scale) / 2,
                       page.y() + (page.height() - height * scale) / 2);
    painter_.scale(scale, scale);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
  }
  ~PageScope() { painter_.restore(); }
  PageScope(const PageScope&) = delete;
  PageScope& operator=(const PageScope&) = delete;

 private:
  QPainter& painter_;
};

// The sheet's classes on paper: its text colours (holidays fuchsia, Sundays red, Saturdays
// maroon) a little darker for print, on a light shade of the same hue.
QColor ShadeOf(CellClass cls) {
  switch (cls) {
    case CellClass::kHoliday:
      return QColor(0xFF, 0xD2, 0xFF);
    case CellClass::kSunday:
      return QColor(0xFF, 0xD8, 0xD8);
    case CellClass::kSaturday:
      return QColor(0xF3, 0xE4, 0xE4);
    case CellClass::kOtherMonth:
    case CellClass::kPlain:
      break;
  }
  return Qt::white;
}

QColor InkOf(CellClass cls) {
  switch (cls) {
    case CellClass::kHoliday:
      return QColor(0xB0, 0x00, 0xB0);
    case CellClass::kSunday:
      return QColor(0xD0, 0x00, 0x00);
    case CellClass::kSaturday:
      return QColor(0x80, 0x00, 0x00);
    case CellClass::kOtherMonth:
      return QColor(0x80, 0x80, 0x80);
    case CellClass::kPlain:
      break;
  }
  return Qt::black;
}

bool BoldClass(CellClass cls) {
  return cls == CellClass::kHoliday || cls == CellClass::kSunday;
}

const QColor kRule(0x90, 0x90, 0x90);
const QColor kHeading(0xE6, 0xE6, 0xE6);
const QColor kNoDay(0xD4, 0xD4, 0xD4);

// The largest of the sizes at which `text` fits `box` with word wrapping; the smallest one
// when none does.
QFont FittingFont(QPainter& painter, const QRectF& box, const QString& text, bool italic) {
  constexpr double kSizes[] = {5.2, 4.7, 4.2, 3.8};
  QFont font;
  for (const double size : kSizes) {
    font = PageFont(size, false, italic);
    painter.setFont(font);
    const QRectF needed = painter.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
    if (needed.height() <= box.height() && needed.width() <= box.width()) break;
  }
  return font;
}

void LegendBox(QPainter& painter, double& x, double y, const QColor& shade, const QColor& ink,
               const QString& mark, const QString& text) {
  const QRectF box(x, y, Pt(9), Pt(9));
  painter.fillRect(box, shade);
  painter.setPen(QPen(kRule, Pt(0.3)));
  painter.drawRect(box);
  painter.setPen(ink);
  painter.setFont(PageFont(5.5, true));
  painter.drawText(box, Qt::AlignCenter, mark);
  painter.setPen(Qt::black);
  painter.setFont(PageFont(6.5));
  const QRectF label(x + Pt(12), y - Pt(2), Pt(200), Pt(13));
  const QRectF used = painter.boundingRect(label, Qt::AlignLeft | Qt::AlignVCenter, text);
  painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
  x = used.right() + Pt(14);
}

struct PlannerGeometry {
  double left = 0, columnWidth = 0, headTop = 0, headHeight = 0, rowsTop = 0, rowHeight = 0;
  double labelWidth = 0;
  QRectF Cell(int month, int day) const {
    return {left + month * columnWidth, rowsTop + day * rowHeight, columnWidth, rowHeight};
  }
  double Right() const { return left + 12 * columnWidth; }
  double Bottom() const { return rowsTop + 31 * rowHeight; }
};

PlannerGeometry PlannerGrid() {
  PlannerGeometry g;
  const double margin = Pt(20);
  g.labelWidth = Pt(14);
  g.left = margin + g.labelWidth;
  g.columnWidth = (kA4Long - 2 * margin - 2 * g.labelWidth) / 12;
  g.headTop = Pt(44);
  g.headHeight = Pt(14);
  g.rowsTop = g.headTop + g.headHeight;
  g.rowHeight = (kA4Short - g.rowsTop - Pt(46)) / 31;
  return g;
}

void PaintPlannerDay(QPainter& painter, const QRectF& cell, const PlannerDay& day) {
  if (!day.exists) {
    painter.fillRect(cell, QBrush(kNoDay, Qt::BDiagPattern));
    return;
  }
  painter.fillRect(cell, ShadeOf(day.cls));
  painter.setPen(InkOf(day.cls));
  painter.setFont(PageFont(7, BoldClass(day.cls)));
  painter.drawText(QRectF(cell.x() + Pt(2), cell.y(), Pt(12), cell.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(day.weekDayShort));
  double namesRight = cell.right() - Pt(1.5);
  if (day.week > 0) {
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.setFont(PageFont(4.6));
    const QString week = QStringLiteral("KW %1").arg(day.week);
    const QRectF box(cell.right() - Pt(21), cell.y() + Pt(0.6), Pt(20), Pt(6));
    painter.drawText(box, Qt::AlignRight | Qt::AlignTop, week);
    if (!day.names.empty()) namesRight -= Pt(11);
  }
  if (day.names.empty()) return;
  const QString names = Q(day.names) + (day.partly ? QStringLiteral("°") : QString());
  const QRectF box(cell.x() + Pt(15), cell.y() + Pt(0.4), namesRight - cell.x() - Pt(15),
                   cell.height() - Pt(0.8));
  const QFont font = FittingFont(painter, box, names, day.partly);
  painter.setFont(font);
  painter.setPen(day.partly ? QColor(0x40, 0x40, 0x40) : InkOf(CellClass::kHoliday));
  painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, names);
}

void PaintPlannerFrame(QPainter& painter, const PlannerGeometry& g, const YearPlanner& planner) {
  for (int month = 0; month < 12; ++month) {
    const QRectF head(g.left + month * g.columnWidth, g.headTop, g.columnWidth, g.headHeight);
    painter.fillRect(head, kHeading);
    painter.setPen(Qt::black);
    painter.setFont(PageFont(8, true));
    painter.drawText(head, Qt::AlignCenter, Q(planner.monthNames[month]));
  }
  painter.setFont(PageFont(7, true));
  for (int day = 0; day < 31; ++day) {
    const double y = g.rowsTop + day * g.rowHeight;
    const QString number = QString::number(day + 1);
    painter.drawText(QRectF(g.left - g.labelWidth, y, g.labelWidth - Pt(2), g.rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, number);
    painter.drawText(QRectF(g.Right() + Pt(2), y, g.labelWidth - Pt(2), g.rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, number);
  }
  painter.setPen(QPen(kRule, Pt(0.3)));
  for (int day = 1; day < 31; ++day) {
    const double y = g.rowsTop + day * g.rowHeight;
    painter.drawLine(QPointF(g.left, y), QPointF(g.Right(), y));
  }
  painter.setPen(QPen(Qt::black, Pt(0.6)));
  for (int month = 0; month <= 12; ++month) {
    const double x = g.left + month * g.columnWidth;
    painter.drawLine(QPointF(x, g.headTop), QPointF(x, g.Bottom()));
  }
  painter.drawLine(QPointF(g.left, g.headTop), QPointF(g.Right(), g.headTop));
  painter.drawLine(QPointF(g.left, g.rowsTop), QPointF(g.Right(), g.rowsTop));
  painter.drawLine(QPointF(g.left, g.Bottom()), QPointF(g.Right(), g.Bottom()));
}

void PaintPlannerFoot(QPainter& painter, const PlannerGeometry& g, const YearPlanner& planner) {
  double x = g.left;
  const double y = g.Bottom() + Pt(9);
  LegendBox(painter, x, y, ShadeOf(CellClass::kHoliday), InkOf(CellClass::kHoliday), "",
            "gesetzlicher Feiertag");
  LegendBox(painter, x, y, ShadeOf(CellClass::kSunday), InkOf(CellClass::kSunday), "", "Sonntag");
  LegendBox(painter, x, y, ShadeOf(CellClass::kSaturday), InkOf(CellClass::kSaturday), "",
            "Samstag");
  LegendBox(painter, x, y, Qt::white, Qt::black, QStringLiteral("°"),
            "Feiertag nur in Teilen des Landes, Landes- oder Bankfeiertag");
  LegendBox(painter, x, y, Qt::white, QColor(0x50, 0x50, 0x50), "KW", "Kalenderwoche (am Montag)");
  const QRectF line(g.left, y + Pt(13), g.Right() - g.left, Pt(10));
  painter.setPen(Qt::black);
  painter.setFont(PageFont(6.5, false, true));
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, Q(planner.note));
  painter.setFont(PageFont(6.5));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, Q(planner.footer));
}

QByteArray PdfOf(const QString& title, QPageLayout::Orientation orientation,
                 void (*paint)(QPainter&, const QRectF&, const void*), const void* what) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(720);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("kal"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    paint(painter, page, what);
    painter.end();
  }
  return bytes;
}

struct Request {
  int month = 0;
  int year = 0;
  std::string_view region;
  bool julian = false;
};

// ---- the month page ----

constexpr double kMonthMargin = 40 * kUnit;

QString CalendarSuffix(bool julian, int firstJD) {
  if (julian) return QStringLiteral(" (Julianischer Kalender)");
  if (firstJD < kGregorianStartJD) return QStringLiteral(" (Vor-Gregorianischer Kalender)");
  return {};
}

int FirstOfMonth(int month, int year, bool julian) {
  const int first = julian ? JulianJD(year, month, 1) : GregorianJD(year, month, 1);
  return std::max(first, kFirstJD);
}

QColor SheetBase(SheetBackground background) {
  switch (background) {
    case SheetBackground::kSilver:
      return QColor(0xEC, 0xEC, 0xEC);
    case SheetBackground::kYellow:
      return QColor(0xFF, 0xFF, 0xD8);
    case SheetBackground::kWindow:
      break;
  }
  return Qt::white;
}

double PaintMonthGrid(QPainter& painter, const MonthSheet& sheet, double top) {
  const double labelWidth = Pt(44);
  const double left = kMonthMargin;
  const double columnWidth = (kA4Short - 2 * kMonthMargin - labelWidth) / kSheetWeeks;
  const double headHeight = Pt(24);
  const double rowHeight = Pt(40);
  const double gridLeft = left + labelWidth;
  const double bottom = top + headHeight + 7 * rowHeight;
  painter.fillRect(QRectF(gridLeft, top + headHeight, kSheetWeeks * columnWidth, 7 * rowHeight),
                   SheetBase(sheet.background));
  painter.fillRect(QRectF(left, top, labelWidth + kSheetWeeks * columnWidth, headHeight), kHeading);
  painter.setPen(Qt::black);
  painter.setFont(PageFont(9, true));
  painter.drawText(QRectF(left + Pt(6), top, labelWidth, headHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KW"));
  for (int column = 0; column < kSheetWeeks; ++column) {
    painter.drawText(QRectF(gridLeft + column * columnWidth, top, columnWidth, headHeight),
                     Qt::AlignCenter, Q(std::string(TrimBlanks(sheet.weekCaptions[column]))));
  }
  for (int row = 0; row < 7; ++row) {
    const double y = top + headHeight + row * rowHeight;
    painter.setPen(Qt::black);
    painter.setFont(PageFont(11, true));
    painter.drawText(QRectF(left + Pt(6), y, labelWidth, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, Q(WeekDayAbbreviation(row + 1)));
    for (int column = 0; column < kSheetWeeks; ++column) {
      const SheetCell& cell = sheet.cells[column * 7 + row];
      const CellClass cls = ClassOfCell(cell);
      const QRectF box(gridLeft + column * columnWidth, y, columnWidth, rowHeight);
      if (cls != CellClass::kOtherMonth && cls != CellClass::kPlain) {
        painter.fillRect(box, ShadeOf(cls));
      }
      painter.setPen(InkOf(cls));
      painter.setFont(PageFont(18, cell.bold && cls != CellClass::kOtherMonth));
      painter.drawText(box, Qt::AlignCenter, Q(std::string(TrimBlanks(cell.caption))));
    }
  }
  painter.setPen(QPen(kRule, Pt(0.4)));
  for (int row = 0; row <= 7; ++row) {
    const double y = top + headHeight + row * rowHeight;
    painter.drawLine(QPointF(left, y), QPointF(gridLeft + kSheetWeeks * columnWidth, y));
  }
  for (int column = 0; column <= kSheetWeeks; ++column) {
    const double x = gridLeft + column * columnWidth;
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
  }
  painter.setPen(QPen(Qt::black, Pt(0.8)));
  painter.drawRect(QRectF(left, top, labelWidth + kSheetWeeks * columnWidth, bottom - top));
  return bottom;
}

std::vector<NamedDay> NamedDaysOfMonth(int month, int year, std::string_view region, bool julian) {
  std::vector<NamedDay> days;
  for (NamedDay& day : NamedDaysOfYear(year, region, julian ? kJulian : kGregorian)) {
    if (std::stoi(day.date.substr(3, 2)) == month) days.push_back(std::move(day));
  }
  return days;
}

// What the system can say of a named day in a few words: its kind, and where a legal holiday
// holds when only in part of the region.
QString ShortDescription(const NamedDay& day) {
  switch (day.kind) {
    case HolidayKind::kLegal:
      return QStringLiteral("gesetzlicher Feiertag");
    case HolidayKind::kLegalInPart:
      return QStringLiteral("gesetzlicher Feiertag ") + Q(day.legalIn);
    case HolidayKind::kStateDay:
      return QStringLiteral("Landesfeiertag, kein gesetzlicher Feiertag");
    case HolidayKind::kBankDay:
      return QStringLiteral("Bankfeiertag, kein gesetzlicher Feiertag");
    case HolidayKind::kNamed:
      break;
  }
  return QStringLiteral("kein gesetzlicher Feiertag");
}

void PaintNamedDays(QPainter& painter, const std::vector<NamedDay>& days, double top,
                    double bottom) {
  painter.setPen(Qt::black);
  painter.setFont(PageFont(12, true));
  painter.drawText(QRectF(kMonthMargin, top, Pt(300), Pt(18)), Qt::AlignLeft | Qt::AlignVCenter,
                   days.empty() ? QStringLiteral("Keine benannten Tage in diesem Monat")
                                : QStringLiteral("Benannte Tage"));
  if (days.empty()) return;
  top += Pt(22);
  const double rowHeight = std::min(Pt(26), (bottom - top) / static_cast<double>(days.size()));
  const double width = kA4Short - 2 * kMonthMargin;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const NamedDay& day = days[i];
    const double y = top + static_cast<double>(i) * rowHeight;
    const CellClass cls = day.legal ? CellClass::kHoliday : CellClass::kPlain;
    painter.setPen(InkOf(cls));
    painter.setFont(PageFont(9.5, day.legal));
    painter.drawText(QRectF(kMonthMargin, y, Pt(80), rowHeight * 0.55),
                     Qt::AlignLeft | Qt::AlignBottom,
                     Q(WeekDayAbbreviation(day.weekDay) + " " + day.date.substr(0, 6)));
    painter.drawText(QRectF(kMonthMargin + Pt(80), y, width - Pt(80), rowHeight * 0.55),
                     Qt::AlignLeft | Qt::AlignBottom, Q(day.names));
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.setFont(PageFont(7.5, false, true));
    painter.drawText(
        QRectF(kMonthMargin + Pt(80), y + rowHeight * 0.55, width - Pt(80), rowHeight * 0.45),
        Qt::AlignLeft | Qt::AlignTop, ShortDescription(day));
  }
}

void PaintYearPage(QPainter& painter, const QRectF& page, const void* what) {
  const Request& r = *static_cast<const Request*>(what);
  PaintYearPlanner(painter, page, r.year, r.region, r.julian);
}

void PaintMonth(QPainter& painter, const QRectF& page, const void* what) {
  const Request& r = *static_cast<const Request*>(what);
  PaintMonthPage(painter, page, r.month, r.year, r.region, r.julian);
}

}  // namespace

QPageLayout::Orientation YearPlannerOrientation() {
  return QPageLayout::Landscape;
}

QPageLayout::Orientation MonthPageOrientation() {
  return QPageLayout::Portrait;
}

QString YearPlannerTitle(int year, std::string_view region, bool julian) {
  YearPlanner planner;
  YearPlannerOf(year, region, julian, planner);
  return Q(planner.title);
}

QString MonthPageTitle(int month, int year, std::string_view region, bool julian) {
  return Q(MonthNameOf(month) + " " + std::to_string(year) + " – " + RegionTitleName(region)) +
         CalendarSuffix(julian, FirstOfMonth(month, year, julian));
}

void PaintYearPlanner(QPainter& painter, const QRectF& page, int year, std::string_view region,
                      bool julian) {
  YearPlanner planner;
  if (!YearPlannerOf(year, region, julian, planner)) return;
  PageScope scope(painter, page, kA4Long, kA4Short);
  painter.fillRect(QRectF(0, 0, kA4Long, kA4Short), Qt::white);
  const PlannerGeometry g = PlannerGrid();
  painter.setPen(Qt::black);
  painter.setFont(PageFont(17, true));
  painter.drawText(QRectF(g.left, Pt(14), g.Right() - g.left, Pt(26)),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(planner.title));
  for (int month = 0; month < 12; ++month) {
    for (int day = 0; day < 31; ++day) {
      PaintPlannerDay(painter, g.Cell(month, day), planner.days[month][day]);
    }
  }
  PaintPlannerFrame(painter, g, planner);
  PaintPlannerFoot(painter, g, planner);
}

void PaintMonthPage(QPainter& painter, const QRectF& page, int month, int year,
                    std::string_view region, bool julian) {
  if (month < 1 || month > 12 || year < 1 || year > 3000) return;
  const int first = FirstOfMonth(month, year, julian);
  MonthSheet sheet;
  if (first > kLastJD || !MonthSheetOf(first, !julian, region, "no", sheet)) return;
  PageScope scope(painter, page, kA4Short, kA4Long);
  painter.fillRect(QRectF(0, 0, kA4Short, kA4Long), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(PageFont(20, true));
  const QRectF titleBox(kMonthMargin, Pt(36), kA4Short - 2 * kMonthMargin, Pt(30));
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   MonthPageTitle(month, year, region, julian));
  const double gridBottom = PaintMonthGrid(painter, sheet, Pt(86));
  painter.setPen(Qt::black);
  painter.setFont(PageFont(9));
  const std::string statistics =
      ReplaceAll(ReplaceAll(sheet.monthHint, ":\r\n", ": "), "\r\n", ", ");
  painter.drawText(QRectF(kMonthMargin, gridBottom + Pt(6), kA4Short - 2 * kMonthMargin, Pt(28)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Q(statistics));
  const double footTop = kA4Long - Pt(34);
  PaintNamedDays(painter, NamedDaysOfMonth(month, year, region, julian), gridBottom + Pt(40),
                 footTop - Pt(8));
  painter.setPen(Qt::black);
  painter.setFont(PageFont(7));
  painter.drawText(QRectF(kMonthMargin, footTop, kA4Short - 2 * kMonthMargin, Pt(12)),
                   Qt::AlignRight | Qt::AlignVCenter, Q(HolidayTablesFooter()));
}

QByteArray YearPlannerPdf(int year, std::string_view region, bool julian) {
  if (year < 1 || year > 3000) return {};
  const Request request{0, year, region, julian};
  return PdfOf(YearPlannerTitle(year, region, julian), YearPlannerOrientation(), PaintYearPage,
               &request);
}

QByteArray MonthPagePdf(int month, int year, std::string_view region, bool julian) {
  if (month < 1 || month > 12 || year < 1 || year > 3000) return {};
  if (FirstOfMonth(month, year, julian) > kLastJD) return {};
  const Request request{month, year, region, julian};
  return PdfOf(MonthPageTitle(month, year, region, julian), MonthPageOrientation(), PaintMonth,
               &request);
}

}  // namespace kal::print

#include "controls/sheet_printing.hpp"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <string>

#include "core/services/atomic_file.hpp"
#include "platform/file_dialog.hpp"
#include "platform/message_sink.hpp"
#include "platform/print_dialog.hpp"
#include "print/calendar_pages.hpp"

namespace kal {
namespace {

constexpr char kPrintYearCaption[] = "Jahreskalender drucken";
constexpr char kSaveYearCaption[] = "Jahreskalender als PDF speichern";
constexpr char kPrintMonthCaption[] = "Monat drucken";

// Asks where to print, then paints the page into the printable area.
void Print(QWidget* parent, const char* caption, const QString& title,
           QPageLayout::Orientation orientation,
           const std::function<void(QPainter&, const QRectF&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  printer.setDocName(title);
  printer.setCreator(QStringLiteral("Kalender"));
  if (!AskPrint(parent, printer)) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowMessage(caption, "Der Drucker ließ sich nicht öffnen.", parent);
    return;
  }
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  paint(painter, QRectF(QPointF(0, 0), QSizeF(area.size())));
  painter.end();
}

std::string Std(const QString& text) {
  return text.toStdString();
}

}  // namespace

void PrintYearPlanner(QWidget* parent, const PrintedMonth& shown) {
  const std::string region = Std(shown.region);
  Print(parent, kPrintYearCaption, print::YearPlannerTitle(shown.year, region, shown.julian),
        print::YearPlannerOrientation(), [&](QPainter& painter, const QRectF& page) {
          print::PaintYearPlanner(painter, page, shown.year, region, shown.julian);
        });
}

void PrintMonthPage(QWidget* parent, const PrintedMonth& shown) {
  const std::string region = Std(shown.region);
  Print(parent, kPrintMonthCaption,
        print::MonthPageTitle(shown.month, shown.year, region, shown.julian),
        print::MonthPageOrientation(), [&](QPainter& painter, const QRectF& page) {
          print::PaintMonthPage(painter, page, shown.month, shown.year, region, shown.julian);
        });
}

void SaveYearPlannerPdf(QWidget* parent, const PrintedMonth& shown) {
  const QString name = QStringLiteral("Kalender_%1_%2%3.pdf")
                           .arg(shown.year)
                           .arg(shown.region)
                           .arg(shown.julian ? QStringLiteral("_julianisch") : QString());
  const QString path = AskSaveFileName(parent, kSaveYearCaption, QDir::home().filePath(name),
                                       QStringLiteral("PDF-Dateien (*.pdf)"));
  if (path.isEmpty()) return;
  const QByteArray pdf = print::YearPlannerPdf(shown.year, Std(shown.region), shown.julian);
  std::string error = "Die PDF-Datei ließ sich nicht erzeugen.";
  if (pdf.isEmpty() ||
      !WriteFileAtomically(Std(path), std::string_view(pdf.constData(), pdf.size()), error)) {
    ShowMessage(kSaveYearCaption, error, parent);
  }
}

void AddSheetPrintEntries(QWidget* sheet, QMenu* dayMenu, QMenu* yearMenu,
                          std::function<PrintedMonth()> shown) {
  yearMenu->addSeparator();
  QAction* printYear = yearMenu->addAction(kPrintYearEntry);
  printYear->setObjectName("PrintYear");
  QObject::connect(printYear, &QAction::triggered, sheet,
                   [sheet, shown] { PrintYearPlanner(sheet, shown()); });
  QAction* saveYear = yearMenu->addAction(kSaveYearPdfEntry);
  saveYear->setObjectName("SaveYearPdf");
  QObject::connect(saveYear, &QAction::triggered, sheet,
                   [sheet, shown] { SaveYearPlannerPdf(sheet, shown()); });
  dayMenu->addSeparator();
  QAction* printMonth = dayMenu->addAction(kPrintMonthEntry);
  printMonth->setObjectName("PrintMonth");
  QObject::connect(printMonth, &QAction::triggered, sheet,
                   [sheet, shown] { PrintMonthPage(sheet, shown()); });
}

}  // namespace kal

// The month sheet's printing entries: a person right-clicks the year or a day, chooses the
// entry and answers the dialog; the paper and the file must read as kal's PDF pages.

#include "controls/sheet_printing.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/month_sheet.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "platform/file_dialog.hpp"
#include "platform/message_sink.hpp"
#include "platform/print_dialog.hpp"
#include "tests/support/temp_dir.hpp"

namespace kal {
namespace {

// The text poppler reads from a PDF file; fails the test when it cannot.
QString PdfText(const QString& path) {
  QProcess reader;
  reader.start("pdftotext", {path, "-"});
  EXPECT_TRUE(reader.waitForFinished(20000)) << "pdftotext";
  EXPECT_EQ(reader.exitCode(), 0) << path.toStdString();
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// The words of a text in order of their spelling: the paper keeps the printer's margins, so
// poppler may group its lines a little differently from the file's, but no word may differ.
QStringList SortedWords(const QString& text) {
  QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  words.sort();
  return words;
}

// kal's own PDF for the same request.
QString KalPdfText(QStringList args, const QString& path) {
  QProcess kal;
  args << "--pdf" << path;
  kal.start(KAL_PROGRAM, args);
  EXPECT_TRUE(kal.waitForFinished(20000));
  EXPECT_EQ(kal.exitCode(), 0) << kal.readAllStandardError().toStdString();
  return PdfText(path);
}

class SheetPrinting : public ::testing::Test {
 protected:
  SheetPrinting()
      : messages_(sink_),
        saveQuestion_([this](QWidget* parent, const QString& caption, const QString& suggested,
                             const QString& filter) {
          ++saveQuestions_;
          EXPECT_EQ(parent, sheet_);
          EXPECT_EQ(caption, "Jahreskalender als PDF speichern");
          EXPECT_EQ(filter, "PDF-Dateien (*.pdf)");
          suggested_ = suggested;
          return saveAnswer_;
        }),
        printQuestion_([this](QWidget* parent, QPrinter& printer) {
          ++printQuestions_;
          EXPECT_EQ(parent, sheet_);
          orientation_ = printer.pageLayout().orientation();
          docName_ = printer.docName();
          if (printAnswer_.isEmpty()) return false;
          printer.setOutputFileName(printAnswer_);
          return true;
        }) {
    sheet_ = new TMoCal(&window_);
    window_.resize(300, 260);
    window_.show();
  }

  // A right click: the press, the context menu event the platform sends, the release.
  static void RightClick(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::RightButton, {}, centre);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &menu);
    QTest::mouseRelease(widget, Qt::RightButton, {}, centre);
  }
  // Opens the menu with a right click on `widget` and clicks the entry with that text.
  static void Choose(QWidget* widget, QMenu* menu, const QString& text) {
    RightClick(widget);
    ASSERT_TRUE(menu->isVisible());
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == text) entry = action;
    }
    ASSERT_NE(entry, nullptr) << text.toStdString();
    ASSERT_TRUE(entry->isVisible() && entry->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  }

  QString Path(const char* name) const { return QString::fromStdString(dir_.Path() + "/" + name); }

  ScopedClock clock_{{2026, 12, 15, 8, 5, 30, 0}};
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages_;
  ScopedSaveFileQuestion saveQuestion_;
  ScopedPrintQuestion printQuestion_;
  QString saveAnswer_, printAnswer_, suggested_, docName_;
  int saveQuestions_ = 0, printQuestions_ = 0;
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
  test_support::TempDir dir_;
  QWidget window_;
  TMoCal* sheet_ = nullptr;
};

TEST_F(SheetPrinting, SavedYearReadsAsKalsAndPrintedPagesToo) {
  const struct {
    int jd;
    bool gregorian;
    const char* region;
    QStringList kalYear;
    QStringList kalMonth;
    const char* suggested;
  } cases[] = {
      {GregorianJD(2025, 6, 15),
       true,
       "D-BY",
       {"jahr", "2025", "--land", "D-BY"},
       {"monat", "06.2025", "--land", "D-BY"},
       "/Kalender_2025_D-BY.pdf"},
      {JulianJD(1700, 2, 10),
       false,
       "D-NI",
       {"jahr", "1700", "--julianisch"},
       {"monat", "02.1700", "--julianisch"},
       "/Kalender_1700_D-NI_julianisch.pdf"},
      {GregorianJD(1582, 10, 20),
       true,
       "D-BY",
       {"jahr", "1582", "--land", "D-BY"},
       {"monat", "10.1582", "--land", "D-BY"},
       "/Kalender_1582_D-BY.pdf"},
  };
  for (const auto& c : cases) {
    sheet_->ShowMonth(c.jd, c.gregorian, c.region);
    saveAnswer_ = Path("jahr.pdf");
    Choose(sheet_->YearLabel(), sheet_->YearMenu(), "Jahreskalender als PDF speichern …");
    EXPECT_TRUE(suggested_.endsWith(c.suggested)) << suggested_.toStdString();
    const QString kalYear = KalPdfText(c.kalYear, Path("kal_jahr.pdf"));
    EXPECT_FALSE(kalYear.isEmpty());
    EXPECT_EQ(PdfText(saveAnswer_), kalYear) << c.suggested;

    printAnswer_ = Path("gedruckt.pdf");
    Choose(sheet_->YearLabel(), sheet_->YearMenu(), "Jahreskalender drucken …");
    EXPECT_EQ(orientation_, QPageLayout::Landscape);
    EXPECT_TRUE(docName_.startsWith("Kalender ")) << docName_.toStdString();
    EXPECT_EQ(SortedWords(PdfText(printAnswer_)), SortedWords(kalYear)) << c.suggested;

    Choose(sheet_->DayLabel(20), sheet_->DayMenu(), "Monat drucken …");
    EXPECT_EQ(orientation_, QPageLayout::Portrait);
    const QString kalMonth = KalPdfText(c.kalMonth, Path("kal_monat.pdf"));
    EXPECT_NE(kalMonth.indexOf("Feiertage nach dem Stand"), -1);
    EXPECT_EQ(SortedWords(PdfText(printAnswer_)), SortedWords(kalMonth)) << c.suggested;
  }
  EXPECT_EQ(saveQuestions_, 3);
  EXPECT_EQ(printQuestions_, 6);
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(SheetPrinting, CancelledDialogsWriteNothingAndAFailedSaveSaysWhy) {
  sheet_->ShowMonth(GregorianJD(2025, 1, 10), true, "D-NI");
  saveAnswer_.clear();
  printAnswer_.clear();
  Choose(sheet_->YearLabel(), sheet_->YearMenu(), "Jahreskalender als PDF speichern …");
  Choose(sheet_->YearLabel(), sheet_->YearMenu(), "Jahreskalender drucken …");
  Choose(sheet_->DayLabel(10), sheet_->DayMenu(), "Monat drucken …");
  EXPECT_EQ(saveQuestions_, 1);
  EXPECT_EQ(printQuestions_, 2);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_TRUE(sink_->Messages().empty());

  saveAnswer_ = Path("fehlt/jahr.pdf");
  Choose(sheet_->YearLabel(), sheet_->YearMenu(), "Jahreskalender als PDF speichern …");
  ASSERT_EQ(sink_->Messages().size(), 1u);
  EXPECT_EQ(sink_->Messages()[0].title, "Jahreskalender als PDF speichern");
  EXPECT_NE(sink_->Messages()[0].text.find("konnte nicht geschrieben werden"), std::string::npos)
      << sink_->Messages()[0].text;
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

}  // namespace
}  // namespace kal

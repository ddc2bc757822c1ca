#include "platform/german_texts.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "platform/file_dialog.hpp"
#include "platform/message_sink.hpp"
#include "platform/print_dialog.hpp"

namespace kal {
namespace {

// Runs `look` on the modal window that `open` brings up, then closes that window.
void InspectModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
  bool looked = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) {
      look(modal);
      looked = true;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }
  });
  open();
  EXPECT_TRUE(looked) << "no modal window came up";
}

QStringList ButtonTexts(const QWidget* window) {
  QStringList texts;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) texts << button->text();
  }
  texts.sort();
  return texts;
}

// Without Qt's translations too: the program names the buttons itself.
TEST(GermanTexts, MessageBoxesHaveGermanButtons) {
  ScopedMessageSink boxes(std::make_shared<BoxMessageSink>());
  QStringList shown;
  InspectModal([] { ShowMessage("Fehler", "ist kein gültiges Datum"); },
               [&](QWidget* box) { shown = ButtonTexts(box); });
  EXPECT_EQ(shown, QStringList({"OK"}));

  QStringList asked;
  bool answer = true;
  InspectModal(
      [&] {
        answer = AskYesNo("Frage", "Soll der Betrag wirklich schon vor dem Zinsende valutieren?");
      },
      [&](QWidget* box) { asked = ButtonTexts(box); });
  EXPECT_EQ(asked, QStringList({"&Ja", "&Nein"}));
  EXPECT_FALSE(answer);
}

class GermanQtTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(InstallGermanTranslations(*qApp))
        << "Qt's German translations are missing (Debian: qt6-translations-l10n)";
  }
};

TEST_F(GermanQtTexts, EditFieldContextMenuIsGerman) {
  QLineEdit edit("24.12.2024");
  edit.show();
  edit.selectAll();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&edit, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
  }
  menu->close();
  for (const char* german : {"&Kopieren", "Einf&ügen", "Alles auswählen"}) {
    EXPECT_TRUE(texts.contains(german)) << german << " not in " << texts.join(", ").toStdString();
  }
  for (const char* english :
       {"&Copy", "&Paste", "Select All", "Cu&t", "&Undo", "&Redo", "Delete"}) {
    EXPECT_FALSE(texts.contains(english)) << english;
  }
}

TEST_F(GermanQtTexts, SaveDialogIsGerman) {
  QStringList texts;
  InspectModal(
      [] {
        AskSaveFileName(nullptr, "Feiertage speichern", "feiertage.ics",
                        "iCalendar-Dateien (*.ics)");
      },
      [&](QWidget* dialog) {
        texts = ButtonTexts(dialog);
        for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
      });
  for (const char* german : {"S&peichern", "Abbrechen", "Datei&name:", "Suchen in:"}) {
    EXPECT_TRUE(texts.contains(german)) << german << " not in " << texts.join(", ").toStdString();
  }
  for (const char* english : {"&Save", "Save", "Cancel", "&Cancel", "File &name:", "Look in:"}) {
    EXPECT_FALSE(texts.contains(english)) << english;
  }
}

TEST_F(GermanQtTexts, PrintDialogIsGerman) {
  QStringList texts;
  QString title;
  InspectModal(
      [] {
        QPrinter printer;
        EXPECT_FALSE(AskPrint(nullptr, printer));
      },
      [&](QWidget* dialog) {
        title = dialog->windowTitle();
        texts = ButtonTexts(dialog);
      });
  EXPECT_EQ(title, "Drucken");
  for (const char* german : {"&Drucken", "Abbrechen"}) {
    EXPECT_TRUE(texts.contains(german)) << german << " not in " << texts.join(", ").toStdString();
  }
  for (const char* english : {"&Print", "Print", "Cancel", "&Cancel", "&Options >>"}) {
    EXPECT_FALSE(texts.contains(english)) << english;
  }
}

}  // namespace
}  // namespace kal

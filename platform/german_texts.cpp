#include "platform/german_texts.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kal {

bool InstallGermanTranslations(QCoreApplication& application) {
  // Owned by the application, so the texts stay as long as it runs.
  auto* translator = new QTranslator(&application);
  const QLocale german(QLocale::German, QLocale::Germany);
  if (!translator->load(german, "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kal

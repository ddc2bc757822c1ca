#pragma once

// Qt's own texts (context menus of edit fields, standard buttons, the file dialog) in German,
// whatever the machine's locale: the program speaks only German.

class QCoreApplication;

namespace kal {

// Installs Qt's German translations from the system's translation directory. False when they
// are missing there (the package that ships them is not installed); Qt then stays English,
// and only the texts the program sets itself are German.
bool InstallGermanTranslations(QCoreApplication& application);

}  // namespace kal

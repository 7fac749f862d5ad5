/*
 * Finds out whether a folder can be written in by making a file there, and words a failure for the
 * teacher.
 */
#include "host/DataFolder.h"

#include <QDir>
#include <QTemporaryFile>

#include <utility>

namespace vistrel {

QString DataFolder::problem(const QString& folder, const QString& language)
{
    // The result needs no check: where the folder could not be made, the probe cannot open either.
    QDir().mkpath(folder);
    if (QTemporaryFile probe(folder + "/.writable-XXXXXX"); probe.open())
        return {};
    static const std::pair<const char*, const char*> TEXTS[] = {
        {"en", "Vistrel cannot start, because it cannot write in its data folder:\n\n%1"},
        {"de", "Vistrel kann nicht starten, weil es nicht in seinen Datenordner schreiben kann:\n\n%1"},
        {"nl", "Vistrel kan niet starten, omdat het niet in zijn gegevensmap kan schrijven:\n\n%1"},
        {"da", "Vistrel kan ikke starte, fordi programmet ikke kan skrive i sin datamappe:\n\n%1"},
        {"nb", "Vistrel kan ikke starte, fordi programmet ikke kan skrive i datamappen sin:\n\n%1"},
        {"sv", "Vistrel kan inte starta, eftersom programmet inte kan skriva i sin datamapp:\n\n%1"},
    };
    const char* text = TEXTS[0].second;
    // The code has to match exactly; "de-AT" finds nothing and keeps the English of the first
    // entry.
    for (const auto& [code, translated] : TEXTS) {
        if (language == QLatin1String(code))
            text = translated;
    }
    // Made absolute, so that a folder given as a relative path can still be found from the
    // message.
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(QDir(folder).absolutePath()));
}

} // namespace vistrel

/*
 * Words the two messages for a start that failed, each from its own table of translations. Both
 * functions hand their table to one helper, which picks the text by language code and puts the
 * detail in place of its %1. So each text needs that mark, and a text without it would lose the
 * detail.
 */
#include "host/StartProblems.h"

#include <span>
#include <utility>

namespace vistrel {

namespace {

using Texts = std::span<const std::pair<const char*, const char*>>;

QString translated(Texts texts, const QString& language, const QString& detail)
{
    // The first entry is the fallback, so English has to stay first, and a table must not be
    // empty.
    const char* text = texts.front().second;
    // Compares the code exactly: "sv" finds the Swedish text, while "sv-SE" or "SV" leaves the
    // English one.
    for (const auto& [code, words] : texts) {
        if (language == QLatin1String(code))
            text = words;
    }
    // The detail is not searched for marks itself, so a "%1" in a path or an error text stays as
    // it is. A second `arg` after this one would search it.
    return QString::fromUtf8(text).arg(detail);
}

} // namespace

// Serves services that could not be launched or that report missing files, and also main, when
// building the Program throws; the detail is then the exception's text.
QString StartProblems::damagedInstallation(const QString& detail, const QString& language)
{
    // Neighbouring literals join without a gap, so the first half of a text ends in its own space.
    static const std::pair<const char*, const char*> TEXTS[] = {
        {"en", "Vistrel cannot start, because one of its own files is missing or damaged. Installing it again may "
               "help.\n\n%1"},
        {"de", "Vistrel kann nicht starten, weil eine seiner eigenen Dateien fehlt oder beschädigt ist. Eine erneute "
               "Installation kann helfen.\n\n%1"},
        {"nl", "Vistrel kan niet starten, omdat een van zijn eigen bestanden ontbreekt of beschadigd is. Opnieuw "
               "installeren kan helpen.\n\n%1"},
        {"da", "Vistrel kan ikke starte, fordi en af programmets egne filer mangler eller er beskadiget. Det kan "
               "hjælpe at installere det igen.\n\n%1"},
        {"nb", "Vistrel kan ikke starte, fordi en av programmets egne filer mangler eller er skadet. Det kan hjelpe å "
               "installere det på nytt.\n\n%1"},
        {"sv", "Vistrel kan inte starta, eftersom en av programmets egna filer saknas eller är skadad. Det kan hjälpa "
               "att installera om det.\n\n%1"},
    };
    return translated(TEXTS, language, detail);
}

// Serves services that were launched but gave no address: they stayed silent until the time was
// up, or ended for a reason other than missing files.
QString StartProblems::servicesDidNotStart(const QString& detail, const QString& language)
{
    // Has the same six languages as the table above. A language added to just one of them would
    // leave its speakers with English for the other message.
    static const std::pair<const char*, const char*> TEXTS[] = {
        {"en", "Vistrel cannot start, because its services did not start. Starting it again may help; if it does "
               "not, show this message to whoever looks after the computer.\n\n%1"},
        {"de", "Vistrel kann nicht starten, weil seine Dienste nicht gestartet sind. Ein erneuter Start kann helfen; "
               "wenn nicht, zeigen Sie diese Meldung der Person, die den Computer betreut.\n\n%1"},
        {"nl", "Vistrel kan niet starten, omdat zijn diensten niet zijn gestart. Opnieuw starten kan helpen; zo "
               "niet, laat deze melding dan zien aan wie de computer beheert.\n\n%1"},
        {"da", "Vistrel kan ikke starte, fordi programmets tjenester ikke startede. Det kan hjælpe at starte det "
               "igen; ellers kan du vise denne besked til den, der passer computeren.\n\n%1"},
        {"nb", "Vistrel kan ikke starte, fordi programmets tjenester ikke startet. Det kan hjelpe å starte det på "
               "nytt; hvis ikke, vis denne meldingen til den som har ansvar for datamaskinen.\n\n%1"},
        {"sv", "Vistrel kan inte starta, eftersom programmets tjänster inte startade. Det kan hjälpa att starta det "
               "igen; annars kan du visa det här meddelandet för den som sköter datorn.\n\n%1"},
    };
    return translated(TEXTS, language, detail);
}

} // namespace vistrel

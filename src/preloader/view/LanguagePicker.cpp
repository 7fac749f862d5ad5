/*
 * Shows languages as rows with a picture and a title, and turns the selected row back into a
 * locale code. fill() builds the rows and _codes in the same order, and locale() uses the selected
 * row's id as an index into _codes, so the two must change together. Two static functions supply a
 * list and a notice that need no connection.
 */
#include "preloader/view/LanguagePicker.h"

#include "preloader/PreloaderStyle.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"

namespace vistrel::preloader {

LanguagePicker::LanguagePicker(Callback<void()> onChange)
    : ZdComboBox({.arrowIcon = PreloaderStyle::icon("ArrowDown"), .width = 235, .onChange = std::move(onChange)})
{}

std::vector<LocaleModel> LanguagePicker::offlineLanguages()
{
    return {{0, "Australia - English", "en_AU"},     {0, "United Kingdom - English", "en_GB"},
            {0, "United States - English", "en_US"}, {0, "België - Nederlands", "nl_BE"},
            {0, "Nederland - Nederlands", "nl_NL"},  {0, "Dansk - Dansk", "da_DK"},
            {0, "Deutschland - Deutsch", "de_DE"},   {0, "Norsk - Bokmål", "nb_NO"},
            {0, "Svenska - Svenska", "sv_SE"}};
}

// The keys are lower case, as locale() returns them: "nl_be" finds its text, while "nl_BE" would
// get the English one, like any locale not listed.
QString LanguagePicker::offlineMessage(const QString& locale)
{
    static const QMap<QString, QString> messages{{"nl_be", "Geen internet verbinding gedetecteer <br/> <b> Herstel de "
                                                           "internetverbinding om Zendrik Vistrel te gebruiken </b>"},
                                                 {"nl_nl", "Geen internet verbinding gedetecteerd <br/> <b>Herstel de "
                                                           "internetverbinding om Zendrik Vistrel te gebruiken</b>"},
                                                 {"de_de", "Keine Internetverbindung erkannt <br/> <b> Herstellen Sie "
                                                           "den Internetverbindung um Zendrik Vistrel verwenden </b>"}};
    return messages.value(
        locale, "No internet connection detected <br/> <b>Restore the internet connection to use Zendrik Vistrel</b>");
}

void LanguagePicker::fill(const std::vector<LocaleModel>& languages, const QString& locale)
{
    constexpr int FALLBACK = 3;
    clear();
    _codes.clear();
    for (const LocaleModel& language : languages) {
        const auto item = make<ZdComboBoxItemGraphical>(language.title, 232, 30);
        // Picture names carry the code in upper case, whereas _codes holds it in lower case.
        item->addIcon(PreloaderStyle::picture("PreloaderIcon" + language.code.toUpper()));
        addItem(item);
        _codes.append(language.code.toLower());
    }
    // The locale has to come in lower case to be found. With the nine offline languages an unknown
    // "fr_fr" selects index 3, "nl_be"; a list of three or fewer falls back to its first row.
    selectByID(_codes.contains(locale) ? int(_codes.indexOf(locale)) : _codes.size() > FALLBACK ? FALLBACK : 0);
}

QString LanguagePicker::locale() const
{
    // An empty string means that nothing is selected.
    return selectedItem() ? _codes.at(selectedItem()->id()) : QString();
}

} // namespace vistrel::preloader

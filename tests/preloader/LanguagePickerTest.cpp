/*
 * Fills the language picker with several lists and a wanted locale, checks which locale it settles
 * on, and then reads the offline notice in two languages.
 */
#include "preloader/view/LanguagePicker.h"
#include "support/StageTest.h"

using namespace vistrel;
using preloader::LanguagePicker;

namespace {

class LanguagePickerTest : public StageTest {
protected:
    // One picker serves all the cases, so each fill has to replace the list and the choice of the
    // one before.
    Ref<LanguagePicker> picker = stage->addChild(make<LanguagePicker>(Callback<void()>()));
};

TEST_F(LanguagePickerTest, ALocaleThatIsNotOfferedFallsBackToAnEntryThatExists)
{
    const std::vector<LocaleModel> two{{1, "English", "en_GB"}, {2, "Deutsch", "de_DE"}};
    // Locales are compared in lower case, so "de_DE" in the list answers to "de_de". One that is
    // not listed gives en_gb from the list of two, but nl_be from the offline list.
    const struct {
        std::vector<LocaleModel> languages;
        QString locale, chosen;
    } cases[] = {{two, "de_de", "de_de"},
                 {two, "fr_fr", "en_gb"},
                 // A language without a flag of its own is listed without one.
                 {{{3, "Français", "fr_FR"}}, "fr_fr", "fr_fr"},
                 {LanguagePicker::offlineLanguages(), "sv_se", "sv_se"},
                 {LanguagePicker::offlineLanguages(), "fr_fr", "nl_be"}};
    for (const auto& [languages, locale, chosen] : cases) {
        picker->fill(languages, locale);
        EXPECT_EQ(picker->locale(), chosen) << locale.toStdString();
    }
    EXPECT_TRUE(LanguagePicker::offlineMessage("nl_be").startsWith("Geen internet verbinding gedetecteer <br/>"));
    // Danish has no notice of its own here and gets the English one.
    EXPECT_TRUE(LanguagePicker::offlineMessage("da_dk").startsWith("No internet connection"));
}

} // namespace

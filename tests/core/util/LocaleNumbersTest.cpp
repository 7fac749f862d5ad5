/*
 * Checks how numbers are written for a locale and read back from typed text. Formatting takes a
 * locale as an argument or falls back on UserConfig::locale, while parsing accepts both decimal
 * signs and answers NaN for text it can't read. Sums with a remainder combine that formatting with
 * a word from a LanguageObject.
 */
#include "core/util/text/LocaleNumbers.h"
#include "core/config/UserConfig.h"
#include "support/StageTest.h"

#include <cmath>

namespace vistrel {

namespace {

TEST(LocaleNumbers, WriteTheDecimalSignOfThePupilsLanguage)
{
    struct Case {
        const char* locale;
        double number;
        const char* shortest;
        const char* fixed;
    };
    // Large numbers get neither digit groups nor an exponent here, and minus zero loses its sign.
    // 1.125 and 7.125 are exact in binary, so they are real ties: fixed notation must give 1,13
    // and 7.13, where rounding to even would give 1,12 and 7.12.
    const Case cases[] = {
        {"nl_NL", 2.5, "2,5", "2,50"}, {"nl_BE", -0.25, "-0,25", "-0,25"}, {"de_DE", 1e6, "1000000", "1000000,00"},
        {"da_DK", 0.1, "0,1", "0,10"}, {"nb_NO", 3, "3", "3,00"},          {"sv_SE", 1.125, "1,125", "1,13"},
        {"en_GB", 2.5, "2.5", "2.50"}, {"en_US", -0.0, "0", "0.00"},       {"", 7.125, "7.125", "7.13"},
    };
    for (const auto& [locale, number, shortest, fixed] : cases) {
        EXPECT_EQ(LocaleNumbers::format(number, locale), shortest) << locale;
        EXPECT_EQ(LocaleNumbers::formatFixed(number, 2, locale), fixed) << locale;
    }
    // The calls without a locale read this global setting, so it has to be set before them.
    UserConfig::locale = "sv_SE";
    EXPECT_EQ(LocaleNumbers::format(0.5), "0,5");
    EXPECT_EQ(LocaleNumbers::decimalSign(), u',');
    EXPECT_EQ(LocaleNumbers::decimalSign("en_AU"), u'.');
}

TEST(LocaleNumbers, CountsInASentenceGroupTheirDigitsAsTheLanguageDoes)
{
    // Swedish and Norwegian group with a non-breaking space, which keeps a number on one line; an
    // ordinary space would fail the comparison.
    const QString space(QChar::Nbsp);
    for (const auto& [locale, number, text] :
         std::vector<std::tuple<const char*, qint64, QString>>{{"en_GB", 1000, "1,000"},
                                                               {"en_AU", 999, "999"},
                                                               {"en_US", 1234567, "1,234,567"},
                                                               {"de_DE", 1000, "1.000"},
                                                               {"da_DK", 100000, "100.000"},
                                                               {"nl_NL", -1001, "-1.001"},
                                                               {"sv_SE", 1000, "1" + space + "000"},
                                                               {"nb_NO", 25000, "25" + space + "000"},
                                                               {"nl_BE", -999, "-999"},
                                                               {"", 0, "0"}}) {
        EXPECT_EQ(LocaleNumbers::count(number, locale), text) << locale << " " << number;
    }
}

TEST(LocaleNumbers, ReadWhatPupilsType)
{
    for (const auto& [text, number] : {std::pair("2,5", 2.5), {" -3.25 ", -3.25}, {"12", 12.0}, {",5", 0.5}})
        EXPECT_EQ(LocaleNumbers::parse(QString(text)), number) << text;
    // Grouped digits are refused rather than guessed at: "1,000.5" holds two different signs and
    // "2,5,1" the same one twice. NaN equals nothing, itself included, hence isnan.
    for (const char* text : {"", "1,000.5", "2,5,1", "abc", "3 4"})
        EXPECT_TRUE(std::isnan(LocaleNumbers::parse(QString(text)))) << text;
}

TEST(LocaleNumbers, NameTheRemainderWithTheLanguageFile)
{
    // The word between quotient and remainder comes from the language object, not from the locale,
    // which sets just the decimal sign.
    const auto dutch = make<LanguageObject>(QHash<QString, QString>{{LocaleNumbers::REMAINDER_KEY, "rest"}});
    EXPECT_EQ(LocaleNumbers::withRemainder(2, 1, "nl_NL", dutch), "2 rest 1");
    EXPECT_EQ(
        LocaleNumbers::withRemainder(
            2.5, 0.5, "de_DE", make<LanguageObject>(QHash<QString, QString>{{LocaleNumbers::REMAINDER_KEY, "Rest"}})),
        "2,5 Rest 0,5");
}

} // namespace

} // namespace vistrel

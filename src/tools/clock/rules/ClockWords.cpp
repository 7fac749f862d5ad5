/*
 * Puts times and durations into words from the texts of the language, with separate rules for
 * English. A sentence is dots, digits or spoken words; a hint is a spoken sentence with its
 * numbers left out.
 */
#include "tools/clock/rules/ClockWords.h"

#include <QStringList>

namespace vistrel {

namespace {

constexpr int HIDDEN_DOTS = 36;

QString phrase(const QStringList& words)
{
    return words.join(' ');
}

} // namespace

QString ClockWords::sentence(ClockTime time, WordsMode mode, bool twelveHours) const
{
    if (mode == WordsMode::Hidden)
        return QString(HIDDEN_DOTS, '.');
    if (mode != WordsMode::Digital)
        return spoken(time, mode == WordsMode::Hint);
    // English goes by AM and PM, so it uses twelve hours whatever twelveHours says.
    if (_english)
        return phrase({text("tekstHetIs"), time.digits(true), time.afternoon() ? "PM" : "AM"});
    return phrase({text("tekstHetIs"), time.digits(twelveHours), text("tekstUur")});
}

QString ClockWords::spoken(ClockTime time, bool asHint) const
{
    const auto number = [asHint](int value) { return asHint ? QStringLiteral("...") : QString::number(value); };
    const int minutes = time.minutes();
    const QString itIs = text("tekstHetIs");
    // Hour 0 is said as 12. The next hour needs no wrapping, as dialHours is at most 11.
    const QString hour = number(time.dialHours() == 0 ? 12 : time.dialHours()), nextHour = number(time.dialHours() + 1);

    if (minutes == 0) {
        const QString lead = asHint || !_lang->hasProperty("tekstVoorUur") ? QString() : text("tekstVoorUur");
        return phrase({lead.isEmpty() ? itIs : phrase({itIs, lead}), hour, text("tekstUur")});
    }
    if (minutes == 30)
        return phrase({text("tekstHetIsHalf"), _english ? hour : nextHour});
    // Counted from the half hour: 10:20 is 10 before half 11, and 10:40 is 10 past it.
    if (!_english && minutes > 15 && minutes < 45)
        return phrase(
            {itIs, number(std::abs(minutes - 30)), text(minutes < 30 ? "tekstVoorHalf" : "tekstOverHalf"), nextHour});
    // Goes before the quarter, so that a hint doesn't give that away. At 45 minutes a hint falls
    // through to the last line.
    if (minutes < 30 && asHint)
        return text("tekstHetIs__Over__");
    if (minutes == 15)
        return phrase({text("tekstHetIsKwartOver"), hour});
    if (minutes < 30)
        return phrase({itIs, number(minutes), text("tekstOver"), hour});
    if (minutes == 45 && !asHint)
        return phrase({text("tekstHetIsKwartVoor"), nextHour});
    return phrase({itIs, number(60 - minutes), text("tekstVoor"), nextHour});
}

QString ClockWords::partOfDay(ClockTime time) const
{
    constexpr std::array keys{"tekstNacht", "tekstOchend", "tekstMiddag", "tekstAvond"};
    // Four parts of six hours: 17:00 gives 17 / 6 = 2, "tekstMiddag".
    return text(keys.at(time.hours() / 6));
}

QString ClockWords::duration(int minutes) const
{
    // The sign is dropped: 85 and -85 both give 1 hour and 25 minutes.
    const int whole = std::abs(minutes), rest = whole % 60;
    return phrase({QString::number(whole / 60), text("tekstUurEn"), QString::number(rest),
                   text(rest == 1 ? "tekstMinuut" : "tekstMinuten")});
}

} // namespace vistrel

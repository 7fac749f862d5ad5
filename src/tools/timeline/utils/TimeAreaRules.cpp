/*
 * Judges typed date fields and the periods made from them, without keeping any state. Typed rows
 * for periods pass through readRow, which gives either a date or marks on the fields that spoil
 * it, so the marks a user sees and the refusal to make a period come from the same reading.
 * Editing an existing period first fills the empty fields from its own dates and then takes the
 * same path. Accepted pairs are put in order at the end, whichever row was typed first.
 */
#include "tools/timeline/utils/TimeAreaRules.h"

namespace vistrel::timeline::TimeAreaRules {

bool overlapsNone(const TimeAreaRecord& area, const std::vector<const TimeAreaRecord*>& others)
{
    for (const TimeAreaRecord* other : others) {
        const bool areaFirst = isFirstDateEarlier(area.first, other->first);
        const TimeAreaRecord& earlier = areaFirst ? area : *other;
        const TimeAreaRecord& later = areaFirst ? *other : area;
        // One comparison is enough once the two are sorted by start: 1900–1950 and 1950–1980 pass
        // because 1950 is not before 1950. This relies on each period starting before it ends.
        if (isFirstDateEarlier(later.first, earlier.end))
            return false;
    }
    return true;
}

bool contains(const TimeAreaRecord& area, const Date& date, bool monthMode)
{
    // Both border months count as inside here. With exact dates, below, a date on either border is
    // outside, so the day on which two touching periods meet belongs to neither.
    if (monthMode) {
        const long long sum = monthSum(date.year, date.month);
        return monthSum(area.first.year, area.first.month) <= sum && sum <= monthSum(area.end.year, area.end.month);
    }
    return isFirstDateEarlier(area.first, date) && isFirstDateEarlier(date, area.end);
}

namespace {

/// A day or month field: empty reads 0; text that is no number reads as none.
std::optional<long long> small(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const auto value = parseWholeNumber(text);
    // parseWholeNumber lets a minus sign through for the sake of years, so negative days and
    // months are refused here.
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

struct Row {
    std::array<bool, 3> bad{};
    std::optional<Date> date;
};

/// Day, month and year of one row; an empty or 0 day or month counts as 1.
Row readRow(const std::array<QString, 3>& fields)
{
    Row row;
    // Not a number reads as a value out of every range.
    const long long day = small(fields[0]).value_or(-1);
    const long long month = small(fields[1]).value_or(-1);
    const auto year = parseWholeNumber(fields[2]);
    const long long y = year.value_or(INT64_MAX);
    // Up to 12 characters are read as a number, which can exceed an int, so the range is tested
    // before the casts below.
    row.bad[2] = y < INT32_MIN || y > INT32_MAX;
    row.bad[1] = month < 0 || month > 12;
    if (row.bad[1] || row.bad[2]) {
        // Without a usable month and year the length of the month is unknown, so the day is held
        // only to 31: day 30 in month 13 marks the month alone.
        row.bad[0] = day < 0 || day > 31;
        return row;
    }
    const auto m = static_cast<unsigned>(std::max(1LL, month));
    // The year matters for February: day 29 is bad in 1900, which has 28 days there, and good in
    // 2000.
    row.bad[0] = day < 0 || day > daysInMonth(static_cast<int>(y), m);
    if (!row.bad[0])
        row.date = Date{static_cast<int>(y), m, static_cast<unsigned>(std::max(1LL, day))};
    return row;
}

// Callers have already refused equal dates, so the result starts strictly before it ends.
TimeAreaRecord ordered(const Date& a, const Date& b, Rgb color, const QString& title)
{
    if (isFirstDateEarlier(a, b))
        return {a, b, color, title};
    return {b, a, color, title};
}

} // namespace

Check check(const Fields& fields)
{
    const Row first = readRow(fields.first);
    const Row end = readRow(fields.end);
    Check verdict{.firstBad = first.bad, .endBad = end.bad};
    // An empty year is not yet a mistake, only not enough.
    verdict.firstBad[2] = verdict.firstBad[2] && !fields.first[2].trimmed().isEmpty();
    verdict.endBad[2] = verdict.endBad[2] && !fields.end[2].trimmed().isEmpty();
    // Goes by the dates, not the marks: an empty year is left unmarked but still gives no date, so
    // no period can be made.
    verdict.commit = first.date && end.date && !(*first.date == *end.date);
    return verdict;
}

std::optional<TimeAreaRecord> commit(const Fields& fields, Rgb color, const QString& title)
{
    const auto first = readRow(fields.first).date;
    const auto end = readRow(fields.end).date;
    if (!first || !end || *first == *end)
        return std::nullopt;
    return ordered(*first, *end, color, title);
}

std::optional<TimeAreaRecord> change(const Fields& fields, const TimeAreaRecord& current, Rgb color,
                                     const QString& title)
{
    const auto rowOf = [](const std::array<QString, 3>& typed, const Date& own) -> std::optional<Date> {
        const std::array<QString, 3> filled{typed[0].trimmed().isEmpty() ? QString::number(own.day) : typed[0],
                                            typed[1].trimmed().isEmpty() ? QString::number(own.month) : typed[1],
                                            typed[2].trimmed().isEmpty() ? QString::number(own.year) : typed[2]};
        // A typed 0 is no day or month.
        for (int i = 0; i < 2; ++i)
            if (small(filled.at(static_cast<size_t>(i))).value_or(0) == 0)
                return std::nullopt;
        return readRow(filled).date;
    };
    const auto first = rowOf(fields.first, current.first);
    const auto end = rowOf(fields.end, current.end);
    if (!first || !end || *first == *end)
        return std::nullopt;
    return ordered(*first, *end, color, title.isEmpty() ? current.text : title);
}

AnchorDate anchorDate(const QString& day, const QString& month, const QString& year, bool beforeEra)
{
    AnchorDate result;
    const auto y = parseWholeNumber(year).value_or(0);
    // The flag alone decides the sign: "44" and "-44" both give −44 before the era and 44
    // otherwise. A year that is no number counts as 0.
    const int signedYear = static_cast<int>(beforeEra ? -std::abs(y) : std::abs(y));
    const long long m = small(month).value_or(-1);
    const long long d = small(day).value_or(-1);
    result.badMonth = m < 0 || m > 12;
    // A bad month is replaced by January for the day test, so day 31 with month 13 marks only the
    // month.
    const unsigned realMonth = result.badMonth ? 1 : static_cast<unsigned>(std::max(1LL, m));
    result.badDay = d < 0 || d > daysInMonth(signedYear, realMonth);
    // Otherwise the date keeps its default value, so callers must ask valid() before using it.
    if (result.valid())
        result.date = {signedYear, realMonth, static_cast<unsigned>(std::max(1LL, d))};
    return result;
}

} // namespace vistrel::timeline::TimeAreaRules

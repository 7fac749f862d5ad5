#pragma once

#include "tools/timeline/models/TimelineFile.h"

#include <array>

namespace vistrel::timeline {

/// The rules of periods and of the date fields that make them: when two periods overlap, and which typed dates a
/// period or an anchor may take. Typed dates are real ones: a year is a whole number, a month 1 to 12 and a day
/// within its month; the rest is refused and its field marked.
namespace TimeAreaRules {

/// True when `area` overlaps none of the others. Touching periods do not overlap; two with one start do.
bool overlapsNone(const TimeAreaRecord& area, const std::vector<const TimeAreaRecord*>& others);
/// Whether the date lies inside the period: by month sum in the month mode, strictly between its dates otherwise.
bool contains(const TimeAreaRecord& area, const Date& date, bool monthMode);

/// Day, month and year as typed, first row then end row.
struct Fields {
    std::array<QString, 3> first;
    std::array<QString, 3> end;
};

/// The verdict on the fields: which to mark, and whether a period may be made of them.
struct Check {
    std::array<bool, 3> firstBad{};
    std::array<bool, 3> endBad{};
    bool commit = false;
};

/// An empty or 0 day or month counts as 1; both years must be numbers, and the two dates must differ.
Check check(const Fields& fields);
/// A period from the fields, earlier date first, when the check allows one.
std::optional<TimeAreaRecord> commit(const Fields& fields, Rgb color, const QString& title);
/// New values for a period being edited: empty fields take its own. Nothing when a typed value is not real.
std::optional<TimeAreaRecord> change(const Fields& fields, const TimeAreaRecord& current, Rgb color,
                                     const QString& title);

/// An anchor's start date as typed: day, month, a year of digits and whether it lies before the era. An empty day
/// and month give the year alone (1 January). Nothing when a typed day or month is not real.
struct AnchorDate {
    Date date;
    bool badDay = false;
    bool badMonth = false;
    bool valid() const { return !badDay && !badMonth; }
};
AnchorDate anchorDate(const QString& day, const QString& month, const QString& year, bool beforeEra);

} // namespace TimeAreaRules

} // namespace vistrel::timeline

#pragma once

#include "platform/data/Xml.h"
#include "platform/graphics/Color.h"
#include "tools/timeline/utils/TimelineDates.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vistrel::timeline {

/// A coloured, named period between two dates.
struct TimeAreaRecord {
    Date first;
    Date end;
    Rgb color = 0x03256A;
    QString text;
    bool operator==(const TimeAreaRecord&) const = default;
};

/// What a file keeps of an anchor. Its outline colour, side of the bar and id are worked out again when it is read.
struct AnchorRecord {
    /// The dot's size as the file gives it; written back unchanged.
    unsigned thickness = 10;
    Rgb color = 0xFFFFFF;
    Date date;
    /// The "to" date, 0 allowed in day and month.
    unsigned dayTo = 1;
    unsigned monthTo = 1;
    int yearTo = 0;
    /// Whether a year before the era was read as 2^32 plus the year, as some files hold it; it is written back so.
    bool yearToWrapped = false;
    bool yearOnly = false;
    /// The media store's key of its picture; not written when a video is set.
    QString imageKey;
    std::optional<QString> videoId;
    std::optional<QString> link;
    QString text = QStringLiteral(" ");
    QString description;
    bool operator==(const AnchorRecord&) const = default;

    /// The radius the dot is drawn and crowded with: a size that a file may hold beyond the editor's 10, 14 and 18
    /// draws no larger than the bar is high, so that it neither hides the bar nor gathers every event into a crowd.
    double dotRadius() const { return std::min(thickness, 37U); }
};

/// One timeline as it is kept in files, in documents and in the presets.
struct TimelineRecord {
    QString title;
    Rgb color = 0x3C91DD;
    int firstYear = 0;
    int endYear = 0;
    std::vector<TimeAreaRecord> areas;
    std::vector<AnchorRecord> anchors;
};

/// The timeline XML: "<xml><timeline>" with title, color, version, firstYear, endYear, timeAreas and anchors, in one
/// unbroken text. Numbers are read leniently (not a number reads 0, fractions cut, wrapped into 32 bits, so a
/// "to" year written as 2^32 plus the year reads back as the year). "null" or nothing means no video or link.
namespace TimelineFile {

inline constexpr const char* VERSION = "1.0.0.2";
inline constexpr Rgb DEFAULT_COLOR = 0x3C91DD;

QString write(const TimelineRecord& timeline);
QString areaElement(const TimeAreaRecord& area);
QString anchorElement(const AnchorRecord& anchor);
/// Takes the "xml" element, or a "timeline" element; throws when neither is there.
TimelineRecord read(const Xml& xml);
AnchorRecord readAnchor(const Xml& anchor);
/// Text in character-data sections, a "]]>" split over two. A reader turns every carriage return inside a section into
/// a line feed, and the text fields end their lines with one, so each stands between two sections as a reference.
QString cdata(const QString& text);

} // namespace TimelineFile

} // namespace vistrel::timeline

/*
 * Converts a TimelineRecord to XML text and back, with free functions that share no state. Writing
 * nests element() calls from the inside out into one string; reading walks the parsed tree and
 * mends what it can, such as missing numbers, impossible event dates and reversed spans, so that
 * odd files still open. All numbers come in through wrapped() and signedOf(). A "to" year in
 * wrapped form is marked by readAnchor and restored by yearToWritten, so that it survives a round
 * trip.
 */
#include "tools/timeline/models/TimelineFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vistrel::timeline::TimelineFile {

namespace {

// The content goes in as it is, so callers must have escaped it or put it through cdata(). Both
// places are filled by a single arg call, which leaves a "%1" inside a title untouched.
QString element(const char* name, const QString& content)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), content);
}

QString number(long long value)
{
    return QString::number(value);
}

/// Cut, then wrapped into 32 bits as a file of any age may hold it.
std::uint32_t wrapped(const Xml& parent, const char* name)
{
    const Xml node = parent.child(name);
    if (!node)
        return 0;
    bool ok = false;
    const double value = node.text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // The remainder brings the value within 2^32 of zero, so the cast to long long is defined even
    // for huge input. Going through long long also lets negative values wrap: -500 becomes
    // 4294966796, and 12.9 becomes 12.
    const double cut = std::trunc(std::fmod(value, 4294967296.0));
    return static_cast<std::uint32_t>(static_cast<long long>(cut));
}

// Reads the 32 bits as a signed number, so "-500" and "4294966796" both give -500.
int signedOf(const Xml& parent, const char* name)
{
    return static_cast<int>(wrapped(parent, name));
}

// Undoes that folding for the file: -500 is written as 4294966796 when it was read in that form,
// otherwise as -500.
long long yearToWritten(const AnchorRecord& anchor)
{
    if (anchor.yearToWrapped)
        return static_cast<long long>(static_cast<std::uint32_t>(anchor.yearTo));
    return anchor.yearTo;
}

// Counterpart to the "null" that anchorElement writes for a missing video or link. A text that is
// itself the word "null" therefore reads as none.
std::optional<QString> present(const Xml& parent, const char* name)
{
    QString text = parent.child(name).text();
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    return text;
}

} // namespace

QString cdata(const QString& text)
{
    QString inside = text;
    // This replacement must run before the one for carriage returns, which inserts section ends of
    // its own that would otherwise be split again. "a]]>b" ends up as two sections holding "a]]"
    // and ">b".
    inside.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    inside.replace(QLatin1Char('\r'), QLatin1String("]]>&#13;<![CDATA["));
    return QStringLiteral("<![CDATA[") + inside + QStringLiteral("]]>");
}

// Colours are written as decimal numbers: 0x03256A becomes 206186.
QString areaElement(const TimeAreaRecord& area)
{
    return element("timeArea",
                   element("firstDay", number(area.first.day)) + element("firstMonth", number(area.first.month)) +
                       element("firstYear", number(area.first.year)) + element("endDay", number(area.end.day)) +
                       element("endMonth", number(area.end.month)) + element("endYear", number(area.end.year)) +
                       element("text", cdata(area.text)) + element("color", number(area.color)));
}

QString anchorElement(const AnchorRecord& anchor)
{
    // An empty video id does not count as a video, so the picture key is still written beside it.
    const bool video = anchor.videoId && !anchor.videoId->isEmpty();
    return element("anchor",
                   element("thickness", number(anchor.thickness)) + element("color", number(anchor.color)) +
                       element("day", number(anchor.date.day)) + element("month", number(anchor.date.month)) +
                       element("year", number(anchor.date.year)) + element("dayTo", number(anchor.dayTo)) +
                       element("monthTo", number(anchor.monthTo)) + element("yearTo", number(yearToWritten(anchor))) +
                       element("yearOnlyMode", anchor.yearOnly ? QStringLiteral("true") : QStringLiteral("false")) +
                       element("bitmapURL", video ? QString() : Xml::escaped(anchor.imageKey)) +
                       element("youtubeID", anchor.videoId ? Xml::escaped(*anchor.videoId) : QStringLiteral("null")) +
                       element("link", anchor.link ? Xml::escaped(*anchor.link) : QStringLiteral("null")) +
                       element("text", cdata(anchor.text)) + element("description", cdata(anchor.description)));
}

QString write(const TimelineRecord& timeline)
{
    QString areas;
    for (const TimeAreaRecord& area : timeline.areas)
        areas += areaElement(area);
    QString anchors;
    for (const AnchorRecord& anchor : timeline.anchors)
        anchors += anchorElement(anchor);
    // Empty lists still leave their timeAreas and anchors elements in the file.
    return QStringLiteral("<xml>") +
           element("timeline", element("title", cdata(timeline.title)) + element("color", number(timeline.color)) +
                                   element("version", QLatin1String(VERSION)) +
                                   element("firstYear", number(timeline.firstYear)) +
                                   element("endYear", number(timeline.endYear)) + element("timeAreas", areas) +
                                   element("anchors", anchors)) +
           QStringLiteral("</xml>");
}

AnchorRecord readAnchor(const Xml& node)
{
    AnchorRecord anchor;
    anchor.thickness = wrapped(node, "thickness");
    // Keeps the 24 colour bits and drops anything above them.
    anchor.color = wrapped(node, "color") & 0xFFFFFF;
    // A day or month that no calendar has ("45-13-1950") is read as the nearest real one, as the event's dot and its
    // label stand on the bar; an end without a day or month (0) stays without it.
    const int year = signedOf(node, "year");
    // The month is settled before the day, whose upper limit depends on month and year.
    // "45-13-1950" becomes 31 December 1950, and a missing day or month becomes 1.
    const unsigned month = std::clamp(wrapped(node, "month"), 1U, 12U);
    anchor.date = {year, month, std::clamp(wrapped(node, "day"), 1U, daysInMonth(year, month))};
    anchor.yearTo = signedOf(node, "yearTo");
    anchor.monthTo = std::min(wrapped(node, "monthTo"), 12U);
    // Without a month, January's 31 days are the limit; a day of 31 with month 4 becomes 30.
    anchor.dayTo = std::min(wrapped(node, "dayTo"), daysInMonth(anchor.yearTo, std::max(1U, anchor.monthTo)));
    // A negative result from a text without a minus sign can only have come from wrapping.
    anchor.yearToWrapped = anchor.yearTo < 0 && !node.child("yearTo").text().trimmed().startsWith(QLatin1Char('-'));
    // Only the exact text "true" switches this on; a missing element leaves it off.
    anchor.yearOnly = node.child("yearOnlyMode").text() == QLatin1String("true");
    anchor.imageKey = present(node, "bitmapURL").value_or(QString());
    anchor.videoId = present(node, "youtubeID");
    anchor.link = present(node, "link");
    anchor.text = node.child("text").text();
    anchor.description = node.child("description").text();
    return anchor;
}

TimelineRecord read(const Xml& xml)
{
    const Xml root = xml.name() == QLatin1String("timeline") ? xml : xml.child("timeline");
    // The callers that load files and presets catch this and show their failure notice.
    if (!root)
        throw std::runtime_error("no timeline in the file");
    TimelineRecord timeline;
    timeline.title = root.child("title").text();
    const Xml color = root.child("color");
    // A missing or blank colour gets the default, where wrapped() alone would return 0, which is
    // black.
    timeline.color = color && !color.text().trimmed().isEmpty() ? wrapped(root, "color") & 0xFFFFFF : DEFAULT_COLOR;
    timeline.firstYear = signedOf(root, "firstYear");
    timeline.endYear = signedOf(root, "endYear");
    // A timeline saved with its last year before its first runs from the one to the other, as a period does.
    if (timeline.endYear < timeline.firstYear)
        std::swap(timeline.firstYear, timeline.endYear);
    for (const Xml& node : root.child("timeAreas").children("timeArea")) {
        TimeAreaRecord area{
            .first = {signedOf(node, "firstYear"), wrapped(node, "firstMonth"), wrapped(node, "firstDay")},
            .end = {signedOf(node, "endYear"), wrapped(node, "endMonth"), wrapped(node, "endDay")},
            .color = wrapped(node, "color") & 0xFFFFFF,
            .text = node.child("text").text()};
        // A period that ends before it begins runs from the one date to the other, as the editor makes it.
        if (isFirstDateEarlier(area.end, area.first))
            std::swap(area.first, area.end);
        timeline.areas.push_back(area);
    }
    // Anchors stay in file order here; createTimelineFromXML sorts them by date.
    for (const Xml& node : root.child("anchors").children("anchor"))
        timeline.anchors.push_back(readAnchor(node));
    return timeline;
}

} // namespace vistrel::timeline::TimelineFile

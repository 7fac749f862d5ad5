/*
 * Holds the rules of joining, offering and saving, without any display. A stroke starts with
 * press, moves on with over and ends with release, a wrong dot or the last dot; the Outcome tells
 * the caller what has changed. DrawingOffer::update rebuilds the shuffled list that next walks
 * through. DotToDotState turns the tool's state into XML and back.
 */
#include "tools/dotToDot/rules/DotRules.h"

#include "platform/time/Clock.h"

#include <algorithm>

namespace vistrel {

DotStroke::Outcome DotStroke::setCurrent(int index)
{
    _drawing = false;
    // The index is put within bounds before target() is read, as that depends on _current: with 12
    // dots, 11 finishes the drawing while 12 falls back to 0.
    _current = index >= 0 && index < _dotCount ? index : 0;
    _finished = _dotCount > 0 && target() < 0;
    return _finished ? Outcome::Finished : Outcome::None;
}

bool DotStroke::press(int dot)
{
    if (_finished || dot != _current || target() < 0)
        return false;
    _drawing = true;
    return true;
}

DotStroke::Outcome DotStroke::over(int dot)
{
    // Staying on the dot just reached changes nothing, but going back to an earlier one is a wrong
    // dot: from 4, only 5 advances.
    if (!_drawing || dot == _current)
        return Outcome::None;
    if (dot != target()) {
        _drawing = false;
        return Outcome::Broken;
    }
    ++_current;
    if (target() >= 0)
        return Outcome::Advanced;
    _drawing = false;
    _finished = true;
    return Outcome::Finished;
}

DotStroke::Outcome DotStroke::release(bool onADot)
{
    const bool wasDrawing = std::exchange(_drawing, false);
    return wasDrawing && !onADot ? Outcome::Broken : Outcome::None;
}

QStringList DrawingOffer::groupNames(const QString& group, const std::function<bool(const QString&)>& exists)
{
    QStringList names;
    // With numbers 1, 2 and 4 in the library the list ends at 2. `exists` has to say no at some
    // number, or the loop goes on.
    for (int number = 1;; ++number) {
        const QString name = QString("dotToDot_mcDrawing_%1_%2").arg(group).arg(number);
        if (!exists(name))
            return names;
        names.append(name);
    }
}

void DrawingOffer::update(std::array<bool, 3> ticked)
{
    if (std::ranges::none_of(ticked, std::identity()))
        ticked[0] = true;
    _ticked = ticked;
    _offered.clear();
    for (std::size_t group = 0; group < _groups.size(); ++group)
        if (_ticked.at(group))
            _offered += _groups.at(group);
    // Shuffles from the back: of three names, item 2 swaps with one of 0 to 2, then item 1 with
    // one of 0 to 1.
    for (auto index = _offered.size(); index > 1; --index)
        _offered.swapItemsAt(index - 1, Random::between(0, int(index) - 1));
}

bool DrawingOffer::has(const QString& name) const
{
    // Looks in unticked groups too, so a saved drawing can return whatever is ticked.
    return std::ranges::any_of(_groups, [&](const QStringList& group) { return group.contains(name); });
}

std::optional<QString> DrawingOffer::next()
{
    if (_offered.isEmpty())
        return std::nullopt;
    // The index is kept across reshuffles, so it may lie beyond a list that has become shorter.
    _index = _index + 1 >= _offered.size() ? 0 : _index + 1;
    return _offered.at(_index);
}

DotToDotState DotToDotState::read(const Xml& state)
{
    DotToDotState read;
    const Xml settings = state.child("settings");
    for (std::size_t group = 0; group < read.ticked.size(); ++group)
        read.ticked.at(group) = settings.child((QString("tm") + DrawingOffer::GROUPS.at(group)).toUtf8()).text() == "1";
    const Xml drawing = state.child("drawing");
    read.drawing = drawing.child("id").text().left(100);
    bool isNumber = false;
    const int dot = drawing.child("currentDot").text().trimmed().toInt(&isNumber);
    // -3 or a word gives 0; an index past the last dot passes here and is caught by
    // DotStroke::setCurrent.
    read.currentDot = isNumber && dot >= 0 ? dot : 0;
    return read;
}

QString DotToDotState::write() const
{
    QString settings;
    for (std::size_t group = 0; group < ticked.size(); ++group)
        settings += QString("<tm%1>%2</tm%1>").arg(DrawingOffer::GROUPS.at(group)).arg(ticked.at(group) ? 1 : 0);
    return QString(
               "<xml><version>1.0.0.1</version><settings>%1</settings><drawing><id>%2</id><currentDot>%3</currentDot>"
               "</drawing></xml>")
        .arg(settings, Xml::escaped(drawing))
        .arg(currentDot);
}

} // namespace vistrel

#include "tools/klikklak/LetterRing.h"

#include <algorithm>

namespace vistrel::klikklak {

LetterRing::LetterRing(QStringList full) : _full(std::move(full)), _on(std::size_t(_full.size()), true)
{
    if (_full.isEmpty()) {
        _full.append(QString());
        _on.assign(1, true);
    }
}

QStringList LetterRing::items() const
{
    QStringList on;
    for (int index = 0; index < _full.size(); ++index)
        if (isOn(index))
            on.append(_full.at(index));
    return on;
}

bool LetterRing::empty() const
{
    return std::none_of(_on.begin(), _on.end(), [](bool on) { return on; });
}

int LetterRing::position() const
{
    return empty() ? 0 : int(std::count(_on.begin(), _on.begin() + _shown, true));
}

QString LetterRing::shown() const
{
    return showsEmptyFace() ? QStringLiteral(" ") : _full.at(_shown);
}

int LetterRing::step(int from, int direction) const
{
    const int count = int(_full.size());
    for (int moved = 1; moved <= count; ++moved) {
        const int index = ((from + direction * moved) % count + count) % count;
        if (isOn(index))
            return index;
    }
    return from;
}

void LetterRing::next()
{
    _blank = false;
    _shown = step(_shown, 1);
}

void LetterRing::previous()
{
    _blank = false;
    _shown = step(_shown, -1);
}

void LetterRing::setOn(int fullIndex, bool on)
{
    if (fullIndex < 0 || fullIndex >= _full.size())
        return;
    const bool wasEmpty = empty();
    _on.at(std::size_t(fullIndex)) = on;
    if (wasEmpty && on)
        _shown = fullIndex;
    else if (!on && fullIndex == _shown && !empty())
        _shown = step(_shown, 1);
    // The card that went empty stays so until the ring is stepped.
    if (empty())
        _blank = true;
}

void LetterRing::setAll(bool on)
{
    _on.assign(_on.size(), on);
    _blank = !on;
}

void LetterRing::restore(const QStringList& items, int position)
{
    _on.assign(_on.size(), false);
    _blank = false;
    for (const QString& item : items)
        if (const auto index = _full.indexOf(item); index >= 0)
            _on.at(std::size_t(index)) = true;
    if (empty())
        return;
    // The position counts in the saved list, which may hold items that this ring lacks (a document from another
    // language): the item that it names shows if the ring has it, and else the first one that is on.
    const QString shown = items.at(std::clamp(position, 0, int(items.size()) - 1));
    const auto index = _full.indexOf(shown);
    _shown = index >= 0 ? int(index) : step(-1, 1);
}

} // namespace vistrel::klikklak

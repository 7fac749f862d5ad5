/*
 * Keeps a word card's frame number and its back clip in step, and turns the card's place, colour
 * and word into a JSON record.
 */
#include "toolFramework/objectTypes/wordCards/WordCardBase.h"

#include <QJsonObject>

namespace vistrel {

WordCardBase::WordCardBase(Ref<MovieClip> clip, const QString& word) : _clip(std::move(clip)), _word(word)
{
    addChild(_clip);
    _back = _clip->find<MovieClip>("back");
    if (!_back)
        throw std::runtime_error("the word card clip lacks its back");
    _back->gotoAndStop(_currentFrame);
}

void WordCardBase::setFrame(int frame)
{
    // 0 becomes 1 and 9 becomes 5, so the back and the saved record agree.
    _currentFrame = std::clamp(frame, 1, FRAMES);
    _back->gotoAndStop(_currentFrame);
}

QJsonObject WordCardBase::saveMe() const
{
    return {{"x", x()}, {"y", y()}, {"frame", _currentFrame}, {"text", _word}};
}

void WordCardBase::moved(MouseEvent& /*event*/)
{
    itemState = ITEMMOVING;
    _itemMoved = true;
}

} // namespace vistrel

/*
 * Shows one item at a time: a picture that loads on its own and fades in, and a word with a gap.
 * newItem() and loadObj() both end in show(), which clears the earlier picture, sets the word and
 * starts the load; pictureLoaded() finishes the job later. _imgUrl ties the two halves together,
 * since an arriving picture is kept only if it still matches. saveObj() writes the fields that
 * loadObj() reads back.
 */
#include "tools/ofof/views/itemContainer.h"

#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "tools/ofof/views/dropContainer.h"

namespace vistrel {

namespace {

constexpr double HOLDER_X = 124;
constexpr double HOLDER_SCALE = 0.71428;
constexpr double WORD_X = 250;
// The middle of the word's line.
constexpr double WORD_Y = 265 - 40;
constexpr Duration FADE_IN = 500ms;
const QString IMAGE_FOLDER = QStringLiteral("image/");

} // namespace

itemContainer::itemContainer(QString assetLocation) : _assetLocation(std::move(assetLocation))
{
    _holder = addChild(make<Sprite>());
    _holder->setName("pictureHolder");
    _holder->setPosition(HOLDER_X, 0);
    _holder->setScale(HOLDER_SCALE);
    _gapWord = addChild(make<dropContainer>());
    _gapWord->setName("gapWord");
    _gapWord->setPosition(WORD_X, WORD_Y);
}

void itemContainer::newItem(const ofof::Item& item)
{
    show(item, true);
}

void itemContainer::loadObj(const QJsonObject& saved, const std::function<bool(const QString&)>& pictureAllowed)
{
    QString picture = toText(saved["imgUrl"]);
    // Saved paths carry the folder, so "image/cat.png" becomes "cat.png". A path without that
    // prefix gives an empty name, and the item then shows its word alone.
    picture = picture.startsWith(IMAGE_FOLDER) ? picture.mid(IMAGE_FOLDER.size()) : QString();
    if (!picture.isEmpty() && !pictureAllowed(picture))
        picture.clear();
    const ofof::Item item{.picture = picture,
                          .gapWord = toText(saved["word"]),
                          .option1 = toText(saved["opt1"]),
                          .option2 = toText(saved["opt2"]),
                          .correct = toNumber(saved["correct"]) == 1 ? 1 : 2};
    show(item, true);
}

void itemContainer::show(const ofof::Item& item, bool loadPicture)
{
    _item = item;
    _imgUrl = item.picture.isEmpty() ? QString() : IMAGE_FOLDER + item.picture;
    // A fade still running for the earlier item would go on changing the holder's alpha after it
    // is set to 0 below.
    Tween::killTweensOf(_holder);
    _holder->removeChildren();
    _picture.reset();
    _gapWord->setGoodValue(item.rightOption());
    _gapWord->setOptions({item.option1, item.option2});
    _gapWord->setWoord(item.gapWord);
    _holder->setAlpha(0);
    if (!loadPicture || _imgUrl.isEmpty())
        return;
    const QString url = _assetLocation + _imgUrl;
    LoaderPool::getInstance()->loadImage(
        url, {this, [this, url](const Ref<DisplayObject>& picture) { pictureLoaded(url, picture); }});
}

void itemContainer::pictureLoaded(const QString& url, const Ref<DisplayObject>& picture)
{
    // A picture of an item that has gone meanwhile is dropped.
    if (url != _assetLocation + _imgUrl || !_holder)
        return;
    // Two items in a row may use the same picture, and then both loads pass the test above;
    // emptying the holder first keeps one copy.
    _holder->removeChildren();
    _picture = _holder->addChild(picture);
    Tween::to(_holder, FADE_IN, {.alpha = 1});
}

bool itemContainer::checkValue(const QString& text) const
{
    return text == _item.rightOption();
}

void itemContainer::showWord()
{
    _gapWord->showWord();
}

void itemContainer::imgFadeOut(Duration time)
{
    // The picture stays in the holder at alpha 0, so hasPicture() still answers true.
    Tween::to(_holder, time, {.alpha = 0});
}

QJsonObject itemContainer::saveObj() const
{
    return {{"word", _item.gapWord},
            {"imgUrl", _imgUrl},
            {"opt1", _item.option1},
            {"opt2", _item.option2},
            {"correct", _item.correct}};
}

void itemContainer::destroy()
{
    if (_holder) {
        Tween::killTweensOf(_holder);
        _holder->removeChildren();
    }
    _picture.reset();
    destroyAndReset(_gapWord);
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel

/*
 * Turns a word into a row of boxes: splitWord cuts it into groups, and each group gets a box that
 * is placed to the right of the one before and handed to _master. That shared ObjectContainers
 * holds the list through which empty() and destroy() later reach the boxes.
 */
#include "tools/letterPlaatje/WordContainer.h"

#include "toolFramework/AssetLibraryLoader.h"
#include "tools/letterPlaatje/LetterGroups.h"

namespace vistrel::letterPlaatje {

wordContainer::wordContainer(const Ref<AssetLibraryLoader>& assetLibrary, const QString& word,
                             const QStringList& doubles, ObjectContainers::Report onFull,
                             ObjectContainers::Report onNotFull, Callback<void(const QJsonValue&)> onClick)
    : _master(make<ObjectContainers>(std::move(onFull), std::move(onNotFull))),
      _doubles(doubles),
      _onClick(std::move(onClick)),
      _assets(assetLibrary)
{
    addContainers(word);
}

void wordContainer::addContainers(const QString& word)
{
    double x = 0;
    for (const QString& group : splitWord(word, _doubles)) {
        const auto box = addChild(make<SingleContainer>(
            _assets->instanceClip(group.size() > 1 ? "letterPlaatje_contLetterBig" : "letterPlaatje_contLetter"),
            Weak<ObjectContainers>(_master)));
        box->goodValue = group;
        box->addOnClick(_onClick);
        box->setX(x);
        // The edge is measured in the row's own coordinates, so a wide box pushes its neighbour
        // along by its real width: a right edge at 60 puts the next box at 63.
        x = box->getBounds(this).right() + GAP;
        _master->addContainer(box);
    }
}

void wordContainer::empty()
{
    for (const auto& box : getContainers())
        box->emptyMe();
}

void wordContainer::destroy()
{
    for (const auto& box : getContainers())
        box->destroy();
    _master->destroy();
    _onClick = nullptr;
    removeChildren();
}

} // namespace vistrel::letterPlaatje

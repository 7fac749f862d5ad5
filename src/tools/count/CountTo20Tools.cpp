/*
 * Registers five counting tools by number and sets up the three variants of CountTo20BaseClass. A
 * variant is mostly data: its constructor fills in the picture names, the places and the offset
 * flag, which the base class and its controller read later. The tree variant also adds a
 * background and releases it again.
 */
#include "tools/count/CountTo20Tools.h"

#include "toolFramework/TabletToolLoader.h"
#include "tools/count/freeCount/FreeCountTools.h"

namespace vistrel {

namespace {

// Gives candy1 to candy9. readState drops stored items whose name is not in a tool's list, so a
// changed name loses them.
std::vector<QString> candies()
{
    std::vector<QString> names;
    for (int index = 1; index <= 9; ++index)
        names.push_back(QString("candy%1").arg(index));
    return names;
}

constexpr double TREE_SCALE = 0.9;
constexpr double TREE_X = 425;
constexpr double TREE_LIFT = 3;

} // namespace

void registerCount()
{
    TabletToolLoader::add<CountTo20CandyDocClass_323>(323);
    TabletToolLoader::add<CountTo20SinterklaasDocClass_440>(440);
    TabletToolLoader::add<CountTo20ChristmasDocClass_456>(456);
    TabletToolLoader::add<SnoepTellenVrijDocClass_428>(428);
    TabletToolLoader::add<TellenZeedierenVrijDocClass_429>(429);
}

CountTo20CandyDocClass_323::CountTo20CandyDocClass_323()
{
    id = 323;
    _itemTypes = candies();
    _ItemPositions = countTo20::CANDY_POSITIONS;
    _addRandomOffset = true;
}

CountTo20SinterklaasDocClass_440::CountTo20SinterklaasDocClass_440()
{
    id = 440;
    _itemTypes = candies();
    _ItemPositions = countTo20::CANDY_POSITIONS;
    _addRandomOffset = true;
}

CountTo20ChristmasDocClass_456::CountTo20ChristmasDocClass_456()
{
    id = 456;
    _itemTypes = {"ball", "cane"};
    _ItemPositions = countTo20::TREE_POSITIONS;
}

void CountTo20ChristmasDocClass_456::addBackground()
{
    // Index 0 puts the tree beneath everything else in the holder, so the pictures show in front
    // of it.
    _tree = _app->addChildAt(assetLibrary->instanceSprite("christmastree"), 0);
    _tree->setName("christmastree");
    _tree->setScale(TREE_SCALE);
    // The tree stands on the menu strip, its foot at the bottom of the tool.
    _tree->setPosition(TREE_X, getFixedBounds().height() - TREE_LIFT);
}

void CountTo20ChristmasDocClass_456::destroy()
{
    destroyAndReset(_tree);
    CountTo20BaseClass::destroy();
}

} // namespace vistrel

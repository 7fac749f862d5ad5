/*
 * Puts a bead string into each numbered holder of a library frame and passes saving, loading and
 * destruction on to the strings. The name given to a string is also its key in the saved record,
 * so changing it would cut off records already stored.
 */
#include "tools/rekenrek/CountingRack.h"

#include "toolFramework/AssetLibraryLoader.h"

namespace vistrel {

CountingRack::CountingRack(const AssetLibraryLoader& library, const QString& className, int strings)
    : _picture(addChild(library.instanceClip(className)))
{
    // Numbers start at 1: "beadString1" goes into the holder "string1".
    for (int number = 1; number <= strings; ++number) {
        const auto string = make<beadString>(library, beadString::Settings{});
        string->setName(QString("beadString%1").arg(number));
        _picture->find<MovieClip>(QString("string%1").arg(number))->addChild(string);
        _strings.push_back(string);
    }
}

QJsonObject CountingRack::saveState() const
{
    QJsonObject record;
    for (const auto& string : _strings)
        record[string->name()] = string->saveState();
    return record;
}

// A string whose record is missing or is no object keeps its present state.
void CountingRack::loadState(const QJsonObject& record)
{
    for (const auto& string : _strings) {
        if (record[string->name()].isObject())
            string->loadState(record[string->name()].toObject());
    }
}

void CountingRack::destroy()
{
    // The list is emptied first, so a second call destroys no string again.
    for (const auto& string : std::exchange(_strings, {}))
        string->destroy();
    _picture.reset();
    removeChildren();
}

} // namespace vistrel

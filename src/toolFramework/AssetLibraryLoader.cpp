#include "toolFramework/AssetLibraryLoader.h"

#include "platform/graphics/BitmapData.h"
#include "platform/library/SimpleButton.h"
#include "platform/media/Sound.h"

namespace vistrel {

AssetLibraryLoader::AssetLibraryLoader(const QByteArray& bytes)
{
    ClassSpace::add(Library(bytes));
}

Ref<BitmapData> AssetLibraryLoader::instanceBitmapData(const QString& className) const
{
    return getClass(className).createBitmapData();
}

Ref<Sound> AssetLibraryLoader::instanceSound(const QString& className) const
{
    return Sound::fromSymbol(className);
}

Ref<SimpleButton> AssetLibraryLoader::instanceSimpleButton(const QString& className) const
{
    const auto button = instanceClip(className).as<SimpleButton>();
    if (!button)
        throw LibraryError(className + " is no button");
    return button;
}

} // namespace vistrel

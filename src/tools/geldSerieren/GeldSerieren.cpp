#include "tools/geldSerieren/GeldSerieren.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

void registerGeldSerieren()
{
    TabletToolLoader::add<GeldSerierenDocClass_316>(316);
}

void GeldSerierenDocClass_316::appInit()
{
    _moneyType = toText(config["moneyType"]);
    setupReeksen();
    SerierenBaseClass::appInit();
}

void GeldSerierenDocClass_316::setupReeksen()
{
    reeksen.clear();
    for (const char* key : {"reeks1", "reeks2", "reeks3"}) {
        OrderingRules::Series series;
        for (const QString& name : lang->get(key).split(','))
            series.append(pictureClass(name));
        reeksen.push_back(series);
    }
}

void GeldSerierenDocClass_316::processPicture(const Ref<Sprite>& picture)
{
    const QRectF bounds = picture->getBounds(picture);
    picture->setY((CARD_SIZE - bounds.height()) / 2);
    picture->setX(bounds.width() < CARD_SIZE ? (CARD_SIZE - bounds.width()) / 2 : 0);
}

std::function<bool(const QString&)> GeldSerierenDocClass_316::savedPictureCheck() const
{
    // A document keeps the money it was made with, of whichever currency, as long as its pictures exist.
    return [library = assetLibrary](const QString& name) {
        return name.contains("geldserieren_assets_") && library && library->hasDefinition(name);
    };
}

} // namespace vistrel

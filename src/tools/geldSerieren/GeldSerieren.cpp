/*
 * Builds three series of money pictures from the locale's texts, centres the pictures on their
 * cards, and protects a lesson whose pictures are not available. Loading such a lesson stores its
 * text along with the exercise shown instead; saving compares the present exercise with that one
 * to decide which text to return.
 */
#include "tools/geldSerieren/GeldSerieren.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/serieren/OrderingRules.h"

namespace vistrel {

void registerGeldSerieren()
{
    TabletToolLoader::add<GeldSerierenDocClass_316>(316);
}

void GeldSerierenDocClass_316::appInit()
{
    // Must come before setupReeksen, since pictureClass puts this prefix before each name.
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
    // A picture 100 wide lands at 20; one wider than the card starts at 0, while a height of 160
    // gives a y of -10.
    picture->setX(bounds.width() < CARD_SIZE ? (CARD_SIZE - bounds.width()) / 2 : 0);
}

std::function<bool(const QString&)> GeldSerierenDocClass_316::savedPictureCheck() const
{
    // A document keeps the money it was made with, of whichever currency, as long as its pictures exist.
    return [library = assetLibrary](const QString& name) {
        return name.contains("geldserieren_assets_") && library && library->hasDefinition(name);
    };
}

void GeldSerierenDocClass_316::setLoadedData(const Xml& state)
{
    const bool first = !std::exchange(_stateSeen, true);
    SerierenBaseClass::setLoadedData(state);
    if (!first)
        return;
    const QJsonObject saved = XMLtoJsonObject(state);
    const auto anyMoney = [](const QString& name) { return name.contains("geldserieren_assets_"); };
    // Failing the first read but passing the second means that only missing pictures stand in the
    // way. The base class has already loaded the state, so its save now describes the exercise to
    // compare with later.
    if (!OrderingRules::read(saved, reeksen, savedPictureCheck()) && OrderingRules::read(saved, reeksen, anyMoney)) {
        _foreign = state.toString();
        _dealt = SerierenBaseClass::saveState();
    }
}

QString GeldSerierenDocClass_316::saveState()
{
    QString now = SerierenBaseClass::saveState();
    if (_foreign.isEmpty())
        return now;
    // Where the cards lie loose is no work of the pupil's; what they chose and laid on the holders is.
    const auto exercise = [this](const QString& text) {
        const auto read = OrderingRules::read(XMLtoJsonObject(Xml::parse(text)), reeksen, savedPictureCheck());
        if (!read)
            return std::optional<std::tuple<int, QStringList, std::array<int, OrderingRules::CARD_MAX>, int, int>>();
        return std::optional(std::tuple(read->direction, read->names, read->holders, read->serie, read->count));
    };
    if (exercise(now) == exercise(_dealt))
        return _foreign;
    // Once the exercise differs, the stored lesson is dropped for good: putting the cards back as
    // dealt does not bring it back.
    _foreign.clear();
    return now;
}

} // namespace vistrel

/*
 * Runs a tool that holds two counting racks and shows one at a time, chosen by two menu buttons.
 * The racks and buttons are built once in appInit, and both button listeners end in showRack,
 * which only flips visibility, so the hidden rack keeps its beads. Saving writes both racks with
 * their visibility, and loading takes one accepted state at most. Loading and saving use the racks
 * unchecked, so appInit has to come first.
 */
#include "tools/rekenrek/RekenrekDocClass_294.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/library/SimpleButton.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/rekenrek/CountingRack.h"

namespace vistrel {

namespace {

constexpr int VERSION = 1;
constexpr double BUTTON_STEP = 39;

} // namespace

void registerRekenrek()
{
    TabletToolLoader::add<RekenrekDocClass_294>(294);
}

RekenrekDocClass_294::RekenrekDocClass_294()
{
    id = 294;
    _languageType = "xml";
}

void RekenrekDocClass_294::appInit()
{
    _rekenrekTwee = _app->addChild(make<CountingRack>(*assetLibrary, "rekenrekTalvenor_rekenrekTwee", 2));
    _rekenrekTwee->setName("rekenrekTwee");
    _rekenrekTien = _app->addChild(make<CountingRack>(*assetLibrary, "rekenrekTalvenor_rekenrekTien", 10));
    _rekenrekTien->setName("rekenrekTien");
    // The rack of ten starts hidden to match the two-string rack that is left showing. Without
    // this both would be drawn over each other until a button is pressed.
    _rekenrekTien->setVisible(false);
    _btRekTwee = _menu->addChild(assetLibrary->instanceSimpleButton("rekenrekTalvenor_rekTwee"));
    _btRekTwee->setName("rekTwee");
    _btRekTien = _menu->addChild(assetLibrary->instanceSimpleButton("rekenrekTalvenor_rekTien"));
    _btRekTien->setName("rekTien");
    _btRekTien->setX(BUTTON_STEP);
    // The listener is registered with this object as its owner, which is what lets destroy remove
    // it by owner although the lambda itself cannot be named again.
    _btRekTwee->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) { showRack(event, false); }});
    _btRekTien->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) { showRack(event, true); }});
}

void RekenrekDocClass_294::showRack(MouseEvent& event, bool ten)
{
    event.stopPropagation();
    _rekenrekTwee->setVisible(!ten);
    _rekenrekTien->setVisible(ten);
}

QString RekenrekDocClass_294::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"countingRack2visible", _rekenrekTwee->visible()},
                                             {"countingRack2", _rekenrekTwee->saveState()},
                                             {"countingRack10visible", _rekenrekTien->visible()},
                                             {"countingRack10", _rekenrekTien->saveState()}});
}

void RekenrekDocClass_294::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // Refusing a state leaves the flag unset, so a usable one may still follow. Once one has been
    // applied, later ones are ignored and cannot overwrite what the user has done since.
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > VERSION)
        return;
    _stateApplied = true;
    _rekenrekTwee->setVisible(toBool(data["countingRack2visible"]));
    _rekenrekTien->setVisible(toBool(data["countingRack10visible"]));
    // A rack whose record is absent or not an object keeps its present beads.
    if (data["countingRack2"].isObject())
        _rekenrekTwee->loadState(data["countingRack2"].toObject());
    if (data["countingRack10"].isObject())
        _rekenrekTien->loadState(data["countingRack10"].toObject());
}

void RekenrekDocClass_294::destroy()
{
    for (const auto& button : {_btRekTwee, _btRekTien}) {
        // The pointers are still null if appInit never ran, hence the check.
        if (button) {
            button->removeEventListeners(this);
            button->removeFromParent();
        }
    }
    _btRekTwee.reset();
    _btRekTien.reset();
    destroyAndReset(_rekenrekTwee, _rekenrekTien);
    ToolAppBase::destroy();
}

} // namespace vistrel

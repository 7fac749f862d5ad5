/*
 * Builds the controller of a counting tool once, fills it from a stored state or with a new random
 * set, and hands saving and clean-up on to it.
 */
#include "tools/count/countTo20Core/CountTo20BaseClass.h"

#include "tools/count/countTo20Core/CountTo20ViewController.h"

namespace vistrel {

void CountTo20BaseClass::appInit()
{
    // The exchange returns the old flag, so a second call stops here and makes no second
    // controller.
    if (std::exchange(_appInitialized, true))
        return;
    addBackground();
    _viewController = make<CountTo20ViewController>(Ref<CountTo20BaseClass>(this));
    // When a state follows, setLoadedData fills the tool instead.
    if (!stateFollows())
        _viewController->generateNewItems();
}

void CountTo20BaseClass::setLoadedData(const Xml& state)
{
    const auto set = countTo20::readState(XMLtoJsonObject(state), _itemTypes);
    if (set)
        _viewController->loadState(*set);
    else if (_viewController->items().empty())
        // A state of a newer version, or one that is not ours, leaves the defaults: a new set.
        _viewController->generateNewItems();
}

void CountTo20BaseClass::startWithoutState()
{
    if (_viewController && _viewController->items().empty())
        _viewController->generateNewItems();
}

QString CountTo20BaseClass::saveState()
{
    return jsonObjectToXMLstring(countTo20::writeState(_viewController->saveState()));
}

void CountTo20BaseClass::destroy()
{
    // Without an earlier appInit there is no controller to destroy.
    if (_viewController)
        _viewController->destroy();
    _viewController.reset();
    _itemTypes.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel

/*
 * Hosts the abacus picture as a tool: appInit() builds the component and gives it translated
 * titles, while saving and loading wrap the component's own state in a versioned record.
 */
#include "tools/abacus/AbacusDocClass_291.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/abacus/abacusComponent.h"

namespace vistrel {

void registerAbacus()
{
    TabletToolLoader::add<AbacusDocClass_291>(291);
}

AbacusDocClass_291::AbacusDocClass_291()
{
    _languageType = "xml";
    useMenuBar = false;
}

void AbacusDocClass_291::appInit()
{
    _abacus = _app->addChild(make<abacusComponent>(assetLibrary->instanceClip("abacusTalvenor_abacus")));
    _abacus->setName("abacus");
    _abacus->setLanguage({{"t1", lang->get("duizend")},
                          {"t2", lang->get("honderd")},
                          {"t3", lang->get("tientallen")},
                          {"t4", lang->get("eenheden")}});
}

QString AbacusDocClass_291::saveState()
{
    // The version lets setLoadedData() refuse a record with a higher number than 1.
    QJsonObject state{{"version", 1}};
    if (_abacus)
        state["abacus"] = _abacus->saveState();
    return jsonObjectToXMLstring(state);
}

void AbacusDocClass_291::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (_stateApplied || !_abacus || !data.contains("version") || toNumber(data["version"]) > 1 ||
        !data["abacus"].isObject())
        return;
    // Loading adds the stored digits to the balls already there, so a second pass would turn a 3
    // into a 6. A refused record leaves the flag unset.
    _stateApplied = true;
    _abacus->loadState(data["abacus"].toObject());
}

void AbacusDocClass_291::destroy()
{
    destroyAndReset(_abacus);
    ToolAppBase::destroy();
}

} // namespace vistrel

/*
 * Holds the host, the plug-in's texts and the disabling callback as state shared by the whole
 * browser. init() must run before the rest: text() and disablePlugin() use what it stored
 * directly, while icons and the program's texts go through host(), which checks first.
 */
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"

#include "core/config/UserConfig.h"
#include "core/util/text/LanguageObject.h"
#include "toolFramework/plugins/IPluginInterface.h"

namespace vistrel {

namespace {

Weak<IPluginInterface> theHost;
Ref<LanguageObject> texts;
VistrelLoadSaveSimpleBridge::Disable disableBrowser;

} // namespace

void VistrelLoadSaveSimpleBridge::init(const Ref<IPluginInterface>& host, const Ref<LanguageObject>& pluginLang,
                                       const Disable& disable)
{
    theHost = host;
    texts = pluginLang;
    disableBrowser = disable;
}

Ref<IPluginInterface> VistrelLoadSaveSimpleBridge::host()
{
    if (!theHost)
        throw std::logic_error("Init functie nooit aangeroepen!");
    // The host is held weakly, so the browser does not keep it alive; callers get an owning
    // reference for as long as they need it.
    return theHost;
}

Ref<IIconsIntFace> VistrelLoadSaveSimpleBridge::getInstance()
{
    return host();
}

Ref<Sprite> VistrelLoadSaveSimpleBridge::getIcon(const QString& iconID, Rgb color)
{
    return host()->getIcon(iconID, color);
}

QString VistrelLoadSaveSimpleBridge::text(const QString& key)
{
    return texts->get(key);
}

QString VistrelLoadSaveSimpleBridge::mainText(const QString& key)
{
    return host()->getMainLang()->get(key);
}

void VistrelLoadSaveSimpleBridge::disablePlugin(bool disable, const Ref<DisplayObject>& exclude, double alpha)
{
    disableBrowser(disable, exclude, alpha);
}

QString VistrelLoadSaveSimpleBridge::getTargetgroup()
{
    return UserConfig::targetGroup.toUpper();
}

bool VistrelLoadSaveSimpleBridge::useAgeSlider()
{
    // The group is compared in upper case, so a stored "buss" also gives false.
    return getTargetgroup() != "BUSS" && getTargetgroup() != "EDUH";
}

} // namespace vistrel

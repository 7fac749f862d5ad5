/*
 * Offers the import window to the host: it describes the window's size and button, and creates the
 * widget when the content is first asked for. Focus and blur of the window switch the widget's
 * listeners on and off.
 */
#include "plugins/pdf/PDFImport.h"

#include "core/util/text/LanguageObject.h"
#include "plugins/pdf/PDFImportWidget.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"

namespace vistrel {

void registerPdf()
{
    PluginRegistry::add<pdf::PDFImport>("pdfImport_plugin");
}

namespace pdf {

PDFImport::PDFImport() : _texts(PluginBlocks::texts("pdfImport_plugin")) {}

std::optional<PluginWindowSettings> PDFImport::windowSettings()
{
    constexpr int BUTTON_ORDER = 3;
    return PluginWindowSettings{
        .windowWidth = 434,
        .windowHeight = 388,
        .alignRight = false,
        .closeButton = true,
        .windowOnFocus = {this, [this] { activateListeners(true); }},
        .windowOnBlur = {this, [this] { activateListeners(false); }},
        .buttons = {{"import", _texts ? _texts->get("importButtonTitle") : QString(), BUTTON_ORDER, "mcIconImport"}}};
}

Ref<DisplayObject> PDFImport::container()
{
    // Without a host or texts the result is empty and nothing is stored, so a later call tries
    // again.
    if (!_widget && _host && _texts)
        _widget = make<PDFImportWidget>(_host->getMainStage(), *this, _host);
    return _widget ? _widget->widget() : Ref<DisplayObject>();
}

void PDFImport::activateListeners(bool state)
{
    if (_widget)
        _widget->activateListeners(state);
}

void PDFImport::destroy()
{
    // The widget goes first, because it was given a reference to this plugin and the host.
    destroyAndReset(_widget);
    _texts.reset();
    _host.reset();
}

} // namespace pdf
} // namespace vistrel

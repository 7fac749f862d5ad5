/*
 * Bundles weak references to a tool's shared objects, so the pack keeps none of them alive and a
 * getter's reference can turn out empty. The icon source is fetched from the bridge once, in the
 * constructor, so the bridge must exist by then.
 */
#include "toolFramework/ZdAssetPack.h"

#include "core/interfaces/document/IDocument.h"
#include "core/util/text/LanguageObject.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"

namespace vistrel {

ZdAssetPack::ZdAssetPack(const Ref<IDocument>& document, const Ref<AssetLibraryLoader>& assetLoader,
                         const Ref<IToolsIntface>& toolBridge, const Ref<LanguageObject>& lang, int stageObjectID)
    : _document(document),
      _assetLoader(assetLoader),
      _icons(toolBridge->getIconInterface()),
      _lang(lang),
      _toolBridge(toolBridge),
      _stageObjectID(stageObjectID)
{}

// stageObjectID keeps its value afterwards.
void ZdAssetPack::destroy()
{
    _document.reset();
    _assetLoader.reset();
    _icons.reset();
    _lang.reset();
    _toolBridge.reset();
}

} // namespace vistrel

#pragma once

#include "core/interfaces/IIconsIntFace.h"

namespace vistrel {

class AssetLibraryLoader;
class IDocument;
class IToolsIntface;
class LanguageObject;

/// What the views of a tool need from it, handed down as one. The tool owns all of it.
class ZdAssetPack final : public virtual Object {
public:
    /// A template only because the bridge is declared in a higher layer.
    template <std::derived_from<IToolsIntface> Bridge, bool Owning>
    ZdAssetPack(Weak<IDocument> document, Weak<AssetLibraryLoader> assetLoader,
                const Pointer<Bridge, Owning>& toolBridge, Weak<LanguageObject> lang, int stageObjectID)
        : _document(std::move(document)),
          _assetLoader(std::move(assetLoader)),
          _icons(toolBridge->getIconInterface()),
          _lang(std::move(lang)),
          _toolBridge(toolBridge),
          _stageObjectID(stageObjectID)
    {}

    const Weak<IDocument>& document() const { return _document; }
    const Weak<AssetLibraryLoader>& assetLoader() const { return _assetLoader; }
    const Weak<IIconsIntFace>& icons() const { return _icons; }
    const Weak<LanguageObject>& lang() const { return _lang; }
    const Weak<IToolsIntface>& toolBridge() const { return _toolBridge; }
    int stageObjectID() const { return _stageObjectID; }

    /// Drops the references and destroys nothing.
    void destroy() override
    {
        _document.reset();
        _assetLoader.reset();
        _icons.reset();
        _lang.reset();
        _toolBridge.reset();
    }

private:
    Weak<IDocument> _document;
    Weak<AssetLibraryLoader> _assetLoader;
    Weak<IIconsIntFace> _icons;
    Weak<LanguageObject> _lang;
    Weak<IToolsIntface> _toolBridge;
    int _stageObjectID;
};

} // namespace vistrel

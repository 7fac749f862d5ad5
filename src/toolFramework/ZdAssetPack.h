#pragma once

#include "core/interfaces/controls/IIconsIntFace.h"

namespace vistrel {

class AssetLibraryLoader;
class IDocument;
class IToolsIntface;
class LanguageObject;

/// What the views of a tool need from it, handed down as one. The tool owns all of it.
class ZdAssetPack final : public virtual Object {
public:
    ZdAssetPack(const Ref<IDocument>& document, const Ref<AssetLibraryLoader>& assetLoader,
                const Ref<IToolsIntface>& toolBridge, const Ref<LanguageObject>& lang, int stageObjectID);

    const Weak<IDocument>& document() const { return _document; }
    const Weak<AssetLibraryLoader>& assetLoader() const { return _assetLoader; }
    const Weak<IIconsIntFace>& icons() const { return _icons; }
    const Weak<LanguageObject>& lang() const { return _lang; }
    const Weak<IToolsIntface>& toolBridge() const { return _toolBridge; }
    int stageObjectID() const { return _stageObjectID; }

    /// Drops the references and destroys nothing.
    void destroy() override;

private:
    Weak<IDocument> _document;
    Weak<AssetLibraryLoader> _assetLoader;
    Weak<IIconsIntFace> _icons;
    Weak<LanguageObject> _lang;
    Weak<IToolsIntface> _toolBridge;
    int _stageObjectID;
};

} // namespace vistrel

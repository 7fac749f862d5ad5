#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"

namespace vistrel {

class AssetLibraryLoader;

namespace letterPlaatje {

/// The boxes of one word, one per letter group, side by side. Each box takes only the card of its own group, and the
/// row reports after every change whether all its boxes hold a card.
class wordContainer final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double GAP = 3;

    wordContainer(const Ref<AssetLibraryLoader>& assetLibrary, const QString& word, const QStringList& doubles,
                  ObjectContainers::Report onFull, ObjectContainers::Report onNotFull,
                  Callback<void(const QJsonValue& group)> onClick);

    /// In word order.
    const std::vector<Ref<SingleContainer>>& getContainers() const { return _master->containers(); }
    void empty();
    void destroy() override;

private:
    void addContainers(const QString& word);

    Ref<ObjectContainers> _master;
    QStringList _doubles;
    Callback<void(const QJsonValue&)> _onClick;
    Ref<AssetLibraryLoader> _assets;
};

} // namespace letterPlaatje
} // namespace vistrel

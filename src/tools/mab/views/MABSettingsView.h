#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MABViewController;
class ZdRadioGroup;

/// The free mode's settings: wooden or coloured blocks, and the position scheme under them. A choice applies at once.
class MABSettingsView final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit MABSettingsView(MABViewController& controller);

    bool colored() const;
    int positionScheme() const;
    void onBlockTypeChange();
    void onPositionSchemeChange();
    QJsonObject saveState() const;
    /// Outside input: a key that is missing, or holds no choice, leaves its group alone.
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    MABViewController& _controller;
    Ref<ZdRadioGroup> _blockType, _positionScheme;
};

} // namespace vistrel

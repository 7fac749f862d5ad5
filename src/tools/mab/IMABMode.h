#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/mab/models/MABFinishSumModel.h"

#include <QJsonObject>

#include <vector>

namespace vistrel {

class MABBlock;

/// What the view controller asks of every screen with blocks: the free mode and the three practices.
class IMABMode : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// Makes the exercises of a fresh practice and shows the first.
    virtual void continueInit() {}
    /// Keeps a block that was let go over the work area; false leaves it to the caller.
    virtual bool dropBlock(const Ref<MABBlock>& block) = 0;
    /// New exercises and a clear score, or an empty work area.
    virtual void reset() = 0;
    /// Shows finished exercise `currentId` again.
    virtual void setResultData(const std::vector<MABFinishSumModel>& data, int currentId) {}
    virtual void finishedSumLookback() {}
    virtual void loadState(const QJsonObject& data) = 0;
    virtual QJsonObject saveState() const = 0;
    virtual void setBlockType(bool colored) {}
    virtual void setContainerBackground(int selectedId) {}
};

} // namespace vistrel

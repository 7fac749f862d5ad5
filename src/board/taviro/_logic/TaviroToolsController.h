#pragma once

#include "toolFramework/taviro/ITaviroTool.h"

#include <vector>

namespace vistrel {

/// The registered classroom tools and the one active among them. Activation and routing look only at the active
/// model, so a model need not be registered to become active.
class TaviroToolsController final : public virtual Object {
public:
    void add(const Ref<TaviroToolModel>& model) { _tools.push_back(model); }
    /// Takes out the first entry of that model; an active model of the same tool stops being active, unannounced.
    void remove(const Ref<TaviroToolModel>& model);
    /// Makes the model the active one, ending another's activity first.
    void activateTool(const Ref<TaviroToolModel>& model);
    /// Ends the active tool's activity: its flag turns false and it is told.
    void deactivateTool();
    const Ref<TaviroToolModel>& activeTool() const { return _activeTool; }
    const std::vector<Ref<TaviroToolModel>>& tools() const { return _tools; }
    /// Hands a pupil's tool message to the active tool if it carries that tool's id.
    bool tryForwardReceivedToolMessage(const TaviroMessageModel& message);

private:
    std::vector<Ref<TaviroToolModel>> _tools;
    Ref<TaviroToolModel> _activeTool;
};

} // namespace vistrel

#pragma once

#include "toolFramework/taviro/TaviroMessageModel.h"
#include "toolFramework/taviro/TaviroToolModel.h"

namespace vistrel {

/// A tool that runs an activity with the pupils of the classroom group. At most one tool is the active one; it
/// alone hears the pupils' messages of its tool id and the changes of the pupil list.
class ITaviroTool : public virtual Object {
public:
    virtual Ref<TaviroToolModel> taviroToolModel() const = 0;
    /// The model's `taviroActive` has changed and holds the new value: true, the activity may start; false, it ended.
    virtual void onTaviroChanged() = 0;
    /// A pupil's message for this tool's id. Its body holds what the pupil's app sent, the pupil's name among it.
    virtual void onTaviroMessage(const TaviroMessageModel& message) = 0;
    /// A pupil joined, joined again, dropped out or left; empty when the broker named nobody who is listed.
    virtual void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) = 0;
};

} // namespace vistrel

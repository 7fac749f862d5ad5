#pragma once

#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/WeightView.h"

namespace vistrel {

/// The balance on a page, with the ways to hang its weights.
class MomentTest : public ToolTest {
protected:
    void start(const QString& group = "VO")
    {
        UserConfig::targetGroup = group;
        host = placeTool(476);
        advance(0.1s);
    }
    void startFrom(const QJsonObject& state, const QString& group = "VO")
    {
        UserConfig::targetGroup = group;
        host = onceReady(readTool(476, state));
        advance(0.1s);
    }
    Ref<MomentDocClass_476> tool() const { return host->tool().as<MomentDocClass_476>(); }
    const moment::Scene& scene() const { return tool()->toolBuilder()->scene(); }
    Ref<moment::BalanceKnobView> knob(int index) const { return scene().armView->knobs().at(std::size_t(index)); }
    QPointF knobPoint(int index) const { return knob(index)->localToGlobal({}); }
    Ref<moment::WeightView> tableWeight(int mass) const
    {
        for (const auto& weight : scene().weightViewsInventory) {
            if (weight->mass() == mass)
                return weight;
        }
        return {};
    }
    /// Drags a weight of the table so that its hook lands on that stage point, and lets the arm come to rest.
    void dropAt(int mass, QPointF hook, bool settleArm = true)
    {
        const auto source = tableWeight(mass);
        const QPointF grip = centerOf(source);
        drag(grip, hook + (grip - source->localToGlobal({})));
        if (settleArm)
            advance(3.1s);
    }
    void hang(int mass, int knobIndex, bool settleArm = true) { dropAt(mass, knobPoint(knobIndex), settleArm); }
    /// Below the bottom weight of a knob's stack.
    void hangUnder(int mass, int knobIndex)
    {
        const auto lowest = knob(knobIndex)->childWeight->findLowestWeight();
        dropAt(mass, lowest->localToGlobal({0, lowest->completeHeight() - 4}));
    }
    moment::KnobLists lists() const { return scene().armView->lists(); }
    double angle() const { return scene().armView->rotation(); }
    QJsonObject savedState() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }

    Ref<StageObjectTool> host;
};

} // namespace vistrel

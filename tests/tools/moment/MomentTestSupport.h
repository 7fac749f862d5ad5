#pragma once

#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/WeightView.h"

#include <QJsonArray>

namespace vistrel {

/// The balance on a page, with the ways to hang its weights. The services know a teacher of primary education,
/// "ann", and one of secondary education, "vera"; a test signs in as either.
class MomentTest : public ToolTest {
protected:
    void SetUp() override
    {
        QJsonArray users;
        for (const auto& [name, group] : {std::pair{"ann", "EDUP"}, {"vera", "EDUV"}})
            users.append(QJsonObject{{"email", QString(name) + "@school.test"},
                                     {"name", name},
                                     {"password", QString(name) + "-secret"},
                                     {"targetgroup", group}});
        ASSERT_TRUE(services.start(jsonText(QJsonObject{{"users", users}}).toStdString()));
        startBoard();
    }
    /// Signs in as a teacher of that group, keeping the language the test chose.
    void signInAs(const QString& group)
    {
        const QString locale = UserConfig::locale;
        signIn(group == "EDUP" ? "ann" : "vera");
        ASSERT_EQ(UserConfig::targetGroup, group == "EDUP" ? "EDUP" : "EDUV");
        UserConfig::locale = locale;
    }
    void start(const QString& group = "VO")
    {
        signInAs(group);
        host = placeTool(476);
        advance(0.1s);
    }
    void startFrom(const QJsonObject& state, const QString& group = "VO")
    {
        signInAs(group);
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

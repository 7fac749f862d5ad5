#pragma once

#include "board/taviro/_logic/TaviroController.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "boardSupport/ScriptedPupil.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"

namespace vistrel {

/// The board with the classroom connection of the program's own services, whose broker runs on loopback.
class ClassroomToolTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", false);
        logic = app->taviroLogic.as<TaviroVistrelLogic>();
        ASSERT_TRUE(logic);
        const auto address = TaviroVistrelLogic::brokerAddress(Config::Data);
        ASSERT_TRUE(address);
        broker = *address;
    }

    /// A pupil who joins the open group and is listed, as the pupils' page does it.
    Ref<test::Pupil> join(const QString& name, const QJsonObject& details = {})
    {
        auto pupil = make<test::Pupil>(broker, name, details);
        EXPECT_TRUE(waitFor([&] { return pupil->has(2); }));
        pupil->send({32, "j", QJsonObject(), logic->groupCode().remove(' ')});
        EXPECT_TRUE(waitFor([&] { return bool(logic->controller()->users()->getUserByName(name)); }));
        EXPECT_TRUE(waitFor([&] { return pupil->events("controller").size() >= 2; }));
        return pupil;
    }

    /// Opens a group that the pupil joins, and puts the group's code away, as a teacher does before placing a tool.
    void openGroupWith(const QString& name, Ref<test::Pupil>& pupil)
    {
        logic->requestRoom();
        ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
        pupil = join(name);
        // The group's code stands in front until the teacher has seen it.
        ASSERT_TRUE(waitFor([&] { return bool(findByText("Your group is ready")); }));
        click(findByText("OK"));
        advance(1s);
    }

    Ref<TaviroVistrelLogic> logic;
    TaviroIPModel broker{{}, 0, false};
};

} // namespace vistrel

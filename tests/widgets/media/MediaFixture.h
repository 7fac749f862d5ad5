#pragma once

#include "core/config/Config.h"
#include "core/input/MouseInputControler.h"
#include "support/StageTest.h"
#include "support/TestMedia.h"
#include "support/TestServer.h"
#include "widgets/assets/Assets.h"

namespace vistrel {

/// A stage with the pointer router, the icons, and a server as the data service.
class MediaFixture : public StageTest {
protected:
    MediaFixture()
    {
        MouseInputControler::getInstance(stage);
        Config::BASEDATAURL = server.address();
        stage->setColor(QColor(0xCCCCCC));
    }

    TestServer server;
    Ref<Assets> icons = make<Assets>();
};

} // namespace vistrel

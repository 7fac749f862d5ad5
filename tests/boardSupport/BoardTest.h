#pragma once

#include "board/Vistrel.h"
#include "core/config/Config.h"
#include "platform/net/HttpRequest.h"
#include "services/support/ServicesProcess.h"
#include "support/StageTest.h"

namespace vistrel {

/// The real board on the driver's stage, signed in to real services of its own. It leaves the start screen out.
class BoardDriver : public StageDriver {
public:
    struct Options {
        Variant variant = Variant::Desktop;
        QString locale = "en_GB";
        QJsonObject pageParameters;
        /// Keys of the start-up configuration to take in place of the services' own.
        QJsonObject startUp;
    };

    using StageDriver::StageDriver;

    /// Starts the services, with the teachers "ann" and "bob", whose addresses end in "@school.test" and whose
    /// passwords are "ann-secret" and "bob-secret". The arguments go to the program after the test's own.
    void startServices(const QString& locale = "en_GB", const std::vector<std::string>& arguments = {});
    /// Does that if needed, signs ann in and waits for the empty board. Throws if it does not come.
    void startBoard(const Options& options);
    void startBoard() { startBoard({}); }
    /// Fills UserConfig as the start screen does.
    void signIn(const QString& name);
    /// Waits for the end of a load; false after "VistrelLoadError".
    bool awaitLoad();
    /// Sends the request and waits for its reply, read as JSON. Throws if it does not come.
    QJsonObject fetch(const HttpRequest& request);
    /// Waits until no request and no background work is under way.
    void awaitReplies();
    /// Types a title and a description into the save form of the file browser.
    void fillSaveForm(const QString& title);

    test::ServicesProcess services;
    Ref<Vistrel> app;
};

/// A test that starts on the empty desktop board. For another variant or locale, override SetUp().
class BoardTest : public testing::Test, public BoardDriver {
protected:
    void SetUp() override { startBoard(); }
};

} // namespace vistrel

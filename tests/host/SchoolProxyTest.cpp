#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/taviro/_logic/TaviroController.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "boardSupport/ProgramTest.h"
#include "boardSupport/ScriptedPupil.h"
#include "boardSupport/TlsFront.h"
#include "core/config/PreferenceManager.h"
#include "platform/net/TcpClient.h"
#include "platform/system/LocalStore.h"
#include "services/support/LoopbackSocket.h"

#include <QSslCertificate>
#include <QSslConfiguration>

using namespace vistrel;

namespace {

/// The school's set-up: the services on a plain port behind a TLS proxy that shows a certificate of the school's own
/// authority, and hand out the proxy's address. Boards and pupils reach them through it alone, over https and wss.
class SchoolProxyTest : public ProgramTest {
protected:
    void SetUp() override
    {
        LocalStore("vistrelSavedLang").setValue("locale", "en_gb");
        proxy = std::make_unique<TlsFront>(_plainPort.port());
        // The school puts its authority among the computer's trusted ones.
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificates(QSslCertificate::fromData(proxy->authority()));
        QSslConfiguration::setDefaultConfiguration(trusted);
        TcpClient::addTrustedRoots(proxy->authority());
        publicAddress = QString("https://localhost:%1/").arg(proxy->port("localhost"));
    }
    /// The services behind the proxy, and the program on them; the arguments go to the services too.
    void launchBehindProxy(std::vector<std::string> arguments = {})
    {
        arguments.insert(arguments.end(), {"--port", std::to_string(_plainPort.port()), "--public-address",
                                           publicAddress.toStdString()});
        startServices("en_GB", arguments);
        launch({.services = publicAddress + "preloader/desktop/"});
        startAs("ann");
        PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", false);
        logic = app->taviroLogic.as<TaviroVistrelLogic>();
        ASSERT_TRUE(logic);
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(_before); }

    auto objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }

    std::unique_ptr<TlsFront> proxy;
    QString publicAddress;
    Ref<TaviroVistrelLogic> logic;

private:
    /// Held until the services listen on it, who come after the proxy that leads to it.
    vistrel::test::HeldPort _plainPort;
    QSslConfiguration _before = QSslConfiguration::defaultConfiguration();
};

TEST_F(SchoolProxyTest, ABoardSignsInSavesAndOpensAGroupThatAPupilJoins)
{
    launchBehindProxy();
    for (const QString& address : {Config::BASEDATAURL, Config::MEDIAQUERYURL})
        EXPECT_TRUE(address.startsWith(publicAddress)) << address.toStdString();

    choose(findByName("writing"));
    drag({300, 300}, {450, 390});
    rest();
    saveAs("Through the proxy");
    app->logoutUser();
    rest();
    startAs("ann");
    open("Through the proxy");
    EXPECT_EQ(objects().size(), 1u);

    const auto broker = TaviroVistrelLogic::brokerAddress(Config::Data);
    ASSERT_TRUE(broker);
    EXPECT_EQ(WebsocketFactory::url(*broker), QString("wss://localhost:%1").arg(proxy->port("localhost")));
    logic->requestRoom();
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    const auto pupil = make<test::Pupil>(*broker, "Eva");
    ASSERT_TRUE(waitFor([&] { return pupil->has(2); }));
    pupil->send({32, "j", QJsonObject(), logic->groupCode().remove(' ')});
    EXPECT_TRUE(waitFor([&] { return bool(logic->controller()->users()->getUserByName("Eva")); }));
    EXPECT_TRUE(waitFor([&] { return bool(findByText("Your group is ready")); }));
    saveScreenshot("proxy-group");
}

/// A classroom server behind a proxy whose certificate was made by an authority that the school does not trust, or that
/// names another host.
class ClassroomCertificateTest : public SchoolProxyTest, public testing::WithParamInterface<bool> {};

TEST_P(ClassroomCertificateTest, IsNamedWithItsHostAndNoGroupIsSaidToBeLost)
{
    const bool otherName = GetParam();
    const TlsFront stranger(freeLoopbackPort());
    const int port = otherName ? proxy->port("other.test") : stranger.port("localhost");
    launchBehindProxy({"--taviro-address", QString("wss://localhost:%1").arg(port).toStdString()});
    logic->requestRoom();
    const QString told = otherName ? "The server's certificate is for another name: localhost"
                                   : "The server's certificate is not trusted: localhost";
    EXPECT_TRUE(waitFor([&] { return bool(findByText(told)); })) << shownTexts().join(" | ").toStdString();
    EXPECT_FALSE(findByText("Connection to the group lost"));
    advance(2s);
    saveScreenshot(otherName ? "proxy-classroom-other-name" : "proxy-classroom-untrusted");
}

INSTANTIATE_TEST_SUITE_P(, ClassroomCertificateTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ForAnotherName" : "NotTrusted"; });

} // namespace

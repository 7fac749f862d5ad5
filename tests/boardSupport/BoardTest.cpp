/*
 * Brings up a real board for a test in a fixed order: services, configuration, signed-in teacher,
 * board, end of load. HTTP replies and load events arrive through callbacks that fill an optional,
 * and the driver waits until it holds a value. A failed start throws, so a test doesn't run on
 * against a half-built board.
 */
#include "boardSupport/BoardTest.h"

#include "core/config/UserConfig.h"
#include "core/events/VistrelEvents.h"
#include "host/DesktopHost.h"
#include "modules/Modules.h"
#include "platform/data/Json.h"
#include "platform/net/HttpTransfer.h"
#include "platform/system/HostingPage.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/view/FileInfoEditView.h"

namespace vistrel {

namespace {

QJsonObject fetchFrom(StageDriver& driver, const HttpRequest& request)
{
    // The optional tells "no reply yet" from a reply with an empty body, which ends the wait too.
    std::optional<QByteArray> body;
    HttpTransfer::start(request, {{unowned, [&](const HttpReply& reply) { body = reply.body; }}});
    if (!driver.waitFor([&] { return body.has_value(); }, 120s))
        throw std::runtime_error("The services do not answer");
    return parseJson(*body).toObject();
}

} // namespace

void BoardDriver::startServices(const QString& locale, const std::vector<std::string>& arguments)
{
    QJsonArray users;
    for (const QString name : {"ann", "bob"})
        users.append(QJsonObject{{"email", name + "@school.test"},
                                 {"name", name.left(1).toUpper() + name.mid(1)},
                                 {"password", name + "-secret"},
                                 {"locale", locale}});
    if (!services.start(jsonText(QJsonObject{{"users", users}}).toStdString(), arguments))
        throw std::runtime_error("The services do not start");
}

void BoardDriver::signIn(const QString& name)
{
    const QString address = QString::fromStdString(services.origin()) + "/en_gb/user/login";
    UserConfig::fillWithJSON(fetchFrom(
        *this, HttpRequest::post(address, {{"username", name + "@school.test"}, {"password", name + "-secret"}})));
}

void BoardDriver::startBoard(const Options& options)
{
    if (!services.pid())
        startServices(options.locale);
    Config::useVariant(options.variant);
    registerModules();
    const QString prefix = QString::fromStdString(services.prefix());
    QJsonObject startUp = fetchFrom(*this, {prefix + "8.1"})["result"].toObject();
    startUp["version"] = "8.1";
    startUp["pageParameters"] = options.pageParameters;
    // These go in last, so a test can replace even the version and the page parameters set just
    // above.
    for (const QString& key : options.startUp.keys())
        startUp[key] = options.startUp[key];
    signIn("ann");

    const bool desktop = options.variant == Variant::Desktop, web = options.variant == Variant::Web;
    if (web)
        HostingPage::attach(stage);
    app = stage->addChildAt(make<Vistrel>(), 0);
    app->initFromPreloader(desktop ? Devices::DESKTOP
                           : web   ? Devices::WEB
                                   : Devices::ANDROID,
                           startUp, desktop ? make<DesktopHost>(stage, nullptr, prefix) : nullptr);
    if (!awaitLoad())
        throw std::runtime_error("The board does not load. " + takeUncaughtErrors().join("; ").toStdString());
    advance(100ms);
}

QJsonObject BoardDriver::fetch(const HttpRequest& request)
{
    return fetchFrom(*this, request);
}

bool BoardDriver::awaitLoad()
{
    std::optional<bool> loaded;
    // Stands for both listeners, so that one call can remove them. They write to a local variable
    // and must be gone before this method returns.
    const auto listener = make<Object>();
    app->addEventListener(VistrelLoadEvent::COMPLETE, {listener, [&] { loaded = true; }});
    app->addEventListener(VistrelLoadEvent::LOADERROR, {listener, [&] { loaded = false; }});
    const bool ended = waitFor([&] { return loaded.has_value(); });
    app->removeEventListeners(listener.get());
    // A wait that runs out leaves the optional empty, so ended has to be tested before it is read.
    return ended && *loaded;
}

void BoardDriver::awaitReplies()
{
    EXPECT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
}

void BoardDriver::fillSaveForm(const QString& title)
{
    const auto form = find<FileInfoEditView>();
    for (const auto& field : findAll<TextField>()) {
        if (!field->acceptsText() || !form->contains(field))
            continue;
        click(field);
        // Selects what the field already holds, so that typing replaces it. For the title
        // "Fractions", a multi-line field gets "About Fractions".
        key('A', Qt::ControlModifier);
        type(field->multiline() ? "About " + title : title);
    }
}

} // namespace vistrel

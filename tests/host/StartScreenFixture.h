/*
 * Prepares a start-screen test on top of ProgramTest and gives it shared steps. SetUp stores the
 * language before the test body runs, so a launch finds it and the English texts that the tests
 * look up are the ones shown. A test then launches, on a TestServer whose answers launchOn
 * composes or on the services that launchForASchool fills, and works the running screen through
 * look and chooseLanguage.
 */
#pragma once

#include "boardSupport/ProgramTest.h"
#include "platform/system/LocalStore.h"
#include "preloader/view/LanguagePicker.h"
#include "support/TestServer.h"

namespace vistrel {

/// The program from its start screen, in British English.
class StartScreenTest : public ProgramTest {
protected:
    void SetUp() override { LocalStore("vistrelSavedLang").setValue("locale", "en_gb"); }

    // Replies and a second of program time come first, so the picture is not taken halfway through
    // a change. Any shown text that contains the warning mark fails the test, whatever the picture
    // is for.
    void look(const QString& name)
    {
        awaitReplies();
        advance(1s);
        EXPECT_THAT(shownTexts().filter("/!\\"), testing::IsEmpty());
        saveScreenshot("start-" + name);
    }
    void chooseLanguage(int index)
    {
        // The first click opens the list and half a second lets it unfold; only then can an item
        // be clicked. The index is a place in the list, not a locale: 6 is German, 8 is Swedish.
        const auto picker = find<preloader::LanguagePicker>();
        click(picker->localToGlobal({100, 12}));
        advance(0.5s);
        click(picker->items().at(index)->view());
    }
    /// Runs the program on a server that gives it a start-up configuration, this language data and, for each address
    /// that contains one of the texts, its reply.
    void launchOn(TestServer& server, const QJsonObject& language, CommandLine commandLine = {},
                  const std::map<QByteArray, QJsonObject>& replies = {})
    {
        // The server keeps this function and calls it after launchOn has returned, so language and
        // replies are copied in. The server itself is held by reference, for its address.
        server.answer = [&server, language, replies](const TestServer::Request& request) -> TestServer::Reply {
            const QJsonObject configuration{
                {"baseDataURL", server.address()},
                {"preloaderLanguageCall", "/lang"},
                {"registerCall", "/register"},
                {"LOCALES", QJsonArray{QJsonObject{{"code", "en_GB"}, {"title", "English"}}}},
                {"defaultLanguage", "en_GB"}};
            QJsonObject reply{{"success", true},
                              {"result", request.target.startsWith("/preloader/")   ? configuration
                                         : request.target.startsWith("/en_gb/lang") ? language
                                                                                    : QJsonObject{}}};
            // A match replaces the whole reply, success and result included, so a text of
            // "/preloader/" swaps the configuration above for another. Where several texts match,
            // the last in the order of the map wins.
            for (const auto& [part, special] : replies) {
                if (request.target.contains(part))
                    reply = special;
            }
            return {QJsonDocument(reply).toJson()};
        };
        // Only the services' address is set here; the caller's other options stay as given.
        commandLine.services = server.address("/preloader/desktop/");
        launch(commandLine);
    }
    void launchForASchool()
    {
        // Nora has not accepted the terms, and the second provider is for Swedish only, so English
        // offers one sign-on and Swedish two.
        ASSERT_TRUE(services.start(R"({
            "users": [{"email": "ann@school.test", "name": "Ann", "password": "ann-secret"},
                      {"email": "new@school.test", "name": "Nora New", "password": "new-secret", "acceptedTerms": false}],
            "providers": [{"name": "here"}, {"name": "elsewhere", "locales": ["sv_SE"]}],
            "schools": [{"code": "OAK", "title": "Oak School", "classes": [{"title": "3a", "login": "PICTURES",
                "pupils": [{"name": "Kim Lee", "password": "7 23"}, {"name": "Mo", "password": "1 2"}]}]},
                        {"code": "ELM", "title": "Elm School", "targetgroup": "EDUV", "classes": [{"title": "1c",
                "login": "PASSWORD", "pupils": [{"name": "Ivo", "password": "ivo-secret"}]}]}]})"));
        launch();
    }
};

} // namespace vistrel

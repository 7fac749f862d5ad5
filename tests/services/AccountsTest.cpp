/*
 * Tests accounts by calling the running services over HTTP: registering, signing in, keys, mailed
 * links, school codes, sign-on pages and the bounds on guessing. Most tests start from the users
 * and schools in importData, and ask user/verify whether a key still counts. A test that needs
 * other limits or another import stops the services and starts them again with new arguments.
 * Mails are read back from the outbox folder in the data folder, and calls from other loopback
 * addresses count as other computers.
 */
#include "services/support/LoopbackSocket.h"
#include "services/support/ServicesFixture.h"

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <poll.h>
#include <regex>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vistrel::test {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& folder)
{
    std::stringstream all;
    // Empty files are skipped for a reason: inserting an empty stream buffer sets the fail bit of
    // the target, and whatever came after it would be lost without notice.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.file_size() > 0)
            all << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    return all.str();
}

class AccountsTest : public ServicesFixture {
protected:
    // Ann is the plain case, New has not accepted the terms and Off is inactive. Kim's password is
    // a row of picture numbers, in which the order counts. PINE exists but has no classes.
    Json importData() const override
    {
        return Json::parse(R"({
            "users": [{"email": "ann@school.test", "name": "Ann", "password": "ann-secret"},
                      {"email": "new@school.test", "name": "New", "password": "new-secret", "acceptedTerms": false},
                      {"email": "off@school.test", "name": "Off", "password": "off-secret", "active": false}],
            "schools": [{"code": "OAK", "title": "Oak", "classes": [
                {"title": "3a", "login": "PICTURES", "pupils": [{"name": "Kim", "password": "7 23"}]}]},
                        {"code": "PINE", "title": "Pine", "classes": []}],
            "providers": [{"name": "school", "action": "POST"}]})");
    }

    Json login(const std::string& name, const std::string& password, Fields more = {}) const
    {
        more.insert({{"username", name + "@school.test"}, {"password", password}});
        return post("/en_gb/user/login", more).json();
    }
    // The id and the key are checked together: success while the key is in force for that very
    // user, status 403 otherwise.
    Json verify(const Login& user) const { return post("//user/verify", {{"id", user.id}, {"key", user.key}}).json(); }
    /// The link of the one mail to that address; fails the test when there is none or more than one.
    std::string mailedLink(const std::string& to) const
    {
        std::vector<std::string> links;
        for (const auto& entry : fs::directory_iterator(services.dataDir() / "outbox")) {
            std::stringstream mail;
            mail << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            std::smatch link;
            const std::string text = mail.str();
            // The line end belongs to the comparison, so that a longer address starting with the
            // same letters does not match. Of the links in a mail the first is taken.
            if (text.starts_with("To: " + to + "\r\n") && std::regex_search(text, link, std::regex("http://\\S+")))
                links.push_back(link.str());
        }
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
        // test goes on with an empty link.
        EXPECT_EQ(links.size(), 1U) << "mails with a link to " << to;
        return links.empty() ? "" : links.front();
    }
};

TEST_F(AccountsTest, ANewUserSignsInAtOnceAndTheAddressIsThenTaken)
{
    // The birth date is a leap day written without leading zeros, and 1980 was a leap year, so it
    // has to be accepted.
    Fields form{{"email", "zoe@school.test"}, {"firstname", "Zoë"},   {"insertion", "van"},       {"lastname", "Dijk"},
                {"birthdate", "1980-2-29"},   {"targettype_id", "1"}, {"password", "zoe-secret"}, {"accept_tc", "1"}};
    EXPECT_EQ(post("//nl_nl/user/register", form).json()["success"], true);
    // The address was registered in small letters: case makes no difference when signing in. The
    // language comes from the path of the registration, nl_nl.
    const Json user = login("ZOE", "zoe-secret")["result"];
    EXPECT_EQ(user["fullname"], "Zoë van Dijk");
    EXPECT_EQ(user["locale"], "nl_NL");
    EXPECT_EQ(post("//nl_nl/user/register", form).json()["status"], 409);
    // Not an address at all, so the answer names the field at fault instead of giving 409.
    form["email"] = "nobody";
    EXPECT_TRUE(post("//nl_nl/user/register", form).json()["result"]["errors"].contains("email"));
}

TEST_F(AccountsTest, AKeyServesItsOwnUserUntilLogoutAndIsStoredNowhere)
{
    const Login ann = signIn();
    EXPECT_EQ(verify(ann)["success"], true);
    // The right key with another id: for id 3 this asks for 30.
    EXPECT_EQ(verify({ann.id + "0", ann.key})["status"], 403);
    // An error report can carry a key in its message and a password in a field. The report has to
    // be stored without either.
    post("/log/error", ann.with({{"message", "failed: /file/open?user_key=" + ann.key}, {"password", "ann-secret"}}));
    const std::string stored = contentsOf(services.dataDir());
    // Shows first that the report was stored at all; without this the two searches below would
    // pass on an empty folder.
    EXPECT_NE(stored.find("failed: /file/open"), stored.npos);
    EXPECT_EQ(stored.find(ann.key), stored.npos);
    EXPECT_EQ(stored.find("ann-secret"), stored.npos);
    get("/en_gb/user/logout?" + ann.query());
    EXPECT_EQ(verify(ann)["status"], 403);
}

/// A guesser is another computer: 127.0.0.2 stands in for one.
constexpr auto stranger = "127.0.0.2";

TEST_F(AccountsTest, WrongPasswordsLockOutTheGuesserButNotTheOwner)
{
    const auto guess = [&](const std::string& password) {
        return postFrom(stranger, "/en_gb/user/login", {{"username", "ann@school.test"}, {"password", password}})
            .json();
    };
    // Four wrong tries give 403 and the fifth gives 429. From then on even the right password is
    // refused from that address, while the owner still gets in from another.
    for (int attempt = 1; attempt < 5; ++attempt)
        EXPECT_EQ(guess("guess")["status"], 403);
    EXPECT_EQ(guess("guess")["status"], 429);
    EXPECT_EQ(guess("ann-secret")["status"], 429);
    EXPECT_EQ(login("ann", "ann-secret")["success"], true);
}

// Behind a tunnel that adds nothing, a guesser who writes a fresh X-Forwarded-For on each call is still one source;
// behind a proxy that the school names, only the address that the proxy added counts.
TEST_F(AccountsTest, AForwardedAddressIsBelievedOnlyFromTheProxyThatTheSchoolNames)
{
    const struct {
        std::vector<std::string> arguments;
        /// The proxy adds the address it saw; a tunnel passes on what the client wrote.
        std::string added;
    } cases[] = {
        {{"--public-address", "https://school.example:8443/"}, ""},
        {{"--public-address", "https://school.example:8443/", "--trusted-proxy", "127.0.0.1"}, ", 10.0.0.7"},
    };
    for (const auto& [arguments, added] : cases) {
        services.kill();
        ASSERT_TRUE(services.start(importData().dump(), arguments));
        std::vector<int> statuses;
        // A reply without a status is counted as 0, so an unexpected success would show up in the
        // list.
        for (int guess = 1; guess <= 6; ++guess)
            statuses.push_back(get("/en_gb/user/login?username=ann%40school.test&password=guess",
                                   {{"X-Forwarded-For", "10.9.0." + std::to_string(guess) + added}})
                                   .json()
                                   .value("status", 0));
        EXPECT_EQ(statuses, (std::vector{403, 403, 403, 403, 429, 429})) << added;
    }
}

// Behind one address, as a school is behind its router, a guesser locks out only the devices that have not signed in
// to the account before: the teacher's own board brings the key it was given then and still gets in. That key is
// bounded as a source is, and one that the account never gave counts for nothing.
TEST_F(AccountsTest, AGuesserAtTheSchoolDoesNotLockTheTeachersOwnBoardOut)
{
    // All these calls come from one address, so only the device key tells the board from the
    // guesser. An empty key stands for a device that has none yet.
    const auto signIn = [&](const std::string& password, const std::string& device) {
        return postFrom(stranger, "/en_gb/user/login",
                        {{"username", "ann@school.test"}, {"password", password}, {"device_key", device}})
            .json();
    };
    const std::string device = signIn("ann-secret", "")["result"].value("deviceKey", "");
    ASSERT_FALSE(device.empty());
    // Five wrong tries without a device key use up the bound of the address, as the next two
    // checks show.
    for (int guess = 0; guess < 5; ++guess)
        signIn("guess", "");
    EXPECT_EQ(signIn("ann-secret", "")["status"], 429);
    // A key of the right kind that was never given out is treated as no key at all.
    EXPECT_EQ(signIn("ann-secret", std::string(32, 'a'))["status"], 429);
    const Json again = signIn("ann-secret", device);
    EXPECT_EQ(again["success"], true);
    EXPECT_EQ(again["result"]["deviceKey"], device) << "a device keeps its key";
    // Wrong tries with the board's own key are counted against that key, so it does not open the
    // way to endless guessing.
    for (int guess = 0; guess < 5; ++guess)
        signIn("guess", device);
    EXPECT_EQ(signIn("ann-secret", device)["status"], 429);
}

TEST_F(AccountsTest, WrongSchoolCodesFromEverywhereSlowOnlyTheWrongAnswers)
{
    services.kill();
    ASSERT_TRUE(services.start(importData().dump(), {"--limit", "slowSchoolCodes=2"}));
    const auto lookUp = [&](const std::string& source, const std::string& code) {
        const auto start = std::chrono::steady_clock::now();
        const Json reply = postFrom(source, "/en_gb/vistrel/getSchool", {{"id", code}}).json();
        return std::pair(reply.value("success", false), std::chrono::steady_clock::now() - start);
    };
    // Three wrong codes pass the limit of two. Each comes from another address, so the bound for a
    // single computer plays no part.
    for (const char* source : {"127.0.0.3", "127.0.0.4", "127.0.0.5"})
        lookUp(source, "ELM");
    EXPECT_GE(lookUp("127.0.0.6", "ASH").second, std::chrono::seconds(1));

    // A right code asked after a wrong one is answered while the wrong one is held, however busy the machine: were
    // right answers slowed too, it would come after.
    const int wrong = connectToLoopback(services.port());
    ASSERT_GE(wrong, 0);
    // Keeps the reading below from hanging for ever if no answer comes.
    const timeval generous{.tv_sec = 60, .tv_usec = 0};
    setsockopt(wrong, SOL_SOCKET, SO_RCVTIMEO, &generous, sizeof generous);
    // The body "id=ASH" is six bytes long, as Content-Length says. Connection: close makes the
    // service end the connection after its answer, which is how the reading loop knows that it has
    // everything.
    const std::string asked =
        "POST /en_gb/vistrel/getSchool HTTP/1.1\r\nHost: localhost\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: 6\r\nConnection: close\r\n\r\nid=ASH";
    ASSERT_EQ(send(wrong, asked.data(), asked.size(), MSG_NOSIGNAL), ssize_t(asked.size()));
    EXPECT_TRUE(lookUp("127.0.0.7", "OAK").first);
    // With a timeout of 0, poll only looks and does not wait; a result of 0 means that nothing has
    // arrived yet.
    pollfd held{.fd = wrong, .events = POLLIN, .revents = 0};
    EXPECT_EQ(poll(&held, 1, 0), 0) << "the wrong code asked first was answered first";
    std::string answer;
    std::array<char, 4096> piece{};
    // Ends at 0, when the other side has closed, and at -1, on an error or after the timeout.
    for (ssize_t read = 0; (read = recv(wrong, piece.data(), piece.size(), 0)) > 0;)
        answer.append(piece.data(), std::size_t(read));
    close(wrong);
    EXPECT_NE(answer.find("No school has this code."), std::string::npos) << answer;
}

TEST_F(AccountsTest, AFullOutboxRefusesEveryResetAlike)
{
    services.kill();
    // Room for one mail, which the first reset takes. After that a known and an unknown address
    // get the same 503, so a full outbox does not tell which accounts exist.
    ASSERT_TRUE(services.start(importData().dump(), {"--limit", "outboxMails=1"}));
    const auto reset = [&](const std::string& address) {
        return post("//en_gb/user/passwordForgotten", {{"email", address}}).json();
    };
    EXPECT_EQ(reset("ann@school.test")["success"], true);
    EXPECT_EQ(reset("new@school.test")["status"], 503);
    EXPECT_EQ(reset("nobody@school.test")["status"], 503);
}

TEST_F(AccountsTest, ASchoolSetsItsOwnBounds)
{
    services.kill();
    // With a bound of 2 the second wrong password already gives 429, just as the fifth does where
    // no limit is given. Each bound has its own --limit.
    ASSERT_TRUE(services.start({}, {"--limit", "wrongPasswords=2", "--limit", "lockMinutes=1"}));
    EXPECT_EQ(login("ann", "guess")["status"], 403);
    EXPECT_EQ(login("ann", "guess")["status"], 429);
    services.kill();
    // A bound of zero, one without a value and an unknown name: each must keep the services from
    // starting, rather than be passed over.
    for (const char* wrong : {"wrongPasswords=0", "wrongPasswords", "guesses=3"})
        EXPECT_FALSE(services.start({}, {"--limit", wrong})) << wrong;
    ASSERT_TRUE(services.start());
}

TEST_F(AccountsTest, ManyLoginsFromOneComputerAreRefusedRatherThanQueued)
{
    services.kill();
    ASSERT_TRUE(services.start(importData().dump(), {"--limit", "signInsPerSource=4"}));
    // Declared before the threads, which add to it, so that it outlives them if the test ends
    // early.
    std::atomic<int> refused = 0;
    std::vector<std::jthread> flood;
    flood.reserve(24);
    for (int login = 0; login < 24; ++login)
        flood.emplace_back([&, login] {
            const Json reply =
                postFrom(stranger, "/en_gb/user/login",
                         {{"username", "nobody" + std::to_string(login) + "@school.test"}, {"password", "guess"}})
                    .json();
            refused += reply["status"] == 429;
        });
    // Asked while the flood may still be running, and from another address: the bound is kept for
    // each source.
    EXPECT_EQ(login("ann", "ann-secret")["success"], true);
    // Destroying a jthread joins it, so after this line all replies are counted. Reading the count
    // earlier could miss some.
    flood.clear();
    // How many calls overlap depends on the machine, so no exact number is asked for.
    EXPECT_GT(refused, 0);
}

TEST_F(AccountsTest, NewTermsMustBeAccepted)
{
    // The password is right, but sign-in stops with 402 until accept_tc is sent. The last login
    // goes without it and shows that the acceptance was stored.
    const Json asked = login("new", "new-secret");
    EXPECT_EQ(asked["status"], 402);
    EXPECT_EQ(asked["result"]["user"]["fullname"], "New");
    EXPECT_EQ(login("new", "new-secret", {{"accept_tc", "1"}})["success"], true);
    EXPECT_EQ(login("new", "new-secret")["success"], true);
}

TEST_F(AccountsTest, AForgottenPasswordIsSetOnceThroughTheMailedLink)
{
    const Login before = signIn();
    post("//en_gb/user/passwordForgotten", {{"email", "ann@school.test"}});
    const std::string link = mailedLink("ann@school.test");
    post(link, {{"password", "fresh-secret"}});
    // The same link a second time. That the password from the first use still works shows that
    // this one changed nothing.
    post(link, {{"password", "stolen-link"}});
    EXPECT_EQ(login("ann", "fresh-secret")["success"], true);
    // Setting a new password also ends the keys given out under the old one.
    EXPECT_EQ(verify(before)["status"], 403);
}

TEST_F(AccountsTest, APasswordResetTellsNoOneWhetherAnAccountExists)
{
    const auto reset = [&](const std::string& address) {
        // The body is kept as text, so that any difference between the answers shows, not just one
        // in the fields that a test thinks of.
        return post("//en_gb/user/passwordForgotten", {{"email", address}}).body;
    };
    const auto known = reset("ann@school.test");
    EXPECT_EQ(reset("nobody@school.test"), known);
    EXPECT_EQ(reset("off@school.test"), known);
    // Even for the inactive account the answer says active, since all three are alike. What
    // differs is the mail: opening its link is what activates the account.
    EXPECT_EQ(Json::parse(known)["result"]["active"], true);
    get(mailedLink("off@school.test"));
    EXPECT_EQ(login("off", "off-secret")["result"]["active"], true) << "an inactive account was mailed its activation";
}

TEST_F(AccountsTest, TheResetConfirmationSaysThatTheLinkWentOutInsteadOfRepeatingTheExplanation)
{
    // Each language is looked at by itself, as one translation could repeat the explanation while
    // the others do not.
    for (const char* locale : {"da_dk", "de_de", "en_gb", "nb_no", "nl_nl", "sv_se"}) {
        const Json texts = get("/" + std::string(locale) + "/vistrel/language").json()["result"];
        EXPECT_NE(texts["subTitlePasswordForgotten1"], texts["passwordForgottenText1"]) << locale;
    }
}

TEST_F(AccountsTest, ResetMailsAreBoundedForEachAccountAndEachComputer)
{
    // All ten are answered with success, yet the outbox count below is three: past the bound for
    // one account, mails are left out without a word.
    for (int mail = 0; mail < 10; ++mail)
        EXPECT_EQ(
            postFrom(stranger, "//en_gb/user/passwordForgotten", {{"email", "ann@school.test"}}).json()["success"],
            true);
    // The eleventh call from one computer is refused openly, even for an account that has had no
    // mail yet.
    EXPECT_EQ(postFrom(stranger, "//en_gb/user/passwordForgotten", {{"email", "new@school.test"}}).json()["status"],
              429);
    EXPECT_EQ(std::distance(fs::directory_iterator(services.dataDir() / "outbox"), fs::directory_iterator()), 3);
    // The same account asked for from another address does get its mail, which makes four.
    post("//en_gb/user/passwordForgotten", {{"email", "new@school.test"}});
    EXPECT_EQ(std::distance(fs::directory_iterator(services.dataDir() / "outbox"), fs::directory_iterator()), 4);
}

TEST_F(AccountsTest, TheProfilePageChangesAPasswordForWhoeverKnowsTheOldOne)
{
    const std::string address = startUpConfiguration()["editProfileURL"];
    // The wrong old password must change nothing: signIn on the next line still has to work.
    post(address, {{"email", "ann@school.test"}, {"password", "guess"}, {"new_password", "stolen"}});
    const Login before = signIn();
    EXPECT_EQ(verify(before)["success"], true);
    post(address, {{"email", "ann@school.test"}, {"password", "ann-secret"}, {"new_password", "fresh-secret"}});
    EXPECT_EQ(login("ann", "fresh-secret")["success"], true);
    // As with a reset by mail, the change ends keys that were given out before.
    EXPECT_EQ(verify(before)["status"], 403);
}

TEST_F(AccountsTest, SchoolCodesCannotBeTriedOneAfterAnotherFromOneComputer)
{
    const auto lookUp = [&](const std::string& source, const std::string& code) {
        return postFrom(source, "/en_gb/vistrel/getSchool", {{"id", code}}).json();
    };
    // A class that mistypes the code now and then stays well below the bound.
    for (int guess = 0; guess < 30; ++guess)
        EXPECT_EQ(lookUp(stranger, std::to_string(guess))["status"], 404);
    // After 30 wrong codes the right one is refused too, because this computer had not found it
    // before. Another computer is not affected.
    EXPECT_EQ(lookUp(stranger, "OAK")["status"], 429);
    EXPECT_EQ(lookUp("127.0.0.1", "OAK")["success"], true);
}

// Behind a school's one address, a pupil who tries wrong codes shuts out the codes not found from there before, but
// not the school's own: the rest of the school still enters it.
TEST_F(AccountsTest, WrongSchoolCodesBehindTheSchoolsAddressLeaveItsOwnCodeOpen)
{
    const std::string school = "127.0.0.40";
    const auto lookUp = [&](const std::string& code) {
        return postFrom(school, "/en_gb/vistrel/getSchool", {{"id", code}}).json();
    };
    // Has to come before the guesses: a code found from this address is what stays open
    // afterwards.
    EXPECT_EQ(lookUp("OAK")["success"], true);
    // Forty is well past the 30 wrong codes after which an address is stopped.
    for (int guess = 0; guess < 40; ++guess)
        lookUp("GUESS" + std::to_string(guess));
    EXPECT_EQ(lookUp("GUESS")["status"], 429);
    // The spaces around the code are dropped before it is compared with those found earlier.
    EXPECT_EQ(lookUp(" OAK ")["success"], true);
    EXPECT_EQ(lookUp("PINE")["status"], 429) << "a school that was not found from there";
}

TEST_F(AccountsTest, TheKeyOfAnInactiveAccountOnlyAsksForActivation)
{
    // Signing in to an inactive account does give an id and a key, but verify refuses that key.
    const Json inactive = login("off", "off-secret")["result"];
    const Login off{inactive["id"].dump(), inactive["key"]};
    EXPECT_EQ(verify(off)["status"], 403);
    // Nor does the key work as an activation code; otherwise the account could be activated
    // without reading its mail.
    EXPECT_EQ(get("/en_gb/user/activate?key=" + off.key).json()["status"], 403);
    // The one thing this key is good for: it has the activation link mailed, and opening that link
    // activates the account.
    post("//en_gb/user/reactivate", {{"id", off.id}, {"key", off.key}});
    get(mailedLink("off@school.test"));
    EXPECT_EQ(login("off", "off-secret")["result"]["active"], true);
}

TEST_F(AccountsTest, APupilNeedsTheSchoolsKeyAndTheirPictures)
{
    EXPECT_EQ(get("/en_gb/vistrel/getSchool?id=ELM").json()["success"], false);
    const std::string key = get("/en_gb/vistrel/getSchool?id=OAK").json()["result"]["key"];
    // The list of school keys is parted by dots. The unknown key in front is passed over, so group
    // 0 is the school that the real key belongs to.
    const Json school =
        get("/en_gb/vistrel/language?schoolkeys=other." + key).json()["result"]["student_data"]["groups"].at(0);
    // The id is a number in the JSON; dump turns it into the digits that the query needs.
    const std::string id = school["student_groups"].at(0)["students"].at(0)["id"].dump();
    EXPECT_EQ(get("/en_gb/user/studentImageList?user_id=" + id + "&schoolkey=" + key).json()["result"]["list"].size(),
              32u);
    const auto attempt = [&](const std::string& schoolKey, const std::string& pictures) {
        return post("/en_gb/user/studentLogin", {{"user_id", id}, {"schoolkey", schoolKey}, {"password", pictures}})
            .json();
    };
    // First the right pictures with a wrong school key, then the right key with the pictures in
    // the wrong order. Only both right together let the pupil in.
    EXPECT_EQ(attempt("other", "7 23")["status"], 403);
    EXPECT_EQ(attempt(key, "23 7")["status"], 403);
    EXPECT_EQ(attempt(key, "7 23")["result"]["type"], "STUDENT");
}

TEST_F(AccountsTest, ASignOnProviderReturnsWithAKeyThatVerifies)
{
    const std::string address = startUpConfiguration()["SSO"].at(0)["url"];
    // French comes first but is not offered, so German with q=0.9 wins over English with 0.8.
    EXPECT_NE(get(address, {{"Accept-Language", "fr-FR, de-DE;q=0.9, en;q=0.8"}}).body.find("Anmelden"),
              std::string::npos)
        << "in the first of the browser's languages that is offered";
    // A wrong password sends the browser nowhere: there is no address to return to.
    EXPECT_EQ(post(address, {{"email", "ann@school.test"}, {"password", "guess"}}).location, "");
    const std::string back = post(address, {{"email", "ann@school.test"}, {"password", "ann-secret"}}).location;
    std::smatch found;
    // The match holds positions in back, not copies, so back must stay alive while found is used.
    ASSERT_TRUE(std::regex_search(back, found, std::regex("/sso/saml/hop\\?userId=(\\d+)&code=(\\w+)$")));
    EXPECT_EQ(verify({found[1], found[2]})["status"], 403) << "the return address holds no key";
    // The code from the address is traded for the real key in a separate call, and that key then
    // verifies.
    const Json exchanged = post("/user/exchangeCode", {{"code", found[2]}}).json()["result"];
    EXPECT_EQ(exchanged["id"].dump(), found[1]);
    EXPECT_EQ(verify({exchanged["id"].dump(), exchanged["key"]})["success"], true);
    EXPECT_EQ(post("/user/exchangeCode", {{"code", found[2]}}).json()["status"], 403) << "a code serves once";
}

TEST_F(AccountsTest, ToolCountsTakeABoundedList)
{
    // A repeated number, a word, a negative number and a very large one do not make the list fail.
    EXPECT_EQ(post("/user/tools", {{"tool_ids", "5,5,7,x,-1,99999"}}).json()["success"], true);
    std::string many = "5";
    // Adds up to 20,001 numbers in 40,001 characters, which is refused as a whole.
    for (int id = 0; id < 20'000; ++id)
        many += ",5";
    EXPECT_EQ(post("/user/tools", {{"tool_ids", many}}).json()["status"], 400);
}

TEST_F(AccountsTest, ImportedSignOnPagesReplaceTheSamples)
{
    const Json providers = startUpConfiguration()["SSO"];
    // One page, from importData; without an import of pages there are two, as SampleDataTest
    // shows.
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(providers[0]["action"], "POST");
}

/// A data folder that no import has given sign-on pages or an update.
class SampleDataTest : public ServicesFixture {};

TEST_F(SampleDataTest, SignOnPagesAndAnImportedUpdateComeWithTheirPictures)
{
    const Json providers = startUpConfiguration()["SSO"];
    ASSERT_EQ(providers.size(), 2u);
    EXPECT_EQ(providers[0]["action"], "GET");
    EXPECT_EQ(providers[1]["action"], "POST");
    for (const Json& provider : providers)
        EXPECT_EQ(get(provider["icon"]).type, "image/svg+xml");
    // Decoded, the name is "../update": it must not lead from the icons to something else.
    EXPECT_EQ(get("/sso/icon/..%2Fupdate").status, 404);

    // Fetches the texts anew at each call, as they change with the import further on.
    const auto language = [&] { return get("/sv_se/vistrel/language").json()["result"]; };
    Json texts = language();
    EXPECT_EQ(texts["updateType"], 0);
    EXPECT_EQ(get(texts["updateDescription"]["image"]).type, "image/svg+xml");
    // The sample update links to a page that carries its title, so the link leads to something
    // real.
    EXPECT_NE(get(texts["updateLink"]).body.find(texts["updateNewsTitle"].get<std::string>()), std::string::npos);
    services.kill();
    ASSERT_TRUE(services.start(R"({"update": {"type": 2, "link": "https://example.test/get"}})"));
    texts = language();
    EXPECT_EQ(texts["updateType"], 2);
    EXPECT_EQ(texts["updateLink"], "https://example.test/get");
    services.kill();
    // Types 0 and 2 are in use above; an import with type 3 keeps the services from starting.
    EXPECT_FALSE(services.start(R"({"update": {"type": 3}})"));
}

TEST_F(AccountsTest, PreferencesAndProfileComeBackAtTheNextLogin)
{
    const Login ann = signIn();
    const std::string preferences = R"({"viewMode":1})";
    post("/en_GB/user/preferences", ann.with({{"preferences", preferences}}));
    // An opening brace alone is not JSON. It is refused, and the preferences saved before it must
    // still be there at the end.
    EXPECT_EQ(post("/en_GB/user/preferences", ann.with({{"preferences", "{"}})).json()["status"], 400);
    const Json locale = startUpConfiguration()["LOCALES"].at(1);
    const Json changed =
        post("/en_GB/user/profile", ann.with({{"targettype_id", "2"}, {"locale_id", locale["id"].dump()}})).json();
    // The reply to the change and a new login must agree: the first shows what was taken over, the
    // second that it was stored. The preferences come back as the same text, letter for letter.
    for (const Json& reply : {changed, login("ann", "ann-secret")}) {
        EXPECT_EQ(reply["result"]["preferences"], preferences);
        EXPECT_EQ(reply["result"]["targetgroup"], "EDUV");
        EXPECT_EQ(reply["result"]["locale"], locale["code"]);
    }
}

} // namespace
} // namespace vistrel::test

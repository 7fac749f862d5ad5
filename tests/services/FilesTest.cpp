/*
 * Drives the file calls of running services over HTTP: lessons are saved, opened, listed, moved,
 * binned, shared and mailed, and the services are killed, stopped or starved of file space while
 * they work. The helpers add a sign-in to the request and unwrap the JSON reply; reading a lesson
 * takes two requests, one for a content address and one for the bytes behind it. The state under
 * test lives in the services, so the order of calls within a test matters. Where threads count
 * confirmed saves, they are joined before the count is compared with what is stored.
 */
#include "services/support/LoopbackSocket.h"
#include "services/support/ServicesFixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <gmock/gmock.h>
#include <latch>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vistrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FilesTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        ann = signIn();
    }

    Json call(const Login& user, const std::string& request) const
    {
        // The sign-in's query begins with an ampersand, so the request must already hold a
        // question mark and a parameter, as in "open?id=5".
        return get("/en_GB/file/" + request + user.query()).json();
    }
    /// Gives the file's id, or the empty text when it was not saved.
    std::string save(const Login& user, Fields form, const std::string& bytes = "lesson") const
    {
        // These are defaults: insert leaves a field alone that the form already has, so a form
        // with the title "b" keeps it.
        form.insert({{"title", "Sums"}, {"key", "HOME"}, {"file_type_id", "1"}});
        Json reply = upload("/en_GB/file/save", user.with(form), {{"file", "file_data", bytes}}).json();
        // A missing "success" reads as null, which is not true, so an error reply without it also
        // gives the empty text. The id is a JSON number, and dump turns it into the text that
        // later queries need.
        return reply["success"] == true ? reply["result"]["id"].dump() : "";
    }
    std::string open(const Login& user, const std::string& id) const
    {
        // When the open is refused there is no "file" in the reply and at throws, so the test
        // fails here instead of comparing an empty body.
        return get(call(user, "open?id=" + id).at("result").at("file")).body;
    }
    std::vector<std::string> titles(const Login& user, const std::string& query) const
    {
        // Folders come before files whatever the sort order; within each kind the reply's own
        // order is kept, which is what the tests of order rely on.
        const Json folder = call(user, "folder?" + query).at("result");
        std::vector<std::string> found;
        for (const char* kind : {"folders", "files"})
            for (const Json& item : folder.at(kind))
                found.push_back(item["title"]);
        return found;
    }
    std::string addFolder(const std::string& parent, const std::string& title) const
    {
        // The title goes into the query as it is, so the caller must escape it. The folder belongs
        // to ann, and the key that is returned serves as parent_key or key in later calls.
        return call(ann, "addfolder?parent_key=" + parent + "&title=" + title)["result"]["key"];
    }

    // This sign-in outlives a restart on the same data; the tests that start the services with an
    // import sign in again before they use it.
    Login ann;
};

TEST_F(FilesTest, ItsOwnAddressesInALessonFollowANewPort)
{
    // The origin is asked for again after the restart, so the expected text names the new port
    // although the lesson was saved with the old one.
    const auto id = save(ann, {}, services.origin() + "/x");
    services.restartElsewhere();
    EXPECT_EQ(open(ann, id), services.origin() + "/x");
}

std::size_t peakMemoryOf(pid_t process)
{
    // VmHWM is the largest resident memory the process has had so far, in KiB. Its label is six
    // characters long, and stoul skips the blanks before the number and stops at the unit: "VmHWM:
    // 2048 kB" gives 2048 * 1024 = 2097152 bytes. A process whose status cannot be read gives 0.
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

// Readers asking for a large lesson many times at once are sent it from its file: the services' memory does not grow
// with the number of readers.
TEST_F(FilesTest, ALargeLessonReadManyTimesAtOnceIsNotHeldOnceForEachReader)
{
    const std::size_t size = 48 << 20;
    const auto id = save(ann, {}, std::string(size, 'a'));
    ASSERT_FALSE(id.empty());
    const auto address = call(ann, "open?id=" + id).at("result").at("file").get<std::string>();
    // The peak never falls, so it is taken after the save: what the upload itself needed is
    // already in it and is not blamed on the readers.
    const auto before = peakMemoryOf(services.pid());
    std::vector<std::size_t> sizes(12);
    std::vector<std::thread> readers;
    readers.reserve(sizes.size());
    // Each thread writes only its own element and the vector is not resized meanwhile, so no lock
    // is needed. The sizes are compared after the joins.
    for (auto& read : sizes)
        readers.emplace_back([&] { read = get(address).body.size(); });
    for (auto& reader : readers)
        reader.join();
    const auto after = peakMemoryOf(services.pid());
    // Twelve readers with a copy each would need 12 * 48 = 576 MiB; the growth allowed is 4 * 48 =
    // 192 MiB.
    EXPECT_LT(after, before + 4 * size) << "grew by " << (after - before) / (1 << 20) << " MiB from "
                                        << before / (1 << 20);
    EXPECT_THAT(sizes, testing::Each(size));
}

TEST_F(FilesTest, ListsInOrderByPageAndBySearch)
{
    for (const char* title : {"b", "Café", "a"})
        save(ann, {{"title", title}});
    // The title tests three kinds of character in a query: a plus that stays a plus, a Latin-1
    // byte (%E9 for é) and the %u form of JavaScript's escape (%u20AC for €).
    save(ann, {{"title", "map"}, {"file_type_id", "7"}, {"key", addFolder("HOME", "C++%20%E9%u20AC")}});
    // The limit counts files and not folders: the first page holds the folder and two files. The
    // second, page=1, holds the third file and does not repeat the folder. Three files at two a
    // page make the two pages expected below.
    EXPECT_THAT(titles(ann, "key=HOME&order=1&limit=2"), ElementsAre("C++ é€", "a", "b"));
    EXPECT_THAT(titles(ann, "key=HOME&order=1&limit=2&page=1"), ElementsAre("Café"));
    EXPECT_EQ(call(ann, "folder?key=HOME&limit=2")["result"]["num_pages"], 2);
    EXPECT_THAT(titles(ann, "key=SEARCH&context=search&keyword=caf%E9"), ElementsAre("Café"));
    // "a" also occurs in the titles "a" and "Café", but only "map" has type 7. It lies in a
    // subfolder, so this search reaches below HOME.
    EXPECT_THAT(titles(ann, "key=SEARCH&context=search&keyword=a&file_type_ids=7"), ElementsAre("map"));
    // The keyword decodes to "' OR 1--" and must be matched as plain text; read as part of an SQL
    // condition it could list every lesson.
    EXPECT_THAT(titles(ann, "key=SEARCH&context=search&keyword=%27%20OR%201--"), IsEmpty());
    // A search in one folder lists what matches in it, and not its subfolders.
    EXPECT_THAT(titles(ann, "key=HOME&context=search&keyword=zebra"), IsEmpty());
    // The capital A finds small letters too. "map" is absent because it lies in the subfolder.
    EXPECT_THAT(titles(ann, "key=HOME&context=search&keyword=A&order=1"), ElementsAre("a", "Café"));
    EXPECT_THAT(titles(ann, "key=HOME&context=search&order=1&file_type_ids=1"), ElementsAre("a", "b", "Café"));
}

TEST_F(FilesTest, MovesCopiesBinsRestoresAndEmpties)
{
    const auto outer = addFolder("HOME", "outer"), inner = addFolder(outer, "inner");
    const auto id = save(ann, {});
    call(ann, "moveitems?copy=1&ids=" + id + "&parent_key=" + inner);
    // A folder cannot be moved into its own subfolder, which would cut both off from HOME.
    EXPECT_EQ(call(ann, "moveitems?keys=" + outer + "&parent_key=" + inner)["status"], 400);
    // The inner folder, with the lesson's copy in it, leaves the outer one before that is binned,
    // so it must still be listed in HOME afterwards.
    call(ann, "moveitems?copy=0&keys=" + inner + "&parent_key=HOME");
    call(ann, "deleteitems?delete=1&ids=" + id + "&keys=" + outer);
    EXPECT_THAT(titles(ann, "key=HOME"), ElementsAre("inner"));
    call(ann, "deleteitems?delete=0&ids=" + id);
    call(ann, "empty?ids=" + id);
    EXPECT_EQ(open(ann, id), "lesson") << "only what lies in the bin can be emptied";

    call(ann, "deleteitems?delete=1&ids=" + id);
    call(ann, "empty?ids=" + id);
    EXPECT_THAT(titles(ann, "key=DELETED"), IsEmpty());
    // The original is gone for good by now, so the copy opens only if it does not depend on it.
    EXPECT_EQ(open(ann, call(ann, "folder?key=" + inner)["result"]["files"].at(0)["id"].dump()), "lesson");
}

TEST_F(FilesTest, AnotherUserGetsInOnlyByAShareKeyAndOnlyToRead)
{
    const auto bob = signIn("bob");
    const auto folder = addFolder("HOME", "private");
    const auto id = save(ann, {{"key", folder}});
    // Either status will do, as long as bob gets nothing. A reply without a status counts as 0 and
    // fails. The last request offers the lesson's plain id where a share key is expected.
    for (const std::string& request :
         {"open?id=" + id, "info?id=" + id, "share?id=" + id, "folder?key=" + folder, "favorite?value=1&id=" + id,
          "rating?rating=20&id=" + id, "deleteitems?delete=1&ids=" + id,
          "moveitems?copy=1&parent_key=HOME&keys=" + folder, "renamefolder?title=x&key=" + folder, "getkey?key=" + id})
        EXPECT_THAT(call(bob, request).value("status", 0), testing::AnyOf(403, 404)) << request;
    // Ann's id with bob's key: the two must belong together.
    EXPECT_EQ(call({ann.id, bob.key}, "open?id=" + id)["status"], 403);
    EXPECT_THAT(titles(bob, "key=SEARCH&context=search&keyword=sums"), IsEmpty());

    const std::string link = call(ann, "share?id=" + id)["result"]["url"];
    // The share key is what follows the first equals sign of the link. Once bob has presented it
    // he can open the lesson by its id, which was refused above, but saving is still refused.
    EXPECT_EQ(call(bob, "getkey?key=" + link.substr(link.find('=') + 1))["result"]["is_owner"], false);
    EXPECT_EQ(save(bob, {{"id", id}}, "vandalised"), "");
    EXPECT_EQ(open(bob, id), "lesson");
    call(bob, "favorite?value=1&id=" + id);
    EXPECT_THAT(titles(bob, "key=FAVORITE"), ElementsAre("Sums"));
    EXPECT_THAT(titles(ann, "key=FAVORITE"), IsEmpty());
    call(ann, "rating?rating=100&id=" + id);
    // The rating is the mean over the users: (100 + 60) / 2 = 80.
    EXPECT_EQ(call(bob, "rating?rating=60&id=" + id)["result"]["rating"], 80);
}

TEST_F(FilesTest, ASaveFromAVersionThatIsNoLongerTheNewestIsRefused)
{
    const auto id = save(ann, {});
    const Json opened = call(ann, "open?id=" + id)["result"];
    const std::string version = opened["version"].dump();
    // Every save made through this names the version that was opened at the start, however many
    // have been stored since; only the saver and the content differ.
    const auto saveFrom = [&](const std::string& saver, const std::string& content) {
        return upload("/en_GB/file/save",
                      ann.with({{"id", id},
                                {"version", version},
                                {"saver", saver},
                                {"title", "Sums"},
                                {"key", "HOME"},
                                {"file_type_id", "1"}}),
                      {{"file", "file_data", content}})
            .json();
    };
    EXPECT_EQ(saveFrom("first", "first board")["result"]["version"], opened["version"].get<int>() + 1);
    // With 5 as the opened version, the first board has just stored 6, so the second, which still
    // names 5, is refused and must not overwrite it.
    EXPECT_EQ(saveFrom("second", "second board")["status"], 409);
    EXPECT_EQ(open(ann, id), "first board");
    // The first board never heard its answer, so it still names the version it opened: the newest is its own.
    EXPECT_EQ(saveFrom("first", "first board again")["result"]["version"], opened["version"].get<int>() + 2);
    EXPECT_EQ(save(ann, {{"id", id}}, "a board that names no version"), id);
    EXPECT_EQ(open(ann, id), "a board that names no version");
    // The newest version is now one saved without a saver's name. The first board's old version
    // was accepted above only because the newest was its own, and that no longer holds.
    EXPECT_EQ(saveFrom("first", "first board, late")["status"], 409);
    EXPECT_EQ(open(ann, id), "a board that names no version");
}

TEST_F(FilesTest, ALessonIsFoundByTheCopyThatSavedItOnlyByItsOwnerAndNotInTheBin)
{
    const auto bob = signIn("bob");
    // Gives the id and title found, such as "7 Sums", or the reply's status as text, so that one
    // comparison covers both outcomes.
    const auto savedBy = [&](const Login& user, const std::string& saver) {
        const Json reply = call(user, "savedby?saver=" + saver);
        return reply["success"] == true
                   ? reply["result"]["id"].dump() + " " + reply["result"]["title"].get<std::string>()
                   : reply["status"].dump();
    };
    const auto first = save(ann, {{"saver", "board1"}});
    const auto second = save(ann, {{"saver", "board1"}, {"title", "Sums again"}});
    save(ann, {{"saver", "board2"}});
    EXPECT_EQ(savedBy(ann, "board1"), second + " Sums again") << "the newest that it saved";
    EXPECT_EQ(savedBy(bob, "board1"), "404");
    EXPECT_EQ(savedBy(ann, ""), "404");
    EXPECT_EQ(savedBy(ann, "board3"), "404");
    call(ann, "deleteitems?delete=1&ids=" + second);
    // With the newer lesson in the bin, the search falls back to the earlier one by the same
    // saver.
    EXPECT_EQ(savedBy(ann, "board1"), first + " Sums");
}

TEST_F(FilesTest, AContentAddressEndsWhenTheLessonIsNoLongerTheReadersToRead)
{
    const auto bob = signIn("bob");
    get("/en_GB/user/acceptCc?x=1" + ann.query());
    const auto id = save(ann, {{"key", "COMMUNITY"}});
    // Asks for an address anew at each call, for bob; the tests below keep the earlier ones to see
    // when they end.
    const auto address = [&] { return call(bob, "open?id=" + id).at("result").at("file").get<std::string>(); };
    const std::string before = address();
    EXPECT_EQ(get(before).body, "lesson");
    call(ann, "moveitems?copy=0&ids=" + id + "&parent_key=HOME");
    EXPECT_EQ(get(before).status, 404) << "withdrawn from the community";
    EXPECT_EQ(open(ann, id), "lesson");

    call(ann, "moveitems?copy=0&ids=" + id + "&parent_key=COMMUNITY");
    const std::string again = address();
    EXPECT_EQ(get(again).body, "lesson");
    const auto own = call(ann, "open?id=" + id).at("result").at("file").get<std::string>();
    call(ann, "deleteitems?delete=1&ids=" + id);
    EXPECT_EQ(get(again).status, 404) << "binned";
    EXPECT_EQ(get(own).status, 404) << "binned, for its owner too";
    call(ann, "deleteitems?delete=0&ids=" + id);
    // The same address as before works again, so binning suspends it and does not use it up.
    EXPECT_EQ(get(own).body, "lesson") << "restored";

    // An address lasts no longer than the sign-in that it was given to.
    const std::string bobs = address();
    // The new password ends ann's sign-in, and with it the address held in own. From here on her
    // old login is of no use, so she signs in below with the new password.
    post("/en_GB/user/edit",
         {{"email", "ann@school.test"}, {"password", "ann-secret"}, {"new_password", "new-secret"}});
    EXPECT_EQ(get(own).status, 404) << "the owner's password changed";
    EXPECT_EQ(get(bobs).body, "lesson") << "another reader's sign-in still holds";
    get("/en_GB/user/logout?x=1" + bob.query());
    EXPECT_EQ(get(bobs).status, 404) << "signed out";

    // Bob was signed out above and needs a new sign-in for a fresh address.
    const auto last = call(signIn("bob"), "open?id=" + id).at("result").at("file").get<std::string>();
    const auto user = post("/en_gb/user/login", {{"username", "ann@school.test"}, {"password", "new-secret"}}).json();
    const Login mine{user["result"]["id"].dump(), user["result"]["key"]};
    // Binning comes first because emptying passes over lessons that are not in the bin.
    call(mine, "deleteitems?delete=1&ids=" + id);
    call(mine, "empty?ids=" + id);
    EXPECT_EQ(get(last).status, 404) << "deleted";
}

TEST_F(FilesTest, MailsOfSharedLessonsAreBoundedForEachAccount)
{
    const auto id = save(ann, {});
    std::string addresses = "a0@school.test";
    // Makes a0 to a99, a hundred addresses for one call. Two calls come to 200 mails and are
    // accepted; a third would make 300 and is refused.
    for (int address = 1; address < 100; ++address)
        addresses.append(",a").append(std::to_string(address)).append("@school.test");
    const std::string share = "sharemail?id=" + id + "&emails=" + addresses;
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(call(ann, share)["success"], true);
    EXPECT_EQ(call(ann, share)["status"], 429);
}

// A call is refused by the first bound it meets and counted by none: the teacher's hour is not spent by calls that her
// school's address or a full outbox refused. A full outbox is the services' trouble, not too many mails of hers.
TEST_F(FilesTest, ASharedLessonsMailsRefusedByOneBoundSpendNoOther)
{
    services.kill();
    // The bounds are small enough to be met one at a time: three mails for an account, two for a
    // source address, four waiting in the outbox. The steps below depend on each other's counts,
    // so their order matters.
    ASSERT_TRUE(services.start(importData().dump(), {"--limit", "shareMailsPerAccount=3", "--limit",
                                                     "shareMailsPerSource=2", "--limit", "outboxMails=4"}));
    ann = signIn();
    const auto id = save(ann, {});
    const auto share = [&](const std::string& source, const std::string& addresses) {
        return postFrom(source, "/en_GB/file/sharemail", ann.with({{"id", id}, {"emails", addresses}})).json();
    };
    EXPECT_EQ(share("127.0.0.2", "a@school.test,b@school.test")["success"], true);
    EXPECT_EQ(share("127.0.0.2", "c@school.test")["status"], 429) << "the source's two are spent";
    // Two mails and this one make the account's three. Had the refused call been counted, the
    // account would already have been full.
    EXPECT_EQ(share("127.0.0.3", "c@school.test")["success"], true) << "the refused call cost the account nothing";
    EXPECT_EQ(share("127.0.0.4", "d@school.test")["status"], 429) << "the account's three are spent";

    const Login bob = signIn("bob");
    const auto bobs = save(bob, {});
    Json answer = postFrom("127.0.0.5", "/en_GB/file/sharemail",
                           bob.with({{"id", bobs}, {"emails", "e@school.test,f@school.test"}}))
                      .json();
    // Three mails are waiting and bob wants two more, which makes five against a bound of four.
    // The call is refused whole: the one mail that would fit is not sent either.
    EXPECT_EQ(answer["status"], 503) << "one mail's room is left in the outbox";
    EXPECT_EQ(answer["message"], "Too many mails are waiting to be sent; try again later.");
    // One mail fills the outbox exactly. Had the refusal spent the source's two, this would be
    // answered with 429.
    EXPECT_EQ(postFrom("127.0.0.5", "/en_GB/file/sharemail", bob.with({{"id", bobs}, {"emails", "e@school.test"}}))
                  .json()["success"],
              true)
        << "the refusal spent none of the source's mails";
}

TEST_F(FilesTest, AKillDuringSavesLeavesTheLastConfirmedVersionOrALaterOneWhole)
{
    // Each version is one letter repeated, so a mixture of two neighbouring versions equals
    // neither of them. The letters repeat after 50 versions.
    const auto version = [](int number) { return std::string(300'000, char('A' + number % 50)); };
    const auto id = save(ann, {}, version(0));
    for (int round = 1; round <= 4; ++round) {
        int confirmed = 0;
        // Opens after as many confirmed saves as the round's number, so the kill comes while the
        // saver is busy and has something to lose.
        std::latch underWay(round);
        std::thread saver([&] {
            // Saves without pause until one fails, which the kill brings about. The latch is
            // counted down for the first saves only, since counting it below zero is undefined.
            while (!save(ann, {{"id", id}}, version(confirmed + 1)).empty())
                if (++confirmed <= round)
                    underWay.count_down();
            // If the saves fail early, the rest is counted down here, or the wait would never end:
            // in round 3 with one save confirmed, that is 2.
            underWay.count_down(std::max(round - confirmed, 0));
        });
        underWay.wait();
        // Further round trips let the kill fall at another moment of a save each time.
        for (int trip = 0; trip < round; ++trip)
            startUpConfiguration();
        services.kill();
        // The count is a plain int written by the saver's thread; only after the join may it be
        // read.
        saver.join();
        ASSERT_GE(confirmed, round);
        ASSERT_TRUE(services.start());
        const std::string stored = open(ann, id);
        // The kill can fall after a save was stored and before its answer arrived, so the version
        // after the last confirmed one is right too.
        EXPECT_TRUE(stored == version(confirmed) || stored == version(confirmed + 1));
    }
    services.kill();
    // Half a blob, and half an upload that was still arriving.
    for (const auto* folder : {"blobs/ab", "uploads"}) {
        // Written while the services are down, so that the next start is what meets them.
        const auto leftover = services.dataDir() / folder / "0123456789abcdef0123456789abcdef.part";
        std::filesystem::create_directories(leftover.parent_path());
        std::ofstream(leftover) << "half a lesson";
    }
    ASSERT_TRUE(services.start());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(services.dataDir()))
        EXPECT_NE(entry.path().extension(), ".part") << "unfinished writes are swept at the start";
}

// Told to stop while boards save and slow uploads trickle in, the services end within a system's usual patience:
// every save that was answered is stored, and no half file is left behind.
TEST_F(FilesTest, AStopDuringSavesAndSlowUploadsEndsSoonAndKeepsWhatWasAnswered)
{
    const auto version = [](int number) { return std::string(300'000, char('A' + number % 50)); };
    const auto id = save(ann, {}, version(0));
    std::vector<int> uploads;
    const std::string boundary = "cut";
    const auto field = [&](const std::string& name, const std::string& value) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    // The form is written by hand so that it can stop in the middle of the file: the last part is
    // opened and never closed.
    std::string body = field("user_id", ann.id) + field("user_key", ann.key) + field("title", "Big") +
                       field("key", "HOME") + field("file_type_id", "1") + "--" + boundary +
                       "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"file_data\"\r\n\r\n";
    body += std::string(5 << 20, 'x');
    for (int upload = 0; upload < 3; ++upload) {
        const int socket = connectToLoopback(services.port());
        ASSERT_GE(socket, 0);
        const auto head =
            "POST /en_GB/file/save HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=" + boundary +
            "\r\nContent-Length: 60000000\r\n\r\n";
        // Without MSG_NOSIGNAL, a send to a connection that the services have closed would end the
        // test program with SIGPIPE.
        ASSERT_EQ(::send(socket, head.data(), head.size(), MSG_NOSIGNAL), std::ssize(head));
        // About 5 MiB follow a head that promises 60,000,000 bytes, so the services are left
        // waiting for the rest.
        ASSERT_EQ(::send(socket, body.data(), body.size(), MSG_NOSIGNAL), std::ssize(body));
        uploads.push_back(socket);
    }
    // The thread below loops until this is set, and its destructor joins it; if the flag stayed
    // false, the test would never return.
    std::atomic<bool> stopped = false;
    std::jthread trickle([&] {
        while (!stopped) {
            // Four bytes every half second keep the uploads from falling idle. MSG_DONTWAIT keeps
            // one full connection from holding up the others.
            for (const int socket : uploads)
                ::send(socket, "xxxx", 4, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    int confirmed = 0;
    std::latch underWay(3);
    std::jthread saver([&] {
        while (!save(ann, {{"id", id}}, version(confirmed + 1)).empty())
            if (++confirmed <= 3)
                underWay.count_down();
        underWay.count_down(std::max(3 - confirmed, 0));
    });
    underWay.wait();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(services.stop(), 0);
    // Were the stop to wait for the uploads to finish, it would not end in this time: at 8 bytes a
    // second the missing 54 MB would take months.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    stopped = true;
    saver.join();
    for (const int socket : uploads)
        ::close(socket);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(services.dataDir()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    ASSERT_TRUE(services.start(importData().dump()));
    ann = signIn();
    const std::string stored = open(ann, id);
    // A save may have been stored without its answer getting through, so one version past the
    // confirmed count is allowed.
    EXPECT_TRUE(stored == version(confirmed) || stored == version(confirmed + 1)) << confirmed;
}

TEST_F(FilesTest, ThirtyClientsAtOnceGetTheirOwnBytesBack)
{
    // The vector's destructor joins the threads at the end of the test, while the fixture they use
    // still exists.
    std::vector<std::jthread> clients;
    clients.reserve(30);
    // Each client owns 1 MiB of its own letter, from 'A' to '^', so bytes from another client's
    // lesson would show. Comparing inside EXPECT_TRUE keeps a failure from printing them.
    for (char client = 0; client < 30; ++client)
        clients.emplace_back([this, bytes = std::string(1 << 20, char('A' + client))] {
            EXPECT_TRUE(open(ann, save(ann, {}, bytes)) == bytes);
        });
}

TEST_F(FilesTest, AFullDiskOrAMalformedRequestGivesAnErrorAndKeepsTheFile)
{
    const auto id = save(ann, {});
    // The body breaks off inside the file's part with no closing boundary; were it stored, it
    // would replace the lesson with half a text.
    EXPECT_GE(postBody("/en_GB/file/save?id=" + id + "&title=x&file_type_id=1" + ann.query(),
                       "--cut\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\nhalf a les",
                       "multipart/form-data; boundary=cut")
                  .status,
              400);
    EXPECT_EQ(
        get("/en_GB/file/deleteitems?delete=1&ids=" + id + ann.query() + "&padding=" + std::string(20'000, 'x')).status,
        414);
    // The lesson is still in HOME, so the delete in the overlong address was not carried out.
    EXPECT_THAT(titles(ann, "key=HOME"), ElementsAre("Sums"));
    EXPECT_EQ(get("/file/content/..%2F..%2Fvistrel.sqlite").status, 404);

    // A limit on file size in the services' process makes a write past 1 MiB fail, much as a full
    // disk would. By default Linux also sends SIGXFSZ, which ends the process, so the open
    // afterwards shows that the services outlived the 2 MiB save and kept the earlier text.
    const rlimit oneMegabyte{1 << 20, 1 << 20};
    ASSERT_EQ(prlimit(services.pid(), RLIMIT_FSIZE, &oneMegabyte, nullptr), 0);
    EXPECT_EQ(save(ann, {{"id", id}}, std::string(2 << 20, 'x')), "");
    EXPECT_EQ(open(ann, id), "lesson");
}

} // namespace
} // namespace vistrel::test

/*
 * Walks pupils through the start screen: add a school by its code, choose class and name, then
 * prove who they are with pictures or a password. Two tests end when the board becomes visible.
 * The other two look at the requests that a test server received, to see that school keys from a
 * page or a launch link arrive unchanged.
 */
#include "StartScreenFixture.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"

using namespace vistrel;

namespace {

/// Pupils sign in through their school, its classes and their own pictures or password.
class PupilSignInTest : public StartScreenTest {};

TEST_F(PupilSignInTest, APupilOfAnAddedSchoolEntersWithTwoPictures)
{
    launchForASchool();
    fillIn("E-mail address", "ann@school.test");
    fillIn("Password", "ann-secret");
    click(findByName("schools"));
    clickText("Add school");
    type("OAK");
    look("school-code");
    type("\n");
    clickText("3a");
    look("pupils");
    clickText("Kim Lee");
    // The pictures to press depend on the service's answer, so wait for it first.
    awaitReplies();
    // Presses two pictures in the order given and then signs in.
    const auto send = [&](int first, int second) {
        for (const int number : {first, second})
            click(findByName("keyPicture" + QString::number(number)));
        look("pictures");
        click(findByName("pupilLogin"));
    };
    // The same two pictures in the wrong order are refused, so order counts. The second try
    // presses only two again, so the refused ones must no longer count.
    send(23, 7);
    awaitText("That is not right. Try again.");
    send(7, 23);
    // The board may not exist yet while this is polled, hence the check before it is asked whether
    // it is visible.
    EXPECT_TRUE(waitFor([&] { return program->board() && program->board()->visible(); }));
}

TEST_F(PupilSignInTest, APupilOfTheSecondSchoolWalksBackAndTypesAPassword)
{
    launchForASchool();
    awaitText("Or sign in with");
    for (const QString code : {"OAK", "ELM"}) {
        click(findByName("schools"));
        clickText("Add school");
        type(code + "\n");
        awaitReplies();
    }
    // With one school the classes come at once, as in the test above; with two, the school has to
    // be chosen first.
    awaitText("Choose your school");
    clickText("Elm School");
    clickText("1c");
    clickText("Ivo");
    awaitText("Type your password");
    fillIn("Password", "guess");
    click(findByName("pupilLogin"));
    awaitText("That is not right. Try again.");
    // Back goes one step, to the names of the class, while "Pupil" goes up to the choice of
    // school. From there the whole way is walked again.
    clickText("Back");
    awaitText("Choose your name");
    clickText("Pupil");
    awaitText("Choose your school");
    clickText("Elm School");
    clickText("1c");
    clickText("Ivo");
    fillIn("Password", "ivo-secret");
    click(findByName("pupilLogin"));
    EXPECT_TRUE(waitFor([&] { return program->board() && program->board()->visible(); }));
}

TEST_F(PupilSignInTest, SchoolKeysReachTheServiceWholeWhateverTheyHold)
{
    // One school, one class and one pupil. The key holds an ampersand and a hash, which unescaped
    // would end the value or cut off the rest of the address.
    const QJsonObject pupils{
        {"groups",
         QJsonArray{QJsonObject{
             {"title", "Oak"},
             {"schoolkey", "x&y#z"},
             {"student_groups",
              QJsonArray{QJsonObject{{"id", 1},
                                     {"title", "3a"},
                                     {"login_type", "PICTURES"},
                                     {"students", QJsonArray{QJsonObject{{"id", 9}, {"fullname", "Kim"}}}}}}}}}}};
    TestServer server;
    launchOn(server, {{"student_data", pupils}},
             {.variant = Variant::Web, .pageParameters = {{"schoolkeys", "x&y#z.k2"}}});
    clickText("3a");
    clickText("Kim");
    awaitReplies();
    std::vector<std::string> targets;
    targets.reserve(server.requests.size());
    for (const auto& request : server.requests)
        targets.push_back(request.target.toStdString());
    // The ampersand becomes %26 and the hash %23, while the dot before the second key stays as it
    // is.
    EXPECT_THAT(targets, testing::Contains(testing::HasSubstr("&schoolkeys=x%26y%23z.k2")));
    // Choosing a pupil who signs in with pictures fetches the picture list, with the pupil's id 9
    // and the key of the school that the reply named.
    EXPECT_THAT(targets,
                testing::Contains(testing::EndsWith("/en_gb/user/studentImageList?user_id=9&schoolkey=x%26y%23z")));
}

TEST_F(PupilSignInTest, SchoolKeysOfALaunchGoWithTheFirstLanguageRequestAndAreNotStored)
{
    TestServer server;
    launchOn(server, {}, {.launchArguments = {"zendrikvistrel://?schoolkeys=k1.k2"}});
    // Searches anew at each call, because the list grows while the program runs and an iterator
    // kept from before could be invalid. It gives the first language request, which must already
    // carry the keys.
    const auto language = [&] {
        return std::ranges::find_if(server.requests,
                                    [](const auto& request) { return request.target.startsWith("/en_gb/lang"); });
    };
    ASSERT_TRUE(waitFor([&] { return language() != server.requests.end(); }));
    EXPECT_TRUE(language()->target.endsWith("&schoolkeys=k1.k2")) << language()->target.toStdString();
    // A link holds for this run: it writes nothing into the settings.
    EXPECT_FALSE(Files::read(Paths::storageFolder() + "/prefs.conf").value_or("").contains("k1"));
}

} // namespace

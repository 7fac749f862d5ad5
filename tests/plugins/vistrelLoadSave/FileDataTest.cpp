#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "plugins/vistrelLoadSave/logic/PathController.h"
#include "support/StageTest.h"
#include "support/TestServer.h"

namespace vistrel {
namespace {

using Action = LoadSaveSettings::Action;
using testing::ElementsAre;

constexpr auto INIT_REPLY = R"({"success": true, "result": {"key": "", "sort_types": [{"id": 7}],
    "file_types": [{"id": 1}, {"id": 4, "tool_id": 581}],
    "folders": [{"key": "A", "title": "First", "right": 1}, {"key": "B", "title": "Second", "right": 1}],
    "coresubjects": [{"id": 1, "children": [{"id": 2, "items": [{"id": 3, "color": "FF0000"}]}], "items": [{"id": 9}]},
                     {"id": 4, "items": [{"id": 5}]}]}})";

/// The data controller against a scripted service.
class FileDataTest : public StageTest {
protected:
    FileDataTest()
    {
        Config::BASEDATAURL = server.address();
        UserConfig::locale = "nl_NL";
        UserConfig::targetGroup = "eduv";
        UserConfig::userID = 5;
        UserConfig::userKey = "k";
        server.answer = [this](const auto& request) {
            return TestServer::Reply{request.target.contains("/init") ? QByteArray(INIT_REPLY)
                                                                      : answer(request.target)};
        };
        data->init();
        awaitReplies();
    }
    void awaitReplies()
    {
        ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    }
    const TestServer::Request& lastRequest()
    {
        awaitReplies();
        return server.requests.back();
    }
    Ref<FileDataModel> serve(Action action, const FileData& file)
    {
        data->settingsModel = make<VistrelLoadSaveSettingsModel>({action, make<FileDataModel>(file)});
        return data->settingsModel->fileDataModel;
    }

    TestServer server;
    std::function<QByteArray(const QByteArray&)> answer = [](const auto&) {
        return R"({"success": true, "result": {"id": 12}})";
    };
    std::vector<bool> results;
    Callback<void()> proceed;
    Ref<DataController> data = make<DataController>(
        {.onCollecting = {unowned, [this](bool, const Callback<void()>& next) { proceed = next; }},
         .onUploadFinished = {unowned, [this](bool saved, bool, bool) { results.push_back(saved); }}});
};

TEST_F(FileDataTest, TheFirstReplyGivesTheRootAndTheReferenceLists)
{
    EXPECT_EQ(server.requests.at(0).target, "/nl_NL/file/init?user_id=5&user_key=k&targetgroup=EDUV");
    EXPECT_EQ(data->rootFolder()->dbID, "ROOT.EDUV");
    EXPECT_EQ(data->defaultFolder()->simpleFolderPath().size(), 1u);
    ASSERT_EQ(data->coreObjectiveItems().size(), 2u);
    EXPECT_EQ(findByID(data->coreObjectiveItems(), 3)->color, 0xFF0000u);
    EXPECT_FALSE(data->coreObjectives().at(1).hasSubjects);
}

TEST_F(FileDataTest, OnlyTheLatestListingCountsAndUnknownKindsAreLeftOut)
{
    answer = [](const QByteArray& target) {
        return target.contains("key=A") ? R"({"success": false, "status": 403})" : R"({"success": true, "result": {
            "key": "B", "title": "Second", "right": 1, "folders": [{"key": "B.1"}], "files": [{"id": 1, "file_type_id": 1},
            {"id": 2, "file_type_id": 99}, {"id": 3, "file_type_id": 4}]}})";
    };
    const auto path = make<PathController>(data);
    const auto first = data->rootFolder()->folders.at(0), second = data->rootFolder()->folders.at(1);
    path->setCurrentFolder(first);
    path->setCurrentFolder(second);
    awaitReplies();
    EXPECT_EQ(first->name + second->name, "FirstSecond");
    ASSERT_EQ(second->children().size(), 3u);
    EXPECT_EQ(second->files.at(1)->id, 2);
    EXPECT_EQ(second->folders.at(0)->simpleFolderPath().size(), 2u);

    path->setCurrentFolder(first);
    awaitReplies();
    EXPECT_EQ(first->errorStatus, 403);
}

TEST_F(FileDataTest, RequestsEncodeOutsideValuesAndLongSelectionsArePosted)
{
    const std::pair<QString, QByteArray> keys[] = {{"1&id=2#45678", "open?id=1%26id%3D2%2345678"},
                                                   {"1234567890123", "getkey?key=1234567890123"}};
    for (const auto& [key, sent] : keys) {
        serve(Action::OpenShare, {.fileKey = key});
        data->loadSharedFileData();
        EXPECT_EQ(lastRequest().target, "/nl_NL/file/" + sent + "&user_id=5&user_key=k");
    }

    data->searchController()->keyword = "x&y";
    data->addFolder(data->defaultFolder(), "a é", {});
    EXPECT_EQ(lastRequest().target, "/nl_NL/file/addfolder?parent_key=A&title=a%20%E9&user_id=5&user_key=k"
                                    "&minage=0&maxage=0&context=browse&keyword=x%26y&file_type_ids=");
    data->shareMail("7", "A.b+c@my-school.NL,d@e.nl", "1+1 = 2", {});
    EXPECT_EQ(lastRequest().target, "/nl_NL/file/sharemail?id=7&emails=A.b%2Bc@my-school.NL%2Cd@e.nl"
                                    "&message=1%2B1%20%3D%202&user_id=5&user_key=k");
    EXPECT_EQ(HttpRequest::decodeForm(lastRequest().target.split('?').at(1))["emails"], "A.b+c@my-school.NL,d@e.nl");

    const qsizetype room = 1900 - server.address("/nl_NL/file/moveitems").size();
    for (const auto& [length, method] : {std::pair(room, "GET"), {room + 1, "POST"}}) {
        data->moveItems(data->defaultFolder(), {.ids = QString(length, '1')}, false, {});
        EXPECT_EQ(lastRequest().method, method);
    }
}

TEST_F(FileDataTest, SlowContentIsUploadedWhenTheUserGoesOnAndAskedForAgainNextTime)
{
    const auto file = serve(Action::SaveAs, {.dbID = "3"});
    int asked = 0;
    file->getFileDataFunction = {unowned, [&] {
                                     ++asked;
                                     file->fileDataLoaded = false;
                                     return QString();
                                 }};
    data->saveFile(file);
    file->setFileData("the lesson");
    EXPECT_EQ(lastRequest().method, "GET");
    proceed();
    EXPECT_TRUE(lastRequest().body.contains("the lesson"));
    EXPECT_FALSE(lastRequest().body.contains("name=\"id\""));
    EXPECT_EQ(file->dbID, "12");

    data->saveFile(file);
    EXPECT_EQ(asked, 2);
    file->destroy();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(FileDataTest, AStoredFileIsNeverReplacedByNothing)
{
    const Callback<QString()> producers[] = {nullptr, [] { return QString(); }};
    for (const auto& producer : producers)
        data->saveFile(serve(Action::Save, {.dbID = "3", .getFileDataFunction = producer}));
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_TRUE(lastRequest().target.contains("/init"));
}

} // namespace
} // namespace vistrel

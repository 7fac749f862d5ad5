#include "services/support/ServicesFixture.h"

namespace vistrel::test {

using FilesTest = ServicesFixture;

TEST_F(FilesTest, ASavedLessonSurvivesAKillAndIsOnlyItsOwners)
{
    const auto ann = signIn();
    const Fields form{{"title", "Sums"}, {"key", "HOME"}, {"file_type_id", "1"}};
    const auto saved = upload("/en_GB/file/save", ann.with(form), {{"file", "file_data", services.origin() + "/x"}});
    const auto id = saved.json().at("result").at("id").dump();
    services.kill();
    services.restartElsewhere();

    EXPECT_EQ(get("/en_GB/file/open?id=" + id + signIn("bob").query()).json()["status"], 404);
    EXPECT_EQ(get(get("/en_GB/file/open?id=" + id + ann.query()).json()["result"]["file"]).body,
              services.origin() + "/x");
    EXPECT_EQ(get("/en_GB/file/folder?key=HOME" + ann.query()).json()["result"]["files"].size(), 1u);
    EXPECT_EQ(get("/nl_NL/file/init?" + ann.query()).json()["result"]["folders"][0]["title"], "Mijn bestanden");
    EXPECT_EQ(get("//da_dk/vistrel/language").json()["result"]["btnLogin"], "Log ind");
}

} // namespace vistrel::test

/*
 * Checks the pupil list as a store that can be read by name, by session and in name order. A name
 * identifies one record: adding it again moves that record to the new session, and dropping the
 * link differs from removing the pupil for good. The tests follow the same record through those
 * calls, comparing pointers to show that it is reused, not copied. Each test builds its own
 * controller, so the order of the tests does not matter.
 */
#include "board/taviro/_logic/TaviroUserController.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QStringList names(const TaviroUserController& users)
{
    // Flattens the sorted entries, so one comparison checks both who is listed and in which order.
    QStringList found;
    for (const auto& item : users.getActiveUsersOrderByName())
        found.append(item.name);
    return found;
}

} // namespace

TEST(TaviroUserControllerTest, OneNameIsOnePupilWhoeverJoinsUnderIt)
{
    TaviroUserController users;
    const auto first = users.add("A", "Ann");
    EXPECT_TRUE(first->connected);
    EXPECT_FALSE(first->reconnected);

    const auto second = users.add("B", "Ann");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->sessionID(), "B");
    EXPECT_TRUE(second->reconnected);
    EXPECT_EQ(users.getNROfActiveUsers(), 1);
    EXPECT_FALSE(users.getUser("A"));
    EXPECT_EQ(users.getUser("B"), first);

    // An empty session ID must not overwrite the known one, or session B would no longer lead to
    // Ann.
    users.add("", "Ann");
    EXPECT_EQ(first->sessionID(), "B");
}

TEST(TaviroUserControllerTest, ADroppedPupilStaysListedAndALeavingOneGoes)
{
    TaviroUserController users;
    users.add("A", "Ann");
    users.add("B", "Bob");
    users.add("C", "Cas");

    const auto ann = users.remove("Ann", false);
    EXPECT_FALSE(ann->connected);
    EXPECT_TRUE(users.findTrackingByName("Ann")->inactive());
    EXPECT_EQ(users.getUserByName("Ann"), ann);
    EXPECT_EQ(users.getActiveUsers().size(), 3u);
    EXPECT_EQ(users.getNROfActiveUsers(), 3);

    // Seen again: active and connected.
    users.findTrackingByName("Ann")->setLastSeen(1);
    EXPECT_TRUE(ann->connected);
    EXPECT_FALSE(users.findTrackingByName("Ann")->inactive());

    // Removing for good leaves the connected flag as it was: Bob was online and stays true, while
    // Cas, dropped first, stays false.
    const auto bob = users.remove("Bob", true);
    EXPECT_TRUE(bob->connected);
    EXPECT_FALSE(users.getUserByName("Bob"));
    users.remove("Cas", false);
    EXPECT_FALSE(users.remove("Cas", true)->connected);
    EXPECT_EQ(names(users), QStringList{"Ann"});
    EXPECT_FALSE(users.remove("Nobody", true));
}

TEST(TaviroUserControllerTest, OrdersByCharacterCodesNotByLocale)
{
    TaviroUserController users;
    EXPECT_TRUE(users.getActiveUsersOrderByName().empty());
    EXPECT_TRUE(users.getActiveUsers().empty());
    // Upper case sorts before lower case, and É (201) comes after b (98), where a locale would put
    // it near e.
    for (const QString name : {"anna", "Zoë", "Anna", "bob", "Émile"})
        users.add(name + "-id", name);
    EXPECT_EQ(names(users), (QStringList{"Anna", "Zoë", "anna", "bob", "Émile"}));
    const auto items = users.getActiveUsersOrderByName();
    EXPECT_EQ(items.front().key, "Anna");
    EXPECT_EQ(items.front().model->sessionID(), "Anna-id");
}

TEST(TaviroUserControllerTest, TheMasterRecordIsKeptAndClearForgetsEverybody)
{
    TaviroUserController users;
    users.setMainUserDetails(make<TaviroUserModel>("", "ZendrikVistrel"));
    users.setMasterID("M1");
    const auto master = users.masterModel();
    users.setMasterID("M2");
    users.setMasterID("");
    EXPECT_EQ(users.masterModel(), master);
    EXPECT_EQ(master->sessionID(), "M2");
    EXPECT_EQ(master->name, "Vistrel");

    users.add("A", "Ann");
    users.clear();
    EXPECT_FALSE(users.mainUserDetails());
    EXPECT_FALSE(users.masterModel());
    EXPECT_FALSE(users.getUserByName("Ann"));
    EXPECT_FALSE(users.getUser("A"));
    EXPECT_EQ(users.getNROfActiveUsers(), 0);
}

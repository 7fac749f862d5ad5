/*
 * Checks the test of the data folder made before the program can start. An unusable folder gives a
 * message in the user's language that ends in the folder's path; a usable one gives an empty text,
 * is made if missing and is left empty.
 */
#include "host/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace vistrel;

TEST(DataFolderTest, AFolderThatCannotBeWrittenIsNamedInTheTeachersLanguage)
{
    const QTemporaryDir root;
    // A folder inside a file can be made by no one, not even by an administrator.
    QFile file(root.filePath("lesson.vst"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString blocked = root.filePath("lesson.vst/vistrel");
    // French stands for a language without a message of its own, which gets the English one.
    const struct {
        QString language;
        QString begins;
    } cases[] = {
        {"en", "Vistrel cannot start, because it cannot write in its data folder"},
        {"de", "Vistrel kann nicht starten"},
        {"fr", "Vistrel cannot start"},
    };
    for (const auto& [language, begins] : cases) {
        const QString told = DataFolder::problem(blocked, language);
        EXPECT_TRUE(told.startsWith(begins)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(QDir::toNativeSeparators(blocked))) << told.toStdString();
    }
    // The administrator may write whatever the permission bits say, so this part would fail for
    // that user.
    if (geteuid() != 0) {
        const QString readOnly = root.filePath("readOnly");
        ASSERT_TRUE(QDir().mkpath(readOnly));
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(DataFolder::problem(readOnly, "en").isEmpty());
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(DataFolderTest, AWritableFolderIsMadeAndLeftAsItWas)
{
    const QTemporaryDir root;
    const QString folder = root.filePath("new/vistrel");
    EXPECT_EQ(DataFolder::problem(folder, "en"), QString());
    EXPECT_TRUE(QDir(folder).exists());
    // Hidden entries are listed as well, so a trial file left behind under a dotted name would
    // show.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

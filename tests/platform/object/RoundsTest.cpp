#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

/// Counts the runs of the two tests below in this process.
int runsHere = 0;

TEST(Rounds, ATestStartsWithTheStaticsOfAFreshProcess)
{
    EXPECT_EQ(++runsHere, 1);
}

TEST(Rounds, SoDoesTheTestAfterIt)
{
    EXPECT_EQ(++runsHere, 1);
}

TEST(Rounds, EachRoundOfARepeatedRunGetsProcessesOfItsOwn)
{
    // One test, which a run without repeats keeps in the first process, and two, each of which has a process.
    for (const QString filter : {"Rounds.ATestStartsWithTheStaticsOfAFreshProcess",
                                 "Rounds.ATestStartsWithTheStaticsOfAFreshProcess:Rounds.SoDoesTheTestAfterIt"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter, "--gtest_repeat=3"});
        ASSERT_TRUE(run.waitForFinished(120000)) << filter.toStdString();
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << filter.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("Round 3")) << output.toStdString();
    }
}

} // namespace

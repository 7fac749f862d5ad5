// The main function of the test programs. Each test gets a process of its own, as under CTest, so that singletons and
// static stores start fresh, in every round of a repeated run too. A filter that names one test, run once, runs it in
// this very process, which suits a debugger.
#include "support/StageTest.h"
#include "support/TestEnvironment.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

class UncaughtErrorCheck final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const QString& message : vistrel::takeUncaughtErrors())
            ADD_FAILURE() << "Uncaught error: " << message.toStdString();
    }
};

class FailurePrinter final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::cout << result << '\n' << std::flush;
    }
};

/// The tests that GoogleTest's filter selects: "POSITIVE-NEGATIVE", each a list of patterns with ':' between them, an
/// empty positive list meaning every test.
std::vector<std::string> selectedTests()
{
    const QString filter = QString::fromStdString(GTEST_FLAG_GET(filter));
    const qsizetype dash = filter.indexOf('-');
    const QString positive = dash < 0 ? filter : filter.left(dash);
    const QStringList patterns = (positive.isEmpty() ? QStringLiteral("*") : positive).split(':');
    const QStringList excluded = dash < 0 ? QStringList() : filter.mid(dash + 1).split(':', Qt::SkipEmptyParts);
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
        for (int test = 0; test < all.GetTestSuite(suite)->total_test_count(); ++test) {
            const testing::TestInfo& info = *all.GetTestSuite(suite)->GetTestInfo(test);
            const QString name = QString("%1.%2").arg(info.test_suite_name(), info.name());
            const auto matches = [&](const QString& pattern) {
                const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*").replace("\\?", ".");
                return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(name).hasMatch();
            };
            if (std::ranges::any_of(patterns, matches) && std::ranges::none_of(excluded, matches))
                names.push_back(name.toStdString());
        }
    }
    return names;
}

[[noreturn]] void runHere(int argc, char** argv)
{
    int status = 0;
    {
        const vistrel::TestEnvironment environment(argc, argv);
        testing::UnitTest::GetInstance()->listeners().Append(new UncaughtErrorCheck);
        status = RUN_ALL_TESTS();
    }
    // Singletons live as long as the process; tests look for leaks with Object::liveCount().
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const std::vector<std::string> tests = selectedTests();
    // A repeated round gets processes of its own as well: the board lives as long as its process, and a second one in
    // the same process would share the first one's singletons.
    const int rounds = GTEST_FLAG_GET(repeat);
    if (tests.size() <= 1 && rounds == 1)
        runHere(argc, argv);

    std::size_t runs = 0, failed = 0;
    for (int round = 1; rounds < 0 || round <= rounds; ++round) {
        if (rounds != 1)
            std::printf("\nRound %d\n", round);
        for (const std::string& test : tests) {
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) {
                GTEST_FLAG_SET(filter, test);
                GTEST_FLAG_SET(repeat, 1);
                if (tests.size() > 1) {
                    auto& listeners = testing::UnitTest::GetInstance()->listeners();
                    delete listeners.Release(listeners.default_result_printer());
                    listeners.Append(new FailurePrinter);
                }
                runHere(argc, argv);
            }
            int status = -1;
            waitpid(child, &status, 0);
            ++runs;
            if (status != 0) {
                ++failed;
                std::printf("[  FAILED  ] %s%s\n", test.c_str(), WIFSIGNALED(status) ? " (crashed)" : "");
                std::fflush(stdout);
            }
        }
    }
    std::printf("%zu passed, %zu failed\n", runs - failed, failed);
    return failed == 0 ? 0 : 1;
}

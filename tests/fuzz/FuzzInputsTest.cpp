// Every kept input of the fuzz targets, the seeds and what once broke the code, fed to the same entry functions as
// the fuzzers, without libFuzzer. An input passes when its function returns; a fault ends the test.
#include "fuzz/FuzzSupport.h"
#include "support/StageTest.h"

#include <QDir>

namespace vistrel {
namespace {

struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

class FuzzInputsTest : public testing::TestWithParam<Target> {};

TEST_P(FuzzInputsTest, KeptInputsPass)
{
    int count = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const QDir folder(QString(VISTREL_FUZZ_SOURCE_DIR "/%1/%2").arg(kind, GetParam().name));
        for (const QFileInfo& entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
            QFile file(entry.absoluteFilePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
            const QByteArray bytes = file.readAll();
            SCOPED_TRACE(entry.absoluteFilePath().toStdString());
            EXPECT_EQ(GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
            ++count;
        }
    }
    EXPECT_GT(count, 0) << "No seeds for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputsTest,
                         testing::Values(Target{"document", fuzz::document}, Target{"gameFiles", fuzz::gameFiles},
                                         Target{"htmlText", fuzz::htmlText}, Target{"library", fuzz::library},
                                         Target{"notebook", fuzz::notebook}, Target{"pathData", fuzz::pathData},
                                         Target{"requests", fuzz::requests}, Target{"toolState", fuzz::toolState},
                                         Target{"websocket", fuzz::websocket}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrel

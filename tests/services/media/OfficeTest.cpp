#include "MediaFixture.h"

#include "services/conversion/Office.h"
#include "services/process/Workspace.h"
#include "services/support/ServicesProcess.h"
#include "services/util/Text.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <latch>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vistrel::test {
namespace {

using namespace std::chrono_literals;
using services::Workspace;

constexpr auto red = "#FF0000";
constexpr auto blue = "#0000FF";

/// Two pages: the first red, the second blue, each with a word on it.
constexpr auto textDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text"><office:automatic-styles>
<style:style style:name="R" style:family="paragraph"><style:paragraph-properties fo:background-color="#ff0000"/>
<style:text-properties fo:font-size="200pt"/></style:style>
<style:style style:name="B" style:family="paragraph"><style:paragraph-properties fo:background-color="#0000ff"
 fo:break-before="page"/><style:text-properties fo:font-size="200pt"/></style:style></office:automatic-styles>
<office:body><office:text><text:p text:style-name="R">One</text:p><text:p text:style-name="B">Two</text:p></office:text>
</office:body></office:document>)";

constexpr auto slides = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation"><office:automatic-styles>
<style:style style:name="R" style:family="graphic"><style:graphic-properties draw:fill="solid" draw:fill-color="#ff0000"
 draw:stroke="none"/></style:style>
<style:style style:name="B" style:family="graphic"><style:graphic-properties draw:fill="solid" draw:fill-color="#0000ff"
 draw:stroke="none"/></style:style></office:automatic-styles><office:body><office:presentation>
<draw:page draw:name="One"><draw:rect draw:style-name="R" svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="12cm">
<text:p>One</text:p></draw:rect></draw:page>
<draw:page draw:name="Two"><draw:rect draw:style-name="B" svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="12cm">
<text:p>Two</text:p></draw:rect></draw:page></office:presentation></office:body></office:document>)";

/// Two sheets, each one large coloured cell, which print as two pages.
constexpr auto sheets = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:automatic-styles>
<style:style style:name="co" style:family="table-column"><style:table-column-properties style:column-width="12cm"/></style:style>
<style:style style:name="ro" style:family="table-row"><style:table-row-properties style:row-height="8cm"/></style:style>
<style:style style:name="R" style:family="table-cell"><style:table-cell-properties fo:background-color="#ff0000"/></style:style>
<style:style style:name="B" style:family="table-cell"><style:table-cell-properties fo:background-color="#0000ff"/></style:style>
</office:automatic-styles><office:body><office:spreadsheet>
<table:table table:name="One"><table:table-column table:style-name="co"/><table:table-row table:style-name="ro">
<table:table-cell table:style-name="R" office:value-type="string"><text:p>One</text:p></table:table-cell></table:table-row></table:table>
<table:table table:name="Two"><table:table-column table:style-name="co"/><table:table-row table:style-name="ro">
<table:table-cell table:style-name="B" office:value-type="string"><text:p>Two</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>)";

struct Family {
    const char* name;
    const char* flatEnding;
    const char* flat;
    std::vector<const char*> endings;

    friend void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }
};

/// Writes the flat document in each of the formats, as a teacher's office program would.
std::map<std::string, std::string> madeFiles(const Family& family)
{
    const Workspace workspace;
    const auto source = std::string("lesson.") + family.flatEnding;
    workspace.write(source, family.flat);
    const auto profile = "-env:UserInstallation=file://" + (workspace.folder() / "profile").string();
    std::map<std::string, std::string> files;
    for (const std::string ending : family.endings) {
        workspace.run({"soffice", profile, "--headless", "--convert-to", ending, source}, 120s);
        files[ending] = workspace.read("lesson." + ending).value_or("");
        EXPECT_FALSE(files[ending].empty()) << "LibreOffice made no " << ending;
    }
    return files;
}

/// The share of a picture's pixels that are near the colour.
double colourShare(const std::string& png, const char* colour)
{
    const Workspace workspace;
    workspace.write("page.png", png);
    const auto share = workspace.run({"convert", "page.png", "-fuzz", "25%", "-fill", "white", "+opaque", colour,
                                      "-fill", "black", "-opaque", colour, "-format", "%[fx:1-mean]", "info:"},
                                     60s);
    return share ? std::strtod(share->c_str(), nullptr) : -1;
}

int pageCount(const std::string& document)
{
    int count = 0;
    for (auto at = document.find("<page"); at != document.npos; at = document.find("<page", at + 1))
        count += document.compare(at, 6, "<pages") != 0;
    return count;
}

class OfficeTest : public MediaFixture, public testing::WithParamInterface<Family> {};

TEST_P(OfficeTest, EveryKindBecomesItsPagesWithWhatEachShows)
{
    for (const auto& [ending, bytes] : madeFiles(GetParam())) {
        SCOPED_TRACE(ending);
        const auto begun = send("/import/import", "Les." + ending, bytes);
        ASSERT_EQ(begun["result"]["type"], "thumbnails") << begun.dump();
        EXPECT_EQ(begun["result"]["pages"], 2);
        const auto page = [&](int number) {
            return services::base64Decode(begun["result"]["thumbnails"][number]["data"].get<std::string>()).value();
        };
        EXPECT_GT(colourShare(page(0), red), 0.05);
        EXPECT_EQ(colourShare(page(0), blue), 0);
        EXPECT_GT(colourShare(page(1), blue), 0.05);
        EXPECT_EQ(colourShare(page(1), red), 0);

        const auto document =
            get("/nl_NL/import/vistrel?width=1024&height=576&id=" + begun["result"]["id"].dump() + ann.query());
        EXPECT_EQ(pageCount(document.body), 2) << document.body;
    }
}

INSTANTIATE_TEST_SUITE_P(, OfficeTest,
                         testing::Values(Family{"Text", "fodt", textDocument, {"odt", "doc", "docx"}},
                                         Family{"Slides", "fodp", slides, {"odp", "ppt", "pptx"}},
                                         Family{"Sheets", "fods", sheets, {"ods", "xls", "xlsx"}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The offices that run for the services, each started ahead of a conversion.
std::vector<std::string> spareOffices(pid_t services)
{
    std::vector<std::string> spares;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto fields = services::split(services::readProcessFile(entry.path() / "stat"), ' ');
        if (fields.size() > 3 && fields[3] == std::to_string(services) &&
            services::readProcessFile(entry.path() / "cmdline").find("--norestore") != std::string::npos)
            spares.push_back(entry.path().filename());
    }
    return spares;
}

class SpareOfficeTest : public MediaFixture {};

TEST_F(SpareOfficeTest, AnOfficeStartedAheadConvertsTheNextFileAndOneOtherWaitsAfterIt)
{
    const auto slideFiles = madeFiles(Family{"Slides", "fodp", slides, {"odp"}});
    ASSERT_EQ(send("/import/import", "Les.odp", slideFiles.at("odp"))["result"]["pages"], 2);
    const auto waiting = spareOffices(services.pid());
    ASSERT_EQ(waiting.size(), 1U);

    // Until it listens for documents, which a busy machine may put off, files are converted as without it.
    const auto textFiles = madeFiles(Family{"Text", "fodt", textDocument, {"odt"}});
    for (const auto deadline = std::chrono::steady_clock::now() + 120s; spareOffices(services.pid()) == waiting;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the spare office never took a file";
        const auto begun = send("/import/import", "Les.odt", textFiles.at("odt"));
        ASSERT_EQ(begun["result"]["pages"], 2) << begun.dump();
        const auto page = [&](int number) {
            return services::base64Decode(begun["result"]["thumbnails"][number]["data"].get<std::string>()).value();
        };
        EXPECT_GT(colourShare(page(0), red), 0.05);
        EXPECT_GT(colourShare(page(1), blue), 0.05);
        std::this_thread::sleep_for(500ms);
    }
    const auto next = spareOffices(services.pid());
    ASSERT_EQ(next.size(), 1U) << "another waits after it";

    // It ends with the services, also when they are killed, and its children with it.
    const auto office = spareOffices(std::stoi(next.front()));
    services.kill();
    for (const auto& process : {next.front(), office.empty() ? next.front() : office.front()}) {
        const auto state = "/proc/" + process + "/stat";
        for (const auto deadline = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < deadline &&
             services::split(services::readProcessFile(state), ' ').size() > 2 &&
             services::split(services::readProcessFile(state), ' ').at(2) != "Z";)
            std::this_thread::sleep_for(50ms);
        const auto fields = services::split(services::readProcessFile(state), ' ');
        EXPECT_TRUE(fields.size() < 3 || fields.at(2) == "Z") << "process " << process << " still runs";
    }
}

/// The processes of a group that have not ended.
std::vector<std::string> runningIn(pid_t group)
{
    std::vector<std::string> running;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto stat = services::readProcessFile(entry.path() / "stat");
        const auto fields = services::split(stat.substr(stat.rfind(')') + 1), ' ');
        if (fields.size() > 4 && fields[3] == std::to_string(group) && fields[1] != "Z")
            running.push_back(entry.path().filename());
    }
    return running;
}

/// The processes whose command line holds the text.
std::vector<pid_t> runningWith(const std::string& text)
{
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
        if (entry.path().filename().string().find_first_not_of("0123456789") == std::string::npos &&
            services::readProcessFile(entry.path() / "cmdline").find(text) != std::string::npos)
            found.push_back(std::stoi(entry.path().filename()));
    return found;
}

/// The spare office hangs at a moment of the import; the import does not wait for it, and nothing of it is left.
class HungSpareOfficeTest : public MediaFixture, public testing::WithParamInterface<bool> {};

TEST_P(HungSpareOfficeTest, AnOfficeStartedAheadThatHangsIsEndedAndTheFileConvertedWithoutIt)
{
    const bool afterItTookTheFile = GetParam();
    const auto slideFiles = madeFiles(Family{"Slides", "fodp", slides, {"odp"}});
    ASSERT_EQ(send("/import/import", "Les.odp", slideFiles.at("odp"))["result"]["pages"], 2);
    const auto waiting = spareOffices(services.pid());
    ASSERT_EQ(waiting.size(), 1U);
    const pid_t group = std::stoi(waiting.front());
    std::filesystem::path profile;
    constexpr std::string_view option = "-env:UserInstallation=file://";
    for (const auto& argument :
         services::split(services::readProcessFile("/proc/" + waiting.front() + "/cmdline"), '\0'))
        if (argument.starts_with(option))
            profile = argument.substr(option.size());
    ASSERT_FALSE(profile.empty());
    const auto socket = services::officeSocket(profile);
    for (const auto deadline = std::chrono::steady_clock::now() + 120s; !std::filesystem::exists(socket);) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the spare office never listened";
        std::this_thread::sleep_for(50ms);
    }

    // Before: it hangs as it waits, and answers no one. After: it greeted, was handed the file and began on it.
    if (!afterItTookTheFile)
        ASSERT_EQ(::kill(-group, SIGSTOP), 0);
    auto converted =
        std::async(std::launch::async, [&] { return send("/import/import", "Les.odp", slideFiles.at("odp")); });
    if (afterItTookTheFile) {
        const auto handingOver = "--outdir" + std::string(1, '\0');
        for (const auto deadline = std::chrono::steady_clock::now() + 60s; runningWith(handingOver).empty();) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the file was never handed to the spare";
            std::this_thread::sleep_for(1ms);
        }
        const auto idle = services::processorTimeOf(group);
        for (const auto deadline = std::chrono::steady_clock::now() + 60s; services::processorTimeOf(group) == idle;) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the spare never began on the file";
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(::kill(-group, SIGSTOP), 0);
    }
    // Well within the five minutes that a conversion may take, which a file handed to it would have waited out.
    if (converted.wait_for(120s) != std::future_status::ready) {
        services.kill();
        ::kill(-group, SIGKILL);
        FAIL() << "the file waited for the office that hangs";
    }
    EXPECT_EQ(converted.get()["result"]["pages"], 2);

    // Nothing of it is left: its processes, its socket, its folder. Another waits in its place.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s;
         !runningIn(group).empty() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(50ms);
    EXPECT_THAT(runningIn(group), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(socket));
    EXPECT_FALSE(std::filesystem::exists(profile.parent_path()));
    const auto next = spareOffices(services.pid());
    EXPECT_EQ(next.size(), 1U);
    EXPECT_NE(next, waiting);
}

INSTANTIATE_TEST_SUITE_P(, HungSpareOfficeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterItTookTheFile" : "BeforeItIsHandedOne"; });

class TextFileTest : public MediaFixture {};

TEST_F(TextFileTest, PlainTextBecomesAPageAndDamagedOfficeFilesAreRefused)
{
    const auto begun = send("/import/import", "notes.txt", "Bring your atlas on Monday.\n");
    ASSERT_EQ(begun["result"]["type"], "vistrel") << begun.dump();
    const auto document =
        get("/nl_NL/import/vistrel?width=1024&height=576&id=" + begun["result"]["id"].dump() + ann.query()).body;
    const auto key = document.substr(document.find(" key=\"") + 6, 32);
    const auto picture = pictureByKey(key.substr(0, key.find('"')));
    EXPECT_GT(colourShare(picture, "#000000"), 0.0001) << "the text is on the page";

    for (const char* name : {"Les.docx", "Les.pptx", "Les.xls"}) {
        const auto refused = send("/import/import", name, "PK\x03\x04 damaged");
        EXPECT_EQ(refused["success"], false) << name;
        EXPECT_FALSE(refused.value("message", "").empty()) << refused.dump();
    }
    EXPECT_EQ(send("/import/import", "notes.txt", "Still here.")["success"], true);
}

TEST(Workspace, AConverterThatHangsOrCrashesIsEndedWithItsChildren)
{
    const Workspace workspace;
    const auto started = std::chrono::steady_clock::now();
    // A few seconds for the shell to start its child and write its number down, however busy the machine.
    EXPECT_FALSE(workspace.run({"sh", "-c", "sleep 60 & echo $! > child; wait"}, 5s));
    // Well short of the minute that waiting for the child would take, however busy the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 45s);
    const auto child = workspace.read("child").value_or("");
    ASSERT_FALSE(child.empty());
    const auto state = "/proc/" + child.substr(0, child.find('\n')) + "/stat";
    // Ended, it is soon reaped, or left a zombie for a moment.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < deadline &&
         services::split(services::readProcessFile(state), ' ').size() > 2 &&
         services::split(services::readProcessFile(state), ' ').at(2) != "Z";)
        std::this_thread::sleep_for(50ms);
    const auto fields = services::split(services::readProcessFile(state), ' ');
    EXPECT_TRUE(fields.size() < 3 || fields.at(2) == "Z") << "the converter's own children end with it";

    EXPECT_FALSE(workspace.run({"sh", "-c", "kill -SEGV $$"}, 10s));
    EXPECT_EQ(workspace.run({"sh", "-c", "echo fine"}, 10s), "fine\n");
}

/// This process's start as its workspaces write it in their names.
std::string startInName(const Workspace& own)
{
    const auto name = own.folder().filename().string();
    const auto prefix = "vistrel-" + std::to_string(getpid()) + "-";
    EXPECT_TRUE(name.starts_with(prefix) && name.size() > prefix.size() + 7) << name;
    return name.substr(0, name.rfind('-')).substr(prefix.size());
}

/// The number of a process that has ended.
pid_t endedProcess()
{
    pid_t ended = 0;
    std::array<char*, 2> program{const_cast<char*>("true"), nullptr};
    if (posix_spawnp(&ended, "true", nullptr, nullptr, program.data(), environ) != 0 ||
        waitpid(ended, nullptr, 0) != ended)
        ADD_FAILURE() << "no process could be started";
    return ended;
}

/// Points the temporary directory of this process at another folder while it lives.
class TemporaryDirectoryAt {
public:
    explicit TemporaryDirectoryAt(const std::filesystem::path& folder)
        : _before(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "")
    {
        setenv("TMPDIR", folder.c_str(), 1);
    }
    TemporaryDirectoryAt(const TemporaryDirectoryAt&) = delete;
    TemporaryDirectoryAt& operator=(const TemporaryDirectoryAt&) = delete;
    ~TemporaryDirectoryAt() { _before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", _before.c_str(), 1); }

private:
    std::string _before;
};

// A folder's name tells its maker only as a workspace writes it: a number written otherwise, such as with a leading
// zero, names no process that the system's table finds, and must not make a running one's folder look left behind.
TEST(Workspace, OnlyNamesWrittenAsAWorkspaceWritesThemAreClearedAsLeftBehind)
{
    const Workspace own;
    const auto self = std::to_string(getpid());
    const auto start = startInName(own);
    const auto ended = endedProcess();

    const struct {
        std::string name;
        bool cleared;
    } cases[] = {
        {"vistrel-" + std::to_string(ended) + "-" + start + "-aB3dE9", true},
        {"vistrel-" + self + "-" + start + "-aB3dE9", false},
        {"vistrel-0" + self + "-" + start + "-aB3dE9", false},
        {"vistrel-" + self + "-0" + start + "-aB3dE9", false},
        {"vistrel-00" + std::to_string(ended) + "-" + start + "-aB3dE9", false},
    };
    // Only this test's own folder is looked through.
    const auto temporary = own.folder() / "tmp";
    for (const auto& each : cases)
        std::filesystem::create_directories(temporary / each.name);
    {
        const TemporaryDirectoryAt here(temporary);
        Workspace::clearLeftBehind();
    }
    for (const auto& each : cases)
        EXPECT_NE(std::filesystem::exists(temporary / each.name), each.cleared) << each.name;
}

// Services that start at the same time clear the same folders. Each, when done, has left none of them, also where the
// other took a file from under it.
TEST(Workspace, AFolderLeftBehindIsGoneWhenEachOfTwoClearingsAtOnceIsDone)
{
    const Workspace own;
    const auto temporary = own.folder() / "tmp";
    const auto left = temporary / ("vistrel-" + std::to_string(endedProcess()) + "-" + startInName(own) + "-aB3dE9");
    const TemporaryDirectoryAt here(temporary);
    constexpr int rounds = 20;
    int stillThere = 0;
    for (int round = 0; round < rounds; ++round) {
        // As large as an office's profile is in files.
        for (int folder = 0; folder < 20; ++folder) {
            std::filesystem::create_directories(left / "profile" / std::to_string(folder));
            for (int file = 0; file < 20; ++file)
                std::ofstream(left / "profile" / std::to_string(folder) / std::to_string(file)) << "x";
        }
        std::latch together(2);
        const auto clear = [&] {
            together.arrive_and_wait();
            Workspace::clearLeftBehind();
            return std::filesystem::exists(left);
        };
        auto other = std::async(std::launch::async, clear);
        stillThere += int(clear());
        stillThere += int(other.get());
    }
    EXPECT_EQ(stillThere, 0) << "of " << 2 * rounds << " clearings found the folder still there when they were done";
}

// A maker may end while its start is being read, as the processes of a busy machine do at any moment: the clearing
// goes on, where the services failed to start.
TEST(Workspace, AMakerThatEndsWhileItIsLookedAtDoesNotStopTheClearing)
{
    const Workspace own;
    const auto temporary = own.folder() / "tmp";
    std::filesystem::create_directories(temporary);
    const auto makeAndEnd = [&](const std::stop_token& done) {
        while (!done.stop_requested()) {
            pid_t child = 0;
            std::array<char*, 2> program{const_cast<char*>("true"), nullptr};
            if (posix_spawnp(&child, "true", nullptr, nullptr, program.data(), environ) != 0)
                return;
            const auto fields =
                services::split(services::readProcessFile("/proc/" + std::to_string(child) + "/stat"), ' ');
            if (fields.size() > 21)
                std::filesystem::create_directory(temporary /
                                                  ("vistrel-" + std::to_string(child) + "-" + fields[21] + "-aB3dE9"));
            waitpid(child, nullptr, 0);
        }
    };
    constexpr int makerCount = 4;
    std::vector<std::jthread> makers;
    makers.reserve(makerCount);
    for (int maker = 0; maker < makerCount; ++maker)
        makers.emplace_back(makeAndEnd);
    const TemporaryDirectoryAt here(temporary);
    int clearings = 0;
    for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end; ++clearings)
        ASSERT_NO_THROW(Workspace::clearLeftBehind()) << "after " << clearings << " clearings";
}

// The entry of a process that ends while it is read is read as no process at all, where a stream's read of it threw
// from a watch's thread and ended the services. The window is narrow: each child is read many times as it ends.
TEST(Workspace, TheEntryOfAProcessThatEndsWhileItIsReadIsEmpty)
{
    const auto ended = std::to_string(endedProcess());
    EXPECT_EQ(services::readProcessFile("/proc/" + ended + "/stat"), "");
    EXPECT_THAT(services::readProcessFile("/proc/" + std::to_string(getpid()) + "/stat"),
                testing::StartsWith(std::to_string(getpid()) + " ("));

    for (const auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
        pid_t child = 0;
        std::array<char*, 2> program{const_cast<char*>("true"), nullptr};
        ASSERT_EQ(posix_spawnp(&child, "true", nullptr, nullptr, program.data(), environ), 0);
        const std::jthread reaper([child] { waitpid(child, nullptr, 0); });
        ASSERT_NO_THROW(services::processorTimeOf(child));
        const auto entry = "/proc/" + std::to_string(child) + "/stat";
        for (int read = 0; read < 50; ++read) {
            std::string stat;
            ASSERT_NO_THROW(stat = services::readProcessFile(entry));
            EXPECT_TRUE(stat.empty() || stat.starts_with(std::to_string(child) + " (")) << stat;
        }
    }
}

/// The folders in the temporary directory that named the process as theirs.
std::vector<std::filesystem::path> foldersOf(pid_t process)
{
    std::vector<std::filesystem::path> folders;
    const auto prefix = "vistrel-" + std::to_string(process) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().starts_with(prefix))
            folders.push_back(entry.path());
    return folders;
}

/// Whether the folder is gone within the time, however busy the machine: the services clear it beside their start.
bool goneSoon(const std::filesystem::path& folder, std::chrono::seconds within = 60s)
{
    for (const auto deadline = std::chrono::steady_clock::now() + within; std::filesystem::exists(folder);) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class LeftFoldersTest : public MediaFixture {};

TEST_F(LeftFoldersTest, TheFoldersOfKilledServicesAreClearedAfterTheStartAndThoseOfRunningOnesKept)
{
    const auto textFiles = madeFiles(Family{"Text", "fodt", textDocument, {"odt"}});
    ASSERT_EQ(send("/import/import", "Les.odt", textFiles.at("odt"))["result"]["pages"], 2);
    const auto running = foldersOf(services.pid());
    ASSERT_FALSE(running.empty()) << "the office's profile is kept while the services run";

    // Named as a process that has ended, and as this one but begun at another time, as a number is given again.
    const Workspace own;
    const auto start = startInName(own);
    const auto ended = std::to_string(endedProcess());
    const auto temporary = std::filesystem::temp_directory_path();
    const std::vector<std::filesystem::path> left{
        temporary / ("vistrel-" + ended + "-" + start + "-aB3dE9"),
        temporary / ("vistrel-" + std::to_string(getpid()) + "-" + std::to_string(std::stoll(start) + 1) + "-aB3dE9")};
    // Each is made whole in this test's own folder and then moved there: other services that start meanwhile may
    // clear it at any moment.
    // A link under such a name, or in such a folder, leads elsewhere; a folder not named so is no one's to clear.
    const auto elsewhere = own.folder() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere / "kept") << "kept";
    for (const auto& folder : left) {
        const auto made = own.folder() / folder.filename();
        std::filesystem::create_directories(made / "profile/user");
        std::ofstream(made / "profile/user/registrymodifications.xcu") << "<items/>";
        std::filesystem::create_directory_symlink(elsewhere, made / "profile/user/linked");
        std::filesystem::rename(made, folder);
    }
    const auto link = temporary / ("vistrel-" + ended + "-" + start + "-lInK00");
    std::filesystem::create_directory_symlink(elsewhere, link);
    std::string plain = temporary / "vistrel-XXXXXX";
    ASSERT_TRUE(mkdtemp(plain.data()));

    ServicesProcess beside;
    ASSERT_TRUE(beside.start());
    for (const auto& folder : left)
        EXPECT_TRUE(goneSoon(folder)) << folder;
    for (const auto& folder : running)
        EXPECT_TRUE(std::filesystem::exists(folder)) << "those of the services that run are kept: " << folder;
    EXPECT_TRUE(std::filesystem::exists(own.folder()));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "kept"));
    EXPECT_TRUE(std::filesystem::exists(plain));
    std::filesystem::remove(link);
    std::filesystem::remove(plain);

    // Killed, they leave theirs; the next start clears them, unless other services that start beside it do first.
    // They are looked for by their whole names, since the number alone may soon be a new process's.
    const auto killed = foldersOf(services.pid());
    ASSERT_FALSE(killed.empty());
    services.kill();
    beside.restartElsewhere();
    for (const auto& folder : killed)
        EXPECT_TRUE(goneSoon(folder)) << folder;
}

/// Services that start beside a folder left behind with a great many entries, as a run cut short leaves one.
class LargeLeftFolderTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(temporary);
        // Removing it takes seconds, far longer than the services take to start.
        for (int folder = 0; folder < 100; ++folder) {
            const auto parent = left / "profile" / std::to_string(folder);
            std::filesystem::create_directories(parent);
            for (int entry = 0; entry < 500; ++entry)
                entry % 2 ? void(std::filesystem::create_directory(parent / std::to_string(entry)))
                          : void(std::ofstream(parent / std::to_string(entry)) << "x");
        }
        ServicesFixture::SetUp();
    }

    const Workspace own;
    const std::filesystem::path temporary = own.folder() / "tmp";
    const std::filesystem::path left =
        temporary / ("vistrel-" + std::to_string(endedProcess()) + "-" + startInName(own) + "-aB3dE9");
    const TemporaryDirectoryAt here{temporary};
};

// The clearing comes after the services listen, beside their work: the first request is answered while the folder is
// still being removed, where every start waited until it was gone.
TEST_F(LargeLeftFolderTest, TheServicesAnswerAtOnceAndTheFolderIsGoneSoonAfter)
{
    EXPECT_EQ(get("/preloader/desktop/").status, 200);
    EXPECT_TRUE(std::filesystem::exists(left / "profile")) << "the first answer waited for the clearing";
    // Some seconds on a quiet machine, and many times that on a busy one.
    EXPECT_TRUE(goneSoon(left, 300s));
}

} // namespace
} // namespace vistrel::test

#include "services/conversion/PagedFile.h"

#include "services/conversion/Geometry.h"
#include "services/conversion/Office.h"
#include "services/util/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <semaphore>
#include <thread>
#include <utility>

namespace vistrel::services {
namespace {

constexpr std::chrono::seconds officeTimeLimit{300};
constexpr std::chrono::seconds pageTimeLimit{60};
/// An office that is well greets at once; this is for a machine that is kept busy.
constexpr std::chrono::seconds spareGreetingLimit{5};
/// An office at work on a file keeps the processor busy, however long the document; one that, with the start that
/// handed it the file, uses none for this long hangs, and a machine kept busy still gives both a share.
constexpr std::chrono::seconds spareStallLimit{5};
constexpr std::size_t maxPages = 1000;
constexpr double pointsPerInch = 72;
constexpr auto pdfName = "input.pdf";
constexpr std::array officeEndings{".doc", ".docx", ".xls", ".xlsx", ".ppt", ".pptx", ".txt", ".ods", ".odt", ".odp"};

/// Keeps a document from pulling in pictures or text by address or by path.
constexpr auto officeSettings = R"(<?xml version="1.0"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry">
<item oor:path="/org.openoffice.Office.Common/Security/Scripting">
<prop oor:name="BlockUntrustedRefererLinks"><value>true</value></prop>
<prop oor:name="DisableMacrosExecution"><value>true</value></prop>
</item></oor:items>)";

/// The renderers that may run at once, for all files together: half the cores, at least 2, so that one school's imports
/// leave the other half to everything else that the services and the machine do.
unsigned renderers()
{
    return std::clamp(std::thread::hardware_concurrency() / 2, 2U, 64U);
}

std::counting_semaphore<64>& freeRenderers()
{
    static std::counting_semaphore<64> free(renderers());
    return free;
}

/// Writes a profile for LibreOffice, which it fills on its first start, with the settings above.
void writeProfile(const Workspace& workspace)
{
    std::filesystem::create_directories(workspace.folder() / "profile/user");
    workspace.write("profile/user/registrymodifications.xcu", officeSettings);
}

std::string profileAddress(const Workspace& workspace)
{
    return "file://" + (workspace.folder() / "profile").string();
}

std::string profileOption(const Workspace& workspace)
{
    return "-env:UserInstallation=" + profileAddress(workspace);
}

/// A profile that LibreOffice has started with once, made from an empty text of our own: a new one costs each
/// conversion a further check of the graphics and a fill of its caches. Nothing when LibreOffice cannot make it.
const Workspace* preparedOffice()
{
    static const auto prepared = [] {
        auto workspace = std::make_unique<Workspace>();
        writeProfile(*workspace);
        workspace->write("empty.txt", "");
        const bool made =
            workspace
                ->run({"soffice", profileOption(*workspace), "--headless", "--convert-to", "pdf", "empty.txt"},
                      officeTimeLimit)
                .has_value();
        return made ? std::move(workspace) : nullptr;
    }();
    return prepared.get();
}

/// A LibreOffice started ahead, with a copy of the prepared profile of its own, that converts the next office file and
/// ends with it: that conversion pays no start, and documents still share neither an office nor a profile. One at a
/// time, started after a conversion, so services that convert nothing keep none. It ends with the services, also when
/// they are killed, and is replaced when it ends by itself.
class SpareOffice {
public:
    /// Ended, with its children and its socket, when let go.
    struct Taken {
        Taken() = default;
        Taken(std::unique_ptr<Workspace> workspace, std::unique_ptr<Workspace::Started> office)
            : workspace(std::move(workspace)),
              office(std::move(office)),
              socket(officeSocket(this->workspace->folder() / "profile"))
        {}
        Taken(Taken&& other) noexcept = default;
        Taken& operator=(Taken&& other) noexcept
        {
            if (this != &other) {
                end();
                workspace = std::move(other.workspace);
                office = std::move(other.office);
                socket = std::move(other.socket);
            }
            return *this;
        }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
        ~Taken() { end(); }

        std::unique_ptr<Workspace> workspace;
        std::unique_ptr<Workspace::Started> office;
        /// Known ahead, since the last may be ended as the program ends, after the libraries it would need.
        std::filesystem::path socket;

    private:
        void end()
        {
            if (!office)
                return;
            office.reset();
            std::error_code ignored;
            std::filesystem::remove(socket, ignored);
        }
    };

    /// Nothing while none is running, while it does not yet listen for the documents that it is given, or when it does
    /// not answer: then it is ended, and the file is converted as without it.
    std::optional<Taken> take()
    {
        Taken spare;
        {
            const std::scoped_lock lock(_mutex);
            if (!_spare.office)
                return std::nullopt;
            if (!_spare.office->running()) {
                _spare = {};
                return std::nullopt;
            }
            // Before that socket is there, a later start would be an office of its own on the same profile.
            std::error_code ignored;
            if (!std::filesystem::exists(_spare.socket, ignored))
                return std::nullopt;
            spare = std::exchange(_spare, {});
        }
        // A file handed to an office that hangs would wait for the whole time that a large conversion may take.
        if (!officeGreets(spare.socket, spareGreetingLimit))
            return std::nullopt;
        return spare;
    }

    void startIfNone(const Workspace& prepared)
    {
        const std::scoped_lock lock(_mutex);
        if (_spare.office)
            return;
        auto workspace = std::make_unique<Workspace>();
        std::error_code failed;
        std::filesystem::copy(prepared.folder() / "profile", workspace->folder() / "profile",
                              std::filesystem::copy_options::recursive, failed);
        if (failed)
            return;
        // The office and a watch on the services' pipe: whichever ends first ends the other.
        auto office =
            workspace->start({"sh", "-c", R"({ "$@"; kill -s KILL 0; } </dev/null & cat >/dev/null; kill -s KILL 0)",
                              "sh", "soffice", profileOption(*workspace), "--headless", "--norestore"});
        if (office)
            _spare = Taken(std::move(workspace), std::move(office));
    }

private:
    std::mutex _mutex;
    Taken _spare;
};

SpareOffice& spareOffice()
{
    static SpareOffice spare;
    return spare;
}

/// Whether the spare and the start that hands it a file still use the processor: false once neither has for the
/// stall limit.
class ProgressWatch {
public:
    explicit ProgressWatch(pid_t office) : _office(office) {}

    bool operator()(pid_t handingOver)
    {
        const auto spent = processorTimeOf(_office) + processorTimeOf(handingOver);
        const auto now = std::chrono::steady_clock::now();
        if (spent != _spent) {
            _spent = spent;
            _lastMoved = now;
        }
        return now - _lastMoved < spareStallLimit;
    }

private:
    pid_t _office;
    std::uint64_t _spent = 0;
    std::chrono::steady_clock::time_point _lastMoved = std::chrono::steady_clock::now();
};

PixelSize pngSize(std::string_view png)
{
    const auto number = [&](std::size_t at) { return std::uint8_t(png.at(at)) << 8 | std::uint8_t(png.at(at + 1)); };
    return {number(18), number(22)};
}

} // namespace

std::unique_ptr<PagedFile> PagedFile::open(std::string_view bytes, std::string_view fileName)
{
    auto file = std::make_unique<PagedFile>();
    if (bytes.starts_with("%PDF-") || lowerCase(fileName).ends_with(".pdf"))
        file->_workspace.write(pdfName, bytes);
    else if (!file->convertOfficeFile(bytes, fileName))
        return nullptr;
    return file->measurePages() ? std::move(file) : nullptr;
}

void PagedFile::clearLeftBehind(const std::stop_token& stop)
{
    Workspace::clearLeftBehind(
        [](const std::filesystem::path& folder) {
            std::error_code ignored;
            std::filesystem::remove(officeSocket(folder / "profile"), ignored);
        },
        stop);
}

bool PagedFile::convertOfficeFile(std::string_view bytes, std::string_view fileName) const
{
    const auto ending =
        std::ranges::find_if(officeEndings, [&](auto* known) { return lowerCase(fileName).ends_with(known); });
    if (ending == officeEndings.end())
        return false;
    const auto input = std::string("input") + *ending;
    _workspace.write(input, bytes);
    const auto* prepared = preparedOffice();
    if (auto spare = prepared ? spareOffice().take() : std::nullopt) {
        // The spare converts it: the program started here only hands it the file and waits until it is done. A spare
        // that hangs after it took the file is found by its idle processor, and the file goes to an office of its own.
        const auto folder = _workspace.folder().string();
        const bool converted = _workspace
                                   .run({"soffice", profileOption(*spare->workspace), "--headless", "--convert-to",
                                         "pdf", "--outdir", folder, (_workspace.folder() / input).string()},
                                        officeTimeLimit, ProgressWatch(spare->office->group()))
                                   .has_value() &&
                               std::filesystem::exists(_workspace.folder() / pdfName);
        spare.reset();
        spareOffice().startIfNone(*prepared);
        if (converted)
            return true;
    }
    std::error_code failed;
    if (prepared)
        std::filesystem::copy(prepared->folder() / "profile", _workspace.folder() / "profile",
                              std::filesystem::copy_options::recursive, failed);
    if (!prepared || failed) {
        std::filesystem::remove_all(_workspace.folder() / "profile", failed);
        writeProfile(_workspace);
    }
    const bool converted =
        _workspace
            .run({"soffice", profileOption(_workspace), "--headless", "--convert-to", "pdf", input}, officeTimeLimit)
            .has_value();
    // An office ended at its time limit leaves its socket.
    std::filesystem::remove(officeSocket(_workspace.folder() / "profile"), failed);
    if (prepared)
        spareOffice().startIfNone(*prepared);
    return converted;
}

bool PagedFile::measurePages()
{
    const auto report = _workspace.run({"pdfinfo", "-l", std::to_string(maxPages + 1), pdfName}, pageTimeLimit);
    for (const auto& line : split(report.value_or(""), '\n')) {
        // The title comes earlier and may hold anything.
        if (line.starts_with("Pages:"))
            _pageSizes.clear();
        const auto numbers = numbersIn(line.substr(line.find(':') + 1));
        if (!line.starts_with("Page ") || numbers.empty())
            continue;
        if (line.find("size:") != line.npos && numbers.size() >= 2)
            _pageSizes.emplace_back(std::max(numbers[0], 1.0), std::max(numbers[1], 1.0));
        else if (line.find("rot:") != line.npos && (numbers[0] == 90 || numbers[0] == 270) && !_pageSizes.empty())
            std::swap(_pageSizes.back().first, _pageSizes.back().second);
    }
    return !_pageSizes.empty() && _pageSizes.size() <= maxPages;
}

std::optional<Picture> PagedFile::render(int page, PixelSize box) const
{
    return render(std::vector{page}, box).front();
}

std::vector<std::optional<Picture>> PagedFile::render(const std::vector<int>& pages, PixelSize box) const
{
    std::vector<std::optional<Picture>> pictures(pages.size());
    std::vector<std::exception_ptr> failures(pages.size());
    std::atomic<std::size_t> next = 0;
    const auto renderNext = [&](unsigned renderer) {
        const auto printedInto = "page" + std::to_string(renderer) + ".png";
        for (std::size_t index = next++; index < pages.size(); index = next++) {
            freeRenderers().acquire();
            try {
                pictures[index] = render(pages[index], box, printedInto);
            } catch (...) {
                failures[index] = std::current_exception();
            }
            freeRenderers().release();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned renderer = 1; renderer < std::min<std::size_t>(renderers(), pages.size()); ++renderer)
            helpers.emplace_back(renderNext, renderer);
        renderNext(0);
    }
    // The first page that failed fails the whole, as it would one page after the other.
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return pictures;
}

std::optional<Picture> PagedFile::render(int page, PixelSize box, std::string_view printedInto) const
{
    // Half a pixel is kept spare, because the size is rounded up.
    const auto [width, height] = _pageSizes.at(page);
    const double dotsPerInch = pointsPerInch * std::min((box.width - 0.5) / width, (box.height - 0.5) / height);
    const auto number = std::to_string(page + 1);
    auto png = _workspace.run(
        {"pdftoppm", "-png", "-cropbox", "-r", numberText(dotsPerInch), "-f", number, "-l", number, pdfName},
        pageTimeLimit, printedInto);
    if (!png || png->empty())
        return std::nullopt;
    return Picture{*png, pngSize(*png)};
}

} // namespace vistrel::services

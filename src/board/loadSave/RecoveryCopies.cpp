#include "board/loadSave/RecoveryCopies.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/desktop/VistrelDrawExtensionController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/plugins/PluginManager.h"
#include "board/text/ITextEditor.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/loaders/PostLoader.h"
#include "core/log/Logger.h"
#include "core/util/text/LocaleNumbers.h"
#include "core/util/time/DateUtil.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/input/StageInput.h"
#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"
#include "platform/system/Paths.h"
#include "platform/system/SessionEnd.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>
#include <QUuid>

namespace vistrel {

namespace {

/// How long an end waits for copies that are on their way to the disk already.
constexpr int WRITES_WAIT_MS = 5000;
constexpr int QUESTION_WIDTH = 380;

QString accountOf()
{
    return QString::number(UserConfig::userID) + ":" + UserConfig::email.toLower();
}

/// The lesson's name in a question, or the words for a lesson that has none yet.
QString lessonQuestion(const QString& key, const QString& unnamedKey, const QString& title)
{
    if (title.trimmed().isEmpty() || title == Document::DEFAULT_TITLE)
        return Config::text(unnamedKey);
    return Config::text(key).arg(title);
}

} // namespace

RecoveryCopies::RecoveryCopies(Vistrel& mainApp) : _mainApp(mainApp)
{
    EventLoop::delayedCall(CHECK_INTERVAL, {this, &RecoveryCopies::check});
}

std::optional<RecoveryStore> RecoveryCopies::signedInStore()
{
    if (!UserConfig::loggedIn || UserConfig::userID == 0)
        return {};
    const QString services = QUrl(Config::PRELOADERCONFIGURL).host();
    return RecoveryStore(
        RecoveryStore::folderOf(Paths::storageFolder(), services, UserConfig::userID, UserConfig::email), accountOf());
}

RecoveryCopies::Kept& RecoveryCopies::keptOf(const Ref<Document>& document)
{
    for (auto& kept : _kept) {
        if (kept.document == document)
            return kept;
    }
    return _kept.emplace_back(
        Kept{.document = document, .id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower()});
}

void RecoveryCopies::check()
{
    EventLoop::delayedCall(CHECK_INTERVAL, {this, &RecoveryCopies::check});
    if (!_mainApp.myDocumentManager)
        return;
    const auto& open = _mainApp.myDocumentManager->documents();
    const auto closed = [&open](const Kept& kept) {
        return !kept.document || std::ranges::none_of(open, [&](const auto& each) { return each == kept.document; });
    };
    // A lesson that the teacher has closed takes its copy with it.
    for (auto& kept : _kept) {
        if (closed(kept))
            drop(kept);
    }
    std::erase_if(_kept, closed);

    const std::int64_t now = Clock::millis();
    const bool penDown = _mainApp.stage()->input().buttonDown();
    for (const auto& document : open) {
        Kept& kept = keptOf(document);
        // A tool is asked for its state between strokes, not during one, and once it has the answer to its question.
        if (!penDown && !document->isLoading())
            document->noteToolChanges(false);
        // A text still open counts once finished, but what is typed so far is kept meanwhile, in a saved lesson too.
        const QString typed = document->typedSoFar();
        if (!document->hasUnsavedChanges() && typed.isEmpty()) {
            drop(kept);
            continue;
        }
        // A save since the copy holds all that the copy holds, under the lesson's stored name: the copy would offer
        // an older lesson back, so it goes, and what has changed since the save is copied at once.
        if (kept.copied && !kept.collecting && kept.typed.isEmpty() && document->savedChangeCount() >= *kept.copied) {
            drop(kept);
            kept.lastStarted.reset();
        }
        const bool due = (kept.copied != document->changeCount() || kept.typed != typed) && !kept.collecting &&
                         (!kept.lastStarted || double(now - *kept.lastStarted) >= LEAST_GAP.count());
        // The pen goes first: a copy waits until it has been lifted, and its slices wait while the board moves.
        if (due && !document->isLoading() && !penDown)
            startCopy(kept);
        else if (!penDown)
            notePage(kept);
    }
}

void RecoveryCopies::notePage(Kept& kept)
{
    const int page = kept.document->pageManager()->currentPageNumber();
    if (!kept.copied || kept.collecting || !kept.store || kept.page == page)
        return;
    if (kept.store->writeNote(noteOf(kept)))
        kept.page = page;
}

void RecoveryCopies::startCopy(Kept& kept)
{
    if (!kept.store)
        kept.store = signedInStore();
    if (!kept.store)
        return;
    const int changeCount = kept.document->changeCount();
    kept.collecting = changeCount;
    kept.collectingTyped = kept.document->typedSoFar();
    kept.lastStarted = Clock::millis();
    kept.document->loadSaveDocumentXML()->collectCopy(
        {this, [this, id = kept.id, changeCount](const FileParts& file) { collected(id, changeCount, file); }},
        SLICE_MILLISECONDS, SLICE_OBJECTS, {this, &RecoveryCopies::busy});
}

bool RecoveryCopies::busy()
{
    const auto stage = _mainApp.stage();
    if (!stage)
        return false;
    if (stage->input().buttonDown())
        return true;
    // What has changed and is about to be painted counts as much as what has just been.
    const std::int64_t now = Clock::millis();
    const std::int64_t painted = std::exchange(_paintCount, stage->renderer().paintCount());
    if (painted != _paintCount || !stage->damage().isEmpty()) {
        _lastMotion = now;
        if (!_waitingSince)
            _waitingSince = now;
    }
    if (double(now - _lastMotion) >= STILL_TIME.count()) {
        _waitingSince.reset();
        return false;
    }
    return !_waitingSince || double(now - *_waitingSince) < LONGEST_WAIT.count();
}

RecoveryNote RecoveryCopies::noteOf(const Kept& kept) const
{
    const auto file = kept.document->loadSaveManager()->vistrelFileModel();
    const auto& open = _mainApp.myDocumentManager->documents();
    const auto tab = std::ranges::find_if(open, [&](const auto& each) { return each == kept.document; });
    return {.id = kept.id,
            .title = kept.document->title(),
            .written = Clock::now().toUTC(),
            .pages = kept.document->pageManager()->pageCount(),
            .place = tab != open.end() ? std::optional(int(tab - open.begin())) : std::nullopt,
            .page = kept.document->pageManager()->currentPageNumber(),
            .origin = *file,
            .originTitle = file->title(),
            .saving = kept.document->loadSaveManager()->saveUnderWay()};
}

void RecoveryCopies::collected(const QString& id, int changeCount, const FileParts& file)
{
    const auto found = std::ranges::find(_kept, id, &Kept::id);
    const auto store = found != _kept.end() ? found->store : std::nullopt;
    if (!store || !found->document) {
        if (found != _kept.end())
            found->collecting.reset();
        return;
    }
    auto stored = std::make_shared<Files::Written>(Files::Written::Failed);
    ++*_writing;
    const RecoveryStore& copies = *store;
    const RecoveryNote note = noteOf(*found);
    // The text of a large lesson takes a while to put together, so that is done beside the board too.
    EventLoop::runInBackground(
        [copies, note, file, stored, writing = _writing] {
            *stored = copies.store(note, file.text().toUtf8());
            --*writing;
        },
        {this, [this, copies, note, changeCount, stored] { written(copies, note, changeCount, *stored); }},
        EventLoop::Urgency::Idle);
}

void RecoveryCopies::written(const RecoveryStore& copies, const RecoveryNote& note, int changeCount,
                             Files::Written stored)
{
    const auto found = std::ranges::find(_kept, note.id, &Kept::id);
    if (found == _kept.end()) {
        // The lesson was closed while its copy was on its way.
        copies.remove(note.id);
        return;
    }
    found->collecting.reset();
    found->outcome = stored;
    tellWhatIsNotKept();
    if (stored != Files::Written::Yes) {
        Logger::logError(Logger::SAVEFILEERROR,
                         stored == Files::Written::DiskFull ? "The recovery copy could not be written: the disk is full"
                                                            : "The recovery copy could not be written",
                         "RecoveryCopies::written");
        return;
    }
    found->copied = changeCount;
    found->typed = found->collectingTyped;
    found->page = note.page;
    found->keptAt = note.written;
    if (!found->document || (!found->document->hasUnsavedChanges() && found->document->typedSoFar().isEmpty()))
        return drop(*found);
    // Saved while the copy was on its way, and written on since: the save holds all that the copy holds, which would
    // offer an older lesson back as one never saved. It goes, and the lesson as it is now is copied at the next look.
    if (found->typed.isEmpty() && found->document->savedChangeCount() >= changeCount) {
        drop(*found);
        found->lastStarted.reset();
        return;
    }
    SessionEnd::renewLastChance();
}

void RecoveryCopies::tellWhatIsNotKept()
{
    // A lesson that is saved or closed since needs no copy, and is not counted.
    std::vector<const Kept*> failing;
    for (const auto& kept : _kept) {
        if (kept.outcome != Files::Written::Yes && kept.document)
            failing.push_back(&kept);
    }
    QString text;
    if (!failing.empty()) {
        const bool full =
            std::ranges::any_of(failing, [](const Kept* kept) { return kept->outcome == Files::Written::DiskFull; });
        // What a copy written earlier holds is kept; the oldest of them says from when on the changes would be lost.
        std::optional<QDateTime> since;
        bool nothingKept = false;
        for (const Kept* kept : failing) {
            if (!kept->keptAt)
                nothingKept = true;
            else if (!since || *kept->keptAt < *since)
                since = kept->keptAt;
        }
        text = Config::text(full ? "recoveryDiskFull" : "recoveryNotWritten") + " " +
               (nothingKept || !since
                    ? Config::text("recoveryAllChangesLost")
                    : Config::text("recoveryChangesLostSince")
                          .arg(since->toLocalTime().toString(Config::text("recoveryCopyDate").section(' ', -1))));
    }
    if (text == _notKeptText)
        return;
    _notKeptText = text;
    if (const auto notice = std::exchange(_notKeptNotice, {}))
        notice->remove();
    if (text.isEmpty() || !_mainApp.notificationController)
        return;
    _notKeptNotice = _mainApp.notificationController->showError({.title = Config::text("recoveryNotKeptTitle"),
                                                                 .text = TextField::escapeHtml(text),
                                                                 .isGlobalNotification = true,
                                                                 .icon = Icons::ICONFILEVISTREL,
                                                                 .forceOpen = true,
                                                                 .closeEnabled = true});
}

void RecoveryCopies::drop(Kept& kept)
{
    if (kept.collecting && kept.document)
        kept.document->loadSaveDocumentXML()->cancelCopy();
    // A copy on its way may be on the disk already, though its answer has not come: at the end it never will.
    const bool onItsWay = std::exchange(kept.collecting, std::nullopt).has_value();
    kept.keptAt.reset();
    if (std::exchange(kept.outcome, Files::Written::Yes) != Files::Written::Yes)
        EventLoop::post({this, &RecoveryCopies::tellWhatIsNotKept});
    if (!kept.copied && !onItsWay)
        return;
    kept.copied.reset();
    kept.typed.clear();
    if (kept.store)
        kept.store->remove(kept.id);
}

void RecoveryCopies::waitForWrites() const
{
    for (QDeadlineTimer deadline(WRITES_WAIT_MS); *_writing > 0 && !deadline.hasExpired();)
        QThread::msleep(2);
}

void RecoveryCopies::keepAllNow()
{
    waitForWrites();
    if (!_mainApp.myDocumentManager)
        return;
    // What the teacher is typing in the editor of tablets reaches its tool only once she confirms it.
    if (_mainApp.myTextEditor)
        _mainApp.myTextEditor->confirmOpenEdit();
    // A save that waits for the teacher's continue has stored the lesson: the lesson is that file from now on.
    if (_mainApp.myPluginManager) {
        for (const auto& plugin : _mainApp.myPluginManager->getPlugins(PluginTypes::WINDOW))
            plugin->programEnds();
    }
    // The ink under a pen that is still down is on the board and goes on the page as a lifted pen's would.
    if (_mainApp.desktopDrawController)
        _mainApp.desktopDrawController->endStrokes();
    if (_mainApp.myDraw)
        _mainApp.myDraw->endStrokes();
    for (const auto& document : _mainApp.myDocumentManager->documents()) {
        Kept& kept = keptOf(document);
        if (!document->isLoading())
            document->noteToolChanges();
        // A lesson saved since its copy was written, a moment before the end, takes its copy with it.
        const QString typed = document->typedSoFar();
        if (!document->hasUnsavedChanges() && typed.isEmpty()) {
            drop(kept);
            continue;
        }
        if (!kept.store)
            kept.store = signedInStore();
        if (!kept.store)
            continue;
        if (kept.copied == document->changeCount() && kept.typed == typed) {
            // A copy from before a save that is still on its way is noted with it: the save may come through later.
            if (document->loadSaveManager()->saveUnderWay() && kept.copied && kept.store->writeNote(noteOf(kept)))
                kept.page = document->pageManager()->currentPageNumber();
            else
                notePage(kept);
            continue;
        }
        kept.collecting.reset();
        // A lesson whose pages are still being built keeps the copy that it had.
        const QString text = document->loadSaveDocumentXML()->collectCopyNow();
        if (const auto note = noteOf(kept); !text.isEmpty() && kept.store->write(note, text.toUtf8())) {
            kept.keptAt = note.written;
            kept.copied = document->changeCount();
            kept.typed = typed;
            kept.page = note.page;
        }
    }
}

void RecoveryCopies::offerCopies()
{
    const auto copies = signedInStore();
    if (!copies || _offeredTo == copies->folder())
        return;
    _offeredTo = copies->folder();
    const auto listing = copies->list();
    if (!listing.unreadable.empty())
        tellUnreadable(listing.unreadable, {});
    for (const auto& note : listing.copies) {
        // A copy of a lesson that is open already is that lesson's own.
        if (std::ranges::find(_kept, note.id, &Kept::id) == _kept.end())
            _toOffer.push_back(note);
    }
    // In the order of their tabs, each counted among the others: unnamed lessons with as many pages would read alike.
    _offerCount = int(_toOffer.size());
    offerNext();
}

void RecoveryCopies::offerNext()
{
    if (_toOffer.empty())
        return;
    const RecoveryNote note = _toOffer.front();
    _toOffer.erase(_toOffer.begin());
    if (note.saving && note.origin.dbID.isEmpty() && !note.origin.saver.isEmpty())
        return lookUpSave(note);
    ask(note);
}

void RecoveryCopies::lookUpSave(const RecoveryNote& note)
{
    destroyAndReset(_lookup);
    // Whatever the store answers, or if it cannot be reached, the question comes; to the same teacher only.
    const auto stillOffered = [this] {
        const auto copies = signedInStore();
        return copies && copies->folder() == _offeredTo;
    };
    _lookup = make<PostLoader>(Callback<void(const QString&)>(this,
                                                              [this, note, stillOffered](const QString& reply) {
                                                                  if (stillOffered())
                                                                      savedAs(note, reply);
                                                              }),
                               Callback<void()>(this,
                                                [this, note, stillOffered] {
                                                    if (stillOffered())
                                                        ask(note);
                                                }),
                               true);
    _lookup->setTimeout(LoadSaveManager::SAVE_LOOKUP_TIMEOUT);
    _lookup->load(Config::dataURL("/file/savedby"), UserConfig::withCredentials({{"saver", note.origin.saver}}));
}

void RecoveryCopies::savedAs(RecoveryNote note, const QString& reply)
{
    const auto stored = LoadSaveManager::savedFrom(note.origin, reply);
    if (!stored)
        return ask(note);
    // The save came through after the program had ended: the copy is a version of the lesson that it stored.
    note.origin = *stored;
    note.originTitle = note.title = stored->title();
    note.saving = false;
    // Told once: the next start offers it as that lesson without asking the store again.
    if (const auto copies = signedInStore())
        (void)copies->writeNote(note);
    ask(note);
}

void RecoveryCopies::ask(const RecoveryNote& note)
{
    // Written in a sentence, the time reads as the language writes a date, or as the teacher's month-first order.
    const QString pattern = UserConfig::dateFormat == DateUtil::FORMATMDY ? QStringLiteral("MM/dd/yyyy HH:mm")
                                                                          : Config::text("recoveryCopyDate");
    const QString time = note.written.toLocalTime().toString(pattern);
    QStringList description{Config::text("recoveryCopyTime").arg(time)};
    if (note.pages > 0)
        description << (note.pages == 1 ? Config::text("recoveryCopyOnePage")
                                        : Config::text("recoveryCopyPages").arg(LocaleNumbers::count(note.pages)));
    // The count reads as one piece: a line must not leave its last number alone below the rest.
    if (_offerCount > 1)
        description << Config::text("recoveryCopyOf")
                           .arg(LocaleNumbers::count(_offerCount - qint64(_toOffer.size())),
                                LocaleNumbers::count(_offerCount))
                           .replace(' ', QChar::Nbsp);
    std::vector<ZdAlertButtonModel> buttons{{Config::text("recoveryRestore"), {this, [this, note] { restore(note); }}},
                                            {Config::text("recoveryDiscard"), {this, [this, note] { discard(note); }}}};
    // However many there are, one answer can end the questions.
    if (!_toOffer.empty())
        buttons.push_back({Config::text("recoveryDiscardAll"), {this, [this, note] {
                                                                    _toOffer.insert(_toOffer.begin(), note);
                                                                    discardAll();
                                                                }}});
    ZdAlert::show({.stage = _mainApp.stage(),
                   .title = lessonQuestion("recoveryRestoreQuestion", "recoveryRestoreQuestionUnnamed", note.title),
                   .description = TextField::escapeHtml(description.join(' ')),
                   .descriptionWidth = QUESTION_WIDTH,
                   .buttons = std::move(buttons)});
}

void RecoveryCopies::restore(const RecoveryNote& note)
{
    const auto copies = signedInStore();
    const auto lesson = copies ? copies->readLesson(note.id) : std::nullopt;
    if (!lesson) {
        tellUnreadable({note.id}, note.title);
        return offerNext();
    }
    const auto origin = make<FileDataModel>(note.origin);
    origin->setTitle(note.originTitle);
    // A note edited by hand may have lost the name: the lesson then goes by that of a new one, as its question says.
    const QString title = note.title.trimmed().isEmpty() ? Document::DEFAULT_TITLE : note.title;
    _mainApp.currentDocument()->loadSaveManager()->restoreCopy(
        Xml::parse(*lesson), origin, title,
        {this, [this, note](const Ref<Document>& document) { restored(note, document); }});
    offerNext();
}

void RecoveryCopies::restored(const RecoveryNote& note, const Ref<Document>& document)
{
    // The restored lesson keeps the copy's name, so that its copy is written over and not kept twice.
    std::erase_if(_kept, [&](const Kept& kept) { return kept.document == document; });
    _kept.push_back({.document = document,
                     .id = note.id,
                     .copied = document->changeCount(),
                     .page = note.page,
                     .store = signedInStore()});
    // Every page of the lesson is there from the start, though their objects arrive one page after another; a page
    // that the lesson no longer has leaves it on the first.
    if (note.page)
        document->pageManager()->moveToPageByPageNumber(*note.page);
}

void RecoveryCopies::discard(const RecoveryNote& note)
{
    if (const auto copies = signedInStore())
        copies->remove(note.id);
    offerNext();
}

void RecoveryCopies::discardAll()
{
    if (const auto copies = signedInStore()) {
        for (const auto& note : _toOffer)
            copies->remove(note.id);
    }
    _toOffer.clear();
}

void RecoveryCopies::tellUnreadable(const std::vector<QString>& ids, const QString& title)
{
    const auto copies = signedInStore();
    if (!copies || ids.empty())
        return;
    QString aside;
    for (const QString& id : ids)
        aside = copies->setAside(id);
    // A folder's name is long and has no spaces: it may break after each slash, where the line is full, so that the
    // notice shows it whole. The first slash stays with the name that follows it.
    aside = TextField::escapeHtml(aside);
    aside = aside.left(1) + QStringLiteral("\u2060") + aside.mid(1).replace('/', QStringLiteral("/\u200B"));
    // However many there are, they are told of in one notice.
    const QString text =
        ids.size() > 1
            ? Config::text("recoveryUnreadableMany").arg(LocaleNumbers::count(qint64(ids.size()))) + " " +
                  Config::text("recoveryKeptInMany").arg(aside)
            : lessonQuestion("recoveryUnreadable", "recoveryUnreadableUnnamed", TextField::escapeHtml(title)) + " " +
                  Config::text("recoveryKeptIn").arg(aside);
    _mainApp.notificationController->showError({.title = Config::text("recoveryTitle"),
                                                .text = text,
                                                .isGlobalNotification = true,
                                                .icon = Icons::ICONFILEVISTREL,
                                                .forceOpen = true,
                                                .closeEnabled = true});
}

void RecoveryCopies::destroy()
{
    EventLoop::cancelAll(this);
    destroyAndReset(_lookup);
    _notKeptNotice.reset();
    _toOffer.clear();
    _kept.clear();
}

} // namespace vistrel

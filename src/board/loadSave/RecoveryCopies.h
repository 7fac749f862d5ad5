#pragma once

#include "board/loadSave/RecoveryStore.h"
#include "platform/events/Event.h"
#include "platform/time/Clock.h"

#include <atomic>
#include <memory>

namespace vistrel {

class Document;
class INotification;
class PostLoader;
struct FileParts;
class Vistrel;

/// Keeps a recovery copy of every open lesson that has changes not yet saved, so that an end of the program that nobody
/// chose loses at most the last minute. A copy is written within a minute of a change, in short slices between the
/// pen's frames, and at once when the program is told to end. It goes when its lesson is saved or closed. At the next
/// start the signed-in account is offered its copies back; no other account sees them.
class RecoveryCopies final : public virtual Object {
public:
    /// How often the lessons are looked at, and the least time between two copies of one lesson.
    static constexpr Duration CHECK_INTERVAL = 5s;
    static constexpr Duration LEAST_GAP = 30s;
    static constexpr int SLICE_MILLISECONDS = 4, SLICE_OBJECTS = 20;
    /// A copy waits until the board has been still that long, as after a page's glide, but not for longer than the
    /// longest wait, for a video may play on.
    static constexpr Duration STILL_TIME = 1s;
    static constexpr Duration LONGEST_WAIT = 20s;

    explicit RecoveryCopies(Vistrel& mainApp);

    /// Writes, at once, a copy of each lesson whose changes are not in its copy yet.
    void keepAllNow();
    /// Asks, for each copy of the signed-in account, whether it is to be restored. Once per sign-in.
    void offerCopies();
    /// The copies of the signed-in account; none when nobody is signed in.
    static std::optional<RecoveryStore> signedInStore();

    void destroy() override;

private:
    struct Kept {
        Weak<Document> document;
        QString id;
        /// The change count that the copy on disk holds; none while there is no copy.
        std::optional<int> copied;
        /// Of the copy being collected or written.
        std::optional<int> collecting;
        /// What the copy on disk holds, and the one being collected will, of a text still being typed.
        QString typed, collectingTyped;
        /// The page that the copy on disk opens on.
        std::optional<int> page;
        /// When the latest copy was started, on the program's clock; none before the first, which waits for no gap.
        std::optional<std::int64_t> lastStarted;
        /// Where the copy is: with the account that was signed in when it was first written.
        std::optional<RecoveryStore> store;
        /// When the copy on disk was written.
        std::optional<QDateTime> keptAt;
        /// How the latest write of a copy ended.
        Files::Written outcome = Files::Written::Yes;
    };

    void check();
    Kept& keptOf(const Ref<Document>& document);
    void startCopy(Kept& kept);
    void collected(const QString& id, int changeCount, const FileParts& file);
    void written(const RecoveryStore& copies, const RecoveryNote& note, int changeCount, Files::Written stored);
    /// Tells the teacher, while copies cannot be written, what an end of the program now would lose.
    void tellWhatIsNotKept();
    void drop(Kept& kept);
    /// Notes the page now on screen with the copy, where the teacher has gone to another since it was written.
    void notePage(Kept& kept);
    RecoveryNote noteOf(const Kept& kept) const;
    void waitForWrites() const;
    /// Whether the board is busy: the pen is down, or the screen has changed a moment ago.
    bool busy();
    void offerNext();
    /// Asks the store what became of the save of a lesson that was never stored, as one whose answer never came: the
    /// copy is then offered as the lesson that the save made.
    void lookUpSave(const RecoveryNote& note);
    void savedAs(RecoveryNote note, const QString& reply);
    void ask(const RecoveryNote& note);
    void restore(const RecoveryNote& note);
    void restored(const RecoveryNote& note, const Ref<Document>& document);
    void discard(const RecoveryNote& note);
    /// Discards every copy that is still to be offered.
    void discardAll();
    /// Puts the copies aside, and says so in one notice; `title` names a single one.
    void tellUnreadable(const std::vector<QString>& ids, const QString& title);

    Vistrel& _mainApp;
    std::vector<Kept> _kept;
    std::int64_t _paintCount = 0;
    std::int64_t _lastMotion = 0;
    std::optional<std::int64_t> _waitingSince;
    /// The account whose copies have been offered.
    QString _offeredTo;
    std::vector<RecoveryNote> _toOffer;
    Ref<PostLoader> _lookup;
    /// How many were found to offer at the sign-in.
    int _offerCount = 0;
    Ref<INotification> _notKeptNotice;
    QString _notKeptText;
    /// Copies on their way to the disk, on another thread.
    std::shared_ptr<std::atomic<int>> _writing = std::make_shared<std::atomic<int>>(0);
};

} // namespace vistrel

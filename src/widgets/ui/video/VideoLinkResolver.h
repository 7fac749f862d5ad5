#pragma once

#include "platform/object/Callback.h"

#include <QString>

namespace vistrel {

class YouTubeLinkParser;

/// Finds a video's best MP4 stream and checks that it answers. Each look-up ends in one of the two callbacks.
class VideoLinkResolver final : public virtual Object {
public:
    struct Options {
        /// Asks the data service, and leaves the check out.
        bool throughServer = false;
        /// For its whole life, shared by look-ups and checks.
        int retries = 0;
        Callback<void()> onResolved;
        Callback<void()> onFailed;
    };

    explicit VideoLinkResolver(const Options& options);
    ~VideoLinkResolver() override;

    void resolve(const QString& videoId);
    bool busy() const { return _busy; }
    /// The stream that the last look-up found, even if it failed its check.
    const QString& address() const { return _address; }

    /// Nobody hears of the outcome any more.
    void destroy() override;

private:
    void formatsRead();
    void retryOrFail();
    void finish(bool resolved);

    Options _options;
    Ref<YouTubeLinkParser> _parser;
    QString _link;
    QString _address;
    bool _busy = false;
};

} // namespace vistrel

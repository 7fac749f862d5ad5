#include "widgets/ui/video/VideoLinkResolver.h"

#include "widgets/ui/video/VideoSite.h"
#include "widgets/ui/video/YouTubeLinkParser.h"

namespace vistrel {

namespace {

QString bestStream(const std::vector<VideoFormat>& formats)
{
    for (const char* quality : {VideoQuality::HD720, VideoQuality::MEDIUM}) {
        const auto last = std::find_if(formats.rbegin(), formats.rend(), [&](const VideoFormat& format) {
            return format["type"] == "video/mp4" && format["quality"] == quality;
        });
        if (last != formats.rend())
            return last->value("url").toString();
    }
    return {};
}

} // namespace

VideoLinkResolver::VideoLinkResolver(const Options& options) : _options(options), _parser(make<YouTubeLinkParser>())
{
    using ParserEvent = YouTubeLinkParserEvent;
    _parser->addEventListener(ParserEvent::COMPLETE, {this, &VideoLinkResolver::formatsRead});
    _parser->addEventListener(ParserEvent::ERROR, {this, &VideoLinkResolver::retryOrFail});
    _parser->addEventListener(ParserEvent::VIDEO_HEADER_RECEIVED, {this, [this] { finish(true); }});
    _parser->addEventListener(ParserEvent::VIDEO_HEADER_ERROR, {this, &VideoLinkResolver::retryOrFail});
}

VideoLinkResolver::~VideoLinkResolver() = default;

void VideoLinkResolver::resolve(const QString& videoId)
{
    _busy = true;
    _address.clear();
    _link = VideoSite::watchAddress(videoId);
    _parser->parse(_link, _options.throughServer);
}

void VideoLinkResolver::formatsRead()
{
    _address = bestStream(_parser->videoFormats());
    if (_address.isEmpty())
        retryOrFail();
    else if (_options.throughServer)
        finish(true);
    else
        _parser->getHeaders(_address);
}

void VideoLinkResolver::retryOrFail()
{
    if (_options.retries == 0)
        return finish(false);
    --_options.retries;
    if (_address.isEmpty())
        _parser->parse(_link, _options.throughServer);
    else
        _parser->getHeaders(_address);
}

void VideoLinkResolver::finish(bool resolved)
{
    _busy = false;
    (resolved ? _options.onResolved : _options.onFailed)();
}

void VideoLinkResolver::destroy()
{
    _parser->removeEventListeners(this);
    _options = {};
    _address.clear();
    _busy = false;
}

} // namespace vistrel

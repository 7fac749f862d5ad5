#pragma once

#include "platform/data/Xml.h"
#include "platform/object/Callback.h"

namespace vistrel {

/// How the bytes of a reply become what a loaded callback receives.
template <class Result>
struct DataType {
    Result (*read)(const QByteArray& bytes);
};

/// The root element of a reply. If the reply does not parse there is none, and the text is what came.
struct XmlReply : Xml {
    QString unparsedText;
};

/// What bytes in memory are loaded as. Neither kind holds code.
enum class LoaderContext {
    /// PNG, JPEG and GIF give a Bitmap, SVG an SvgPicture. Safe for bytes from anywhere.
    Picture,
    /// An installed SVG library: its symbols join the ClassSpace, and its root MovieClip is the result.
    Library,
};

template <class Result>
using OnLoaded = std::type_identity_t<Callback<void(const Result&)>>;

/// Bytes loaded divided by bytes in all: not finite when the server names no size.
using OnLoadProgress = Callback<void(double fraction)>;

/// The callbacks of one load.
template <class Result>
struct LoadCallbacks {
    OnLoaded<Result> onLoaded;
    Callback<void()> onError;
    OnLoadProgress onProgress;

    /// A copy that keeps the owners alive.
    LoadCallbacks held() const { return {onLoaded.held(), onError.held(), onProgress.held()}; }
};

} // namespace vistrel

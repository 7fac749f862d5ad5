#pragma once

#include "platform/data/Xml.h"
#include "platform/object/Callback.h"

#include <QHash>

namespace vistrel {

class SmartObjectsLayer;
class StageObject;
class Vistrel;

/// Makes page objects from their elements. An element's references are looked up in the media bin of the file that it
/// is part of, so pastes and loads may overlap; a loose element uses the bin of the document read last.
class ObjectReader {
public:
    explicit ObjectReader(Vistrel& mainApp) : _mainApp(mainApp) {}

    void useDocumentBin(const Xml& media) { _documentBin = MediaBin(media); }
    /// A failure is logged and gives nothing. `onLoaded` is called once either way.
    Ref<StageObject> read(const Xml& element, const Ref<SmartObjectsLayer>& layer, const Callback<void()>& onLoaded,
                          bool select);

private:
    /// By object type and reference.
    using MediaEntries = QHash<std::pair<QString, QString>, Xml>;
    static MediaEntries entriesOf(const Xml& media);

    /// Holds a copy of the entries, so that the file they came from is freed once its pages have loaded.
    struct MediaBin {
        MediaBin() = default;
        explicit MediaBin(const Xml& media) : source(media), entries(entriesOf(media.copy())) {}

        Xml::Mark source;
        MediaEntries entries;
    };

    Xml referredMedium(const Xml& element) const;
    Xml withMediaInside(const Xml& element) const;

    Vistrel& _mainApp;
    MediaBin _documentBin;
};

} // namespace vistrel

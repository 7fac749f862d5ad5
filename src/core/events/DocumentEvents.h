#pragma once

#include "platform/events/Event.h"

namespace vistrel {

class IBackgroundLayer;

struct DocumentManagerEvent final : Event {
    static constexpr EventType<DocumentManagerEvent> ACTIVEDOCUMENTCHANGED{
        "DocumentManagerEvent.activeDocumentChanged"};
    static constexpr EventType<DocumentManagerEvent> DOCUMENTLISTCHANGED{"DocumentManagerEvent.documentListChanged"};
    using Event::Event;
};

struct DocumentEvent final : Event {
    static constexpr EventType<DocumentEvent> TITLECHANGED{"DocumentEvent.titleChanged"};
    using Event::Event;
};

struct BackgroundEvent final : Event {
    static constexpr EventType<BackgroundEvent> BACKGROUNDCHANGED{"BackgroundEvent.backgroundChanged"};
    /// Bubbles to the page.
    static constexpr EventType<BackgroundEvent> BACKGROUNDTHUMBCREATED{"BackgroundEvent.backgroundThumbCreated"};

    BackgroundEvent(EventName type, Ref<IBackgroundLayer> layer, bool bubbles = false)
        : Event(type, bubbles), backgroundLayer(std::move(layer))
    {}

    Ref<IBackgroundLayer> backgroundLayer;
};

} // namespace vistrel

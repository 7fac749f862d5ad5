#pragma once

#include "platform/object/Object.h"
#include <QJsonObject>

namespace vistrel {

/// The user's preferences: pen colours and sizes, the toolbar's position and the like. They come with the login and
/// go back to the server as a whole whenever they change.
class PreferenceManager final : public virtual Object {
    struct Key {};

public:
    static Ref<PreferenceManager> getInstance();
    explicit PreferenceManager(Key) {}

    /// Every key that the server's copy may set, with its default.
    static QJsonObject defaultSettings();
    /// Starts from the defaults and takes the known keys.
    void fill(const QJsonObject& settings);
    void reset() { fill({}); }

    /// Null before the first login and for an unknown key.
    QJsonValue getProperty(const QString& key) const;
    /// A forced change is saved at once. Others, which follow from drawing, are saved at most once a minute.
    void setProperty(const QString& key, const QJsonValue& value, bool forced = false);
    void forceSave();

private:
    QJsonObject _settings;
    std::int64_t _lastSave = 0;
};

} // namespace vistrel

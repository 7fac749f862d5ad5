#pragma once

#include "platform/object/Callback.h"

#include <QStringList>

namespace vistrel::preloader {

/// The keys of the schools whose pupils may sign in on this device. Keys travel as one text, joined by dots. In a page
/// they are kept in the local store and the page is told; an installed program keeps them in a file.
class StudentGroupController final : public virtual Object {
public:
    explicit StudentGroupController(Callback<void()> reload) : _reload(std::move(reload)) {}

    /// Starts from the given keys, or else from the stored ones. Only the first call counts.
    void init(const QString& keys = {});
    /// Keys that a link brings hold for this run only: a link stores nothing that the user did not ask for.
    enum class Keep { Stored, ForThisRun };
    void addSchoolKeys(const QString& keys, bool reload, Keep keep = Keep::Stored);
    void removeSchoolKey(const QString& key, bool reload);
    QString schoolKeys() const { return _keys.join('.'); }

private:
    void store(bool reload);

    Callback<void()> _reload;
    QStringList _keys;
    /// Those of the keys that are not stored.
    QStringList _runOnly;
    bool _initialized = false;
};

} // namespace vistrel::preloader

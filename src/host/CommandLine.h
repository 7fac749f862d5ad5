#pragma once

#include "core/config/Config.h"

#include <QStringList>

namespace vistrel {

/// What the program was started with.
struct CommandLine {
    static const char* const USAGE;
    /// The arguments come without the program's name. Throws std::invalid_argument with what is wrong.
    static CommandLine parse(const QStringList& arguments);

    bool help = false;
    /// The prefix of the desktop's start-up configuration; empty when the program runs the services itself.
    QString services;
    QString dataDir;
    Variant variant = Variant::Desktop;
    QJsonObject pageParameters;
    /// A document or a "zendrikvistrel:" address.
    QStringList launchArguments;
};

} // namespace vistrel

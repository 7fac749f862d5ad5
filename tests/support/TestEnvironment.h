#pragma once

#include <QTemporaryDir>

#include <memory>

class QApplication;

namespace vistrel {

/// What a test or benchmark process runs in: no screen, an empty home folder, the manual clock, seeded chance, and
/// uncaught errors kept for takeUncaughtErrors().
class TestEnvironment {
public:
    TestEnvironment(int& argc, char** argv);
    ~TestEnvironment();

private:
    QTemporaryDir _home;
    std::unique_ptr<QApplication> _application;
};

} // namespace vistrel

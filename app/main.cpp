/*
 * Exits with status 1 when no usable display is found; otherwise installs the Qt backend for the
 * program's run and arms its teardown guard.
 */
#include "app/startup.h"
#include "platform/qt/qt_backend.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (auto missing = platform::qt::MissingDisplay(argc, argv)) {
        std::cerr << *missing << '\n';
        return 1;
    }
    platform::qt::QtBackend backend(argc, argv);
    platform::SetBackend(&backend);
    int status = wWinMain(argc, argv);
    platform::SetBackend(nullptr);
    backend.GuardTeardown(status);
    return status;
}

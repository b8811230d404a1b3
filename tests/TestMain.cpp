#include "core/Core.h"
#include "core/socle/ProcedureInitialisation.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The start-up of the layers above the core that a test executable links: defined by that
// executable's own tests, absent from the core's.
[[gnu::weak]] void DemarrerCouchesTestees();

int main(int argc, char **argv) {
    // The tests never write into the real user's folders: home and XDG folders point into a
    // temporary folder that goes with the run.
    QTemporaryDir maison;
    if (!maison.isValid()) return 1;
    qputenv("HOME", maison.path().toLocal8Bit());
    for (const char *v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qunsetenv(v);
    qputenv("XDG_CONFIG_DIRS", (maison.path() + QStringLiteral("/etc-xdg")).toLocal8Bit());
    // Nor do they take the machine's TLS policy (groups, suites): what a test handshake
    // negotiates is OpenSSL's own default wherever it runs.
    qputenv("OPENSSL_CONF", "/dev/null");
    InitialiserCore();
    if (DemarrerCouchesTestees) DemarrerCouchesTestees();
    // Test executables carry no resource module: the start-up check of the translations
    // would fail every application the tests start. Its own tests chain it again.
    ProcedureInitialisation() = nullptr;
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    FinaliserCore();
    return r;
}

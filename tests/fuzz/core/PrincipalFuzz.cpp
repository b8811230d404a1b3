#include "core/CibleFuzz.h"

#include "core/Core.h"
#include "core/socle/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's warnings on refused inputs would drown libFuzzer's own lines; fatal ones still stop.
void MessageQt(QtMsgType AType, const QMessageLogContext &, const QString &AMessage) {
    if (AType != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(AMessage));
    std::abort();
}

void Afficher(const char *ANom, const QByteArray &AOctets) {
    std::fprintf(stderr, "%s (%lld octets): %s\n", ANom, static_cast<long long>(AOctets.size()),
                 AOctets.left(512).toHex(' ').constData());
}

void EcrireGraines(const QString &ADossier) {
    QDir().mkpath(ADossier);
    int numero = 0;
    for (const QByteArray &g : CibleFuzz.Graines()) {
        QFile f(QStringLiteral("%1/graine-%2").arg(ADossier).arg(++numero, 3, 10, QChar(u'0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(g) != g.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            std::exit(1);
        }
    }
    std::fprintf(stderr, "%d seeds in %s\n", numero, qPrintable(ADossier));
}

QTemporaryDir &Maison() {
    static QTemporaryDir maison(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/tav-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/tav-fuzz-XXXXXX"));
    return maison;
}

} // namespace

QString DossierFuzz() { return Maison().path(); }

void EchecFuzz(const char *AControle, const QByteArray &AAttendu, const QByteArray &AObtenu) {
    std::fprintf(stderr, "==== round trip failed: %s\n", AControle);
    Afficher("expected", AAttendu);
    Afficher("obtained", AObtenu);
    std::abort();
}

void EchecRefus(const char *AEtape, const std::exception &AErreur) {
    std::fprintf(stderr, "==== refused on the way back (%s): %s\n", AEtape, AErreur.what());
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Settings and options files go into a folder of the run, never into the user's; in
    // memory when the machine has one, since some targets write a file at every input.
    const QTemporaryDir &maison = Maison();
    if (!maison.isValid()) return 1;
    qputenv("HOME", maison.path().toLocal8Bit());
    for (const char *v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qunsetenv(v);
    qputenv("XDG_CONFIG_DIRS", (maison.path() + QStringLiteral("/etc-xdg")).toLocal8Bit());
    qInstallMessageHandler(MessageQt);
    InitialiserCore();
    if (CibleFuzz.Demarrer) CibleFuzz.Demarrer();
    if (const QString graines = qEnvironmentVariable("TAV_FUZZ_GRAINES"); !graines.isEmpty()) {
        EcrireGraines(graines);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AOctets, size_t ATaille) {
    const QByteArray octets(reinterpret_cast<const char *>(AOctets), qsizetype(ATaille));
    try {
        CibleFuzz.Essayer(octets);
    } catch (const Exception &e) {
        // A refusal of the system's own is the reader doing its work, unless it is grave.
        if (e.EstGraveNePasIgnorer()) {
            std::fprintf(stderr, "==== grave exception %s: %s\n", qPrintable(e.ClassName()),
                         e.what());
            std::abort();
        }
    }
    return 0;
}

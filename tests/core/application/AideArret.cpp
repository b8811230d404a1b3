// A small program of the tests: "nombre <path> <file>" writes the stop message's number of
// the path into the file; without arguments it listens for its own stop message and ends
// with 0 when it arrives, 3 when nothing came within 20 seconds.
#include "core/application/MessageInterProcessus.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <unistd.h>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "nombre") {
        QFile fichier(QString::fromLocal8Bit(argv[3]));
        if (!fichier.open(QIODevice::WriteOnly)) return 2;
        fichier.write(QByteArray::number(
            MessageInterProcessus(QString::fromLocal8Bit(argv[2]), OIP_ArretDemande)));
        return 0;
    }
    char chemin[4096];
    const ssize_t n = ::readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (n <= 0) return 2;
    const uint32_t message =
        MessageInterProcessus(QFile::decodeName(QByteArray(chemin, int(n))), OIP_ArretDemande);
    RecevoirMessageInterProcessus(message, [&](uint32_t, uint32_t) { application.exit(0); });
    QTimer::singleShot(20000, &application, [&] { application.exit(3); });
    const int code = application.exec();
    CesserReceptionMessageInterProcessus(message);
    return code;
}

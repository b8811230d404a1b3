#include "core/systeme/VerrouFichier.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto DelaiVerrou = std::chrono::seconds(10);
constexpr auto PauseVerrou = std::chrono::milliseconds(5);

} // namespace

TVerrouFichier::TVerrouFichier(const QString &AChemin, TypeCible ACible) {
    const QByteArray nom = QFile::encodeName(AChemin);
    FDescripteur = ACible == vfDossier
                       ? ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                       : ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (FDescripteur < 0) return;
    const auto limite = std::chrono::steady_clock::now() + DelaiVerrou;
    while (::flock(FDescripteur, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > limite) {
            ::close(FDescripteur);
            FDescripteur = -1;
            return;
        }
        std::this_thread::sleep_for(PauseVerrou);
    }
    FObtenu = true;
}

TVerrouFichier::~TVerrouFichier() {
    if (FDescripteur >= 0) ::close(FDescripteur);
}

#pragma once

#include <QString>

// An advisory lock (flock) between processes, held from construction to destruction: on a
// lock file, made when missing (a file that is replaced by each write cannot carry the lock
// itself), or on a folder. Another holder is waited for up to 10 seconds, after which it is
// taken for stuck and the lock is not obtained.
class TVerrouFichier {
public:
    enum TypeCible : uint8_t { vfFichier, vfDossier };

    TVerrouFichier(const QString &AChemin, TypeCible ACible);
    TVerrouFichier(const TVerrouFichier &) = delete;
    TVerrouFichier &operator=(const TVerrouFichier &) = delete;
    // Closing the descriptor releases the lock.
    ~TVerrouFichier();

    bool Obtenu() const { return FObtenu; }

private:
    int FDescripteur = -1;
    bool FObtenu = false;
};

#pragma once

#include <QString>

#include <cstdint>
#include <functional>

struct IErreur;
class TOptionsVerificationArticle;
template <class T> class TPtr;

// What a trim-and-unique correction does, and the texts it gives (each followed by the
// row's number).
struct TCorrectionNomTronque {
    std::function<void()> Supprimer;
    // The trimmed name made unique; empty when every candidate is taken.
    std::function<QString()> NomLibre;
    std::function<void(const QString &)> Renommer;
    QString Suppression, SansNomLibre, Correction;
};

// The correction of a row whose name has blanks around it: at the first call the free name
// is written and the row tested again; when there is none the row is reported and left; at a
// later call (the row still fails) it is deleted. Both ends stop the row's checks.
void CorrigerNomTronque(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions,
                        uint32_t ANumero, const TCorrectionNomTronque &ACorrection);

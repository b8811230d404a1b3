#pragma once

#include "core/objets/Interface.h"
#include "core/types/TypesChiffres.h"
#include "data/base/RequetesXi.h"
#include "school/tables/GestionBaseUtilisateurs.h"

#include <cstdint>

class TXiUtilisateur;

// What every product's credential queries share: the users base, and the drawing of a
// password under its rules.
class TRequetesCPAuthentifiant : public TRequetesXi {
    TAV_CLASSE(TRequetesCPAuthentifiant, TRequetesXi)
public:
    explicit TRequetesCPAuthentifiant(
        const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
        : FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {}

    // Raises "Base utilisateurs non assignée" when no users base is reachable.
    TXiUtilisateur &TableUtilisateurs() const;
    // A new random password: ALongueur characters at least (0: the users base's minimum
    // size, 8 without one), obeying the users base's rules, drawn without repetition from
    // the cryptographic source.
    void GenererMotDePasse(TypeMotDePasseChiffre &AMotDePasse, int32_t ALongueur) const;

protected:
    // Nil when the object was given no users base, or the users base has no users table.
    IGestionBaseUtilisateurs *BaseUtilisateursAssignee() const;

    TPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
};

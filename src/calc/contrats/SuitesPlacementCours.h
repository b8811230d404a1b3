#pragma once

// What a course placed by hand from the calculation layer needs of the layers above: who the
// connected user is, as the author of the course operation, and the removal of the course's
// links to national teaching services once it has moved. The services layer answers both
// through the base's extensions; a base reached without them (a single seat, the tests)
// stamps nobody and has no such links to remove.

#include "data/base/BaseXi.h"
#include "school/types/GenreIndividuAuteur.h"

#include "core/objets/Interface.h"

#include <cstdint>

struct IAuteurConnecteCours : IInterface {
    TAV_GUID("{BB808D30-0D5F-4B8E-90C9-5B63770AF0D6}")
    virtual TypeIndividuAuteur AuteurConnecte() = 0;

protected:
    ~IAuteurConnecteCours() = default;
};

struct ICorrespondancesNationalesCours : IInterface {
    TAV_GUID("{11014574-5984-42B8-8BE0-7DDD9F748596}")
    virtual void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) = 0;

protected:
    ~ICorrespondancesNationalesCours() = default;
};

// (GIA_Utilisateur, 0) without a registered answer.
inline TypeIndividuAuteur AuteurConnecteCours(const TBaseXi &ABase) {
    TPtr<IAuteurConnecteCours> auteur;
    if (ABase.TryGetExtension(auteur) && auteur) return auteur->AuteurConnecte();
    return {GIA_Utilisateur, 0};
}

// Nothing to remove without a registered answer.
inline void EnleverCorrespondancesNationalesCours(const TBaseXi &ABase, uint32_t ACours) {
    TPtr<ICorrespondancesNationalesCours> liens;
    if (ABase.TryGetExtension(liens) && liens) liens->EnleverCorrespondancesCoursNumero(ACours);
}

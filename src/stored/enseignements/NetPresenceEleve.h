#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/PresenceEleve.h"

#include <cstdint>

// "PresenceEleve" (the one tag in mixed case): the pupil, the individual of its genre and the
// subject required; the room and the course optional.
struct TypeNetPresenceEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    int32_t PlaceDebut;
    int32_t PlaceFin;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentSalle;
    uint32_t IdentMatiere;
    uint32_t IdentCours;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPresenceEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(IdentSalle),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentCours))

class TNetPresenceEleve : public TNetViVurType<TypePresenceEleve, TypeNetPresenceEleve> {
    TAV_CLASSE(TNetPresenceEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPresenceEleve &ANet,
                            TypePresenceEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePresenceEleve &AArticle,
                          TypeNetPresenceEleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 26 whatever the product.
struct TInstanciateurPresenceEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

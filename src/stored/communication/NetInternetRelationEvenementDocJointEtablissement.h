#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"

#include <cstdint>

// "INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT": a document of the establishment attached to
// a published event, both required.
struct TypeNetInternetRelationEvenementDocJointEtablissement {
    uint32_t Ident;
    uint32_t IdentDocJointEtablissement;
    uint32_t IdentInternetEvenement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationEvenementDocJointEtablissement,
                             TAV_CHAMP(Ident), TAV_CHAMP(IdentDocJointEtablissement),
                             TAV_CHAMP(IdentInternetEvenement))

struct TDescriptionNetInternetRelationEvenementDocJointEtablissement : TSansValeursVuz {
    static const TReferenceVuz<TypeInternetRelationEvenementDocJointEtablissement,
                               TypeNetInternetRelationEvenementDocJointEtablissement>
        References[2];
};

class TNetInternetRelationEvenementDocJointEtablissement
    : public TNetRelationVuz<TypeInternetRelationEvenementDocJointEtablissement,
                             TypeNetInternetRelationEvenementDocJointEtablissement,
                             TDescriptionNetInternetRelationEvenementDocJointEtablissement> {
    TAV_CLASSE(TNetInternetRelationEvenementDocJointEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, from 12 in a Dorvane base, always in the others.
struct TInstanciateurInternetRelationEvenementDocJointEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

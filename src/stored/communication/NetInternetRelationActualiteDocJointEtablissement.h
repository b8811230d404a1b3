#pragma once

#include "stored/contrats/ConvertisseurActualiteAvant2017.h"
#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"

#include <cstdint>

// "INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT": a document of the establishment attached to
// a content of a news item, both required.
struct TypeNetInternetRelationActualiteDocJointEtablissement {
    uint32_t Ident;
    uint32_t IdentDocJointEtablissement;
    uint32_t IdentInternetActualiteContenu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationActualiteDocJointEtablissement,
                             TAV_CHAMP(Ident), TAV_CHAMP(IdentDocJointEtablissement),
                             TAV_CHAMP(IdentInternetActualiteContenu))

// Below 2017 the document hung on the news item.
struct TypeNetInternetRelationActualiteDocJointEtablissementAvant2017 {
    uint32_t Ident;
    uint32_t IdentDocJointEtablissement;
    uint32_t IdentInternetActualite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationActualiteDocJointEtablissementAvant2017,
                             TAV_CHAMP(Ident), TAV_CHAMP(IdentDocJointEtablissement),
                             TAV_CHAMP(IdentInternetActualite))

struct TDescriptionNetInternetRelationActualiteDocJointEtablissement : TSansValeursVuz {
    static const TReferenceVuz<TypeInternetRelationActualiteDocJointEtablissement,
                               TypeNetInternetRelationActualiteDocJointEtablissement>
        References[2];
};

class TNetInternetRelationActualiteDocJointEtablissement
    : public TNetRelationVuz<TypeInternetRelationActualiteDocJointEtablissement,
                             TypeNetInternetRelationActualiteDocJointEtablissement,
                             TDescriptionNetInternetRelationActualiteDocJointEtablissement> {
    TAV_CLASSE(TNetInternetRelationActualiteDocJointEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The older layout: the pair goes to the news converter, which attaches the document to a
// content; the row itself is dropped.
class TNetInternetRelationActualiteDocJointEtablissementAvant2017
    : public TNetViVurTypeAncien<TypeInternetRelationActualiteDocJointEtablissement,
                                 TypeNetInternetRelationActualiteDocJointEtablissementAvant2017> {
    TAV_CLASSE(TNetInternetRelationActualiteDocJointEtablissementAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void
    ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                       const TypeNetInternetRelationActualiteDocJointEtablissementAvant2017 &ANet,
                       TypeInternetRelationActualiteDocJointEtablissement &AArticle,
                       uint8_t AFlag) override;

private:
    THandoffConvertisseurVuz<IConvertisseurActualiteAvant2017> FHandoff{
        KNomConvertisseurActualiteAvant2017};
};

// Stored from 20 in a Dizudo or Tav base, from 12 in a Dorvane base, always in the others.
struct TInstanciateurInternetRelationActualiteDocJointEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/contrats/ConvertisseurActualiteAvant2017.h"
#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/communication/InternetActualiteChoix.h"

#include <QString>

#include <cstdint>

// "INTERNETACTUALITECHOIX": a choice offered by a content of a news item.
struct TypeNetInternetActualiteChoix {
    uint32_t Ident;
    uint32_t IdentInternetActualiteContenu;
    QString Texte;
    uint32_t Rang;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteChoix, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetActualiteContenu), TAV_CHAMP(Texte),
                             TAV_CHAMP(Rang))

// Below 2017 a choice hung on its news item.
struct TypeNetInternetActualiteChoixAvant2017 {
    uint32_t Ident;
    uint32_t IdentInternetActualite;
    QString Texte;
    uint32_t Rang;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteChoixAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetActualite), TAV_CHAMP(Texte), TAV_CHAMP(Rang))

struct TDescriptionNetInternetActualiteChoix {
    static const TReferenceVuz<TypeInternetActualiteChoix, TypeNetInternetActualiteChoix>
        References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Texte = ADe.Texte;
        AVers.Rang = ADe.Rang;
    }
};

class TNetInternetActualiteChoix
    : public TNetRelationVuz<TypeInternetActualiteChoix, TypeNetInternetActualiteChoix,
                             TDescriptionNetInternetActualiteChoix> {
    TAV_CLASSE(TNetInternetActualiteChoix, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The older layout: every choice goes to the news converter, which rebuilds it on a content;
// the row itself is dropped.
class TNetInternetActualiteChoixAvant2017
    : public TNetViVurTypeAncien<TypeInternetActualiteChoix,
                                 TypeNetInternetActualiteChoixAvant2017> {
    TAV_CLASSE(TNetInternetActualiteChoixAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetInternetActualiteChoixAvant2017 &ANet,
                            TypeInternetActualiteChoix &AArticle, uint8_t AFlag) override;

private:
    THandoffConvertisseurVuz<IConvertisseurActualiteAvant2017> FHandoff{
        KNomConvertisseurActualiteAvant2017};
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurInternetActualiteChoix {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

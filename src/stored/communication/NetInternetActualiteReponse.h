#pragma once

#include "stored/contrats/ConvertisseurActualiteAvant2017.h"
#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/communication/InternetActualiteReponse.h"

#include <QString>

#include <cstdint>

// "INTERNETACTUALITEREPONSE": a reader's answer to a content of a news item, both required.
struct TypeNetInternetActualiteReponse {
    uint32_t Ident;
    uint32_t IdentInternetActualiteContenu;
    uint32_t IdentInternetRelationActualitePublicIndividu;
    TDateTime DateReponse;
    TypeNumerosCycles ReponseEnumere;
    QString TexteReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteReponse, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetActualiteContenu),
                             TAV_CHAMP(IdentInternetRelationActualitePublicIndividu),
                             TAV_CHAMP_DATE(DateReponse), TAV_CHAMP(ReponseEnumere),
                             TAV_CHAMP(TexteReponse))

// Below 2017 an answer named neither its content nor its reader.
struct TypeNetInternetActualiteReponseAvant2017 {
    uint32_t Ident;
    TDateTime DateReponse;
    TypeNumerosCycles ReponseEnumere;
    QString TexteReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteReponseAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP_DATE(DateReponse), TAV_CHAMP(ReponseEnumere),
                             TAV_CHAMP(TexteReponse))

struct TDescriptionNetInternetActualiteReponse {
    static const TReferenceVuz<TypeInternetActualiteReponse, TypeNetInternetActualiteReponse>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateReponse = ADe.DateReponse;
        AVers.ReponseEnumere = ADe.ReponseEnumere;
        AVers.TexteReponse = ADe.TexteReponse;
    }
};

class TNetInternetActualiteReponse
    : public TNetRelationVuz<TypeInternetActualiteReponse, TypeNetInternetActualiteReponse,
                             TDescriptionNetInternetActualiteReponse> {
    TAV_CLASSE(TNetInternetActualiteReponse, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The older layout: every answer goes to the news converter under its stored identifier (the
// reader's row of that base names it) and is dropped from the table.
class TNetInternetActualiteReponseAvant2017
    : public TNetViVurTypeAncien<TypeInternetActualiteReponse,
                                 TypeNetInternetActualiteReponseAvant2017> {
    TAV_CLASSE(TNetInternetActualiteReponseAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetInternetActualiteReponseAvant2017 &ANet,
                            TypeInternetActualiteReponse &AArticle, uint8_t AFlag) override;

private:
    THandoffConvertisseurVuz<IConvertisseurActualiteAvant2017> FHandoff{
        KNomConvertisseurActualiteAvant2017};
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurInternetActualiteReponse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

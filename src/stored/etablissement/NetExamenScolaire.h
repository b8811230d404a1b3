#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/etablissement/ExamenScolaire.h"

#include <QString>

#include <cstdint>

// "EXAMENSCOLAIRE": the national exam series, every field copied.
struct TypeNetExamenScolaire {
    uint32_t Ident;
    TypeOrigineCreationExamenScolaire OrigineCreation;
    QString Abreviation;
    QString LibelleCourt;
    QString LibelleLong;
    QString LibelleOption;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetExamenScolaire, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(LibelleCourt),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(LibelleOption))

class TNetExamenScolaire : public TNetViVurType<TypeExamenScolaire, TypeNetExamenScolaire> {
    TAV_CLASSE(TNetExamenScolaire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetExamenScolaire &ANet,
                            TypeExamenScolaire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeExamenScolaire &AArticle,
                          TypeNetExamenScolaire &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The four series of the national diploma, outside the Italian distribution: each found by
// its origin, else by its abbreviation and long label (then given the origin), else made;
// each one found or made joins the table's protected exams, which a base read from a file
// only gets so.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in Dizudo bases, from 16 in Tav ones, always in the others.
struct TInstanciateurExamenScolaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

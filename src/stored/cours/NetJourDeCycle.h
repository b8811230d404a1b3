#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/JourDeCycle.h"

#include <QString>

#include <cstdint>

// "JOURDECYCLE": every field copied.
struct TypeNetJourDeCycle {
    uint32_t Ident;
    int32_t Indice;
    bool ConcerneParDemiPension;
    TypeSetDemiJournee DemiJourneesLibres;
    bool IgnorePourJoursLibres;
    QString NomAffiche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetJourDeCycle, TAV_CHAMP(Ident), TAV_CHAMP(Indice),
                             TAV_CHAMP(ConcerneParDemiPension), TAV_CHAMP(DemiJourneesLibres),
                             TAV_CHAMP(IgnorePourJoursLibres), TAV_CHAMP(NomAffiche))

class TNetJourDeCycle : public TNetViVurType<TypeJourDeCycle, TypeNetJourDeCycle> {
    TAV_CLASSE(TNetJourDeCycle, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetJourDeCycle &ANet,
                            TypeJourDeCycle &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeJourDeCycle &AArticle,
                          TypeNetJourDeCycle &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// A base without cycle days gets the default ones, through the cycle-day service
// (IInitialisationJoursDeCycle); a base with one is left as it is.
class TGestionnaireArticlesInitiauxJourDeCycle : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxJourDeCycle, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 25 whatever the product.
struct TInstanciateurJourDeCycle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

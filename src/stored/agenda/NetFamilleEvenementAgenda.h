#pragma once

#include "stored/socle/NetViVur.h"

#include "school/agenda/FamilleEvenementAgenda.h"

#include <QString>

#include <cstdint>

// "FAMILLEEVENEMENTAGENDA": the families of agenda events, every field copied.
struct TypeNetFamilleEvenementAgenda {
    uint32_t Ident;
    TypeOrigineCreationFamilleEvenementAgenda OrigineCreation;
    QString Libelle;
    TColor Couleur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFamilleEvenementAgenda, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(Couleur))

class TNetFamilleEvenementAgenda
    : public TNetViVurType<TypeFamilleEvenementAgenda, TypeNetFamilleEvenementAgenda> {
    TAV_CLASSE(TNetFamilleEvenementAgenda, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFamilleEvenementAgenda &ANet,
                            TypeFamilleEvenementAgenda &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFamilleEvenementAgenda &AArticle,
                          TypeNetFamilleEvenementAgenda &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The establishment's family, "Etablissement" in the default colour: found by its origin, else
// a family of that label is given the origin, else it is made.
class TGestionnaireArticlesInitiauxFamilleEvenementAgenda
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxFamilleEvenementAgenda,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 27; the manager is declared in every base.
struct TInstanciateurFamilleEvenementAgenda {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/viescolaire/ActeurDossier.h"

#include <QString>

#include <cstdint>

// "ACTEURDOSSIER": the origin stored on four bytes; one past the enumeration reads as the
// user's, with an error.
struct TypeNetActeurDossier {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetActeurDossier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom))

class TNetActeurDossier : public TNetViVurType<TypeActeurDossier, TypeNetActeurDossier> {
    TAV_CLASSE(TNetActeurDossier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetActeurDossier &ANet,
                            TypeActeurDossier &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeActeurDossier &AArticle,
                          TypeNetActeurDossier &ANet, uint8_t AOption, uint32_t ANumero) override;
};

// In a table empty before the step only: "L'élève", "Un professeur", "Un autre élève", each
// found by origin, else by name (given the origin), else made.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxActeurDossier(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 20 in the first product, from 16 in the second, always in the others.
struct TInstanciateurActeurDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

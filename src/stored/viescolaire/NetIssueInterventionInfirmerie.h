/*
 * Declares the stored form of infirmary outcomes, its two conversions, the manager that maintains
 * the default outcomes and the factory that puts them together.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/IssueInterventionInfirmerie.h"

#include <QString>

#include <cstdint>

// "ISSUEINTERVENTIONINFIRMERIE": every field copied.
struct TypeNetIssueInterventionInfirmerie {
    uint32_t Ident;
    // Identifies a default outcome whatever its label: one that has been renamed is recognised by
    // this value and relabelled, not created a second time.
    TypeOrigineCreationIssueInterventionInfirmerie OrigineCreation;
    QString Libelle;
};
// A field added to the structure must also be listed here and copied in both conversions.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIssueInterventionInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TNetIssueInterventionInfirmerie
    : public TNetViVurType<TypeIssueInterventionInfirmerie, TypeNetIssueInterventionInfirmerie> {
    TAV_CLASSE(TNetIssueInterventionInfirmerie, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // The form holds no reference to another table, so neither conversion has anything to
    // translate or to put into AErreurs.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIssueInterventionInfirmerie &ANet,
                            TypeIssueInterventionInfirmerie &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeIssueInterventionInfirmerie &AArticle,
                          TypeNetIssueInterventionInfirmerie &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The three default outcomes, found by origin only: one found carries the current label,
// one missing is made.
class TGestionnaireArticlesInitiauxIssueInterventionInfirmerie
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxIssueInterventionInfirmerie,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    // Can be run again without effect: once the outcomes exist with the right labels, it neither
    // writes nor creates.
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 24 whatever the product.
struct TInstanciateurIssueInterventionInfirmerie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationIssueInterventionInfirmerie.h"

#include <QString>
#include <cstdint>

// The outcomes an infirmary visit can have (back to class, hospitalisation, sent home, or
// the school's own).
struct TypeIssueInterventionInfirmerie {
    uint32_t Ident;
    TypeOrigineCreationIssueInterventionInfirmerie OrigineCreation; // each predefined value once
    QString Libelle;                                                // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIssueInterventionInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TXiIssueInterventionInfirmerie_Base
    : public TXiClientServeur<TypeIssueInterventionInfirmerie> {
    TAV_CLASSE_XI(TXiIssueInterventionInfirmerie_Base, TXiClientServeur_)
public:
    TXiIssueInterventionInfirmerie_Base();

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeIssueInterventionInfirmerie &ARecord) const = 0;

protected:
    TIndexComparaison<TypeIssueInterventionInfirmerie> *FIndexLibelle;
    TIndexComparaison<TypeIssueInterventionInfirmerie> *FIndexOrigine;
};

class TXiIssueInterventionInfirmerie : public TXiIssueInterventionInfirmerie_Base {
    TAV_CLASSE_XI(TXiIssueInterventionInfirmerie, TXiIssueInterventionInfirmerie_Base)
public:
    using TXiIssueInterventionInfirmerie_Base::TXiIssueInterventionInfirmerie_Base;

    // Unique for a predefined value; the user's rows are left out.
    TypeModeIndexation
    ModeIndexOrigineCreation(const TypeIssueInterventionInfirmerie &ARecord) const override;
    // Only an existing user's row.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // The predefined row of that origin; 0 for the user's origin or a missing row.
    uint32_t NumeroDOrigine(TypeOrigineCreationIssueInterventionInfirmerie AOrigine) const;
    QString GetLibelle(uint32_t ANumero) const;
};

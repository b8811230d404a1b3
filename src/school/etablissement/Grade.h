#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/OrigineCreationGrade.h"

#include <QString>
#include <cstdint>

// A teacher's grade in the national files.
struct TypeGrade {
    uint32_t Ident;
    TypeOrigineCreationGrade OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeGrade, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiGrade_Base : public TXiClientServeur<TypeGrade> {
    TAV_CLASSE_XI(TXiGrade_Base, TXiClientServeur_)
public:
    TXiGrade_Base();

protected:
    TIndexComparaison<TypeGrade> *FIndexLibelle;
    // The predefined grades, one per origin.
    TIndexComparaison<TypeGrade> *FIndexOrigine;
};

class TXiGrade : public TXiGrade_Base {
    TAV_CLASSE_XI(TXiGrade, TXiGrade_Base)
public:
    void ValeursParDefautDe(TypeGrade &ARecord) const override;
    // A predefined grade is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroGradeDeLibelle(const QString &ALibelle) const;
    // A live row of one of the three predefined origins.
    bool EstGradePredefini(uint32_t ANumero) const;
};

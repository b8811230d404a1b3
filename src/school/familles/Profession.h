#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A guardian's profession, with the national pupil database's code.
struct TypeProfession {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProfession, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TXiProfession_Base : public TXiClientServeur<TypeProfession> {
    TAV_CLASSE_XI(TXiProfession_Base, TXiClientServeur_)
public:
    TXiProfession_Base();

protected:
    TIndexComparaison<TypeProfession> *FIndexLibelleLong;
    TIndexComparaison<TypeProfession> *FIndexCodeSconet;
    TIndexComparaison<TypeProfession> *FIndexLibelleLongSansCasse;
};

class TXiProfession : public TXiProfession_Base {
    TAV_CLASSE_XI(TXiProfession, TXiProfession_Base)
public:
    uint32_t NumeroDeLibelleLong(const QString &ALibelle) const;
    // In index order.
    TCardinalDynArray ProfessionsDeCodeSconet(const QString &ACode) const;
    // The only profession of that code: 0 for an empty code, and when none or several hold
    // it, since an import must not pick one of two at random.
    uint32_t NumeroDeCodeSconet(const QString &ACode) const;
    QString GetLibelleLong(uint32_t ANumero) const;

    // A label refused as a duplicate is renamed; no other key is repaired.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;
};

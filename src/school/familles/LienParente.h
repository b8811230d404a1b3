#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// The kinship between a pupil and a guardian (father, mother...), with the national pupil
// database's code.
struct TypeLienParente {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienParente, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TXiLienParente_Base : public TXiClientServeur<TypeLienParente> {
    TAV_CLASSE_XI(TXiLienParente_Base, TXiClientServeur_)
public:
    TXiLienParente_Base();

protected:
    TIndexComparaison<TypeLienParente> *FIndexLibelleLong;
    TIndexComparaison<TypeLienParente> *FIndexCodeSconet;
    TIndexComparaison<TypeLienParente> *FIndexLibelleLongSansCasse;
};

class TXiLienParente : public TXiLienParente_Base {
    TAV_CLASSE_XI(TXiLienParente, TXiLienParente_Base)
public:
    uint32_t NumeroDeLibelle(const QString &ALibelleLong) const;
    uint32_t TrouverNumero(const QString &ALibelleLong, bool AIgnorerCasseEtAccents) const;
    // The first in index order.
    uint32_t NumeroDeCodeSconet(const QString &ACode) const;
    TCardinalDynArray LiensDeCodeSconet(const QString &ACode) const;
};

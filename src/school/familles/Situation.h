/*
 * Defines the situations that guardians refer to by number, and the table holding them, indexed by
 * long label and by national code.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A guardian's family or professional situation, with the national pupil database's code.
struct TypeSituation {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    // Not unique, so a code may lead to several situations.
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSituation, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TXiSituation_Base : public TXiClientServeur<TypeSituation> {
    TAV_CLASSE_XI(TXiSituation_Base, TXiClientServeur_)
public:
    TXiSituation_Base();

protected:
    TIndexComparaison<TypeSituation> *FIndexLibelleLong;
    TIndexComparaison<TypeSituation> *FIndexCodeSconet;
    // Not unique although LibelleLong is: labels differing by case alone are distinct in the exact
    // index but equal in this one.
    TIndexComparaison<TypeSituation> *FIndexLibelleLongSansCasse;
};

class TXiSituation : public TXiSituation_Base {
    TAV_CLASSE_XI(TXiSituation, TXiSituation_Base)
public:
    // Empty for a number without a row, such as the 0 of a guardian with no situation.
    QString GetLibelleLong(uint32_t ANumero) const;
};

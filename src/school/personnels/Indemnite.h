#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A kind of allowance a teacher may receive.
struct TypeIndemnite {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    QString LibelleEdition; // on printed statements
    QString CodeSTS;        // the national code, unique when not empty
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIndemnite, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(LibelleEdition), TAV_CHAMP(CodeSTS))

class TXiIndemnite_Base : public TXiClientServeur<TypeIndemnite> {
    TAV_CLASSE_XI(TXiIndemnite_Base, TXiClientServeur_)
public:
    TXiIndemnite_Base();

    // Allowances without a national code stay out of the code key, so that any number of
    // them may exist.
    static TypeModeIndexation ModeIndexCodeSTS(const TypeIndemnite &ARecord);

protected:
    TIndexComparaison<TypeIndemnite> *FIndexLibelleLong; // unique
    TIndexComparaison<TypeIndemnite> *FIndexCodeSTS;
};

class TXiIndemnite : public TXiIndemnite_Base {
    TAV_CLASSE_XI(TXiIndemnite, TXiIndemnite_Base)
public:
    using TXiIndemnite_Base::TXiIndemnite_Base;

    // 0 when none.
    uint32_t NumeroIndemniteDeLibelle(const QString &ALibelleLong) const;
    // 0 when none, and for an empty code without searching.
    uint32_t NumeroIndemniteDeCode(const QString &ACodeSTS) const;
};

#pragma once

#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A contract kind of the national nomenclature, which groups and the imported divisions and
// groups hold.
struct TypeContrat {
    uint32_t Ident;
    QString Code; // unique; empty for the initial contract
    QString CodeGestion;
    QString LabelCourt;
    QString LabelLong;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeContrat, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(CodeGestion),
                             TAV_CHAMP(LabelCourt), TAV_CHAMP(LabelLong))

class TXiContrat_Base : public TXiClientServeur<TypeContrat> {
    TAV_CLASSE_XI(TXiContrat_Base, TXiClientServeur_)
public:
    TXiContrat_Base();

protected:
    TIndexComparaison<TypeContrat> *FIndexCode;
};

class TXiContrat : public TXiContrat_Base {
    TAV_CLASSE_XI(TXiContrat, TXiContrat_Base)
public:
    TXiContrat() : FContratInitial(*this) {}

    // The initial contract may be changed, never deleted.
    bool EstSupprimable(uint32_t ANumero) const override;

    // The contract given when no other is chosen (the "default article").
    uint32_t NumeroContratInitial() const { return FContratInitial; }
    void SetNumeroContratInitial(uint32_t AContrat) { FContratInitial = AContrat; }

    // 0 when none.
    uint32_t NumeroDeCode(const QString &ACode) const;
    // The long label, else the short one, else the management code, else the code.
    QString LibelleContrat(uint32_t ANumero) const;

private:
    // Follows rollbacks; 0 after Vider or once its row is deleted.
    TCelluleTransactionnelle FContratInitial;
};

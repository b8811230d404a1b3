/*
 * Implements the contract table: a unique index on the code, the protection of the initial
 * contract and the choice of a label.
 */
#include "school/etablissement/Contrat.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiContrat_Base::TXiContrat_Base() : TXiClientServeur(u"TXiContrat"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
}

bool TXiContrat::EstSupprimable(uint32_t ANumero) const {
    // Both conditions must hold, so the inherited refusals still apply to the other contracts.
    return TXiContrat_Base::EstSupprimable(ANumero) && ANumero != FContratInitial;
}

uint32_t TXiContrat::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeContrat::Code, ACode);
}

QString TXiContrat::LibelleContrat(uint32_t ANumero) const {
    const TypeContrat *r = Get(ANumero);
    if (!r) return QString();
    // With no long label and a short label "CDD", the result is "CDD".
    for (const QString *texte : {&r->LabelLong, &r->LabelCourt, &r->CodeGestion})
        if (!texte->isEmpty()) return *texte;
    return r->Code;
}

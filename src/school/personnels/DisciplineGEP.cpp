/*
 * Keeps the national disciplines under a unique index on their code, through which NumeroDeNom
 * finds a row number.
 */
#include "school/personnels/DisciplineGEP.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDisciplineGEP_Base::TXiDisciplineGEP_Base() : TXiClientServeur(u"TXiDisciplineGEP"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
}

uint32_t TXiDisciplineGEP::NumeroDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeDisciplineGEP::Nom, ANom);
}

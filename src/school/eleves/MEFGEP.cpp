/*
 * Keeps the national training levels and finds them by formation and speciality or by their
 * MEFSTAT4 row. A level stores just the number of that row, so its code is read through the
 * MEFSTAT4 table received at construction.
 */
#include "school/eleves/MEFGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMEFGEP_Base::TXiMEFGEP_Base(TXiMEFStat4GEP &AMEFStat4)
    : TXiClientServeur(u"TXiMEFGEP"_s), FMEFStat4(AMEFStat4) {
    FIndexFormationSpecialite = CreerIndex(true, {u"Formation"_s, u"Specialite"_s});
    FIndexMEFStat11 = CreerIndex(false, {u"MEFStat11"_s});
    FIndexMEFStat4 = CreerIndex(false, {u"NumeroMEFStat4"_s});
    // The index is on the same field that DeclarerReferencements declares as pointing to the
    // MEFSTAT4 table.
    Referencements().ProposerIndex(*FIndexMEFStat4);
}

void TXiMEFGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMEFStat4"_s}, &FMEFStat4, true);
}

uint32_t TXiMEFGEP::MEFGEPDeFormationSpecialite(const QString &AFormation,
                                                const QString &ASpecialite) const {
    // The other fields stay zeroed: the index compares the formation and the speciality alone.
    TypeMEFGEP cle{};
    cle.Formation = AFormation;
    cle.Specialite = ASpecialite;
    return FIndexFormationSpecialite->NumeroDeCle(&cle);
}

TCardinalDynArray TXiMEFGEP::MEFGEPDeMEFStat4(uint32_t AMEFStat4) const {
    return NumerosDeChamp(*FIndexMEFStat4, &TypeMEFGEP::NumeroMEFStat4, AMEFStat4);
}

QString TXiMEFGEP::GetLibelleLong(uint32_t AMEFGEP) const {
    // Get can give null, and ChampOu receives the pointer untested.
    return ChampOu(Get(AMEFGEP), &TypeMEFGEP::LibelleLong);
}

QString TXiMEFGEP::GetCodeSTS(uint32_t AMEFGEP) const {
    return ChampOu(Get(AMEFGEP), &TypeMEFGEP::CodeSTS);
}

QString TXiMEFGEP::GetFormation(uint32_t AMEFGEP) const {
    return ChampOu(Get(AMEFGEP), &TypeMEFGEP::Formation);
}

QString TXiMEFGEP::GetSpecialite(uint32_t AMEFGEP) const {
    return ChampOu(Get(AMEFGEP), &TypeMEFGEP::Specialite);
}

QString TXiMEFGEP::GetMEFStat11(uint32_t AMEFGEP) const {
    return ChampOu(Get(AMEFGEP), &TypeMEFGEP::MEFStat11);
}

QString TXiMEFGEP::GetCodeMEFStat4(uint32_t AMEFGEP) const {
    const TypeMEFGEP *r = Get(AMEFGEP);
    // Two lookups: the level gives NumeroMEFStat4, then FMEFStat4 turns that number into its code.
    return r ? FMEFStat4.GetCode(r->NumeroMEFStat4) : QString();
}

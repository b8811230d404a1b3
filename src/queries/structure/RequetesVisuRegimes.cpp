/*
 * Words a boarding regime in its long or short form, directly or through the pupil who has it.
 */
#include "queries/structure/RequetesVisuRegimes.h"

#include "queries/base/TextesVisu.h"

QString TRequetesVisuRegimes::StrRegime(uint32_t ARegime, bool ALong) const {
    const TypeRegimeEleve *r = FRegimes.Get(ARegime);
    return r ? (ALong ? r->LibelleLong : r->LibelleCourt) : QString();
}

QString TRequetesVisuRegimes::StrRegimeEleve(uint32_t AEleve) const {
    // Checks the pupil before asking for the regime number.
    if (!FEleves.Get(AEleve)) return QString();
    return ElaguerVisu(StrRegime(FEleves.GetNumeroRegimeEleve(AEleve), true));
}

/*
 * Looks up the schoolings offered to pupils by label or by cycle, through the two indexes built in
 * the constructor, and gathers the cycles that a list of them covers.
 */
#include "school/suivi/Orientation.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiOrientation_Base::TXiOrientation_Base() : TXiClientServeur(u"TXiOrientation"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexCycleLibelle = CreerIndex(false, {u"Cycle"_s, u"Libelle"_s});
}

uint32_t TXiOrientation::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeOrientation::Libelle, ALibelle);
}

QString TXiOrientation::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeOrientation::Libelle);
}

QString TXiOrientation::GetLibelleCycle(uint32_t ANumero) const {
    const TypeOrientation *r = Get(ANumero);
    return r ? LibelleDeCycle(r->Cycle) : QString();
}

// Numbers without a row add nothing, and a cycle met twice is held once: three orientations, two
// of them in the same cycle, give a set of two.
TypeCycles TXiOrientation::CyclesDesOrientations(std::span<const uint32_t> AOrientations) const {
    TypeCycles cycles;
    for (const uint32_t n : AOrientations)
        if (const TypeOrientation *r = Get(n)) cycles.Inclure(r->Cycle);
    return cycles;
}

TCardinalDynArray TXiOrientation::OrientationsDeCycle(TypeCycle ACycle) const {
    // The 1 limits the match to Cycle, the first field of the index.
    return NumerosDeChamp(*FIndexCycleLibelle, &TypeOrientation::Cycle, ACycle, 1);
}

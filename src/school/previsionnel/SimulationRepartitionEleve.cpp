/*
 * Finds simulations by label through a unique index, picks the first one, and reads the year genre
 * of a given one with a fallback.
 */
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSimulationRepartitionEleve_Base::TXiSimulationRepartitionEleve_Base()
    : TXiClientServeur(u"TXiSimulationRepartitionEleve"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}

uint32_t TXiSimulationRepartitionEleve::SimulationDeLibelle(const QString &ALibelle) const {
    // Starting from an empty record leaves the parameters at their defaults; only the label is
    // compared.
    TypeSimulationRepartitionEleve cle{};
    cle.Libelle = ALibelle;
    return FIndexLibelle->NumeroDeCle(&cle);
}

uint32_t TXiSimulationRepartitionEleve::PremiereSimulation() const {
    const TCardinalDynArray numeros = TousLesNumeros();
    // The empty case is tested first because first() needs at least one element.
    return numeros.isEmpty() ? 0 : numeros.first();
}

TypeGenreAnnee
TXiSimulationRepartitionEleve::GenreAnneeProvenanceDeSimulation(uint32_t ASimulation) const {
    return ChampOu(Get(ASimulation), &TypeSimulationRepartitionEleve::GenreAnneeProvenance,
                   IA_EnCours);
}

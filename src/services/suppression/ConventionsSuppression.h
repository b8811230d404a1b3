#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <span>

// What every gatherer shares while it runs: the deletable set S, written in place into the
// caller's output so that it holds what was decided when an exception interrupts, and the
// filing of the data found under kinds that are not ignored.
class TCollecteSuppression {
public:
    TCollecteSuppression(TypeEnsembleCardinal &ASupprimables, std::span<const uint32_t> ANumeros,
                         bool AAnalyseComplete,
                         const TypesDonneesSuppressionRessources &ABloquantes,
                         const TypesDonneesSuppressionRessources &AIgnorees,
                         TypeDonneesSuppression &ADonnees)
        : S(ASupprimables), Complete(AAnalyseComplete), Bloquantes(ABloquantes),
          Ignorees(AIgnorees), Donnees(ADonnees) {
        S = TypeEnsembleCardinal(ANumeros);
    }

    bool Ignoree(TypeDonneeSuppressionRessources AGenre) const { return Ignorees.Contient(AGenre); }
    bool Bloquante(TypeDonneeSuppressionRessources AGenre) const {
        return Bloquantes.Contient(AGenre);
    }
    bool ToutesIgnorees(std::initializer_list<TypeDonneeSuppressionRessources> AGenres) const {
        for (const TypeDonneeSuppressionRessources g : AGenres)
            if (!Ignoree(g)) return false;
        return true;
    }
    // Files the data under AGenre unless it is ignored; true when something was filed under
    // a blocking kind, that is when the resource is refused.
    bool Noter(TypeDonneeSuppressionRessources AGenre, std::span<const uint32_t> ANumeros) {
        if (ANumeros.empty() || Ignoree(AGenre)) return false;
        Donnees[AGenre].Add(ANumeros);
        return Bloquante(AGenre);
    }
    bool Noter(TypeDonneeSuppressionRessources AGenre, uint32_t ANumero) {
        return Noter(AGenre, std::span<const uint32_t>(&ANumero, 1));
    }
    // Whether the analysis of a resource goes on after it was refused.
    bool Continuer() const { return Complete; }

    TypeEnsembleCardinal &S;
    const bool Complete;
    const TypesDonneesSuppressionRessources Bloquantes;
    const TypesDonneesSuppressionRessources Ignorees;
    TypeDonneesSuppression &Donnees;
};

class TBaseViVur;

// The data of one teaching service, step by step in the order given; true when a blocking
// kind refused, the remaining steps then skipped unless the analysis is complete.
enum TypeEtapeService : uint8_t {
    esNotes,         // the tests holding at least one mark (kind 0)
    esAppreciations, // rank 0 (kind 2); ranks 1, 2, 3 and 9 (kind 3); others not counted
    esAnnuelles,     // the annual appreciations (kind 4)
    esEvaluations    // the evaluations with a pupil result (kind 1)
};
bool ExaminerService(TCollecteSuppression &ACollecte, const TBaseViVur &ABase, uint32_t AService,
                     std::initializer_list<TypeEtapeService> AEtapes);

// Whether every element of ANumeros is in AEnsemble (true for none).
template <class R> bool TousDans(const R &ANumeros, const TypeEnsembleCardinal &AEnsemble) {
    for (const uint32_t n : ANumeros)
        if (!AEnsemble.Contains(n)) return false;
    return true;
}

// The requested numbers whose courses are analysed: with a complete analysis all but
// AEcartes, else the deletable ones.
TypeEnsembleCardinal NumerosAAnalyser(std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                                      const TypeEnsembleCardinal &AEcartes,
                                      const TypeEnsembleCardinal &ASupprimables);
// Those of AAnalyses that the course gatherer did not keep (ARetenus) leave ASupprimables.
void RetirerRefusesParLesCours(TypeEnsembleCardinal &ASupprimables, TypeEnsembleCardinal AAnalyses,
                               const TypeEnsembleCardinal &ARetenus);

// The requested numbers once each, in the order of their first request.
TCardinalDynArray NumerosDistincts(std::span<const uint32_t> ANumeros);

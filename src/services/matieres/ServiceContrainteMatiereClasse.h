#pragma once

// The subject constraints of the classes: the copy of the school's general constraints that
// a new class receives, and one constraint's creation, hour limit, model and deletion, each
// with its symmetric row. The other operations come with the whole service. It also answers
// the constraint checks' IServiceContrainteMatiereClasseVerifiee: the same hour limit and
// deletion, and the change of the imposed succession's kind its own interface lacks.

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceContrainteMatiereClasseVerifiee.h"

class TServiceContrainteMatiereClasse : public TServiceDizudo,
                                        public IServiceContrainteMatiereClasse,
                                        public IServiceContrainteMatiereClasseVerifiee {
    TAV_INTERFACES(TServiceContrainteMatiereClasse, TServiceDizudo, IServiceContrainteMatiereClasse,
                   IServiceContrainteMatiereClasseVerifiee)
    TAV_CLASSE(TServiceContrainteMatiereClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Every general constraint (class 0) the class lacks is added; those it holds keep their
    // values. Class 0 is let through; the default class is refused.
    void InitialiserDeLaClasse(uint32_t ANumeroClasse) override;
    // The row (class, A, B, kind) and, for two subjects and a kind of both directions, its
    // symmetric row; a row already there is kept as it is (ANumeroCree 0). With
    // ASupprimerIncoherence the rows of kinds that contradict it go first (both directions);
    // with AUniquementSiPossible a class forbidding the succession A then B is left alone.
    // A value or delay on a kind that carries none, OrdreHebdo on one subject and
    // SuccessionImposee on two are refused (EArgumentInvalide).
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
               TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
               TypeGenreSuccessionImposee AGenreSuccessionImposee, bool ASupprimerIncoherence,
               bool AUniquementSiPossible, uint32_t &ANumeroCree) override;
    // The row and its symmetric row; the kind is not looked at.
    void ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) override;
    // The same for the kind of imposed succession: the row and its symmetric row, unchecked
    // against the kind, so that a check can clear a kind left on a row of another kind.
    void
    ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                   TypeGenreSuccessionImposee AGenreSuccessionImposee) override;
    // The general constraint, then each class but the default one given it, losing what
    // contradicts it (a class forbidding the succession A then B keeps what it has).
    void Initialiser(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                     TypeIncompatibiliteMatiereClasse AIncompatibilite) override;
    // The row with the violations that name it, and its symmetric row when asked.
    void Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) override;

protected:
    void DefinirProxies() override;

private:
    template <class F>
    void ModifierAvecSymetrique(uint32_t ANumeroContrainteMatiereClasse, F AChanger);
};

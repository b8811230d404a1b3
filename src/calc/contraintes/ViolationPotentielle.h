#pragma once

#include "calc/noyau/PreViolation.h"
#include "core/conteneurs/Domaine.h"
#include "school/cours/IdentiteViolation.h"
#include "school/cours/QuantiteViolation.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <QString>

#include <cstdint>
#include <memory>

class TBaseViVur;
struct TypeCours;

// The placing being tested: with PereEstDepose the course is tried at PlaceTestee in
// FrequenceTestee instead of being read at its own place.
struct TypeInfosPoseViolation {
    bool PereEstDepose = false;
    uint32_t PlaceTestee = 0;
    TypeGenrePeriode FrequenceTestee = TypeGenrePeriode::SemaineAB;
};

// A breach of a relaxable rule before it is stored: which resource, diagnostic, days and part
// of the day, over which weeks, and the places the courses involved share (the complicity).
// The kinds of violation refine the contribution of a course, their merging and their text.
class TViolationPotentielle {
public:
    TViolationPotentielle(TBaseViVur &ABase, const TypePreViolation &APreViolation);
    virtual ~TViolationPotentielle() = default;
    TViolationPotentielle(const TViolationPotentielle &) = delete;
    TViolationPotentielle &operator=(const TViolationPotentielle &) = delete;

    // "diag %s ress %u [%s] jours %u-%u plage %s dom %s complicite %u-%u".
    virtual QString FormatViolation() const;
    // What ACours brings to this violation; AInfosPose.PlaceTestee receives the course's own
    // place when it is not being tried.
    virtual TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                        TypeInfosPoseViolation &AInfosPose,
                                                        bool AEstCoursEvalue,
                                                        uint32_t &ANumeroMaitre);
    // Equal identities in every field.
    virtual bool EstFusionnableAvec(const TViolationPotentielle &AViolation) const;
    // The same resource, or one that shares its pupils at the current date.
    bool ConcerneLaMemeRessourceQue(const TypeIdentiteViolation &AIdentite) const;

    // The registry of kinds by diagnostic: every entry back to none.
    static void InitialiserClassesViolation();
    using TFabriqueViolation = std::unique_ptr<TViolationPotentielle> (*)(TBaseViVur &,
                                                                          const TypePreViolation &);
    template <class T>
    static std::unique_ptr<TViolationPotentielle> Fabriquer(TBaseViVur &ABase,
                                                            const TypePreViolation &APreViolation) {
        return std::make_unique<T>(ABase, APreViolation);
    }
    // A later declaration for a diagnostic replaces the earlier one.
    static void DeclarerClasseViolation(const TypeDiagnostics &ADiagnostics,
                                        TFabriqueViolation AClasse);
    template <class T> static void DeclarerClasseViolation(const TypeDiagnostics &ADiagnostics) {
        DeclarerClasseViolation(ADiagnostics, &Fabriquer<T>);
    }
    // Nil when none is declared.
    static TFabriqueViolation ClasseViolation(TypeDiagnostic ADiagnostic);
    // The kind registered for the diagnostic, a plain potential violation otherwise.
    static std::unique_ptr<TViolationPotentielle>
    InstancierViolation(TBaseViVur &ABase, const TypePreViolation &APreViolation);

    TBaseViVur &Base() const { return FBase; }

    TypeIdentiteViolation FIdentite;
    TypeDomaine FDomaine;
    uint32_t FDebutDP;
    uint32_t FDureeDP;
    uint32_t FDebutComplicite;
    uint32_t FDureeComplicite;

protected:
    // The weeks of the frequency; a fortnightly SemaineQ has none.
    TypeDomaine DomaineFrequence(TypeGenrePeriode AFrequence) const;
    // The weeks ACours brings at its tested place, before any quantity: its resources sharing
    // the violation's resource's pupils, within FDomaine and its own or tried weeks.
    TypeDomaine DomaineContribueBase(const TypeCours &ACours,
                                     const TypeInfosPoseViolation &AInfosPose) const;

    TBaseViVur &FBase;
};

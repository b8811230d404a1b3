/*
 * Declares the service that changes the public holidays, together with its contract and the
 * records its private routine works with. The METHODE list fixes how each parameter is declared in
 * the class: ENTREE by value, CONST by const reference, OUVERT as a std::span and SORTIE as a
 * non-const reference, so an edit of the list has to be matched in the overrides. A change of
 * dates brings dates to remove, dates to add, options and labels; TParametresModification can
 * carry such a request and TSortiesModification its outcome.
 */
#pragma once

#include "services/contrats/ChangementDatesAnnee.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServicesJoursFeriesVerifies.h"

#include "calc/contrats/DescriptionDateEffet.h"

#include "school/calendrier/JourFerie.h"
#include "school/types/DateEffet.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/VacancesScolaires.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>
#include <span>

// A school-holiday period and its label, as it crosses a call.
TAV_INFO_TYPE_ENREGISTREMENT(TypeVacanceScolaire, TAV_CHAMP(Periode), TAV_CHAMP(Libelle))

// The public holidays, the only writer of their table; in slot order.
#define TAV_METHODES_IServiceJourFerie(METHODE)                                                    \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroJourFerie),                           \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, VerifierPourAnnee, (CONST, TypeDateEffet, ADateEffet),                           \
            (ENTREE, bool, AMettreAJourFrequences),                                                \
            (ENTREE, bool, ASupprimerCoursADomaineCoursVide),                                      \
            (CONST, TypeDomaine, AAnciensCyclesFeries))                                            \
    METHODE(void, Regrouper)                                                                       \
    METHODE(                                                                                       \
        void, AjouterUnFerie, (CONST, TypeDateEffet, ADateEffet), (CONST, TDateTime, ADatedebut),  \
        (CONST, TDateTime, ADatefin), (ENTREE, bool, ARepercuterSurAlternanceFrequences),          \
        (ENTREE, bool, ASupprimerCoursADomaineCoursVide), (SORTIE, bool, ADesCoursDepositionnes))  \
    METHODE(void, AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours,                 \
            (CONST, TDateTime, ADatedebut), (CONST, TDateTime, ADatefin),                          \
            (ENTREE, bool, ASupprimerCoursADomaineCoursVide))                                      \
    METHODE(void, ModifierLesDatesFeriees, (CONST, TypeDateEffet, ADateEffet),                     \
            (OUVERT, TypeIntervalDateTime, ADatesFerieesASupprimer),                               \
            (OUVERT, TypeIntervalDateTime, ADatesFerieesAAjouter),                                 \
            (ENTREE, bool, AAccepterModifPartiellesPourCyclesVerrouilles),                         \
            (ENTREE, bool, ARepercuterSurAlternanceFrequences),                                    \
            (ENTREE, bool, ASupprimerCoursADomaineCoursVide),                                      \
            (ENTREE, bool, AConserverSubstitutCommeExceptionnel),                                  \
            (OUVERT, TypeVacanceScolaire, ALibellesFeriees),                                       \
            (SORTIE, bool, ADesCoursDepositionnes))                                                \
    METHODE(void, ModifierLesDatesFerieesSansRepercutionBase,                                      \
            (OUVERT, TypeIntervalDateTime, ADatesFerieesASupprimer),                               \
            (OUVERT, TypeIntervalDateTime, ADatesFerieesAAjouter),                                 \
            (ENTREE, bool, AForcerCyclesVerrouilles),                                              \
            (SORTIE, bool, AModifPartiellePourCyclesVerrouilles),                                  \
            (SORTIE, bool, ACyclesFeriesModifies))                                                 \
    METHODE(void, ModifierAnneeScolaireEtFeriesDeLAcademie, (CONST, QString, ANomAcademie),        \
            (CONST, TDateTime, ADateDebut), (CONST, TDateTime, ADateFin),                          \
            (OUVERT, TypeIntervalDateTime, ADatesFerieesASupprimer),                               \
            (OUVERT, TypeIntervalDateTime, ADatesFerieesAAjouter),                                 \
            (ENTREE, bool, AAccepterModifPartiellesPourCyclesVerrouilles),                         \
            (ENTREE, bool, ARepercuterSurAlternanceFrequences),                                    \
            (ENTREE, bool, ASupprimerCoursADomaineCoursVide),                                      \
            (ENTREE, bool, AConserverSubstitutCommeExceptionnel),                                  \
            (OUVERT, TypeVacanceScolaire, ALibellesFeriees),                                       \
            (SORTIE, bool, ADesCoursDepositionnes),                                                \
            (SORTIE, TypePartiesAvecDatesDEleveDynArray, AElevesEnErreur))
TAV_INTERFACE_DECRITE(IServiceJourFerie, IInterface, "{2E7C9A51-B64D-4F13-8D02-A97E15C6B3F8}",
                      TAV_METHODES_IServiceJourFerie)

// Every change of holiday dates runs in one transaction with what it calls (course history,
// substitutes, week frequencies, calendar periods, absences, councils): a refusal anywhere
// leaves the holidays, courses, periods and frequencies as they were. Overlapping or
// adjacent holidays are merged into one. It also answers the holiday check through
// IServiceJourFerieVerifie, the same change giving back whether courses were unplaced.
class TServiceJourFerie : public TServiceDizudo,
                          public IServiceJourFerie,
                          public IServiceJourFerieVerifie {
    TAV_INTERFACES(TServiceJourFerie, TServiceDizudo, IServiceJourFerie, IServiceJourFerieVerifie)
    TAV_CLASSE(TServiceJourFerie, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row is designated by its number and not by its dates. Labels for dates being changed
    // travel separately, in ALibellesFeriees, where each entry pairs a period with its text.
    void ModifierLibelle(uint32_t ANumeroJourFerie, const QString &ALibelle) override;
    // Gives nothing back: unlike AjouterUnFerie, it has no output telling whether courses lost
    // their place. The caller has to bring AAnciensCyclesFeries itself.
    void VerifierPourAnnee(const TypeDateEffet &ADateEffet, bool AMettreAJourFrequences,
                           bool ASupprimerCoursADomaineCoursVide,
                           const TypeDomaine &AAnciensCyclesFeries) override;
    void Regrouper() override;
    // One interval given by its two bounds, where ModifierLesDatesFeriees takes lists. There is no
    // parameter for locked cycles, kept substitutes or labels, so a caller who needs a say in
    // those goes through ModifierLesDatesFeriees.
    void AjouterUnFerie(const TypeDateEffet &ADateEffet, const TDateTime &ADatedebut,
                        const TDateTime &ADatefin, bool ARepercuterSurAlternanceFrequences,
                        bool ASupprimerCoursADomaineCoursVide,
                        bool &ADesCoursDepositionnes) override;
    // Compared with AjouterUnFerie it drops the effective date, the choice about the frequencies
    // and the output on unplaced courses.
    void AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
        const TDateTime &ADatedebut, const TDateTime &ADatefin,
        bool ASupprimerCoursADomaineCoursVide) override;
    // The IServiceJourFerie form, which reports unplaced courses through its last reference. The
    // spans are views, so the caller's arrays must stay alive and unchanged until the call
    // returns. Four booleans stand in a row: exchanging two of them still compiles, so check a
    // call against this order.
    void ModifierLesDatesFeriees(const TypeDateEffet &ADateEffet,
                                 std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
                                 std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
                                 bool AAccepterModifPartiellesPourCyclesVerrouilles,
                                 bool ARepercuterSurAlternanceFrequences,
                                 bool ASupprimerCoursADomaineCoursVide,
                                 bool AConserverSubstitutCommeExceptionnel,
                                 std::span<const TypeVacanceScolaire> ALibellesFeriees,
                                 bool &ADesCoursDepositionnes) override;
    // The IServiceJourFerieVerifie form. C++ does not overload on the return type alone; the two
    // forms can share a name because this one lacks ADesCoursDepositionnes. A call with eight
    // arguments gets this one and its bool, a call with nine gets the other.
    bool ModifierLesDatesFeriees(const TypeDateEffet &ADateEffet,
                                 std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
                                 std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
                                 bool AAccepterModifPartiellesPourCyclesVerrouilles,
                                 bool ARepercuterSurAlternanceFrequences,
                                 bool ASupprimerCoursADomaineCoursVide,
                                 bool AConserverSubstitutCommeExceptionnel,
                                 std::span<const TypeVacanceScolaire> ALibellesFeriees) override;
    // The holiday table alone (and the cycle dates in cycles without holidays).
    void ModifierLesDatesFerieesSansRepercutionBase(
        std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
        std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter, bool AForcerCyclesVerrouilles,
        bool &AModifPartiellePourCyclesVerrouilles, bool &ACyclesFeriesModifies) override;
    // A new year handed down by the education authority: its name on every establishment of
    // the base, the year's dates, then the holidays, all in one transaction.
    void ModifierAnneeScolaireEtFeriesDeLAcademie(
        const QString &ANomAcademie, const TDateTime &ADateDebut, const TDateTime &ADateFin,
        std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
        std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
        bool AAccepterModifPartiellesPourCyclesVerrouilles, bool ARepercuterSurAlternanceFrequences,
        bool ASupprimerCoursADomaineCoursVide, bool AConserverSubstitutCommeExceptionnel,
        std::span<const TypeVacanceScolaire> ALibellesFeriees, bool &ADesCoursDepositionnes,
        TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) override;

protected:
    // Override where a service adds its proxies with AjouterProxy, as the time-label service does
    // for its two interfaces.
    void DefinirProxies() override;

private:
    // The whole request of ModifierFeries in one record, which lets the many options be set by
    // name. It has no constructor: a field left out of an initialiser takes the default written
    // here.
    struct TParametresModification {
        TypeDateEffet DateEffet;
        // Views on the caller's arrays, not copies: the record must not outlive the call whose
        // arguments filled it, nor be kept for a deferred change.
        std::span<const TypeIntervalDateTime> Retirer, Ajouter;
        // These six start false, so an option that a caller does not mention is off. A flag
        // inserted in the middle would shift the values of an initialiser written by position,
        // without a compile error since they are all bool.
        bool ForcerVerrouilles = false, AccepterPartiel = false, SurBase = false,
             Alternance = false, SupprimerCoursVides = false, GarderSubstituts = false;
        std::span<const TypeVacanceScolaire> Libelles;
    };
    // The outcome of one change. Its three flags match in kind the boolean outputs of the public
    // methods: courses unplaced, partial change for locked cycles, holiday cycles modified. Each
    // method can copy out those its signature has.
    struct TSortiesModification {
        bool CoursDepositionnes = false, PartielVerrouilles = false, CyclesFeriesModifies = false;
    };
    // The request comes in as const and the outcome goes back by value, so an exception leaves no
    // half-filled outcome with the caller.
    TSortiesModification ModifierFeries(const TParametresModification &AParametres);
};

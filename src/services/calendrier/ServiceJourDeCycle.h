#pragma once

#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/ServiceDizudo.h"

#include "school/cours/JourDeCycle.h"

#include <cstdint>
#include <span>

// The only writer of the cycle days. Creating and deleting a day keep the positions
// consecutive and the half-board days of classes, teachers and staff in step (the standard
// class and teacher left out); a change of a free half-day tells the grids.
class TServiceJourDeCycle : public TServiceDizudo, public IServiceJourDeCycle {
    TAV_INTERFACES(TServiceJourDeCycle, TServiceDizudo, IServiceJourDeCycle)
    TAV_CLASSE(TServiceJourDeCycle, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The days from the last down to AIndice move up one; the position is added to every
    // resource's half-board days.
    void Creer(int32_t AIndice, bool AConcerneParDemiPension,
               const TypeSetDemiJournee &ADemiJourneesLibres, bool AIgnorePourJoursLibres,
               uint32_t &ANumeroCree) override;
    // No other day moves.
    void ModifierIndice(uint32_t ANumeroJourDeCycle, int32_t AIndice) override;
    // The resources are not touched.
    void ModifierJourConcerneDemiPension(int32_t AJourCycle, bool AConcerne) override;
    // Marking adds the day to the resources that follow the school's days; unmarking takes
    // it from every resource.
    void ModifierJourConcerneDemiPensionEtMettreAJourRessources(int32_t AJourCycle,
                                                                bool AConcerne) override;
    void ModifierDemiJourneeLibre(TypeDemiJournee ADemiJournee, int32_t AJourCycle,
                                  bool ALibre) override;
    void ModifierJourneeCompleteLibre(int32_t AJourCycle, bool ALibre) override;
    void ModifierJourAIgnorerPourJourLibre(int32_t AJourCycle, bool AIgnorer) override;
    void ModifierJourneesAIgnorerPourJourLibre(std::span<const int32_t> AJours) override;
    void ModifierNomAffiche(int32_t AJourCycle, const QString &ANomAffiche) override;
    // The position leaves the resources' half-board days; the days after it move down one
    // while their positions follow on.
    void Supprimer(uint32_t ANumeroJourDeCycle) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauJoursDeCycle,
                                     TypeOptionOperationTableau AOption) override;
    // One day per working day of the cycle, with the country's free half-days when the
    // cycle is the week.
    void InitialiserParDefaut() override;

protected:
    void DefinirProxies() override;

private:
    // The day of that position, or a modification-impossible refusal.
    uint32_t JourDePosition(int32_t AJourCycle) const;
    template <class F> void ModifierJour(int32_t AJourCycle, F AChanger);
    // The positions added to or taken from the resources' half-board days; positions
    // outside the cycle's days are not handed on. The resources are filtered by AGarder.
    template <class F>
    void AjouterOuRetirerDemiPension(std::span<const int32_t> AJours, bool AAjout, F AGarder);
    void NotifierGrille();
};

#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include <cstdint>
#include <span>

// The only writer of the cancellation table: one row at a time, by its number. A row never
// keeps an empty domain: the change that empties it deletes it. Every write signals the
// change of the timetable, and the course's labels follow the weeks it is no longer
// cancelled on.
class TServiceAnnulationCoursDirect : public TServiceAccesCoursDirect,
                                      public IServiceAnnulationCoursDirect {
    TAV_INTERFACES(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect,
                   IServiceAnnulationCoursDirect)
    TAV_CLASSE(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    // The course must exist and the cause number be an absence for cacAbsence, 0 for the
    // other causes; the weeks not empty. No transaction, no test of an existing row of the
    // same triple.
    uint32_t Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                   uint32_t ANumeroCause, const TypeDomaine &ADomaine) override;
    // Nothing written when the weeks stay as they are; the replacement requests of the
    // removed weeks go with them.
    void ModifierDomaine(uint32_t ANumeroAnnulation, const TypeDomaine &ADomaineEnleve,
                         const TypeDomaine &ADomaineAjoute) override;
    // One transaction over the array whatever the option; a history row cannot lose weeks
    // here.
    TPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> ATableauAnnulations,
                                           const TypeDomaine &ADomaineEnleve,
                                           const TypeDomaine &ADomaineAjoute,
                                           TypeOptionOperationTableau AOption) override;
    // The row with all its replacement requests, in a transaction of its own.
    void Supprimer(uint32_t ANumeroAnnulation);
    // Each element in its own transaction, none around the array.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                     TypeOptionOperationTableau AOption) override;
    // The rows lose their author (0); in one transaction only with OOT_AnnulerSiErreur.
    TPtr<IResultat> SupprimerAuteurTableau(std::span<const uint32_t> ATableauAnnulations,
                                           TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void SupprimerDemandesRemplacement(uint32_t ANumeroAnnulation, TypeDomaine ADomaine);
    void EnleverEtiquettes(uint32_t ANumeroCours, TypeDomaine ADomaine);
};

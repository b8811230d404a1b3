#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>

// The cancellation of one course for one cause: finds the row of a (course, cause, causing
// row) and grows or shrinks its weeks, so that a triple never gets a second row. It never
// writes the table: every change goes through IServiceAnnulationCoursDirect. Local only.
class TServiceAnnulationCours : public TServiceDizudo, public IServiceAnnulationCours {
    TAV_INTERFACES(TServiceAnnulationCours, TServiceDizudo, IServiceAnnulationCours)
    TAV_CLASSE(TServiceAnnulationCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row that now holds the weeks; 0, and nothing done, over empty weeks.
    uint32_t AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                                uint32_t ANumeroCause, const TypeDomaine &ADomaine) override;
    // A row left without weeks goes; no row: nothing. cacHistorique is refused.
    void EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                            uint32_t ANumeroCause, const TypeDomaine &ADomaine) override;
    // Every row but the history ones loses the weeks, all or nothing.
    void SupprimerToutesSurDomaine(const TypeDomaine &ADomaine) override;
    // A cancellation of the course for the time of an operation that may be undone.
    void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine &ADomaineAnnulation) override;
    // Every preventive row goes, all or nothing; the labels of the weeks given back follow.
    void SupprimerPreventives() override;

protected:
    void DefinirProxies() override;
};

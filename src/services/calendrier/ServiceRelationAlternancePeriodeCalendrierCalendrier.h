#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceRelationAlternancePeriodeVerifiee.h"
#include "verify/contrats/ServicesCalendriersVerifies.h"

#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The links of an alternance, a period and a calendar: the plain membership of a period in a
// calendar (the empty alternance), the cover of a period by an alternance there, the annual
// alternances (calendar 0). An alternance's domain stays the union of its periods' when a
// link goes.
#define TAV_METHODES_IServiceRelationAlternancePeriodeCalendrierCalendrier(METHODE)                \
    METHODE(void, CreerSurModele,                                                                  \
            (VAR, TypeRelationAlternancePeriodeCalendrierCalendrier,                               \
             ARelationAlternancePeriodeCalendrierCalendrier),                                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, TypeOrigineCreationRAPCC, AOrigineCreation),                     \
            (ENTREE, uint32_t, ANumeroAlternance), (ENTREE, uint32_t, ANumeroPeriodeCalendrier),   \
            (ENTREE, uint32_t, ANumeroCalendrier), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierPeriodeCalendrier,                                                       \
            (ENTREE, uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier),              \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier))                                          \
    METHODE(TPtr<IResultat>, ModifierPeriodeCalendrierTableau,                                     \
            (OUVERT, uint32_t, ATableauRelations), (ENTREE, uint32_t, ANumeroPeriodeCalendrier),   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, CreerAnnuellesCalendrier, (ENTREE, uint32_t, ANumeroCalendrier))                 \
    METHODE(void, DetacherPeriodeCalendrierDuCalendrier,                                           \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier), (ENTREE, uint32_t, ANumeroCalendrier))   \
    METHODE(void, RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier,                      \
            (ENTREE, uint32_t, ANumeroPeriodeARemplacer), (ENTREE, uint32_t, ANumeroCalendrier),   \
            (ENTREE, uint32_t, ANumeroPeriodeRemplacante), (ENTREE, bool, AGarderDansCalendrier))  \
    METHODE(void, Supprimer,                                                                       \
            (ENTREE, uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier))              \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Copier, (ENTREE, uint32_t, ANumeroCalendrier),                                   \
            (ENTREE, uint32_t, ANumeroDepuisPeriode), (ENTREE, uint32_t, ANumeroVersPeriode))      \
    METHODE(void, ReaffecterLesAlternancesPourReunionPeriodes,                                     \
            (OUVERT, uint32_t, APeriodesAReunir), (ENTREE, uint32_t, ANumeroPeriodeDestination),   \
            (ENTREE, uint32_t, ANumeroCalendrier))
TAV_INTERFACE_DECRITE(IServiceRelationAlternancePeriodeCalendrierCalendrier, IInterface,
                      "{EDC1E850-3839-4614-AC12-4756319F6289}",
                      TAV_METHODES_IServiceRelationAlternancePeriodeCalendrierCalendrier)

// It also answers the calendar checks' IServiceRelationsAnnuellesCalendrier with its own
// CreerAnnuellesCalendrier, and the link check's IServiceRelationAlternancePeriodeVerifiee
// with its own creation and deletion.
class TServiceRelationAlternancePeriodeCalendrierCalendrier
    : public TServiceDizudo,
      public IServiceRelationAlternancePeriodeCalendrierCalendrier,
      public IServiceRelationsAnnuellesCalendrier,
      public IServiceRelationAlternancePeriodeVerifiee {
    TAV_INTERFACES(TServiceRelationAlternancePeriodeCalendrierCalendrier, TServiceDizudo,
                   IServiceRelationAlternancePeriodeCalendrierCalendrier,
                   IServiceRelationsAnnuellesCalendrier, IServiceRelationAlternancePeriodeVerifiee)
    TAV_CLASSE(TServiceRelationAlternancePeriodeCalendrierCalendrier, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    using TRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;

    // Neither checks anything: the table refuses a repeated triple and wrong references.
    void CreerSurModele(TRelation &ARelationAlternancePeriodeCalendrierCalendrier,
                        uint32_t &ANumeroCree) override;
    void Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
               uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier,
               uint32_t &ANumeroCree) override;
    void ModifierPeriodeCalendrier(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                                   uint32_t ANumeroPeriodeCalendrier) override;
    // Element by element, outside a transaction of its own.
    TPtr<IResultat> ModifierPeriodeCalendrierTableau(std::span<const uint32_t> ATableauRelations,
                                                     uint32_t ANumeroPeriodeCalendrier,
                                                     TypeOptionOperationTableau AOption) override;
    // The plain whole-year link of the calendar (0 accepted) and the standard annual
    // alternances that cover the whole year or nothing.
    void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) override;
    // The period leaves the calendar; it is deleted when that was its only calendar.
    void DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                               uint32_t ANumeroCalendrier) override;
    void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
        uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier,
        uint32_t ANumeroPeriodeRemplacante, bool AGarderDansCalendrier) override;
    // The alternance's domain follows: the union of its remaining periods', empty when none.
    void Supprimer(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) override;
    // A link already gone is skipped.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;
    // The links of the first period in the calendar, made again on the second.
    void Copier(uint32_t ANumeroCalendrier, uint32_t ANumeroDepuisPeriode,
                uint32_t ANumeroVersPeriode) override;
    void ReaffecterLesAlternancesPourReunionPeriodes(std::span<const uint32_t> APeriodesAReunir,
                                                     uint32_t ANumeroPeriodeDestination,
                                                     uint32_t ANumeroCalendrier) override;

protected:
    void DefinirProxies() override;

private:
    uint32_t AlternanceVide() const;
    // E when no alternance covers the period alone in the calendar.
    uint32_t AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier) const;
};

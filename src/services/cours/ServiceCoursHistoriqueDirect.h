#pragma once

#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include <cstdint>
#include <span>

// The history of normal courses: the weeks before a date of effect frozen as history
// courses (substitutes of status EnseignementHistorique) where the course was placed, and
// marked by the course's one cacHistorique cancellation where it was planned but not
// placed; the freezing undone, a course turned into history, history courses deleted.
// Every operation but AnnulerPourHistorique runs in one transaction.
class TServiceCoursHistoriqueDirect : public TServiceAccesCoursDirect,
                                      public IServiceCoursHistoriqueDirect {
    TAV_INTERFACES(TServiceCoursHistoriqueDirect, TServiceAccesCoursDirect,
                   IServiceCoursHistoriqueDirect)
    TAV_CLASSE(TServiceCoursHistoriqueDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    // The history courses made, in their order of creation. Weeks already frozen are not
    // frozen again; a father freezes each of its children.
    TCardinalDynArray Historiser(uint32_t ANumeroCoursModele, const TypeDomaine &ADomaineEffet,
                                 const TypeOptionsHistorisation &AOptions) override;
    // Courses that are not normal are skipped.
    void Dehistoriser(std::span<const uint32_t> ATableauCours,
                      const TypeDomaine &ASurDomaine) override;
    // With AConserverAnnulation the weeks stay frozen on the normal course (cacHistorique);
    // otherwise they become make-room cancellations, recomputed.
    void Supprimer(uint32_t ANumeroCoursHisto, const TypeDomaine &ASurDomaine,
                   uint32_t ANumeroDeposant, bool AConserverAnnulation) override;
    // The course's one cacHistorique cancellation, widened or made; 0 when there is none and
    // the domain is empty. Opens no transaction.
    uint32_t AnnulerPourHistorique(uint32_t ANumeroCoursNormal,
                                   const TypeDomaine &ADomaineAnnulation) override;
    // A course with nothing left to freeze is deleted.
    void RendreHistorique(uint32_t ANumeroCoursNormal, const TypeDomaine &ADomaineValide) override;
    void SupprimerLesHistorisations(const TypeDomaine &ASurDomaine) override;
    // False, nothing changed, when a component of the new group is already in the course or
    // when the new resources meet another course at the course's place.
    bool RemplacerGroupe(uint32_t ANumeroCoursHisto, uint32_t ANumeroGroupeAvant,
                         uint32_t ANumeroGroupeApres) override;

protected:
    void DefinirProxies() override;

private:
    class TSansVerrousPourHistorique;
    void OublierHistorique(uint32_t ACours, TypeDomaine ADomaine);
    void AnnulerSurAbsences(uint32_t ACours, TypeDomaine ADomaine);
    void SupprimerCours(uint32_t ACours);
    uint32_t PlaceAbsolue(const TypeCours &ACours) const;
    // Whether courses stand in the way of the history course at its place and weeks.
    bool GenantsExistent(uint32_t ACours) const;
};

#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include "core/conteneurs/CardinalDomaine.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The labels a course shows on its weeks (absent teacher, cancelled, moved...): at most one
// relation per course and week. A normal or history course is labelled only on a week it is
// not held; the other statuses on any week.
class TServiceRelationCoursEtiquette : public TServiceDizudo,
                                       public IServiceRelationCoursEtiquette {
    TAV_INTERFACES(TServiceRelationCoursEtiquette, TServiceDizudo, IServiceRelationCoursEtiquette)
    TAV_CLASSE(TServiceRelationCoursEtiquette, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A missing course raises EExceptionArticleInexistant before any write; a held week of a
    // normal or history course creates nothing (ANumeroCree 0).
    void Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ACycle,
               uint32_t &ANumeroCree) override;
    void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
        uint32_t ANumeroCours, const TypeDomaine &AAncienDomaine,
        const TypeDomaine &ANouveauDomaine) override;
    void PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                            const TypeDomaine &ADomaineAjoute) override;
    // The label the display shows anyway leaves no explicit relation.
    void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                 uint32_t ACycle) override;
    void ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours,
                                  uint32_t ANumeroEtiquette, uint32_t ACycle) override;
    // Not in the described interface: the (course, weeks) pairs have no described form.
    TPtr<IResultat> ChangerEtiquetteDesCoursEtDomaines(
        const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ANumeroEtiquette,
        TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption);
    void AffecterEtiquettesCyclesSurCours(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                          std::span<const uint32_t> ANumerosCycles,
                                          std::span<const uint32_t> ATableauEtiquettes) override;
    // A public-holiday week counts as held: its label goes.
    void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours, const TypeDomaine &ADomaine) override;
    void SupprimerPourTousCoursNonAnnules(const TypeDomaine &ADomaine) override;
    void SupprimerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ACycle) override;
    void SupprimerEtiquetteDesCours(std::span<const uint32_t> ATableauCours,
                                    uint32_t ACycle) override;
    TPtr<IResultat>
    SupprimerEtiquetteDesCoursEtDomaines(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption);
    void Supprimer(uint32_t ANumeroRelationCoursEtiquette) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;
    // Never replaces a label already shown.
    void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                            const TypeDomaine &ADomaine) override;

protected:
    void DefinirProxies() override;

private:
    void Notifier();
    TPtr<IResultat> SurCoursEtDomaines(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                       TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                       TypeOptionOperationTableau AOption,
                                       const std::function<void(uint32_t, uint32_t)> &ASemaine);
};

#pragma once

// The correspondences of courses with national services. A teacher relation named after
// the national group of its course's service carries that name for the correspondence: the
// name goes with the correspondence.

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

class TServiceRelationCoursServiceGEP : public TServiceDizudo,
                                        public IServiceRelationCoursServiceGEP {
    TAV_INTERFACES(TServiceRelationCoursServiceGEP, TServiceDizudo, IServiceRelationCoursServiceGEP)
    TAV_CLASSE(TServiceRelationCoursServiceGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeRelationCoursServiceGEP &ARelationCoursServiceGEP,
                        uint32_t &ANumeroCree) override;
    uint32_t Creer(uint32_t ANumeroCours, uint32_t ANumeroServiceGEP) override;
    void SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource,
                                           uint32_t ANumeroGroupeReference) override;
    // Not built yet (the members of a resource at a date are not queried yet): refused with
    // EOperationNonApplicable.
    void SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroRessource,
                                                  uint32_t ANumeroGroupeReference,
                                                  bool AAussiLesPartiesLiees,
                                                  bool ATraiterClassesDeGroupe) override;
    // A normal course only: its national services are marked not processed and its
    // correspondences go.
    void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override;
    // One transaction around the loop with OOT_AnnulerSiErreur only.
    TPtr<IResultat> EnleverCorrespondancesTableauCours(std::span<const uint32_t> ATableauCours,
                                                       TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationCoursServiceGEP) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursServiceGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // The name of the course's only teacher relation over the whole year is cleared when it
    // is ANomGroupe (not empty).
    void EffacerNomGroupe(uint32_t ACours, const QString &ANomGroupe);
    // The national group's name of a service given to a national group; empty otherwise.
    QString NomGroupeDuService(uint32_t AService) const;
    // False when the class or part is held by a group other than the reference one.
    bool LibreDAutresGroupes(TypeGenreRessource AGenre, uint32_t ARessource,
                             uint32_t AGroupeReference) const;
};

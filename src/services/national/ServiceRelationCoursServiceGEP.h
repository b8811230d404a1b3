#pragma once

// The correspondences of courses with national services. A teacher relation named after
// the national group of its course's service carries that name for the correspondence: the
// name goes with the correspondence.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// SupprimerCorrespondancesRessource releases the national link of a group, class or class
// part (a class or part that another group than ANumeroGroupeReference holds is left alone)
// and removes the correspondences of every normal course of the resource.
#define TAV_METHODES_IServiceRelationCoursServiceGEP(METHODE)                                      \
    METHODE(void, CreerSurModele, (VAR, TypeRelationCoursServiceGEP, ARelationCoursServiceGEP),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroCoursTav),                                      \
            (ENTREE, uint32_t, ANumeroServiceGEP), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, SupprimerCorrespondancesRessource,                                               \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (ENTREE, uint32_t, ANumeroGroupeReference))                                            \
    METHODE(void, SupprimerCorrespondancesRessourcesLieesA,                                        \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (ENTREE, uint32_t, ANumeroGroupeReference), (ENTREE, bool, AAussiLesPartiesLiees),     \
            (ENTREE, bool, ATraiterClassesDeGroupe))                                               \
    METHODE(void, EnleverCorrespondancesCoursNumero, (ENTREE, uint32_t, ANumeroCours))             \
    METHODE(TPtr<IResultat>, EnleverCorrespondancesTableauCours,                                   \
            (OUVERT, uint32_t, ATableauCours), (ENTREE, TypeOptionOperationTableau, AOption))      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationCoursServiceGEP))                   \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsCoursServiceGEP),                                  \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationCoursServiceGEP, IInterface,
                      "{EB76541C-38A1-4043-9E4A-B367E89478AB}",
                      TAV_METHODES_IServiceRelationCoursServiceGEP)

class TServiceRelationCoursServiceGEP : public TServiceDizudo,
                                        public IServiceRelationCoursServiceGEP {
    TAV_INTERFACES(TServiceRelationCoursServiceGEP, TServiceDizudo, IServiceRelationCoursServiceGEP)
    TAV_CLASSE(TServiceRelationCoursServiceGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeRelationCoursServiceGEP &ARelationCoursServiceGEP,
                        uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroCoursTav, uint32_t ANumeroServiceGEP,
               uint32_t &ANumeroCree) override;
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

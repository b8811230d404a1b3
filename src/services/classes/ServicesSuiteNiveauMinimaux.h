#pragma once

#include "services/contrats/ServicesSuiteNiveauClasse.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// Stand-ins of the services that own the rows a change of level carries, until those
// services are built.

// The level's meta-subject links are plain rows: written truly on their table.
class TServiceRelationNiveauMetaMatiereMinimal : public TServiceDizudo,
                                                 public IServiceMetaMatieresDuNiveau {
    TAV_INTERFACES(TServiceRelationNiveauMetaMatiereMinimal, TServiceDizudo,
                   IServiceMetaMatieresDuNiveau)
    TAV_CLASSE(TServiceRelationNiveauMetaMatiereMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                      uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) override;

protected:
    void DefinirProxies() override;
};

// The pupils' service-period links are plain rows: written truly on their table.
class TServiceRelationEleveServiceMinimal : public TServiceDizudo,
                                            public IServiceRelationEleveService {
    TAV_INTERFACES(TServiceRelationEleveServiceMinimal, TServiceDizudo,
                   IServiceRelationEleveService)
    TAV_CLASSE(TServiceRelationEleveServiceMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService,
               TypeNote ABonus, uint32_t &ANumeroCree) override;
    void
    ModifierRelationPeriodeNotationService(uint32_t ANumeroRelationEleveService,
                                           uint32_t ANumeroRelationPeriodeNotationService) override;
    void Supprimer(uint32_t ANumeroRelationEleveService) override;

protected:
    void DefinirProxies() override;
};

// The class's competence referentials are plain rows: written truly on their table.
class TServiceRelationClassePilierDeCompetenceMinimal
    : public TServiceDizudo,
      public IServiceRelationClassePilierDeCompetence {
    TAV_INTERFACES(TServiceRelationClassePilierDeCompetenceMinimal, TServiceDizudo,
                   IServiceRelationClassePilierDeCompetence)
    TAV_CLASSE(TServiceRelationClassePilierDeCompetenceMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroClasse, TypeGenreReferentiel AGenreReferentiel,
               uint32_t ANumeroReferentiel, uint32_t ANumeroPalier, uint32_t &ANumeroCree) override;
    // All or none, through the table: nothing else hangs on a link row.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

// The level change calls these only when there is a row to carry: each refuses with
// EOperationNonApplicable "non implémenté : <opération> sur la ligne <n>", so that nothing is
// left out of line in silence.
class TServicesSuiteNiveauMinimaux : public TServiceDizudo,
                                     public IServiceMetaMatieresDuProfesseur,
                                     public IServiceAppreciationAnnuelle,
                                     public IServiceOrientationEleve,
                                     public IServiceInfosLivretScolaireEleve {
    TAV_INTERFACES(TServicesSuiteNiveauMinimaux, TServiceDizudo, IServiceMetaMatieresDuProfesseur,
                   IServiceAppreciationAnnuelle, IServiceOrientationEleve,
                   IServiceInfosLivretScolaireEleve)
    TAV_CLASSE(TServicesSuiteNiveauMinimaux, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Supprimer(std::span<const uint32_t> ANumerosRelationProfMetaMatiere) override;
    void Recalculer(uint32_t ANumeroProfesseur) override;
    // An annual appreciation, a pupil's orientation or his report-book information row.
    void Supprimer(uint32_t ANumero) override;
    void Modifier(uint32_t ANumeroAppreciationAnnuelle,
                  TypeAppreciationAnnuelle &AAppreciationAnnuelle) override;
    // A pupil's orientation: the comments, the establishment and the zone, a favourable
    // opinion's promotion and the plain fields are carried; a change of orientation, speciality
    // or option refuses as above.
    void Modifier(uint32_t ANumeroOrientationEleve, TypeOrientationEleve &AOrientationEleve,
                  bool AAvecRecuperation) override;
    TPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauInfos,
                                          uint32_t ANumeroNiveau,
                                          TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInfos,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierSurModele(uint32_t ANumeroInfos, TypeInfosLivretScolaireEleve &AInfos) override;

protected:
    void DefinirProxies() override;

private:
    // E, or nothing when E does not teach the row's orientation, speciality and option; the
    // zone follows the establishment.
    void ModifierEtablissementOrientation(uint32_t ANumeroOrientationEleve,
                                          uint32_t ANumeroEtablissement);
    // A zone the establishment is not in takes the establishment away.
    void ModifierZoneOrientation(uint32_t ANumeroOrientationEleve, uint32_t ANumeroZone);
    // The pupil's council row of rank 1 takes the favourable wish's choices, unless it has some.
    void PromouvoirOrientation(const TypeOrientationEleve &AVoeu);
};

#pragma once

#include "calc/coherence/EchecVerificateur.h"
#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsCalcul.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TBaseViVur;
class TCachePoidsCours;
class TVerificateurAcces;
class TVRessource;
class TVTypeDomaine;
class TCombi2Jours;
class TVZones;
class TVCoursDeSessionCours;
struct IProgressionVerificateur;
struct TypeCours;
struct TypeRelationCoursRessource;

// A course-resource relation read by the analyser, with its course. The analyser changes no
// row, so both records stay where they are for a session.
struct TypeRelationCoursLue {
    const TypeRelationCoursRessource *Relation;
    const TypeCours *Cours;
};

using TypeFuncDemandeSiInterruption = std::function<bool()>;
using TypeProcProgression = std::function<void(uint32_t APourcent)>;

// The failures of a session that goes through every resource, grouped by FIndice, each
// list in the order found.
using TypeAssocIndiceListeEchecs =
    std::map<uint32_t, std::vector<std::unique_ptr<TVerificateurEchecAcces>>>;

// The analyser's driver: the pools of a session, the grid parameters, the walk over the
// resources with progress and interruption, and the failures. It reads the base and changes
// nothing; its checks never raise: a failing check files a failure and answers false.
class TVerificateur : public TVElementDe {
public:
    explicit TVerificateur(TBaseViVur &AXiBase);
    ~TVerificateur() override;

    TVPool *GetPool(TypeTypeElement ATypeElement) override;
    // The pedagogical-weight maxima; nothing else.
    bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                    uint32_t &AValLimite) override;

    void SetRappels(TypeFuncDemandeSiInterruption AFuncDemandeSiInterruption,
                    TypeProcProgression AProcProgression);

    // Reads the grid parameters again and ends the open session.
    void LireParametresGrille();
    // Whether the grid's zones fit the fixed zone orders; a session refuses the grid else.
    bool EstGrilleAnalysable() const;

    // Teachers, classes or rooms, all of them (ANumeroUneSeuleRessource 0) or one. Without
    // AVerificateurAcces the walk stops at the first failing resource, whose failure stays
    // the last of the pool; with it every resource is checked and each failure collected.
    bool SessionStandard(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenreRessource,
                         TypeVModeTest AModeTest, uint32_t ANumeroUneSeuleRessource,
                         TVerificateurAcces *AVerificateurAcces);
    // The normal, non-father courses of at least one place, all (ANumeroUnSeulCours 0) or
    // one, each checked for a run of free places in its weeks; the forms as above.
    bool SessionCours(uint32_t ANumeroUnSeulCours, TVerificateurAcces *AVerificateurAcces);
    // The last failure of the pool; nil when none.
    TVEchec *SessionEchec();

    void ViderEchecs();
    void SupprimerDernierEchec();
    std::unique_ptr<TVEchec> DernierEchecExtraire();
    void DernierEchecRemettre(std::unique_ptr<TVEchec> ATEchec);
    void CollecteInfosEchec(TVEchec &ATEchec) const { ATEchec.FIndRessourceCur = FIndRessourceCur; }

    // The service classes of a teacher (VTestServiceProf) or the teachers of a class
    // (VTestEquipePedagogique, VTestContrainteMatiere).
    void RestartRessourceService() { FIndRessourceServiceCur = -1; }
    bool NextRessourceService();
    TVRessource *GetRessourceServiceCur();
    void SetRessourceServiceCur(const TVRessource *ATRessourceServiceCur);
    void ViderRessourcesServices();
    void ViderContraintesMatieres() { FPoolContraintes.Clear(); }

    // The ordered zonal tests of a resource's week domain, then the narrowing ones after a
    // failure: the most specific failure is the last of the pool. False when one failed.
    bool ExecuterTestsDeLaSession(TVTypeDomaine &ATypeDomaine);
    // The half-day zones, built from the grid on first use and kept for every resource.
    TVZones &Zones();
    // AIgnorerDemiPension: the zones are built as if the half-board were off; rebuilt only
    // when that changes.
    void RecreerZones(bool AIgnorerDemiPension);
    // A room, or a teacher or class taking half board on fewer days than the cycle has
    // under it, is checked without the half-board.
    bool EstRessourceSansDemiPension(const TVRessource &ARessource) const;
    // The day sets without two adjacent days, for the subject check; built once.
    const TCombi2Jours &Combis2Jours();
    const TypeEnsembleCardinal &PlacesNonTravailleesSelonDemiPension() const {
        return FEnsPlacesNonTravailleeSelonDemiPension;
    }

    bool EstUnePlaceCycleDansDemiJourneeNonTravailleeSelonDemiPension(uint32_t APlaceCycle) const {
        return FEnsPlacesNonTravailleeSelonDemiPension.Contains(APlaceCycle);
    }
    // 0 answers the open half-days; asking more free days than can be given answers 0.
    uint32_t NombreDemiJoursOuvertsSuivantJoursLibresGarantis(uint32_t AJoursLibresGarantis) const;
    // Longer than the shortest open half-day zone: such a course cannot keep to a half-day
    // and ignores the half-board.
    bool EstDureePlusGrandeQueDemiJournee(uint32_t ADuree);

    // Reports through the progress callback; during an open session a value below 100 becomes
    // the share of resources done.
    void Progression(uint32_t APourcent);
    bool DemandeSiInterruption();

    TBaseViVur &Base() const { return FXiB; }
    TCachePoidsCours &CachePoids() const { return *FCachePoids; }
    TypeVModeTest ModeTest() const { return FModeTest; }
    TypeDomaine DomaineAffichage() const { return FDomaineAffichage; }
    void SetDomaineAffichage(TypeDomaine ADomaine) { FDomaineAffichage = ADomaine; }
    uint32_t PlacesParJour() const { return FPlacesParJour; }
    uint32_t PlacesParCycle() const { return FPlacesParCycleMoins1 + 1; }
    // The periods of a calendar as week domains (none: the whole year), read once per
    // session: the resources of a school share a few calendars.
    const TDomaineDynArray &PeriodesCalendrier(uint32_t ACalendrier);
    // Appends the relations of a resource whose course exists, in the resource index's
    // order. A group's are read once per session: every class it draws from asks for them.
    // A session over every resource reads each genre asked in one walk of the index.
    void AjouterRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                     std::vector<TypeRelationCoursLue> &ARelations);
    // The resource, then those occupied with it, as the resource query answers them
    // (groups, parts, linked parts). A session over every class reads the classes' groups in
    // one walk of the compositions instead of two queries per class.
    void RessourcesConcernees(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                              uint32_t ANumero, TypeListeGenreRessourceEtNumero &AListe);
    uint32_t JoursOuvresParCycle() const { return FJoursOuvresParCycleMoins1 + 1; }
    uint32_t PlacesParSequence() const { return FPlacesParSequence; }
    uint32_t NbJoursOuverts() const { return FNbJoursOuverts; }
    uint32_t NbDemiJoursOuverts() const { return FNbDemiJoursOuverts; }
    const QList<uint32_t> &PlacesRecreations() const { return FPlacesRecreations; }
    const TypeVTabLimitesCardinaux &LimitesPoids() const { return FLimitesPoids; }
    int32_t IndRessourceCur() const { return FIndRessourceCur; }
    bool DemiPensionActive() const { return FDemiPensionActive; }
    uint32_t FinPremierService() const { return FFinPremierService; }
    uint32_t DebutDernierService() const { return FDebutDernierService; }
    const TypeOptionsCalculQuinzaines &OptionsCalculQuinzaines() const {
        return FOptionsCalculQuinzaines;
    }
    // The developer options the analyser reads; NouveauParcoursContraintesMatieresAnalyseur
    // tests a class's subject constraints kind by kind, else every kind at once with the
    // retries of the older traversal.
    struct TypeOptionsAnalyseur {
        bool NouveauParcoursContraintesMatieresAnalyseur = true;
    };
    TypeOptionsAnalyseur &OptionsAnalyseur() { return FOptionsAnalyseur; }
    const TypeOptionsAnalyseur &OptionsAnalyseur() const { return FOptionsAnalyseur; }
    int32_t NombreEchecs() const { return FPoolEchecs.Count(); }
    int32_t NbreTotalRessourceCur() const { return FNbreTotalRessourceCur; }

private:
    void TerminerSession();
    bool EstRessourceReservee(TypeGenreRessource AGenre, uint32_t ANumero) const;
    void CreerRessource(const TypeDateEffet &ADateEffet, TypeTypeElement ATypeElement,
                        TypeVModeTest AModeTest, uint32_t ANumero);

    TBaseViVur &FXiB;
    TCachePoidsCours *FCachePoids;
    // The weight cache opened for the analysis, closed again with the driver.
    bool FCachePoidsOuvert = false;
    TypeDomaine FDomaineAffichage;
    TVPool FPoolZones, FPoolClasses, FPoolProfesseurs, FPoolSalles, FPoolMatieres, FPoolContraintes,
        FPoolEchecs;
    uint32_t FPlacesParJour = 0;
    uint32_t FJoursOuvresParCycleMoins1 = 0;
    uint32_t FPlacesParCycleMoins1 = 0;
    uint32_t FPlacesParSequence = 0;
    uint32_t FNbJoursOuverts = 0;
    uint32_t FNbDemiJoursOuverts = 0;
    QList<uint32_t> FPlacesRecreations;
    TypeVTabLimitesCardinaux FLimitesPoids{SansLimite, SansLimite, SansLimite};
    TypeEnsembleCardinal FEnsPlacesNonTravailleeSelonDemiPension;
    std::unique_ptr<TVZones> FZonesPlacement;
    std::unordered_map<uint32_t, TDomaineDynArray> FPeriodesCalendriers;
    std::unordered_map<uint32_t, std::vector<TypeRelationCoursLue>> FRelationsGroupes;
    // The genres read whole: their relations in the index's order, and each resource's run.
    struct TRelationsDeGenre {
        bool Lu = false;
        bool Rompu = false;
        std::vector<TypeRelationCoursLue> Relations;
        std::unordered_map<uint32_t, std::pair<uint32_t, uint32_t>> Plages;
    };
    void LireRelationsDeGenre(TypeGenreRessource AGenre, TRelationsDeGenre &ALues);
    // Per class, its groups (whole or through one of its parts), ascending; read whole on
    // first use in a session over every resource.
    void LireGroupesDeClasses();
    std::unordered_map<uint32_t, std::vector<uint32_t>> FGroupesDeClasses;
    bool FGroupesDeClassesLus = false;
    std::array<TRelationsDeGenre, NombreGenresRessource> FRelationsParGenre;
    bool FRelationsEnBloc = false;
    bool FZonesSansDemiPension = false;
    QList<uint32_t> FTabNumeroCours;
    std::unique_ptr<TVCoursDeSessionCours> FTCoursDeSessionCur;
    std::unique_ptr<TCombi2Jours> FCombis2Jours;
    TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
    uint32_t FFinPremierService = SansLimite;
    uint32_t FDebutDernierService = 0;
    bool FDemiPensionActive = false;
    TypeFuncDemandeSiInterruption FFuncDemandeSiInterruption;
    TypeProcProgression FProcProgression;
    TypeVModeTest FModeTest = VTestNone;
    TypeOptionsAnalyseur FOptionsAnalyseur;
    TypeTypeElement FTypeRessourceCur = eTypeEltProfesseur;
    int32_t FIndRessourceCur = -1;
    int32_t FNbreTotalRessourceCur = 0;
    int32_t FIndRessourceServiceCur = -1;
};

// The analyser's public entry: the window makes one, hands it its progress object, runs the
// session kinds one after the other and takes the failures back, the last one or all of them
// grouped by kind.
class TVerificateurAcces {
public:
    explicit TVerificateurAcces(TBaseViVur &AXiBase);
    ~TVerificateurAcces();
    TVerificateurAcces(const TVerificateurAcces &) = delete;
    TVerificateurAcces &operator=(const TVerificateurAcces &) = delete;

    // Not owned; nil removes the callbacks.
    void SetRappels(IProgressionVerificateur *AProgression);

    // First form: one resource (or all with 0), stopping at the first failure, true when
    // nothing failed. Second form: every resource; the failures come back grouped in
    // AAssocIndiceListeEchecs, left empty when nothing failed.
    bool SessionStandardRessource(const TypeDateEffet &ADateEffet,
                                  TypeGenreRessource AGenreRessource,
                                  uint32_t ANumeroUneSeuleRessource);
    bool SessionStandardRessource(const TypeDateEffet &ADateEffet,
                                  TypeGenreRessource AGenreRessource,
                                  TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs);
    bool SessionStandardService(uint32_t ANumeroUneSeuleRessource);
    bool SessionStandardService(TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs);
    bool SessionStandardCours(uint32_t ANumeroUnSeulCours);
    bool SessionStandardCours(TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs);
    // The classes with their subject constraints.
    bool SessionStandardMatieres(uint32_t ANumeroUneSeuleRessource);
    bool SessionStandardMatieres(TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs);

    // A snapshot of the driver's last failure; nil when none, or for a failure made outside
    // any session kind. With AbDevenirProprietaire the caller owns it, else the accessor
    // keeps it until the next call. During a second-form session the snapshot goes into its
    // group and the answer is nil.
    TVerificateurEchecAcces *SessionEchec(bool AbDevenirProprietaire);

    // Why the last session could not run at all (empty when it ran).
    const QString &MessageRefus() const { return FMessageRefus; }

    TVerificateur &Verificateur() { return *FVerificateur; }

private:
    bool Session(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre, TypeVModeTest AMode,
                 uint32_t ANumero, TypeAssocIndiceListeEchecs *AAssoc);
    bool Collecter(TypeAssocIndiceListeEchecs *AAssoc,
                   const std::function<bool(TVerificateurAcces *)> &ASession);

    std::unique_ptr<TVerificateur> FVerificateur;
    std::unique_ptr<TVerificateurEchecAcces> FEchecAcces;
    TypeAssocIndiceListeEchecs *FAssocIndiceListeEchecs = nullptr;
    QString FMessageRefus;
};

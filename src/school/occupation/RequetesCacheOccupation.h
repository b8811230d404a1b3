#pragma once

#include "core/conteneurs/Domaine.h"
#include "data/transactions/TransactionBase.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TCustomXi;
class TParametresGrille;
class TCheminEvenement;
class TPublisher;
class TPublisherBaseXi;
class TRequetesContraintes;
class TRequetesDomaines;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiSalle;
struct TypeOperationXi;
struct TypeRelationCoursRessource;

constexpr int NombreServicesDemiPension = 4;
constexpr int NombreSemainesComptees = 62;
constexpr int NombreJoursComptes = 21;

// [service][week - 1][day of the cycle]: how many classes can eat at that service only.
using TypeComptagesDemiPension =
    std::array<std::array<std::array<uint32_t, NombreJoursComptes>, NombreSemainesComptees>,
               NombreServicesDemiPension>;
using TypeServicesImposes = std::array<TypeDomaine, NombreServicesDemiPension>;

class TInfosRollbackCacheOccupation;

// The weeks a resource has a lesson at one place, with how many of its courses give each
// week: two courses of one class may share a place and a week (conflicts the user imposes,
// a base read with them), and one of them leaving or left out of a count must not free the
// weeks the other still takes. Layer k holds the weeks given by more than k courses, each
// layer inside the one below; most entries have only the first.
struct TSemainesOccupees {
    TypeDomaine Semaines;
    std::vector<TypeDomaine> Suivantes;

    void Ajouter(TypeDomaine ADomaine);
    // One course fewer on each week of ADomaine that has one; answers those weeks.
    TypeDomaine Enlever(TypeDomaine ADomaine);
    bool EstVide() const { return Semaines.EstVide(); }
};
using TOccupationsPlace = QHash<TypeGenreRessourceEtNumero, TSemainesOccupees>;

// One change of a per-place map, enough to undo it: the weeks on which the update counted
// one course more, or one fewer, for the resource.
struct TypeMiseAJourCarte {
    uint32_t Indice;
    TypeGenreRessourceEtNumero Ressource;
    TypeDomaine Semaines;
    bool Ajout;
};
using TJournalCartes = std::vector<TypeMiseAJourCarte>;

// For every service, week and day, the classes that can eat only at that service, every
// other being taken by lessons of the class or of its parts. Two levels: per place of the
// cycle, the weeks each class or part has a lesson there (half-board window, half-board
// days only), filled lazily for the weeks asked; and the last count table, recounted only
// where stale. A transaction of the base carries a TInfosRollbackCacheOccupation.
class TRequetesCacheOccupation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCacheOccupation, TRequetesViVUR)
public:
    TRequetesCacheOccupation(TParametresGrille &AGrille, TXiProfesseur &AProfesseurs,
                             TXiClasse &AClasses, TXiPartieDeClasse &AParties, TXiSalle &ASalles,
                             TXiCours &ACours, TXiRelationCoursRessource &ARelations,
                             TRequetesContraintes &AContraintes, TRequetesDomaines &ADomaines,
                             TRequetesRessource &ARessources);

    // Forgets the maps and the counts.
    void Invalider();
    // The maps hold the half-board days only, on the cycle's days, within the grid's
    // half-board window: a change of either table or of a half-board setting of the grid
    // forgets them. Left again at Destroy.
    void EcouterTables(TPublisherBaseXi &APublisher, const TCustomXi &AJoursDemiPension,
                       const TCustomXi &AJoursDeCycle);
    // The course has just taken its place / is about to leave it, over ADomaine.
    void AjouterCours(uint32_t ACours, TypeDomaine ADomaine) {
        MettreAJourCours(ACours, ADomaine, true);
    }
    void EnleverCours(uint32_t ACours, TypeDomaine ADomaine) {
        MettreAJourCours(ACours, ADomaine, false);
    }
    // Refills the maps so that they hold ADomaine too; every count goes stale.
    void Recalculer(TypeDomaine ADomaine);
    // The counts of ADomaine's weeks go stale (the open transaction level is told).
    void DeclarerRecalculDomaine(TypeDomaine ADomaine);
    // The weeks of ADomaine in which the resource has a lesson at the place of the cycle.
    TypeDomaine OccupationALaPlace(uint32_t APlace, const TypeGenreRessourceEtNumero &ARessource,
                                   TypeDomaine ADomaine);
    // Per service, the weeks in which it is the only one during which all the resources
    // are free on that day.
    TypeServicesImposes ServicesImposes(const QList<TypeGenreRessourceEtNumero> &ARessources,
                                        uint32_t AJour, TypeDomaine ADomaine);
    // Fills AComptages over ADomaine, ACoursExclu (0 for none) left out, and answers it.
    TypeComptagesDemiPension &OccupationDemiPension(TypeComptagesDemiPension &AComptages,
                                                    TypeDomaine ADomaine, uint32_t ACoursExclu);

    TypeDomaine DomaineCalcule() const { return FDomaineCalcule; }
    bool ToutARecalculer() const { return FToutARecalculer; }
    uint32_t JoursARecalculer() const { return FJoursARecalculer; }
    TypeDomaine SemainesARecalculer() const { return FSemainesARecalculer; }
    uint32_t CoursExclu() const { return FCoursExclu; }
    bool CartesExistent() const { return !FOccupationsParPlace.empty(); }
    // The innermost information of the running transactions; nil outside them.
    TInfosRollbackCacheOccupation *InfosRollback() const { return FInfosRollback; }

protected:
    void Destroy() override;

private:
    friend class TInfosRollbackCacheOccupation;

    void MettreAJourCours(uint32_t ACours, TypeDomaine ADomaine, bool AAjouter);
    // AJournal, when given, receives the changes actually made.
    void MettreAJourRelation(const TypeRelationCoursRessource &ARelation, TypeDomaine ADomaine,
                             bool AAjouter, TJournalCartes *AJournal = nullptr);
    // Undoes the changes [ADebut, AFin) newest first; AMarquer makes their days and weeks
    // stale.
    void DefaireJournal(const TJournalCartes &AJournal, size_t ADebut, size_t AFin, bool AMarquer);
    // The maps and their weeks as the level found them.
    void DefaireNiveau(TInfosRollbackCacheOccupation &AInfos);
    void EnleverCoursExclu(uint32_t ACours, TypeDomaine ADomaine, TJournalCartes &AJournal);
    void MarquerCoursARecalculer(uint32_t ACours);
    void MarquerJour(uint32_t AJour);
    void DeclarerRecalcul(TypeDomaine ADomaine);
    // A grid of another size than the maps' forgets them first.
    void VerifierTailleCartes();
    void SurChangementTable(const TypeOperationXi &ANotification);
    void SurChangementDemiPension(TPublisher *, const TCheminEvenement &, const void *);
    void AbonnerDemiPension(bool AAbonner);

    TParametresGrille &FGrille;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FParties;
    TXiCours &FCours;
    TXiRelationCoursRessource &FRelations;
    TRequetesContraintes &FContraintes;

    TypeDomaine FDomaineCalcule;
    // Index day × places per day + place within the day.
    std::vector<TOccupationsPlace> FOccupationsParPlace;
    TypeComptagesDemiPension FComptages{};
    // The weeks FComptages holds: a week outside it is counted whole when asked.
    TypeDomaine FDomaineCompte;
    bool FToutARecalculer = true;
    uint32_t FJoursARecalculer = 0; // bit d: day d
    TypeDomaine FSemainesARecalculer;
    uint32_t FCoursExclu = 0;
    TInfosRollbackCacheOccupation *FInfosRollback = nullptr;
    TPublisherBaseXi *FPublisher = nullptr;
    std::array<const TCustomXi *, 2> FTablesEcoutees{};
};

// What one transaction level did to the cache. While it is the innermost, it records each
// map change of the moves and keeps the maps a refill replaces; Rollback undoes them newest
// first, gives back the weeks the maps held at the opening and makes stale only the days
// and weeks touched. A level that saw the maps forgotten cannot undo: its Rollback drops
// the weeks it touched from the maps' weeks and makes every count stale. Commit hands all
// this to the enclosing level.
class TInfosRollbackCacheOccupation : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackCacheOccupation(TRequetesCacheOccupation &ACache);
    // Destroyed while still the innermost, it unlinks itself.
    ~TInfosRollbackCacheOccupation() override;

    void DeclarerRecalcul(TypeDomaine ADomaine) { FSemainesRecalculees.AjouterDomaine(ADomaine); }
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;
    void Commit() override;

    TRequetesCacheOccupation *Cache() const { return FCache; }
    TypeDomaine SemainesRecalculees() const { return FSemainesRecalculees; }
    TInfosRollbackCacheOccupation *Precedente() const { return FPrecedente; }
    bool Defaisable() const { return FDefaisable; }

private:
    friend class TRequetesCacheOccupation;
    // The maps a refill replaced, and how many journal entries came before it.
    struct TCartesRemplacees {
        size_t Position;
        std::vector<TOccupationsPlace> Cartes;
    };

    void Delier();
    void RendreIndefaisable();

    TRequetesCacheOccupation *FCache;
    TypeDomaine FSemainesRecalculees;
    TInfosRollbackCacheOccupation *FPrecedente;
    TypeDomaine FDomaineOuverture;
    bool FDefaisable = true;
    TJournalCartes FJournal;
    std::vector<TCartesRemplacees> FCartesRemplacees;
};

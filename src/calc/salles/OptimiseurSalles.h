#pragma once

// The room optimiser: exchanges rooms between the relations of one distributed room group,
// never moving a course in time, under ordered criteria measured per reference resource
// (teachers or classes): room changes between back-to-back courses, time outside the
// preferred room, and per cluster the courses in too small a room and the seats missing.
// Relations linked in time form clusters; an imperfect cluster is searched with the room
// placer, a relation alone in time gets a direct move. Runs on the calling thread.

#include "calc/salles/PlaceurOptimSalle.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/graphisme/Couleurs.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/types/DateEffet.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class TBaseViVur;
enum class TypeGenreRessource : uint8_t;

enum TypeCritereOptim : uint8_t { cCompChangements, cCompSallePref, cCompCapacite };
// How a cluster's new evaluation is accepted.
enum TypeOptionOptimSalle : uint8_t {
    cNonRegressionIndividuelle,
    cNonRegressionCollective,
    cNonRegressionCollectiveMemeNiveau
};
// 2 and above: improved by the strategy's criterion at that level minus 2; -1: capacity
// regression; -2 and below: regression on a criterion.
using TypeNiveauAmeliore = int32_t;

struct TypeCriteresOptimSalle {
    int32_t NbChangements = 0;
    int32_t TempsHorsSallePref = 0;
    int32_t NbCoursCapaciteInsuffisante = 0;
    int32_t TotalCapaciteManquante = 0;

    // Sums the first two, keeps the larger of the capacity fields.
    void Cumuler(const TypeCriteresOptimSalle &B);
    bool EstParfait() const {
        return NbChangements == 0 && NbCoursCapaciteInsuffisante == 0 && TempsHorsSallePref == 0;
    }
    TypeNiveauAmeliore AmeliorationSur(const TypeCriteresOptimSalle &B,
                                       std::span<const TypeCritereOptim> AStrategie) const;
    friend bool operator==(const TypeCriteresOptimSalle &,
                           const TypeCriteresOptimSalle &) = default;
};

// One entry per reference resource of the run, then the cluster total (the only entry that
// carries the capacity fields).
using TypeEvaluationLot = QList<TypeCriteresOptimSalle>;

struct TypeStatOptim {
    // 0 for the total.
    uint32_t Ressource = 0;
    TypeCriteresOptimSalle CriteresInitiaux;
    TypeCriteresOptimSalle CriteresFinaux;
};
using TypeStatsOptim = QList<TypeStatOptim>;

// What the search's controller must offer besides IControleResoluteur: it keeps the
// acceptance function of the cluster being searched and, asked to accept a solution, answers
// 2 when the function holds and 0 otherwise.
class IControleurOptimSalle {
public:
    virtual ~IControleurOptimSalle() = default;
    virtual void SetAcceptation(std::function<bool()> AAcceptation) = 0;
};

// No placed relation of the group (non-father, over the weeks) still asks for the group
// record itself or one of its direct sub-groups.
bool GroupeEntierementReparti(const TBaseViVur &ABase, uint32_t AGroupe, TypeDomaine ADomaine);

class TOptimiseurSalles {
public:
    struct TypeInfoRcr {
        uint32_t Num = 0;
        TypePlaceEtDuree Pos;
        TypeEnsembleCardinal RessourcesRef;
        // The headcount the relation's room has to take; may be negative.
        int32_t EffectifNonCase = 0;
    };

    // An empty strategy compares room changes only.
    TOptimiseurSalles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t AGroupe,
                      TypeGenreRessource AGenrePrioritaire, TypeOptionOptimSalle AOptionsOptim,
                      std::span<const TypeCritereOptim> AStrategie, TypeDomaine ADomaine,
                      bool AAvecDiff);

    void SetProtegerRcr(std::function<bool(uint32_t)> AProteger) {
        FProtegerRcr = std::move(AProteger);
    }
    void SetRessourcesNonDegradables(const TypeEnsembleCardinal &ARessources) {
        FRessourcesNonDegradables = ARessources;
    }
    const TypeStatsOptim &Diff() const { return FDiff; }

    // True when some cluster was imperfect, so that a search ran. EArgumentInvalide for a
    // controller without IControleurOptimSalle, EGroupesNonRepartis for a group not entirely
    // distributed, the placer's refusal outside exclusive mode; none changes anything. A
    // non-zero ADbgLotComportant searches only the clusters holding that relation.
    bool OptimiserSalles(TypeProfondeur APremierePasseEnLargeur,
                         const TProcAdapterOptions &AProcAdapterOptions,
                         IControleResoluteur &AControleur, uint32_t ADbgLotComportant);

    // --- the pieces of a run, public for the window's statistics and the tests ---
    TCardinalDynArray RelationsDuGroupe() const;
    TypeInfoRcr InfoRcr(uint32_t ARcr) const;
    // The relations of the group with their information, the reference resources, the
    // isolated positions and the clusters, as a run starts.
    void Preparer();
    const std::vector<TypeInfoRcr> &InfosRcrs() const { return FInfosRcrs; }
    const QList<TypeEnsembleInteger> &Lots() const { return FLots; }
    const TypeEnsembleInteger &Isoles() const { return FIsoles; }
    const TypeEnsembleCardinal &RessourcesRef() const { return FRessourcesRef; }
    TypeEvaluationLot EvaluerLot(const TypeEnsembleInteger &ALot) const;
    bool EstAmeliorationLot(const TypeEvaluationLot &ANouvelle,
                            const TypeEvaluationLot &AAncienne) const;
    int32_t ManqueCapacite(uint32_t ASalle, int32_t AEffectif) const;
    // The room ChercherSalleDirecte proposes for an isolated relation; 0 for none.
    uint32_t ChercherSalleDirecte(const TypeInfoRcr &AInfo) const;
    // Merges the room relations that a run split over the weeks, in one transaction; a
    // failure rolls it back and goes no further.
    void FusionnerRelationsSalles();

private:
    uint32_t SalleDeReference(uint32_t ARessource) const;
    TypeEvaluationLot EvaluerTout() const;
    bool AccepterLot();
    void Tracer(const QString &ALigne) const;

    TBaseViVur &FBase;
    TypeGenreRessource FGenrePrioritaire;
    uint32_t FGroupe;
    TypeDateEffet FDateEffet;
    TypeOptionOptimSalle FOptionsOptim;
    std::vector<TypeCritereOptim> FStrategie;
    std::function<bool(uint32_t)> FProtegerRcr;
    TypeEnsembleCardinal FRessourcesNonDegradables;
    bool FAvecDiff;
    TypeDomaine FDomaine;
    TypeStatsOptim FDiff;
    uint32_t FPlacesParJour;
    TypeEnsembleCardinal FRecreations;

    // The run's state, read by the acceptance function.
    std::vector<TypeInfoRcr> FInfosRcrs;
    TypeEnsembleCardinal FRessourcesRef;
    TypeEnsembleInteger FIsoles;
    QList<TypeEnsembleInteger> FLots;
    TypeEnsembleInteger FLot;
    TypeEvaluationLot FEvalAvant;
    // Per relation, the positions of its reference resources; per reference resource, its
    // preferred room (0 for none); the weeks of kind A and B; the rooms' capacities.
    std::vector<std::vector<int32_t>> FPositionsRef;
    std::vector<uint32_t> FPreferees;
    TypeDomaine FSemainesGenre[2];
    mutable QHash<uint32_t, int32_t> FCapacites;

    // The scratch grids of EvaluerLot, kept between calls to spare their allocation.
    struct TypeSalleSemaines {
        uint32_t Salle;
        TypeDomaine Semaines;
    };
    using TypeCaseGrille = QVarLengthArray<TypeSalleSemaines, 2>;
    mutable std::vector<int32_t> FGrilleSlots;
    mutable std::vector<int32_t> FGrilleRessources;
    mutable std::vector<TypeCaseGrille> FGrilleCases;
    static void AjouterSalle(TypeCaseGrille &ACase, uint32_t ASalle, TypeDomaine ASemaines);
};

// The statistics list of a run as values: texts, titles and cell colours; drawing is the
// window's.
class TContenuSelecStats {
public:
    explicit TContenuSelecStats(const TBaseViVur &ABase) : FBase(ABase) {}
    void SetGenre(TypeGenreRessource AGenre) { FGenre = AGenre; }
    void SetStats(const TypeStatsOptim &AStats) { FStats = AStats; }

    int32_t NombreLignes() const { return int32_t(FStats.size()) + 1; }
    // Columns 1 to 3.
    QString TitreColonne(int32_t AColonne) const;
    QString TexteCellule(int32_t ALigne, int32_t AColonne) const;
    // Green for a value that went down, red for one that went up, else ACouleur.
    TColor CouleurCellule(int32_t ALigne, int32_t AColonne, TColor ACouleur) const;

private:
    bool Valeurs(int32_t ALigne, int32_t AColonne, int32_t &AInitial, int32_t &AFinal) const;

    const TBaseViVur &FBase;
    TypeGenreRessource FGenre{};
    TypeStatsOptim FStats;
};

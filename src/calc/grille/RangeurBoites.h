#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

struct IProgressable;

using TypePlaceRangeur = int32_t;
using TypeTri = int32_t;
using TypeTag = int32_t;
using TypeNum = int32_t;

// The tag reserved for the last lane below a lane limit.
constexpr TypeTag cTagReserve = -1;

// The flags of SontCompatibles.
constexpr uint8_t cBoitesEnConflit = 1;
constexpr uint8_t cBoitesMemeTag = 2;
constexpr uint8_t cBoitesDomainesDisjoints = 4;

// One box: [Place, Place + Duree) on the axis, over the sub-positions of its domain.
struct TypeBoite {
    TypePlaceRangeur Place = 0;
    TypePlaceRangeur Duree = 1;
    TypeDomaine Domaine;
    TypeTri Tri = 0;
    // 0: none. Boxes of two tags never share a lane.
    TypeTag TagImpose = 0;
    QString StrTrace;

    // EArgumentException "la durée doit être > 0" for a duration below 1.
    static TypeBoite Create(TypePlaceRangeur APlace, TypePlaceRangeur ADuree, TypeDomaine ADomaine,
                            TypeTri ATri);
    // "%s Boîte p%d d%d dom %s tag %d".
    QString ToString() const;
    // Ends are computed in 64 bits.
    static uint8_t SontCompatibles(const TypeBoite &A, const TypeBoite &B);
    // Whether A is placed before B.
    static bool EstPrioritaire(const TypeBoite &A, const TypeBoite &B,
                               const TypeEnsembleInteger &ASatures);
};

// Runs the arranger again and again, taking another lane choice each time among the
// domain-disjoint lanes met, within a bound on the combinations (0: none).
class TExplorePos {
public:
    struct TNodePos {
        TypeNum Current = 0;
        TypeNum Total = 0;
        bool EstBride = false;
    };

    explicit TExplorePos(int32_t AMaxComb = 0) : FMaxComb(AMaxComb) {}

    void InitLevel() { FLevel = -1; }
    void NextLevel() { ++FLevel; }
    bool KnownLevel() const { return FLevel >= 0 && FLevel < FPos.size(); }
    TypeNum CurrentNum() const { return KnownLevel() ? FPos[FLevel].Current : 0; }
    // A level of ATotal further choices; clamped to none when the combinations would pass
    // the bound (their product saturates rather than wraps).
    void AddDepth(TypeNum ATotal);
    // The next combination, like an odometer from the deepest level; false once all were
    // explored.
    bool Step();
    // "%d/%d %s" per level, "(bridé)" for a clamped one.
    QString ToString() const;

    const QList<TNodePos> &Niveaux() const { return FPos; }
    int32_t Niveau() const { return FLevel; }

private:
    QList<TNodePos> FPos;
    int32_t FLevel = -1;
    int32_t FMaxComb;
};

using TypeFournisseurBoite = std::function<TypeBoite(int32_t ANumero)>;
using TypeCapaciteTag = std::function<int32_t(TypeTag ATag)>;

// Lays boxes 0 to ANombre - 1 into lanes, greedily in priority order, a new lane only when
// none can take the box: ACouloirs receives one set of box numbers per lane. Without a
// capacity, a tag takes one lane; a lane limit of 0 or less means none. Traces go to the
// logger named ATrace when there is one. An empty result for boxes means failure.
void RangerBoites(QList<TypeEnsembleInteger> &ACouloirs, int32_t ANombre,
                  const TypeFournisseurBoite &ABoite, const TypeCapaciteTag &ACapacite,
                  int32_t ALimiteCouloirs, TExplorePos *AExplore, IProgressable *AProgression,
                  const QString &ATrace);
void RangerBoites(QList<TypeEnsembleInteger> &ACouloirs, int32_t ANombre,
                  const TypeFournisseurBoite &ABoite);

// The connected groups of items 0 to ANombre - 1 under ARelation: groups of one give
// AIsoles, the others AGroupes, in the order the groups formed.
void RegrouperParRelation(int32_t ANombre, const std::function<bool(int32_t, int32_t)> &ARelation,
                          TypeEnsembleInteger &AIsoles, QList<TypeEnsembleInteger> &AGroupes);

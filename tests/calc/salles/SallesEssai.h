#pragma once

// Rooms, room groups, the optimiser's search controller and a booking search reading every
// room through its annual table, for the tests and benchmarks of the room distribution.

#include "calc/salles/OptimiseurSalles.h"
#include "calc/salles/RechercheSallesLibres.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

inline uint32_t CreerSalleEssai(TBaseViVur &ABase, const QString &ANom, int32_t AOccs,
                                uint32_t ACapacite) {
    return ABase.XiSalle->Creer(TypeSalle{0, ANom, AOccs, ACapacite, 0, false, {}, 0});
}

// A group of AOccs occurrences (no capacity of its own) over the members, by priority from 1.
inline uint32_t CreerGroupeSallesEssai(TBaseViVur &ABase, const QString &ANom, int32_t AOccs,
                                       uint32_t ACapacite,
                                       std::initializer_list<uint32_t> AMembres) {
    const uint32_t g = CreerSalleEssai(ABase, ANom, AOccs, ACapacite);
    uint32_t p = 1;
    for (uint32_t m : AMembres) ABase.XiRelationSalles->Creer(TypeRelationSalles{0, g, m, p++});
    return g;
}

// A search controller that accepts every solution as definitive and asks nothing.
class TControleurResoluteurVide : public IControleResoluteur {
public:
    int32_t AccepterSolution(const TCardinalDynArray &) override { return 1; }
    void DebutTour() override {}
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {}
    void NoeudExplore() override {}
    void FinCours(uint32_t, TypeRaisonInterruption, TypeProfondeur, const QString &,
                  const TCardinalDynArray &) override {}
    TPtr<ITransactionBase> NouvelleTransaction() override { return nullptr; }
};

// Accepts a solution as the optimiser window does: as an improvement when the cluster's
// acceptance function holds, refused otherwise; may ask to stop.
class TControleurOptimSallesEssai : public TControleurResoluteurVide, public IControleurOptimSalle {
public:
    explicit TControleurOptimSallesEssai(TBaseXi &ABase) : FBase(ABase) {}
    bool Interrompre = false;
    // Solutions accepted, and clusters handed over for a search.
    int64_t Acceptations = 0;
    int64_t Recherches = 0;
    void SetAcceptation(std::function<bool()> AAcceptation) override {
        Recherches += bool(AAcceptation);
        FAcceptation = std::move(AAcceptation);
    }
    int32_t AccepterSolution(const TCardinalDynArray &) override {
        if (!FAcceptation) return 1;
        const bool ok = FAcceptation();
        Acceptations += ok;
        return ok ? 2 : 0;
    }
    TPtr<ITransactionBase> NouvelleTransaction() override {
        return FBase.DebuterTransaction(false);
    }
    // The stop asked after that many questions (one before every node and candidate);
    // none at 0.
    int64_t LimiteQuestions = 0;
    int64_t Questions = 0;
    bool InterruptionDemandee() override {
        return Interrompre || (LimiteQuestions > 0 && ++Questions > LimiteQuestions);
    }

private:
    TBaseXi &FBase;
    std::function<bool()> FAcceptation;
};

// The booking search read through the annual tables alone, as rooms of several occurrences
// always are: what the week masks of the rooms of one occurrence must agree with.
class TReservationParTables : public TReservationSalleAnnuelle {
public:
    using TReservationSalleAnnuelle::TReservationSalleAnnuelle;
    bool MasquesOccupation(uint32_t, TypeDomaine, std::vector<uint64_t> &,
                           std::vector<uint64_t> &) override {
        return false;
    }
};

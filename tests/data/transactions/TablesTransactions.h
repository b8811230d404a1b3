#pragma once

// Two small indexed tables, a picture of their whole state, and a reproducible mix of
// creations, changes and deletions, for the rollback tests and benchmarks.

#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/XiCourant.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

// Numbers its rows' identifiers itself, so the identifier counter is part of what a
// rollback gives back.
class TXiJoursIdentifies : public TXiJourDeCycle {
public:
    uint32_t AjouterIdentifie(TypeJourDeCycle ARecord) {
        Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
        ARecord.Ident = ++FDernierIdent;
        return Ajouter(ARecord);
    }
    uint32_t DernierIdent() const { return FDernierIdent; }
};

class TXiDatesCourant : public TXiCourantDe<TypeDateDeJourCycle> {
public:
    TXiDatesCourant() : TXiCourantDe(QStringLiteral("TXiDatesCourant")) {}
};

// The days with a unique index on Indice and a plain one on the name; the dates with a
// plain index on (day, date) and a unique one on the date of exceptional days only.
struct TDeuxTables {
    TXiJoursIdentifies Jours;
    TXiDatesCourant Dates;
    TIndexComparaison<TypeJourDeCycle> *ParIndice;
    TIndexComparaison<TypeJourDeCycle> *ParNom;
    TIndexComparaison<TypeDateDeJourCycle> *ParJourEtDate;
    TIndexComparaison<TypeDateDeJourCycle> *ExceptionnelsParDate;

    TDeuxTables();
};

// Field by field.
inline bool operator==(const TypeJourDeCycle &A, const TypeJourDeCycle &B) {
    return std::tie(A.Ident, A.Indice, A.ConcerneParDemiPension, A.DemiJourneesLibres,
                    A.IgnorePourJoursLibres, A.NomAffiche) ==
           std::tie(B.Ident, B.Indice, B.ConcerneParDemiPension, B.DemiJourneesLibres,
                    B.IgnorePourJoursLibres, B.NomAffiche);
}

struct TPhotoTables {
    struct TDate {
        uint32_t Numero;
        uint32_t Ident;
        uint32_t NumeroJourDeCycle;
        double Date;
        bool Exceptionnel;
        bool operator==(const TDate &) const = default;
    };
    std::vector<std::pair<uint32_t, TypeJourDeCycle>> Jours;
    std::vector<TDate> Dates;
    // Count, slots and identifier counter of each table.
    std::vector<uint32_t> Entetes;
    std::vector<TCardinalDynArray> Index;
    // The numbers the next creations of each table take: freed numbers ascending, then
    // the slots after the last.
    std::vector<uint32_t> ProchainsJours;
    std::vector<uint32_t> ProchainsDates;
    bool operator==(const TPhotoTables &) const = default;
};

TPhotoTables Photographier(const TDeuxTables &ATables);

// APas reproducible steps from AGraine, each a creation, a change (keys included) or a
// deletion in one of the two tables; refused writes (unique keys) are part of the mix.
void Melanger(TDeuxTables &ATables, uint32_t AGraine, int32_t APas);

// Runs AEtapes (store, open level) on a fresh store, once ending the level with a rollback
// and once with a commit: what the steps leave behind must hold either way.
template <class F> void PourRollbackEtCommit(F AEtapes) {
    for (const bool rollback : {true, false}) {
        SCOPED_TRACE(rollback);
        const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
        const TPtr<ITransactionBase> t = stockage->DebuterTransaction(false);
        AEtapes(*stockage, *t);
        rollback ? t->Rollback() : t->Commit();
        EXPECT_FALSE(stockage->EstEnTransaction());
    }
}

#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/transactions/ObjetTransactionnel.h"
#include "school/types/DateEffet.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TCacheCliquesClasses;

// The linked-part answers of one kind of effective date (annual, or the last dated one), and
// its clique caches, one per working day of the cycle.
//
// Every container here is shared between the cache and its snapshots until one of them
// writes (QSet, QList, and the clique caches' own maps), so that the snapshot a transaction
// takes at its first change costs pointer copies, not a copy of the answers.
class TCachePartiesLiees : public TObjetTransactionnel {
public:
    // ASorte names the kind in the day caches' names: "annuel" or "date-effet".
    explicit TCachePartiesLiees(const QString &ASorte);
    ~TCachePartiesLiees() override;

    // The smaller part in the high half, so that both orders of a pair meet on one key.
    static uint64_t ClePaire(uint32_t APartie1, uint32_t APartie2) {
        return APartie1 < APartie2 ? (uint64_t(APartie1) << 32) | APartie2
                                   : (uint64_t(APartie2) << 32) | APartie1;
    }

    void Reinitialiser() override;
    void Vider() override { Reinitialiser(); }
    // The answers copied, each day cache replaced by a clone of the source's.
    void Assign(const TObjetTransactionnel &ASource) override;

    const QString &Sorte() const { return FSorte; }

    // The effective date the answers hold for; kept here rather than beside the caches, so
    // that a rollback gives back the date with the answers. All zero (annual) at first.
    TypeDateEffet DateEffet;
    // Pairs known to share pupils, and known not to.
    QSet<uint64_t> PairesLiees;
    QSet<uint64_t> PairesNonLiees;
    // By part number; an empty set is not computed yet, {0} computed and empty.
    QList<TypeEnsembleCardinal> PartiesParPartie;
    // Empty until first needed.
    std::vector<std::unique_ptr<TCacheCliquesClasses>> Jours;

protected:
    std::unique_ptr<TObjetTransactionnel> CreerInstance() const override;

private:
    QString FSorte;
};

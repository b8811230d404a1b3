#pragma once

#include "data/journal/ParticipantTransaction.h"
#include "data/tables/coeur/CustomXi.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

// The undo journal of a store: one list of entries for all levels, each level starting
// at its own position, so that opening a level and committing an inner one cost O(1)
// (apart from merging the first-touch marks) and a rollback costs its own entries.
// Tables take it as their journal point (AjouterTable): a row is imaged on its first
// touch per level, a created row is marked, the header state is kept once per level.
// Outside any level, and while a rollback replays, nothing is recorded.
class TJournalTransactions final : public IJournalXi,
                                   public IJournalParticipants,
                                   private IParticipantTransaction {
public:
    TJournalTransactions();
    TJournalTransactions(const TJournalTransactions &) = delete;
    TJournalTransactions &operator=(const TJournalTransactions &) = delete;
    // Whatever is still open is made final (the tables keep what they hold).
    ~TJournalTransactions();

    // 0 when no level is open.
    int32_t Niveau() const { return int32_t(FNombreNiveaux); }
    // Whether a change made now must be recorded.
    bool Enregistre() const override { return FNombreNiveaux != 0 && !FRejeu; }
    bool EnRejeu() const { return FRejeu; }
    // Entries recorded by the open levels.
    size_t NombreEntrees() const { return FEntrees.size(); }

    void OuvrirNiveau();
    // Inner level: its entries and marks join the enclosing level; outermost: every entry
    // is made final.
    void CommitNiveau();
    // Replays the innermost level's entries newest first, then closes it.
    void RollbackNiveau();

    // True, and marks it, the first time the key is met in the current level; false
    // when already marked or when nothing is recorded.
    bool PremierContact(const void *AObjet, uint32_t ACle) override;
    void Noter(IParticipantTransaction &AParticipant, void *AObjet, uint8_t AGenre,
               uint32_t ANumero, void *ADonnee) override;

    // The table sends its changes here from now on. A table leaving the journal makes
    // its own entries final, and those of the objects tied to it (TableLiee). A table that
    // goes before the journal leaves it on its own; the journal detaches the tables still
    // attached when it goes.
    void AjouterTable(TCustomXi &ATable);
    void RetirerTable(TCustomXi &ATable) override;
    // Makes the entries of AObjet final and drops them: for an object that goes while a
    // level is open.
    void Retirer(const void *AObjet) override;
    void Noter(TCustomXi &ATable, TypeOperationJournalXi AOperation, uint32_t ANumero,
               const void *AAvant) override;

private:
    struct TCle {
        const void *Objet;
        uint32_t Valeur;
        bool operator==(const TCle &A) const { return Objet == A.Objet && Valeur == A.Valeur; }
    };
    struct THachageCle {
        size_t operator()(const TCle &A) const noexcept;
    };
    struct TNiveau {
        size_t Debut = 0;
        std::unordered_set<TCle, THachageCle> Marques;
    };
    // The mark sets of closed levels keep at most this many buckets.
    static constexpr size_t KSeauxGardes = 128;

    void Annuler(const TEntreeJournal &AEntree) override;
    void Oublier(const TEntreeJournal &AEntree) override;
    // Empties the marks of a level that closes.
    static void ViderMarques(TNiveau &ANiveau);
    // Makes final and drops the entries ARetirer picks, with the marks of AObjet and of
    // their objects.
    template <class F> void RetirerSi(const void *AObjet, F ARetirer);

    std::vector<TEntreeJournal> FEntrees;
    std::vector<TCustomXi *> FTables;
    // The open levels are the first FNombreNiveaux; levels stay allocated once opened
    // (their mark sets keep their buckets, up to KSeauxGardes).
    std::vector<TNiveau> FNiveaux;
    size_t FNombreNiveaux = 0;
    bool FRejeu = false;
};

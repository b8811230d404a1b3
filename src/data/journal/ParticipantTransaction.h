#pragma once

#include <cstdint>

class IParticipantTransaction;

// One recorded change: who undoes it and what it needs. Donnee belongs to the
// participant, which frees it in Annuler or Oublier.
struct TEntreeJournal {
    IParticipantTransaction *Participant = nullptr;
    void *Objet = nullptr;
    void *Donnee = nullptr;
    uint32_t Numero = 0;
    uint8_t Genre = 0;
};

// What a transactional object implements. It records its changes in the journal
// (IJournalParticipants::Noter), usually once per key and level (PremierContact); the
// journal hands each entry back exactly once: Annuler when its level is rolled back
// (newest first), Oublier when the outermost commit makes it final. An inner commit
// hands nothing back: its entries become the enclosing level's.
class IParticipantTransaction {
public:
    virtual void Annuler(const TEntreeJournal &AEntree) = 0;
    virtual void Oublier(const TEntreeJournal &AEntree) = 0;
    // The table whose rows this participant's state follows (a cursor, a number set), nil
    // for none: its entries leave the journal with that table, since the participant may
    // go with it and could no longer reach the journal to take them out.
    virtual const void *TableLiee() const { return nullptr; }

protected:
    ~IParticipantTransaction() = default;
};

// What such an object asks of the journal its table writes to. The tables reach the undo
// journal only through this and their own journal point (IJournalXi), so that the journal
// itself can sit above them. The journal hands each entry back exactly once.
class IJournalParticipants {
public:
    // Whether a change made now must be recorded.
    virtual bool Enregistre() const = 0;
    // True, and marks it, the first time the key is met in the current level; false when
    // already marked or when nothing is recorded.
    virtual bool PremierContact(const void *AObjet, uint32_t ACle) = 0;
    virtual void Noter(IParticipantTransaction &AParticipant, void *AObjet, uint8_t AGenre,
                       uint32_t ANumero, void *ADonnee) = 0;
    // Makes the entries of AObjet final and drops them: for an object that goes while a
    // level is open.
    virtual void Retirer(const void *AObjet) = 0;

protected:
    ~IJournalParticipants() = default;
};

#pragma once

#include "data/journal/ParticipantTransaction.h"

#include <cstdint>
#include <utility>
#include <vector>

class TIndexComparaison_;
class TXiCourant;

// The cursor of a table: the current article number, a copy of its record (the buffer)
// and a stack of saved positions. The current number is always a live row or 0 (none):
// the table clears it, and every saved position, when that row is deleted. Inside a
// transaction the positions a deletion clears are journalled: a rollback that brings the
// row back puts them back (the current one only while no article is current).
//
// An order is a sorted index of the table, or nil for the table order (ascending
// numbers); an index of another table raises "Index étranger à la table " + the table's
// class name, the cursor unchanged. Moves set the thread's last-access result: KStatutTrouve for an
// article reached by number or rank (or an exact key), KStatutAtteint for one reached by a move or
// a following key, KStatutAbsent for none.
class TGestionCourant_ : private IParticipantTransaction {
public:
    // The buffer starts cleared and the stack empty.
    explicit TGestionCourant_(TXiCourant &ATable);
    TGestionCourant_(const TGestionCourant_ &) = delete;
    TGestionCourant_ &operator=(const TGestionCourant_ &) = delete;
    virtual ~TGestionCourant_();

    TXiCourant &Table() const { return FTable; }
    void *Contenu() { return FContenu; }
    const void *Contenu() const { return FContenu; }
    uint32_t Numero() const { return FNumero; }
    bool EstPositionne() const { return FNumero != 0; }

    // Makes ANumero current and copies its record; for an absent number (0 included) no
    // article is current and the buffer is cleared.
    bool Acceder(uint32_t ANumero);
    // Goes to the first entry of AIndex whose first ANombre key fields (0: all) are not
    // below those of the buffer, or of ACle; copies it and answers its rank. KStatutTrouve
    // when the key is equal, KStatutAtteint for a following key. Past every key: 0 and
    // KStatutAbsent, no article current, and the buffer keeps the key.
    int32_t Chercher(const TIndexComparaison_ &AIndex, int32_t ANombre = 0);
    int32_t Chercher(const TIndexComparaison_ &AIndex, const void *ACle, int32_t ANombre = 0);
    // False past either end: then no article is current and the buffer is cleared.
    // Avancer goes to the rank after the current article's (the first when none is current
    // or the current one is not in the index); Reculer to the rank before it. After the
    // current article was deleted, they go on from where it stood (in the order it was
    // reached by, or in table order).
    bool AccederAuPremier(const TIndexComparaison_ *AOrdre = nullptr);
    bool AccederAuDernier(const TIndexComparaison_ *AOrdre = nullptr);
    bool Avancer(const TIndexComparaison_ *AOrdre = nullptr);
    bool Reculer(const TIndexComparaison_ *AOrdre = nullptr);
    // ARang from 1. Outside 1..count: false, and the cursor and buffer stay as they were.
    bool AccederParRang(const TIndexComparaison_ *AOrdre, int32_t ARang);
    // A new article from the buffer, made current. 0 when a key or hook refuses it: nothing
    // changes and the last-access result is below KStatutTrouve.
    uint32_t CreerEtAcceder();
    // Writes the buffer back to the current article (false when none or refused).
    bool Modifier();

    // Pushes the current number. Restaurer pops it and makes that article current again
    // with its record (none when it was deleted meanwhile); it leaves the last-access result
    // alone, and answers false, changing nothing, when nothing was saved.
    void Sauver();
    bool Restaurer();
    int32_t NombreSauvegardes() const { return int32_t(FPile.size()); }

    // The whole walk: saves the position, visits every article of AOrdre with its
    // record in the buffer, and restores the position, even when AAction throws.
    template <class F> void Parcourir(const TIndexComparaison_ *AOrdre, F &&AAction);

private:
    friend class TXiCourant;
    // Notices from the table.
    void ArticleEcrit(uint32_t ANumero, const void *ARecord);
    // Before the rows of ANumeros go: when the current article is one of them, the rank it
    // was reached at becomes the rank it leaves once those before it are gone too.
    void AvantSuppression(const uint32_t *ANumeros, int32_t ANombre);
    void ArticleSupprime(uint32_t ANumero);
    void Reinitialiser();

    // Raises for an index of another table.
    void VerifierOrdre(const TIndexComparaison_ *AOrdre) const;
    // Positionner and Quitter set the last-access result, Placer and Effacer leave it.
    void Positionner(uint32_t ANumero, int32_t AStatut);
    void Placer(uint32_t ANumero);
    void Quitter();
    void Effacer();
    // The rank of the current article in AIndex, 0 when it is not there; O(1) while the
    // cursor walks that index and it is unchanged.
    int32_t RangCourant(const TIndexComparaison_ &AIndex) const;
    // The last live number up to ANumero, in table order.
    bool DernierJusquA(uint32_t ANumero);
    // The first live number after ANumero, in table order.
    bool PremierApres(uint32_t ANumero);
    bool AllerAuRang(const TIndexComparaison_ &AIndex, int32_t ARang, int32_t AStatut);
    // Before positions are cleared: ANumero when the current one goes, and the stack
    // entries that go.
    void NoterPositionsPerdues(uint32_t ACourant, std::vector<std::pair<uint32_t, uint32_t>> APile);
    void Annuler(const TEntreeJournal &AEntree) override;
    void Oublier(const TEntreeJournal &AEntree) override;
    const void *TableLiee() const override;
    IJournalParticipants *JournalCourant() const;

    TXiCourant &FTable;
    void *FContenu;
    uint32_t FNumero = 0;
    std::vector<uint32_t> FPile;
    // The index and rank the current article was last reached at.
    const TIndexComparaison_ *FIndexRang = nullptr;
    int32_t FRang = 0;
    // While no article is current since the current one was deleted: its number, and the
    // index and rank it was reached at.
    uint32_t FNumeroSupprime = 0;
    const TIndexComparaison_ *FIndexSupprime = nullptr;
    int32_t FRangSupprime = 0;
};

// Saves the cursor's position for its lifetime.
class TSauvegardeCourant {
public:
    explicit TSauvegardeCourant(TGestionCourant_ &ACourant) : FCourant(ACourant) {
        FCourant.Sauver();
    }
    TSauvegardeCourant(const TSauvegardeCourant &) = delete;
    TSauvegardeCourant &operator=(const TSauvegardeCourant &) = delete;
    ~TSauvegardeCourant() { FCourant.Restaurer(); }

private:
    TGestionCourant_ &FCourant;
};

template <class F> void TGestionCourant_::Parcourir(const TIndexComparaison_ *AOrdre, F &&AAction) {
    TSauvegardeCourant sauvegarde(*this);
    for (bool ok = AccederAuPremier(AOrdre); ok; ok = Avancer(AOrdre)) AAction(*this);
}

// The typed face of a cursor: the buffer as a record.
template <class T> class TGestionCourant : public TGestionCourant_ {
public:
    using TGestionCourant_::TGestionCourant_;
    T &Contenu() { return *static_cast<T *>(TGestionCourant_::Contenu()); }
    const T &Contenu() const { return *static_cast<const T *>(TGestionCourant_::Contenu()); }
    using TGestionCourant_::Chercher;
    int32_t Chercher(const TIndexComparaison_ &AIndex, const T &ACle, int32_t ANombre = 0) {
        return TGestionCourant_::Chercher(AIndex, &ACle, ANombre);
    }
};

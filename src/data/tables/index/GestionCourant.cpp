/*
 * Moves a table's cursor and keeps it true while rows are written, deleted or restored. A move
 * finds a number, by rank in an index or by slot in the table, then Positionner copies the record
 * and sets the result; a move that finds nothing ends in Quitter. For a deletion the table calls
 * AvantSuppression while the index still holds the rows, then ArticleSupprime once each is gone,
 * which leaves a marker for Avancer and Reculer. Positions lost this way go to the journal before
 * they are cleared, and Annuler puts them back.
 */
#include "data/tables/index/GestionCourant.h"

#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/XiCourant.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <algorithm>
#include <memory>

TAV_RESSOURCE(GestionCourant, RS_IndexEtranger, "Index étranger à la table ")

TGestionCourant_::TGestionCourant_(TXiCourant &ATable)
    : FTable(ATable), FContenu(ATable.AllouerEnregistrement()) {}

TGestionCourant_::~TGestionCourant_() {
    if (IJournalParticipants *j = JournalCourant()) j->Retirer(this);
    FTable.LibererEnregistrement(FContenu);
}

void TGestionCourant_::VerifierOrdre(const TIndexComparaison_ *AOrdre) const {
    // Tables are compared by address; a null order means table order and passes.
    if (AOrdre && &AOrdre->Table() != static_cast<const TCustomXi *>(&FTable))
        throw Exception(ChargerChaineRessourceTraduite(GestionCourant_RS_IndexEtranger) +
                        FTable.NomClasse());
}

void TGestionCourant_::Positionner(uint32_t ANumero, int32_t AStatut) {
    Placer(ANumero);
    SetResultatDernierAccesXi(AStatut);
}

// Expects a live row. It also forgets the rank and the deletion marker, so a caller that knows the
// rank sets it afterwards.
void TGestionCourant_::Placer(uint32_t ANumero) {
    FNumero = ANumero;
    FTable.Description()->Copier(FContenu, FTable.Contenu(ANumero));
    FIndexRang = nullptr;
    FNumeroSupprime = 0;
}

void TGestionCourant_::Quitter() {
    Effacer();
    SetResultatDernierAccesXi(KStatutAbsent);
}

void TGestionCourant_::Effacer() {
    FNumero = 0;
    FIndexRang = nullptr;
    FNumeroSupprime = 0;
    FTable.ViderArticle(FContenu);
}

bool TGestionCourant_::Acceder(uint32_t ANumero) {
    if (!FTable.Existe(ANumero)) {
        Quitter();
        return false;
    }
    Positionner(ANumero, KStatutTrouve);
    return true;
}

int32_t TGestionCourant_::Chercher(const TIndexComparaison_ &AIndex, int32_t ANombre) {
    return Chercher(AIndex, FContenu, ANombre);
}

int32_t TGestionCourant_::Chercher(const TIndexComparaison_ &AIndex, const void *ACle,
                                   int32_t ANombre) {
    VerifierOrdre(&AIndex);
    bool egal = false;
    const int32_t r = AIndex.RangDePremierNonInferieur(ACle, ANombre, &egal);
    // Ranks start at 1, so a key above all entries of an index of 5 gives 6.
    if (r > AIndex.Nombre()) {
        // Cleared by hand, not through Quitter, which would also empty the buffer and lose the key
        // the caller may have put there.
        FNumero = 0;
        FIndexRang = nullptr;
        FNumeroSupprime = 0;
        SetResultatDernierAccesXi(KStatutAbsent);
        return 0;
    }
    AllerAuRang(AIndex, r, egal ? KStatutTrouve : KStatutAtteint);
    return r;
}

bool TGestionCourant_::AllerAuRang(const TIndexComparaison_ &AIndex, int32_t ARang,
                                   int32_t AStatut) {
    // The index answers 0 for a rank outside 1..count, so a walk ends here at either end, and an
    // empty index fails at once.
    const uint32_t n = AIndex.NumeroDeRang(ARang);
    if (!n) {
        Quitter();
        return false;
    }
    Positionner(n, AStatut);
    // Set after Positionner, which resets the index through Placer.
    FIndexRang = &AIndex;
    FRang = ARang;
    return true;
}

int32_t TGestionCourant_::RangCourant(const TIndexComparaison_ &AIndex) const {
    if (!FNumero) return 0;
    // The remembered rank holds only if that rank still names the current row; after entries have
    // shifted, the row is searched again.
    if (FIndexRang == &AIndex && AIndex.NumeroDeRang(FRang) == FNumero) return FRang;
    return AIndex.RangDeNumero(FNumero);
}

bool TGestionCourant_::AccederAuPremier(const TIndexComparaison_ *AOrdre) {
    VerifierOrdre(AOrdre);
    if (AOrdre) return AllerAuRang(*AOrdre, 1, KStatutAtteint);
    const auto it = FTable.begin();
    if (it == FTable.end()) {
        Quitter();
        return false;
    }
    Positionner(*it, KStatutAtteint);
    return true;
}

bool TGestionCourant_::AccederAuDernier(const TIndexComparaison_ *AOrdre) {
    VerifierOrdre(AOrdre);
    if (AOrdre) return AllerAuRang(*AOrdre, AOrdre->Nombre(), KStatutAtteint);
    // Slots carry the numbers Base + 1 to Base + NombreEmplacements: with a base of 100 and 5
    // slots, the search goes from 105 down to 101.
    return DernierJusquA(FTable.Base() + FTable.NombreEmplacements());
}

bool TGestionCourant_::DernierJusquA(uint32_t ANumero) {
    for (uint32_t n = ANumero; n > FTable.Base(); --n)
        if (FTable.Existe(n)) {
            Positionner(n, KStatutAtteint);
            return true;
        }
    Quitter();
    return false;
}

bool TGestionCourant_::PremierApres(uint32_t ANumero) {
    // The iterator from the slot after ANumero.
    const TCustomXi::TIterateur it(&FTable, ANumero - FTable.Base());
    if (it == FTable.end()) {
        Quitter();
        return false;
    }
    Positionner(*it, KStatutAtteint);
    return true;
}

bool TGestionCourant_::Avancer(const TIndexComparaison_ *AOrdre) {
    VerifierOrdre(AOrdre);
    if (AOrdre) {
        // The row after the deleted one has taken its rank.
        if (FNumeroSupprime && FIndexSupprime == AOrdre)
            return AllerAuRang(*AOrdre, FRangSupprime, KStatutAtteint);
        // RangCourant gives 0 when no article is current, so this goes to rank 1. The same happens
        // after a deletion when the row was reached through another order.
        return AllerAuRang(*AOrdre, RangCourant(*AOrdre) + 1, KStatutAtteint);
    }
    if (FNumeroSupprime) return PremierApres(FNumeroSupprime);
    if (!FNumero) return AccederAuPremier(nullptr);
    return PremierApres(FNumero);
}

bool TGestionCourant_::Reculer(const TIndexComparaison_ *AOrdre) {
    VerifierOrdre(AOrdre);
    if (AOrdre) {
        if (FNumeroSupprime && FIndexSupprime == AOrdre)
            return AllerAuRang(*AOrdre, FRangSupprime - 1, KStatutAtteint);
        // With no current article the rank asked is -1, which no entry has, so the move fails.
        return AllerAuRang(*AOrdre, RangCourant(*AOrdre) - 1, KStatutAtteint);
    }
    if (FNumeroSupprime) return DernierJusquA(FNumeroSupprime - 1);
    // Starting at the base, the loop has no number to try, and the answer is false.
    return DernierJusquA(FNumero ? FNumero - 1 : FTable.Base());
}

bool TGestionCourant_::AccederParRang(const TIndexComparaison_ *AOrdre, int32_t ARang) {
    VerifierOrdre(AOrdre);
    const int32_t nombre = AOrdre ? AOrdre->Nombre() : FTable.NombreArticles();
    // Tested before any move, because AllerAuRang would clear the cursor on a bad rank.
    if (ARang < 1 || ARang > nombre) {
        SetResultatDernierAccesXi(KStatutAbsent);
        return false;
    }
    if (AOrdre) return AllerAuRang(*AOrdre, ARang, KStatutTrouve);
    Positionner(FTable.NumeroDeRangCreation(ARang), KStatutTrouve);
    return true;
}

uint32_t TGestionCourant_::CreerEtAcceder() {
    const uint32_t n = FTable.CreerArticle(FContenu);
    if (n) Positionner(n, KStatutTrouve);
    return n;
}

bool TGestionCourant_::Modifier() { return FTable.ModifierArticle(FNumero, FContenu); }

// 0 is pushed too when no article is current, so each Restaurer still matches its Sauver.
void TGestionCourant_::Sauver() { FPile.push_back(FNumero); }

bool TGestionCourant_::Restaurer() {
    if (FPile.empty()) return false;
    const uint32_t n = FPile.back();
    FPile.pop_back();
    if (FTable.Existe(n))
        Placer(n);
    else
        Effacer();
    return true;
}

void TGestionCourant_::ArticleEcrit(uint32_t ANumero, const void *ARecord) {
    // When the write came from the buffer itself there is nothing to refresh; any other write to
    // the current row must show in it.
    if (ANumero == FNumero && ARecord != FContenu)
        FTable.Description()->Copier(FContenu, FTable.Contenu(ANumero));
}

void TGestionCourant_::AvantSuppression(const uint32_t *ANumeros, int32_t ANombre) {
    if (!FNumero || !FIndexRang ||
        std::find(ANumeros, ANumeros + ANombre, FNumero) == ANumeros + ANombre)
        return;
    // Read now, while the index still holds the rows that are about to go.
    const int32_t rang = RangCourant(*FIndexRang);
    if (!rang) {
        FIndexRang = nullptr;
        return;
    }
    std::vector<uint32_t> avant;
    for (int32_t k = 0; k < ANombre; ++k) {
        const int32_t r = FIndexRang->RangDeNumero(ANumeros[k]);
        if (r && r < rang) avant.push_back(ANumeros[k]);
    }
    std::sort(avant.begin(), avant.end());
    // Repeated numbers count once. With the current row at rank 5 and the rows of ranks 2, 2 and 5
    // leaving, the rank becomes 4, which the row formerly at 6 takes: Avancer lands there.
    FRang = rang - int32_t(std::unique(avant.begin(), avant.end()) - avant.begin());
}

void TGestionCourant_::ArticleSupprime(uint32_t ANumero) {
    // 0 names no row: "none current" is no deleted article.
    if (ANumero == 0 || FTable.Existe(ANumero)) return;
    // Recorded before the stack and the current number change, since both are read here.
    if (JournalCourant()) {
        std::vector<std::pair<uint32_t, uint32_t>> pile;
        for (size_t i = 0; i < FPile.size(); ++i)
            if (FPile[i] == ANumero) pile.emplace_back(uint32_t(i), ANumero);
        NoterPositionsPerdues(ANumero == FNumero ? ANumero : 0, std::move(pile));
    }
    // A saved position on a deleted row must not land on a later row given its number.
    std::replace(FPile.begin(), FPile.end(), ANumero, 0u);
    if (ANumero != FNumero) return;
    // Kept aside because Effacer resets the index, and the marker is set only after that call for
    // the same reason.
    const TIndexComparaison_ *index = FIndexRang;
    const int32_t rang = FRang;
    Effacer();
    // The moves go on from where it stood.
    FNumeroSupprime = ANumero;
    FIndexSupprime = index;
    FRangSupprime = rang;
}

void TGestionCourant_::Reinitialiser() {
    if (JournalCourant()) {
        std::vector<std::pair<uint32_t, uint32_t>> pile;
        for (size_t i = 0; i < FPile.size(); ++i)
            if (FPile[i] != 0) pile.emplace_back(uint32_t(i), FPile[i]);
        NoterPositionsPerdues(FNumero, std::move(pile));
    }
    // Entries become 0 rather than being removed: the depth stays, and pending Restaurer calls
    // still pair up.
    std::fill(FPile.begin(), FPile.end(), 0u);
    Effacer();
}

namespace {
// One journal entry's data, on the heap. The entry owns it until Annuler or Oublier frees it.
struct TPositionsPerdues {
    uint32_t Courant;
    // (place in the stack, number).
    std::vector<std::pair<uint32_t, uint32_t>> Pile;
};
} // namespace

IJournalParticipants *TGestionCourant_::JournalCourant() const {
    auto *j = dynamic_cast<IJournalParticipants *>(FTable.Journal());
    // A journal that is not recording counts as none.
    return j && j->Enregistre() ? j : nullptr;
}

void TGestionCourant_::NoterPositionsPerdues(uint32_t ACourant,
                                             std::vector<std::pair<uint32_t, uint32_t>> APile) {
    if (ACourant == 0 && APile.empty()) return;
    // The journal is not tested here: both callers have checked that there is one.
    JournalCourant()->Noter(*this, this, 0, ACourant,
                            new TPositionsPerdues{ACourant, std::move(APile)});
}

// Replayed before the rows come back (they were journalled first): the table's restore
// then refreshes the buffer of a current article, and a row that does not come back
// clears it again.
void TGestionCourant_::Annuler(const TEntreeJournal &AEntree) {
    const std::unique_ptr<TPositionsPerdues> p(static_cast<TPositionsPerdues *>(AEntree.Donnee));
    // Only a place that still exists and still holds 0 is refilled, so a position saved since then
    // is not overwritten.
    for (const auto &[place, numero] : p->Pile)
        if (place < FPile.size() && FPile[place] == 0) FPile[place] = numero;
    if (p->Courant != 0 && FNumero == 0) {
        FNumero = p->Courant;
        FIndexRang = nullptr;
        FNumeroSupprime = 0;
        // The row may not be back yet; then the number is set and the buffer left as it is.
        if (const void *c = FTable.Contenu(FNumero)) FTable.Description()->Copier(FContenu, c);
    }
}

// Cast to TCustomXi, the type whose address TEtatTransactionnelXi also answers, so that one table
// gives one address.
const void *TGestionCourant_::TableLiee() const { return static_cast<const TCustomXi *>(&FTable); }

// Frees the data of an entry dropped without being replayed.
void TGestionCourant_::Oublier(const TEntreeJournal &AEntree) {
    delete static_cast<TPositionsPerdues *>(AEntree.Donnee);
}

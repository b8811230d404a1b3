/*
 * Keeps the numbers of a table's rows sorted by key and answers searches by key, rank or number
 * from that order. The numbers live in a sorted list and a pending one, which ordered reads merge
 * first, so const methods change both; a state per slot tells which list holds a row. Writes
 * arrive through the table's hooks, where a unique key is checked before the entry is moved. Keys
 * are not copied here: comparisons read the table's records, so an entry's place holds only while
 * its record keeps the key it was sorted under.
 */
#include "data/tables/IndexComparaison.h"

#include <algorithm>
#include <memory>

TIndexComparaison_::TIndexComparaison_(TCustomXi &ATable, const TAuxDeclIndex &ADecl, TComparaisonArticles AComparaison,
                                       TFiltreArticle AFiltre, const TComparateurChamps &AComparateur)
    : FTable(ATable), FDecl(ADecl), FComparaison(std::move(AComparaison)), FFiltre(std::move(AFiltre)),
      FComparateur(AComparateur) {}

// The comparator is captured by copy, so the returned function does not depend on the lifetime of
// the caller's object.
TComparaisonArticles TIndexComparaison_::ComparaisonDe(const TComparateurChamps &AComparateur) {
    return [AComparateur](const void *A, const void *B, int32_t ANombre) {
        return AComparateur.ComparerArticles(A, B, ANombre);
    };
}

TIndexComparaison_ *TIndexComparaison_::Enregistrer(TIndexComparaison_ *AIndex) {
    AIndex->FTable.AjouterAccrochePossedee(std::unique_ptr<TAccrocheXi>(AIndex));
    // Rows already present: all go through the pending merge, unique ones too (they were
    // never checked against each other here; a stored table is checked by its reader).
    for (uint32_t n : AIndex->FTable) {
        if (AIndex->ModeDe(AIndex->Record(n)) == TypeModeIndexation::modeNonIndexe) continue;
        AIndex->Etat(n) = eEnAttente;
        AIndex->FEnAttente.push_back(n);
    }
    return AIndex;
}

TIndexComparaison_ *TIndexComparaison_::Create(TCustomXi &ATable, const TAuxDeclIndex &ADecl,
                                               TComparaisonArticles AComparaison, TFiltreArticle AFiltre) {
    return Enregistrer(
        new TIndexComparaison_(ATable, ADecl, std::move(AComparaison), std::move(AFiltre), TComparateurChamps()));
}

TIndexComparaison_ *TIndexComparaison_::CreateDepuisComparateurChamps(TCustomXi &ATable,
                                                                      const TComparateurChamps &AComparateur,
                                                                      const TAuxDeclIndex &ADecl,
                                                                      TFiltreArticle AFiltre) {
    return Enregistrer(
        new TIndexComparaison_(ATable, ADecl, ComparaisonDe(AComparateur), std::move(AFiltre), AComparateur));
}

TypeModeIndexation TIndexComparaison_::ModeDe(const void *ARecord) const {
    // The filter goes first, so ModeParArticle is not asked about a row the filter turns away.
    if (FFiltre && !FFiltre(ARecord)) return TypeModeIndexation::modeNonIndexe;
    return FDecl.ModeParArticle ? FDecl.ModeParArticle(ARecord) : FDecl.Mode;
}

uint8_t &TIndexComparaison_::Etat(uint32_t ANumero) const {
    // Slots start at Base() + 1: with a base of 1000, article 1001 has slot 0. ANumero must be
    // above the base, because the unsigned subtraction would wrap to a huge slot.
    const uint32_t i = ANumero - FTable.Base() - 1;
    // Growing by half the present size spares a resize at each new row: slot 8 with 8 states gives
    // 8 + 1 + 4 = 13. The resize can move the states, so a reference from an earlier call may no
    // longer hold.
    if (i >= FEtats.size()) FEtats.resize(size_t(i) + 1 + FEtats.size() / 2, eAbsent);
    return FEtats[i];
}

bool TIndexComparaison_::Avant(const void *A, uint32_t NA, const void *B, uint32_t NB) const {
    const int32_t c = FComparaison(A, B, 0);
    // The number breaks ties, so two different rows never rank as equal and a search by record and
    // number leads to one exact place. With the same key, row 3 comes before row 7.
    return c < 0 || (c == 0 && NA < NB);
}

void TIndexComparaison_::Fusionner() const {
    if (FEnAttente.empty()) return;
    auto avant = [this](uint32_t a, uint32_t b) { return Avant(Record(a), a, Record(b), b); };
    std::sort(FEnAttente.begin(), FEnAttente.end(), avant);
    const size_t milieu = FEntrees.size();
    FEntrees.insert(FEntrees.end(), FEnAttente.begin(), FEnAttente.end());
    // Both parts, split at milieu, are in the same order by now, as inplace_merge requires; only
    // the pending rows needed a full sort.
    std::inplace_merge(FEntrees.begin(), FEntrees.begin() + std::ptrdiff_t(milieu), FEntrees.end(), avant);
    for (uint32_t n : FEnAttente) Etat(n) = eTrie;
    FEnAttente.clear();
}

int32_t TIndexComparaison_::RangDePremierNonInferieur(const void *ACle, int32_t ANombre, bool *AEgal) const {
    Fusionner();
    // Rows sorted on the whole key are also sorted on its leading fields, so a search on ANombre
    // fields works on the same list. With keys 10, 20, 20, 30, key 20 gives rank 2 and AEgal true,
    // key 25 gives rank 4 and false, and key 40 gives rank 5 and false.
    const auto it = std::lower_bound(FEntrees.begin(), FEntrees.end(), ACle, [this, ANombre](uint32_t n, const void *k) {
        return FComparaison(Record(n), k, ANombre) < 0;
    });
    if (AEgal) *AEgal = it != FEntrees.end() && FComparaison(Record(*it), ACle, ANombre) == 0;
    return int32_t(it - FEntrees.begin()) + 1;
}

uint32_t TIndexComparaison_::NumeroDeCle(const void *ACle, int32_t ANombre) const {
    bool egal = false;
    const int32_t r = RangDePremierNonInferieur(ACle, ANombre, &egal);
    return egal ? FEntrees[size_t(r - 1)] : 0;
}

TCardinalDynArray TIndexComparaison_::NumerosDeCle(const void *ACle, int32_t ANombre) const {
    TCardinalDynArray res;
    // Equal keys are neighbours, so the walk ends at the first different one; with no match it
    // ends at once and the list is empty.
    for (size_t i = size_t(RangDePremierNonInferieur(ACle, ANombre) - 1);
         i < FEntrees.size() && FComparaison(Record(FEntrees[i]), ACle, ANombre) == 0; ++i)
        res.append(FEntrees[i]);
    return res;
}

QList<TArticleXi_ *> TIndexComparaison_::ArticlesDeCle(const void *ACle, int32_t ANombre) const {
    QList<TArticleXi_ *> res;
    for (uint32_t n : NumerosDeCle(ACle, ANombre)) res.append(FTable.GetArticle(n));
    return res;
}

int32_t TIndexComparaison_::NombreDeCle(const void *ACle, int32_t ANombre) const {
    return int32_t(NumerosDeCle(ACle, ANombre).size());
}

uint32_t TIndexComparaison_::NumeroDeRang(int32_t ARang) const {
    Fusionner();
    return ARang >= 1 && size_t(ARang) <= FEntrees.size() ? FEntrees[size_t(ARang - 1)] : 0;
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) const {
    const void *r = Record(ANumero);
    // The state settles the case of a row outside the index without a merge or a search.
    if (!r || Etat(ANumero) == eAbsent) return 0;
    Fusionner();
    const auto it = std::lower_bound(FEntrees.begin(), FEntrees.end(), ANumero,
                                     [this, r](uint32_t n, uint32_t m) { return Avant(Record(n), n, r, m); });
    return it != FEntrees.end() && *it == ANumero ? int32_t(it - FEntrees.begin()) + 1 : 0;
}

int32_t TIndexComparaison_::Nombre() const {
    // Pending rows are counted as they are, so no merge is needed.
    return int32_t(FEntrees.size() + FEnAttente.size());
}

TCardinalDynArray TIndexComparaison_::Numeros() const {
    Fusionner();
    TCardinalDynArray res;
    res.reserve(qsizetype(FEntrees.size()));
    for (uint32_t n : FEntrees) res.append(n);
    return res;
}

bool TIndexComparaison_::Collision(uint32_t ANumero, const void *ARecord) const {
    // The whole run of equal keys is walked, because modeNonUnique rows may share the key without
    // blocking it. ANumero is skipped so that a row does not collide with itself.
    for (size_t i = size_t(RangDePremierNonInferieur(ARecord, 0) - 1);
         i < FEntrees.size() && FComparaison(Record(FEntrees[i]), ARecord, 0) == 0; ++i)
        if (FEntrees[i] != ANumero && ModeDe(Record(FEntrees[i])) == TypeModeIndexation::modeUnique) return true;
    return false;
}

void TIndexComparaison_::Inserer(uint32_t ANumero, const void *ARecord) {
    const TypeModeIndexation m = ModeDe(ARecord);
    if (m == TypeModeIndexation::modeNonIndexe) return;
    if (m == TypeModeIndexation::modeNonUnique) {
        // Deferred rows share one sort at the next ordered read, instead of each moving the
        // entries after its place.
        Etat(ANumero) = eEnAttente;
        FEnAttente.push_back(ANumero);
        return;
    }
    Fusionner();
    // The search compares with ARecord and uses the number for ties; inserting before the first
    // entry that is not below keeps the list sorted.
    const auto it = std::lower_bound(FEntrees.begin(), FEntrees.end(), ANumero,
                                     [this, ARecord](uint32_t n, uint32_t m2) { return Avant(Record(n), n, ARecord, m2); });
    FEntrees.insert(it, ANumero);
    Etat(ANumero) = eTrie;
}

void TIndexComparaison_::Retirer(uint32_t ANumero, const void *ARecord, bool AClePresente) {
    // This reference is written again at the end, so nothing in between may call Etat, which could
    // resize FEtats.
    uint8_t &e = Etat(ANumero);
    if (e == eEnAttente) {
        // The pending list is unsorted, hence the linear search. The state vouches that the number
        // is there, which erase relies on.
        FEnAttente.erase(std::find(FEnAttente.begin(), FEnAttente.end(), ANumero));
    } else if (e == eTrie) {
        auto it = FEntrees.end();
        if (AClePresente)
            it = std::lower_bound(FEntrees.begin(), FEntrees.end(), ANumero, [this, ARecord](uint32_t n, uint32_t m) {
                return Avant(Record(n), n, ARecord, m);
            });
        // A row edited in place no longer holds the key it was sorted under: found by its number.
        if (it == FEntrees.end() || *it != ANumero) it = std::find(FEntrees.begin(), FEntrees.end(), ANumero);
        FEntrees.erase(it);
    }
    e = eAbsent;
}

bool TIndexComparaison_::AccepterCreation(uint32_t ANumero, const void *ARecord) {
    return ModeDe(ARecord) != TypeModeIndexation::modeUnique || !Collision(ANumero, ARecord);
}

void TIndexComparaison_::Creation(uint32_t ANumero, const void *ARecord) {
    Inserer(ANumero, ARecord);
}

bool TIndexComparaison_::AccepterModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) {
    // Edited in place: the entry is out of order already, so it leaves the index before
    // any search; ApresModification puts it back whatever the answer.
    if (AAncien != ANouveau) return ModeDe(ANouveau) != TypeModeIndexation::modeUnique || !Collision(ANumero, ANouveau);
    // Old and new are the same memory here, so the old key is gone and a binary search could not
    // be trusted.
    Retirer(ANumero, AAncien, false);
    const bool accepte = ModeDe(ANouveau) != TypeModeIndexation::modeUnique || !Collision(ANumero, ANouveau);
    // Refused, the row keeps its new content all the same: the index follows the row.
    if (!accepte) Inserer(ANumero, ANouveau);
    return accepte;
}

void TIndexComparaison_::AvantModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) {
    // After an accepted edit in place the row is already eAbsent, and Retirer changes nothing.
    // With separate records the old key is still there for the binary search.
    Retirer(ANumero, AAncien, AAncien != ANouveau);
}

void TIndexComparaison_::ApresModification(uint32_t ANumero, const void *ARecord) {
    // The mode is asked again from the new content, so an edit can bring a row into the index,
    // leave it out or change how it is held.
    Inserer(ANumero, ARecord);
}

void TIndexComparaison_::Suppression(uint32_t ANumero, const void *ARecord) {
    Retirer(ANumero, ARecord, true);
}

void TIndexComparaison_::Vidage() {
    FEntrees.clear();
    FEnAttente.clear();
    // No states means eAbsent for every slot, since Etat fills new ones with that value.
    FEtats.clear();
}

void TIndexComparaison_::ApresRestauration(uint32_t ANumero, const void *ARecord, bool) {
    if (ModeDe(ARecord) == TypeModeIndexation::modeNonIndexe) return;
    Etat(ANumero) = eEnAttente;
    FEnAttente.push_back(ANumero);
}

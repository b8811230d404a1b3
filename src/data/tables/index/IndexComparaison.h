#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/socle/Exceptions.h"
#include "core/types/ComparateurChamps.h"
#include "data/tables/coeur/XiDe.h"
#include "data/tables/index/ListeBlocs.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

// Whether a row is in an index, and how.
enum class TypeModeIndexation : uint8_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// cmp(a, b, n): n < 1 compares every key field, n >= 1 the first n.
using TComparaisonArticles = std::function<int32_t(const void *A, const void *B, int32_t ANombre)>;
using TModeArticle = std::function<TypeModeIndexation(const void *ARecord)>;
using TFiltreArticle = std::function<bool(const void *ARecord)>;
// Two records: negative, zero or positive.
using TComparaisonEnregistrements = std::function<int32_t(const void *A, const void *B)>;

// Typed table methods wrapped for the index layer.
template <class T, class F> TComparaisonArticles AdapterComparaison(F AComparaison) {
    return [c = std::move(AComparaison)](const void *A, const void *B, int32_t ANombre) -> int32_t {
        return c(*static_cast<const T *>(A), *static_cast<const T *>(B), ANombre);
    };
}
template <class T, class F> TModeArticle AdapterModeIndex(F AMode) {
    return [m = std::move(AMode)](const void *ARecord) -> TypeModeIndexation {
        return m(*static_cast<const T *>(ARecord));
    };
}

// Rows that share the key of a unique index: one group per key, each in index order.
using TGroupesDoublons = QList<TCardinalDynArray>;
// Given the groups of a re-established unique key; deletes what it must.
using TTraitementDoublons = std::function<void(const TGroupesDoublons &AGroupes)>;

// A unique key that holds equal keys: "Erreur de tri (doublon) !". Keeps the groups.
class EExceptionDetectionDoublon : public Exception {
public:
    explicit EExceptionDetectionDoublon(const QString &AMessage = QString());
    explicit EExceptionDetectionDoublon(const TGroupesDoublons &AGroupes);
    QString ClassName() const override { return QStringLiteral("EExceptionDetectionDoublon"); }
    const TGroupesDoublons &Groupes() const { return FGroupes; }

private:
    TGroupesDoublons FGroupes;
};

// How an index holds each row: one mode for all, or a mode asked per record (Mode then
// tells how it was declared: modeUnique when every row it holds is unique).
struct TAuxDeclIndex {
    TypeModeIndexation Mode = TypeModeIndexation::modeNonUnique;
    TModeArticle ModeParArticle;

    static TAuxDeclIndex Unique(bool AUnique) {
        return {AUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique, {}};
    }
    static TAuxDeclIndex GetDeclIndex(bool AUnique) { return Unique(AUnique); }
    static TAuxDeclIndex DeclIndexUnique() { return Unique(true); }
    static TAuxDeclIndex DeclIndexNonUnique() { return Unique(false); }
    static TAuxDeclIndex ParArticle(TModeArticle AMode) {
        return {TypeModeIndexation::modeNonUnique, std::move(AMode)};
    }
};

// A sorted index of a table, kept up to date through the table's hooks; the table owns it.
// Order: the key comparison, then ascending article number. A row of mode modeUnique is
// refused at once when another modeUnique row has an equal key, and enters the index at
// once; rows of mode modeNonUnique wait in a pending list merged before any read. Ranks
// count from 1. The entries live in a blocked list (TListeBlocs): a write costs a search
// and a move inside one block, a rank O(log n), a walk step O(1); a pending row that goes
// is only marked gone. A change that keeps the row's key and mode leaves the index alone.
// A unique index declared over rows that already share a key is refused
// (EExceptionDetectionDoublon, the table unchanged).
class TIndexComparaison_ : public TAccrocheXi {
public:
    // Registers the index on ATable, which frees it with itself.
    static TIndexComparaison_ *Create(TCustomXi &ATable, const TAuxDeclIndex &ADecl,
                                      TComparaisonArticles AComparaison,
                                      TFiltreArticle AFiltre = {});
    static TIndexComparaison_ *CreateDepuisComparateurChamps(TCustomXi &ATable,
                                                             const TComparateurChamps &AComparateur,
                                                             const TAuxDeclIndex &ADecl,
                                                             TFiltreArticle AFiltre = {});

    TCustomXi &Table() const { return FTable; }
    // Empty for an index built from a comparison method.
    const TComparateurChamps &Comparateur() const { return FComparateur; }
    // Declared unique: every row it holds is (a filter may leave rows out).
    bool EstUnique() const { return FDecl.Mode == TypeModeIndexation::modeUnique; }
    // Some row may be held as modeUnique: declared unique, or with a mode per row.
    bool AdmetLignesUniques() const { return EstUnique() || bool(FDecl.ModeParArticle); }
    // The row's mode in this index (its filter first).
    TypeModeIndexation ModeDe(const void *ARecord) const;
    // Every live row is in it: one fixed mode that indexes, and no filter.
    bool TientToutesLesLignes() const {
        return !FFiltre && !FDecl.ModeParArticle && FDecl.Mode != TypeModeIndexation::modeNonIndexe;
    }
    int32_t Comparer(const void *A, const void *B, int32_t ANombre = 0) const {
        return FComparaison(A, B, ANombre);
    }

    // --- key lookups: ANombre leading key fields, 0 for all ---
    // The first matching row in index order; 0 when none.
    uint32_t NumeroDeCle(const void *ACle, int32_t ANombre = 0) const;
    TCardinalDynArray NumerosDeCle(const void *ACle, int32_t ANombre = 0) const;
    void NumerosDeCle(TCardinalDynArray &ANumeros, const void *ACle, int32_t ANombre = 0) const {
        ANumeros = NumerosDeCle(ACle, ANombre);
    }
    QList<TArticleXi_ *> ArticlesDeCle(const void *ACle, int32_t ANombre = 0) const;
    int32_t NombreDeCle(const void *ACle, int32_t ANombre = 0) const;
    // The rank of the first entry whose first ANombre fields are not below the key's
    // (Nombre() + 1 past the end); AEgal tells whether that entry has the key.
    int32_t RangDePremierNonInferieur(const void *ACle, int32_t ANombre,
                                      bool *AEgal = nullptr) const;

    // --- ranks and whole-index reads ---
    // 0 outside 1..Nombre().
    virtual uint32_t NumeroDeRang(int32_t ARang) const;
    // 0 when the index does not hold ANumero.
    int32_t RangDeNumero(uint32_t ANumero) const;
    int32_t Rang(uint32_t ANumero) const { return RangDeNumero(ANumero); }
    virtual int32_t Nombre() const;
    int32_t NombreEntrees() const { return Nombre(); }
    TCardinalDynArray Numeros() const;
    TCardinalDynArray NumerosTries() const { return Numeros(); }
    // The entries from ARang (from 1) to the end of their block, read in place by a walk
    // while Version() holds; merges nothing, so the caller has merged (NumeroDeRang).
    std::span<const uint32_t> EntreesDepuis(int32_t ARang) const {
        return ARang >= 1 ? FEntrees.Suite(size_t(ARang - 1)) : std::span<const uint32_t>();
    }
    // Merges the pending rows now.
    void Retrier() const { Fusionner(); }
    // Changes with every change of the entries or of the pending rows: a walk tells from it
    // that the ranks it read still hold.
    uint32_t Version() const {
        Rattraper();
        return FVersion;
    }

    // --- sorting numbers ---
    // Whether the index holds ANumero (a live row past its filter and mode).
    bool Contient(uint32_t ANumero) const;
    // The numbers of ASource that the index holds, stably merge-sorted into index order;
    // with ASupprimerDoublons a number equal to the one before it is dropped. ANumeros may
    // be the source.
    void TrierNumeros(TCardinalDynArray &ANumeros, std::span<const uint32_t> ASource,
                      bool ASupprimerDoublons) const;
    void TrierNumeros(TCardinalDynArray &ANumeros, const TCardinalDynArray &ASource,
                      bool ASupprimerDoublons) const {
        TrierNumeros(ANumeros,
                     std::span<const uint32_t>(ASource.constData(), size_t(ASource.size())),
                     ASupprimerDoublons);
    }

    // --- unique keys ---
    // While suspended (the calls nest), rows of mode modeUnique are refused nothing.
    void SuspendreCleUnique();
    // Ends the last suspension. Rows that now share a unique key are handed, in groups, to
    // ATraitement, which deletes what it must; when duplicates remain, or there is no
    // ATraitement, raises EExceptionDetectionDoublon. The key refuses duplicates again in
    // either case.
    void RetablirCleUnique(const TTraitementDoublons &ATraitement = {});
    bool CleUniqueSuspendue() const { return FSuspensions > 0; }
    // The groups of modeUnique rows that share a key (empty for a sound unique key).
    TGroupesDoublons Doublons() const;
    // The order check: raises EExceptionDetectionDoublon ("Erreur de tri (doublon) !")
    // when two modeUnique rows share a key.
    void VerifierOrdre() const;

    // --- hooks ---
    bool AccepterCreation(uint32_t ANumero, const void *ARecord) override;
    void Creation(uint32_t ANumero, const void *ARecord) override;
    bool AccepterModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) override;
    void AvantModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) override;
    void ApresModification(uint32_t ANumero, const void *ARecord) override;
    void Suppression(uint32_t ANumero, const void *ARecord) override;
    void Vidage() override;
    // A row given back waits in the pending list whatever its mode: the rows a rollback
    // gives back end with the keys they held, so there is nothing to check, and they are
    // sorted once before the next read or check. A record written back under the key and
    // mode its entry was sorted with keeps that entry.
    void ApresRestauration(uint32_t ANumero, const void *ARecord, bool ANouvelle) override;
    // Rows of a non-unique index only wait in the pending list: a whole-table read hands
    // them over in one call.
    bool DiffereCreations() const override { return !AdmetLignesUniques(); }
    // The rows a whole-table read has not handed over yet, before any read of the index.
    void Rattraper() const {
        if (!AdmetLignesUniques())
            FTable.RattraperCreationsDifferees(const_cast<TIndexComparaison_ &>(*this));
    }
    void CreationsDifferees(std::span<const uint32_t> ANumeros) override;

protected:
    TIndexComparaison_(TCustomXi &ATable, const TAuxDeclIndex &ADecl,
                       TComparaisonArticles AComparaison, TFiltreArticle AFiltre,
                       const TComparateurChamps &AComparateur);

    // Fills the index from the table's rows and hands it to the table.
    static TIndexComparaison_ *Enregistrer(TIndexComparaison_ *AIndex);
    static TComparaisonArticles ComparaisonDe(const TComparateurChamps &AComparateur);
    // One Cardinal at AOffset, ascending (an identifier).
    static TComparaisonArticles ComparaisonCardinal(int32_t AOffset);

private:
    // eVu marks, while the pending list is compacted, a number already kept.
    enum : uint8_t { eAbsent = 0, eTrie = 1, eEnAttente = 2, eVu = 3 };
    using TCle = TListeBlocs::TCle;
    // A key field packed into the entries' keys: Largeur bits, the sign bit flipped for a
    // signed number, every bit for a descending field (0 bits: a field without comparer).
    struct TChampCle {
        int32_t Offset;
        uint8_t Largeur;
        bool Signe;
        bool Inverse;
        // A date (a double), put in order as its 64 bits (FChampsTri only).
        bool Date = false;
    };
    // The packed fields of a comparison in place of plain integers of 128 bits at most;
    // empty for any other comparison, whose entries keep no key.
    static std::vector<TChampCle> ChampsCleDe(const TComparaisonArticles &AComparaison);
    // The key of ARecord, its first ANombre fields only (0 for all), the others zero.
    TCle CleDe(const void *ARecord, int32_t ANombre = 0) const;
    // The bits of the first ANombre key fields (0 for all).
    TCle Masque(int32_t ANombre) const {
        return FMasques[ANombre < 1 || size_t(ANombre) >= FMasques.size() ? 0 : size_t(ANombre)];
    }
    // AFaire(number) on each entry from the first with ACle's key on ANombre fields, while it
    // has that key and AFaire answers true.
    template <class F> void PourEntreesDeCle(const void *ACle, int32_t ANombre, F AFaire) const;
    void FusionnerCles() const;
    // Key fields that are dates and plain integers, 128 bits at most, when the entries keep
    // no key (a date compares NaN equal to everything, so lookups compare the rows); empty
    // otherwise. A merge sorts by them while no row involved has a NaN date.
    static std::vector<TChampCle> ChampsTriDe(const TComparaisonArticles &AComparaison);
    // ARecord's key over FChampsTri; false for a NaN date.
    bool CleTri(const void *ARecord, TCle &ACle) const;
    // The merge through FChampsTri; false, nothing done, when it cannot (a NaN date, or a
    // few rows into many entries).
    bool FusionnerParClesTri() const;
    // Unique rows that do not come after the last entry wait in the pending list, their
    // keys in a hash table, so that a row read out of key order (a GUID) costs a probe,
    // not an insertion into the blocks: only an index every row of which is unique and
    // whose keys are packed, or too wide to pack but made of plain integers, hashed by a
    // digest of their fields (RangeEnAttente).
    bool RangeEnAttente() const {
        return (FEntrees.AvecCles() && FDecl.Mode == TypeModeIndexation::modeUnique &&
                !FDecl.ModeParArticle) ||
               !FChampsEmpreinte.empty();
    }
    // The integer fields of a unique key too wide to pack, when they all are (no date: NaN
    // compares equal to everything); empty otherwise.
    static std::vector<TChampCle> ChampsEmpreinteDe(const TComparaisonArticles &AComparaison);
    // A digest of those fields: equal keys have equal digests.
    TCle Empreinte(const void *ARecord) const;
    // What the hash table holds ARecord under: its packed key, or its digest.
    TCle CleHachee(const void *ARecord) const;
    // ANumero is a pending row held under ACle in the hash table.
    bool EnAttenteSousCle(uint32_t ANumero, TCle ACle) const;
    // Whether a row other than ANumero held by the index has the key of ARecord, with the
    // hash table covering every pending row: merges nothing.
    bool CleTenue(uint32_t ANumero, const void *ARecord) const;
    // The pending row the hash table gives for ARecord's key ACle, 0 when none; a number
    // that left the pending list or no longer has that key is stale and counts as none.
    uint32_t NumeroEnAttenteDeCle(TCle ACle, const void *ARecord) const;
    void HacherEnAttente(TCle ACle, uint32_t ANumero);
    void ViderHachage() const;
    // A row the hash table may name: pending, or sorted too while it holds every row.
    bool TenueParHachage(uint32_t ANumero) const {
        const uint8_t e = Etat(ANumero);
        return FHachageComplet ? e != eAbsent : e == eEnAttente;
    }
    // For a key too wide to pack, rows out of key order (a table read in creation order)
    // put the sorted entries into the hash table too, and every row after them until the
    // next merge, so that a unique check is one probe, with no search of the sorted
    // entries through their rows.
    void CouvrirEntreesTriees();
    // After a merge: the hash table emptied when it held every row.
    void FinirHachageComplet() const;
    uint8_t &Etat(uint32_t ANumero) const;
    const void *Record(uint32_t ANumero) const { return FTable.ContenuParBloc(ANumero); }
    // Index order of (record, number) pairs.
    bool Avant(const void *A, uint32_t NA, const void *B, uint32_t NB) const;
    void Fusionner() const;
    // Another modeUnique row than ANumero with the key of ARecord.
    bool Collision(uint32_t ANumero, const void *ARecord) const;
    // Whether ARecord, written as ANumero, breaks a unique key that is not suspended.
    bool RefuseDoublon(uint32_t ANumero, const void *ARecord) const;
    // A change that keeps the row's mode and key (the order compares keys, then numbers)
    // leaves its entry where it is. An edit in place cannot tell.
    bool GardeSaPlace(const void *AAncien, const void *ANouveau) const;
    void Inserer(uint32_t ANumero, const void *ARecord);
    // Into the pending list, out of the sorted entries first when it is there; AHachee:
    // its key goes into the hash table (HacherEnAttente).
    void MettreEnAttente(uint32_t ANumero, bool AHachee = false);
    // Out of the index, whatever its record holds now.
    void Retirer(uint32_t ANumero);
    // The pending list rid of the numbers that left it, each number once.
    void CompacterAttente() const;

    TCustomXi &FTable;
    TAuxDeclIndex FDecl;
    TComparaisonArticles FComparaison;
    TFiltreArticle FFiltre;
    TComparateurChamps FComparateur;
    std::vector<TChampCle> FChampsCle;
    // The fields digested for the hash table of a wide unique key (ChampsEmpreinteDe).
    std::vector<TChampCle> FChampsEmpreinte;
    std::vector<TChampCle> FChampsTri;
    // FMasques[n]: the first n fields' bits; [0] every field's.
    std::vector<TCle> FMasques;
    mutable TListeBlocs FEntrees;
    // May still hold numbers that left it (their state says so), and a number twice.
    mutable std::vector<uint32_t> FEnAttente;
    // The pending rows, FEnAttente's numbers in state eEnAttente.
    mutable size_t FNombreEnAttente = 0;
    // Scratch of a merge.
    mutable std::vector<uint32_t> FFusion;
    mutable std::vector<TCle> FClesFusion;
    mutable std::vector<std::pair<TCle, uint32_t>> FAttenteCles;
    mutable std::vector<std::pair<TCle, uint32_t>> FTriCles;
    // Open addressing, a power of two of slots (number 0: free), at most half full. A slot
    // keeps 32 bits of its key's hash, its place and a first test: small slots, so that a
    // large table's probes stay in cache; the row tells the key.
    struct TEmplacement {
        uint32_t Hache;
        uint32_t Numero;
    };
    mutable std::vector<TEmplacement> FHachage;
    mutable size_t FNombreHaches = 0;
    // Rows put in the pending list since the last merge that the hash table does not
    // cover (rows given back, a new index): a unique check merges them first.
    mutable size_t FEnAttenteNonHaches = 0;
    // Every row the index holds, sorted or pending, is in the hash table under its key
    // (a key too wide to pack, CouvrirEntreesTriees); a row put aside any other way, a
    // suspension or a merge ends it.
    mutable bool FHachageComplet = false;
    // The last key looked up (NumeroDeCle over packed keys) and its answer, while the
    // version holds: rows read in a row often name the same row of another table.
    mutable TCle FCleCherchee = 0;
    mutable int32_t FNombreCherche = -1;
    mutable uint32_t FNumeroTrouve = 0;
    mutable uint32_t FVersionCherchee = 0;
    // Per slot: absent, sorted or pending.
    mutable std::vector<uint8_t> FEtats;
    int32_t FSuspensions = 0;
    // The row whose change AvantModification found to keep its place.
    uint32_t FNumeroEnPlace = 0;
    mutable uint32_t FVersion = 0;
};

// TrierNumeros under the name the solver layers use.
inline void TrierNumerosSelonOrdre(const TIndexComparaison_ &AIndex, TCardinalDynArray &ANumeros,
                                   const TCardinalDynArray &ASource, bool ASupprimerDoublons) {
    AIndex.TrierNumeros(ANumeros, ASource, ASupprimerDoublons);
}

// The live rows among ANumeros that pass AFiltre (all without one), stably merge-sorted by
// AComparaison (equal rows keep their order in ANumeros); with ASansDoublons a number
// given twice is kept once, where it first appears.
TCardinalDynArray TrierNumerosSelon(const TCustomXi &ATable, std::span<const uint32_t> ANumeros,
                                    const TComparaisonEnregistrements &AComparaison,
                                    const TFiltreArticle &AFiltre = {}, bool ASansDoublons = false);
inline TCardinalDynArray TrierNumerosSelon(const TCustomXi &ATable,
                                           const TCardinalDynArray &ANumeros,
                                           const TComparaisonEnregistrements &AComparaison,
                                           const TFiltreArticle &AFiltre = {},
                                           bool ASansDoublons = false) {
    return TrierNumerosSelon(
        ATable, std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
        AComparaison, AFiltre, ASansDoublons);
}

// The typed face of an index.
template <class T> class TIndexComparaison : public TIndexComparaison_ {
public:
    template <class TBase>
    static TIndexComparaison *CreerDepuisChamps(TXiDe<T, TBase> &ATable, bool AUnique,
                                                const QStringList &AChamps) {
        return CreerDepuisChampsAvecMode(ATable, TAuxDeclIndex::Unique(AUnique), AChamps);
    }
    template <class TBase>
    static TIndexComparaison *
    CreerDepuisChampsAvecMode(TXiDe<T, TBase> &ATable, const TAuxDeclIndex &ADecl,
                              const QStringList &AChamps, TFiltreArticle AFiltre = {}) {
        const TComparateurChamps c =
            TComparateurChamps::CreerDepuisChamps(AChamps, ATable.GetInfosChamps());
        return static_cast<TIndexComparaison *>(Enregistrer(
            new TIndexComparaison(ATable, ADecl, ComparaisonDe(c), std::move(AFiltre), c)));
    }
    // AComparaison(a, b, n) on two records T.
    template <class TBase, class F>
    static TIndexComparaison *CreerDepuisComparaison(TXiDe<T, TBase> &ATable,
                                                     const TAuxDeclIndex &ADecl, F AComparaison,
                                                     TFiltreArticle AFiltre = {}) {
        return static_cast<TIndexComparaison *>(Enregistrer(
            new TIndexComparaison(ATable, ADecl, AdapterComparaison<T>(std::move(AComparaison)),
                                  std::move(AFiltre), TComparateurChamps())));
    }
    // When a row has the key: ARecord receives its record and the answer is its number;
    // otherwise 0 and ARecord is left as it was.
    uint32_t LireDeCle(T &ARecord, int32_t ANombre = 0) const {
        const uint32_t n = NumeroDeCle(&ARecord, ANombre);
        if (n) ARecord = *static_cast<const T *>(Table().Contenu(n));
        return n;
    }

private:
    using TIndexComparaison_::TIndexComparaison_;
};

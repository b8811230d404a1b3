#pragma once

#include "core/containers/TableauxDynamiques.h"
#include "core/types/ComparateurChamps.h"
#include "data/tables/XiDe.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// Whether a row is in an index, and how.
enum class TypeModeIndexation : uint8_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// cmp(a, b, n): n < 1 compares every key field, n >= 1 the first n.
using TComparaisonArticles = std::function<int32_t(const void *A, const void *B, int32_t ANombre)>;
using TModeArticle = std::function<TypeModeIndexation(const void *ARecord)>;
using TFiltreArticle = std::function<bool(const void *ARecord)>;

// How an index holds each row: one mode for all, or a mode asked per record.
struct TAuxDeclIndex {
    TypeModeIndexation Mode = TypeModeIndexation::modeNonUnique;
    TModeArticle ModeParArticle;

    static TAuxDeclIndex Unique(bool AUnique) {
        return {AUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique, {}};
    }
    static TAuxDeclIndex ParArticle(TModeArticle AMode) { return {TypeModeIndexation::modeNonUnique, std::move(AMode)}; }
};

// A sorted index of a table, kept up to date through the table's hooks; the table owns it.
// Order: the key comparison, then ascending article number. A row of mode modeUnique is
// refused at once when another modeUnique row has an equal key, and enters the index at
// once; rows of mode modeNonUnique wait in a pending list merged before any read. Ranks
// count from 1. Upkeep is a binary search and a move of the entries after the place.
class TIndexComparaison_ : public TAccrocheXi {
public:
    // Registers the index on ATable, which frees it with itself.
    static TIndexComparaison_ *Create(TCustomXi &ATable, const TAuxDeclIndex &ADecl, TComparaisonArticles AComparaison,
                                      TFiltreArticle AFiltre = {});
    static TIndexComparaison_ *CreateDepuisComparateurChamps(TCustomXi &ATable, const TComparateurChamps &AComparateur,
                                                             const TAuxDeclIndex &ADecl, TFiltreArticle AFiltre = {});

    TCustomXi &Table() const { return FTable; }
    // Empty for an index built from a comparison method.
    const TComparateurChamps &Comparateur() const { return FComparateur; }
    bool EstUnique() const { return !FDecl.ModeParArticle && FDecl.Mode == TypeModeIndexation::modeUnique; }
    // The row's mode in this index (its filter first).
    TypeModeIndexation ModeDe(const void *ARecord) const;
    int32_t Comparer(const void *A, const void *B, int32_t ANombre = 0) const { return FComparaison(A, B, ANombre); }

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
    int32_t RangDePremierNonInferieur(const void *ACle, int32_t ANombre, bool *AEgal = nullptr) const;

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
    // Merges the pending rows now.
    void Retrier() const { Fusionner(); }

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
    // sorted once before the next read or check.
    void ApresRestauration(uint32_t ANumero, const void *ARecord, bool ANouvelle) override;

protected:
    TIndexComparaison_(TCustomXi &ATable, const TAuxDeclIndex &ADecl, TComparaisonArticles AComparaison,
                       TFiltreArticle AFiltre, const TComparateurChamps &AComparateur);

    // Fills the index from the table's rows and hands it to the table.
    static TIndexComparaison_ *Enregistrer(TIndexComparaison_ *AIndex);
    static TComparaisonArticles ComparaisonDe(const TComparateurChamps &AComparateur);

private:
    enum : uint8_t { eAbsent = 0, eTrie = 1, eEnAttente = 2 };
    uint8_t &Etat(uint32_t ANumero) const;
    const void *Record(uint32_t ANumero) const { return FTable.Contenu(ANumero); }
    // Index order of (record, number) pairs.
    bool Avant(const void *A, uint32_t NA, const void *B, uint32_t NB) const;
    void Fusionner() const;
    // Another modeUnique row than ANumero with the key of ARecord.
    bool Collision(uint32_t ANumero, const void *ARecord) const;
    void Inserer(uint32_t ANumero, const void *ARecord);
    // Out of the index; AClePresente: the row still holds the key it was sorted under.
    void Retirer(uint32_t ANumero, const void *ARecord, bool AClePresente);

    TCustomXi &FTable;
    TAuxDeclIndex FDecl;
    TComparaisonArticles FComparaison;
    TFiltreArticle FFiltre;
    TComparateurChamps FComparateur;
    mutable std::vector<uint32_t> FEntrees;
    mutable std::vector<uint32_t> FEnAttente;
    // Per slot: absent, sorted or pending.
    mutable std::vector<uint8_t> FEtats;
};

// The typed face of an index.
template <class T> class TIndexComparaison : public TIndexComparaison_ {
public:
    template <class TBase>
    static TIndexComparaison *CreerDepuisChamps(TXiDe<T, TBase> &ATable, bool AUnique, const QStringList &AChamps) {
        return CreerDepuisChampsAvecMode(ATable, TAuxDeclIndex::Unique(AUnique), AChamps);
    }
    template <class TBase>
    static TIndexComparaison *CreerDepuisChampsAvecMode(TXiDe<T, TBase> &ATable, const TAuxDeclIndex &ADecl,
                                                        const QStringList &AChamps, TFiltreArticle AFiltre = {}) {
        const TComparateurChamps c = TComparateurChamps::CreerDepuisChamps(AChamps, ATable.GetInfosChamps());
        return static_cast<TIndexComparaison *>(
            Enregistrer(new TIndexComparaison(ATable, ADecl, ComparaisonDe(c), std::move(AFiltre), c)));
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

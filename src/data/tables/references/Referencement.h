#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Classe.h"
#include "core/serialisation/InfoType.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TXiClientServeur_;
class TReferencement;
class TIndexComparaison_;
class TInfoChamp;

// The values one reference refuses even when the target row exists (reserved rows). A
// value forbidden for one genre of a reference by genre, or for every genre.
class TListeValInterdites {
public:
    static constexpr int32_t KTousGenres = -1;

    void Ajouter(uint32_t AValeur, int32_t AGenre = KTousGenres);
    bool Contient(uint32_t AValeur, int32_t AGenre = KTousGenres) const;
    bool EstVide() const { return FValeurs.empty(); }
    void Vider() { FValeurs.clear(); }

private:
    struct TValeur {
        uint32_t Valeur;
        int32_t Genre;
    };
    std::vector<TValeur> FValeurs;
};

// One reference field of a table: the field holds the article number (or the Ident, by
// identifier) of a row of its target. Made by the declarations of TReferencementsXi and
// owned by the declaring table; the targets know it as an incoming reference.
//
// Each reference reaches the rows of its table by the field's value through an index of
// that table on the field (on the genre field and the field for a reference by genre):
// one the table offered (TReferencementsXi::ProposerIndex) or another reference already
// uses when its leading fields are those, else one of its own. So "who points at this
// row" is a key lookup, never a walk of the table.
class TReferencement {
public:
    virtual ~TReferencement();
    TReferencement(const TReferencement &) = delete;
    TReferencement &operator=(const TReferencement &) = delete;

    TXiClientServeur_ &Table() const { return FTable; }
    const TInfoChamp &Champ() const { return *FChamp; }
    const QString &NomChamp() const;
    // Nil for a simple reference.
    const TInfoChamp *ChampGenre() const { return FChampGenre; }
    bool NullAutorise() const { return FNullAutorise; }
    bool ParIdent() const { return FParIdent; }
    const TIndexComparaison_ &Index() const { return *FIndex; }
    TListeValInterdites &ValeursInterdites() { return FInterdites; }
    const TListeValInterdites &ValeursInterdites() const { return FInterdites; }
    // A mark the field may hold that names no row ("all of them", say): it passes the
    // checks like 0 and is never looked up or translated.
    void AjouterMarqueSansCible(uint32_t AValeur) { FMarquesSansCible.push_back(AValeur); }
    bool EstMarqueSansCible(uint32_t AValeur) const;

    // The value the field holds in ARecord (a number, or an Ident by identifier).
    uint32_t Valeur(const void *ARecord) const;
    void SetValeur(void *ARecord, uint32_t AValeur) const;
    // The table ARecord's value points into: nil for a simple reference without target
    // and, by genre, for a genre value without table.
    virtual TXiClientServeur_ *Cible(const void *ARecord) const = 0;
    // Every table the field may point into, each once.
    QList<TXiClientServeur_ *> Cibles() const;
    // The check of one record: 0 passes with null_ok or while the declaring table
    // tolerates 0, and a mark without target always; another value needs a live target row (with
    // that Ident, by identifier) and must not be forbidden. By genre, a genre value without table
    // passes untested; a simple reference without target refuses every value but 0.
    bool EstValide(const void *ARecord) const;
    // By genre, ARecord's genre is outside the genres the reference was restricted to: the
    // checked creation and change refuse it, whatever the value (0 included). Rows loaded
    // from a file are not checked.
    virtual bool GenreRefuse(const void *) const { return false; }
    // Whether what the field refers to differs between two records (the value, or the
    // genre by genre).
    bool AChange(const void *A, const void *B) const;
    // The article number ARecord refers to (the Ident looked up, by identifier); 0 when
    // none or when no live row has it.
    uint32_t NumeroReference(const void *ARecord) const;
    // "[par_ident, null_ok] TXiA : Champ -> TXiB": the flags when set, the declaring
    // table, the field and the target ("NIL" when none; by genre, ARecord's target).
    QString ToString(const void *ARecord = nullptr) const;

    // --- the rows of the declaring table whose field points at ANumero of ACible ---
    uint32_t PremierReferencant(const TXiClientServeur_ &ACible, uint32_t ANumero) const;
    // In index order; stops at the first AVisite that answers false (and answers false).
    bool PourChaqueReferencant(const TXiClientServeur_ &ACible, uint32_t ANumero,
                               const std::function<bool(uint32_t)> &AVisite) const;
    int32_t NombreReferencants(const TXiClientServeur_ &ACible, uint32_t ANumero) const;

protected:
    // ACibles: one table for a simple reference; by genre, one slot per genre ordinal.
    TReferencement(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                   const TInfoChamp *AChampGenre, std::vector<TXiClientServeur_ *> ACibles,
                   bool AParIdent, bool ANullAutorise);
    // The genre ordinal of ARecord; KTousGenres for a simple reference.
    int32_t Genre(const void *ARecord) const;

    std::vector<TXiClientServeur_ *> FCibles;

private:
    friend class TReferencementsXi;
    // The key record to look ARecord's (genre, value) up with; false when no row can
    // hold it (no value to look for).
    bool PreparerCle(int32_t AGenre, uint32_t AValeur) const;
    // The value the field holds when it points at ANumero of ACible; 0 when none.
    uint32_t ValeurVers(const TXiClientServeur_ &ACible, uint32_t ANumero) const;
    // ACible is going away: the reference points at nothing there any more.
    void OublierCible(const TXiClientServeur_ *ACible);

    TXiClientServeur_ &FTable;
    const TInfoChamp *FChamp;
    const TInfoChamp *FChampGenre;
    bool FParIdent;
    bool FNullAutorise;
    TListeValInterdites FInterdites;
    std::vector<uint32_t> FMarquesSansCible;
    TIndexComparaison_ *FIndex = nullptr;
    // Leading index fields a lookup compares.
    int32_t FNombreCle = 1;
    // A record of the declaring table, used as the key of the lookups.
    void *FCle = nullptr;
};

// The check of one declared reference, by the name some callers give it.
using TImplReferencement = TReferencement;

// A field holding a row of one target table (the table itself allowed), by number or,
// made with CreateParIdent, by Ident.
class TReferencementSimple : public TReferencement {
public:
    TReferencementSimple(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                         TXiClientServeur_ *ACible, bool ANullAutorise, bool AParIdent = false);
    static std::unique_ptr<TReferencementSimple> CreateParIdent(TXiClientServeur_ &ATable,
                                                                const TInfoChamp *AChamp,
                                                                TXiClientServeur_ *ACible,
                                                                bool ANullAutorise);
    TXiClientServeur_ *Cible(const void *ARecord) const override;
    TXiClientServeur_ *Cible() const { return FCibles.front(); }
};

// A field whose target table is chosen per row by a genre field, through the genre
// association's tables of the genre's enumeration, taken when the reference is made.
class TReferencementParGenre : public TReferencement {
public:
    TReferencementParGenre(TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                           const TInfoChamp *AChampGenre, const TInfoType *AGenre,
                           std::vector<TXiClientServeur_ *> ATablesParGenre, bool AParIdent,
                           bool ANullAutorise);
    const TInfoType *TypeGenre() const { return FGenre; }
    TXiClientServeur_ *Cible(const void *ARecord) const override;
    // The genre ordinals the checked writes accept; empty: every genre.
    void RestreindreGenres(QList<int32_t> AGenres) { FGenresAdmis = std::move(AGenres); }
    const QList<int32_t> &GenresAdmis() const { return FGenresAdmis; }
    bool GenreRefuse(const void *ARecord) const override;

private:
    const TInfoType *FGenre;
    QList<int32_t> FGenresAdmis;
};

// What a field of a record refers to (ResoudreReference).
struct TResolutionReference {
    // The field is a declared reference.
    bool EstReference = false;
    // Its target for this record; may be nil.
    TXiClientServeur_ *Table = nullptr;
    // The article number referred to; 0 when none.
    uint32_t Numero = 0;
};

// One outgoing reference of a record: the target and the article number.
struct TReferenceSortante {
    TXiClientServeur_ *Table = nullptr;
    uint32_t Numero = 0;
};

// The translation visit: the target, the value as an article number (an Ident looked up
// first, by identifier), whether it is stored as an Ident, whether 0 is allowed. The
// answer is written back as stored (the visitor gives an Ident for a reference by
// identifier: it alone knows which table its value belongs to).
using TTraductionReference = std::function<uint32_t(TXiClientServeur_ *ACible, uint32_t ANumero,
                                                    bool AParIdent, bool ANullAutorise)>;

// The references of one client-server table: those it declares (owned) and those other
// tables declare towards it (not owned), with the checks of the table's checked writes
// and the queries "who refers to this row".
class TReferencementsXi {
public:
    explicit TReferencementsXi(TXiClientServeur_ &ATable);
    // Unregisters the declared references from their targets, and this table from the
    // references that point into it.
    ~TReferencementsXi();
    TReferencementsXi(const TReferencementsXi &) = delete;
    TReferencementsXi &operator=(const TReferencementsXi &) = delete;

    TXiClientServeur_ &Table() const { return FTable; }

    // --- declarations; an unknown or non-integer field raises Exception "Reference champ
    // invalide : " + name before anything is declared ---
    void DeclarerReferencement(const QStringList &AChamps, TXiClientServeur_ *ACible,
                               bool ANullAutorise);
    void DeclarerReferencementParIdent(const QStringList &AChamps, TXiClientServeur_ *ACible,
                                       bool ANullAutorise);
    // The tables of AGenre's values come from the table's genre association. AGenresAdmis,
    // when not empty, are the only genre ordinals the checked writes accept: those the
    // table's stored form keeps.
    void DeclarerReferencementParGenre(const TInfoType *AGenre, bool AParIdent,
                                       const QStringList &AChamps, const QString &AChampGenre,
                                       bool ANullAutorise, const QList<int32_t> &AGenresAdmis = {});
    // Every reference on the field refuses AValeur; "Reference champ invalide : " + name
    // for an unknown field, "Referencement non declare sur champ : " + name when no
    // reference (by genre, for the genre form) is declared on it.
    void DeclarerValeurInterdite(const QString &AChamp, uint32_t AValeur);
    void DeclarerValeurInterditeParGenre(const QString &AChamp, int32_t AGenre, uint32_t AValeur);
    void ReinitialiserValeursInterdites();
    // Every reference on the field accepts AValeur as a mark that names no row; the same
    // errors as DeclarerValeurInterdite.
    void DeclarerMarqueSansCible(const QString &AChamp, uint32_t AValeur);
    // An index of the table that holds every row (fixed mode, no filter), which a later
    // reference on its leading fields uses instead of keeping one of its own; one that
    // leaves rows out raises "Index incomplet refusé pour les références : " + the table's
    // class name and the index's fields. An index of another table is ignored.
    void ProposerIndex(TIndexComparaison_ &AIndex);

    // --- checks; they raise EExceptionReferencementInvalide listing every failing
    // reference (its text form + " = " + its value); a genre a reference refuses fails it ---
    void VerifierCreation(const void *ARecord) const;
    // Only the references whose target changed between the two records.
    void VerifierModification(const void *AAncien, const void *ANouveau) const;
    // Raises EExceptionReferencementArticleSurSuppression when a row outside ANumeros
    // refers to one of them (rows of this table deleted in the same call do not count);
    // with the diagnostic details on, they name the referencing tables and rows.
    void VerifierSuppression(const TCardinalDynArray &ANumeros) const;

    // Declared by this table, in declaration order.
    const std::vector<std::unique_ptr<TReferencement>> &Declares() const { return FDeclares; }
    // Declared by any table (this one included) towards this table.
    const std::vector<TReferencement *> &Entrants() const { return FEntrants; }
    // The references this table declares on a field (case ignored).
    QList<TReferencement *> ReferencementsDeChamp(const QString &AChamp) const;

    // --- rows of this table as targets ---
    // A row of any table, this one included, points at ANumero.
    bool EstReference(uint32_t ANumero) const;
    // Only the references declared by the listed tables count.
    bool EstReference(uint32_t ANumero, const QList<const TXiClientServeur_ *> &ATables) const;
    // A row of ATable points at ANumero through a reference ATable declared.
    bool EstReferenceHorsTable(uint32_t ANumero, const TXiClientServeur_ &ATable) const;
    bool EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_ &ATable) const {
        return EstReferenceHorsTable(ANumero, ATable);
    }
    bool EstReferenceDepuisTable(uint32_t ANumero, const TXiClientServeur_ &ATable) const {
        return EstReferenceHorsTable(ANumero, ATable);
    }
    // A row of a table whose class is none of AClasses (nor derives from one) points at
    // ANumero.
    bool EstReferenceHorsTables(uint32_t ANumero, const QList<TClass> &AClasses) const;
    // The field occurrences of the other tables' rows that point at ANumero.
    int32_t NombreDeReferencements(uint32_t ANumero) const;
    // Those of ADepuis's rows (this table allowed).
    int32_t NombreDeReferencements(uint32_t ANumero, const TXiClientServeur_ &ADepuis) const;
    // The rows of AReferencante pointing at ANumero through any of its references,
    // ascending, each once.
    TCardinalDynArray ReferencantsDansTable(uint32_t ANumero,
                                            const TXiClientServeur_ &AReferencante) const;
    // For each reference declared towards this table, its declaring table.
    QList<TXiClientServeur_ *> TablesReferencantes() const;

    // --- this table's records as sources ---
    // The tables a field may point into; empty when it is no declared reference.
    QList<TXiClientServeur_ *> TablesReferencees(const QString &AChamp) const;
    TResolutionReference ResoudreReference(const TInfoChamp *AChamp, const void *ARecord) const;
    // One pair per declared reference whose value is not 0 and whose target exists,
    // skipping an Ident that no row holds.
    QList<TReferenceSortante> ReferencesSortantes(const void *ARecord) const;
    QList<TReferenceSortante> ReferencesSortantes(uint32_t ANumero) const;
    // The first target of a declared reference whose class is AClasse or derives from it.
    TXiClientServeur_ *TableReferenceeDeClasse(TClass AClasse) const;
    // The fields whose references may point into this table itself.
    QStringList ChampsAutoReferences() const;
    // The classes of the tables the records point into, each once.
    QList<TClass> ClassesReferencees() const;
    // The creation check of ARecord, then AVisite once per declared reference with a
    // target, its answer written into the field.
    void TraduireReferences(void *ARecord, const TTraductionReference &AVisite) const;

private:
    friend class TReferencement;
    const TInfoChamp *ChampReference(const QString &AChamp) const;
    void Declarer(std::unique_ptr<TReferencement> AReferencement, const QStringList &AChampsIndex);
    // An offered or already used index whose leading fields are exactly AChamps (in any
    // order); nil when none.
    TIndexComparaison_ *IndexServant(const QList<const TInfoChamp *> &AChamps) const;
    // Some incoming reference that AFiltre keeps has a row pointing at ANumero.
    template <class F> bool UnEntrantReference(uint32_t ANumero, F AFiltre) const;

    TXiClientServeur_ &FTable;
    std::vector<std::unique_ptr<TReferencement>> FDeclares;
    std::vector<TReferencement *> FEntrants;
    std::vector<TIndexComparaison_ *> FIndexProposes;
};

// --- the same queries in the forms that take the table ---
int32_t NombreDeReferencements(const TXiClientServeur_ &ATable, uint32_t ANumero);
inline int32_t NombreReferences(const TXiClientServeur_ &ATable, uint32_t ANumero) {
    return NombreDeReferencements(ATable, ANumero);
}
inline int32_t NombreReferencements(const TXiClientServeur_ &ATable, uint32_t ANumero) {
    return NombreDeReferencements(ATable, ANumero);
}
TCardinalDynArray ReferencantsDansTable(const TXiClientServeur_ &ATable, uint32_t ANumero,
                                        const TXiClientServeur_ &AReferencante);
inline TCardinalDynArray NumerosReferencant(const TXiClientServeur_ &ATable, uint32_t ANumero,
                                            const TXiClientServeur_ &AReferencante) {
    return ReferencantsDansTable(ATable, ANumero, AReferencante);
}
inline TCardinalDynArray ArticlesReferencant(const TXiClientServeur_ &ATable, uint32_t ANumero,
                                             const TXiClientServeur_ &AReferencante) {
    return ReferencantsDansTable(ATable, ANumero, AReferencante);
}
bool ArticleReferenceDansTables(const TXiClientServeur_ &ATable, uint32_t ANumero,
                                const QList<const TXiClientServeur_ *> &ATables);
QList<TXiClientServeur_ *> TablesReferencees(const TXiClientServeur_ &ATable,
                                             const QString &AChamp);
QList<TXiClientServeur_ *> TablesReferencantes(const TXiClientServeur_ &ATable);
TResolutionReference ResoudreReference(const TXiClientServeur_ &ATable, const TInfoChamp *AChamp,
                                       const void *ARecord);

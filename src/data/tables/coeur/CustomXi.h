#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Classe.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/socle/Exceptions.h"
#include "data/tables/coeur/Article.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

class TCustomXi;
class TInfosChamps;

// A row that must exist and does not: "Article inexistant <table class>". Keeps the
// table's class name and the number, which travel with it across a service call.
class EExceptionArticleInexistant : public EExceptionSerialisable {
public:
    explicit EExceptionArticleInexistant(const QString &AMessage = QString());
    EExceptionArticleInexistant(const TCustomXi *ATable, uint32_t ANumero);

    const QString &NomTable() const { return FNomTable; }
    uint32_t Numero() const { return FNumero; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionArticleInexistant, EExceptionSerialisable)

private:
    QString FNomTable;
    uint32_t FNumero = 0;
};

// GetArticle for an absent number: nil, raise, or the blank article (number 0).
enum class TypeModeAcces : uint8_t { maNil = 0, maExistant = 1, maVide = 2, maVideBis = 3 };

// The calling thread's result of its last cursor, walk, search or write access: one of
// the statuses below.
int32_t GetResultatDernierAccesXi();
void SetResultatDernierAccesXi(int32_t AResultat);
constexpr int32_t KStatutAbsent = 0;
constexpr int32_t KStatutTrouve = 1;  // found, or written
constexpr int32_t KStatutAtteint = 2; // reached by walking, or the next key
constexpr int32_t KStatutCreationRefusee = -2;
constexpr int32_t KStatutSuppressionAbsent = -3; // deletion of an absent number
constexpr int32_t KStatutEcritureAbsent = -4;    // write to an absent article
constexpr int32_t KStatutEcritureRefusee = -5;

// Told of every creation, change and deletion of a table, in registration order; may
// refuse a creation or a change before anything is written. A change is told twice:
// before the record is written (old and new content) and after.
class TAccrocheXi {
public:
    virtual ~TAccrocheXi() = default;
    virtual bool AccepterCreation(uint32_t ANumero, const void *ARecord) = 0;
    virtual void Creation(uint32_t ANumero, const void *ARecord) = 0;
    virtual bool AccepterModification(uint32_t ANumero, const void *AAncien,
                                      const void *ANouveau) = 0;
    virtual void AvantModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) = 0;
    virtual void ApresModification(uint32_t ANumero, const void *ARecord) = 0;
    virtual void Suppression(uint32_t ANumero, const void *ARecord) = 0;
    // Before every row of the table is freed.
    virtual void Vidage() = 0;
    // After a rollback gave a row back: brought back into its slot (ANouvelle), or its
    // record written back (told AvantModification before). By default the notice of the
    // matching write.
    virtual void ApresRestauration(uint32_t ANumero, const void *ARecord, bool ANouvelle) {
        ANouvelle ? Creation(ANumero, ARecord) : ApresModification(ANumero, ARecord);
    }
    // During a whole-table read (TLectureGroupee) a hook that accepts every creation may
    // take the rows created in one call rather than one notice per row: they reach it
    // before any other write of the table and before any of its own reads
    // (TCustomXi::RattraperCreationsDifferees), so it never sees the table otherwise than
    // with every created row. By default a hook takes each notice as it comes.
    virtual bool DiffereCreations() const { return false; }
    // The rows created since the last call, in creation order; a number may come twice
    // (a row deleted and its slot taken again) or name a row that has gone.
    virtual void CreationsDifferees(std::span<const uint32_t> ANumeros) { (void)ANumeros; }
};

// The header state of a table that a transaction keeps once per level.
struct TEtatXi {
    int32_t Nombre = 0;
    uint32_t NombreEmplacements = 0;
    uint32_t DernierIdent = 0;
};

enum class TypeOperationJournalXi : uint8_t {
    // Before the first header change of an operation (count, slots, counters).
    ojEtat,
    // ANumero is about to be created (taken from the freed numbers when it lies below the
    // saved slot count).
    ojCreation,
    // Before-image of ANumero, about to be changed.
    ojModification,
    // Before-image of ANumero, about to be freed.
    ojSuppression,
};

// The one point every change of a table passes through, before it is made. The freed
// numbers are not journalled: they are always the empty slots below the slot count, so
// the rows and the header state give them back.
class IJournalXi {
public:
    virtual ~IJournalXi() = default;
    virtual void Noter(TCustomXi &ATable, TypeOperationJournalXi AOperation, uint32_t ANumero,
                       const void *AAvant) = 0;
    // The table is going: what the journal holds for it is made final and dropped.
    virtual void RetirerTable(TCustomXi &) {}
};

// Global switches of the tables.
struct TOptionsXi {
    // Each new table numbers its rows from its own base, 10000 + 1000 x (tables created so
    // far), so that a number used on the wrong table names nothing.
    static void SetBaseNumerosDiagnostic(bool AActive);
    static bool BaseNumerosDiagnostic();
};

// The type-erased core of every table: numbering, row storage, reads, writes, hooks and
// the journal point. Rows live in fixed blocks that never move, so an article's address
// stays valid until that row is deleted. Numbers run from Base() + 1; 0 is never a row.
class TCustomXi {
public:
    // ANomClasse: the table's class name as messages show it ("TXiCours").
    TCustomXi(const QString &ANomClasse, const TDescriptionEnregistrement *AArticle);
    TCustomXi(const TCustomXi &) = delete;
    TCustomXi &operator=(const TCustomXi &) = delete;
    virtual ~TCustomXi();

    const QString &NomClasse() const { return FNomClasse; }
    // The table's class reference, for lookups by class and "derives from" tests; each
    // table class declares its own with TAV_CLASSE_XI.
    static TClass ClassType();
    virtual TClass ClasseTable() const { return ClassType(); }
    const TDescriptionEnregistrement *Description() const { return FDescription; }
    // Built on first use, then read-only.
    const TInfosChamps &GetInfosChamps() const;
    uint32_t Base() const { return FBase; }

    // --- reads (they never touch the last-access result) ---
    // One load from the flat array of records, no branch: an absent number reads the
    // nil past the last slot.
    bool Existe(uint32_t ANumero) const noexcept { return Contenu(ANumero) != nullptr; }
    TArticleXi_ *GetArticle(uint32_t ANumero, TypeModeAcces AMode = TypeModeAcces::maNil) const {
        if (void *c = Contenu(ANumero)) return EnteteDe(c);
        return ArticleAbsent(ANumero, AMode);
    }
    // The record of a live row, nil otherwise.
    void *Contenu(uint32_t ANumero) const noexcept {
        const uint32_t i = ANumero - FBase - 1;
        return FContenus[i < FNombreEmplacements ? i : FNombreEmplacements];
    }
    // The same through the blocks, for reads at random over a large table (index probes):
    // the row's header shares its record's cache line, the flat array's entry does not.
    void *ContenuParBloc(uint32_t ANumero) const noexcept {
        const uint32_t i = ANumero - FBase - 1;
        if (i >= FNombreEmplacements) return nullptr;
        TArticleXi_ *a = Emplacement(i);
        return a->Numero != 0 ? ContenuDe(a) : nullptr;
    }
    void *ContenuDe(TArticleXi_ *AArticle) const noexcept {
        return reinterpret_cast<uint8_t *>(AArticle) + FDecalageContenu;
    }
    // Returns when ANumero is live, or 0 with AAccepterZero; raises EExceptionArticleInexistant.
    void VerifierExistence(uint32_t ANumero, bool AAccepterZero = false) const;
    int32_t NombreArticles() const noexcept { return FNombre; }
    // Every live number lies in Base() + 1 .. Base() + NombreEmplacements().
    uint32_t NombreEmplacements() const noexcept { return FNombreEmplacements; }
    // Live numbers in ascending order (slot order).
    TCardinalDynArray TousLesNumeros() const;
    // The numbers of ANumeros whose rows exist, in the given order.
    TCardinalDynArray NumerosExistants(const TCardinalDynArray &ANumeros) const;
    // 1 + the live rows below ANumero; 0 when ANumero is not live.
    int32_t RangDeNumero(uint32_t ANumero) const;
    // The live number at ARang (1..NombreArticles()). Both ranks cost O(log slots).
    uint32_t NumeroDeRangCreation(int32_t ARang) const;

    // Walk of the live numbers in slot order, allocating nothing.
    class TIterateur {
    public:
        TIterateur(const TCustomXi *ATable, uint32_t AIndice) : FTable(ATable), FIndice(AIndice) {
            Sauter();
        }
        uint32_t operator*() const { return FTable->FBase + FIndice + 1; }
        TIterateur &operator++() {
            ++FIndice;
            Sauter();
            return *this;
        }
        bool operator==(const TIterateur &A) const { return FIndice == A.FIndice; }

    private:
        void Sauter() {
            while (FIndice < FTable->FNombreEmplacements && !FTable->FContenus[FIndice]) ++FIndice;
        }
        const TCustomXi *FTable;
        uint32_t FIndice;
    };
    TIterateur begin() const { return TIterateur(this, 0); }
    TIterateur end() const { return TIterateur(this, FNombreEmplacements); }

    // --- generic record access, for code that does not know the record type ---
    int32_t TailleEnregistrement() const { return FDescription->Taille; }
    // A constructed, cleared record; released with LibererEnregistrement.
    void *AllouerEnregistrement() const;
    void LibererEnregistrement(void *ARecord) const;
    // Texts and arrays released, every byte zero.
    void ViderArticle(void *ARecord) const { FDescription->Vider(ARecord); }
    // The table's default record (what every new record starts from).
    void InitialiserArticle(void *ARecord) const;
    void ArticleParDefaut(void *ARecord) const { InitialiserArticle(ARecord); }
    // What a row read from a file starts from before its stored record is converted into
    // it: the default record, less what the stored forms always give and only a new row
    // must draw (a GUID: one system call per row).
    void InitialiserArticleLu(void *ARecord) const { ValeursParDefautLecture(ARecord); }

    // --- writes (they set the last-access result and never raise for a refusal) ---
    // The new number, or 0 (KStatutCreationRefusee) when a hook refuses.
    virtual uint32_t CreerArticle(const void *ARecord);
    // False with KStatutEcritureAbsent for an absent row, KStatutEcritureRefusee when a
    // hook refuses; an identical record counts as written.
    virtual bool ModifierArticle(uint32_t ANumero, const void *ARecord);
    bool EcrireArticle(uint32_t ANumero, const void *ARecord) {
        return ModifierArticle(ANumero, ARecord);
    }
    // Deletes the live numbers of the list (KStatutSuppressionAbsent when one was absent);
    // the count deleted.
    virtual int32_t SupprimerNumeros(const uint32_t *ANumeros, int32_t ANombre);
    int32_t SupprimerNumeros(const TCardinalDynArray &ANumeros) {
        return SupprimerNumeros(ANumeros.constData(), int32_t(ANumeros.size()));
    }
    // The hooks empty themselves first, then every row is freed and the numbers start over.
    virtual void Vider();

    // --- per-record tests and header state ---
    virtual bool TesterValeursChamps(const void *ARecord) const;
    virtual bool EstModifiable(uint32_t ANumero) const;
    virtual bool EstSupprimable(uint32_t ANumero) const;
    bool ArticleModifiable(uint32_t ANumero) const { return EstModifiable(ANumero); }
    bool ArticleSupprimable(uint32_t ANumero) const { return EstSupprimable(ANumero); }
    // Key repair offered to the stored-table reader after AIndexRefusant refused a loaded
    // row: true when the table changed ARecord so that it can be created; false here.
    virtual bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant);
    bool ResoudreDoublon(void *ARecord, TAccrocheXi *AIndexRefusant) {
        return ResoudreConflitCle(ARecord, AIndexRefusant);
    }
    virtual TEtatXi SauverEtat() const;
    // The transaction rollback gives back a saved header state; tables with reserved-row
    // numbers or caches extend both.
    virtual void RestaurerEtat(const TEtatXi &AEtat);

    // --- rollback: the journal gives rows back through these, with no check and no
    // journal, telling the hooks (indexes, sets) and the cursor as the writes do ---
    // ANumero holds no row afterwards; nothing when it holds none already.
    virtual void AnnulerCreation(uint32_t ANumero);
    // ANumero holds a copy of ARecord afterwards: written back when live, brought back
    // into its slot when not.
    virtual void RestaurerArticle(uint32_t ANumero, const void *ARecord);

    // --- hooks and journal ---
    // Not owned.
    void AjouterAccroche(TAccrocheXi *AAccroche);
    void RetirerAccroche(TAccrocheXi *AAccroche);
    // Every hook, owned or not, in registration order.
    const std::vector<TAccrocheXi *> &Accroches() const { return FAccroches; }
    // Registered and freed with the table (its indexes).
    void AjouterAccrochePossedee(std::unique_ptr<TAccrocheXi> AAccroche);
    // Not owned; nil outside transactions.
    void SetJournal(IJournalXi *AJournal) { FJournal = AJournal; }
    IJournalXi *Journal() const { return FJournal; }

    // --- whole-table reads: creation notices of the hooks that defer them, in bulk ---
    // The calls nest; the outermost end hands every deferred row over.
    void DebuterLectureGroupee();
    void TerminerLectureGroupee();
    // Hands the rows created since over to the hooks that defer them (before any other
    // write), or to AAccroche only: a deferring hook calls it before reading what it holds.
    void RattraperCreationsDifferees() {
        if (!FCreationsDifferees.empty()) LivrerCreationsDifferees();
    }
    void RattraperCreationsDifferees(TAccrocheXi &AAccroche) {
        if (!FCreationsDifferees.empty()) LivrerCreationsDifferees(AAccroche);
    }

protected:
    // The default record, cleared in the base; overrides pre-fill fields.
    virtual void ValeursParDefaut(void *ARecord) const;
    // The default record by default.
    virtual void ValeursParDefautLecture(void *ARecord) const { ValeursParDefaut(ARecord); }
    void Noter(TypeOperationJournalXi AOperation, uint32_t ANumero, const void *AAvant) {
        if (FJournal) FJournal->Noter(*this, AOperation, ANumero, AAvant);
    }
    // Frees the row without hooks or journal (the caller has done both).
    void LibererLigne(TArticleXi_ *AArticle);

    uint32_t FDernierIdent = 0;

private:
    static constexpr uint32_t KDecalageBloc = 8;
    static constexpr uint32_t KArticlesParBloc = 1u << KDecalageBloc;

    TArticleXi_ *Emplacement(uint32_t AIndice) const noexcept {
        return reinterpret_cast<TArticleXi_ *>(FBlocs[AIndice >> KDecalageBloc] +
                                               size_t(AIndice & (KArticlesParBloc - 1)) *
                                                   FTaillePas);
    }
    TArticleXi_ *EnteteDe(void *AContenu) const noexcept {
        return reinterpret_cast<TArticleXi_ *>(static_cast<uint8_t *>(AContenu) - FDecalageContenu);
    }
    // Slot AIndice in the flat array as its header says, when it lies below the slot count.
    void ReporterEmplacement(uint32_t AIndice) {
        TArticleXi_ *a = Emplacement(AIndice);
        FContenus[AIndice] = a->Numero != 0 ? ContenuDe(a) : nullptr;
    }
    TArticleXi_ *ArticleAbsent(uint32_t ANumero, TypeModeAcces AMode) const;
    uint32_t ProchainNumero() const;
    // The slot of a number about to be created, growing the blocks when needed.
    TArticleXi_ *PreparerEmplacement(uint32_t ANumero);
    // Writes a new row ANumero holding a copy of ARecord and tells the hooks, of a
    // creation or of a row given back.
    void OccuperLigne(uint32_t ANumero, const void *ARecord, bool ARestauration);
    uint8_t *AllouerBloc(size_t ATaille) const;
    void LibererBloc(uint8_t *ABloc) const;
    // Frees the record and the slot; the live-slot tree is the caller's.
    void ViderEmplacement(TArticleXi_ *AArticle);
    // The live-slot tree: ADelta at slot AIndice, the live slots below AIndice, and the
    // nodes of a block just added.
    void CompterVivant(uint32_t AIndice, int32_t ADelta);
    int32_t VivantsAvant(uint32_t AIndice) const;
    void EtendreVivants();

    QString FNomClasse;
    const TDescriptionEnregistrement *FDescription;
    size_t FTaillePas;
    size_t FDecalageContenu;
    uint32_t FBase;
    std::vector<uint8_t *> FBlocs;
    // Per slot of the blocks, the record of the live row below the slot count, nil
    // otherwise; one more nil at the end, which every number out of range reads.
    std::vector<void *> FContenus;
    uint32_t FNombreEmplacements = 0;
    int32_t FNombre = 0;
    std::set<uint32_t> FLibres;
    // Fenwick tree of the live slots over every slot of the blocks (node k, from 1, sums
    // the slots k - lowbit(k) .. k - 1), so ranks never walk the freed numbers. Only the
    // writes and the rollback primitives keep it; reads leave it alone.
    std::vector<int32_t> FVivants;
    std::vector<TAccrocheXi *> FAccroches;
    std::vector<std::unique_ptr<TAccrocheXi>> FAccrochesPossedees;
    // During a whole-table read: the hooks told of each creation as it comes (every hook
    // otherwise), those that take them in bulk, and the rows they have not been given.
    void RepartirAccroches();
    void LivrerCreationsDifferees();
    void LivrerCreationsDifferees(TAccrocheXi &AAccroche);
    int32_t FLecturesGroupees = 0;
    std::vector<TAccrocheXi *> FAccrochesImmediates;
    std::vector<TAccrocheXi *> FAccrochesDifferees;
    // Per deferring hook, how much of the list it has been given.
    std::vector<size_t> FDifferesLivres;
    std::vector<uint32_t> FCreationsDifferees;
    IJournalXi *FJournal = nullptr;
    mutable uint8_t *FArticleVide = nullptr;
    mutable std::unique_ptr<TInfosChamps> FInfosChamps;
};

// A whole-table read over its scope (the rows a stored table reads in a row).
class TLectureGroupee {
public:
    explicit TLectureGroupee(TCustomXi *ATable) : FTable(ATable) {
        if (FTable) FTable->DebuterLectureGroupee();
    }
    ~TLectureGroupee() {
        if (FTable) FTable->TerminerLectureGroupee();
    }
    TLectureGroupee(const TLectureGroupee &) = delete;
    TLectureGroupee &operator=(const TLectureGroupee &) = delete;

private:
    TCustomXi *FTable;
};

// The count of live rows; 0 for a nil table.
inline int32_t GetNombreArticles(const TCustomXi *ATable) {
    return ATable ? ATable->NombreArticles() : 0;
}

// Declares the class reference of a table class CLASSE, whose parent table class is PARENT.
#define TAV_CLASSE_XI(CLASSE, PARENT)                                                              \
public:                                                                                            \
    static TClass ClassType() {                                                                    \
        static const TMetaClasse c(u"" #CLASSE, PARENT::ClassType());                              \
        return &c;                                                                                 \
    }                                                                                              \
    TClass ClasseTable() const override { return ClassType(); }                                    \
                                                                                                   \
private:

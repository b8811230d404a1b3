/*
 * Keeps a table's rows in blocks of equal slots, where slot i carries number FBase + i + 1 and
 * Numero 0 marks an empty slot. Numbers freed below the slot count wait in FLibres, and the
 * smallest is reused first. Creating, modifying, deleting and emptying note the former state or
 * content in the journal before touching a row, and keep the hooks in FAccroches informed.
 * AnnulerCreation, RestaurerArticle and RestaurerEtat undo such changes without noting anything;
 * RestaurerEtat must come last, once the rows are back.
 */
#include "data/tables/CustomXi.h"

#include "core/serialisation/Formateur.h"
#include "core/text/ChaineRessource.h"
#include "core/types/InfoChamp.h"

#include <algorithm>
#include <atomic>

TAV_RESSOURCE(XiObj, RS_ArticleInexistant, "Article inexistant")

namespace {
// One result per thread, so threads do not overwrite each other's. The methods below set 1 for
// success, -2 for a refused creation, -3 when a number to delete was absent, -4 for modifying an
// absent row and -5 for a refused modification.
thread_local int32_t GResultatDernierAcces = 0;
std::atomic<bool> GBaseDiagnostic{false};
std::atomic<uint32_t> GTablesCreees{0};
} // namespace

int32_t GetResultatDernierAccesXi() {
    return GResultatDernierAcces;
}

void SetResultatDernierAccesXi(int32_t AResultat) {
    GResultatDernierAcces = AResultat;
}

// Read once, in the table's constructor: a change affects only tables created afterwards.
void TOptionsXi::SetBaseNumerosDiagnostic(bool AActive) {
    GBaseDiagnostic = AActive;
}

bool TOptionsXi::BaseNumerosDiagnostic() {
    return GBaseDiagnostic;
}

EExceptionArticleInexistant::EExceptionArticleInexistant(const QString &AMessage)
    : EExceptionSerialisable(AMessage) {}

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi *ATable, uint32_t ANumero)
    : EExceptionSerialisable(ChargerChaineRessourceTraduite(XiObj_RS_ArticleInexistant) + QLatin1Char(' ') +
                (ATable ? ATable->NomClasse() : QString())),
      FNomTable(ATable ? ATable->NomClasse() : QString()), FNumero(ANumero) {}

void EExceptionArticleInexistant::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FNomTable);
    AFormateur->WriteCardinal(FNumero);
}

// Must read the fields in the order Serialiser writes them, base part first.
void EExceptionArticleInexistant::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FNomTable = AFormateur->ReadString();
    FNumero = AFormateur->ReadCardinal();
}

TClass TCustomXi::ClassType() {
    static const TMetaClasse c(u"TCustomXi", nullptr);
    return &c;
}

// FTaillePas is the row size rounded up to the alignment, so that every slot of a block starts
// aligned: size 44 with alignment 8 gives (44 + 7) / 8 * 8 = 48.
TCustomXi::TCustomXi(const QString &ANomClasse, const TDescriptionEnregistrement *AArticle)
    : FNomClasse(ANomClasse), FDescription(AArticle),
      FTaillePas(size_t(AArticle->TailleArticle + AArticle->Alignement - 1) / size_t(AArticle->Alignement) *
                 size_t(AArticle->Alignement)),
      FBase(0) {
    const uint32_t rang = GTablesCreees.fetch_add(1);
    // The rank counts tables created before this one, diagnostic or not. The third table has rank
    // 2 and base 12000, so its first number is 12001; ranges stay apart up to 1000 rows per table.
    if (GBaseDiagnostic) FBase = 10000 + 1000 * rang;
}

TCustomXi::~TCustomXi() {
    // An open level must not give rows back to a table that is gone.
    if (FJournal) FJournal->RetirerTable(*this);
    // Only occupied slots hold constructed content; the others are raw memory and must not be
    // destroyed. This has to precede the release of the blocks.
    for (uint32_t i = 0; i < FNombreEmplacements; ++i) {
        TArticleXi_ *a = Emplacement(i);
        if (a->Numero != 0) FDescription->Detruire(ContenuDe(a));
    }
    for (uint8_t *b : FBlocs) LibererBloc(b);
    if (FArticleVide) {
        FDescription->Detruire(ContenuDe(reinterpret_cast<TArticleXi_ *>(FArticleVide)));
        LibererBloc(FArticleVide);
    }
}

const TInfosChamps &TCustomXi::GetInfosChamps() const {
    if (!FInfosChamps) FInfosChamps = std::make_unique<TInfosChamps>(FDescription->Info);
    return *FInfosChamps;
}

uint8_t *TCustomXi::AllouerBloc(size_t ATaille) const {
    auto *b = static_cast<uint8_t *>(::operator new(ATaille, std::align_val_t(FDescription->Alignement)));
    // The zeroes matter: they make Numero 0, so fresh slots read as empty.
    std::memset(b, 0, ATaille);
    return b;
}

void TCustomXi::LibererBloc(uint8_t *ABloc) const {
    ::operator delete(ABloc, std::align_val_t(FDescription->Alignement));
}

// Decides what a reader gets for a missing number: nil, an exception, or a default row. That row
// is built on first need and shared by all missing numbers, so anything written into it would show
// up in later reads.
TArticleXi_ *TCustomXi::ArticleAbsent(uint32_t ANumero, TypeModeAcces AMode) const {
    switch (AMode) {
    case TypeModeAcces::maNil:
        return nullptr;
    case TypeModeAcces::maExistant:
        throw EExceptionArticleInexistant(this, ANumero);
    default:
        break;
    }
    if (!FArticleVide) {
        FArticleVide = AllouerBloc(FTaillePas);
        auto *a = reinterpret_cast<TArticleXi_ *>(FArticleVide);
        FDescription->Construire(ContenuDe(a));
        ValeursParDefaut(ContenuDe(a));
    }
    return reinterpret_cast<TArticleXi_ *>(FArticleVide);
}

void TCustomXi::VerifierExistence(uint32_t ANumero, bool AAccepterZero) const {
    if (Existe(ANumero) || (ANumero == 0 && AAccepterZero)) return;
    throw EExceptionArticleInexistant(this, ANumero);
}

TCardinalDynArray TCustomXi::TousLesNumeros() const {
    TCardinalDynArray r;
    r.reserve(FNombre);
    for (uint32_t n : *this) r.append(n);
    return r;
}

TCardinalDynArray TCustomXi::NumerosExistants(const TCardinalDynArray &ANumeros) const {
    TCardinalDynArray r;
    for (uint32_t n : ANumeros)
        if (Existe(n)) r.append(n);
    return r;
}

// Rank among existing rows, from 1; 0 means absent. With base 0 and freed numbers {2, 5}, number 6
// has two freed numbers before it and so rank 4.
int32_t TCustomXi::RangDeNumero(uint32_t ANumero) const {
    if (!Existe(ANumero)) return 0;
    // The freed numbers are exactly the empty slots below the slot count.
    const auto libresAvant = std::distance(FLibres.begin(), FLibres.lower_bound(ANumero));
    return int32_t(ANumero - FBase - libresAvant);
}

// Inverse of RangDeNumero, relying on FLibres being in ascending order. Rank 4 with {2, 5} freed
// starts at 4, passes 2 to reach 5, passes 5 to reach 6. The rank is not checked against the row
// count.
uint32_t TCustomXi::NumeroDeRangCreation(int32_t ARang) const {
    uint32_t n = FBase + uint32_t(ARang);
    for (uint32_t f : FLibres) {
        if (f > n) break;
        ++n;
    }
    return n;
}

// The record stands alone, without the slot's number and generation. It belongs to the caller, who
// must give it back through LibererEnregistrement, which uses the same alignment.
void *TCustomXi::AllouerEnregistrement() const {
    auto *r = ::operator new(size_t(FDescription->Taille), std::align_val_t(FDescription->Alignement));
    FDescription->Construire(r);
    return r;
}

void TCustomXi::LibererEnregistrement(void *ARecord) const {
    if (!ARecord) return;
    FDescription->Detruire(ARecord);
    ::operator delete(ARecord, std::align_val_t(FDescription->Alignement));
}

void TCustomXi::InitialiserArticle(void *ARecord) const {
    ValeursParDefaut(ARecord);
}

void TCustomXi::ValeursParDefaut(void *ARecord) const {
    FDescription->Vider(ARecord);
}

uint32_t TCustomXi::ProchainNumero() const {
    return FLibres.empty() ? FBase + FNombreEmplacements + 1 : *FLibres.begin();
}

TArticleXi_ *TCustomXi::PreparerEmplacement(uint32_t ANumero) {
    const uint32_t i = ANumero - FBase - 1;
    // Below the slot count the number is a freed one being reused; otherwise the count grows to
    // include it.
    if (i < FNombreEmplacements) {
        FLibres.erase(ANumero);
    } else {
        // Vider resets the slot count but keeps the blocks, hence the test on the number of
        // blocks. At most one block is added, so the slot must lie in an existing block or the
        // next one.
        if ((i >> KDecalageBloc) >= FBlocs.size()) FBlocs.push_back(AllouerBloc(FTaillePas * KArticlesParBloc));
        FNombreEmplacements = i + 1;
    }
    return Emplacement(i);
}

uint32_t TCustomXi::CreerArticle(const void *ARecord) {
    const uint32_t n = ProchainNumero();
    // All hooks are consulted before anything changes, so a refusal leaves table and journal as
    // they were.
    for (TAccrocheXi *h : FAccroches)
        if (!h->AccepterCreation(n, ARecord)) {
            SetResultatDernierAccesXi(-2);
            return 0;
        }
    // The counters must be noted before OccuperLigne alters them, as RestaurerEtat puts back what
    // was noted.
    Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
    Noter(TypeOperationJournalXi::ojCreation, n, nullptr);
    OccuperLigne(n, ARecord, false);
    SetResultatDernierAccesXi(1);
    return n;
}

// Shared by creation and restoration; ARestauration only selects which hook call announces the
// row. The hooks run last, when the row is complete and counted.
void TCustomXi::OccuperLigne(uint32_t ANumero, const void *ARecord, bool ARestauration) {
    TArticleXi_ *a = PreparerEmplacement(ANumero);
    void *c = ContenuDe(a);
    FDescription->Construire(c);
    FDescription->Copier(c, ARecord);
    a->Numero = ANumero;
    // LibererLigne leaves the generation alone, so a reused slot can be told from its earlier
    // occupant.
    ++a->Generation;
    ++FNombre;
    for (TAccrocheXi *h : FAccroches)
        ARestauration ? h->ApresRestauration(ANumero, c, true) : h->Creation(ANumero, c);
}

bool TCustomXi::ModifierArticle(uint32_t ANumero, const void *ARecord) {
    void *c = Contenu(ANumero);
    if (!c) {
        SetResultatDernierAccesXi(-4);
        return false;
    }
    for (TAccrocheXi *h : FAccroches)
        if (!h->AccepterModification(ANumero, c, ARecord)) {
            SetResultatDernierAccesXi(-5);
            return false;
        }
    // The old content must be noted, and shown to the hooks with the new, before Copier overwrites
    // it.
    Noter(TypeOperationJournalXi::ojModification, ANumero, c);
    for (TAccrocheXi *h : FAccroches) h->AvantModification(ANumero, c, ARecord);
    FDescription->Copier(c, ARecord);
    for (TAccrocheXi *h : FAccroches) h->ApresModification(ANumero, c);
    SetResultatDernierAccesXi(1);
    return true;
}

void TCustomXi::LibererLigne(TArticleXi_ *AArticle) {
    const uint32_t n = AArticle->Numero;
    FDescription->Detruire(ContenuDe(AArticle));
    // The slot stays in its block, now empty; its number becomes available for reuse.
    AArticle->Numero = 0;
    FLibres.insert(n);
    --FNombre;
}

// Missing numbers are skipped, not fatal. A repeated number is missing the second time: {3, 3}
// with row 3 present returns 1 and sets -3.
int32_t TCustomXi::SupprimerNumeros(const uint32_t *ANumeros, int32_t ANombre) {
    int32_t supprimes = 0;
    bool absent = false;
    for (int32_t k = 0; k < ANombre; ++k) {
        const uint32_t n = ANumeros[k];
        TArticleXi_ *a = GetArticle(n);
        if (!a) {
            absent = true;
            continue;
        }
        for (TAccrocheXi *h : FAccroches) h->Suppression(n, ContenuDe(a));
        // Noted once, before the first real deletion; a call that deletes nothing notes nothing.
        if (supprimes == 0) Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
        Noter(TypeOperationJournalXi::ojSuppression, n, ContenuDe(a));
        LibererLigne(a);
        ++supprimes;
    }
    SetResultatDernierAccesXi(absent ? -3 : 1);
    return supprimes;
}

void TCustomXi::Vider() {
    // Hooks get a single Vidage while the rows are still there, instead of one Suppression per
    // row.
    for (TAccrocheXi *h : FAccroches) h->Vidage();
    Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
    for (uint32_t i = 0; i < FNombreEmplacements; ++i) {
        TArticleXi_ *a = Emplacement(i);
        if (a->Numero == 0) continue;
        Noter(TypeOperationJournalXi::ojSuppression, a->Numero, ContenuDe(a));
        LibererLigne(a);
    }
    // LibererLigne has just listed each number as freed, but with no slots left none may remain:
    // the next number is FBase + 1 again.
    FLibres.clear();
    FNombreEmplacements = 0;
    FNombre = 0;
}

// The number lands in FLibres even if it was the highest; RestaurerEtat removes it when it lies
// above the saved slot count.
void TCustomXi::AnnulerCreation(uint32_t ANumero) {
    TArticleXi_ *a = GetArticle(ANumero);
    if (!a) return;
    for (TAccrocheXi *h : FAccroches) h->Suppression(ANumero, ContenuDe(a));
    LibererLigne(a);
}

void TCustomXi::RestaurerArticle(uint32_t ANumero, const void *ARecord) {
    if (void *c = Contenu(ANumero)) {
        for (TAccrocheXi *h : FAccroches) h->AvantModification(ANumero, c, ARecord);
        FDescription->Copier(c, ARecord);
        // False tells the hooks that the row already existed and was overwritten; OccuperLigne
        // passes true for a row put back.
        for (TAccrocheXi *h : FAccroches) h->ApresRestauration(ANumero, c, false);
        return;
    }
    // A row brought back above the slot count (after Vider, or rows given back from the
    // highest down) leaves the slots in between empty: they are freed numbers until the
    // header state is given back.
    const uint32_t i = ANumero - FBase - 1;
    // With base 0 and no slots, restoring number 3 first lists 1 and 2 as freed, then raises the
    // slot count to 3. Restoring 2 later takes it off the list.
    for (uint32_t k = FNombreEmplacements; k < i; ++k) FLibres.insert(FBase + k + 1);
    OccuperLigne(ANumero, ARecord, true);
}

bool TCustomXi::TesterValeursChamps(const void *) const {
    return true;
}

bool TCustomXi::EstModifiable(uint32_t) const {
    return true;
}

bool TCustomXi::EstSupprimable(uint32_t) const {
    return true;
}

bool TCustomXi::ResoudreDoublon(void *, TAccrocheXi *) {
    return false;
}

TEtatXi TCustomXi::SauverEtat() const {
    return TEtatXi{FNombre, FNombreEmplacements, FDernierIdent};
}

void TCustomXi::RestaurerEtat(const TEtatXi &AEtat) {
    // Overwrites the running count that the restored and cancelled rows have been adjusting.
    FNombre = AEtat.Nombre;
    FDernierIdent = AEtat.DernierIdent;
    // Once the rows have been given back, the slots above the saved count are empty and
    // their numbers are not freed numbers; slots below it that hold no row (a table
    // emptied, then its rows given back) are freed numbers again.
    for (uint32_t k = FNombreEmplacements; k < AEtat.NombreEmplacements; ++k)
        if (Emplacement(k)->Numero == 0) FLibres.insert(FBase + k + 1);
    // Example: 3 slots saved, row 4 created then cancelled. FLibres holds 4 and the count is 4;
    // both are undone here, and the next number is 4 by count, not by reuse.
    FNombreEmplacements = AEtat.NombreEmplacements;
    FLibres.erase(FLibres.upper_bound(FBase + FNombreEmplacements), FLibres.end());
}

// The table does not own this pointer: the hook must be withdrawn with RetirerAccroche before it
// is destroyed. Hooks are called in the order added.
void TCustomXi::AjouterAccroche(TAccrocheXi *AAccroche) {
    FAccroches.push_back(AAccroche);
}

void TCustomXi::AjouterAccrochePossedee(std::unique_ptr<TAccrocheXi> AAccroche) {
    AjouterAccroche(AAccroche.get());
    FAccrochesPossedees.push_back(std::move(AAccroche));
}

// Ends the calls only; a hook added through AjouterAccrochePossedee remains owned by the table.
void TCustomXi::RetirerAccroche(TAccrocheXi *AAccroche) {
    FAccroches.erase(std::remove(FAccroches.begin(), FAccroches.end(), AAccroche), FAccroches.end());
}

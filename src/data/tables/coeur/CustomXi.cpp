/*
 * Stores the rows of a table in aligned blocks of 256 slots, and carries out numbering, writes,
 * hook notices and rollback on them. Four structures describe the same slots and must move
 * together: the headers in the blocks, the flat array of records, the ordered set of freed numbers
 * and the counting tree behind the ranks. An ordinary write asks the hooks first, notes the
 * journal next, and only then touches the row. The rollback methods skip refusals and journal:
 * rows are given back first, then RestaurerEtat puts the header state back. During a grouped read,
 * creation notices may wait in a list, which the other writes empty before they act.
 */
#include "data/tables/coeur/CustomXi.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/types/InfoChamp.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <utility>

TAV_RESSOURCE(XiObj, RS_ArticleInexistant, "Article inexistant")

namespace {
// One value per thread, so an access on another thread cannot replace the result a caller is about
// to read.
thread_local int32_t GResultatDernierAcces = 0;
std::atomic<bool> GBaseDiagnostic{false};
std::atomic<uint32_t> GTablesCreees{0};
} // namespace

int32_t GetResultatDernierAccesXi() { return GResultatDernierAcces; }

void SetResultatDernierAccesXi(int32_t AResultat) { GResultatDernierAcces = AResultat; }

// Read only by the table constructor: tables that already exist keep the base they were given.
void TOptionsXi::SetBaseNumerosDiagnostic(bool AActive) { GBaseDiagnostic = AActive; }

bool TOptionsXi::BaseNumerosDiagnostic() { return GBaseDiagnostic; }

EExceptionArticleInexistant::EExceptionArticleInexistant(const QString &AMessage)
    : EExceptionSerialisable(AMessage) {}

// A nil table is accepted: the message then ends after the space and the table name stays empty.
EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi *ATable, uint32_t ANumero)
    : EExceptionSerialisable(ChargerChaineRessourceTraduite(XiObj_RS_ArticleInexistant) +
                             QLatin1Char(' ') + (ATable ? ATable->NomClasse() : QString())),
      FNomTable(ATable ? ATable->NomClasse() : QString()), FNumero(ANumero) {}

// Deserialiser reads in this same order: inherited part, table name, number. A field added to one
// must be added at the same place in the other.
void EExceptionArticleInexistant::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FNomTable);
    AFormateur->WriteCardinal(FNumero);
}

void EExceptionArticleInexistant::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FNomTable = AFormateur->ReadString();
    FNumero = AFormateur->ReadCardinal();
}

TClass TCustomXi::ClassType() {
    static const TMetaClasse c(u"TCustomXi", nullptr);
    return &c;
}

// FTaillePas rounds the row size up to its alignment so that every slot of a block is aligned: 20
// bytes aligned on 8 give (20 + 7) / 8 * 8 = 24. FContenus starts with one nil, so a read on a
// table without blocks already finds its out-of-range entry.
TCustomXi::TCustomXi(const QString &ANomClasse, const TDescriptionEnregistrement *AArticle)
    : FNomClasse(ANomClasse), FDescription(AArticle),
      FTaillePas(size_t(AArticle->TailleArticle + AArticle->Alignement - 1) /
                 size_t(AArticle->Alignement) * size_t(AArticle->Alignement)),
      FDecalageContenu(size_t(AArticle->OffsetContenu)), FBase(0), FContenus(1, nullptr) {
    // The rank advances even when the switch is off. With the switch on, the third table created
    // gets base 12000 and its first row is 12001.
    const uint32_t rang = GTablesCreees.fetch_add(1);
    if (GBaseDiagnostic) FBase = 10000 + 1000 * rang;
}

TCustomXi::~TCustomXi() {
    // An open level must not give rows back to a table that is gone.
    if (FJournal) FJournal->RetirerTable(*this);
    // Only a slot with a number holds a constructed record; the others are zeroed or already
    // released memory and must not be destroyed again. The hooks get no notice here, and the owned
    // ones are freed after this body, when the rows are gone.
    for (uint32_t i = 0; i < FNombreEmplacements; ++i) {
        TArticleXi_ *a = Emplacement(i);
        if (a->Numero != 0) FDescription->Detruire(ContenuDe(a));
    }
    for (uint8_t *b : FBlocs) LibererBloc(b);
    // The blank article lives in its own block, outside FBlocs, and its number 0 does not mean
    // that it holds no record.
    if (FArticleVide) {
        FDescription->Detruire(ContenuDe(reinterpret_cast<TArticleXi_ *>(FArticleVide)));
        LibererBloc(FArticleVide);
    }
}

const TInfosChamps &TCustomXi::GetInfosChamps() const {
    if (!FInfosChamps) FInfosChamps = std::make_unique<TInfosChamps>(FDescription->Info);
    return *FInfosChamps;
}

// Zeroed bytes make every new slot read as empty (Numero 0, Generation 0). No record is
// constructed here; OccuperLigne does it when the slot is taken.
uint8_t *TCustomXi::AllouerBloc(size_t ATaille) const {
    auto *b =
        static_cast<uint8_t *>(::operator new(ATaille, std::align_val_t(FDescription->Alignement)));
    std::memset(b, 0, ATaille);
    return b;
}

void TCustomXi::LibererBloc(uint8_t *ABloc) const {
    ::operator delete(ABloc, std::align_val_t(FDescription->Alignement));
}

TArticleXi_ *TCustomXi::ArticleAbsent(uint32_t ANumero, TypeModeAcces AMode) const {
    switch (AMode) {
    case TypeModeAcces::maNil: return nullptr;
    case TypeModeAcces::maExistant: throw EExceptionArticleInexistant(this, ANumero);
    default: break;
    }
    // Built at the first request and shared by later ones without being reset. It goes through
    // ValeursParDefaut, so it shows the fields a derived table pre-fills, while its header keeps
    // the number 0.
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

// A number given twice comes out twice.
TCardinalDynArray TCustomXi::NumerosExistants(const TCardinalDynArray &ANumeros) const {
    TCardinalDynArray r;
    for (uint32_t n : ANumeros)
        if (Existe(n)) r.append(n);
    return r;
}

int32_t TCustomXi::RangDeNumero(uint32_t ANumero) const {
    if (!Existe(ANumero)) return 0;
    // With base 0 and rows 1, 2 and 4 live, number 4 is slot 3; two live slots lie below it, so
    // its rank is 3.
    return VivantsAvant(ANumero - FBase - 1) + 1;
}

uint32_t TCustomXi::NumeroDeRangCreation(int32_t ARang) const {
    // Out of range, the ranks go on over the numbers that are not freed: below the first
    // row, and past the last slot.
    if (ARang <= 0) return FBase + uint32_t(ARang);
    // With base 0, five slots and four live rows, rank 5 gives 0 + 5 + 1 = 6, the number after the
    // last slot.
    if (ARang > FNombre) return FBase + FNombreEmplacements + uint32_t(ARang - FNombre);
    // Descent to the longest run of slots holding fewer than ARang live rows.
    const size_t taille = FVivants.size() - 1;
    // Rows 1, 2 and 4 live, rank 3: the steps down to 4 are refused because their nodes hold 3,
    // not fewer. Step 2 is taken (2 rows, 1 left to find), then step 1 (empty slot 2), so avant is
    // 3 and the result is number 4. The strict comparison is what stops the run just before the
    // wanted row.
    size_t avant = 0;
    int32_t reste = ARang;
    for (size_t pas = std::bit_floor(taille); pas > 0; pas >>= 1)
        if (avant + pas <= taille && FVivants[avant + pas] < reste) {
            avant += pas;
            reste -= FVivants[avant];
        }
    return FBase + uint32_t(avant) + 1;
}

// Adding the lowest set bit climbs to each node that covers the slot: slot 4 updates nodes 5, 6,
// 8, 16 and so on, up to the size of the tree.
void TCustomXi::CompterVivant(uint32_t AIndice, int32_t ADelta) {
    for (size_t k = size_t(AIndice) + 1; k < FVivants.size(); k += k & (~k + 1))
        FVivants[k] += ADelta;
}

int32_t TCustomXi::VivantsAvant(uint32_t AIndice) const {
    int32_t s = 0;
    // Clearing the lowest set bit moves to the run just before: for index 6, node 6 (slots 4 and
    // 5), then node 4 (slots 0 to 3).
    for (size_t k = AIndice; k > 0; k &= k - 1) s += FVivants[k];
    return s;
}

void TCustomXi::EtendreVivants() {
    // Node 0 is a filler, since the nodes count from 1.
    if (FVivants.empty()) FVivants.push_back(0);
    // The new slots are empty: a new node sums the counted slots it covers.
    const size_t fin = FVivants.size() + KArticlesParBloc;
    // Zeros would not do: when the second block arrives, node 512 covers slots 0 to 511 and must
    // start with the live rows of the first block. Ascending order matters, because each sum reads
    // nodes pushed just before.
    for (size_t k = FVivants.size(); k < fin; ++k)
        FVivants.push_back(VivantsAvant(uint32_t(k - 1)) -
                           VivantsAvant(uint32_t(k - (k & (~k + 1)))));
}

void *TCustomXi::AllouerEnregistrement() const { return FDescription->Allouer(); }

void TCustomXi::LibererEnregistrement(void *ARecord) const { FDescription->Liberer(ARecord); }

void TCustomXi::InitialiserArticle(void *ARecord) const { ValeursParDefaut(ARecord); }

void TCustomXi::ValeursParDefaut(void *ARecord) const { FDescription->Vider(ARecord); }

// The lowest freed number is taken first: with 2 and 4 freed, the next row is 2. The set is only
// read here; the number leaves it in PreparerEmplacement.
uint32_t TCustomXi::ProchainNumero() const {
    return FLibres.empty() ? FBase + FNombreEmplacements + 1 : *FLibres.begin();
}

TArticleXi_ *TCustomXi::PreparerEmplacement(uint32_t ANumero) {
    const uint32_t i = ANumero - FBase - 1;
    if (i < FNombreEmplacements) {
        FLibres.erase(ANumero);
    } else {
        // One block is enough: a creation takes at most the next slot, and a row given back finds
        // its old block, as blocks are freed only with the table.
        if ((i >> KDecalageBloc) >= FBlocs.size()) {
            FBlocs.push_back(AllouerBloc(FTaillePas * KArticlesParBloc));
            // The size stays one above the slots of the blocks (1, 257, 513 ...), which keeps the
            // final nil for out-of-range reads.
            FContenus.resize(FContenus.size() + KArticlesParBloc, nullptr);
            EtendreVivants();
        }
        // Does nothing for a creation, where i equals the slot count. It serves a row given back
        // higher up, whose skipped slots enter the flat array as their headers say.
        for (uint32_t k = FNombreEmplacements; k < i; ++k) ReporterEmplacement(k);
        FNombreEmplacements = i + 1;
    }
    return Emplacement(i);
}

uint32_t TCustomXi::CreerArticle(const void *ARecord) {
    // The number is only proposed at this point. A refusal leaves no trace in the rows, the freed
    // numbers or the journal.
    const uint32_t n = ProchainNumero();
    // A hook that defers its notices accepts every creation.
    for (TAccrocheXi *h : FLecturesGroupees > 0 ? FAccrochesImmediates : FAccroches)
        if (!h->AccepterCreation(n, ARecord)) {
            SetResultatDernierAccesXi(KStatutCreationRefusee);
            return 0;
        }
    // The header state must be noted before OccuperLigne changes the row count and the slot count.
    Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
    Noter(TypeOperationJournalXi::ojCreation, n, nullptr);
    OccuperLigne(n, ARecord, false);
    SetResultatDernierAccesXi(KStatutTrouve);
    return n;
}

void TCustomXi::OccuperLigne(uint32_t ANumero, const void *ARecord, bool ARestauration) {
    TArticleXi_ *a = PreparerEmplacement(ANumero);
    void *c = ContenuDe(a);
    // The slot holds raw or released memory, and Copier assigns to a managed record, so a live
    // record must be there first.
    FDescription->Construire(c);
    FDescription->Copier(c, ARecord);
    a->Numero = ANumero;
    // Never reset when the slot is freed, which is how a walk recognises a new row under an old
    // number.
    ++a->Generation;
    FContenus[ANumero - FBase - 1] = c;
    ++FNombre;
    CompterVivant(ANumero - FBase - 1, 1);
    // The row is complete and counted by now, so a hook may read it through the table. A row given
    // back skips this branch even during a grouped read: every hook is told at once, deferring
    // ones included.
    if (FLecturesGroupees > 0 && !ARestauration) {
        // Noted before the other hooks run, so that one reading a deferring hook finds it.
        if (!FAccrochesDifferees.empty()) FCreationsDifferees.push_back(ANumero);
        for (TAccrocheXi *h : FAccrochesImmediates) h->Creation(ANumero, c);
        return;
    }
    RattraperCreationsDifferees();
    for (TAccrocheXi *h : FAccroches)
        ARestauration ? h->ApresRestauration(ANumero, c, true) : h->Creation(ANumero, c);
}

void TCustomXi::DebuterLectureGroupee() {
    // Only the outermost call asks the hooks whether they defer; the answer holds until the hooks
    // are sorted again.
    if (FLecturesGroupees++ == 0) RepartirAccroches();
}

void TCustomXi::TerminerLectureGroupee() {
    // An end without a matching start is ignored, so the depth cannot go below zero.
    if (FLecturesGroupees == 0) return;
    RattraperCreationsDifferees();
    if (--FLecturesGroupees > 0) return;
    FAccrochesImmediates.clear();
    FAccrochesDifferees.clear();
    FDifferesLivres.clear();
    // The swap returns the memory of a list that may have grown to the size of the table; clear
    // would keep it.
    std::vector<uint32_t>().swap(FCreationsDifferees);
}

void TCustomXi::RepartirAccroches() {
    // Owed rows go out under the old split, because FDifferesLivres follows the positions of
    // FAccrochesDifferees and is about to restart from zero.
    RattraperCreationsDifferees();
    FAccrochesImmediates.clear();
    FAccrochesDifferees.clear();
    for (TAccrocheXi *h : FAccroches)
        (h->DiffereCreations() ? FAccrochesDifferees : FAccrochesImmediates).push_back(h);
    FDifferesLivres.assign(FAccrochesDifferees.size(), 0);
}

void TCustomXi::LivrerCreationsDifferees() {
    // Emptied first: a hook that reads the table meanwhile finds nothing left to hand over.
    std::vector<uint32_t> numeros;
    numeros.swap(FCreationsDifferees);
    const std::span<const uint32_t> tous(numeros.data(), numeros.size());
    for (size_t i = 0; i < FAccrochesDifferees.size(); ++i) {
        // With ten rows noted, a hook that already took four gets the last six, and one that took
        // all ten is not called.
        const size_t livres = std::exchange(FDifferesLivres[i], 0);
        if (livres < tous.size()) FAccrochesDifferees[i]->CreationsDifferees(tous.subspan(livres));
    }
    numeros.clear();
    // Reuses the buffer for the next rows, unless a hook created some during the delivery; those
    // must stay in the new list.
    if (FCreationsDifferees.empty()) FCreationsDifferees.swap(numeros);
}

// The list itself is kept, since the other deferring hooks may still be owed its rows; only this
// hook's mark moves.
void TCustomXi::LivrerCreationsDifferees(TAccrocheXi &AAccroche) {
    const auto h = std::find(FAccrochesDifferees.begin(), FAccrochesDifferees.end(), &AAccroche);
    if (h == FAccrochesDifferees.end()) return;
    size_t &livres = FDifferesLivres[size_t(h - FAccrochesDifferees.begin())];
    // The mark moves before the call, so a hook that asks again while handling its rows does not
    // receive them twice.
    const size_t debut = std::exchange(livres, FCreationsDifferees.size());
    // A copy: the hook may create rows of its table meanwhile.
    if (debut < FCreationsDifferees.size()) {
        const std::vector<uint32_t> numeros(FCreationsDifferees.begin() + std::ptrdiff_t(debut),
                                            FCreationsDifferees.end());
        AAccroche.CreationsDifferees(std::span<const uint32_t>(numeros.data(), numeros.size()));
    }
}

bool TCustomXi::ModifierArticle(uint32_t ANumero, const void *ARecord) {
    void *c = Contenu(ANumero);
    if (!c) {
        SetResultatDernierAccesXi(KStatutEcritureAbsent);
        return false;
    }
    // A deferring hook must know the row was created before it is asked about its change.
    RattraperCreationsDifferees();
    for (TAccrocheXi *h : FAccroches)
        if (!h->AccepterModification(ANumero, c, ARecord)) {
            SetResultatDernierAccesXi(KStatutEcritureRefusee);
            return false;
        }
    // Noted after the last acceptance, so a refused change leaves no before-image. No header state
    // is noted, because count and slots stay as they are.
    Noter(TypeOperationJournalXi::ojModification, ANumero, c);
    // The record still holds the old content here. All hooks get this notice before the copy, and
    // all get the next one after it.
    for (TAccrocheXi *h : FAccroches) h->AvantModification(ANumero, c, ARecord);
    FDescription->Copier(c, ARecord);
    for (TAccrocheXi *h : FAccroches) h->ApresModification(ANumero, c);
    SetResultatDernierAccesXi(KStatutTrouve);
    return true;
}

void TCustomXi::ViderEmplacement(TArticleXi_ *AArticle) {
    // The number is read before it is cleared, as the flat array and the freed set both need it.
    // Generation stays in the header.
    const uint32_t n = AArticle->Numero;
    FDescription->Detruire(ContenuDe(AArticle));
    AArticle->Numero = 0;
    FContenus[n - FBase - 1] = nullptr;
    FLibres.insert(n);
    --FNombre;
}

void TCustomXi::LibererLigne(TArticleXi_ *AArticle) {
    // Taken first, because ViderEmplacement sets the number to 0.
    const uint32_t i = AArticle->Numero - FBase - 1;
    ViderEmplacement(AArticle);
    CompterVivant(i, -1);
}

int32_t TCustomXi::SupprimerNumeros(const uint32_t *ANumeros, int32_t ANombre) {
    RattraperCreationsDifferees();
    int32_t supprimes = 0;
    bool absent = false;
    for (int32_t k = 0; k < ANombre; ++k) {
        const uint32_t n = ANumeros[k];
        // Looked up at each turn, so a number listed twice is absent the second time: with 3 and 7
        // live, the list 3, 3, 7 deletes two rows and still ends with KStatutSuppressionAbsent.
        TArticleXi_ *a = GetArticle(n);
        if (!a) {
            absent = true;
            continue;
        }
        for (TAccrocheXi *h : FAccroches) h->Suppression(n, ContenuDe(a));
        // Once per call, before the first row goes; a list without live numbers notes nothing.
        if (supprimes == 0) Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
        Noter(TypeOperationJournalXi::ojSuppression, n, ContenuDe(a));
        LibererLigne(a);
        ++supprimes;
    }
    SetResultatDernierAccesXi(absent ? KStatutSuppressionAbsent : KStatutTrouve);
    return supprimes;
}

void TCustomXi::Vider() {
    // The rows go: nothing is left to hand over.
    FCreationsDifferees.clear();
    std::fill(FDifferesLivres.begin(), FDifferesLivres.end(), 0);
    for (TAccrocheXi *h : FAccroches) h->Vidage();
    Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
    for (uint32_t i = 0; i < FNombreEmplacements; ++i) {
        TArticleXi_ *a = Emplacement(i);
        if (a->Numero == 0) continue;
        // Each row is journalled as a deletion, so a rollback can bring the whole table back.
        Noter(TypeOperationJournalXi::ojSuppression, a->Numero, ContenuDe(a));
        ViderEmplacement(a);
    }
    // ViderEmplacement leaves the tree alone, and one fill replaces an update per row. The numbers
    // it put in the freed set are dropped too, since numbering restarts at the base + 1. The
    // blocks stay for reuse, and FDernierIdent is not touched here.
    std::fill(FVivants.begin(), FVivants.end(), 0);
    FLibres.clear();
    FNombreEmplacements = 0;
    FNombre = 0;
}

void TCustomXi::AnnulerCreation(uint32_t ANumero) {
    RattraperCreationsDifferees();
    TArticleXi_ *a = GetArticle(ANumero);
    if (!a) return;
    // The hooks hear of an ordinary deletion, while the record can still be read.
    for (TAccrocheXi *h : FAccroches) h->Suppression(ANumero, ContenuDe(a));
    LibererLigne(a);
}

void TCustomXi::RestaurerArticle(uint32_t ANumero, const void *ARecord) {
    RattraperCreationsDifferees();
    if (void *c = Contenu(ANumero)) {
        for (TAccrocheXi *h : FAccroches) h->AvantModification(ANumero, c, ARecord);
        FDescription->Copier(c, ARecord);
        for (TAccrocheXi *h : FAccroches) h->ApresRestauration(ANumero, c, false);
        return;
    }
    // A row brought back above the slot count (after Vider, or rows given back from the
    // highest down) leaves the slots in between empty: they are freed numbers until the
    // header state is given back.
    const uint32_t i = ANumero - FBase - 1;
    // With base 0, giving back row 4 first after Vider frees 1, 2 and 3; each leaves the set again
    // if its own row comes back.
    for (uint32_t k = FNombreEmplacements; k < i; ++k) FLibres.insert(FBase + k + 1);
    OccuperLigne(ANumero, ARecord, true);
}

bool TCustomXi::TesterValeursChamps(const void *) const { return true; }

bool TCustomXi::EstModifiable(uint32_t) const { return true; }

bool TCustomXi::EstSupprimable(uint32_t) const { return true; }

bool TCustomXi::ResoudreConflitCle(void *, TAccrocheXi *) { return false; }

TEtatXi TCustomXi::SauverEtat() const {
    return TEtatXi{FNombre, FNombreEmplacements, FDernierIdent};
}

void TCustomXi::RestaurerEtat(const TEtatXi &AEtat) {
    RattraperCreationsDifferees();
    // Counters only: neither the rows nor the tree are rebuilt here, so the rows must have been
    // given back before this call.
    FNombre = AEtat.Nombre;
    FDernierIdent = AEtat.DernierIdent;
    // Once the rows have been given back, the slots above the saved count are empty and
    // their numbers are not freed numbers; slots below it that hold no row (a table
    // emptied, then its rows given back) are freed numbers again.
    for (uint32_t k = FNombreEmplacements; k < AEtat.NombreEmplacements; ++k) {
        if (Emplacement(k)->Numero == 0) FLibres.insert(FBase + k + 1);
        ReporterEmplacement(k);
    }
    for (uint32_t k = AEtat.NombreEmplacements; k < FNombreEmplacements; ++k)
        FContenus[k] = nullptr;
    FNombreEmplacements = AEtat.NombreEmplacements;
    // In the other direction, with a saved count of 4 and rows 5 and 6 cancelled, 5 and 6 leave
    // the set; otherwise they would count as freed numbers above the last slot.
    FLibres.erase(FLibres.upper_bound(FBase + FNombreEmplacements), FLibres.end());
}

void TCustomXi::AjouterAccroche(TAccrocheXi *AAccroche) {
    // Rows created before the registration go to the earlier hooks only; the new one is not told
    // of them.
    RattraperCreationsDifferees();
    FAccroches.push_back(AAccroche);
    if (FLecturesGroupees > 0) RepartirAccroches();
}

void TCustomXi::AjouterAccrochePossedee(std::unique_ptr<TAccrocheXi> AAccroche) {
    AjouterAccroche(AAccroche.get());
    FAccrochesPossedees.push_back(std::move(AAccroche));
}

// An owned hook is only unregistered: FAccrochesPossedees keeps it until the table is destroyed.
void TCustomXi::RetirerAccroche(TAccrocheXi *AAccroche) {
    // The hook may be going: the rows owed are handed to the others only.
    const auto retirer = [AAccroche](std::vector<TAccrocheXi *> &AListe) {
        AListe.erase(std::remove(AListe.begin(), AListe.end(), AAccroche), AListe.end());
    };
    retirer(FAccroches);
    retirer(FAccrochesImmediates);
    if (const auto h = std::find(FAccrochesDifferees.begin(), FAccrochesDifferees.end(), AAccroche);
        h != FAccrochesDifferees.end()) {
        // The mark goes first, while the iterator still gives its position; the two lists must
        // stay aligned.
        FDifferesLivres.erase(FDifferesLivres.begin() + (h - FAccrochesDifferees.begin()));
        FAccrochesDifferees.erase(h);
    }
    RattraperCreationsDifferees();
}

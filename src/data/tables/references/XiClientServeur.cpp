#include "data/tables/references/XiClientServeur.h"

#include "core/types/InfoChamp.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"

#include <array>
#include <cstring>

// One record of the table, kept to number a creation without touching the caller's.
class TXiClientServeur_::TTamponEnregistrement {
public:
    explicit TTamponEnregistrement(const TCustomXi &ATable)
        : FTable(ATable), FRecord(ATable.AllouerEnregistrement()) {}
    ~TTamponEnregistrement() { FTable.LibererEnregistrement(FRecord); }
    TTamponEnregistrement(const TTamponEnregistrement &) = delete;
    TTamponEnregistrement &operator=(const TTamponEnregistrement &) = delete;

    const TCustomXi &FTable;
    void *FRecord;
    bool FOccupe = false;
};

namespace {

// The list of one number that a checked write hands to its notices, taken from the thread's
// few kept lists, one per nesting level (a listener may write the table again): a write of
// one row then allocates no list. A listener that keeps a copy shares the list, and the next
// number written into it separates the two.
class TUnNumero {
public:
    explicit TUnNumero(uint32_t ANumero) {
        if (Niveau() < qsizetype(Listes().size()))
            FListe = &Listes()[size_t(Niveau())];
        else
            FListe = &FPropre;
        ++Niveau();
        if (FListe->size() != 1) FListe->resize(1);
        (*FListe)[0] = ANumero;
    }
    ~TUnNumero() { --Niveau(); }
    TUnNumero(const TUnNumero &) = delete;
    TUnNumero &operator=(const TUnNumero &) = delete;
    const TCardinalDynArray &Liste() const { return *FListe; }

private:
    static std::array<TCardinalDynArray, 8> &Listes() {
        thread_local std::array<TCardinalDynArray, 8> listes;
        return listes;
    }
    static qsizetype &Niveau() {
        thread_local qsizetype niveau = 0;
        return niveau;
    }
    TCardinalDynArray *FListe;
    TCardinalDynArray FPropre;
};

// The index "ident": the descriptions of its key field like any index, but a comparison
// of the Cardinal in place whatever the field's comparer, since stored reading looks every
// reference up here; its entries keep the identifiers beside them.
class TIndexIdentXi : public TIndexComparaison_ {
public:
    static TIndexComparaison_ *Creer(TCustomXi &ATable, int32_t AOffset, bool AUnique) {
        const TComparateurChamps c = TComparateurChamps::CreerDepuisChamps(
            {QStringLiteral("ident")}, ATable.GetInfosChamps());
        return Enregistrer(new TIndexIdentXi(ATable, TAuxDeclIndex::Unique(AUnique),
                                             ComparaisonCardinal(AOffset), {}, c));
    }

private:
    using TIndexComparaison_::TIndexComparaison_;
};

// Marks the table's creation copy as in use for the time of one creation.
class TUsageTampon {
public:
    explicit TUsageTampon(bool &AOccupe) : FOccupe(AOccupe) { FOccupe = true; }
    ~TUsageTampon() { FOccupe = false; }
    TUsageTampon(const TUsageTampon &) = delete;
    TUsageTampon &operator=(const TUsageTampon &) = delete;

private:
    bool &FOccupe;
};
} // namespace

TXiClientServeur_::TXiClientServeur_(const QString &ANomClasse,
                                     const TDescriptionEnregistrement *AArticle,
                                     TypeModeIndexation AModeIdent)
    : TXiCourant(ANomClasse, AArticle), FModeIdent(AModeIdent),
      FReferencements(std::make_unique<TReferencementsXi>(*this)) {
    const TInfoChamp *c = GetInfosChamps().GetInfoChamp(QStringLiteral("Ident"));
    if (c && !c->FParent && c->Info && c->Kind == TypeKind::tkInteger &&
        c->Info->Ordinal == TypeOrdinal::otULong)
        FOffsetIdent = c->FOffset;
    FDernierIdent = 0;
    if (FModeIdent != TypeModeIndexation::modeNonIndexe)
        DeclarerIndexIdent(FModeIdent == TypeModeIndexation::modeUnique);
}

// The references point into other tables' lists: they go before the rows and indexes.
TXiClientServeur_::~TXiClientServeur_() {
    if (FNotification) FNotification->OublierTable(*this);
    FReferencements.reset();
}

// --- identifiers ---

TIndexComparaison_ *TXiClientServeur_::DeclarerIndexIdent(bool AUnique) {
    if (!AIdents()) return nullptr;
    if (FIndexIdent) return FIndexIdent;
    FIndexIdent = NoterIndex(TIndexIdentXi::Creer(*this, FOffsetIdent, AUnique));
    return FIndexIdent;
}

void TXiClientServeur_::AjusterDernierIdent(uint32_t AIdent) {
    if (AIdent <= FDernierIdent) return;
    Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
    FDernierIdent = AIdent;
}

void TXiClientServeur_::SetDernierIdent(uint32_t AIdent) {
    if (AIdent == FDernierIdent) return;
    Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
    FDernierIdent = AIdent;
}

uint32_t TXiClientServeur_::IdentDe(const void *ARecord) const {
    if (!AIdents() || !ARecord) return 0;
    uint32_t r;
    std::memcpy(&r, static_cast<const uint8_t *>(ARecord) + FOffsetIdent, sizeof r);
    return r;
}

void TXiClientServeur_::SetIdentDe(void *ARecord, uint32_t AIdent) const {
    if (!AIdents() || !ARecord) return;
    std::memcpy(static_cast<uint8_t *>(ARecord) + FOffsetIdent, &AIdent, sizeof AIdent);
}

const void *TXiClientServeur_::CleIdent(uint32_t AIdent) const {
    // The ident index compares the identifier field only; the other bytes stay zero.
    if (!FCleIdent)
        const_cast<TXiClientServeur_ *>(this)->FCleIdent =
            std::make_unique<uint64_t[]>((size_t(TailleEnregistrement()) + 7) / 8);
    void *cle = FCleIdent.get();
    SetIdentDe(cle, AIdent);
    return cle;
}

uint32_t TXiClientServeur_::NumeroDeIdent(uint32_t AIdent) const {
    if (AIdent == 0 || !FIndexIdent) return 0;
    return FIndexIdent->NumeroDeCle(CleIdent(AIdent));
}

uint32_t TXiClientServeur_::IdentDeNumero(uint32_t ANumero) const {
    // Without the ident index an identifier leads nowhere: neither direction answers.
    if (!FIndexIdent) return 0;
    return IdentDe(Contenu(ANumero));
}

uint32_t TXiClientServeur_::NumeroDeIdentObligatoire(uint32_t AIdent) const {
    if (AIdent == 0) return 0;
    const uint32_t n = NumeroDeIdent(AIdent);
    if (n == 0) throw EExceptionArticleInexistant(this, AIdent);
    return n;
}

uint32_t TXiClientServeur_::IdentDeNumeroObligatoire(uint32_t ANumero) const {
    if (ANumero == 0) return 0;
    VerifierExistence(ANumero);
    return IdentDeNumero(ANumero);
}

namespace {
// The temporary rows of a trial take their identifiers from the top of the range, counting
// down (calc/analyse/CoursVolatils.h): they never raise the counter, which would otherwise
// hand the next real row the identifier past the top, 0.
constexpr uint32_t IdentTemporaireRangeMin = 4294867296u;
} // namespace

uint32_t TXiClientServeur_::CreerArticle(const void *ARecord) {
    const uint32_t n = TXiCourant::CreerArticle(ARecord);
    // The header state was journalled by the creation itself.
    if (n != 0 && AIdents()) {
        const uint32_t ident = IdentDe(Contenu(n));
        if (ident < IdentTemporaireRangeMin) FDernierIdent = std::max(FDernierIdent, ident);
    }
    return n;
}

void TXiClientServeur_::RestaurerEtat(const TEtatXi &AEtat) { TXiCourant::RestaurerEtat(AEtat); }

// --- checked writes ---

void TXiClientServeur_::Notifier(TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                                 const void *ARecords) {
    FNotification->Notifier(*this, AOperation, ANumeros, ARecords);
}

uint32_t TXiClientServeur_::Creer(const void *ARecord) {
    FReferencements->VerifierCreation(ARecord);

    if (!FTampon) FTampon = std::make_unique<TTamponEnregistrement>(*this);
    std::unique_ptr<TTamponEnregistrement> propre;
    TTamponEnregistrement *tampon = FTampon.get();
    if (tampon->FOccupe) {
        propre = std::make_unique<TTamponEnregistrement>(*this);
        tampon = propre.get();
    }
    TUsageTampon usage(tampon->FOccupe);
    void *r = tampon->FRecord;
    Description()->Copier(r, ARecord);

    const uint32_t identAvant = FDernierIdent;
    const uint32_t ident = identAvant + 1;
    if (AIdents()) {
        Noter(TypeOperationJournalXi::ojEtat, 0, nullptr);
        FDernierIdent = ident;
        SetIdentDe(r, ident);
    }
    // Given back only while no other creation (a listener's) took one since.
    const auto rendreIdent = [&] {
        if (AIdents() && FDernierIdent == ident) FDernierIdent = identAvant;
    };
    uint32_t n = 0;
    try {
        if (Ecoute()) {
            // The number is not known yet: the notice carries 0 with the record, which the
            // listener may change: its references are checked again, the identifier stays.
            Notifier(cNotifAvantCreation, TCardinalDynArray{0}, r);
            FReferencements->VerifierCreation(r);
            SetIdentDe(r, ident);
        }
        n = CreerArticle(r);
    } catch (...) {
        rendreIdent();
        throw;
    }
    if (n == 0) {
        rendreIdent();
        throw EExceptionCreationImpossible(NomClasse());
    }
    if (Ecoute()) Notifier(cNotifApresCreation, TUnNumero(n).Liste());
    if (FPersistance) FPersistance->ApresCreationXi(n);
    return n;
}

void TXiClientServeur_::Modifier(uint32_t ANumero, const void *ARecord, bool ANotifier) {
    const void *ancien = Contenu(ANumero);
    if (!ancien) throw EExceptionArticleInexistant(this, ANumero);
    // A row edited in place has no old values left to compare: every reference is checked.
    if (ARecord == ancien)
        FReferencements->VerifierCreation(ARecord);
    else
        FReferencements->VerifierModification(ancien, ARecord);
    if (AIdents() && IdentDe(ARecord) != IdentDe(ancien)) throw EExceptionModificationIdent();
    const bool notifier = ANotifier && Ecoute();
    if (notifier) Notifier(cNotifAvantModification, TUnNumero(ANumero).Liste(), ARecord);
    if (!ModifierArticle(ANumero, ARecord)) throw EExceptionModificationImpossible(NomClasse());
    if (notifier && Ecoute()) Notifier(cNotifApresModification, TUnNumero(ANumero).Liste());
    if (FPersistance) FPersistance->ApresModificationXi(ANumero);
}

void TXiClientServeur_::Supprimer(const TCardinalDynArray &ANumeros, bool) {
    FReferencements->VerifierSuppression(ANumeros);
    TCardinalDynArray notifies;
    const bool notifier = Ecoute();
    if (notifier) {
        for (uint32_t n : ANumeros)
            if (Existe(n) && !notifies.contains(n)) notifies.append(n);
        Notifier(cNotifAvantSuppression, notifies);
    }
    if (FPersistance) FPersistance->AvantSuppressionXi(ANumeros);
    SupprimerNumeros(ANumeros);
    if (notifier && Ecoute()) Notifier(cNotifApresSuppression, notifies);
}

void TXiClientServeur_::VerifierReferencements(const void *ARecord) const {
    FReferencements->VerifierCreation(ARecord);
}

// --- declarations ---

void TXiClientServeur_::DeclarerReferencements() {}

void TXiClientServeur_::DeclarerValeursInterdites() {
    FReferencements->ReinitialiserValeursInterdites();
}

void TXiClientServeur_::DefinirBase(TBaseXi *ABase) { FBaseXi = ABase; }

void TXiClientServeur_::DeclarerReferencement(const QStringList &AChamps, TXiClientServeur_ *ACible,
                                              bool ANullAutorise) {
    FReferencements->DeclarerReferencement(AChamps, ACible, ANullAutorise);
}

void TXiClientServeur_::DeclarerReferencementParIdent(const QStringList &AChamps,
                                                      TXiClientServeur_ *ACible,
                                                      bool ANullAutorise) {
    FReferencements->DeclarerReferencementParIdent(AChamps, ACible, ANullAutorise);
}

void TXiClientServeur_::DeclarerReferencementParGenre(const TInfoType *AGenre, bool AParIdent,
                                                      const QStringList &AChamps,
                                                      const QString &AChampGenre,
                                                      bool ANullAutorise,
                                                      const QList<int32_t> &AGenresAdmis) {
    FReferencements->DeclarerReferencementParGenre(AGenre, AParIdent, AChamps, AChampGenre,
                                                   ANullAutorise, AGenresAdmis);
}

bool TXiClientServeur_::EstReferenceHorsTable(uint32_t ANumero,
                                              const TXiClientServeur_ &ATable) const {
    return FReferencements->EstReferenceHorsTable(ANumero, ATable);
}

void TXiClientServeur_::DeclarerValeurInterdite(const QString &AChamp, uint32_t AValeur) {
    FReferencements->DeclarerValeurInterdite(AChamp, AValeur);
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(const QString &AChamp, int32_t AGenre,
                                                        uint32_t AValeur) {
    FReferencements->DeclarerValeurInterditeParGenre(AChamp, AGenre, AValeur);
}

// --- sorted keys ---

TIndexComparaison_ *TXiClientServeur_::PremiereCleUnique() const {
    for (TIndexComparaison_ *i : FIndexTries)
        if (i != FIndexIdent && i->EstUnique()) return i;
    return nullptr;
}

/*
 * Turns changes of a base into command elements in its file and keeps its modified flag, both
 * following the transactions of the in-memory store. A change enters through
 * EnregistrerModificationArticle or EnregistrerModificationParametre, is serialised at once by
 * ElementCommande, then waits in a TInfosCommandesNet attached to the current level. Commits move
 * the records outwards until no level encloses them, when EcrireJournal writes them;
 * TInfosModificationNet travels the same way for the flag. The store exists only after
 * AffecterBaseXi, and without it changes count as made outside any transaction.
 */
#include "data/fichier/NetBaseTrans.h"

#include "data/fichier/CommandesNet.h"
#include "data/fichier/FichierReseau.h"
#include "data/fichier/NetFormatter.h"

#include "data/net/NetException.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include "core/serialisation/Flux.h"

#include <memory>

namespace {

constexpr const char *NomInfos = "CommandesNet";

// The records of one open level, until it ends.
class TInfosCommandesNet : public TInfosTransactionSupplementaire {
public:
    explicit TInfosCommandesNet(TNetBaseTrans *ABase)
        : TInfosTransactionSupplementaire(QLatin1String(NomInfos)), FBase(ABase) {}
    QList<TEnregistrementCommande> Enregistrements;

    // Finds the record list of ANiveau or attaches an empty one, so a level gathers its records in
    // one list, in the order of the changes.
    static TInfosCommandesNet &De(ITransactionBase &ANiveau, TNetBaseTrans *ABase) {
        if (auto *i = ANiveau.TrouverInfosTransactionSupplementaire(QLatin1String(NomInfos)))
            return static_cast<TInfosCommandesNet &>(*i);
        auto infos = std::make_unique<TInfosCommandesNet>(ABase);
        // The reference is taken before the move: afterwards infos is null, while the object stays
        // at the same address under its new owner.
        TInfosCommandesNet &r = *infos;
        ANiveau.AjouterInfosTransactionSupplementaire(std::move(infos));
        return r;
    }
    // The level is closed: the enclosing one, when there is one, is the store's current level.
    void Commit() override {
        // The inner records go after those the enclosing level already holds: 2 recorded outside,
        // then 3 inside, leave 5 in the order they were made.
        if (const TPtr<ITransactionBase> englobante = FBase->Stockage()->GetTransactionCourante())
            De(*englobante, FBase).Enregistrements += Enregistrements;
        else
            FBase->EcrireJournal(Enregistrements);
        TInfosTransactionSupplementaire::Commit();
    }
    void Rollback(TypeCasSimuRollback) override { Enregistrements.clear(); }

private:
    TNetBaseTrans *FBase;
};

// That a level changed the base: the outermost commit makes the base modified, a rollback
// forgets it.
class TInfosModificationNet : public TInfosTransactionSupplementaire {
public:
    explicit TInfosModificationNet(TNetBaseTrans *ABase)
        : TInfosTransactionSupplementaire(QLatin1String(NomInfosModification)), FBase(ABase) {}

    // One note per level is enough, however many changes the level makes.
    static void Noter(ITransactionBase &ANiveau, TNetBaseTrans *ABase) {
        if (!ANiveau.TrouverInfosTransactionSupplementaire(QLatin1String(NomInfosModification)))
            ANiveau.AjouterInfosTransactionSupplementaire(
                std::make_unique<TInfosModificationNet>(ABase));
    }
    void Commit() override {
        if (const TPtr<ITransactionBase> englobante = FBase->Stockage()->GetTransactionCourante())
            Noter(*englobante, FBase);
        else
            FBase->SetModifiee(true);
        TInfosTransactionSupplementaire::Commit();
    }
    // Nothing to undo: the flag is set only by a commit with no enclosing level, so a rolled back
    // level has not touched it.
    void Rollback(TypeCasSimuRollback) override {}

private:
    static constexpr const char *NomInfosModification = "ModificationNet";
    TNetBaseTrans *FBase;
};

} // namespace

TNetBaseTrans::TNetBaseTrans() = default;

void TNetBaseTrans::NoterModification() {
    // Changes made while the base is loading or reading come from the file, so they leave the flag
    // alone.
    if (AEtat(EtatNetBaseChargement) || AEtat(EtatNetBaseLecture)) return;
    if (const TPtr<ITransactionBase> niveau =
            FStockage ? FStockage->GetTransactionCourante() : TPtr<ITransactionBase>())
        TInfosModificationNet::Noter(*niveau, this);
    else
        SetModifiee(true);
}

void TNetBaseTrans::Destroy() {
    FStockage = TPtr<TBaseTransMemoire>();
    TNetBase::Destroy();
}

bool TNetBaseTrans::TrouverInterface(const TGUID &AIID, void **AObj) {
    // Asked first, so that the store answers for IBaseTrans once it exists; before that, the
    // request falls through to the line below.
    if (AIID == IBaseTrans::IID && FStockage) return FStockage->TrouverInterface(AIID, AObj);
    return TNetBase::TrouverInterface(AIID, AObj) ||
           TrouverDansListe<TNetBaseTrans, IControleBase>(this, AIID, AObj);
}

void TNetBaseTrans::AffecterBaseXi(TBaseXi *ABaseXi) {
    TNetBase::AffecterBaseXi(ABaseXi);
    FStockage = Creer<TBaseTransMemoire>(ABaseXi);
}

bool TNetBaseTrans::Enregistre() const {
    // Replayed commands change the tables without their persistence hooks; the reading states
    // cover the rest of a reading.
    return FJournal && FichierNetBase() && !AEtat(EtatNetBaseChargement) &&
           !AEtat(EtatNetBaseLecture);
}

QByteArray TNetBaseTrans::ElementCommande(IInterface *ACommande) const {
    const TClasseNetFormatter *classe =
        ListeNetFormatterClass() ? ListeNetFormatterClass()->GetClasseEcriture() : nullptr;
    if (!classe) return {};
    TMemoryStream flux;
    const TObjetPossede<TNetFormatter> f = classe->Creer(&flux, nullptr);
    f->SetContexte(TPtr<IInterface>(ContexteSerialisation().get()));
    f->EcrireCommande(ACommande);
    return flux.Octets();
}

void TNetBaseTrans::EnregistrerCommande(IInterface *ACommande) {
    // The command is turned into bytes now, so later changes of the same article in the
    // transaction do not alter this record.
    const TEnregistrementCommande e{ElementCommande(ACommande), 1u << DrapeauCommandeAEcrire};
    if (const TPtr<ITransactionBase> niveau =
            FStockage ? FStockage->GetTransactionCourante() : TPtr<ITransactionBase>())
        TInfosCommandesNet::De(*niveau, this).Enregistrements.append(e);
    else
        EcrireJournal({e});
}

void TNetBaseTrans::RefuserSansEcriture() const {
    // Appended to a file held read only, the command would fail once the change is committed
    // in memory: the change is refused while its transaction can still be rolled back.
    const TFichierReseau *f = FichierNetBase()->GetFichier();
    if (f && !TFichierReseau::ModeEcriture(f->Mode()))
        throw ExceptionDeErreur<EExceptionEcritureFichier>(TFichierReseau::TexteLectureSeule());
}

void TNetBaseTrans::EnregistrerModificationArticle(TNetXi &ANet, uint8_t AGenre, uint32_t ANumero) {
    // Noted before the journal test, so the change counts as a modification even when no command
    // is recorded.
    NoterModification();
    if (!Enregistre() || !ANet.Table()) return;
    RefuserSansEcriture();
    const uint32_t ident = ANet.Table()->IdentDeNumero(ANumero);
    TPtr<TCommandeArticleNet> c;
    // A deletion carries no article content, only the tag and ident; a genre that is neither
    // deletion nor creation is recorded as a modification.
    if (AGenre == GenreCommandeSuppression)
        c = Creer<TCommandeSuppressionArticleNet>(ANet.Tag(), ident, QByteArray());
    else if (AGenre == GenreCommandeCreation)
        c = Creer<TCommandeCreationArticleNet>(ANet.Tag(), ident, ANet.EnregistrementNet(ANumero));
    else
        c = Creer<TCommandeModificationArticleNet>(ANet.Tag(), ident,
                                                   ANet.EnregistrementNet(ANumero));
    EnregistrerCommande(c->CommeInterface());
}

void TNetBaseTrans::EnregistrerModificationParametre(
    const QString &ATag, uint32_t ANumeroSetter,
    std::span<const TPtr<TCustomParametre>> AParametres, int32_t AIndiceMax) {
    NoterModification();
    if (!Enregistre()) return;
    RefuserSansEcriture();
    const auto c = Creer<TCommandeModificationParametreBase>(
        ATag, ANumeroSetter, AIndiceMax,
        QList<TPtr<TCustomParametre>>(AParametres.begin(), AParametres.end()));
    EnregistrerCommande(c->CommeInterface());
}

void TNetBaseTrans::EcrireJournal(const QList<TEnregistrementCommande> &AEnregistrements,
                                  bool AForcer) {
    // The journal switch is read again here, at the outermost commit: records gathered while it
    // was on are dropped if it is off by then, unless AForcer is set. AForcer does not replace the
    // file, which is needed in both cases.
    if (AEnregistrements.isEmpty() || (!FJournal && !AForcer) || !FichierNetBase()) return;
    // One committed change between two marks: a reading drops what follows the last mark.
    if (FMarque.isEmpty())
        FMarque = ElementCommande(Creer<TCommandeMarqueTransactionNet>()->CommeInterface());
    const TEnregistrementCommande marque{FMarque, 1u << DrapeauCommandeAEcrire};
    QList<TEnregistrementCommande> enregistrements;
    // Two places more than the records, for the opening and closing marks: 3 records give a list
    // of 5.
    enregistrements.reserve(AEnregistrements.size() + 2);
    enregistrements.append(marque);
    enregistrements += AEnregistrements;
    enregistrements.append(marque);
    TPtr<IErreur> e;
    FichierNetBase()->EcrireCommandes(e, enregistrements);
    if (FichierNetBase()->EstModifie()) FichierNetBase()->ValiderEcriture();
}

/*
 * Assembles a base from parameter blocks, tables and request objects, ties them to a store and
 * takes them apart again. Construire has the parts made in order, and the Ajouter methods give
 * each one what it shares with the others: extensions, publisher, journal. A store may be attached
 * before or after a part is registered, since both sides connect whatever is already there.
 * FTables owns the tables, while the dictionaries by class hold bare pointers to them. Destroy
 * releases everything in an order that those pointers dictate.
 */
#include "data/base/BaseXi.h"

#include "core/objets/DictionnaireObjetParClasse.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/ChaineRessource.h"
#include "data/base/GestionnaireArticlesInitiaux.h"
#include "data/base/RequetesXi.h"
#include "data/parametres/ParametresBase.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"
#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/ObjetTransactionnel.h"

#include <algorithm>

TAV_RESSOURCE(BaseXi, RS_AucunStockage, "Aucun stockage n'est attaché à la base.")
TAV_RESSOURCE(BaseXi, RS_StockageEnTransaction,
              "Impossible de changer le stockage d'une base pendant une transaction.")

TBaseXi::TBaseXi(uint32_t ANumero)
    : TObjetInterfacable(true), FNumero(ANumero),
      FExtensions(std::make_unique<TDictionnaireExtensions>()),
      FObjets(std::make_unique<TDictionnaireObjetParClasse>(false)),
      FGestionnaires(std::make_unique<QHash<TClass, TPtr<IGestionnaireArticlesInitiaux>>>()),
      FTablesParClasse(std::make_unique<QHash<TClass, TXiClientServeur_ *>>()),
      FCacheTablesParClasse(std::make_unique<QHash<TClass, TXiClientServeur_ *>>()),
      FAssoc(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(Creer<TPublisherBaseXi>()) {}

TBaseXi::~TBaseXi() = default;

void TBaseXi::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    try {
        Construire();
    } catch (...) {
        // The reference Creer holds returns the memory once the exception has left.
        Free();
        throw;
    }
}

// The references are set up in a loop over FTables, so the tables must be registered before that
// step. AjouterTable does not do this work for a table that comes later.
void TBaseXi::Construire() {
    CreerParametres();
    CreerTables();
    DeclarerTablesParGenre();
    InitialiserReferencements();
    CreerRequetes();
    CreerRequetesVisu();
}

void TBaseXi::InitialiserReferencements() {
    for (const auto &t : FTables) t->DefinirAssociation(FAssoc.get());
    // A second loop, so that no table declares its references while another still lacks the
    // association.
    for (const auto &t : FTables) t->DeclarerReferencements();
}

void TBaseXi::DeclarerValeursInterdites() {
    for (const auto &t : FTables) t->DeclarerValeursInterdites();
}

// Also runs on a base whose construction failed part way: every container exists.
void TBaseXi::Destroy() {
    // Announced while everything still exists; a release never throws.
    try {
        if (FPublisher) FPublisher->NotifierEvenementBase(evt_DestructionBase);
    } catch (...) {}
    // The services may still reach the tables while they go.
    if (FExtensions) FExtensions->Vider();
    FExtensions.reset();
    FObjets.reset();
    FGestionnaires.reset();
    FSuiviArticlesInitiaux = nullptr;
    FNotifieursCompactage.clear();
    // The providers reach objects that go now.
    try {
        // Once unsubscribed, a transaction that another user starts on the same store no longer
        // calls into this object.
        SuivreTransactions(false);
    } catch (...) {}
    FFournisseursInfos.clear();
    // Whatever an open level recorded for them is made final: their owners go next.
    if (FStockage)
        for (TObjetTransactionnel *o : FObjetsTransactionnels) {
            FStockage->Journal().Retirer(o);
            // Their owner may keep them after the store is gone.
            o->SetJournal(nullptr);
        }
    FObjetsTransactionnels.clear();
    // Later objects may hold earlier ones: each list goes newest first.
    while (!FRequetes.empty()) {
        // Moved out of the list before Free, so code running during the release does not find the
        // object in FRequetes any more.
        const TPtr<TRequetesXi> r = std::move(FRequetes.back());
        FRequetes.pop_back();
        r->Free();
    }
    // These hold bare pointers to the tables and go before them. TableDeClasse uses the dictionary
    // without a test, so it must not be called from here on.
    FTablesParClasse.reset();
    FCacheTablesParClasse.reset();
    while (!FTables.empty()) {
        std::unique_ptr<TXiClientServeur_> t = std::move(FTables.back());
        FTables.pop_back();
        // The table is destroyed only at the end of this turn of the loop, so the journal still
        // receives a live one.
        if (FStockage) FStockage->Journal().RetirerTable(*t);
    }
    // The blocks were made before the tables and go after them.
    while (!FParametres.empty()) {
        const TPtr<TParametresBase> p = std::move(FParametres.back());
        FParametres.pop_back();
        p->Free();
    }
    if (FPublisher) {
        // The tables received a bare pointer to the publisher, and to FAssoc below, so both
        // outlive them.
        FPublisher->Free();
        FPublisher = nullptr;
    }
    FAssoc.reset();
    // A level still open may outlive the base.
    if (auto *memoire = dynamic_cast<TBaseTransMemoire *>(FStockage.get()))
        memoire->OublierBase(this);
    FStockage = nullptr;
    FListeProxies = nullptr;
    TObjetInterfacable::Destroy();
}

// --- registration ---

TParametresBase *TBaseXi::AjouterParametres(TPtr<TParametresBase> ABloc) {
    // Kept before the move, which leaves ABloc empty. The caller gets a bare pointer; the list
    // holds the reference.
    TParametresBase *p = ABloc.get();
    FParametres.push_back(std::move(ABloc));
    p->SetPublisher(TPtr<TPublisherParametresBase>(FPublisher.get()));
    p->SetDictionnaireExtensions(FExtensions.get());
    // A block that brings its own store keeps it; AttacherStockage follows the same rule.
    if (FStockage && !p->BaseTrans()) p->SetBaseTrans(FStockage);
    return p;
}

TXiClientServeur_ *TBaseXi::AjouterTable(std::unique_ptr<TXiClientServeur_> ATable) {
    TXiClientServeur_ *t = ATable.get();
    FTables.push_back(std::move(ATable));
    // With two tables of the same class, the later one takes over the lookup while the first stays
    // in FTables.
    FTablesParClasse->insert(t->ClasseTable(), t);
    // A class looked up before may now find this table.
    FCacheTablesParClasse->clear();
    t->DefinirBase(this);
    t->SetNotification(FPublisher.get());
    if (FStockage) FStockage->Journal().AjouterTable(*t);
    return t;
}

TRequetesXi *TBaseXi::AjouterRequetes(TPtr<TRequetesXi> ARequetes) {
    TRequetesXi *r = ARequetes.get();
    FRequetes.push_back(std::move(ARequetes));
    r->SetDictionnaireExtensions(FExtensions.get());
    // Asked for once, here: the request object must already have all its transactional objects
    // when it is registered, or later ones get no journal from the base.
    for (TObjetTransactionnel *o : r->GetObjetsTransactionnels()) {
        FObjetsTransactionnels.push_back(o);
        if (FStockage) o->SetJournal(&FStockage->Journal());
    }
    return r;
}

// --- lookups ---

TXiClientServeur_ *TBaseXi::TableDeClasse(TClass AClasse) const {
    // Finds the exact class only; nil when no table was registered under it.
    return FTablesParClasse->value(AClasse, nullptr);
}

// Tries the exact class, then the cache, then the tables in order of registration, where the first
// one whose class derives from AClasse wins.
TXiClientServeur_ *TBaseXi::TableDeClasseOuDerivee(TClass AClasse) {
    if (TXiClientServeur_ *t = TableDeClasse(AClasse)) return t;
    const auto it = FCacheTablesParClasse->constFind(AClasse);
    if (it != FCacheTablesParClasse->constEnd()) return it.value();
    TXiClientServeur_ *r = nullptr;
    for (const auto &t : FTables)
        if (t->ClasseTable()->InheritsFrom(AClasse)) {
            r = t.get();
            break;
        }
    // A failed search is stored as well, so asking again for a class without table does not walk
    // the list; AjouterTable clears the cache.
    FCacheTablesParClasse->insert(AClasse, r);
    return r;
}

// --- objects by class ---

void TBaseXi::EnregistrerObjet(TClass AClasse, TObjetInterfacable *AObjet, bool APossede) {
    FObjets->EnregistrerObjet(AClasse, AObjet, APossede);
}

void TBaseXi::DeEnregistrerObjet(TClass AClasse, bool ALiberer) {
    FObjets->DeEnregistrerObjet(AClasse, ALiberer);
}

TObjetInterfacable *TBaseXi::PrmGet(TClass AClasse, bool ATolerer) const {
    return FObjets->PrmGet(AClasse, ATolerer);
}

// --- initial rows ---

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(
    TClass AClasseTable, const TPtr<IGestionnaireArticlesInitiaux> &AGestionnaire) {
    // A second manager for the same class replaces the first.
    FGestionnaires->insert(AClasseTable, AGestionnaire);
}

// An empty class stands for all the tables, each handled by a call of its own. A class lacking
// either a manager or a table is passed over silently.
void TBaseXi::TraiterArticlesInitiaux(TClass AClasseTable, bool AVerificationSeule) {
    if (!AClasseTable) {
        // By position: an index stays valid even if a manager registers a table.
        for (size_t i = 0; i < FTables.size(); ++i)
            TraiterArticlesInitiaux(FTables[i]->ClasseTable(), AVerificationSeule);
        return;
    }
    const TPtr<IGestionnaireArticlesInitiaux> g = FGestionnaires->value(AClasseTable);
    TXiClientServeur_ *t = TableDeClasse(AClasseTable);
    if (!g || !t) return;
    // Counted before both creation steps, so the manager can tell the rows that existed from the
    // new ones. With 10 rows before and 14 after, the follow-up object is told; with 10 after, it
    // is not.
    const uint32_t avant = uint32_t(t->NombreArticles());
    g->CreerArticlesReferences(AVerificationSeule);
    g->CreerArticlesInitiaux(AVerificationSeule);
    if (!AVerificationSeule) g->ApresCreationArticlesInitiaux(avant);
    if (FSuiviArticlesInitiaux && uint32_t(t->NombreArticles()) > avant)
        FSuiviArticlesInitiaux->TableCompletee(AClasseTable);
}

void TBaseXi::AffecterContexteArticlesInitiaux(const TPtr<IInterface> &AContexte) {
    // Reaches the managers declared so far; one declared later does not receive this context.
    for (const auto &g : *FGestionnaires) g->AffecterContexte(AContexte);
}

void TBaseXi::SetSuiviArticlesInitiaux(const TPtr<ISuiviArticlesInitiaux> &ASuivi) {
    FSuiviArticlesInitiaux = ASuivi;
}

// --- purge ---

void TBaseXi::PurgerArticlesNonReferences() {
    // The classes are taken in the order of this list; one without a table in this base is
    // skipped.
    for (TClass c : ClassesTablesAPurger()) {
        TXiClientServeur_ *t = TableDeClasse(c);
        if (!t) continue;
        const TReferencementsXi &r = t->Referencements();
        // A row its own table still points at is kept too: its deletion would be
        // refused, and the purge would stop half way.
        for (uint32_t n : t->TousLesNumeros())
            if (r.NombreDeReferencements(n) == 0 && !r.EstReferenceHorsTable(n, *t))
                t->Supprimer(TCardinalDynArray{n});
    }
}

// --- course merges ---

void TBaseXi::AbonnerNotifieurCompactage(const TPtr<INotifieurCompactage> &ANotifieur) {
    // A notifier subscribed twice is kept once, so it is told once per merge and a single
    // unsubscription removes it.
    if (ANotifieur && !FNotifieursCompactage.contains(ANotifieur))
        FNotifieursCompactage.append(ANotifieur);
}

void TBaseXi::DesabonnerNotifieurCompactage(const TPtr<INotifieurCompactage> &ANotifieur) {
    FNotifieursCompactage.removeOne(ANotifieur);
}

void TBaseXi::AvantCompactageDe(uint32_t ACoursDisparu, uint32_t ACoursReceveur) {
    // A notifier may unsubscribe while told.
    const QList<TPtr<INotifieurCompactage>> notifieurs = FNotifieursCompactage;
    // The copy also holds a reference to each notifier, so one that unsubscribes during its own
    // call stays alive until the loop ends.
    for (const auto &n : notifieurs) n->AvantCompactageDe(ACoursDisparu, ACoursReceveur);
}

// --- store and transactions ---

void TBaseXi::AttacherStockage(const TPtr<IBaseTrans> &AStockage) {
    // Attaching the same store again does nothing, even inside a transaction.
    if (AStockage.get() == FStockage.get()) return;
    // Entries of an open level would be replayed by a store that no longer reaches the
    // tables.
    if (FStockage && FStockage->EstEnTransaction())
        throw Exception(ChargerChaineRessourceTraduite(BaseXi_RS_StockageEnTransaction));
    if (FStockage) {
        for (const auto &t : FTables) FStockage->Journal().RetirerTable(*t);
        for (TObjetTransactionnel *o : FObjetsTransactionnels) o->SetJournal(nullptr);
        // Only the blocks that follow the store of the base are detached; one with its own store
        // is left alone.
        for (const auto &p : FParametres)
            if (p->BaseTrans().get() == FStockage.get()) p->SetBaseTrans(nullptr);
    }
    // Must come before the assignment, as it unsubscribes from the store that FStockage designates
    // at that moment.
    SuivreTransactions(false);
    FStockage = AStockage;
    if (!FStockage) return;
    SuivreTransactions(true);
    TJournalTransactions &journal = FStockage->Journal();
    for (const auto &t : FTables) journal.AjouterTable(*t);
    for (TObjetTransactionnel *o : FObjetsTransactionnels) o->SetJournal(&journal);
    for (const auto &p : FParametres)
        if (!p->BaseTrans()) p->SetBaseTrans(FStockage);
}

// Without a store, or with one that has no invoker manager, there is nothing to follow. The
// handler is built the same way for both directions, so the unsubscription names what was
// subscribed.
void TBaseXi::SuivreTransactions(bool ASuivre) {
    if (!FStockage) return;
    TGestionnaireInvocateursMultiples *gestionnaire = FStockage->GetGestionnaireInvocateurs();
    if (!gestionnaire) return;
    const auto invocateur = GetInvocateurMethode<TNotifEvenementTransaction>(*gestionnaire);
    const auto methode =
        TMethode<TNotifEvenementTransaction>::De<&TBaseXi::SurEvenementTransaction>(this);
    if (ASuivre)
        invocateur->Abonner(methode);
    else
        invocateur->Desabonner(methode);
}

// Reacts to the start of a transaction only. Each provider, in order of registration, may return
// information about the new level, whose ownership moves to that level; one that returns nothing
// adds nothing.
void TBaseXi::SurEvenementTransaction(const TEvenementTransaction &AEvenement) {
    if (AEvenement.Evenement != evtTransactionDebut || !AEvenement.Transaction) return;
    ITransactionBase &niveau = *AEvenement.Transaction;
    for (const TFournisseurInfosTransaction &f : FFournisseursInfos)
        if (f)
            if (auto infos = f(niveau))
                niveau.AjouterInfosTransactionSupplementaire(std::move(infos));
}

int32_t
TBaseXi::AjouterFournisseurInfosTransaction(const TFournisseurInfosTransaction &AFournisseur) {
    // The place returned (0 for the first provider) stays valid because entries are replaced and
    // not erased while the base lives. Putting an empty function there withdraws a provider, as
    // the loop above skips it.
    FFournisseursInfos.push_back(AFournisseur);
    return int32_t(FFournisseursInfos.size()) - 1;
}

void TBaseXi::RemplacerFournisseurInfosTransaction(
    int32_t APlace, const TFournisseurInfosTransaction &AFournisseur) {
    // at raises std::out_of_range for an unknown place; -1 becomes a huge size_t and is refused
    // too.
    FFournisseursInfos.at(size_t(APlace)) = AFournisseur;
}

void TSetupBaseXi(TBaseXi &ABase, const TPtr<IBaseTrans> &AStockage) {
    ABase.AttacherStockage(AStockage);
}

TPtr<ITransactionBase> TBaseXi::DebuterTransaction(bool AFlag) {
    if (!FStockage) throw Exception(ChargerChaineRessourceTraduite(BaseXi_RS_AucunStockage));
    return FStockage->DebuterTransaction(AFlag);
}

// Without a store, DebuterTransaction raises before the procedure has run at all.
void TBaseXi::FaireEnTransaction(const std::function<void()> &AProcedure) {
    const TPtr<ITransactionBase> t = DebuterTransaction(false);
    try {
        AProcedure();
    } catch (...) {
        // The procedure's own failure is the one to report: a refusal of the rollback
        // (inner levels left open) has rolled everything back already.
        try {
            // The procedure may fail after the level has already been closed, in which case there
            // is nothing left to roll back.
            if (t->EstOuverte()) t->Rollback();
        } catch (...) {}
        throw;
    }
    // Outside the try block: a failure of the commit goes to the caller without a rollback being
    // attempted here.
    t->Commit();
}

bool TBaseXi::EstEnSimulation() const { return FStockage && FStockage->EstEnSimulation(); }

bool TBaseXi::TransactionEnCours() const { return FStockage && FStockage->EstEnTransaction(); }

// False without a store, and also for a store that does not offer IEtatStockageBase.
bool TBaseXi::EtatStockage() const {
    const auto etat = Interroger<IEtatStockageBase>(FStockage);
    return etat && etat->EtatStockage();
}

#pragma once

#include "core/objets/Classe.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/transactions/TransactionBase.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TAssocParGenreValeurEtTable;
class TDictionnaireObjetParClasse;
class TListeProxiesServicesInvocables;
class TObjetTransactionnel;
class TParametresBase;
class TPublisherBaseXi;
class TRequetesXi;
class TXiClientServeur_;
struct IGestionnaireArticlesInitiaux;
struct ISuiviArticlesInitiaux;

// Gives one level of the base's store its information, or nil for none this time.
using TFournisseurInfosTransaction =
    std::function<std::unique_ptr<TInfosTransactionSupplementaire>(ITransactionBase &)>;

// Told before a course is merged into another (the first one disappears).
struct INotifieurCompactage : IInterface {
    TAV_GUID("{9F772DF8-D74A-46FF-BEE1-4F77159B769C}")
    virtual void AvantCompactageDe(uint32_t ACoursDisparu, uint32_t ACoursReceveur) = 0;

protected:
    ~INotifieurCompactage() = default;
};

// What a store reports of its writing state (the stored form's); a store that does not
// offer it reports false.
struct IEtatStockageBase : IInterface {
    TAV_GUID("{F3D0BF18-B943-411E-B524-7A88906657E8}")
    virtual bool EtatStockage() = 0;

protected:
    ~IEtatStockageBase() = default;
};

// A base in memory: its parameter blocks, tables, genre association, query objects,
// extension dictionary, objects by class, initial-rows managers and publisher, and the
// store its transactions go through.
//
// Made with Creer<>: once the constructor has made the containers, AfterConstruction
// runs CreerParametres, CreerTables, DeclarerTablesParGenre, InitialiserReferencements,
// CreerRequetes and CreerRequetesVisu. Each object is registered as soon as it is made
// (AjouterParametres, AjouterTable, AjouterRequetes), so every constructor can be given
// only objects made before it. An exception there frees what exists and reaches the
// creator. Destroy frees in the reverse order of dependence: services, objects, managers,
// transactional objects, query objects, the class dictionaries, tables, parameter
// blocks, publisher, genre association.
class TBaseXi : public TObjetInterfacable {
    TAV_CLASSE(TBaseXi, TObjetInterfacable)
public:
    // ANumero is kept as given: the school base passes its base number (0 for the
    // displayed base); other bases whatever their creators choose.
    explicit TBaseXi(uint32_t ANumero);
    void AfterConstruction() override;
    void Destroy() override;

    uint32_t Numero() const { return FNumero; }

    // --- the construction steps, in slot order; all empty but CreerTables ---
    virtual void CreerParametres() {}
    virtual void CreerTables() = 0;
    virtual void DeclarerTablesParGenre() {}
    virtual void CreerRequetes() {}
    virtual void CreerRequetesVisu() {}
    virtual void InitialiserParametresParDefaut() {}
    virtual void RecalculerIndicateursCours() {}
    virtual QString CarteIdentiteBase() const { return QString(); }
    virtual QList<TClass> ClassesTablesAPurger() const { return {}; }
    // Deletes, table by table in ClassesTablesAPurger's order, each row that no row of
    // another table refers to.
    virtual void PurgerArticlesNonReferences();
    // Run by the creator once the store is attached.
    virtual void Initialiser() {}

    // Hands every table the genre association, then has each declare its references,
    // both in registration order.
    void InitialiserReferencements();
    // Every table's forbidden values, once the store has read or made the content.
    void DeclarerValeursInterdites();

    // --- registration ---
    // The block gets the base's publisher and extension dictionary.
    TParametresBase *AjouterParametres(TPtr<TParametresBase> ABloc);
    template <class P> P *AjouterParametres(const TPtr<P> &ABloc) {
        AjouterParametres(TPtr<TParametresBase>(ABloc.get()));
        return ABloc.get();
    }
    // Kept in creation order and under its exact class (a later table of the same class
    // takes the entry); it gets the base (through which it reaches the extension
    // dictionary), the publisher as its notice sink, and the store's journal.
    TXiClientServeur_ *AjouterTable(std::unique_ptr<TXiClientServeur_> ATable);
    template <class X> X *AjouterTable(std::unique_ptr<X> ATable) {
        X *t = ATable.get();
        AjouterTable(std::unique_ptr<TXiClientServeur_>(std::move(ATable)));
        return t;
    }
    // The query object gets the extension dictionary; its transactional objects join the
    // base's.
    TRequetesXi *AjouterRequetes(TPtr<TRequetesXi> ARequetes);
    template <class R> R *AjouterRequetes(const TPtr<R> &ARequetes) {
        AjouterRequetes(TPtr<TRequetesXi>(ARequetes.get()));
        return ARequetes.get();
    }

    // --- lookups ---
    // The table registered under exactly that class; nil when none.
    TXiClientServeur_ *TableDeClasse(TClass AClasse) const;
    template <class X> X *TableDeClasse() const {
        return static_cast<X *>(TableDeClasse(X::ClassType()));
    }
    // The exact class first, else the first table in registration order whose class
    // derives from it; nil when none. Answers are cached until a table is added.
    TXiClientServeur_ *TableDeClasseOuDerivee(TClass AClasse);
    TXiClientServeur_ *ChercherTableDeClasse(TClass AClasse) {
        return TableDeClasseOuDerivee(AClasse);
    }
    TXiClientServeur_ *DonnerTableParClasse(TClass AClasse) {
        return TableDeClasseOuDerivee(AClasse);
    }
    int32_t NombreTables() const { return int32_t(FTables.size()); }
    // 0-based, in registration order.
    TXiClientServeur_ *Tables(int32_t AIndice) const { return FTables.at(size_t(AIndice)).get(); }
    // Every table, in registration order; what a query object over all of them is given.
    const std::vector<std::unique_ptr<TXiClientServeur_>> &ListeTables() const { return FTables; }
    int32_t NombreParametres() const { return int32_t(FParametres.size()); }
    TParametresBase *Parametres(int32_t AIndice) const {
        return FParametres.at(size_t(AIndice)).get();
    }
    int32_t NombreRequetes() const { return int32_t(FRequetes.size()); }
    TRequetesXi *Requetes(int32_t AIndice) const { return FRequetes.at(size_t(AIndice)).get(); }
    const std::vector<TObjetTransactionnel *> &ObjetsTransactionnels() const {
        return FObjetsTransactionnels;
    }

    TDictionnaireExtensions &DictionnaireExtensions() const { return *FExtensions; }
    template <class I> bool TryGetExtension(TPtr<I> &AExtension) const {
        return TAccesseurDictionnaireExtensions::TryGet<I>(*FExtensions, AExtension);
    }
    template <class I> bool Supporte() const {
        TPtr<I> i;
        return TryGetExtension(i);
    }
    TAssocParGenreValeurEtTable &Association() const { return *FAssoc; }
    TPublisherBaseXi &Publisher() const { return *FPublisher; }

    // --- one object per class; owned ones are freed with the base, last registered
    // first ---
    // A second object for a class raises the duplicate-key error.
    void EnregistrerObjet(TClass AClasse, TObjetInterfacable *AObjet, bool APossede);
    // Never fails for an absent class.
    void DeEnregistrerObjet(TClass AClasse, bool ALiberer);
    // "Classe non recensée %s" for an absent class unless ATolerer (then nil).
    TObjetInterfacable *PrmGet(TClass AClasse, bool ATolerer = false) const;
    template <class T> T *Get(bool ATolerer = false) const {
        return static_cast<T *>(PrmGet(T::ClassType(), ATolerer));
    }

    // --- initial rows ---
    // Adds or replaces the manager of a table class.
    void
    DeclarerGestionnaireArticlesInitiaux(TClass AClasseTable,
                                         const TPtr<IGestionnaireArticlesInitiaux> &AGestionnaire);
    // For AClasseTable when it has a manager and a table; for every table in
    // registration order when nil.
    void TraiterArticlesInitiaux(TClass AClasseTable, bool AVerificationSeule);
    // Each registered manager keeps it (empty to clear).
    void AffecterContexteArticlesInitiaux(const TPtr<IInterface> &AContexte);
    void SetSuiviArticlesInitiaux(const TPtr<ISuiviArticlesInitiaux> &ASuivi);

    // --- course merges ---
    void AbonnerNotifieurCompactage(const TPtr<INotifieurCompactage> &ANotifieur);
    void DesabonnerNotifieurCompactage(const TPtr<INotifieurCompactage> &ANotifieur);
    // Tells every subscribed notifier, in subscription order.
    void AvantCompactageDe(uint32_t ACoursDisparu, uint32_t ACoursReceveur);

    // --- store and transactions ---
    // The base's transactions go through AStockage from now on: its tables and
    // transactional objects write to its journal. Refused while a transaction of the
    // current store is open.
    void AttacherStockage(const TPtr<IBaseTrans> &AStockage);
    IBaseTrans *Stockage() const { return FStockage.get(); }
    // A level nested in the store's current one; AFlag asks for a simulation. Raises
    // when no store is attached.
    TPtr<ITransactionBase> DebuterTransaction(bool AFlag);
    // Opens a level (not a simulation), runs AProcedure and commits; an exception rolls
    // the level back and passes on.
    void FaireEnTransaction(const std::function<void()> &AProcedure);
    // False without a store.
    bool EstEnSimulation() const;
    // Every level opened on the store from now on, from the base, from the store or
    // nested in an open level, gets one information from each provider, attached in the
    // order of the list. An empty provider keeps its place and gives nothing. Answers the
    // provider's place.
    int32_t AjouterFournisseurInfosTransaction(const TFournisseurInfosTransaction &AFournisseur);
    void RemplacerFournisseurInfosTransaction(int32_t APlace,
                                              const TFournisseurInfosTransaction &AFournisseur);
    int32_t NombreFournisseursInfosTransaction() const {
        return int32_t(FFournisseursInfos.size());
    }
    bool TransactionEnCours() const;
    bool EtatStockage() const;

    // --- services ---
    // Where the base's services publish their proxies; not owned, nil until set.
    void SetListeProxies(TListeProxiesServicesInvocables *AListe) { FListeProxies = AListe; }
    // The identifier its stored base gives it.
    const QString &Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(const QString &AIdentifiant) { FIdentifiant = AIdentifiant; }
    TListeProxiesServicesInvocables *ListeProxies() const { return FListeProxies; }

protected:
    // Released, never deleted.
    ~TBaseXi() override;

private:
    void Construire();
    void SuivreTransactions(bool ASuivre);
    void SurEvenementTransaction(const TEvenementTransaction &AEvenement);

    uint32_t FNumero;
    std::unique_ptr<TDictionnaireExtensions> FExtensions;
    std::unique_ptr<TDictionnaireObjetParClasse> FObjets;
    std::unique_ptr<QHash<TClass, TPtr<IGestionnaireArticlesInitiaux>>> FGestionnaires;
    std::unique_ptr<QHash<TClass, TXiClientServeur_ *>> FTablesParClasse;
    std::unique_ptr<QHash<TClass, TXiClientServeur_ *>> FCacheTablesParClasse;
    std::vector<TPtr<TParametresBase>> FParametres;
    std::vector<std::unique_ptr<TXiClientServeur_>> FTables;
    std::vector<TPtr<TRequetesXi>> FRequetes;
    std::vector<TObjetTransactionnel *> FObjetsTransactionnels;
    std::unique_ptr<TAssocParGenreValeurEtTable> FAssoc;
    TPtr<TPublisherBaseXi> FPublisher;
    TPtr<IBaseTrans> FStockage;
    std::vector<TFournisseurInfosTransaction> FFournisseursInfos;
    TPtr<ISuiviArticlesInitiaux> FSuiviArticlesInitiaux;
    QList<TPtr<INotifieurCompactage>> FNotifieursCompactage;
    TListeProxiesServicesInvocables *FListeProxies = nullptr;
    QString FIdentifiant;
};

// Attaches a store to a base: run by the store's creator right after making it, before
// Initialiser.
void TSetupBaseXi(TBaseXi &ABase, const TPtr<IBaseTrans> &AStockage);

// The form the services call.
inline void DebuterTransaction(TBaseXi &ABase, TPtr<ITransactionBase> &ATransaction, bool AFlag) {
    ATransaction = ABase.DebuterTransaction(AFlag);
}

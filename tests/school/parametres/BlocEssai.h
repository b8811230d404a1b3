#pragma once

// A parameter block as a base holds it, for the tests: a memory store for the snapshots,
// a partner that records the changes, a publisher whose events are heard.

#include "core/serialisation/OutilsSerialisation.h"
#include "data/parametres/InfosRollbackParametresBase.h"
#include "data/parametres/PartenaireEssai.h"
#include "data/publication/PublisherParametresBase.h"
#include "data/transactions/BaseTransMemoire.h"

#include <QStringList>

template <class B> struct TBlocEssai {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TPtr<TPartenaireEssai> Partenaire = Creer<TPartenaireEssai>();
    TPtr<TPublisherParametresBase> Publisher = Creer<TPublisherParametresBase>();
    TPtr<B> Bloc;
    // The names of the events published.
    QStringList Publies;

    template <class... A>
    explicit TBlocEssai(A &&...AArguments) : Bloc(Creer<B>(std::forward<A>(AArguments)...)) {
        Attacher(*Bloc);
        Publisher->AbonnerATout(TypeCallbackNotification::De<&TBlocEssai::Sur>(this));
    }
    ~TBlocEssai() { Publisher->Desabonner(TypeCallbackNotification::De<&TBlocEssai::Sur>(this)); }
    TBlocEssai(const TBlocEssai &) = delete;
    TBlocEssai &operator=(const TBlocEssai &) = delete;

    void Attacher(TParametresBase &ABloc) {
        Partenaire->Attacher(ABloc);
        ABloc.SetBaseTrans(TPtr<IBaseTrans>(Stockage.get()));
        ABloc.SetPublisher(Publisher);
    }
    void Sur(TPublisher *, const TCheminEvenement &AEvenement, const void *) {
        Publies << AEvenement.Segments().join(u'/');
    }
    // Fields and derived values, as a snapshot holds them.
    QByteArray Etat() const { return TInfosRollbackParametresBase::Instantane(*Bloc); }
    QByteArray Champs() const {
        return Ecrire([&](TBinaryFormatter *f) { Bloc->EcrireChamps(f); });
    }
    bool AInstantane(const TPtr<ITransactionBase> &ATransaction) const {
        return ATransaction->TrouverInfosTransactionSupplementaire(Bloc->CleInfoRollback()) !=
               nullptr;
    }
    // Replays every recorded change on ACible, in order.
    void Rejouer(TParametresBase &ACible) const {
        for (const auto &[numero, parametres] : Partenaire->FHistorique)
            ACible.AppliquerModification(numero, TDictionnaireParametres(parametres));
    }
};

// A change's dictionary holding one parameter.
template <class P>
TDictionnaireParametres UnParametre(const QString &ANom, const typename P::TypeValeur &AValeur) {
    TDictionnaireParametres d;
    d.Ajouter(NouveauParametre<P>(ANom, AValeur));
    return d;
}

#pragma once

// A block added to a small base on a memory store, with a stored-form partner that keeps
// what it is told, and an ear on the base's publisher.

#include "data/parametres/PartenaireEssai.h"

#include "data/base/BaseXi.h"
#include "data/parametres/InfosRollbackParametresBase.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include <QString>
#include <QStringList>

// Readers of the published arguments.
inline QString LireBooleen(const void *AArgument) {
    return *static_cast<const bool *>(AArgument) ? QStringLiteral("vrai") : QStringLiteral("faux");
}
inline QString LireEntier(const void *AArgument) {
    return QString::number(*static_cast<const int32_t *>(AArgument));
}

// A base of parameter blocks only.
class TBaseParametresEssai : public TBaseXi {
    TAV_CLASSE(TBaseParametresEssai, TBaseXi)
public:
    TBaseParametresEssai() : TBaseXi(0) {}
    void CreerTables() override {}
};

// A partner whose base has a file.
class TPartenaireAvecFichier : public TPartenaireEssai {
public:
    using TPartenaireEssai::TPartenaireEssai;
    QString NomFichierBase() override { return FNomFichier; }
    QString FNomFichier;
};

template <class B> struct TBlocEnBase {
    TPtr<TBaseParametresEssai> Base = Creer<TBaseParametresEssai>();
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>(Base.get());
    TPtr<TPartenaireAvecFichier> Partenaire;
    B *Bloc = nullptr;
    // Each publication heard: the event's name, then "=" and its argument read by the
    // reader Ecouter was given.
    QStringList Publications;
    QString (*LireArgument)(const void *) = nullptr;

    explicit TBlocEnBase(const QString &ANomPartenaire = QStringLiteral("ESSAI"))
        : Partenaire(Creer<TPartenaireAvecFichier>(ANomPartenaire)) {
        TSetupBaseXi(*Base, TPtr<IBaseTrans>(Stockage.get()));
        Bloc = Base->AjouterParametres(Creer<B>());
        Partenaire->Attacher(*Bloc);
    }
    TBlocEnBase(const TBlocEnBase &) = delete;
    TBlocEnBase &operator=(const TBlocEnBase &) = delete;

    // Listens to what the block publishes under ASuffixe; the argument lives only during
    // the publication, so it is read there.
    void Ecouter(const QString &ASuffixe, QString (*ALire)(const void *)) {
        LireArgument = ALire;
        Base->Publisher().GestionAbonnementParametreBase(
            true, TypeCallbackNotification::De<&TBlocEnBase::Entendre>(this), Bloc, ASuffixe,
            cNotifApresModification);
    }
    void Entendre(TPublisher *, const TCheminEvenement &AEvenement, const void *AArgument) {
        Publications << AEvenement.Segments().join(QString()) + u'=' + LireArgument(AArgument);
    }

    bool AInstantane(const TPtr<ITransactionBase> &ATransaction) const {
        return ATransaction->TrouverInfosTransactionSupplementaire(Bloc->CleInfoRollback()) !=
               nullptr;
    }
    // The block's snapshot as a rollback takes it.
    QByteArray Etat() const { return TInfosRollbackParametresBase::Instantane(*Bloc); }
};

#include "data/parametres/InfosRollbackParametresBase.h"

#include "data/parametres/ParametresHoraire.h"
#include "data/parametres/PartenaireEssai.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A block attached to a memory store, as its stored form attaches it.
struct TBlocTransactionnel {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TPtr<TParametresHoraire> Bloc = Creer<TParametresHoraire>();
    TPtr<TPartenaireEssai> Partenaire = Creer<TPartenaireEssai>();

    TBlocTransactionnel() {
        Partenaire->Attacher(*Bloc);
        Bloc->SetBaseTrans(TPtr<IBaseTrans>(Stockage.get()));
    }
    // Fields and derived values, as a snapshot holds them.
    QByteArray Etat() const { return TInfosRollbackParametresBase::Instantane(*Bloc); }
    bool AInstantane(const TPtr<ITransactionBase> &ATransaction) const {
        return ATransaction->TrouverInfosTransactionSupplementaire(
                   u"InfoRollback_TParametresHoraire"_s) != nullptr;
    }
};

void Changer(TParametresHoraire &ABloc, uint32_t APlaces, const QString &ALibelle) {
    ABloc.SetPlacesParSequence(APlaces);
    ABloc.SetSequencesParJour(APlaces + 1);
    ABloc.SetJoursOuvres(6, APlaces % 2 == 1);
    ABloc.SetLibelle(ALibelle);
}

} // namespace

// Changed twice in one transaction: one snapshot, and the rollback gives back the fields
// and the derived values of the moment before the first change.
TEST(InfosRollbackParametresBase, DeuxChangementsUnInstantane) {
    TBlocTransactionnel t;
    Changer(*t.Bloc, 2, u"avant"_s);
    const QByteArray avant = t.Etat();

    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    t.Bloc->SetMode(MH_Cycle); // no derived value: the snapshot is taken all the same
    EXPECT_TRUE(t.AInstantane(transaction));
    Changer(*t.Bloc, 5, u"pendant"_s);
    Changer(*t.Bloc, 7, u"encore"_s);
    EXPECT_EQ(t.Bloc->GetPlacesParJour(), 56u);
    transaction->Rollback();
    EXPECT_EQ(t.Etat(), avant);
    EXPECT_EQ(t.Bloc->GetPlacesParJour(), 6u);
    EXPECT_EQ(t.Bloc->GetNombreJoursOuvres(), 5u);
    EXPECT_EQ(t.Bloc->GetMode(), MH_Aucun);

    // A commit keeps the changes.
    const TPtr<ITransactionBase> validee = t.Stockage->DebuterTransaction(false);
    Changer(*t.Bloc, 3, u"validé"_s);
    const QByteArray apres = t.Etat();
    validee->Commit();
    EXPECT_EQ(t.Etat(), apres);
}

// Setting the current value takes no snapshot; outside a transaction, or without a
// store, a change takes none either.
TEST(InfosRollbackParametresBase, PasDInstantaneSansChangementNiTransaction) {
    TBlocTransactionnel t;
    Changer(*t.Bloc, 2, u"x"_s);
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    Changer(*t.Bloc, 2, u"x"_s);
    EXPECT_FALSE(t.AInstantane(transaction));
    transaction->Commit();

    const TPtr<TParametresHoraire> seul = Creer<TParametresHoraire>();
    const TPtr<ITransactionBase> autre = t.Stockage->DebuterTransaction(false);
    Changer(*seul, 4, u"sans stockage"_s);
    EXPECT_EQ(seul->GetPlacesParJour(), 20u);
    autre->Rollback();
    EXPECT_EQ(seul->GetPlacesParJour(), 20u);
}

// Nested levels: an inner rollback undoes only its own changes; an inner commit folds
// into the enclosing level, whose rollback then undoes everything.
TEST(InfosRollbackParametresBase, NiveauxImbriques) {
    TBlocTransactionnel t;
    Changer(*t.Bloc, 1, u"origine"_s);
    const QByteArray origine = t.Etat();

    const TPtr<ITransactionBase> externe = t.Stockage->DebuterTransaction(false);
    t.Bloc->SetDureeSequence(0.5);
    const QByteArray debutInterne = t.Etat();
    {
        const TPtr<ITransactionBase> interne = externe->DebuterTransaction(false);
        Changer(*t.Bloc, 4, u"interne"_s);
        Changer(*t.Bloc, 6, u"interne bis"_s);
        EXPECT_TRUE(t.AInstantane(interne));
        interne->Rollback();
    }
    EXPECT_EQ(t.Etat(), debutInterne);
    {
        const TPtr<ITransactionBase> interne = externe->DebuterTransaction(false);
        Changer(*t.Bloc, 8, u"validé à l'intérieur"_s);
        interne->Commit();
    }
    EXPECT_EQ(t.Bloc->GetLibelle(), u"validé à l'intérieur"_s);
    externe->Rollback();
    EXPECT_EQ(t.Etat(), origine);

    // Untouched by the outer level before the inner one opened: the first inner change
    // records the block with both levels, so the outer rollback still finds it after the
    // inner commit.
    const TPtr<ITransactionBase> n1 = t.Stockage->DebuterTransaction(false);
    const TPtr<ITransactionBase> n2 = n1->DebuterTransaction(false);
    const TPtr<ITransactionBase> n3 = n2->DebuterTransaction(true);
    Changer(*t.Bloc, 9, u"trois niveaux"_s);
    EXPECT_TRUE(t.AInstantane(n3));
    EXPECT_TRUE(t.AInstantane(n2));
    EXPECT_TRUE(t.AInstantane(n1));
    n3->Commit();
    n2->Commit();
    EXPECT_EQ(t.Bloc->GetLibelle(), u"trois niveaux"_s);
    n1->Rollback();
    EXPECT_EQ(t.Etat(), origine);
}

// A replayed change is snapshotted like any other; a level released without commit or
// rollback gives the block back too.
TEST(InfosRollbackParametresBase, RejeuEtOubliDeFermeture) {
    TBlocTransactionnel t;
    const QByteArray origine = t.Etat();
    {
        const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
        t.Bloc->AppliquerModification(
            _TParametresHoraire::cSetLibelle,
            TDictionnaireParametres::DeString(u"ALibelle"_s, u"rejoué"_s));
        EXPECT_EQ(t.Bloc->GetLibelle(), u"rejoué"_s);
        EXPECT_TRUE(t.AInstantane(transaction));
        transaction->Rollback();
    }
    EXPECT_EQ(t.Etat(), origine);
    {
        const TPtr<ITransactionBase> oubliee = t.Stockage->DebuterTransaction(false);
        Changer(*t.Bloc, 3, u"oublié"_s);
    }
    EXPECT_FALSE(t.Stockage->EstEnTransaction());
    EXPECT_EQ(t.Etat(), origine);
    // The rollback assigns the fields directly: the partner heard only the changes.
    EXPECT_EQ(t.Partenaire->FChangements.size(), 5);
}

// The block follows its store's current level however it is set: attached inside an open
// level, the level set aside and put back through SetTransactionCourante, the store let go.
TEST(InfosRollbackParametresBase, NiveauCourantDuStockage) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    const TPtr<TParametresHoraire> bloc = Creer<TParametresHoraire>();
    const auto aInstantane = [&bloc](const TPtr<ITransactionBase> &ATransaction) {
        return ATransaction->TrouverInfosTransactionSupplementaire(bloc->CleInfoRollback()) !=
               nullptr;
    };

    const TPtr<ITransactionBase> ouverteAvant = stockage->DebuterTransaction(false);
    bloc->SetBaseTrans(TPtr<IBaseTrans>(stockage.get()));
    bloc->SetPlacesParSequence(2);
    EXPECT_TRUE(aInstantane(ouverteAvant));
    ouverteAvant->Rollback();
    EXPECT_EQ(bloc->GetPlacesParSequence(), 0u);

    const TPtr<ITransactionBase> miseDeCote = stockage->DebuterTransaction(false);
    stockage->SetTransactionCourante(nullptr);
    bloc->SetPlacesParSequence(3);
    EXPECT_FALSE(aInstantane(miseDeCote));
    stockage->SetTransactionCourante(miseDeCote.get());
    bloc->SetSequencesParJour(4);
    EXPECT_TRUE(aInstantane(miseDeCote));
    EXPECT_EQ(bloc->GetPlacesParJour(), 12u);
    miseDeCote->Rollback();
    EXPECT_EQ(bloc->GetPlacesParSequence(), 3u);
    EXPECT_EQ(bloc->GetSequencesParJour(), 0u);
    EXPECT_EQ(bloc->GetPlacesParJour(), 0u);

    const TPtr<ITransactionBase> sansStockage = stockage->DebuterTransaction(false);
    bloc->SetBaseTrans(nullptr);
    bloc->SetSequencesParJour(5);
    EXPECT_FALSE(aInstantane(sansStockage));
    sansStockage->Rollback();
    EXPECT_EQ(bloc->GetPlacesParJour(), 15u);
}

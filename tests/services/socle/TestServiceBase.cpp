/*
 * Exercises the common service base against real tables: the checks made before a row is changed
 * or deleted, the closing of a transaction according to a result, and operations applied to an
 * array of articles. The tests compare snapshots of the base taken before and after to tell a
 * rollback from a commit. They also read the partial result, which sorts the articles into
 * successes, failures and cancellations. The last test needs no school and checks that a service
 * refuses a base of the wrong kind.
 */
#include "services/socle/EssaiServices.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/ServiceBase.h"

#include "data/base/BaseXi.h"
#include "data/tables/coeur/CustomXi.h"
#include "school/cours/Ponderation.h"

namespace {

// The protected row checks and transactions, open to the tests.
class TServiceOuvert : public TServiceBaseTransactionnel {
public:
    using TServiceBaseTransactionnel::AppliquerSurTableau;
    using TServiceBaseTransactionnel::OuvrirTransaction;
    using TServiceBaseTransactionnel::TerminerTransaction;
    using TServiceBaseTransactionnel::TServiceBaseTransactionnel;
    using TServiceBaseTransactionnel::VerifierArticleModifiable;
    using TServiceBaseTransactionnel::VerifierArticleSupprimable;

protected:
    void DefinirProxies() override {}
};

// Derives straight from TBaseXi and creates no tables, which is enough for a service that must
// reject it while being constructed.
class TBaseNonScolaire : public TBaseXi {
public:
    TBaseNonScolaire() : TBaseXi(0) {}
    void CreerTables() override {}
};

class TServiceNonScolaire : public TServiceDizudo {
public:
    using TServiceDizudo::TServiceDizudo;

protected:
    void DefinirProxies() override {}
};

} // namespace

TEST_F(TEssaiServices, LesControlesDArticle) {
    const TPtr<TServiceOuvert> s = Creer<TServiceOuvert>(&Liste, Base.get());
    EXPECT_NO_THROW(s->VerifierArticleModifiable(Base->XiSalle, Salles[0]));
    for (const uint32_t n : {0u, 999u}) {
        EXPECT_THROW(s->VerifierArticleModifiable(Base->XiSalle, n), EExceptionArticleInexistant);
        EXPECT_THROW(s->VerifierArticleSupprimable(Base->XiSalle, n), EExceptionArticleInexistant);
    }
    // The reserved weighting is protected, for a change and a deletion alike.
    const uint32_t reservee = Base->XiPonderation->NumeroDePonderation(60, 60);
    // Number 0 is no article, so going on with it would exercise the missing-article check instead
    // of the protection.
    ASSERT_NE(reservee, 0u);
    for (const bool suppression : {false, true}) {
        // A try block rather than EXPECT_THROW, because the message and the result carried by the
        // exception are checked too.
        try {
            if (suppression)
                s->VerifierArticleSupprimable(Base->XiPonderation, reservee);
            else
                s->VerifierArticleModifiable(Base->XiPonderation, reservee);
            ADD_FAILURE();
        } catch (const EResultat &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
            EXPECT_TRUE(dynamic_cast<TResultatBaseArticleParDefaut *>(
                static_cast<TResultat *>(e.Resultat().get())));
        }
    }
}

TEST_F(TEssaiServices, TerminerTransactionSelonLeResultat) {
    const TPtr<TServiceOuvert> s = Creer<TServiceOuvert>(&Liste, Base.get());
    // Garde tells whether the room created in the transaction must survive. No result at all, a
    // cancellation without error and a TResultatErreurFichierPhoto all keep it; the other two
    // results undo it.
    const struct {
        TPtr<IResultat> Resultat;
        bool Garde;
    } cas[] = {
        {{}, true},
        {CreerResultat<TResultatBaseAnnulationTraitementSansErreur>(), true},
        {CreerResultat<TResultatErreurFichierPhoto>(), true},
        {CreerResultat<TErreur>(QStringLiteral("non")), false},
        // An error that is a cancellation too rolls back.
        {CreerResultat<TResultatBaseDroitsInsuffisants>(), false},
    };
    for (const auto &c : cas) {
        const TInstantaneBase avant = Instantane();
        const TPtr<ITransactionBase> t = s->OuvrirTransaction(false);
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("T"), 1, 30, 0, false, {}, 0});
        s->TerminerTransaction(t, c.Resultat);
        // The transaction must be closed whichever way it ended.
        EXPECT_FALSE(t->EstOuverte());
        // An empty difference means the room was rolled back, so it must be the opposite of Garde:
        // with no result, the room "T" stays, the difference is not empty, and both sides are
        // false.
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()).isEmpty(), !c.Garde);
        // A kept room is deleted so that rooms named "T" do not pile up from one case to the next.
        // It is found through the last ident, since the number returned by Creer was not stored.
        if (c.Garde)
            Base->XiSalle->Supprimer({Base->XiSalle->NumeroDeIdent(Base->XiSalle->DernierIdent())});
    }
    // With no transaction to end, even an error result is accepted without raising.
    EXPECT_NO_THROW(s->TerminerTransaction({}, CreerResultat<TErreur>(QStringLiteral("non"))));
}

// Three writes then a raise leave the base exactly as it was; without the raise they stay.
TEST_F(TEssaiServices, UneOperationQuiLeveNeLaissePasDeTrace) {
    const TInstantaneBase avant = Instantane();
    const uint32_t nombre = Base->XiSalle->NombreArticles();
    EXPECT_THROW(Direct()->CreerDeuxModifierUne(Salles[1], true), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    Direct()->CreerDeuxModifierUne(Salles[1], false);
    const QString difference = TInstantaneBase::Difference(avant, Instantane());
    EXPECT_TRUE(difference.startsWith(QStringLiteral("TXiSalle"))) << difference.toStdString();
    // The three writes are two creations and one change, so the count grows by 2, not 3.
    EXPECT_EQ(Base->XiSalle->NombreArticles(), nombre + 2);
    TypeSalle s;
    Base->XiSalle->Lire(Salles[1], s);
    EXPECT_EQ(s.Nom, QStringLiteral("S1 renommée"));
}

TEST_F(TEssaiServices, AppliquerSurTableauSansEchec) {
    for (const auto option :
         {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        const uint32_t a =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("A"), 1, 1, 0, false, {}, 0});
        const uint32_t b =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("B"), 1, 1, 0, false, {}, 0});
        // The same service serves each option, so the counter restarts before the call under test.
        Service->AppelsSuppression = 0;
        const uint32_t numeros[] = {a, b};
        const TPtr<IResultat> r = Direct()->SupprimerSalles(numeros, option);
        EXPECT_EQ(Service->AppelsSuppression, 1) << "the whole array only";
        EXPECT_FALSE(Base->XiSalle->Existe(a));
        // When each deletion succeeds, the first two options return an empty pointer; only
        // OOT_ContinuerSiErreurRetourSucces returns a result object, which counts both rooms.
        if (option != OOT_ContinuerSiErreurRetourSucces) {
            EXPECT_FALSE(r);
        } else {
            ASSERT_TRUE(r);
            EXPECT_FALSE(r->EstErreur());
            EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NombreSucces(), 2);
        }
    }
}

TEST_F(TEssaiServices, AppliquerSurTableauAnnuleTout) {
    const TInstantaneBase avant = Instantane();
    // The test service refuses this room, the second of the three, so the failure comes after a
    // room that could be deleted.
    Service->NumeroRefuse = Salles[1];
    try {
        Direct()->SupprimerSalles(Salles, OOT_AnnulerSiErreur);
        ADD_FAILURE();
    } catch (const EResultatAnnulation &) {
        // Handlers are tried in order, so a cancellation lands here before the general handler
        // below could accept it.
        ADD_FAILURE() << "not a cancellation";
    } catch (const EResultat &e) {
        const TPtr<IResultatOperationTableau> partiel =
            Interroger<IResultatOperationTableau>(e.Resultat());
        ASSERT_TRUE(partiel);
        // Of the three rooms, one counts as a success and one as a failure; Salles[2] is in
        // neither count. The success describes the attempt, not the base, since the final snapshot
        // shows nothing deleted.
        EXPECT_EQ(partiel->NombreSucces(), 1);
        EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{Salles[1]});
        ASSERT_EQ(e.Resultat()->NombreResultatsFils(), 1);
        EXPECT_EQ(e.Resultat()->GetResultatsFils()[0]->GetMessage(),
                  QStringLiteral("Salle %1 refusée").arg(Salles[1]));
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// The whole-array attempt deletes the first room before it meets the refused one: that
// attempt leaves nothing, and the first room is deleted by its own call, not reported missing.
TEST_F(TEssaiServices, AppliquerSurTableauContinue) {
    Service->NumeroRefuse = Salles[1];
    const TPtr<IResultat> r = Direct()->SupprimerSalles(Salles, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{Salles[1]});
    EXPECT_EQ(r->NombreResultatsFils(), 1);
    EXPECT_FALSE(Base->XiSalle->Existe(Salles[0]));
    EXPECT_TRUE(Base->XiSalle->Existe(Salles[1]));
    EXPECT_FALSE(Base->XiSalle->Existe(Salles[2]));
    // One call for the whole array, then one for each room: 1 + 3 = 4.
    EXPECT_EQ(Service->AppelsSuppression, 4);
}

TEST_F(TEssaiServices, LeResultatPartielClasseLesResultatsDesElements) {
    const TPtr<IEditionResultatOperationTableau> p =
        CreerResultatSuppressionTableauPartielle(false);
    // A cancellation without error raises nothing even under OOT_AnnulerSiErreur; article 4 is
    // filed as cancelled, and article 5, with a plain result, becomes the only success.
    p->EnregistrerResultat(CreerResultat<TResultatBaseAnnulationTraitementSansErreur>(), 4,
                           OOT_AnnulerSiErreur);
    p->EnregistrerResultat(CreerResultat<TResultat>(), 5, OOT_AnnulerSiErreur);
    const TPtr<IResultatOperationTableau> r = Interroger<IResultatOperationTableau>(p);
    EXPECT_EQ(r->NumerosAnnules(), QList<uint32_t>{4});
    EXPECT_EQ(r->NombreSucces(), 1);
    EXPECT_FALSE(CommeResultat(p)->EstErreur());
    // A full success gives no result under this option, but the cancelled article 4 leaves
    // something to report.
    EXPECT_TRUE(p->ResultatFinal(OOT_ContinuerSiErreur));
    // Nothing succeeded, something was cancelled and every failure was a cancellation.
    const TPtr<IEditionResultatOperationTableau> q =
        CreerResultatSuppressionTableauPartielle(false);
    q->EnregistrerResultat(CreerResultat<TResultatBaseDroitsInsuffisants>(), 4,
                           OOT_ContinuerSiErreur);
    EXPECT_TRUE(CommeResultat(q)->EstAnnulation());
    EXPECT_TRUE(CommeResultat(q)->EstErreur());
    // Under OOT_AnnulerSiErreur, recording an exception raises at once, and as an EResultat
    // instead of the EArgumentInvalide passed in.
    EXPECT_THROW(
        q->EnregistrerException(EArgumentInvalide(QStringLiteral("x")), 6, OOT_AnnulerSiErreur),
        EResultat);
    // With nothing recorded there is no final result.
    EXPECT_FALSE(
        CreerResultatSuppressionTableauPartielle(false)->ResultatFinal(OOT_AnnulerSiErreur));
}

TEST(ServiceDizudo, UneBaseQuiNEstPasScolaireEstRefusee) {
    TListeProxiesServicesInvocables liste;
    const TPtr<TBaseNonScolaire> base = Creer<TBaseNonScolaire>();
    EXPECT_THROW(Creer<TServiceNonScolaire>(&liste, base.get()), EInvalidCast);
}

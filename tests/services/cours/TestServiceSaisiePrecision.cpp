/*
 * Tests the precision-entry service on a school base built for the purpose, first by direct calls
 * and then through a peer's client. The fixture creates four precision rows through the service,
 * all tied to one course-room relation, and the tests change or delete them and then read the
 * tables directly to see what was really stored. Array operations report failures in two ways, by
 * a raised result or by a returned one, so a helper turns the raised kind into plain values.
 * Snapshots taken before and after a call show that a refused deletion left no trace.
 */
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/ResultatBase.h"
#include "services/support/AllerRetourService.h"
#include "services/support/InstantaneBase.h"

#include "stored/enseignements/NetSaisiePrecision.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/tables/coeur/CustomXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiSaisiePrecision : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceSaisiePrecision> Service;
    uint32_t Relation = 0;
    QList<uint32_t> Saisies;

    TEssaiSaisiePrecision() {
        // The base keeps a pointer to a list that belongs to the fixture, so the destructor has to
        // clear it again.
        Base->SetListeProxies(&Liste);
        Creer<TServiceSaisiePrecision>(&Liste, Base.get());
        Service = Liste.GetService<IServiceSaisiePrecision>();
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        // The relation stores the numbers of the course and the room, so both rows are created
        // before it.
        r.NumeroCours = Base->XiCours->Creer(c);
        r.GenreRessource = TypeGenreRessource::Salle;
        r.NumeroRessource =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
        Relation = Base->XiRelationCoursRessource->Creer(r);
        // The loop index is also the group index, so row i ends up in Saisies[i]; looking up index
        // 2 of the relation must therefore give Saisies[2].
        for (int32_t i = 0; i < 4; ++i) {
            TypeSaisiePrecision s = Base->XiSaisiePrecision->Defaut();
            s.NumeroRelationCoursRessource = Relation;
            s.IndiceGroupePrecision = i;
            uint32_t n = 0;
            // The service writes the new row's number into n, which is how Saisies learns it.
            Service->CreerSurModele(s, n);
            Saisies.append(n);
        }
    }
    // Members are destroyed in reverse order of declaration, so Liste goes before Base. Clearing
    // the base's pointer here keeps it from naming a destroyed list while the base itself is torn
    // down.
    ~TEssaiSaisiePrecision() override {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Returns a copy, so a record read before a change still holds the old values for comparison.
    TypeSaisiePrecision Lire(uint32_t ANumero) const {
        return Base->XiSaisiePrecision->GetExistant(ANumero);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};

// The partial result an array operation raised: its class (deletion or modification) and
// its failures.
struct TEchec {
    bool Suppression = false;
    bool Modification = false;
    QList<uint32_t> Echecs;
};
// Gives an all-false, empty TEchec when the call raises nothing or raises a result that is not an
// array one, so a test expecting a failure must check a flag. Exceptions of other types pass
// through.
TEchec Echec(const std::function<void()> &AAppel) {
    try {
        AAppel();
    } catch (const EResultat &e) {
        const TPtr<IResultat> r = e.Resultat();
        // Both kinds of partial result answer to the same interface, so only the casts to the
        // concrete classes tell a deletion from a modification.
        if (const auto partiel = Interroger<IResultatOperationTableau>(r))
            return {dynamic_cast<TResultatBaseSuppressionTableauPartielle *>(r.get()) != nullptr,
                    dynamic_cast<TResultatBaseModificationTableauPartielle *>(r.get()) != nullptr,
                    partiel->NumerosEchecs()};
    }
    return {};
}

} // namespace

TEST_F(TEssaiSaisiePrecision, CreationEtModifications) {
    const TypeSaisiePrecision s = Lire(Saisies[0]);
    EXPECT_EQ(s.NumeroMatierePrecisee, Base->XiMatiere->NumeroMatiereVide());
    EXPECT_EQ(s.NumeroAlternancePrecisee, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(s.NumeroPonderationPrecisee, Base->XiPonderation->NumeroPonderationReservee());
    EXPECT_EQ(s.NumeroPartitionImposee, 0u);
    EXPECT_EQ(Base->XiSaisiePrecision->SaisiesDeRelation(Relation), Saisies);
    EXPECT_EQ(Base->XiSaisiePrecision->NumeroSaisie(Relation, 2), Saisies[2]);

    // A whole record with another Ident keeps the stored one and hands it back.
    TypeSaisiePrecision m = s;
    m.Ident = s.Ident + 100;
    m.NomGroupePrecise = QStringLiteral("Groupe A");
    Service->ModifierSurModele(Saisies[0], m);
    EXPECT_EQ(m.Ident, s.Ident);
    EXPECT_EQ(Lire(Saisies[0]).Ident, s.Ident);
    EXPECT_EQ(Lire(Saisies[0]).NomGroupePrecise, QStringLiteral("Groupe A"));
    EXPECT_THROW(Service->ModifierSurModele(9999, m), EExceptionArticleInexistant);

    Service->ModifierFormePrecision(Saisies[1], fpProfSecondaire);
    EXPECT_EQ(Lire(Saisies[1]).FormePrecision, fpProfSecondaire);
    EXPECT_THROW(Service->ModifierPonderation(9999, Base->PonderationParDefaut),
                 EExceptionArticleInexistant);

    // The array changes: no transaction, so in OOT_AnnulerSiErreur the elements before the
    // missing one stay changed; in OOT_ContinuerSiErreur every other one is changed.
    const uint32_t ponderation = Base->PonderationParDefaut;
    // The missing number sits between two real ones so that stopping and continuing differ: with
    // OOT_AnnulerSiErreur, Saisies[0] is changed, 9999 fails and Saisies[1] is never reached.
    const uint32_t numeros[] = {Saisies[0], 9999, Saisies[1]};
    const TEchec e = Echec(
        [&] { Service->ModifierPonderationTableau(numeros, ponderation, OOT_AnnulerSiErreur); });
    EXPECT_TRUE(e.Modification);
    EXPECT_EQ(e.Echecs, QList<uint32_t>{9999});
    EXPECT_EQ(Lire(Saisies[0]).NumeroPonderationPrecisee, ponderation);
    EXPECT_NE(Lire(Saisies[1]).NumeroPonderationPrecisee, ponderation);
    // Saisies[0] already has this weighting from the first call; setting it again is not a
    // failure, so 9999 stays the only number reported.
    const TPtr<IResultat> r =
        Service->ModifierPonderationTableau(numeros, ponderation, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{9999});
    EXPECT_EQ(Lire(Saisies[1]).NumeroPonderationPrecisee, ponderation);
    // A reference the table refuses is an element's failure too.
    const TPtr<IResultat> refus =
        Service->ModifierMatiereTableau(Saisies, 0, OOT_ContinuerSiErreur);
    // Number 0 is refused for each of the four rows, yet this option still returns the result
    // instead of raising it, even with no success at all.
    ASSERT_TRUE(refus);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(refus)->NumerosEchecs(), Saisies);
}

TEST_F(TEssaiSaisiePrecision, SuppressionsEtResultatsPartiels) {
    const uint32_t numeros[] = {Saisies[0], 9999, Saisies[1]};
    const TInstantaneBase avant = Instantane();
    // Unlike the weighting change above, a cancelled array deletion is undone as a whole:
    // Saisies[0] comes before the missing number and is still there afterwards.
    const TEchec annule = Echec([&] { Service->SupprimerTableau(numeros, OOT_AnnulerSiErreur); });
    EXPECT_TRUE(annule.Suppression);
    EXPECT_EQ(annule.Echecs, QList<uint32_t>{9999});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const TPtr<IResultat> r = Service->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    const auto partiel = Interroger<IResultatOperationTableau>(r);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{9999});
    // Three numbers were given and one failed, which leaves two successes.
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_FALSE(Base->XiSaisiePrecision->Existe(Saisies[0]));
    EXPECT_FALSE(Base->XiSaisiePrecision->Existe(Saisies[1]));

    // Saisies[2] and Saisies[3] are still there to delete. A complete success gives a null result,
    // and so does the next call on the emptied table.
    EXPECT_EQ(Service->SupprimerToutes(OOT_AnnulerSiErreur), TPtr<IResultat>());
    EXPECT_EQ(Base->XiSaisiePrecision->NombreArticles(), 0);
    EXPECT_EQ(Service->SupprimerToutes(OOT_ContinuerSiErreur), TPtr<IResultat>());
    // This option returns a result even when nothing failed, here with an empty failure list
    // because no row was left.
    const TPtr<IResultat> vide = Service->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(vide);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(vide)->NumerosEchecs(), QList<uint32_t>{});
}

namespace {

// The precisions' stored form alone: their whole rows cross a peer's call in it.
class TNetBaseSaisiesEssai : public TNetBase {
public:
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        TInstanciateurSaisiePrecision::Instancier(*this, 50, 0);
    }
};

} // namespace

// A peer's deletion: a number that names no row is refused before the call leaves, so
// nothing runs; rows that exist are deleted as in the process.
TEST_F(TEssaiSaisiePrecision, SuppressionsParUnPair) {
    const auto net = Creer<TNetBaseSaisiesEssai>();
    net->AffecterBaseXi(Base.get());
    net->SetVersionBase(TNetBase::VersionProgramme());
    TAllerRetourService route(Liste, *Base, IServiceSaisiePrecision::IID, net.get());
    // The client is declared after the route, so it is released first.
    const TPtr<IServiceSaisiePrecision> pair = route.Client<IServiceSaisiePrecision>();
    ASSERT_TRUE(pair);

    const uint32_t avecAbsente[] = {Saisies[0], 9999, Saisies[1]};
    const TInstantaneBase avant = Instantane();
    // Even the continuing option raises here, whereas the direct call deleted the two real rows
    // and returned a partial result. One snapshot covers both attempts.
    for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur})
        EXPECT_THROW(pair->SupprimerTableau(avecAbsente, option), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const uint32_t presentes[] = {Saisies[0], Saisies[1]};
    EXPECT_EQ(pair->SupprimerTableau(presentes, OOT_ContinuerSiErreur), TPtr<IResultat>());
    EXPECT_FALSE(Base->XiSaisiePrecision->Existe(Saisies[0]));
    EXPECT_FALSE(Base->XiSaisiePrecision->Existe(Saisies[1]));
    EXPECT_TRUE(Base->XiSaisiePrecision->Existe(Saisies[2]));
    // The whole rows cross in their stored form.
    TypeSaisiePrecision m = Lire(Saisies[2]);
    m.NomGroupePrecise = QStringLiteral("Groupe B");
    // The change goes through the peer but is read back from the base itself, which shows that it
    // reached the stored row.
    pair->ModifierSurModele(Saisies[2], m);
    EXPECT_EQ(Lire(Saisies[2]).NomGroupePrecise, QStringLiteral("Groupe B"));
}

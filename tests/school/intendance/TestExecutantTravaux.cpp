/*
 * Checks who carries out which work request and which states a user may then give to it. Each
 * execution row links one request to one person, known by genre and number together, and the
 * lookups read those links from either side. The second test builds on them: the states offered
 * for a selection depend on the user, on the current states of the requests and on whether
 * somebody already executes them. Rows are therefore added step by step, and the order of the
 * expectations matters.
 */
#include "school/intendance/ExecutantTravaux.h"

#include "school/intendance/TravauxEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/EtatAvancement.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The base class TTravauxEssai is built before these members, so Base exists when Executants and
// Demandeur use it. Each test gets its own fixture and so starts from a new base.
struct TExecutantsTravauxEssai : ::testing::Test, TTravauxEssai {
    TXiExecutantTravaux &Executants = *Base->XiExecutantTravaux;
    // Number 0: no person row is created for this user, and the genre alone carries the rights
    // tested below.
    const TypeIndividuAuteur Direction{GIA_Administratif, 0};
    const TypeIndividuAuteur Demandeur{GIA_Professeur, Professeur(u"Martin"_s)};

    // Returns the number of the new execution row, not that of the person. Errors from Creer pass
    // through, which the refusal checks rely on.
    uint32_t Executer(uint32_t ADemande, TypeIndividuAuteur AQui) {
        return Executants.Creer(TypeExecutantTravaux{0, ADemande, AQui.Genre, AQui.Numero});
    }
};
} // namespace

TEST_F(TExecutantsTravauxEssai, Recherches) {
    // Both people share one number, so a lookup that forgot the genre would mix up their
    // executions.
    const auto [numeroProf, numeroPerso] = ProfesseurEtPersonnelHomonymes();
    ASSERT_EQ(numeroProf, numeroPerso);
    const TypeIndividuAuteur blanc{GIA_Personnel, numeroPerso},
        noir{GIA_Personnel, Personnel(u"NOIR"_s)}, prof{GIA_Professeur, numeroProf};
    const uint32_t a = Demande(Demandeur, 45000, tea_Accepte), b = Demande(Demandeur),
                   c = Demande(Demandeur, 45000, tea_Realise);
    const uint32_t ea = Executer(a, blanc), eb = Executer(b, blanc), ec = Executer(c, blanc),
                   na = Executer(a, noir), pb = Executer(b, prof);
    // The same person cannot be given the same request twice; a person or a request numbered 0 is
    // refused as an invalid reference.
    EXPECT_THROW(Executer(a, blanc), EExceptionCreationImpossible);
    EXPECT_THROW(Executer(a, {GIA_Personnel, 0}), EExceptionReferencementInvalide);
    EXPECT_THROW(Executer(0, blanc), EExceptionReferencementInvalide);
    // Request a still has execution rows pointing to it, so it cannot be deleted.
    EXPECT_THROW(Base->XiDemandeTravaux->Supprimer(TCardinalDynArray{a}),
                 EExceptionReferencementArticleSurSuppression);

    // The answer is the execution row's number, and 0 means that this person does not execute the
    // request.
    EXPECT_EQ(Executants.NumeroExecutant(a, GIA_Personnel, noir.Numero), na);
    EXPECT_EQ(Executants.NumeroExecutant(b, GIA_Personnel, noir.Numero), 0u);
    EXPECT_EQ(Executants.ExecutantsDeDemande(a).size(), 2);
    // The teacher of the same number has only his own execution.
    EXPECT_EQ(Executants.ExecutionsDeExecutant(blanc.Numero, GIA_Personnel),
              (TCardinalDynArray{ea, eb, ec}));
    EXPECT_EQ(Executants.ExecutionsDeExecutant(prof.Numero, GIA_Professeur), TCardinalDynArray{pb});
    EXPECT_TRUE(Executants.DemandesDeExecutant(prof).IsEqual({b}));
    // Request b is executed by both people of the same number, and each gets his own row back: eb
    // for the staff member, pb for the teacher.
    EXPECT_EQ(Executants.EstExecutantDeDemande(b, blanc), eb);
    EXPECT_EQ(Executants.EstExecutantDeDemande(b, prof), pb);
    EXPECT_EQ(Executants.EstExecutantDeDemande(a, prof), 0u);
    EXPECT_EQ(Executants.EstExecutantDeDemande(b, noir), 0u);
    EXPECT_TRUE(Executants.DemandesDeExecutant(blanc).IsEqual({a, b, c}));
    // blanc executes a (accepted), b (requested) and c (done); the state filter drops b.
    EXPECT_TRUE(
        Executants.DemandesDeExecutantDansEtats(blanc, {tea_Accepte, tea_Realise}).IsEqual({a, c}));
    EXPECT_TRUE(Executants.DemandesDeExecutantDansEtats(noir, {tea_Demande}).IsEmpty());
}

// Which states a user may give a selection of requests.
TEST_F(TExecutantsTravauxEssai, EtatsAutorises) {
    const TypeIndividuAuteur blanc{GIA_Personnel, Personnel(u"BLANC"_s)};
    const TypeEtatAvancementDynArray tous = TousLesEtats(), aucun{};
    const uint32_t demandee = Demande(Demandeur), refusee = Demande(Demandeur, 45000, tea_Refuse),
                   acceptee = Demande(Demandeur, 45000, tea_Accepte),
                   realisee = Demande(Demandeur, 45000, tea_Realise);
    const TypeEtatAvancementDynArray sansRealise{tea_Demande, tea_Accepte, tea_Refuse},
        avance{tea_Accepte, tea_Realise};

    // With nothing selected there is no request to restrict the answer, so only the user's genre
    // counts: the teacher gets no state at all.
    EXPECT_EQ(Executants.EtatsAutorises({}, Direction), tous);
    EXPECT_EQ(Executants.EtatsAutorises({}, blanc), tous);
    EXPECT_EQ(Executants.EtatsAutorises({}, Demandeur), aucun);
    // Having made the request gives the teacher no right to change its state.
    EXPECT_EQ(Executants.EtatsAutorises({demandee}, Demandeur), aucun);
    // A staff member decides only on what he executes.
    EXPECT_EQ(Executants.EtatsAutorises({demandee}, blanc), aucun);

    // A refused request cannot become done, the one move between known states that
    // EvaluerChangementEtat answers with TE_Non.
    EXPECT_EQ(Executants.EtatsAutorises({refusee}, Direction), sansRealise);
    EXPECT_EQ(Executants.EtatsAutorises({acceptee}, Direction), tous);
    EXPECT_EQ(Executants.EtatsAutorises({realisee}, Direction), tous);
    // A selection gets the states open to each of its requests: the refused one removes
    // tea_Realise for both.
    EXPECT_EQ(Executants.EtatsAutorises({demandee, refusee}, Direction), sansRealise);
    // The unknown number 999 is passed over and does not empty the answer.
    EXPECT_EQ(Executants.EtatsAutorises({demandee, 999}, Direction), tous);

    // Once executed, an accepted or done request cannot go back.
    Executer(acceptee, blanc);
    // These executions are added only now, because the expectations above need the same two
    // requests without anyone executing them.
    Executer(realisee, blanc);
    EXPECT_EQ(Executants.EtatsAutorises({acceptee}, Direction), avance);
    EXPECT_EQ(Executants.EtatsAutorises({realisee}, blanc), avance);
    EXPECT_EQ(Executants.EtatsAutorises({acceptee, realisee}, blanc), avance);
    // blanc does not execute demandee yet, and that one request empties the answer for the whole
    // selection.
    EXPECT_EQ(Executants.EtatsAutorises({acceptee, demandee}, blanc), aucun);
    Executer(demandee, blanc);
    // Being executed does not restrict a request that is still at tea_Demande; it restricts the
    // accepted and done ones.
    EXPECT_EQ(Executants.EtatsAutorises({demandee}, blanc), tous);
}

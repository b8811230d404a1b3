/*
 * Checks that the rows linking two parts are written, changed and deleted as the caller asked,
 * read back through the relation table and the linked-parts query. The numbers handed out by the
 * first creations feed the array calls further down, so the steps depend on their order. A number
 * that no row bears is mixed into the arrays to tell the cancelling option from the continuing
 * one.
 */
#include "services/parties/EcolePartiesEssai.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/requetes/RequetesPartiesLiees.h"

namespace {

using TEssaiLignesLiens = TEcolePartiesEssai;

} // namespace

// The rows are written as asked, both or one direction, and the array forms keep or undo what
// they did by their option.
TEST_F(TEssaiLignesLiens, LignesEcritesCommeDemandees) {
    const auto lieesA = [&] {
        return Base->RequetesPartiesLiees->PartiesLieesDePartie(TypeDateEffet::MakeAnnuel, A);
    };
    EXPECT_FALSE(lieesA().Contains(S1));
    uint32_t premier = 0;
    // With both flags true the pair gets a row each way, and the number returned is that of the
    // row from A to S1.
    Lignes->Creer(A, S1, true, true, premier);
    // The linked-parts query sees the new rows at once.
    EXPECT_TRUE(lieesA().Contains(S1));
    EXPECT_EQ(premier, Base->XiRelationPartiesDeClasse->NumeroRelation(A, S1));
    EXPECT_TRUE(SontLiees(A, S1));
    EXPECT_TRUE(Obligatoire(S1, A));
    uint32_t seul = 0;
    // One direction and not obligatory: the array calls below try to change this flag.
    Lignes->Creer(A, S2, false, false, seul);
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->EstRelation(A, S2));
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(S2, A));
    // The reverse row of a pair already written is refused by the key: neither row stays.
    const int32_t lignes = Base->XiRelationPartiesDeClasse->NombreArticles();
    uint32_t refuse = 0;
    EXPECT_ANY_THROW(Lignes->Creer(S2, A, false, true, refuse));
    // An unchanged count shows that the first row of the pair was undone too.
    EXPECT_EQ(Base->XiRelationPartiesDeClasse->NombreArticles(), lignes);
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(S2, A));

    const uint32_t absente = seul + 1000;
    struct Cas {
        const char *nom;
        TypeOptionOperationTableau option;
        bool changeLesAutres;
        bool resultat;
    };
    const Cas cas[] = {
        {"annuler", OOT_AnnulerSiErreur, false, false},
        {"continuer", OOT_ContinuerSiErreur, true, true},
    };
    for (const Cas &c : cas) {
        // The missing number sits between two real ones. Cancelling must give the first row its
        // flag back, while continuing must still reach the third.
        const uint32_t numeros[] = {premier, absente, seul};
        TPtr<IResultat> r;
        if (c.option == OOT_AnnulerSiErreur) {
            EXPECT_ANY_THROW(Lignes->ModifierObligatoireTableau(numeros, false, c.option)) << c.nom;
        } else {
            r = Lignes->ModifierObligatoireTableau(numeros, true, c.option);
            ASSERT_TRUE(r) << c.nom;
            const auto partiel = Interroger<IResultatOperationTableau>(r);
            ASSERT_TRUE(partiel) << c.nom;
            EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{absente}) << c.nom;
        }
        EXPECT_EQ(Obligatoire(A, S2), c.changeLesAutres) << c.nom;
        EXPECT_TRUE(Obligatoire(A, S1)) << c.nom;
    }
    const uint32_t numeros[] = {absente, premier};
    const TPtr<IResultat> r = Lignes->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{absente});
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(A, S1));
    // Each direction has its own number, so deleting one leaves the reverse row.
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->EstRelation(S1, A));
    EXPECT_THROW(Lignes->Supprimer(absente), EExceptionArticleInexistant);
    EXPECT_THROW(Lignes->ModifierObligatoire(absente, true), EExceptionArticleInexistant);
}

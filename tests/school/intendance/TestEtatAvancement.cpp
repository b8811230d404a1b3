/*
 * Checks the rules and labels for the progress of a work request, with plain values and no school
 * base. One table runs each pair of current and new state through both the evaluation and the
 * permission, so the two answers can be compared row by row. The rest covers the list and the
 * compact set of states, then the French label of each origin of a kind of work.
 */
#include "school/intendance/EtatAvancement.h"
#include "school/intendance/OrigineCreationNatureTravaux.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The two rule tables side by side: the evaluation says what the request's life allows, the
// permission what anyone may do without being asked who.
TEST(EtatAvancement, ReglesDeChangement) {
    const TypeEtatAvancement D = tea_Demande, A = tea_Accepte, R = tea_Realise, X = tea_Refuse;
    // All sixteen pairs of the four states are listed, so a new state needs new rows. Neither
    // answer implies the other: accepted to done is TE_Inconnu yet permitted, while refused to
    // requested is TE_Oui yet not permitted.
    const struct {
        TypeEtatAvancement actuel, nouveau;
        Type3Etats evaluation;
        bool permis;
    } cas[] = {
        {D, D, TE_Oui, true},     {D, A, TE_Oui, true},      {D, R, TE_Oui, true},
        {D, X, TE_Oui, true},     {A, D, TE_Inconnu, false}, {A, A, TE_Oui, false},
        {A, R, TE_Inconnu, true}, {A, X, TE_Inconnu, false}, {R, D, TE_Inconnu, false},
        {R, A, TE_Oui, false},    {R, R, TE_Oui, false},     {R, X, TE_Inconnu, false},
        {X, D, TE_Oui, false},    {X, A, TE_Oui, true},      {X, R, TE_Non, false},
        {X, X, TE_Oui, false},
    };
    for (const auto &c : cas) {
        // The expectations do not stop the loop, so the trace names the failing pair by its
        // numeric states.
        SCOPED_TRACE(testing::Message() << int(c.actuel) << "->" << int(c.nouveau));
        EXPECT_EQ(EvaluerChangementEtat(c.actuel, c.nouveau), c.evaluation);
        EXPECT_EQ(ChangementEtatPermis(c.actuel, c.nouveau), c.permis);
    }
    // A damaged state moves nowhere, but stays where it is.
    const TypeEtatAvancement inconnu = TypeEtatAvancement(6);
    // 6 lies outside the four known states and stands for a corrupt stored value.
    EXPECT_FALSE(EtatValide(inconnu));
    EXPECT_EQ(EvaluerChangementEtat(inconnu, A), TE_Non);
    EXPECT_EQ(EvaluerChangementEtat(inconnu, inconnu), TE_Oui);
    EXPECT_FALSE(ChangementEtatPermis(inconnu, A));
}

TEST(EtatAvancement, EnsemblesEtLibelles) {
    // The list is compared in this order, which the expected lists of permitted states also
    // follow.
    EXPECT_EQ(TousLesEtats(),
              (TypeEtatAvancementDynArray{tea_Demande, tea_Accepte, tea_Realise, tea_Refuse}));
    // A state given twice counts once, as in any set.
    const TypeEnsembleEtatsAvancement realise = EnsembleDEtats({tea_Realise, tea_Realise});
    EXPECT_TRUE(realise == TypeEnsembleEtatsAvancement{tea_Realise});
    EXPECT_EQ(sizeof(TypeEnsembleEtatsAvancement), 1u);
    // Past the byte, nothing is kept.
    EXPECT_TRUE(EnsembleDEtats({TypeEtatAvancement(9)}).EstVide());
    EXPECT_TRUE(EnsembleDEtats({}).EstVide());

    // The user origin has an empty label, the same answer as for the unknown origin 9 below, so an
    // empty label does not prove that the origin is invalid.
    EXPECT_EQ(LibelleOrigineCreationNatureTravaux(OCNT_Utilisateur), QString());
    EXPECT_EQ(LibelleOrigineCreationNatureTravaux(OCNT_EntretienGeneral), u"Entretien général"_s);
    EXPECT_EQ(LibelleOrigineCreationNatureTravaux(OCNT_EntretienTechnique), u"Entretien"_s);
    EXPECT_EQ(LibelleOrigineCreationNatureTravaux(OCNT_Nettoyage), u"Nettoyage"_s);
    EXPECT_EQ(LibelleOrigineCreationNatureTravaux(OCNT_Reparation), u"Réparation"_s);
    EXPECT_EQ(LibelleOrigineCreationNatureTravaux(TypeOrigineCreationNatureTravaux(9)), QString());
}

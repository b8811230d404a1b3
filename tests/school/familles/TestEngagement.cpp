/*
 * Checks the table of pupil commitments and the table linking pupils to them. A new test base is
 * built for each fixture test, and the helpers return the numbers of the rows they create, which
 * later calls use as references. Commitments come in two kinds: rows with a predefined origin,
 * which are locked, and free rows under tOCEAutre, which users may edit and delete. The link table
 * then answers questions that need both tables, such as who is a class delegate, what a pupil's
 * commitments read as in text, and what several pupils share.
 */
#include "school/familles/Engagement.h"
#include "school/familles/RelationEleveEngagement.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/familles/OrigineCreationEngagement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Member order matters: Base must be built first, because E and R are references into it and A and
// B are created through it.
struct TEngagementsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEngagement &E = *Base->XiEngagement;
    TXiRelationEleveEngagement &R = *Base->XiRelationEleveEngagement;
    uint32_t A = CreerEleveEssai(*Base, u"A"_s), B = CreerEleveEssai(*Base, u"B"_s);
    // Code and label are both derived from the origin, so the row matches what the origin
    // functions return. The leading 0 is a placeholder; the real number is the one Creer returns.
    uint32_t Predefini(TypeOrigineCreationEngagement AOrigine) {
        return E.Creer(TypeEngagement{0, AOrigine, CodeOrigineCreationEngagement(AOrigine),
                                      LibelleOrigineCreationEngagement(AOrigine)});
    }
    // The row gets the origin tOCEAutre whatever its code, even when that code equals a predefined
    // one.
    uint32_t Utilisateur(const QString &ALibelle, const QString &ACode = QString()) {
        return E.Creer(TypeEngagement{0, tOCEAutre, ACode, ALibelle});
    }
    uint32_t Lier(uint32_t AEleve, uint32_t AEngagement) {
        return R.Creer(TypeRelationEleveEngagement{0, AEleve, AEngagement});
    }
};
} // namespace

TEST(OriginesEngagement, CodesEtLibelles) {
    const struct {
        TypeOrigineCreationEngagement origine;
        const char16_t *code, *libelle;
    } cas[] = {
        {tOCEAutre, u"", u"Autre à préciser (en 300 caractères maxi)"},
        {tOCEDelegueClasse, u"C", u"Délégué de classe"},
        {tOCEDelegueConseilVieLyceene, u"V", u"Délégué du conseil de la vie lycéenne"},
        {tOCEMembreConseilAdministration, u"A", u"Membre du conseil d'administration"},
        {tOCEMembreComiteEducation, u"E",
         u"Membre du comité d'éducation à la santé et à la citoyenneté"},
        {tOCEMembreAssociationSportive, u"S", u"Membre de l'association sportive"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(CodeOrigineCreationEngagement(c.origine), QString::fromUtf16(c.code));
        EXPECT_EQ(LibelleOrigineCreationEngagement(c.origine), QString::fromUtf16(c.libelle));
    }
    // A value outside the table above yields an empty label instead of an error.
    EXPECT_EQ(LibelleOrigineCreationEngagement(TypeOrigineCreationEngagement(6)), QString());
}

TEST_F(TEngagementsEssai, PredefinisEtUtilisateur) {
    // This free row takes the delegate's code "C" on purpose: the checks below show that a
    // delegate is recognised by origin and not by code.
    const uint32_t autre = Utilisateur(u"Tuteur"_s, u"C"_s);
    // Without the predefined row nobody is a class delegate.
    EXPECT_EQ(E.NumeroDelegueDeClasse(), 0u);
    Lier(A, autre);
    EXPECT_FALSE(R.EstDelegueDeClasse(A));
    EXPECT_TRUE(R.ElevesDeleguesDeClasse().Count() == 0);

    const uint32_t delegue = Predefini(tOCEDelegueClasse);
    EXPECT_EQ(E.NumeroDelegueDeClasse(), delegue);
    // A tOCEAutre row exists at this point, yet the lookup gives 0: that origin does not single
    // out one row.
    EXPECT_EQ(E.NumeroDOrigine(tOCEAutre), 0u);
    EXPECT_EQ(E.GetOrigine(delegue), tOCEDelegueClasse);
    // An unknown number reads as tOCEAutre too, so this result alone does not prove that the row
    // exists.
    EXPECT_EQ(E.GetOrigine(99), tOCEAutre);
    // One row per predefined origin, one label per row; a user's code may repeat.
    EXPECT_THROW(E.Creer(TypeEngagement{0, tOCEDelegueClasse, u"C"_s, u"Délégué bis"_s}),
                 EExceptionCreationImpossible);
    // The code is empty here, so the label already in use is what causes the refusal.
    EXPECT_THROW(Utilisateur(u"Tuteur"_s), EExceptionCreationImpossible);
    EXPECT_NE(Utilisateur(u"Parrain"_s, u"C"_s), 0u);
    EXPECT_FALSE(E.EstModifiable(delegue) || E.EstSupprimable(delegue));
    EXPECT_TRUE(E.EstModifiable(autre) && E.EstSupprimable(autre));
    EXPECT_FALSE(E.EstModifiable(99));

    Lier(B, delegue);
    EXPECT_TRUE(R.EstDelegueDeClasse(B));
    EXPECT_FALSE(R.EstDelegueDeClasse(A));
    EXPECT_EQ(R.ElevesDeleguesDeClasse(), TypeEnsembleCardinal({B}));
    // "Parrain" was created but linked to nobody, so it is not among the used commitments.
    EXPECT_EQ(E.EngagementsUtilises(), TypeEnsembleCardinal({autre, delegue}));
    // A pupil can be linked to a commitment once; a second link fails as a duplicate, whereas an
    // unknown commitment fails as a bad reference.
    EXPECT_THROW(Lier(B, delegue), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(B, 99), EExceptionReferencementInvalide);
}

TEST_F(TEngagementsEssai, LibellesEnTexte) {
    const uint32_t sport = Predefini(tOCEMembreAssociationSportive);
    const uint32_t ca = Predefini(tOCEMembreConseilAdministration);
    const uint32_t lien = Lier(A, sport);
    Lier(A, ca);
    EXPECT_EQ(R.EngagementsDEleveEnTexte(A, u", "_s),
              u"Membre de l'association sportive, Membre du conseil d'administration"_s);
    EXPECT_EQ(R.EngagementsDEleveEnTexte(B, u", "_s), QString());
    // Two links to one label show it once; a missing link is skipped.
    const uint32_t autreLien = Lier(B, sport);
    // The first two links belong to different pupils but lead to the same commitment, and 99 is no
    // link, so three inputs give one label.
    const uint32_t liens[] = {lien, autreLien, 99};
    EXPECT_EQ(R.LibellesEngagementsDeRelations(liens).Items(),
              QStringList({u"Membre de l'association sportive"_s}));
    EXPECT_EQ(R.GetNumeroEngagement(lien), sport);
    EXPECT_EQ(R.EngagementsDEleve(A), TypeEnsembleCardinal({sport, ca}));
}

TEST_F(TEngagementsEssai, ComparerEngagementsDEleves) {
    const uint32_t x = Utilisateur(u"X"_s), y = Utilisateur(u"Y"_s);
    const uint32_t c = CreerEleveEssai(*Base, u"C"_s), sans = CreerEleveEssai(*Base, u"D"_s),
                   autreSans = CreerEleveEssai(*Base, u"E"_s);
    Lier(A, x);
    Lier(B, x);
    Lier(c, x);
    Lier(c, y);
    // The common set holds what all listed pupils have, the different set what some but not all
    // have. For {A, c}, x is shared and y belongs to c alone. The result is true only with
    // something in common and no difference, so two pupils without commitments, or an empty list,
    // give false.
    const struct {
        TCardinalDynArray eleves;
        bool memes;
        TypeEnsembleCardinal communs, differents;
    } cas[] = {
        {{A}, true, {x}, {}},
        {{A, B}, true, {x}, {}},
        {{A, c}, false, {x}, {y}},
        {{c, A}, false, {x}, {y}},
        {{sans, autreSans}, false, {}, {}},
        {{A, sans}, false, {}, {x}},
        {{}, false, {}, {}},
    };
    for (const auto &k : cas) {
        // Both sets start with a stray 99, so the comparison fails unless the call replaces their
        // old content.
        TypeEnsembleCardinal communs{99}, differents{99};
        EXPECT_EQ(R.ComparerEngagementsDEleves(k.eleves, communs, differents), k.memes)
            << k.eleves.size();
        EXPECT_EQ(communs, k.communs);
        EXPECT_EQ(differents, k.differents);
    }
}

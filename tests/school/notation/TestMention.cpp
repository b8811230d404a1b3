/*
 * Checks the mentions given to pupils and the rows that give one pupil one mention for one grading
 * period. Tests that need a base build their own, so numbers, orders and labels don't carry over
 * from one test to the next. Mentions start from the table's default values, are changed where the
 * case needs it and go through Creer, where the keys are checked; lookups are then compared with
 * the numbers Creer returned.
 */
#include "school/notation/Mention.h"
#include "school/notation/RelationPeriodeNotationEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base must stay declared before M, because M is bound to a table reached through Base.
struct TMentionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMention &M = *Base->XiMention;

    // The order comes from the default values, which give the next one after the rows present; a
    // fixed number here would make the second call clash on the order key.
    uint32_t Mention(const QString &ALibelle,
                     TypeOrigineCreationMention AOrigine = OCMent_Utilisateur) {
        TypeMention r;
        M.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return M.Creer(r);
    }
    int32_t OrdreParDefaut() const {
        TypeMention r;
        M.ValeursParDefautDe(r);
        return r.Ordre;
    }
};

TEST(MentionsPredefinies, Libelles) {
    EXPECT_EQ(LibelleMentionPredefinie(OCMent_Expl_Felicitations), u"Félicitations"_s);
    EXPECT_EQ(LibelleMentionPredefinie(OCMent_Expl_Encouragements), u"Encouragements"_s);
    EXPECT_EQ(LibelleMentionPredefinie(OCMent_Expl_AvertissementDeTravail),
              u"Mise en garde pour le travail"_s);
    EXPECT_EQ(LibelleMentionPredefinie(OCMent_Utilisateur), QString());
    // An origin with no predefined label gives an empty string, even one of the OCMent_Expl_
    // group.
    EXPECT_EQ(LibelleMentionPredefinie(OCMent_Expl_AvertissementDeConduite), QString());
}

TEST_F(TMentionsEssai, LigneParDefaut) {
    TypeMention r;
    M.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCMent_Utilisateur);
    EXPECT_TRUE(r.Imprimee);
    EXPECT_EQ(r.Ordre, 1);
    Mention(u"A"_s);
    Mention(u"B"_s);
    const uint32_t c = Mention(u"C"_s);
    EXPECT_EQ(OrdreParDefaut(), 4);
    EXPECT_EQ(M.NumeroMentionDOrdre(3), c);
}

TEST_F(TMentionsEssai, NouvelleMentionApresUneSuppression) {
    const uint32_t premiere = Mention(u"A"_s);
    Mention(u"B"_s);
    Mention(u"C"_s);
    M.Supprimer(TCardinalDynArray{premiere});
    // Orders 2 and 3 are left. The default is the highest order plus one, 4, not the number of
    // rows plus one, which would be 3 and already taken.
    EXPECT_EQ(OrdreParDefaut(), 4);
    const uint32_t d = Mention(u"D"_s);
    EXPECT_EQ(M.Get(d)->Ordre, 4);
}

TEST_F(TMentionsEssai, ClesEtLectures) {
    const uint32_t f =
        Mention(LibelleMentionPredefinie(OCMent_Expl_Felicitations), OCMent_Expl_Felicitations);
    const uint32_t u = Mention(u"Tableau d'honneur"_s);
    // Labels are compared without case, so this one is a duplicate.
    EXPECT_THROW(Mention(u"tableau d'HONNEUR"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Mention(u"Autres félicitations"_s, OCMent_Expl_Felicitations),
                 EExceptionCreationImpossible);
    // The copy keeps the order of u and gets a free label, so the order is what makes Creer refuse
    // it.
    TypeMention memeOrdre = *M.Get(u);
    memeOrdre.Libelle = u"Autre"_s;
    EXPECT_THROW(M.Creer(memeOrdre), EExceptionCreationImpossible);
    EXPECT_EQ(M.NumeroMentionDeLibelle(u"TABLEAU D'HONNEUR"_s), u);
    EXPECT_EQ(M.NumeroMentionDOrigine(OCMent_Expl_Felicitations), f);
    // Several mentions may share the user origin, so it identifies no row and gives 0 although u
    // has it.
    EXPECT_EQ(M.NumeroMentionDOrigine(OCMent_Utilisateur), 0u);
    EXPECT_EQ(M.LibelleMention(999), QString());
    EXPECT_TRUE(M.EstModifiable(f));
    EXPECT_TRUE(M.EstSupprimable(u));
    EXPECT_FALSE(M.EstSupprimable(999));
}

TEST_F(TMentionsEssai, MentionNonAdmis) {
    // Case is ignored but the whole label must match: one trailing space is enough to give false.
    const struct {
        QString libelle;
        bool nonAdmis;
    } cas[] = {
        {u"non ammesso"_s, true},
        {u"Non ammesso/a"_s, true},
        {u"non ammesso/a all'esame di stato"_s, true},
        {u"NON AMMESSO/A ALLA CLASSE SUCCESSIVA"_s, true},
        {u"non ammesso "_s, false},
        {u"ammesso"_s, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(M.EstMentionNonAdmis(Mention(c.libelle)), c.nonAdmis) << c.libelle.toStdString();
    EXPECT_FALSE(M.EstMentionNonAdmis(999));
}

TEST_F(TMentionsEssai, MentionDeEleveParPeriode) {
    TXiRelationPeriodeNotationEleve &R = *Base->XiRelationPeriodeNotationEleve;
    const uint32_t t1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre),
                   t2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s), autre = Base->CreerEleve(u"Martin"_s);
    const uint32_t bravo = Mention(u"Bravo"_s), effort = Mention(u"Effort"_s);
    // Period and pupil change places between the parameters and the row; both are plain numbers,
    // so a mix-up would compile.
    const auto lien = [&](uint32_t AEleve, uint32_t APeriode, uint32_t AMention) {
        return R.Creer(TypeRelationPeriodeNotationEleve{0, APeriode, AEleve, AMention, {}});
    };
    // The second term is created first so that sorting by period can be told from creation order
    // in the list below.
    const uint32_t e2 = lien(eleve, t2, bravo), e1 = lien(eleve, t1, effort),
                   a1 = lien(autre, t1, bravo);
    EXPECT_THROW(lien(eleve, t1, bravo), EExceptionCreationImpossible);
    EXPECT_THROW(lien(eleve, 0, bravo), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(0, t1, bravo), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(autre, t2, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(R.NumeroRelationPeriodeEleve(eleve, t1), e1);
    EXPECT_EQ(R.NumerosRelationsDeEleve(eleve),
              t1 < t2 ? TableauCardinal({e1, e2}) : TableauCardinal({e2, e1}));
    EXPECT_EQ(int(R.NumerosRelationsDePeriodeNotation(t1).size()), 2);
    EXPECT_EQ(R.NumerosRelationsDeMention(effort), TableauCardinal({e1}));
    EXPECT_EQ(R.MentionDeElevePourPeriode(autre, t1), bravo);
    EXPECT_EQ(R.MentionDeElevePourPeriode(autre, t2), 0u);
    EXPECT_EQ(R.MentionDeRelation(a1), bravo);
    EXPECT_EQ(R.MentionDeRelation(999), 0u);
}
} // namespace

/*
 * Checks the three link tables around a meeting session: the classes invited, the room given to
 * each teacher, and the guardians who attend a meeting. Sessions, people and meetings are made
 * through TOutilsRencontres, and the links are then read back from both ends. The tests also fix
 * what a missing link answers: 0, the empty room or an empty list, depending on the method.
 */
#include "school/agenda/RencontresEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The order of the members matters: the helper and the table references are built from Base, which
// must exist before them.
struct TRelationsRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres R{*Base};
    TXiRelationClasseSessionRencontre &ClassesSessions = *Base->XiRelationClasseSessionRencontre;
    TXiRelationRencontreResponsable &RencontresResponsables = *Base->XiRelationRencontreResponsable;
    TXiRelationSessionRencontreProfSalle &ProfsSalles = *Base->XiRelationSessionRencontreProfSalle;
};
} // namespace

// Three classes are created but 6B is never invited, so it serves as the negative case throughout.
TEST_F(TRelationsRencontre, ClassesInviteesParSession) {
    const uint32_t s = R.Session(JourEssai(2021, 11, 10));
    const uint32_t a = Base->CreerClasse(u"6A"_s), b = Base->CreerClasse(u"6B"_s),
                   c = Base->CreerClasse(u"6C"_s);
    const uint32_t la = R.Inviter(a, s), lc = R.Inviter(c, s);
    EXPECT_THROW(R.Inviter(a, s), EExceptionCreationImpossible);

    // The answer runs parallel to this list, with one entry per class in the order given. 6B is
    // not invited and 999 does not exist, and both give 0, so a caller can match positions without
    // searching.
    const uint32_t classes[] = {b, c, a, 999};
    EXPECT_EQ(ClassesSessions.RelationsDeClassesDeSession(s, classes),
              TableauCardinal({0, lc, la, 0}));
    EXPECT_TRUE(ClassesSessions.RelationsDeClassesDeSession(s, {}).isEmpty());
    EXPECT_EQ(ClassesSessions.ClassesDeSession(s), TableauCardinal({a, c}));
    EXPECT_EQ(ClassesSessions.RelationsDeClasse(c), TableauCardinal({lc}));
    EXPECT_TRUE(ClassesSessions.EstClasseDeSession(a, s));
    EXPECT_FALSE(ClassesSessions.EstClasseDeSession(b, s));
    // No session has this number; the lookup answers 0 even though the class is invited elsewhere.
    EXPECT_EQ(ClassesSessions.NumeroRelation(s + 1, a), 0u);
}

// Two sessions and two teachers but a single row, so each lookup below can miss by session or by
// teacher alone.
TEST_F(TRelationsRencontre, SalleDuProfesseurEtProfesseurReserve) {
    const uint32_t s1 = R.Session(JourEssai(2021, 11, 10)), s2 = R.Session(JourEssai(2021, 12, 10));
    const uint32_t p = R.Professeur(), q = R.Professeur(), salle = R.Salle();
    TypeRelationSessionRencontreProfSalle r;
    ProfsSalles.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroProfesseur, Base->XiProfesseur->PremierProfesseurReserve());
    EXPECT_EQ(r.NumeroSalle, Base->XiSalle->NumeroSalleVide());
    r.NumeroSessionRencontre = s1;
    // The default record names the placeholder teacher: a row must say whose room it is.
    EXPECT_ANY_THROW(ProfsSalles.Creer(r));
    // The refused row must not stay in the table.
    EXPECT_EQ(ProfsSalles.NombreArticles(), 0);

    r.NumeroProfesseur = p;
    r.NumeroSalle = salle;
    const uint32_t l = ProfsSalles.Creer(r);
    EXPECT_EQ(ProfsSalles.SalleDuProfesseurDansSession(p, s1), salle);
    // Without a row the answer is the number of the empty room, not 0, so callers must compare
    // with NumeroSalleVide. The same holds for a teacher without a room in the session.
    EXPECT_EQ(ProfsSalles.SalleDuProfesseurDansSession(p, s2), Base->XiSalle->NumeroSalleVide());
    EXPECT_EQ(ProfsSalles.SalleDuProfesseurDansSession(q, s1), Base->XiSalle->NumeroSalleVide());
    EXPECT_EQ(ProfsSalles.RelationsDeProfesseurDansSession(s1, p), TableauCardinal({l}));
    EXPECT_EQ(ProfsSalles.RelationsDeSalleDansSession(s1, salle), TableauCardinal({l}));
    EXPECT_TRUE(ProfsSalles.RelationsDeSalleDansSession(s2, salle).isEmpty());
    EXPECT_EQ(ProfsSalles.RelationsDeSession(s1), TableauCardinal({l}));
    EXPECT_EQ(ProfsSalles.RelationsDeSalle(salle), TableauCardinal({l}));
}

// The guardian resp attends m1 and m2 with teacher p and m3 with teacher q. Meeting m4 also has
// teacher p but nobody attends it, which separates "the meeting exists" from "this guardian is
// there".
TEST_F(TRelationsRencontre, RencontresDUnResponsable) {
    const uint32_t s1 = R.Session(JourEssai(2021, 11, 10)), s2 = R.Session(JourEssai(2021, 12, 10)),
                   s3 = R.Session(JourEssai(2022, 1, 10));
    const uint32_t p = R.Professeur(), q = R.Professeur(), e = R.Eleve(), f = R.Eleve(),
                   resp = R.Responsable(), autre = R.Responsable();
    const uint32_t m1 = R.Rencontre(s1, e, p), m2 = R.Rencontre(s2, e, p),
                   m3 = R.Rencontre(s3, f, q), m4 = R.Rencontre(s1, f, p);
    R.Assister(m1, resp);
    R.Assister(m2, resp);
    R.Assister(m3, resp);
    R.Assister(m1, autre);
    EXPECT_THROW(R.Assister(m1, resp), EExceptionCreationImpossible);

    // In s3 the guardian does have a meeting, but with q, so asking for p must answer false.
    const struct {
        uint32_t Session;
        bool Existe;
    } cas[] = {{s1, true}, {s2, true}, {s3, false}, {999, false}};
    for (const auto &c : cas)
        EXPECT_EQ(RencontresResponsables.ExisteRencontreProfesseurResponsableDansSession(p, resp,
                                                                                         c.Session),
                  c.Existe)
            << c.Session;
    EXPECT_TRUE(RencontresResponsables.ExisteRencontre(s3, resp, q, f));
    // Session, guardian and teacher match m3, but the pupil does not: all four must agree.
    EXPECT_FALSE(RencontresResponsables.ExisteRencontre(s3, resp, q, e));
    EXPECT_FALSE(RencontresResponsables.ExisteRencontre(s1, resp, p, f)); // m4 without him

    EXPECT_EQ(RencontresResponsables.ResponsablesDeRencontre(m1), TableauCardinal({resp, autre}));
    EXPECT_EQ(RencontresResponsables.RencontresDeResponsable(resp), TableauCardinal({m1, m2, m3}));
    // The session is not stored in the link, so it has to be read from the meeting it points to.
    EXPECT_EQ(RencontresResponsables.RencontresDeResponsableDansSession(resp, s2),
              TableauCardinal({m2}));
    EXPECT_EQ(RencontresResponsables.RencontresDeResponsablePourEleveDansSession(resp, f, s3),
              TableauCardinal({m3}));
    EXPECT_TRUE(
        RencontresResponsables.RencontresDeResponsablePourEleveDansSession(resp, e, s3).isEmpty());
    EXPECT_TRUE(RencontresResponsables.RencontresDeResponsable(999).isEmpty());
    EXPECT_TRUE(RencontresResponsables.EstResponsableDeRencontre(m1, autre));
    // This guardian attends m1 only, and m4 has no attendance at all.
    EXPECT_FALSE(RencontresResponsables.EstResponsableDeRencontre(m4, autre));
}

/*
 * Checks the texts and codes that the course display queries return: repartition abbreviations,
 * weightings, alternations, display states, the class of a father course, explanations, the last
 * change in a week and domain dates. The tests store courses, relations and changes through Base,
 * then ask V and compare the exact French text or code. Some queries take a course number and read
 * stored rows, others take a row that need not be stored. The grid mode and the week labels are
 * settings held by Base, so a test that changes them affects its own later expectations.
 */
#include "queries/cours/RequetesVisuCours.h"

#include "school/cours/Alternance.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/Ponderation.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using M = TypeModeRepartition;

namespace {
// V is bound while the fixture is being built, so Base must already hold its query objects when
// the base class constructor ends.
struct TProprietesEssai : TAnneeScolaireEssai {
    TRequetesVisuCours &V = *Base->RequetesVisuCours;
    void EnCycles() {
        Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
        Invalider();
    }
    // Stores a weighting and returns its number, the form in which courses and relations refer to
    // it.
    uint32_t Ponderation(double ANumerateur, double ADenominateur) {
        return Base->XiPonderation->Creer(TypePonderation{0, ANumerateur, ADenominateur, false});
    }
};
} // namespace

// Every mode reads back from its abbreviation, in both grid organisations; typed text is
// trimmed and read without case; junk is not recognised.
TEST_F(TProprietesEssai, AbreviationsDesModes) {
    // Expected text per mode, for weeks and then for cycles. The fortnight letter Q becomes C in
    // cycles, as in SQ and SC. The value 42 lies outside the listed modes and falls back to P.
    const struct {
        M mode;
        const char16_t *semaines, *cycles;
    } abreviations[] = {
        {M::Aucun, u"", u""},
        {M::Simple, u"S", u"S"},
        {M::Alterne, u"A", u"A"},
        {M::SimpleQ, u"SQ", u"SC"},
        {M::AlterneQ, u"AQ", u"AC"},
        {M::Personnalise, u"P", u"P"},
        {M::QUnProf, u"SQ", u"SC"},
        {M::AUnProf, u"A", u"A"},
        {M::SimplePermutable, u"3G", u"3G"},
        {M::QuinzainesClasses, u"CQ", u"CC"},
        {M(42), u"P", u"P"},
    };
    // Weeks come first because EnCycles has no reverse in the fixture: once called, the rest of
    // the test runs in cycles.
    for (const bool cycles : {false, true}) {
        if (cycles) EnCycles();
        for (const auto &a : abreviations) {
            const QString texte = QString::fromUtf16(cycles ? a.cycles : a.semaines);
            EXPECT_EQ(V.StrAbreviationModeRepartition(a.mode), texte) << int(a.mode);
            // Aucun has no text to read back, and 42 cannot make the round trip: it is written as
            // P, which reads as Personnalise.
            if (texte.isEmpty() || int(a.mode) > 9) continue;
            M lu;
            // For SQ the text read is "  sq ", which covers trimming and case at once. The
            // assertion leaves the test on failure, before lu, which has no initial value, is
            // compared.
            ASSERT_TRUE(V.ModeRepartitionDAbreviation(u"  "_s + texte.toLower() + u" "_s, lu));
            // Two modes share SQ/SC and A: the first in mode order answers.
            const M attendu = a.mode == M::QUnProf   ? M::SimpleQ
                              : a.mode == M::AUnProf ? M::Alterne
                                                     : a.mode;
            EXPECT_EQ(lu, attendu) << texte.toStdString();
        }
    }
    // A first character can be enough: C gives the mode written CQ or CC, and 3 the one written
    // 3G. Extra letters or an inner blank, as in SQQ and S Q, are refused.
    const struct {
        const char16_t *texte;
        bool reconnu;
        M mode;
    } lectures[] = {
        {u"s", true, M::Simple},
        {u"C", true, M::QuinzainesClasses},
        {u"cc", true, M::QuinzainesClasses},
        {u"ac", true, M::AlterneQ},
        {u"3", true, M::SimplePermutable},
        {u"", false, M::Aucun},
        {u"   ", false, M::Aucun},
        {u"X", false, M::Aucun},
        {u"SQQ", false, M::Aucun},
        {u"S Q", false, M::Aucun},
        {u"\u00A0", false, M::Aucun},
        {u"%s", false, M::Aucun},
    };
    // The loop above ended in cycles. Back in the weekly grid, "ac" and "cc" show that the cycle
    // spellings are still read there.
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleHebdomadaire);
    for (const auto &l : lectures) {
        // Starting from Simple shows that a refused text resets the result to Aucun instead of
        // leaving it as it was.
        M lu = M::Simple;
        EXPECT_EQ(V.ModeRepartitionDAbreviation(QString::fromUtf16(l.texte), lu), l.reconnu)
            << QString::fromUtf16(l.texte).toStdString();
        EXPECT_EQ(lu, l.mode) << QString::fromUtf16(l.texte).toStdString();
    }
    // The sort order is not the order of the table above: Alterne comes before Simple. Aucun sorts
    // last, and an unknown mode just ahead of it.
    EXPECT_LT(TRequetesVisuCours::OrdreTriModeRepartition(M::Alterne),
              TRequetesVisuCours::OrdreTriModeRepartition(M::Simple));
    EXPECT_EQ(TRequetesVisuCours::OrdreTriModeRepartition(M::Aucun), INT32_MAX);
    EXPECT_EQ(TRequetesVisuCours::OrdreTriModeRepartition(M(42)), INT32_MAX - 1);

    TypeCours simple{};
    simple.Parente = CoursSimple;
    simple.ModeRepartitionReel = M::Alterne;
    // The same mode gives no text on a simple course and A on a father, so the kind of course
    // decides before the mode does.
    EXPECT_EQ(V.StrAbreviationModeRepartitionDeCours(simple), QString());
    simple.Parente = CoursPere;
    EXPECT_EQ(V.StrAbreviationModeRepartitionDeCours(simple), u"A"_s);
}

// Weightings and alternations, with the marker of resources that do not follow the course.
TEST_F(TProprietesEssai, PonderationsEtAlternances) {
    const uint32_t deux = Ponderation(2, 1), demi = Ponderation(1, 2);
    EXPECT_EQ(V.StrPonderation(deux), u"2/1"_s);
    EXPECT_EQ(V.StrPonderation(99999), QString());

    // The father is weighted 2/1 and its child 1/2. That difference is what adds the marker to the
    // father's text.
    const uint32_t pere = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
        r.Parente = CoursPere;
        r.NumeroPonderation = deux;
    });
    CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
        r.Parente = CoursFils;
        r.NumeroCoursPere = pere;
        r.NumeroPonderation = demi;
    });
    EXPECT_EQ(V.StrPonderationDeCours(pere, *Base->XiCours->Get(pere), DomainePlein, u"*"_s),
              u"2/1*"_s);

    const uint32_t simple =
        CreerCours(*Base, DomainePlein, [&](TypeCours &r) { r.NumeroPonderation = deux; });
    // The teacher is linked from week 20 on, so the course has weeks with and without this
    // relation.
    TypeDomaine tard;
    tard.AjouterIntervalle(20, 30);
    const uint32_t rel =
        LierAuCours(*Base, simple, TypeGenreRessource::Professeur,
                    Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"X"_s, u"Y"_s)), tard);
    // Works on a copy of the stored row and writes it back with Modifier. The relation now has 1/2
    // against the course's 2/1.
    TypeRelationCoursRessource r = *Base->XiRelationCoursRessource->Get(rel);
    r.NumeroPonderation = demi;
    Base->XiRelationCoursRessource->Modifier(rel, r);
    const TypeCours &article = *Base->XiCours->Get(simple);
    // Weeks 1 and 2 do not meet the teacher's weeks, so the differing weighting stays out of
    // sight; the full domain below meets them and brings the marker.
    EXPECT_EQ(V.StrPonderationDeCours(simple, article, TypeDomaine::FromArray({1, 2}), u"*"_s),
              u"2/1"_s);
    EXPECT_EQ(V.StrPonderationDeCours(simple, article, DomainePlein, u"*"_s), u"2/1*"_s);

    // The predefined alternation shows the course's number of weeks instead.
    const TypeDomaine quatre = TypeDomaine::FromArray({1, 2, 3, 4});
    const uint32_t c =
        CreerCours(*Base, quatre, [](TypeCours &x) { x.Periode = TypeGenrePeriode::SemaineAB; });
    const TypeCours ac = *Base->XiCours->Get(c);
    // The full domain is asked for, yet the answer is 4: the course's own weeks 1 to 4 are
    // counted, not the weeks of the request.
    EXPECT_EQ(V.StrAlternanceDeCours(c, ac, DomainePlein, 0, QString()), u"4"_s);
}

TEST_F(TProprietesEssai, EtatsEtExplications) {
    const uint32_t pere = CreerCours(*Base, DomainePlein, [](TypeCours &r) {
        r.Parente = CoursPere;
        r.Etat = Pose;
        r.VerrouSouple = true;
    });
    // The child is a local row that is not stored. Its own failed state does not decide the
    // result: the code 3 comes from the placed, softly locked father, and a father number that
    // matches no course gives 0.
    TypeCours fils{};
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = pere;
    fils.Etat = EnEchec;
    EXPECT_EQ(V.EtatAffichageArticleCours(fils), 3);
    fils.NumeroCoursPere = 99999;
    EXPECT_EQ(V.EtatAffichageArticleCours(fils), 0);
    EXPECT_EQ(V.EtatAffichageCours(99999), 0);

    // Father classification: teachers all in named groups, no audience, a whole class.
    EXPECT_EQ(V.ClassementCoursPere(CreerCours(*Base, DomainePlein)), 0);
    // With no teachers, the rule that they are all in named groups holds for want of a
    // counterexample, hence 3. A teacher without a group name then brings the class down to 1.
    EXPECT_EQ(V.ClassementCoursPere(pere), 3); // no teacher relation at all
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"P"_s, u"Q"_s));
    const uint32_t relation = LierAuCours(*Base, pere, TypeGenreRessource::Professeur, prof);
    EXPECT_EQ(V.ClassementCoursPere(pere), 1);
    TypeRelationCoursRessource nommee = *Base->XiRelationCoursRessource->Get(relation);
    nommee.NomGroupe = u"G1"_s;
    Base->XiRelationCoursRessource->Modifier(relation, nommee);
    EXPECT_EQ(V.ClassementCoursPere(pere), 3);
    // The group name is cleared first, so that the class linked next is judged with a teacher
    // outside any named group.
    nommee.NomGroupe.clear();
    Base->XiRelationCoursRessource->Modifier(relation, nommee);
    LierAuCours(*Base, pere, TypeGenreRessource::Classe, Base->CreerClasse(u"5B"_s));
    EXPECT_EQ(V.ClassementCoursPere(pere), 2); // no child holds a part

    // Replaces the label of week A, which the expected period and explanation texts below then
    // quote.
    Base->ParametresLibelle->SetLibelleSemaineA(u"Bleue"_s);
    const struct {
        int32_t genre;
        const char16_t *periode, *explication;
        bool moitie;
    } cas[] = {
        {1, u"H", u"Cours hebdomadaire", false},
        {2, u"Bleue", u"Cours en quinzaine", false},
        {5, u"Bleue", u"Cours à placer en semaine Bleue", true},
    };
    for (const auto &c : cas) {
        QString periode, explication;
        bool moitie = false;
        TypeCours r;
        // Besides the texts, the call fills r with a course of the asked kind. The assertion stops
        // the test if that fails, as r is used again below.
        ASSERT_TRUE(V.StrExplicationCours(c.genre, periode, moitie, explication, r));
        EXPECT_EQ(periode, QString::fromUtf16(c.periode));
        EXPECT_EQ(explication, QString::fromUtf16(c.explication));
        EXPECT_EQ(moitie, c.moitie);
        QString abrege;
        // Reverse trip: the row just filled must lead back to the same kind. The call takes moitie
        // as well, so its first value is checked before this point.
        EXPECT_EQ(V.StrExplicationCoursDeGenre(r, true, abrege, moitie), c.genre);
    }
    QString p, e;
    bool m;
    TypeCours r;
    // Kind 7 is refused, and the explanation stays empty.
    EXPECT_FALSE(V.StrExplicationCours(7, p, m, e, r));
    EXPECT_TRUE(e.isEmpty());
}

// The last change of a course in a week, and the dates of its domain.
TEST_F(TProprietesEssai, DernierChangementEtDates) {
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"Jean"_s));
    const uint32_t c = CreerCours(*Base, DomainePlein);
    // With no change recorded, both the cause and the date are empty texts.
    EXPECT_EQ(V.StrCauseAnnulationCours(c, 3), QString());
    EXPECT_EQ(V.StrDateModificationCours(c, 3), QString());
    // Dates count in days, so adding 0.5 to 2 September means noon, shown as 12:00. The author is
    // a kind plus a number, from which the name DUPONT J. is found.
    Base->XiModificationCours->Creer(
        TypeModificationCours{0, c, opcProfesseur, J(2021, 9, 2) + 0.5, GIA_Professeur, prof});
    EXPECT_EQ(V.StrCauseAnnulationCours(c, 3), u"Professeurs modifiés"_s);
    EXPECT_EQ(V.StrDateModificationCours(c, 3), u"02/09/2021 12:00"_s);
    EXPECT_EQ(V.StrAuteurModificationCours(c, 3), u"DUPONT J."_s);

    // A cancellation entered today, after the modification, holds in its week.
    const TDateTime maintenant = Maintenant();
    const uint32_t a =
        AnnulerCours(*Base, c, cacManuelle, TypeDomaine::FromArray({3}), 0, maintenant);
    // The cancellation was created without naming an author, so the teacher is set on a copy of
    // the row and written back.
    TypeAnnulationCours ar = *Base->XiAnnulationCours->Get(a);
    ar.GenreAuteur = GIA_Professeur;
    ar.NumeroAuteur = prof;
    Base->XiAnnulationCours->Modifier(a, ar);
    EXPECT_EQ(V.StrCauseAnnulationCours(c, 3), u"Annulation manuelle"_s);
    // Only the start is compared, since the time that follows depends on when the test runs.
    EXPECT_TRUE(V.StrDateModificationCours(c, 3).startsWith(u"Aujourd'hui "_s));
    // Week 4 lies outside the cancellation, so the older modification is again the last change
    // there.
    EXPECT_EQ(V.StrCauseAnnulationCours(c, 4), u"Professeurs modifiés"_s);

    TypeCours annee{};
    annee.DomainePotentiel = DomainePlein;
    EXPECT_EQ(V.StrDatesDomaineCours(annee), u"Année complète"_s);
    // Weeks 2 and 3 run from Monday 6 to Sunday 19 September: the range closes on the Sunday, not
    // on the last working day.
    annee.DomainePotentiel = TypeDomaine::FromArray({2, 3});
    EXPECT_EQ(V.StrDatesDomaineCours(annee), u"du 06/09/2021 au 19/09/2021"_s);
}

/*
 * Checks the course table, above all how a child course borrows place, state, period and print
 * settings from its father. A child stores its place as an offset from the father's, so most
 * readers go through the father's row, one level up and no further. Other tests cover families and
 * their grouping, comparison of rows, shared identifiers, overlaps, extraction, marks and export.
 * Rows are created through the normal checks and then often overwritten directly to reach states
 * that creation would not give.
 */
#include "school/cours/Cours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Alternance.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ImpMonoBloc.h"
#include "school/cours/ImpSeancesProfs.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/Ponderation.h"
#include "school/cours/StatutCours.h"
#include "school/cours/StatutExportationSTSWEB.h"
#include "school/types/GenrePeriode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base is declared first because C is a reference taken from it, and members are initialised in
// declaration order.
struct TCoursEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCours &C = *Base->XiCours;

    // Fills the defaults first, then the fields the tests rely on: a duration of 2 places and a
    // domain holding bits 1 and 2. The row is not stored, so a test can still change it before
    // creating it.
    TypeCours Ligne(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                    uint32_t APlace = 0, TypeEtatCours AEtat = APoser) {
        TypeCours r;
        C.ValeursParDefautDe(r);
        r.Parente = AParente;
        r.NumeroCoursPere = APere;
        r.Place = APlace;
        r.Duree = 2;
        r.Etat = AEtat;
        r.DomaineCours = TypeDomaine(0b110);
        return r;
    }
    uint32_t Creer(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0, uint32_t APlace = 0,
                   TypeEtatCours AEtat = APoser) {
        return C.Creer(Ligne(AParente, APere, APlace, AEtat));
    }
    // Written as is, past every check: a damaged file's row.
    void Ecraser(uint32_t ANumero, const std::function<void(TypeCours &)> &AChanger) {
        TypeCours r = *C.Get(ANumero);
        AChanger(r);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // row unchanged.
        ASSERT_TRUE(C.EcrireArticle(ANumero, &r));
    }
};
} // namespace

TEST_F(TCoursEssai, ValeursParDefaut) {
    const uint32_t n = C.Creer(Ligne());
    const TypeCours &r = *C.Get(n);
    EXPECT_EQ(r.NumeroAlternance, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(r.NumeroMatiere, Base->XiMatiere->NumeroMatiereVide());
    EXPECT_EQ(r.NumeroPonderation, Base->XiPonderation->NumeroPonderationReservee());
    EXPECT_EQ(r.NumeroModalite, Base->XiModalite->NumeroModaliteCG());
    EXPECT_EQ(r.PlaceMiseEnAttente, TXiCours::PlaceAucune);
    EXPECT_EQ(r.DernierePlaceConnue, TXiCours::PlaceAucune);
    EXPECT_EQ(r.ImpressionSeancesProfs, TISP_Aucun);
    // The reserved rows are read at the call.
    const uint32_t ponderation = Base->XiPonderation->Creer(TypePonderation{0, 30, 60, false});
    // Changing the reserved number has to affect the very next defaults; a value cached in the
    // table would still give the old weighting.
    Base->XiPonderation->SetNumeroPonderationReservee(ponderation);
    TypeCours d;
    C.ValeursParDefautDe(d);
    EXPECT_EQ(d.NumeroPonderation, ponderation);

    TypeCours sansMatiere = Ligne();
    // A course needs a subject: 0 is refused, which is why the defaults point at the reserved
    // empty subject. That row in turn cannot be deleted while a course names it.
    sansMatiere.NumeroMatiere = 0;
    EXPECT_THROW(C.Creer(sansMatiere), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiMatiere->Supprimer(TCardinalDynArray{r.NumeroMatiere}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TCoursEssai, PlaceDesFils) {
    // The father sits at 20 and the child is 3 places further, so it reads 23. The child's own
    // state is APoser, but the father's Pose is what GetEtat returns.
    const uint32_t pere = Creer(CoursPere, 0, 20, Pose);
    const uint32_t fils = Creer(CoursFils, pere, 3, APoser);
    EXPECT_EQ(C.GetPlace(fils), 23u);
    EXPECT_EQ(C.GetPlaceEtDuree(fils).Place, 23u);
    EXPECT_EQ(C.GetEtat(fils), Pose);
    // Once the father is no longer placed, the offset is dropped and the child reads the father's
    // bare 20.
    for (const auto etat : {EnEchec, APoser}) {
        Ecraser(pere, [&](TypeCours &r) { r.Etat = etat; });
        EXPECT_EQ(C.GetPlace(fils), 20u) << int(etat);
    }
    Ecraser(pere, [](TypeCours &r) { r.Etat = Impose; });
    EXPECT_EQ(C.GetEtat(fils), Impose);
    // An unknown course reads as place 0 and state EnEchec, without an exception.
    EXPECT_EQ(C.GetPlace(999), 0u);
    EXPECT_EQ(C.GetEtat(999), EnEchec);
}

TEST_F(TCoursEssai, PlacesRetenues) {
    const uint32_t pere = Creer(CoursPere, 0, 20, APoser);
    const uint32_t fils = Creer(CoursFils, pere, 3, APoser);
    const uint32_t simple = Creer(CoursSimple, 0, 20, APoser);
    // The father is at 20 and the child's offset is 3. In the first case the waiting place is 10 +
    // 3 = 13 and the last known place, 15 being below 20, is 15 + 3 = 18. In the second, 25 is not
    // below 20, so there is none, and PlaceAucune is passed on without the offset. In the third
    // the father is placed: 15 is returned as it is, while the waiting place still gets its 3.
    const struct {
        const char *nom;
        TypeEtatCours etatPere;
        uint32_t attentePere, connuePere, attente, connue;
    } cas[] = {
        // An unplaced father's last place counts only below its place, plus the child's.
        {"père non placé, connue avant", APoser, 10, 15, 13, 18},
        {"père non placé, connue après", EnEchec, TXiCours::PlaceAucune, 25, TXiCours::PlaceAucune,
         TXiCours::PlaceAucune},
        // A placed father's last place is the child's, without the offset.
        {"père placé", Pose, 10, 15, 13, 15},
    };
    for (const auto &c : cas) {
        Ecraser(pere, [&](TypeCours &r) {
            r.Etat = c.etatPere;
            r.PlaceMiseEnAttente = c.attentePere;
            r.DernierePlaceConnue = c.connuePere;
        });
        EXPECT_EQ(C.GetPlaceMiseEnAttente(fils), c.attente) << c.nom;
        EXPECT_EQ(C.GetDernierePlaceConnue(fils), c.connue) << c.nom;
    }
    // The same rule holds for a simple course at 20: while unplaced, 25 is hidden and 12 is kept.
    // Once placed, 25 is returned although it lies after the current place.
    Ecraser(simple, [](TypeCours &r) { r.DernierePlaceConnue = 25; });
    EXPECT_EQ(C.GetDernierePlaceConnue(simple), TXiCours::PlaceAucune);
    Ecraser(simple, [](TypeCours &r) { r.DernierePlaceConnue = 12; });
    EXPECT_EQ(C.GetDernierePlaceConnue(simple), 12u);
    Ecraser(simple, [](TypeCours &r) {
        r.Etat = Pose;
        r.DernierePlaceConnue = 25;
    });
    EXPECT_EQ(C.GetDernierePlaceConnue(simple), 25u);
    EXPECT_EQ(C.GetDernierePlaceConnue(999), TXiCours::PlaceAucune);
}

TEST_F(TCoursEssai, Periodes) {
    const auto A = TypeGenrePeriode::SemaineA, B = TypeGenrePeriode::SemaineB,
               AB = TypeGenrePeriode::SemaineAB;
    const uint32_t pere = Creer(CoursPere, 0, 20, Pose);
    const uint32_t fils = Creer(CoursFils, pere, 3, APoser);
    // The father's week wins only in the first case, where the child is unplaced and the two have
    // different single weeks. A placed or imposed child keeps its own week, and so does one where
    // either side covers both weeks.
    const struct {
        TypeGenrePeriode pere, fils;
        TypeEtatCours etatFils;
        TypeGenrePeriode periode;
    } cas[] = {{B, A, APoser, B},
               {B, A, Pose, A},
               {AB, A, APoser, A},
               {B, AB, APoser, AB},
               {B, A, Impose, A}};
    for (const auto &c : cas) {
        Ecraser(pere, [&](TypeCours &r) { r.Periode = c.pere; });
        Ecraser(fils, [&](TypeCours &r) {
            r.Periode = c.fils;
            r.Etat = c.etatFils;
        });
        EXPECT_EQ(C.GetPeriode(fils), c.periode);
        EXPECT_EQ(C.PeriodeEffectiveDuFils(fils), c.periode);
    }
    // An unknown course is taken to run in both weeks.
    EXPECT_EQ(C.GetPeriode(999), AB);
}

// A father is never a child: a damaged row pointing at itself, or a cycle, is read one
// level up and never recursed into.
TEST_F(TCoursEssai, PereEnBoucle) {
    const uint32_t a = Creer(CoursSimple, 0, 5, Impose);
    const uint32_t b = Creer(CoursSimple, 0, 7, Pose);
    // The row becomes its own father. Its stored state Impose counts as placed, so the place is
    // father 5 plus offset 5, which makes 10.
    Ecraser(a, [&](TypeCours &r) {
        r.Parente = CoursFils;
        r.NumeroCoursPere = a;
        r.ImpressionSeancesProfs = TISP_Classes;
    });
    EXPECT_EQ(C.GetEtat(a), Impose);
    EXPECT_EQ(C.GetImpressionSeancesProfs(a), TISP_Classes);
    EXPECT_EQ(C.GetPlace(a), 10u);
    // The two rows now name each other. Each reads the other's stored values and stops there: a
    // gets Pose and the block printing from b, b gets Impose from a.
    Ecraser(a, [&](TypeCours &r) { r.NumeroCoursPere = b; });
    Ecraser(b, [&](TypeCours &r) {
        r.Parente = CoursFils;
        r.NumeroCoursPere = a;
        r.ImpressionMonoBloc = TypeImpsMonoBloc{TISC_Groupes};
    });
    EXPECT_EQ(C.GetEtat(a), Pose);
    EXPECT_EQ(C.GetEtat(b), Impose);
    EXPECT_TRUE(C.GetImpressionMonoBloc(a).Contient(TISC_Groupes));
    EXPECT_FALSE(C.GetImpressionMonoBloc(b).Contient(TISC_Groupes));
}

// A child without its father: the place rules raise and change nothing.
TEST_F(TCoursEssai, FilsSansPere) {
    // Creation accepts a child whose father is 0, so the readers have to cope with such a row.
    const uint32_t fils = Creer(CoursFils, 0, 3, APoser);
    const TypeCours avant = *C.Get(fils);
    EXPECT_THROW(C.GetPlace(fils), EExceptionArticleInexistant);
    EXPECT_THROW(C.GetPlaceEtDuree(fils), EExceptionArticleInexistant);
    EXPECT_THROW(C.GetPlaceMiseEnAttente(fils), EExceptionArticleInexistant);
    EXPECT_THROW(C.GetDernierePlaceConnue(fils), EExceptionArticleInexistant);
    EXPECT_THROW(C.GetArticlePere(fils), EExceptionArticleInexistant);
    EXPECT_EQ(TXiCours::DifferencesCours(avant, *C.Get(fils)), 0u);
    // State and period do not throw here: they fall back on the child's own values, unlike the
    // place readers above.
    EXPECT_EQ(C.GetEtat(fils), APoser);
    EXPECT_EQ(C.GetPeriode(fils), avant.Periode);
    EXPECT_EQ(C.NombreArticles(), 1);
}

TEST_F(TCoursEssai, FamillesEtStatuts) {
    const uint32_t s1 = Creer(), s2 = Creer();
    const uint32_t pere = Creer(CoursPere, 0, 20, Pose);
    const uint32_t f1 = Creer(CoursFils, pere, 0), f2 = Creer(CoursFils, pere, 1),
                   f3 = Creer(CoursFils, pere, 4);
    TypeCours conseil = Ligne();
    conseil.StatutCours = ConseilDeClasse;
    const uint32_t c = C.Creer(conseil);
    // The three are s1, s2 and the father. The children have the same default status but are not
    // counted, and the council only adds itself when its status is asked for.
    EXPECT_EQ(C.NombreCoursDuStatut(EnseignementNormal), 3);
    EXPECT_EQ(C.NombreCoursDesStatuts({EnseignementNormal, ConseilDeClasse}), 4);
    EXPECT_EQ(C.CoursFilsDe(pere), TableauCardinal({f1, f2, f3}));
    EXPECT_EQ(C.NombreCoursFils(pere), 3);
    // A simple course has no children and answers with itself, so callers can treat both cases
    // alike. A course also never appears among its own siblings, and a simple one has none.
    EXPECT_EQ(C.CoursFilsOuLuiMeme(s1), TableauCardinal({s1}));
    EXPECT_EQ(C.CoursFreres(f2).Count(), 2);
    EXPECT_FALSE(C.CoursFreres(f2).Contains(f2));
    EXPECT_EQ(C.CoursFreres(s1).Count(), 0);
    // The council is a simple course too, yet it is left out of this list.
    EXPECT_EQ(C.CoursPeresEtSimples(), TableauCardinal({pere, s1, s2}));
    EXPECT_EQ(C.CoursDesStatuts({ConseilDeClasse}), TableauCardinal({c}));
    EXPECT_EQ(C.CoursDePere(pere).size(), 3);
    // f1 spans 0-1, f2 1-2, f3 4-5.
    EXPECT_EQ(C.CoursFreresSuperposes(f1), TableauCardinal({f2}));
    EXPECT_EQ(C.CoursFreresSuperposes(f3), TableauCardinal({}));
    // The children still refer to the father, so it cannot go alone. Deleting the whole family in
    // one call is accepted, since no reference is left dangling.
    EXPECT_THROW(C.Supprimer(TCardinalDynArray{pere}),
                 EExceptionReferencementArticleSurSuppression);
    C.Supprimer(TCardinalDynArray{pere, f1, f2, f3});
    EXPECT_FALSE(C.Existe(pere));
}

TEST_F(TCoursEssai, RegrouperCoursFils) {
    const uint32_t pere = Creer(CoursPere, 0, 20, Pose);
    const uint32_t f1 = Creer(CoursFils, pere, 0), f2 = Creer(CoursFils, pere, 1);
    const uint32_t unique = Creer(CoursPere, 0, 30, Pose);
    const uint32_t seul = Creer(CoursFils, unique, 0);
    const uint32_t simple = Creer();
    // Copies the set in index order, so the expected lists check the order as well as the content.
    const auto liste = [](const TypeEnsembleCardinal &AEnsemble) {
        QList<uint32_t> r;
        for (int32_t i = 0; i < AEnsemble.Count(); ++i) r.append(AEnsemble[i]);
        return r;
    };
    // Children are replaced by their father only when all of them are given, whatever their order.
    // An only child stays itself unless the flag is true. A father given with one of its children
    // absorbs it, and a simple course passes through. The result does not keep the input order:
    // simple then f1 comes back as f1 then simple.
    const struct {
        const char *nom;
        TCardinalDynArray cours;
        bool avecFilsUnique;
        QList<uint32_t> resultat;
    } cas[] = {{"tous les fils", {f2, f1}, false, {pere}},
               {"un fils sur deux", {f1}, false, {f1}},
               {"fils unique", {seul}, false, {seul}},
               {"fils unique regroupé", {seul}, true, {unique}},
               {"père et fils", {pere, f1}, false, {pere}},
               {"simple", {simple, f1}, false, {f1, simple}}};
    for (const auto &c : cas)
        EXPECT_EQ(liste(C.RegrouperCoursFils(c.cours, c.avecFilsUnique)), c.resultat) << c.nom;
}

TEST_F(TCoursEssai, DifferencesCours) {
    const TypeCours a = Ligne();
    // The mask has one bit per compared field, so Place and Duree changed together give bits 5 and
    // 6, or 0b1100000. EstExtrait, NumeroCoursPere and DomaineAppel are not compared: a change
    // there alone gives 0, which callers read as no difference.
    const struct {
        const char *nom;
        std::function<void(TypeCours &)> changer;
        uint64_t masque;
    } cas[] = {
        {"EstExtrait", [](TypeCours &r) { r.EstExtrait = true; }, 0},
        {"NumeroCoursPere", [](TypeCours &r) { r.NumeroCoursPere = 3; }, 0},
        {"DomaineAppel", [](TypeCours &r) { r.DomaineAppel = TypeDomaine(1); }, 0},
        {"Ident", [](TypeCours &r) { r.Ident = 9; }, uint64_t(1) << 0},
        {"DomaineCours", [](TypeCours &r) { r.DomaineCours = TypeDomaine(1); }, uint64_t(1) << 3},
        {"Place et Duree", [](TypeCours &r) { r.Place = 1, r.Duree = 5; }, 0b1100000},
        {"NumeroMatiere", [](TypeCours &r) { r.NumeroMatiere = 99; }, uint64_t(1) << 19},
        {"ImpressionMonoBloc",
         [](TypeCours &r) { r.ImpressionMonoBloc = TypeImpsMonoBloc{TISC_Parties}; },
         uint64_t(1) << 30},
        {"DernierePlaceConnue", [](TypeCours &r) { r.DernierePlaceConnue = 4; }, uint64_t(1) << 35},
    };
    for (const auto &c : cas) {
        // Each case starts from a fresh copy, so that one change does not add its bits to the next
        // mask.
        TypeCours b = a;
        c.changer(b);
        EXPECT_EQ(TXiCours::DifferencesCours(a, b), c.masque) << c.nom;
    }
}

TEST_F(TCoursEssai, IdentifiantCours) {
    const uint32_t a = Creer();
    EXPECT_FALSE(C.ExisteIdentifiantCours(a));
    Ecraser(a, [](TypeCours &r) { r.IdentifiantCours = 7; });
    // The question is whether another course has the same identifier, so a sole owner of 7 answers
    // false. After b is created with 7, both answer true, and the list for a holds one course, not
    // two.
    EXPECT_FALSE(C.ExisteIdentifiantCours(a));
    TypeCours autre = Ligne();
    autre.IdentifiantCours = 7;
    const uint32_t b = C.Creer(autre);
    EXPECT_TRUE(C.ExisteIdentifiantCours(a));
    EXPECT_TRUE(C.ExisteIdentifiantCours(b));
    EXPECT_EQ(C.CoursDeMemeIdentifiant(a).Count(), 1);
    EXPECT_THROW(C.ExisteIdentifiantCours(999), EExceptionArticleInexistant);

    // The counter starts at 1 although two rows already bear 7: it does not look at the rows.
    // Whoever writes identifiers directly has to reserve them.
    EXPECT_EQ(C.NouvelIdentifiantCours(), 1u);
    C.ReserverIdentifiantCours(7);
    // Reserving a lower number must not pull the counter back: after 7 then 3, the next is still
    // 8.
    C.ReserverIdentifiantCours(3);
    // The cancelled step has to give its number back, so 8 is handed out again afterwards.
    // Emptying the table returns the counter to 0.
    FaireEtAnnuler(*Base, [&] { EXPECT_EQ(C.NouvelIdentifiantCours(), 8u); });
    EXPECT_EQ(C.NouvelIdentifiantCours(), 8u);
    C.Vider();
    EXPECT_EQ(C.DernierIdentifiantCours(), 0u);
}

// A duration of 0 covers no place, so it overlaps nothing.
TEST_F(TCoursEssai, ChevaucheCours) {
    const uint32_t a = Creer(CoursSimple, 0, 10, Pose); // 10-11, weeks 1 and 2
    Ecraser(a, [](TypeCours &r) { r.Duree = 2; });
    const uint32_t vide = Creer(CoursSimple, 0, 0, Pose);
    Ecraser(vide, [](TypeCours &r) { r.Duree = 0; });
    // The default domain is bit 1, which the course shares; 0b1000 is bit 3, a week it does not
    // have.
    const auto x = [](uint32_t APlace, uint32_t ADuree, uint64_t ADomaine = 0b10) {
        return TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB,
                                        TypeDomaine(ADomaine));
    };
    // The course covers 10 and 11. A range from 8 for 2 places ends at 9 and misses it, while one
    // from 9 for 2 reaches 10 and overlaps. The same places in another week do not count.
    const struct {
        const char *nom;
        uint32_t cours;
        TypePlaceEtDuree x;
        bool chevauche;
    } cas[] = {{"dedans", a, x(11, 1), true},       {"avant", a, x(8, 2), false},
               {"bord", a, x(9, 2), true},          {"autre semaine", a, x(10, 2, 0b1000), false},
               {"durée nulle", a, x(10, 0), false}, {"cours de durée nulle", vide, x(0, 5), false}};
    for (const auto &c : cas) EXPECT_EQ(C.ChevaucheCours(c.cours, c.x), c.chevauche) << c.nom;
}

TEST_F(TCoursEssai, ExtractionEtMarques) {
    const uint32_t a = Creer(), b = Creer();
    const uint32_t pere = Creer(CoursPere, 0, 20, Pose);
    const uint32_t fils = Creer(CoursFils, pere, 1, APoser);
    // DansDomaine is made the same for the four rows, so it cannot explain a difference between
    // them below.
    for (const uint32_t n : {a, b, pere, fils})
        Ecraser(n, [](TypeCours &r) { r.DansDomaine = true; });
    // The unknown number 999 is passed over without an exception and without stopping the others.
    C.SetEstExtrait({a, pere, fils, 999}, true);
    // With false the child is left out, giving a and the father; with true it is counted too,
    // giving 3.
    EXPECT_EQ(C.CoursExtraits(false), TableauCardinal({a, pere}));
    EXPECT_EQ(C.NombreCoursExtraits(true), 3);
    EXPECT_EQ(C.CoursNonExtraits(false), TableauCardinal({b}));
    // With a child extracted and a simple course left out, not all are.
    EXPECT_FALSE(C.TousCoursExtraits());
    C.SetEstExtraitTous(true);
    EXPECT_TRUE(C.TousCoursExtraits());
    // Taking a child out does not break the answer that all are extracted, as children are not
    // needed for it. With true, the child still reads as extracted, as its father is.
    C.SetEstExtrait({fils}, false);
    EXPECT_TRUE(C.TousCoursExtraits());
    EXPECT_TRUE(C.EstExtrait(fils, true));

    // The child is stored as APoser but is missing from this list, because its family is
    // represented by the father under Pose.
    EXPECT_EQ(C.CoursDEtat(APoser, true, true), TableauCardinal({a, b}));
    EXPECT_EQ(C.CoursDEtat(Pose, true, true), TableauCardinal({pere}));
    EXPECT_EQ(C.CoursPlaces().Count(), 2); // the father and, through it, its child

    // Marks skip children: only a is marked here. Setting marks from a set replaces the former
    // ones, so a loses its mark when b gets one, and the child is skipped again.
    C.MarquerCours({a, fils});
    EXPECT_EQ(C.CoursMarques(), TableauCardinal({a}));
    TypeEnsembleCardinal marques;
    marques.Add(b);
    marques.Add(fils);
    C.SetCoursMarques(marques);
    EXPECT_EQ(C.CoursMarques(), TableauCardinal({b}));
    Ecraser(a, [](TypeCours &r) { r.Place = 4; });
    // Copies the current place into AnciennePlace and clears the marks in the same call, so marked
    // courses have to be read beforehand.
    C.MemoriserPlaces();
    EXPECT_EQ(C.Get(a)->AnciennePlace, 4u);
    EXPECT_EQ(C.CoursMarques(), TableauCardinal({}));
}

TEST_F(TCoursEssai, ExportableSTSWEB) {
    const uint32_t a = Creer();
    EXPECT_TRUE(C.EstExportableSTSWEB(a));
    Ecraser(a, [](TypeCours &r) { r.StatutExportationSTSWEB = SESTS_ManuelNonExporter; });
    EXPECT_FALSE(C.EstExportableSTSWEB(a));
    // This weighting has 0 where the one used earlier has 30, and a course bearing it is not
    // exported even though its export status is the default.
    const uint32_t nulle = Base->XiPonderation->Creer(TypePonderation{0, 0, 60, false});
    TypeCours r = Ligne();
    r.NumeroPonderation = nulle;
    EXPECT_FALSE(C.EstExportableSTSWEB(C.Creer(r)));
    EXPECT_FALSE(C.EstExportableSTSWEB(999));
}

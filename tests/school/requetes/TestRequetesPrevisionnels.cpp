/*
 * Exercises the forecast queries, each fixture test on its own newly created school base. A test
 * first builds its rows through the fixture's helpers (classes, MEFs, services, structures,
 * alignments, teacher rows), then calls a query through Q, which belongs to the same base. Rows
 * refer to one another by number, so a row must exist before another can name it, and the helpers
 * pass 0 where there is no reference. The expected values follow from the small headcounts and
 * durations chosen in each test. A change of grid, country or parameter stays on the base until
 * the test ends.
 */
#include "school/requetes/RequetesPrevisionnels.h"

#include "school/BaseEcoleEssai.h"
#include "school/PaysDistributionEssai.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresRessources.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/Statut.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/professeurs/RelationProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Durations are fractions of a day, so an hour is 1/24 and 18 * Heure is an eighteen-hour service,
// or 0.75.
constexpr double Heure = 1.0 / 24;

// The members are initialised in declaration order, and that order matters: Q is taken from Base,
// and Niveau and Maths are rows created in Base, so Base must stay first. The helpers below fall
// back on Niveau and Maths, which keeps a test's classes, MEFs and services on one level and one
// subject unless it asks otherwise.
struct TRequetesPrevisionnelsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesPrevisionnels &Q = *Base->RequetesPrevisionnels;
    uint32_t Niveau = NouveauNiveau();
    uint32_t Maths = Matiere(u"MATHS"_s);

    // The row count goes into the label, so each call made after another creation gets a label of
    // its own.
    uint32_t NouveauNiveau() {
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = u"Niveau"_s + QString::number(Base->XiNiveau->NombreArticles());
        return Base->XiNiveau->Creer(r);
    }
    // With ADiscipline left at 0 the subject has no discipline, so a service on it can only get
    // one from its own row.
    uint32_t Matiere(const QString &ACode, uint32_t ADiscipline = 0) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.NumeroDiscipline = ADiscipline;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = r.Libelle = ANom;
        return Base->XiDiscipline->Creer(r);
    }
    // AEffectifMEF is the headcount that a relation's Effectif is later compared with. The MEF
    // lands on the fixture's Niveau, so a test that needs a retained level has to build its MEF by
    // hand.
    uint32_t MEF(const QString &ANom, uint32_t AEffectifMEF, uint32_t AEffectifParClasse) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ANom;
        r.NumeroNiveau = Niveau;
        r.EffectifMEF = AEffectifMEF;
        r.EffectifParClasse = AEffectifParClasse;
        return Base->XiMEF->Creer(r);
    }
    uint32_t Classe(const QString &ANom) {
        return Base->XiClassePrev->Creer(TypeClassePrev{0, ANom, Niveau, true});
    }
    void LienClasseMEF(uint32_t AClasse, uint32_t AMEF, uint32_t AEffectif) {
        Base->XiRelationClassePrevMEF->Creer(
            TypeRelationClassePrevMEF{0, AClasse, AMEF, AEffectif});
    }
    // Links a MEF to a subject, Maths when AMatiere is 0. The row must name itself as its mother
    // relation, but its number is known only after Creer, hence the creation followed by an
    // update.
    uint32_t Relation(uint32_t AMEF, uint32_t AEffectif, uint32_t AEffectifParGroupe = 0,
                      uint32_t AMatiere = 0) {
        TypeRelationMatiereMEF r;
        Base->XiRelationMatiereMEF->ValeursParDefautDe(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere ? AMatiere : Maths;
        r.Effectif = AEffectif;
        r.EffectifParGroupe = AEffectifParGroupe;
        r.ModaliteDElection = Obligatoire;
        const uint32_t n = Base->XiRelationMatiereMEF->Creer(r);
        // Read back before the update, so that Modifier writes the row as the table holds it, with
        // only the mother relation changed.
        r = *Base->XiRelationMatiereMEF->Get(n);
        r.NumeroRelationMere = n;
        Base->XiRelationMatiereMEF->Modifier(n, r);
        return n;
    }
    uint32_t Ponderation(double ANumerateur, double ADenominateur) {
        return Base->XiPonderation->Creer(TypePonderation{0, ANumerateur, ADenominateur, false});
    }
    // The class and reduced durations are written straight to the service, with no course row
    // behind them. AEffectif is the service's own headcount and may be smaller than the class's,
    // as in StructuresRegroupables, where 15 pupils out of 20 attend.
    uint32_t Service(uint32_t AClasse, uint32_t AEffectif, double ADureeClasse = 0,
                     double ADureeReduite = 0, uint32_t APonderation = 0) {
        TypeServicePrevisionnel s;
        Base->XiServicePrevisionnel->ValeursParDefautDe(s);
        s.EstPere = false;
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = Maths;
        s.Effectif = AEffectif;
        s.DureeClasse.Valeur = ADureeClasse;
        s.DureeReduite.Valeur = ADureeReduite;
        // A zero argument keeps whatever weighting ValeursParDefautDe has set, instead of
        // overwriting it with no weighting.
        if (APonderation) s.NumeroPonderation = APonderation;
        // A top service is its own father.
        const uint32_t n = Base->XiServicePrevisionnel->Creer(s);
        s = *Base->XiServicePrevisionnel->Get(n);
        s.NumeroServicePere = n;
        Base->XiServicePrevisionnel->Modifier(n, s);
        return n;
    }
    void LienServiceRelation(uint32_t AService, uint32_t ARelation) {
        Base->XiRelationServicePrevisionnelMatiereMEF->Creer(
            TypeRelationServicePrevisionnelMatiereMEF{0, AService, ARelation});
    }
    // AEffectif at -1 asks for the sum of the services' headcounts. ANombre is either a fixed
    // number of structures or NombreStructuresAutomatique, which leaves the number to be computed.
    // An empty AServices gives a structure without any service.
    uint32_t Structure(uint32_t ADiscipline, int32_t AEffectif, TypeGenreDureePrev AGenre,
                       uint32_t ANombre, std::initializer_list<uint32_t> AServices) {
        const uint32_t s = Base->XiStructureClassePrev->Creer(
            TypeStructureClassePrev{0, ADiscipline, AEffectif, AGenre, ANombre});
        for (const uint32_t service : AServices)
            Base->XiRelationStructureServiceClassePrev->Creer(
                TypeRelationStructureServiceClassePrev{0, s, service});
        return s;
    }
    // A level the forecast retains (a first year of the lycée).
    uint32_t NiveauRetenu() {
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = u"1re"_s;
        r.OrigineCreation = OCN_Pre_1ERE;
        // Looks for a level of this origin first and creates one only if there is none, so
        // repeated calls in one test do not add a second.
        const uint32_t existant = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_1ERE);
        return existant ? existant : Base->XiNiveau->Creer(r);
    }
    // An alignment of one subject over the services, with its course of ADuree weekly
    // hours under AponderationCours; answers the alignment-subject.
    uint32_t AlignementMatiere(std::initializer_list<uint32_t> AServices, double ADuree = 0,
                               uint32_t APonderationCours = 0) {
        // Two rows are needed: the alignment itself, which carries the course, and the
        // alignment-subject, which the services and the teacher rows point to. The caller gets the
        // second one, since Ligne expects that number.
        const uint32_t a =
            Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Maths, 0});
        const uint32_t lien = Base->XiAlignementMatierePrevisionnel->Creer(
            TypeAlignementMatierePrevisionnel{0, Maths, a});
        // The services must already exist. Each is read, pointed at the alignment-subject and
        // written back. The course's weighting is stored on the services too, since the course row
        // built below has none.
        for (const uint32_t n : AServices) {
            TypeServicePrevisionnel s = *Base->XiServicePrevisionnel->Get(n);
            s.NumeroAlignementMatiere = lien;
            if (APonderationCours) s.NumeroPonderation = APonderationCours;
            Base->XiServicePrevisionnel->Modifier(n, s);
        }
        // The course hangs on the alignment (fourth field) and not on a service (third field, 0
        // here). With ADuree at 0 no course is created.
        if (ADuree > 0)
            Base->XiCoursPrevisionnel->Creer(TypeCoursPrevisionnel{
                0, 0, 0, a, {TypeCompositionCoursPrev{1, {ADuree}, false, false}}});
        return lien;
    }
    // The braces zero the fields not set below. APropose at 0 makes a row without a teacher, and
    // AAlignementMatiere at 0 a row without an alignment of its own, such as a father whose
    // classes come from its descendants.
    uint32_t Ligne(uint32_t AAlignementMatiere, uint32_t APropose, uint32_t ASouhaite = 0,
                   uint32_t ADiscipline = 0) {
        TypeProfesseurPrevisionnel r{};
        r.NumeroAlignementMatiere = AAlignementMatiere;
        r.NumeroProfPropose = APropose;
        r.NumeroProfSouhaite = ASouhaite;
        r.NumeroDiscipline = ADiscipline;
        return Base->XiProfesseurPrevisionnel->Creer(r);
    }
    void Filiation(uint32_t APere, uint32_t AFils) {
        Base->XiRelationProfesseurPrevisionnel->Creer(
            TypeRelationProfesseurPrevisionnel{0, APere, AFils});
    }
    // Each teacher gets a status row of his own, labelled from his name, so that the kind of
    // status can differ from one teacher to the next. AService is in days, like the other
    // durations.
    uint32_t Professeur(const QString &ANom, TypeStatutProfesseur AStatut, double AService) {
        const uint32_t statut = Base->XiStatut->Creer(TypeStatut{0, {}, u"S "_s + ANom, AStatut});
        TypeProfesseur r = Base->NouveauProfesseur(ANom, u"Ana"_s);
        r.NumeroStatut = statut;
        r.QuotiteService = {AService};
        return Base->XiProfesseur->Creer(r);
    }
    // Sets the pair of parameters that CompositionsParDefaut cuts courses by. One place in a
    // one-hour sequence gives a one-hour place, which the first test to use it asserts before
    // relying on it.
    void Grille(double ASequence, uint32_t APlacesParSequence) {
        Base->ParametresGrille->SetPlacesParSequence(APlacesParSequence);
        Base->ParametresGrille->SetDureeSequence(ASequence);
    }
};

using Compositions = std::vector<std::pair<uint32_t, double>>;

// Turns a composition list into pairs of course count and hours, so that it can be compared with
// literals. The fortnightly flag is that of the last line, and AQuinzaine is left as it was when
// the list is empty.
Compositions Lignes(const TypeListeCompositionCoursPrev &AListe, bool *AQuinzaine = nullptr) {
    Compositions r;
    for (const TypeCompositionCoursPrev &c : AListe) {
        // Dividing by Heure leaves tiny rounding errors. Rounding to a hundredth of an hour
        // removes them, and without it the exact comparison of vectors could fail on equal
        // durations.
        r.emplace_back(c.NombreCours, std::round(c.DureeCours.Valeur / Heure * 100) / 100);
        if (AQuinzaine) *AQuinzaine = c.Quinzaine;
    }
    return r;
}

} // namespace

TEST(RequetesPrevisionnelsConventions, DureesEtEgalite) {
    using Previsionnel::EnMinutes, Previsionnel::EstNegative, Previsionnel::EstPositive,
        Previsionnel::ToleranceDuree;
    // The tolerance itself is excluded on both sides: a duration of exactly ToleranceDuree is
    // neither positive nor negative, and one percent more tips it over.
    EXPECT_FALSE(EstPositive(ToleranceDuree));
    EXPECT_TRUE(EstPositive(ToleranceDuree * 1.01));
    EXPECT_FALSE(EstNegative(-ToleranceDuree));
    EXPECT_TRUE(EstNegative(-ToleranceDuree * 1.01));
    // The margin is absolute near zero and grows with the operands. Against 0, a gap of 1e-12
    // still passes and 1.1e-12 does not. At 1e6 the limit becomes 1e6 x 1e-12 = 1e-6, so 0.9e-6
    // passes and 1.1e-6 fails.
    struct Cas {
        double a, b;
        bool egaux;
    } const cas[] = {{0, 1e-12, true},
                     {0, 1.1e-12, false},
                     {1e6, 1e6 + 0.9e-6, true},
                     {1e6, 1e6 + 1.1e-6, false},
                     {-2 * Heure, -2 * Heure, true},
                     {Heure, -Heure, false}};
    for (const Cas &c : cas)
        EXPECT_EQ(Previsionnel::DoublesEgaux(c.a, c.b), c.egaux) << c.a << " " << c.b;
    // A day has 1440 minutes, so 1/24 of a day gives 60.
    EXPECT_EQ(EnMinutes(Heure), 60);
    EXPECT_EQ(EnMinutes(0.5 / 1440), 1); // half up
    EXPECT_EQ(EnMinutes(0.49 / 1440), 0);
}

TEST_F(TRequetesPrevisionnelsEssai, CompositionsParDefaut) {
    Grille(Heure, 1);
    ASSERT_DOUBLE_EQ(Base->ParametresGrille->GetDureePlace(), Heure);
    // With one-hour places, zero and negative durations give no course. Up to four hours come as
    // single hours, and longer ones mix lengths: 5h is 3 x 1h + 1 x 2h, 7h is 3 x 1h + 2 x 2h, 11h
    // is 3 x 3h + 1 x 2h. For 2.5h the half hour is dropped, since it does not fill a place.
    struct Cas {
        double duree;
        Compositions attendu;
    } const cas[] = {{0, {}},
                     {-Heure, {}},
                     {Heure, {{1, 1}}},
                     {2 * Heure, {{2, 1}}},
                     {2.5 * Heure, {{2, 1}}},
                     {4 * Heure, {{4, 1}}},
                     {5 * Heure, {{3, 1}, {1, 2}}},
                     {7 * Heure, {{3, 1}, {2, 2}}},
                     {9 * Heure, {{3, 3}}},
                     {11 * Heure, {{3, 3}, {1, 2}}}};
    for (const Cas &c : cas)
        EXPECT_EQ(Lignes(Q.CompositionsParDefaut(c.duree, false)), c.attendu) << c.duree / Heure;
    // With two places per sequence the half hour fits, so 2.5h now comes out whole as 1h + 1.5h.
    // The second argument asks for split courses and is found again on the first line's
    // Dedoublement.
    Grille(Heure, 2);
    EXPECT_EQ(Lignes(Q.CompositionsParDefaut(2.5 * Heure, true)), (Compositions{{1, 1}, {1, 1.5}}));
    EXPECT_TRUE(Q.CompositionsParDefaut(2.5 * Heure, true)[0].Dedoublement);

    // Half a sequence: one fortnightly course of a whole sequence in France only.
    bool quinzaine = false;
    // One hour every other week averages the half hour asked for, which is why the length doubles
    // while the flag is set.
    EXPECT_EQ(Lignes(Q.CompositionsParDefaut(0.5 * Heure, false), &quinzaine),
              (Compositions{{1, 1}}));
    EXPECT_TRUE(quinzaine);
    // The country stays changed for the rest of the test, so the French case has to run before it.
    // quinzaine is still true at this point, so the false expected below shows that the Italian
    // line really cleared it.
    DefinirPaysDistribution(*Base, ITALIE);
    EXPECT_EQ(Lignes(Q.CompositionsParDefaut(0.5 * Heure, false), &quinzaine),
              (Compositions{{1, 0.5}}));
    EXPECT_FALSE(quinzaine);

    // A grid without sequence length gives nothing rather than a division by zero.
    Grille(0, 1);
    EXPECT_TRUE(Q.CompositionsParDefaut(3 * Heure, false).IsEmpty());
}

TEST_F(TRequetesPrevisionnelsEssai, DureesCoursPrevisionnel) {
    const uint32_t classe = Classe(u"2A"_s);
    const uint32_t simple = Service(classe, 30);
    const uint32_t reduit = Service(classe, 30, 0, 0.5 * Heure, Ponderation(3, 2));
    // Hangs the course on a service through the third field, leaving the alignment at 0, the
    // reverse of what AlignementMatiere does.
    const auto cours = [&](uint32_t AService, TypeCompositionCoursPrev ALigne) {
        return Base->XiCoursPrevisionnel->Creer(TypeCoursPrevisionnel{0, 0, AService, 0, {ALigne}});
    };
    // The third field marks a fortnightly line and the fourth a split one. Two fortnightly hours
    // count as 2 x 1h / 2 = 1h a week.
    TypeCompositionCoursPrev quinzaine{2, {Heure}, true, false}, dedouble{1, {Heure}, false, true};
    // Output arguments: the weighting gap, the class hours and the split hours. They start unset,
    // so they may be read only after a call has filled them.
    double ecart, classeH, dedoubleeH;
    const uint32_t c1 = cours(simple, quinzaine);
    EXPECT_DOUBLE_EQ(Q.DureesCoursPrevisionnel(c1, true, ecart, classeH, dedoubleeH), Heure);
    EXPECT_DOUBLE_EQ(classeH, Heure);
    EXPECT_DOUBLE_EQ(ecart, 0);
    const uint32_t c2 = cours(Service(classe, 30), dedouble);
    // A split hour is taught twice, so with the flag at true it counts 2h, all of it as split
    // hours. With false, as in the last call on c2, it counts once.
    EXPECT_DOUBLE_EQ(Q.DureesCoursPrevisionnel(c2, true, ecart, classeH, dedoubleeH), 2 * Heure);
    EXPECT_DOUBLE_EQ(dedoubleeH, 2 * Heure);
    EXPECT_DOUBLE_EQ(classeH, 0);
    EXPECT_DOUBLE_EQ(Q.DureesCoursPrevisionnel(c2, false, ecart, classeH, dedoubleeH), Heure);
    // The reduced hours of the service move from class to split hours; the weighting
    // applies to the total.
    const uint32_t c3 = cours(reduit, TypeCompositionCoursPrev{2, {Heure}, false, false});
    // Plain hours are 2 x 1h = 2h, of which the service's 0.5h reduced go to split hours and 1.5h
    // stay with the class. The weighting 3/2 adds 2h x 1/2 = 1h, the gap, for a total of 3h. The
    // class and split hours stay unweighted.
    EXPECT_DOUBLE_EQ(Q.DureesCoursPrevisionnel(c3, true, ecart, classeH, dedoubleeH), 3 * Heure);
    EXPECT_DOUBLE_EQ(ecart, Heure);
    EXPECT_DOUBLE_EQ(classeH, 1.5 * Heure);
    EXPECT_DOUBLE_EQ(dedoubleeH, 0.5 * Heure);
    // An unknown course yields 0 here, whereas the two lookups below throw for an unknown service
    // or alignment-subject. Callers cannot treat the queries alike.
    EXPECT_DOUBLE_EQ(Q.DureesCoursPrevisionnel(999, true, ecart, classeH, dedoubleeH), 0);
    EXPECT_EQ(Q.CoursPrevisionnelDeServicePrevisionnel(reduit), c3);
    EXPECT_THROW(Q.CoursPrevisionnelDeServicePrevisionnel(999), EExceptionArticleInexistant);
    EXPECT_THROW(Q.CoursPrevisionnelDeAlignementMatiere(999), EExceptionArticleInexistant);
}

// The computed headcount sums the class's headcounts in the service's MEFs, and is 0 as
// soon as one relation's headcount is not its MEF's.
TEST_F(TRequetesPrevisionnelsEssai, EffectifCalculeServicePrevisionnel) {
    const uint32_t classe = Classe(u"2A"_s);
    const uint32_t m1 = MEF(u"M1"_s, 40, 30), m2 = MEF(u"M2"_s, 20, 25);
    LienClasseMEF(classe, m1, 18);
    LienClasseMEF(classe, m2, 7);
    // r1 matches its MEF (40 for 40) and serves both services, so only their second relation sets
    // them apart.
    const uint32_t r1 = Relation(m1, 40);
    const uint32_t conforme = Service(classe, 25);
    LienServiceRelation(conforme, r1);
    LienServiceRelation(conforme, Relation(m2, 20));
    const uint32_t ecart = Service(classe, 25);
    LienServiceRelation(ecart, r1);
    LienServiceRelation(ecart, Relation(m2, 19, 0, Matiere(u"PHY"_s)));
    // The class has 18 pupils in M1 and 7 in M2, hence 25. For the other service, the relation on
    // M2 says 19 where the MEF has 20, and that single mismatch brings the whole sum to 0. An
    // unknown service gives 0 too.
    EXPECT_EQ(Q.EffectifCalculeServicePrevisionnel(conforme), 25u);
    EXPECT_EQ(Q.EffectifCalculeServicePrevisionnel(ecart), 0u);
    EXPECT_EQ(Q.EffectifCalculeServicePrevisionnel(999), 0u);
    EXPECT_EQ(Q.MEFsDeServicePrevisionnel(conforme), (TypeEnsembleCardinal{m1, m2}));
    EXPECT_EQ(Q.EffectifClassePrevDuService(conforme), 25u);
}

TEST_F(TRequetesPrevisionnelsEssai, CouleurAlignementLibre) {
    // With no alignment on the level, the first colour of the palette is free.
    EXPECT_EQ(Q.CouleurAlignementLibre(Niveau), 0xFFCCFF);
    const uint32_t classe = Classe(u"2A"_s);
    // An alignment holds no level itself: it reaches one through its alignment-subject, a service
    // and that service's class. Without the service added here, the colour would not count as used
    // on Niveau.
    const auto alignement = [&](TColor ACouleur) {
        const uint32_t a =
            Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Maths, ACouleur});
        const uint32_t lien = Base->XiAlignementMatierePrevisionnel->Creer(
            TypeAlignementMatierePrevisionnel{0, Maths, a});
        TypeServicePrevisionnel s = *Base->XiServicePrevisionnel->Get(Service(classe, 20));
        s.NumeroAlignementMatiere = lien;
        Base->XiServicePrevisionnel->Modifier(s.Ident, s);
        return a;
    };
    const uint32_t a = alignement(0xFFCCFF);
    alignement(0x123456); // not in the palette
    EXPECT_EQ(Q.NiveauDeAlignementPrevisionnel(a), Niveau);
    // The first colour is taken by a, so the next in the palette comes out. The colour foreign to
    // the palette uses up none of its entries, and a level without alignments starts again from
    // the first.
    EXPECT_EQ(Q.CouleurAlignementLibre(Niveau), 0x99FFFF);
    EXPECT_EQ(Q.CouleurAlignementLibre(NouveauNiveau()), 0xFFCCFF);
    const uint32_t vide = Base->XiMatiere->NumeroMatiereVide();
    const uint32_t autre =
        Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Matiere(u"FR"_s), 0});
    // Unknown alignments are skipped, so 999 does not disturb the common subject. Two different
    // subjects, or no known alignment at all, give the empty subject's number rather than 0 or an
    // exception.
    EXPECT_EQ(Q.MatiereCommuneDesAlignements(std::vector<uint32_t>{a, 999}), Maths);
    EXPECT_EQ(Q.MatiereCommuneDesAlignements(std::vector<uint32_t>{a, autre}), vide);
    EXPECT_EQ(Q.MatiereCommuneDesAlignements(std::vector<uint32_t>{999}), vide);
}

// A teacher the table does not hold takes the single discipline of the services, none when
// they span two.
TEST_F(TRequetesPrevisionnelsEssai, DisciplineDuProfesseurSurAlignementMatiere) {
    const uint32_t d1 = Discipline(u"D1"_s), d2 = Discipline(u"D2"_s);
    const uint32_t francais = Matiere(u"FR"_s, d2);
    const uint32_t classe = Classe(u"2A"_s);
    const uint32_t a =
        Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Maths, 0});
    const uint32_t lien = Base->XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, Maths, a});
    // Moves a service onto the shared alignment-subject and sets its discipline and subject
    // together, since the query may take the discipline from either.
    const auto aligner = [&](uint32_t AService, uint32_t ADiscipline, uint32_t AMatiere) {
        TypeServicePrevisionnel s = *Base->XiServicePrevisionnel->Get(AService);
        s.NumeroAlignementMatiere = lien;
        s.NumeroDiscipline = ADiscipline;
        s.NumeroMatiere = AMatiere;
        Base->XiServicePrevisionnel->Modifier(AService, s);
    };
    aligner(Service(classe, 20), d1, Maths);
    EXPECT_EQ(Q.DisciplineDuProfesseurSurAlignementMatiere(999, lien), d1);
    // This service has no discipline of its own, so French brings in d2. With d1 from the first
    // service that makes two disciplines, and the answer falls back to 0.
    aligner(Service(classe, 20), 0, francais); // the subject's discipline
    EXPECT_EQ(Q.DisciplineDuProfesseurSurAlignementMatiere(999, lien), 0u);
    // Both services belong to the same class, which is listed once.
    EXPECT_EQ(Q.ClassesPrevDeAlignementMatiere(lien), (TypeListeCardinal{classe}));
}

TEST_F(TRequetesPrevisionnelsEssai, NombreDeStructures) {
    const uint32_t d = Discipline(u"D1"_s);
    const uint32_t auto_ = Previsionnel::NombreStructuresAutomatique;
    const uint32_t c1 = Classe(u"2A"_s), c2 = Classe(u"2B"_s);
    const uint32_t mef = MEF(u"M1"_s, 50, 24);
    LienClasseMEF(c1, mef, 30);
    LienClasseMEF(c2, mef, 20);
    const uint32_t relation = Relation(mef, 50, 24);
    // Each service carries one class hour and one reduced hour, so the same two services can back
    // structures of different kinds. Their headcounts, 30 and 20, are the full ones of their
    // classes.
    const auto service = [&](uint32_t AClasse, uint32_t AEffectif) {
        const uint32_t s = Service(AClasse, AEffectif, Heure, Heure);
        LienServiceRelation(s, relation);
        return s;
    };
    const uint32_t s1 = service(c1, 30), s2 = service(c2, 20);
    // Starts at a value no check expects, so that the first comparison shows the query has written
    // it.
    uint8_t genre = 9;

    // -1 sums the services' headcounts; without service, nothing to count.
    const uint32_t reduite = Structure(d, -1, gdpReduite, auto_, {s1, s2});
    EXPECT_EQ(Q.EffectifStructureClassePrev(reduite), 50u);
    EXPECT_EQ(Q.CapaciteStructureClassePrev(reduite), 24u);
    // 50 pupils in groups of 24 make 2.08 groups. The whole form rounds up to 3 and the other
    // keeps the fraction. Genre is 2 when the number comes from the headcount, 1 when the user
    // fixed it, and 0 for split hours or a count of classes.
    EXPECT_EQ(Q.NombreStructuresEntierClassePrev(reduite, genre), 3u);
    EXPECT_EQ(genre, 2);
    EXPECT_DOUBLE_EQ(Q.NombreStructuresClassePrev(reduite, genre), 50.0 / 24);
    EXPECT_EQ(genre, 2);
    const uint32_t vide = Structure(d, -1, gdpClasse, auto_, {});
    EXPECT_EQ(Q.EffectifStructureClassePrev(vide), 0u);
    EXPECT_DOUBLE_EQ(Q.NombreStructuresClassePrev(vide, genre), 0);

    // Split hours always make two; a number the user fixed stands in both forms.
    const uint32_t dedoublee = Structure(d, 30, gdpDedoublee, 7, {s1});
    EXPECT_DOUBLE_EQ(Q.NombreStructuresClassePrev(dedoublee, genre), 2.0);
    EXPECT_EQ(genre, 0);
    const uint32_t fixee = Structure(d, 30, gdpClasse, 3, {s1});
    EXPECT_DOUBLE_EQ(Q.NombreStructuresClassePrev(fixee, genre), 3.0);
    EXPECT_EQ(genre, 1);
    EXPECT_EQ(Q.NombreStructuresEntierClassePrev(fixee, genre), 3u);
    EXPECT_EQ(genre, 1);

    // A whole-class structure counts its classes.
    const uint32_t entiere = Structure(d, -1, gdpClasse, auto_, {s1, s2});
    EXPECT_TRUE(Q.EstStructureClasseEntiere(entiere));
    EXPECT_DOUBLE_EQ(Q.NombreStructuresClassePrev(entiere, genre), 2.0);
    EXPECT_EQ(genre, 0);
    uint32_t effectif = 0;
    EXPECT_EQ(Q.LibelleClassesStructure(entiere, effectif), u"2A, 2B"_s);
    EXPECT_EQ(effectif, 50u);
}

TEST_F(TRequetesPrevisionnelsEssai, StructuresRegroupables) {
    const uint32_t d = Discipline(u"D1"_s);
    const uint32_t auto_ = Previsionnel::NombreStructuresAutomatique;
    const uint32_t c1 = Classe(u"2A"_s), c2 = Classe(u"2B"_s), c3 = Classe(u"2C"_s);
    const uint32_t mef = MEF(u"M1"_s, 60, 24);
    for (const uint32_t c : {c1, c2, c3}) LienClasseMEF(c, mef, 20);
    // Groups of 10 here, against 24 pupils per class on the MEF, so the results below show that
    // the relation's group size is the one used.
    const uint32_t relation = Relation(mef, 60, 10);
    const auto service = [&](uint32_t AClasse, double AReduite) {
        const uint32_t s = Service(AClasse, 15, Heure, AReduite);
        LienServiceRelation(s, relation);
        return s;
    };
    // g1 and g2 differ only by their class. The third structure has two reduced hours instead of
    // one, which is enough to keep it out of their groups.
    const uint32_t g1 = Structure(d, -1, gdpReduite, auto_, {service(c1, Heure)});
    const uint32_t g2 = Structure(d, -1, gdpReduite, auto_, {service(c2, Heure)});
    const uint32_t autreDuree = Structure(d, -1, gdpReduite, auto_, {service(c3, 2 * Heure)});
    EXPECT_TRUE(Q.SontStructuresRegroupables(g1, g2));
    EXPECT_FALSE(Q.SontStructuresRegroupables(g1, autreDuree));
    // The set includes the structure asked about, so callers must not expect only its partners. A
    // list of one, on the other hand, is not considered groupable, and one odd member spoils the
    // whole list.
    EXPECT_EQ(Q.StructuresRegroupablesAvec(g1), (TypeEnsembleCardinal{g1, g2}));
    EXPECT_FALSE(Q.SontStructuresToutesRegroupables(std::vector<uint32_t>{g1}));
    EXPECT_TRUE(Q.SontStructuresToutesRegroupables(std::vector<uint32_t>{g1, g2}));
    EXPECT_FALSE(Q.SontStructuresToutesRegroupables(std::vector<uint32_t>{g1, g2, autreDuree}));

    // g1 and g2 share their groups: 30 pupils in groups of 10 make 3 groups of one hour,
    // counted once for the pair.
    uint8_t genre;
    // 1.5 is g1's half of the pair's three groups, equally its 15 pupils over groups of 10.
    EXPECT_DOUBLE_EQ(Q.NombreStructuresClassePrev(g1, genre), 30.0 / 20);
    int32_t nombre = 0;
    EXPECT_DOUBLE_EQ(
        Q.BesoinGroupesStructures(TypeEnsembleCardinal{g1, g2}, gdpReduite, false, nombre),
        3 * Heure);
    EXPECT_EQ(nombre, 3);
    // The services do have a class hour, yet the need is 0, because neither structure is of the
    // class kind being asked for.
    EXPECT_DOUBLE_EQ(
        Q.BesoinGroupesStructures(TypeEnsembleCardinal{g1, g2}, gdpClasse, false, nombre), 0);
}

// The classes of a row are those of its descendants, walked once even through a cycle; the
// teachers of a service stand a placeholder for a row without one.
TEST_F(TRequetesPrevisionnelsEssai, LignesProfesseurs) {
    // 2B is created before 2A, so number order and name order differ and the sorted list further
    // down has something to sort.
    const uint32_t c2b = Classe(u"2B"_s), c2a = Classe(u"2A"_s);
    const uint32_t s1 = Service(c2b, 20, Heure), s2 = Service(c2a, 20, Heure);
    const uint32_t lien = AlignementMatiere({s1, s2});
    const uint32_t prof = Professeur(u"Martin"_s, STP_Definitif, 18 * Heure);
    // Only fils has an alignment. Whatever pere reports about classes and levels therefore comes
    // from walking down to it.
    const uint32_t pere = Ligne(0, prof), fils = Ligne(lien, prof), vide = Ligne(0, 0);
    Filiation(pere, fils);
    Filiation(pere, vide);
    Filiation(fils, pere); // a damaged file's cycle
    EXPECT_EQ(Q.ClassesPrevDeProfesseurPrevisionnel(pere), (TypeEnsembleCardinal{c2b, c2a}));
    EXPECT_EQ(Q.ClassesPrevTrieesDeProfesseurPrevisionnel(pere), (TypeListeCardinal{c2a, c2b}));
    EXPECT_EQ(Q.NiveauxDeProfesseurPrevisionnel(pere), (TypeEnsembleCardinal{Niveau}));
    EXPECT_EQ(Q.MatieresDeProfesseurPrevisionnel(pere).Count(), 2); // Maths, and none
    EXPECT_TRUE(Q.ProfesseursPrevisionnelsDeDiscipline(0, true).Contains(fils));
    EXPECT_FALSE(Q.ProfesseursPrevisionnelsDeDiscipline(0, false).Contains(vide));

    // Starts at true, so that the false expected below has to come from the call.
    bool deux = true;
    const TypeListeCardinal profs = Q.ProfesseursDeServicePrevisionnel(s1, true, deux);
    EXPECT_EQ(profs, (TypeListeCardinal{prof}));
    EXPECT_FALSE(deux);
    // A second row on the same alignment, without a teacher, adds the undesignated teacher to the
    // list.
    Ligne(lien, 0);
    EXPECT_EQ(Q.ProfesseursDeServicePrevisionnel(s1, true),
              (TypeListeCardinal{prof, Base->XiProfesseur->NumeroProfesseurNonDesigne()}));
    // Also preset to the opposite of the expected answer: s1 shares its alignment with s2, so it
    // is aligned but not alone. ServicesAlignesAvec counts s1 itself, hence 2.
    bool seul = true;
    EXPECT_TRUE(Q.EstServicePrevisionnelAligne(s1, seul));
    EXPECT_FALSE(seul);
    EXPECT_EQ(Q.ServicesAlignesAvec(s1).Count(), 2);

    // So far the teacher is only proposed, which does not count as a wish. The row added next
    // names him as wished for and leaves the proposal empty. Its level comes from the classes of
    // the aligned services.
    EXPECT_FALSE(Q.ProfesseurSouhaiteSurNiveau(prof, Niveau));
    Ligne(lien, 0, prof);
    EXPECT_TRUE(Q.ProfesseurSouhaiteSurNiveau(prof, Niveau));
    EXPECT_FALSE(Q.ProfesseurSouhaiteSurNiveau(prof, NouveauNiveau()));
}

// Two rows weighted 3/2 and one weighted 1/2, for a teacher who owes one hour: the plain
// hours add up to 5h and the gaps to 1.5h. The first row on a retained class takes the whole
// one-hour cap, so the second such row adds nothing to the capped gaps; the row weighted
// down keeps its -0.5h. Capped: -0.5h + 1h x (1h owed / 2h weighted) = 0.
TEST_F(TRequetesPrevisionnelsEssai, HeuresProfesseur) {
    const uint32_t haut = Ponderation(3, 2), bas = Ponderation(1, 2);
    const uint32_t prof = Professeur(u"Martin"_s, STP_Definitif, 1 * Heure);
    const uint32_t retenue =
        Base->XiClassePrev->Creer(TypeClassePrev{0, u"1A"_s, NiveauRetenu(), true});
    const uint32_t autre = Classe(u"2A"_s);
    // Each of the two rows has 2h at 3/2, a gap of +1h. The third has 1h at 1/2, a gap of -0.5h.
    Ligne(AlignementMatiere({Service(retenue, 20, 2 * Heure)}, 2 * Heure, haut), prof);
    Ligne(AlignementMatiere({Service(retenue, 20, 2 * Heure)}, 2 * Heure, haut), prof);
    Ligne(AlignementMatiere({Service(autre, 20, Heure)}, Heure, bas), prof);
    // The capping applies only to retained classes, so the figures below would mean nothing if
    // either class fell on the wrong side. The assertions stop the test there.
    ASSERT_TRUE(Q.EstClassePrevDeMEFRetenu(retenue));
    ASSERT_FALSE(Q.EstClassePrevDeMEFRetenu(autre));
    // None of these rows has a father or a son, so counting root rows alone or all rows must give
    // the same hours.
    for (const bool racines : {true, false}) {
        TypeHeuresProfesseurPrev h;
        Q.HeuresProfesseur(h, prof, racines, true, 0);
        EXPECT_NEAR(h.Heures, 5 * Heure, 1e-12) << racines;
        EXPECT_NEAR(h.Ecart, 1.5 * Heure, 1e-12);
        EXPECT_NEAR(h.HeuresPlafonnees, 0, 1e-12);
    }
    EXPECT_NEAR(Q.TotalHeuresProfesseur(prof, true, true, 0), 6.5 * Heure, 1e-12);
    // With the capping of weightings, the capped gaps replace the gaps.
    Base->ParametresRessources->SetEcretagePonderation(true);
    // The 5h of plain hours plus capped gaps of 0, where the uncapped total was 5h + 1.5h.
    EXPECT_NEAR(Q.TotalHeuresProfesseur(prof, true, true, 0), 5 * Heure, 1e-12);
    // With the fourth argument at false the wished-for teacher is looked at instead of the
    // proposed one. No row wishes for this teacher, so he has no hours.
    TypeHeuresProfesseurPrev souhaits;
    Q.HeuresProfesseur(souhaits, prof, true, false, 0);
    EXPECT_EQ(souhaits.Heures, 0);
}

// Two counted teachers cap the retained weighting gap at two hours; a teacher without
// status and the placeholders do not count.
TEST_F(TRequetesPrevisionnelsEssai, BilanDiscipline) {
    const uint32_t d = Discipline(u"L0400"_s);
    // Every teacher brings 18h to the discipline. Only A and B may count, as C has no status, so
    // 36h are available and the retained gap is capped at 2 x 1h.
    for (const auto &[nom, statut] :
         {std::pair{u"A"_s, STP_Definitif}, {u"B"_s, STP_Provisoire}, {u"C"_s, STP_Aucun}})
        Base->XiRelationProfesseurDiscipline->Creer(TypeRelationProfesseurDiscipline{
            0, Professeur(nom, statut, 18 * Heure), d, {18 * Heure}});
    const uint32_t placeholder = Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // With a placeholder numbered 0 the relation below would name nobody, and leaving it out of
    // the count would prove nothing.
    ASSERT_NE(placeholder, 0u);
    Base->XiRelationProfesseurDiscipline->Creer(
        TypeRelationProfesseurDiscipline{0, placeholder, d, {18 * Heure}});
    const uint32_t niveau = NiveauRetenu();
    // Built by hand because the MEF helper would put it on the fixture's ordinary level, where it
    // would not be retained.
    TypeMEF m;
    Base->XiMEF->ValeursParDefautDe(m);
    m.Formation = m.Libelle = u"1GEN"_s;
    m.NumeroNiveau = niveau;
    const uint32_t mef = Base->XiMEF->Creer(m);
    // Both kinds of structure carry the retained level, so the level alone does not make one
    // retained. What differs is the relation to a MEF of that level and the genre of the
    // discipline link.
    const auto structure = [&](double ADuree, uint32_t APonderation, bool ARetenue) {
        const uint32_t p = Base->XiStructurePRV->Creer(TypeStructurePRV{
            0, niveau, Maths, Maths, d, APonderation, {ADuree}, 0, 0, 0, gdpClasse, Obligatoire});
        if (ARetenue) {
            Base->XiRelationDisciplineStructurePRV->Creer(
                TypeRelationDisciplineStructurePRV{0, p, 0, d, TypeGenreStructure::GS_Classe});
            Base->XiRelationStructureMatiereMEF->Creer(
                TypeRelationStructureMatiereMEF{0, p, Relation(mef, 0)});
        } else {
            Base->XiRelationDisciplineStructurePRV->Creer(
                TypeRelationDisciplineStructurePRV{0, p, 0, d, TypeGenreStructure::GS_Groupe});
        }
        return p;
    };
    // 10h at 2/1 give a retained gap of 10h, and the next structure's 4h at 3/2 a gap of 2h
    // outside it. Together they make the 14h of need and the 12h of gap checked below.
    const uint32_t retenue = structure(10 * Heure, Ponderation(2, 1), true);
    structure(4 * Heure, Ponderation(3, 2), false);
    ASSERT_TRUE(Q.EstStructurePRVDeMEFRetenu(retenue));
    EXPECT_TRUE(Q.EstMatiereStructurePRVAuNiveau(retenue));
    EXPECT_THROW(Q.EstMatiereStructurePRVAuNiveau(999), EExceptionArticleInexistant);
    TypeBilanDiscipline b;
    Q.BilanDiscipline(b, d, false);
    EXPECT_NEAR(b.Besoin, 14 * Heure, 1e-12);
    EXPECT_NEAR(b.EcartPonderation, 12 * Heure, 1e-12);
    EXPECT_NEAR(b.HeuresDisponibles, 36 * Heure, 1e-12);
    EXPECT_NEAR(b.EcartRetenu, 10 * Heure, 1e-12);
    EXPECT_NEAR(b.PlafondEcartRetenu, 2 * Heure, 1e-12);
    // The retained plain hours scaled by 2/10: 2h, beside the other structure's 4h.
    EXPECT_NEAR(b.HeuresPonderees, 6 * Heure, 1e-12);
    // The retained gap is cut from 10h to its 2h cap and the other structure's 2h are kept in
    // full, hence 4h.
    EXPECT_NEAR(b.EcartAccorde, 4 * Heure, 1e-12);
}

/*
 * Tests the relations that attach teachers, classes, class parts and rooms to a course for a set
 * of weeks. The fixture creates courses, resources and relations from default values, with an
 * optional callback to change a row just before it is created. The tests then read the relations
 * from the course side, from the resource side or one by one, mostly restricted to some weeks.
 * Many of them use a resource linked twice, a relation with no week or a course of another status,
 * because flags and filters differ on exactly these.
 */
#include "school/enseignements/RelationCoursRessource.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/professeurs/Professeur.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"
#include "school/types/RessourceEx.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using G = TypeGenreRessource;

// Both bounds belong to the interval: Semaines(1, 10) and Semaines(10, 20) share week 10, and
// Semaines(7, 7) is a single week.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

const TypeEnsembleStatut Normaux{EnseignementNormal};
const TypeEnsembleStatut TousStatuts = TypeEnsembleStatut::Plein();

// The two references are bound through Base, which therefore has to be declared before them.
struct TRelationsRessourcesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCours &C = *Base->XiCours;
    TXiRelationCoursRessource &R = *Base->XiRelationCoursRessource;

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // The callback runs after the defaults and the duration are set, so it can override either. An
    // empty std::function tests as false and is skipped.
    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        TypeCours r;
        C.ValeursParDefautDe(r);
        r.Duree = 1;
        if (AModifier) AModifier(r);
        return C.Creer(r);
    }
    // Teachers share one surname, so the counter supplies a distinct first name. Rooms draw on the
    // same counter for their names, and a number is therefore never used twice within a test.
    uint32_t Professeur(int32_t AOccurrences = 1) {
        TypeProfesseur r = Base->NouveauProfesseur(u"Prof"_s, QString::number(++FNumero));
        r.NombreDOccurences = AOccurrences;
        return Base->XiProfesseur->Creer(r);
    }
    uint32_t Salle(int32_t AOccurrences = 1) {
        return Base->XiSalle->Creer(
            TypeSalle{0, u"S"_s + QString::number(++FNumero), AOccurrences, 30, 0, false, {}, 0});
    }
    // The callback comes last and can replace even the values built from the arguments, which lets
    // a test break one field of an otherwise valid relation.
    uint32_t Lier(uint32_t ACours, G AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine = DomainePlein,
                  const std::function<void(TypeRelationCoursRessource &)> &AModifier = {}) {
        TypeRelationCoursRessource r;
        R.ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        if (AModifier) AModifier(r);
        return R.Creer(r);
    }

private:
    int FNumero = 0;
};
} // namespace

TEST_F(TRelationsRessourcesEssai, ValeursParDefautEtReferences) {
    TypeRelationCoursRessource r;
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.DomaineRelation, DomainePlein);
    EXPECT_TRUE(r.RessourceObligatoire);
    EXPECT_EQ(r.GenreRessource, G::Professeur);
    EXPECT_EQ(r.NumeroAlternance, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(r.NumeroMatiere, Base->XiMatiere->NumeroMatiereVide());
    EXPECT_EQ(r.NumeroPonderation, 0u);

    const uint32_t c = Cours(), p = Professeur();
    // Weighting 0 passes, and so does the placeholder teacher.
    EXPECT_NE(Lier(c, G::Professeur, p), 0u);
    EXPECT_NE(Lier(c, G::Professeur, Base->XiProfesseur->NumeroProfesseurNonDesigne()), 0u);
    EXPECT_NE(Lier(c, G::Classe, Base->CreerClasse(u"6A"_s)), 0u);
    // Each callback spoils one field of a relation between c and p that was accepted above, so the
    // refusal can be put down to that field.
    const std::function<void(TypeRelationCoursRessource &)> refusees[] = {
        [](TypeRelationCoursRessource &A) { A.NumeroCours = 9999; },
        [](TypeRelationCoursRessource &A) { A.NumeroRessource = 9999; },
        [](TypeRelationCoursRessource &A) { A.GenreRessource = G::Materiel; },
        [](TypeRelationCoursRessource &A) { A.NumeroAlternance = 9999; },
        [](TypeRelationCoursRessource &A) { A.NumeroMatiere = 9999; },
        [](TypeRelationCoursRessource &A) { A.NumeroPonderation = 9999; },
    };
    for (const auto &modifier : refusees)
        EXPECT_THROW(Lier(c, G::Professeur, p, DomainePlein, modifier),
                     EExceptionReferencementInvalide);
}

// One teacher holds two relations in the same course, over weeks 1 to 10 and 11 to 20. This
// separates methods that count relations from those that count distinct resources.
TEST_F(TRelationsRessourcesEssai, ProfesseurRelieDeuxFois) {
    const uint32_t c = Cours(), p = Professeur(), s = Salle();
    const uint32_t premier = Lier(c, G::Professeur, p, Semaines(1, 10));
    const uint32_t second = Lier(c, G::Professeur, p, Semaines(11, 20));
    Lier(c, G::Salle, s, Semaines(1, 20));
    const TypeDomaine annee = Semaines(1, 20);

    // With the last flag at false the teacher appears once for each relation; with true the
    // repeats are merged. The counting method below makes the same distinction, 2 against 1.
    EXPECT_EQ(R.RessourcesDuCours(c, G::Professeur, annee, false, false),
              TCardinalDynArray({p, p}));
    EXPECT_EQ(R.RessourcesDuCours(c, G::Professeur, annee, false, true), TCardinalDynArray{p});
    EXPECT_EQ(R.NombreRessourcesDuCours(c, G::Professeur, annee, false), 2);
    EXPECT_EQ(R.NombreRessourcesDuCours(c, G::Professeur, annee, true), 1);
    // When a resource has several relations in the course, the first one is returned.
    EXPECT_EQ(R.NumeroRelationCoursRessource(c, G::Professeur, p), premier);
    EXPECT_EQ(R.RelationsDuCoursEtRessourceSurDomaine(c, G::Professeur, p, Semaines(15, 30)),
              TCardinalDynArray{second});
    // The weeks of both relations are joined and then cut to those asked for: 8 to 10 from the
    // first and 11 to 12 from the second.
    EXPECT_EQ(R.DomaineDeRessourceDansCours(G::Professeur, p, c, Semaines(8, 12)), Semaines(8, 12));
    // Here the weeks asked for merely select relations. The one meeting week 10 is returned with
    // its whole domain, 1 to 10.
    EXPECT_EQ(R.DomainesDuCoursEtRessourceSurDomaine(c, G::Professeur, p, Semaines(10, 10)),
              QList<TypeDomaine>{Semaines(1, 10)});

    const QList<TypeRessourceAvecOccurrences> occurrences =
        R.RessourcesDuCoursAvecOccurrences(c, annee);
    // Must stop the test, as both entries are read by index next.
    ASSERT_EQ(occurrences.size(), 2);
    EXPECT_EQ(occurrences[0].Numero, p);
    EXPECT_EQ(occurrences[0].NbOccs, 2);
    EXPECT_EQ(occurrences[1].Genre, G::Salle);
    EXPECT_EQ(occurrences[1].NbOccs, 1);

    // Two relations count as simultaneous when they share a week inside the domain asked for. In
    // the second case they share week 10; in the third they share weeks 5 to 10, but the question
    // is about 11 to 20.
    struct {
        TypeDomaine premier, second, domaine;
        bool simultanes;
    } const cas[] = {
        {Semaines(1, 10), Semaines(11, 20), Semaines(1, 20), false},
        {Semaines(1, 10), Semaines(10, 20), Semaines(1, 20), true},
        {Semaines(1, 10), Semaines(5, 10), Semaines(11, 20), false},
    };
    for (const auto &k : cas) {
        // Both rows are rewritten on each pass, so no case depends on the domains left by the one
        // before.
        TypeRelationCoursRessource a = *R.Get(premier), b = *R.Get(second);
        a.DomaineRelation = k.premier;
        b.DomaineRelation = k.second;
        R.Modifier(premier, a);
        R.Modifier(second, b);
        EXPECT_EQ(R.ProfesseursSimultanesDansCours(c, k.domaine), k.simultanes);
    }
}

TEST_F(TRelationsRessourcesEssai, CoursDUneRessource) {
    const uint32_t p = Professeur();
    // The parent is created first because the child course stores its number.
    const uint32_t pere = Cours([](TypeCours &A) { A.Parente = CoursPere; });
    const uint32_t fils = Cours([&](TypeCours &A) {
        A.Parente = CoursFils;
        A.NumeroCoursPere = pere;
    });
    const uint32_t historique = Cours([](TypeCours &A) { A.StatutCours = EnseignementHistorique; });
    const uint32_t loin = Cours();
    // Linked in the reverse of the order in which the courses were created, so the expected lists
    // show courses in their own order and not in that of the relations.
    for (const uint32_t c : {historique, fils, pere}) Lier(c, G::Professeur, p, Semaines(1, 5));
    // A second relation for the child course: the course must still be listed once, while its
    // relations are counted separately.
    Lier(fils, G::Professeur, p, Semaines(6, 8));
    Lier(loin, G::Professeur, p, Semaines(40, 41));
    const TypeDomaine debut = Semaines(1, 10);

    // The historical course is left out by its status and the course loin by its weeks, 40 to 41.
    EXPECT_EQ(R.CoursDeRessource(G::Professeur, p, Normaux, debut, {}, false),
              TCardinalDynArray({pere, fils}));
    // An empty set of statuses selects nothing; it does not mean any status.
    EXPECT_TRUE(R.CoursDeRessource(G::Professeur, p, {}, debut, {}, false).isEmpty());
    // The set of parentages lists what to leave out, which is why the child disappears here and an
    // empty set removes nothing.
    EXPECT_EQ(R.CoursDeRessource(G::Professeur, p, Normaux, debut, {CoursFils}, false),
              TCardinalDynArray{pere});
    // With the last flag at true the weeks no longer filter: loin is returned although it lies
    // outside weeks 1 to 10.
    EXPECT_EQ(R.CoursDeRessource(G::Professeur, p, TousStatuts, debut, {}, true),
              TCardinalDynArray({pere, fils, historique, loin}));
    // One relation for the parent and two for the child, as relations are not merged by course.
    EXPECT_EQ(R.RelationsDeRessourceParStatut(G::Professeur, p, Normaux, debut, false).size(), 3);
    EXPECT_EQ(R.CoursEtDomainesDeRessource(G::Professeur, p, Normaux, Semaines(7, 7)).size(), 1);
    EXPECT_EQ(R.CoursFilsAvecRessource(pere, G::Professeur, p, Semaines(7, 7)),
              TCardinalDynArray{fils});
    EXPECT_TRUE(R.CoursFilsAvecRessource(pere, G::Professeur, p, Semaines(9, 9)).isEmpty());
    // Nothing is placed yet.
    EXPECT_TRUE(R.CoursPlacesDeRessource(G::Professeur, p, Normaux, debut, {}, false).isEmpty());

    EXPECT_TRUE(R.EstRessourceUtiliseeDansCours(G::Professeur, p));
    EXPECT_FALSE(R.EstRessourceUtiliseeDansCours(G::Professeur, 0));
    // The number is that of a teacher; looked up as a room it has no relation, since kind and
    // number identify a resource together.
    EXPECT_FALSE(R.EstRessourceUtiliseeDansCours(G::Salle, p));

    // The walk in place gives the number list's rows in its order, none of the next
    // resource's, and stops when the visitor says so.
    const uint32_t autre = Professeur();
    // Gives another teacher a relation in the same table, so a walk that ran past the end of p's
    // rows would be noticed.
    Lier(loin, G::Professeur, autre);
    TCardinalDynArray vues;
    // This visitor returns nothing, and the walk goes through all five relations: one each for the
    // historical, parent and far courses, two for the child.
    R.PourRelationsDeRessource(G::Professeur, p,
                               [&](uint32_t ANumero, const TypeRelationCoursRessource &ARelation) {
                                   EXPECT_EQ(ARelation.NumeroRessource, p);
                                   vues.append(ANumero);
                               });
    EXPECT_EQ(vues.size(), 5);
    EXPECT_EQ(vues, R.RelationsDeRessource(p, G::Professeur));
    vues.clear();
    // This visitor returns a bool: true after the first row, false after the second, which ends
    // the walk with two rows seen.
    R.PourRelationsDeRessource(G::Professeur, p,
                               [&](uint32_t ANumero, const TypeRelationCoursRessource &) {
                                   vues.append(ANumero);
                                   return vues.size() < 2;
                               });
    EXPECT_EQ(vues.size(), 2);
    int32_t salles = 0;
    R.PourRelationsDeRessource(G::Salle, p,
                               [&](uint32_t, const TypeRelationCoursRessource &) { ++salles; });
    EXPECT_EQ(salles, 0);
}

// A teacher's relation may carry its own subject, weighting and alternation; otherwise the values
// of the course apply. The test sets up a relation with its own values, one left at the defaults
// and one for a room, then compares what each answers.
TEST_F(TRelationsRessourcesEssai, ValeursDUneRelation) {
    const uint32_t maths = Matiere(u"MATHS"_s), physique = Matiere(u"PHY"_s);
    const uint32_t c = Cours([&](TypeCours &A) { A.NumeroMatiere = maths; });
    const uint32_t p = Professeur(), q = Professeur(), s = Salle();
    TypeAlternance alternance;
    Base->XiAlternance->ValeursParDefautDe(alternance);
    alternance.Code = u"Q1"_s;
    const uint32_t q1 = Base->XiAlternance->Creer(alternance);

    const uint32_t propre = Lier(c, G::Professeur, p, DomainePlein, [&](auto &A) {
        A.NumeroMatiere = physique;
        A.NumeroPonderation = Base->PonderationParDefaut;
        A.NumeroAlternance = q1;
    });
    const uint32_t commune = Lier(c, G::Professeur, q);
    // The room relation stores a subject and a weighting too, so that answering with the course's
    // values proves they are passed over.
    const uint32_t salle = Lier(c, G::Salle, s, DomainePlein, [&](auto &A) {
        A.NumeroMatiere = physique;
        A.NumeroPonderation = Base->PonderationParDefaut;
    });
    // Read back from the course, so the expected values follow whatever defaults the course was
    // given.
    const uint32_t ponderation = C.Get(c)->NumeroPonderation;
    const uint32_t alternanceCours = C.Get(c)->NumeroAlternance;

    struct {
        uint32_t relation, matiere, ponderation, alternance;
    } const cas[] = {
        {propre, physique, Base->PonderationParDefaut, q1},
        {commune, maths, ponderation, alternanceCours},
        {salle, maths, ponderation, alternanceCours}, // only a teacher's own values count
    };
    for (const auto &k : cas) {
        EXPECT_EQ(R.MatiereDeRelation(k.relation), k.matiere);
        EXPECT_EQ(R.PonderationDeRelation(k.relation), k.ponderation);
        EXPECT_EQ(R.AlternanceDeRelation(k.relation), k.alternance);
    }
    // Unlike the lookups below, which answer false or 0, asking an unknown relation for its
    // subject throws.
    EXPECT_THROW(R.MatiereDeRelation(9999), EExceptionArticleInexistant);
    EXPECT_EQ(R.MatieresDuProfesseur(p, Normaux, DomainePlein, false), TCardinalDynArray{physique});
    EXPECT_TRUE(R.ProfesseurAvecAlternancePropre(c, DomainePlein));
    EXPECT_TRUE(R.ProfesseurAvecPonderationPropre(c, DomainePlein));
    EXPECT_FALSE(R.ProfesseurAvecPonderationPropre(9999, DomainePlein));

    // Both start with values that differ from either result, so the call has to write them. On
    // failure it resets them to Groupe and 0 instead of leaving the last answer in place.
    TypeGenreRessource genre = G::Salle;
    uint32_t numero = 7;
    EXPECT_TRUE(R.GenreEtNumeroDeRelation(propre, genre, numero));
    EXPECT_EQ(genre, G::Professeur);
    EXPECT_EQ(numero, p);
    EXPECT_FALSE(R.GenreEtNumeroDeRelation(9999, genre, numero));
    EXPECT_EQ(genre, G::Groupe);
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(R.NumeroRessourceDeGenre(G::Salle, salle), s);
    // The relation exists but holds a room, so asking it for a teacher gives 0.
    EXPECT_EQ(R.NumeroRessourceDeGenre(G::Professeur, salle), 0u);
    EXPECT_EQ(R.GetNumeroCours(salle), c);

    // The i-th relation of one resource pairs with the i-th of another.
    const uint32_t p2 = Lier(c, G::Professeur, p, Semaines(1, 2));
    const uint32_t q2 = Lier(c, G::Professeur, q, Semaines(1, 2));
    // The first relation of p pairs with the first of q, and p2, the second of p, with q2. The
    // room has a single relation, so nothing answers to p2 and the result is 0.
    EXPECT_EQ(R.RelationCorrespondante(propre, q), commune);
    EXPECT_EQ(R.RelationCorrespondante(p2, q), q2);
    EXPECT_EQ(R.RelationCorrespondante(p2, s), 0u);
}

// One course receives a mandatory teacher for weeks 1 to 5, an optional one for weeks 6 to 9, a
// class for weeks 1 to 9 and a room for no week at all. The filters are then checked against these
// four relations, before a further relation for the first teacher shows how repeats are treated.
TEST_F(TRelationsRessourcesEssai, RessourcesDUnCours) {
    const uint32_t c = Cours(), p = Professeur(), q = Professeur(2), s = Salle(2);
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    const uint32_t rp =
        Lier(c, G::Professeur, p, Semaines(1, 5), [](auto &A) { A.NomGroupe = u"G1"_s; });
    const uint32_t rq = Lier(c, G::Professeur, q, Semaines(6, 9), [](auto &A) {
        A.NomGroupe = u"G1"_s;
        A.RessourceObligatoire = false;
    });
    // An empty domain overlaps nothing, not even DomainePlein, so this room is missing from
    // results filtered by weeks.
    Lier(c, G::Salle, s, TypeDomaine());
    const uint32_t rc = Lier(c, G::Classe, classe, Semaines(1, 9));

    // In week 6 the class and the teacher q are present; p stopped at week 5 and the room's kind
    // is not asked for.
    EXPECT_EQ(R.RelationsDuCoursDeGenres(c, {G::Classe, G::Professeur}, Semaines(6, 6)).size(), 2);
    // The flag at true keeps mandatory relations alone, which drops q.
    EXPECT_EQ(R.RessourcesDuCours(c, G::Professeur, DomainePlein, true, false),
              TCardinalDynArray{p});
    EXPECT_EQ(R.NombreRelationsDuCoursSurDomaine(c, DomainePlein, true), 3);
    // Weeks 1 to 2 have p as their one teacher, so his group name is returned. Over the whole year
    // there are two teachers, and the result is empty even though both names are G1.
    EXPECT_EQ(R.NomGroupeDuProfesseurUnique(c, Semaines(1, 2)), u"G1"_s);
    EXPECT_EQ(R.NomGroupeDuProfesseurUnique(c, DomainePlein), QString());
    TypeEnsembleCardinal memeNom;
    EXPECT_TRUE(R.RelationsDuCoursDeMemeNomGroupe(c, memeNom));
    EXPECT_EQ(memeNom, TypeEnsembleCardinal({rp, rq}));

    // Over weeks, read in place or as an array: the relations meeting the domain (a relation
    // of no week never does), none of the next course's.
    Lier(Cours(), G::Professeur, p);
    struct {
        TypeDomaine domaine;
        TypeEnsembleCardinal relations;
    } const surDomaine[] = {
        {Semaines(1, 1), {rp, rc}},
        {Semaines(6, 6), {rq, rc}},
        {DomainePlein, {rp, rq, rc}},
        {Semaines(10, 20), {}},
    };
    for (const auto &k : surDomaine) {
        // Collected in an array so that the order of the walk can be compared with that of the
        // array method; the set comparison then checks the content without fixing an order.
        TCardinalDynArray vues;
        R.PourRelationsDuCoursSurDomaine(
            c, k.domaine, [&](uint32_t ANumero, const TypeRelationCoursRessource &ARelation) {
                EXPECT_EQ(ARelation.NumeroCours, c);
                vues.append(ANumero);
            });
        EXPECT_EQ(vues, R.RelationsDuCoursSurDomaine(c, k.domaine));
        EXPECT_EQ(
            TypeEnsembleCardinal(std::span<const uint32_t>(vues.constData(), size_t(vues.size()))),
            k.relations);
    }

    // A relation of no week counts only when asked for.
    struct {
        bool ignorer, avecVide;
        int32_t salles;
    } const options[] = {{false, false, 0}, {false, true, 1}, {true, false, 1}};
    // The room enters either by ignoring the weeks or by accepting relations with none. The two
    // teachers are counted whichever options are chosen.
    for (const auto &o : options) {
        TypeEnsemblesRessources e;
        R.EnsemblesRessourcesDuCoursAvecOptions(c, DomainePlein, o.ignorer, o.avecVide, e);
        EXPECT_EQ(e[G::Salle].Count(), o.salles);
        EXPECT_EQ(e[G::Professeur].Count(), 2);
    }
    // Counts p, q, the class and the room: the first flag at true lets in the relation of no week.
    EXPECT_EQ(R.RessourcesDuCoursEnGenreEtNumero(c, true, false, true, DomainePlein).Count(), 4);
    // From here p has two relations in the course, in weeks 1 to 5 and in week 7.
    Lier(c, G::Professeur, p, Semaines(7, 7));
    const TypeListeGenreRessourceEtNumero liste =
        R.RessourcesDuCoursEnGenreEtNumero(c, false, false, true, DomainePlein);
    const TypeListeGenreRessourceEtNumero ensemble =
        R.RessourcesDuCoursEnGenreEtNumero(c, false, false, false, DomainePlein);
    // The list holds p twice with q and the class, and the set holds p once. The room is absent
    // from both, as the first flag is now false.
    EXPECT_EQ(liste.Count(), 4);
    EXPECT_EQ(ensemble.Count(), 3);

    TypeListesRessources listes;
    R.ListesRessourcesDuCoursParGenre(c, DomainePlein, listes);
    // The lists by kind keep repeats, p twice and q once, whereas the set on the next line has two
    // members.
    EXPECT_EQ(listes[G::Professeur].Count(), 3);
    EXPECT_EQ(R.EnsembleRessourcesDuCoursDeGenre(c, G::Professeur), TypeEnsembleCardinal({p, q}));

    // Teachers and rooms with two occurrences or more; only these two genres count.
    EXPECT_TRUE(R.CoursAvecRessourceMultiple(c, G::Professeur, Semaines(6, 6)));
    // Week 1 has p alone, a teacher with one occurrence; q, who has two, starts in week 6.
    EXPECT_FALSE(R.CoursAvecRessourceMultiple(c, G::Professeur, Semaines(1, 1)));
    // The room does have two occurrences, but its relation covers no week and so does not count.
    EXPECT_FALSE(R.CoursAvecRessourceMultiple(c, G::Salle, DomainePlein));
    EXPECT_FALSE(R.CoursAvecRessourceMultiple(c, G::Classe, DomainePlein));

    TypeEnsembleRessourceEx ex;
    R.RessourcesExDuCours(c, Semaines(1, 1), ex);
    EXPECT_EQ(ex, TypeEnsembleRessourceEx({{ProfesseurEx, p}, {ClasseEx, classe}}));
}

// Covers two separate matters: when teachers are considered to share a course, and which fields
// the comparison of two relations reports.
TEST_F(TRelationsRessourcesEssai, CoEnseignementEtChampsModifies) {
    const uint32_t p = Professeur(), q = Professeur();
    const uint32_t co = Cours([](TypeCours &A) { A.CoEnseignement = true; });
    const uint32_t simple = Cours();
    // Both courses receive the same two teachers, so the co-teaching mark is the one difference
    // that can explain the results.
    for (const uint32_t c : {co, simple}) {
        Lier(c, G::Professeur, p);
        Lier(c, G::Professeur, q);
    }
    EXPECT_TRUE(R.EstRessourcePartageeEnCoEnseignement(co, DomainePlein));
    EXPECT_FALSE(R.EstRessourcePartageeEnCoEnseignement(simple, DomainePlein));
    EXPECT_FALSE(R.EstRessourcePartageeEnCoEnseignement(9999, DomainePlein));

    TypeRelationCoursRessource a;
    R.ValeursParDefautDe(a);
    TypeRelationCoursRessource b = a;
    // The row number and the room's reassignable state are changed on purpose: the comparison does
    // not report them, and the set stays empty.
    b.Ident = 12;
    b.SalleReaffectable = cSalleReaffectableOptimisation;
    EXPECT_TRUE(TXiRelationCoursRessource::ChampsModifies(a, b).EstVide());
    b.NomGroupe = u"g"_s;
    b.RessourceObligatoire = false;
    EXPECT_EQ(TXiRelationCoursRessource::ChampsModifies(a, b),
              TypeChampsRelationCoursRessource({crcrNomGroupe, crcrRessourceObligatoire}));
}

// Class 6A has a partition with one part for each of its two pupils, while 6B has an ordinary
// partition. The first half checks when a course gathers all the pupil parts of a class, the
// second how resources are sorted by establishment once 6B has moved.
TEST_F(TRelationsRessourcesEssai, PartiesDeClasseEtEtablissements) {
    TXiPartieDeClasse &parties = *Base->XiPartieDeClasse;
    const uint32_t a = Base->CreerClasse(u"6A"_s), b = Base->CreerClasse(u"6B"_s);
    const auto partition = [&](uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre) {
        TypePartition r;
        Base->XiPartition->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = u"P"_s + QString::number(AGenre);
        r.GenerationAutomatique = AGenre;
        return Base->XiPartition->Creer(r);
    };
    // For a pupil part, AValeur carries the pupil's number; the ordinary part of 6B passes 0.
    const auto partie = [&](uint32_t AClasse, uint32_t APartition, const QString &ANom,
                            TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) {
        TypePartieDeClasse r;
        parties.ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        r.GenerationAutomatique = AGenre;
        r.ValeurGeneration = AValeur;
        return parties.Creer(r);
    };
    const uint32_t eleves = partition(a, GAPEleve);
    const uint32_t pe1 = partie(a, eleves, u"Léa"_s, GAPEleve, Base->CreerEleve(u"Un"_s));
    const uint32_t pe2 = partie(a, eleves, u"Noé"_s, GAPEleve, Base->CreerEleve(u"Deux"_s));
    const uint32_t pb = partie(b, partition(b, GAPAucun), u"B1"_s, GAPAucun, 0);

    // The relations take the default domain, so the resources are present in any week a test asks
    // about.
    const auto cours = [&](std::initializer_list<TypeGenreRessourceEtNumero> ARessources) {
        const uint32_t c = Cours();
        for (const auto &r : ARessources) Lier(c, r.Genre, r.Numero);
        return c;
    };
    // The class number is an output besides the answer. With one of the two pupil parts missing
    // the answer is false but 6A is still reported, whereas a course that also holds a whole
    // class, or has no part, leaves the variable untouched.
    struct {
        uint32_t cours;
        bool toutes;
        uint32_t classe; // 99 when left alone
    } const cas[] = {
        {cours({{G::PartieDivision, pe1}, {G::PartieDivision, pe2}}), true, a},
        {cours({{G::PartieDivision, pe1}}), false, a},
        {cours({{G::PartieDivision, pe1}, {G::PartieDivision, pe2}, {G::Classe, a}}), false, 99},
        {cours({{G::PartieDivision, pb}}), false, b}, // no pupil partition in 6B
        {cours({{G::Professeur, Professeur()}}), false, 99},
    };
    for (const auto &k : cas) {
        // Reset on each pass, so that 99 afterwards means this very call did not write it.
        uint32_t classe = 99;
        EXPECT_EQ(R.EstCoursDeToutesLesPartiesEleveDUneClasse(k.cours, DomainePlein, classe),
                  k.toutes)
            << k.cours;
        EXPECT_EQ(classe, k.classe) << k.cours;
    }

    // 6B moves to a second establishment base.
    TypeEtablissementBase secondaire;
    Base->XiEtablissementBase->ValeursParDefautDe(secondaire);
    secondaire.Rang = Et_Secondaire;
    secondaire.NumeroEtablissement = Base->EtablissementPrincipal;
    // Works on a copy of the stored row and hands it back through Modifier, which changes the
    // establishment base and leaves the other fields as they were.
    TypeClasse classeB = *Base->XiClasse->Get(b);
    classeB.NumeroEtablissementBase = Base->XiEtablissementBase->Creer(secondaire);
    Base->XiClasse->Modifier(b, classeB);
    // Created after the move, with a class and a part from each side, so that both kinds have
    // something to keep and something to drop.
    const uint32_t mixte = cours({{G::Classe, a},
                                  {G::Classe, b},
                                  {G::PartieDivision, pe1},
                                  {G::PartieDivision, pb},
                                  {G::Professeur, Professeur()}});
    TypeEnsemblesRessources e;
    R.EnsemblesRessourcesDuCoursDeLEtablissement(
        mixte, Base->XiEtablissementBase->NumeroEtablissementBasePrincipal(), DomainePlein, e);
    // A part follows its class: pb itself was not modified, yet it is left out because 6B now
    // belongs to the secondary base. The teacher is not included either.
    EXPECT_EQ(e[G::Classe], TypeEnsembleCardinal{a});
    EXPECT_EQ(e[G::PartieDivision], TypeEnsembleCardinal{pe1});
    EXPECT_TRUE(e[G::Professeur].IsEmpty());
    EXPECT_TRUE(R.EstPartieUtiliseeDansCours(pb));
}

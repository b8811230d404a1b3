/*
 * Checks the questions asked about class levels: which classes belong to the final cycle, which
 * levels a course reaches, which courses a teacher gives in a subject and level, and which levels
 * are offered or in use. The fixture builds a small school in its member initialisers, and its
 * helpers add courses tied to one teacher and one class or group. The tests then compare the
 * answers with the record numbers those helpers returned.
 */
#include "school/requetes/RequetesNiveau.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/types/GenreRessource.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// A first-year class without MEF, a second-year class, a group of the first-year class;
// a teacher of L0400 and one of "L1900".
struct TRequetesNiveauEssai : ::testing::Test {
    // The members are initialised in the order of their declaration, and the later ones call
    // helpers that use Base, Premiere and Seconde. Moving one of these above what it needs would
    // read it before it is set.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesNiveau &R = *Base->RequetesNiveau;
    uint32_t Premiere = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_1ERE);
    uint32_t Seconde = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_2ND);
    uint32_t P1 = Classe(u"1A"_s, Premiere), S1 = Classe(u"2A"_s, Seconde);
    uint32_t G = [this] {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"G"_s;
        // The group gets the second-year level although its one component is the first-year class
        // P1. The tests can thus tell a level read from the group itself from one read through its
        // class.
        g.NumeroNiveau = Seconde;
        const uint32_t n = Base->XiGroupe->Creer(g);
        Base->XiRelationGroupeComposante->Creer(TypeRelationGroupeComposante{0, n, P1, GR::Classe});
        return n;
    }();
    uint32_t Prof = Professeur(u"L0400"_s), ProfL19 = Professeur(u"L1900"_s);

    uint32_t Classe(const QString &ANom, uint32_t ANiveau) {
        const uint32_t c = Base->CreerClasse(ANom);
        // Works on a copy of the stored record; the new level takes effect when Modifier writes it
        // back.
        TypeClasse r = *Base->XiClasse->GetArticleExistant(c);
        r.NumeroNiveau = ANiveau;
        Base->XiClasse->Modifier(c, r);
        return c;
    }
    // Creates a new discipline at each call and uses its name as the teacher's name too, so the
    // two teachers differ in the discipline under test.
    uint32_t Professeur(const QString &ADiscipline) {
        TypeDiscipline d;
        Base->XiDiscipline->ValeursParDefautDe(d);
        d.Nom = ADiscipline;
        const uint32_t discipline = Base->XiDiscipline->Creer(d);
        const uint32_t p =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(ADiscipline, u"Ana"_s));
        Base->XiRelationProfesseurDiscipline->Creer(
            TypeRelationProfesseurDiscipline{0, p, discipline, {10}});
        return p;
    }
    void Lier(uint32_t ACours, GR AGenre, uint32_t ARessource,
              const std::function<void(TypeRelationCoursRessource &)> &AModifier = {}) {
        TypeRelationCoursRessource l;
        Base->XiRelationCoursRessource->ValeursParDefautDe(l);
        l.NumeroCours = ACours;
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        // Runs after the defaults and the three fixed fields, just before the record is stored, so
        // the caller's changes have the last word.
        if (AModifier) AModifier(l);
        Base->XiRelationCoursRessource->Creer(l);
    }
    // 0 for a subject keeps the default one (the teacher's: the course's); AFin 0 links the
    // teacher all year.
    uint32_t Cours(uint32_t AProfesseur, GR AGenre, uint32_t ARessource, uint32_t AMatiere = 0,
                   uint32_t AMatiereDuProfesseur = 0, uint32_t ADebut = 1, uint32_t AFin = 0) {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        if (AMatiere) r.NumeroMatiere = AMatiere;
        // The course itself runs over weeks 1 to 62; a shorter period asked by the caller narrows
        // the teacher's link, not the course.
        r.DomaineCours.AjouterIntervalle(1, 62);
        const uint32_t n = Base->XiCours->Creer(r);
        Lier(n, GR::Professeur, AProfesseur, [&](TypeRelationCoursRessource &ALien) {
            if (AMatiereDuProfesseur) ALien.NumeroMatiere = AMatiereDuProfesseur;
            // Leaves before the weeks are touched, so the link keeps those of its default values.
            if (AFin == 0) return;
            // Emptied first because AjouterIntervalle adds to what is there: with 30 and 40 the
            // link must hold weeks 30 to 40 and no others.
            ALien.DomaineRelation = TypeDomaine();
            ALien.DomaineRelation.AjouterIntervalle(ADebut, AFin);
        });
        Lier(n, AGenre, ARessource);
        return n;
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
};

} // namespace

// A first-year class without MEF is of the last two years; a course reaches it as a
// weighted one directly, never through a group, and never for a teacher of "L1900".
TEST_F(TRequetesNiveauEssai, CycleTerminal) {
    ASSERT_NE(Premiere, 0u);
    EXPECT_TRUE(R.EstClasseCycleTerminal(P1));
    EXPECT_FALSE(R.EstClasseCycleTerminal(S1));
    // An unknown class number answers false instead of failing.
    EXPECT_FALSE(R.EstClasseCycleTerminal(999));
    const struct {
        const char *nom;
        uint32_t prof;
        GR genre;
        uint32_t ressource;
        bool pondere;
    } cas[] = {
        {"la classe", Prof, GR::Classe, P1, true},
        {"par un groupe", Prof, GR::Groupe, G, false},
        {"une autre classe", Prof, GR::Classe, S1, false},
        {"L1900", ProfL19, GR::Classe, P1, false},
    };
    for (const auto &c : cas) {
        const uint32_t cours = Cours(c.prof, c.genre, c.ressource);
        EXPECT_EQ(R.EstCoursPondereCycleTerminal(cours, c.prof), c.pondere) << c.nom;
    }
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 62);
    // G answers with its own level, Seconde, not with the level of P1, its component. This is also
    // why the group course above is not weighted.
    EXPECT_EQ(R.NiveauxDuCours(Cours(Prof, GR::Groupe, G), Prof, annee),
              TCardinalDynArray{Seconde});
    EXPECT_EQ(R.NiveauxDuCours(Cours(Prof, GR::Classe, P1), Prof, annee),
              TCardinalDynArray{Premiere});
}

// A teacher's courses of a subject and level: the subject is the one he teaches the course
// under, the level one the course reaches with him (a group's too), over the weeks asked.
TEST_F(TRequetesNiveauEssai, CoursDuProfesseurDansMatiereEtNiveau) {
    const uint32_t M = Matiere(u"M"_s), X = Matiere(u"X"_s);
    const uint32_t premiere = Cours(Prof, GR::Classe, P1, M);
    const uint32_t seconde = Cours(Prof, GR::Classe, S1, M);
    const uint32_t autreMatiere = Cours(Prof, GR::Classe, P1, X);
    const uint32_t parGroupe = Cours(Prof, GR::Groupe, G, M);
    // A course of subject M that the teacher gives under X: it is expected in the X list and must
    // be missing from the M list.
    const uint32_t sousX = Cours(Prof, GR::Classe, P1, M, X);
    // The teacher is linked in weeks 30 to 40 only, so the course counts over the year but not
    // over weeks 1 to 20.
    const uint32_t tard = Cours(Prof, GR::Classe, P1, M, 0, 30, 40);
    // Same class and subject with the other teacher. Its number is not kept, as it must appear in
    // none of the lists below.
    Cours(ProfL19, GR::Classe, P1, M);
    TypeDomaine debut, annee;
    debut.AjouterIntervalle(1, 20);
    annee.AjouterIntervalle(1, 62);
    // The lists are compared in order, and the expected numbers stand in the order in which the
    // courses were created.
    const struct {
        const char *nom;
        uint32_t matiere, niveau;
        TypeDomaine domaine;
        TCardinalDynArray attendu;
    } cas[] = {
        {"M en première, l'année", M, Premiere, annee, {premiere, tard}},
        {"M en première, semaines 1 à 20", M, Premiere, debut, {premiere}},
        {"M en seconde, par la classe et par le groupe", M, Seconde, annee, {seconde, parGroupe}},
        {"X en première, du cours ou du professeur", X, Premiere, annee, {autreMatiere, sousX}},
        {"X en seconde", X, Seconde, annee, {}},
        {"niveau 0", M, 0, annee, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.CoursDuProfesseurDansMatiereEtNiveau(Prof, c.matiere, c.niveau,
                                                         {EnseignementNormal}, c.domaine),
                  c.attendu)
            << c.nom;
    // The same question as the first case with another course status: the courses that matched
    // EnseignementNormal must all drop out.
    EXPECT_EQ(
        R.CoursDuProfesseurDansMatiereEtNiveau(Prof, M, Premiere, {EnseignementHistorique}, annee),
        TCardinalDynArray{});
}

// The levels offered: every user level, a predefined one only with a class or a forecast
// class; the levels in use; the classes of a level; a group's level's label.
TEST_F(TRequetesNiveauEssai, NiveauxAffichesEtUtilises) {
    TypeNiveau n;
    Base->XiNiveau->ValeursParDefautDe(n);
    n.OrigineCreation = OCN_Utilisateur;
    n.Libelle = u"Mon niveau"_s;
    const uint32_t utilisateur = Base->XiNiveau->Creer(n);
    const uint32_t terminale = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_TERMINALE);
    const uint32_t cap = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_CAP1);
    // The forecast class is all that terminale has, while cap has neither kind of class; the two
    // differ below for that reason.
    Base->XiClassePrev->Creer(TypeClassePrev{0, u"TA"_s, terminale, false});
    const TCardinalDynArray affiches = R.NiveauxAffichables();
    EXPECT_TRUE(affiches.contains(utilisateur));
    EXPECT_TRUE(affiches.contains(Premiere));
    EXPECT_TRUE(affiches.contains(terminale));
    EXPECT_FALSE(affiches.contains(cap));
    EXPECT_TRUE(R.EstNiveauUtilise(Premiere));
    // A forecast class is enough for a level to be offered, but not for it to be in use.
    EXPECT_FALSE(R.EstNiveauUtilise(terminale));
    EXPECT_FALSE(R.EstNiveauUtilise(0));
    // The levels come in ascending number, and the test does not assume which of the two was
    // numbered first.
    EXPECT_EQ(R.NiveauxUtilises(),
              (TCardinalDynArray{std::min(Premiere, Seconde), std::max(Premiere, Seconde)}));
    EXPECT_EQ(R.ClassesDuNiveau(Premiere), TCardinalDynArray{P1});
    EXPECT_EQ(R.LibelleNiveauDuGroupe(G), Base->XiNiveau->GetLibelle(Seconde));
    // An unknown group gives an empty label.
    EXPECT_EQ(R.LibelleNiveauDuGroupe(999), QString());
    EXPECT_EQ(R.NombreNiveauxAvecMEF(), 0);
}

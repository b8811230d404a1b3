/*
 * Checks the headcounts of classes, parts, groups and courses, and the room capacity and room
 * shortage answers for courses. The fixture adds to the small school a second part of 6A and a
 * Gaev part of 6B, and pins today's date with a clock that a test can replace. The tests type
 * headcounts into records or build courses, then compare the queries with tables of expected
 * values. Three sources of a number compete throughout: a typed headcount, a count of linked
 * pupils, and a marker for an unavailable count, which is Indisponible for a resource and -1 for a
 * course.
 */
#include "school/requetes/RequetesEffectif.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "core/application/HorlogeDateTest.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using GR = TypeGenreRessource;
constexpr uint32_t Indisponible = TRequetesEffectif::EffectifIndisponible;

// The small school of ElevesEssai, today Wednesday 12 September 2018 (week 2): 6A holds Anne,
// 6B Bruno, Chloé and David, B1 Bruno and Chloé, B2 David. Anne is also in L1, a part of a
// second partition of 6A; X is a part of a Gaev partition of 6B.
struct TRequetesEffectifEssai : TElevesEssai {
    std::unique_ptr<THorlogeDateTest> Aujourdhui;
    TRequetesEffectif *R = nullptr;
    uint32_t L1 = 0, X = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        R = Base->RequetesEffectif;
        Jour(J(2018, 9, 12));
        L1 = CreerPartie(A, CreerPartition(A, GAPAutre), u"L1"_s);
        Lier(Anne, GR::PartieDivision, L1, Debut, Fin);
        X = CreerPartie(B, CreerPartition(B, GAPAutre, true), u"X"_s);
    }
    void Jour(TDateTime AJour) {
        // The old clock is destroyed before the new one is built. Assigning the new clock directly
        // would construct it first and run the old one's destructor afterwards, so both would
        // exist for a moment.
        Aujourdhui.reset();
        Aujourdhui = std::make_unique<THorlogeDateTest>(AJour + 0.5);
    }
    // Records a headcount typed by hand, by copying the record, changing the copy and writing it
    // back through Modifier. The number must exist, since the result of Get is dereferenced
    // unchecked. A kind other than Classe or Groupe is taken for a part of a class.
    void Typer(GR AGenre, uint32_t ANumero, uint32_t AEffectif) {
        if (AGenre == GR::Classe) {
            TypeClasse r = *Base->XiClasse->Get(ANumero);
            r.Effectif = AEffectif;
            Base->XiClasse->Modifier(ANumero, r);
        } else if (AGenre == GR::Groupe) {
            TypeGroupe r = *Base->XiGroupe->Get(ANumero);
            r.Effectif = AEffectif;
            Base->XiGroupe->Modifier(ANumero, r);
        } else {
            TypePartieDeClasse r = *Base->XiPartieDeClasse->Get(ANumero);
            r.Effectif = AEffectif;
            Base->XiPartieDeClasse->Modifier(ANumero, r);
        }
    }
    uint32_t Cours(bool ACoEnseignement = false, TypeDomaine APotentiel = DomainePlein) {
        return CreerCours(*Base, APotentiel,
                          [&](TypeCours &ACours) { ACours.CoEnseignement = ACoEnseignement; });
    }
    void DansCours(uint32_t ACours, GR AGenre, uint32_t ARessource,
                   TypeDomaine ADomaine = DomainePlein) {
        LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
    }
    // The counter shared with Professeur gives each room and teacher of a test a name of its own.
    uint32_t Salle(uint32_t ACapacite) {
        return Base->XiSalle->Creer(
            TypeSalle{0, u"S"_s + QString::number(++FNumero), 1, ACapacite, 0, false, {}, 0});
    }
    uint32_t Professeur() {
        return Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(u"P"_s, QString::number(++FNumero)));
    }

private:
    int FNumero = 0;
};
} // namespace

// The stored headcount is the typed value alone: 6A answers 0 although Anne is in it, and so does
// the unknown class 9999. Kinds that carry no headcount answer Indisponible, which is shown as a
// dash and so stays distinct from a real 0.
TEST_F(TRequetesEffectifEssai, EffectifStockeEtTexte) {
    Typer(GR::Classe, B, 25);
    Typer(GR::PartieDivision, A1, 12);
    struct {
        GR genre;
        uint32_t numero, attendu;
    } const cas[] = {
        {GR::Classe, A, 0},
        {GR::Classe, B, 25},
        {GR::Classe, 9999, 0},
        {GR::PartieDivision, A1, 12},
        {GR::Groupe, G, 0},
        {GR::Salle, 1, Indisponible},
        {GR::Professeur, 1, Indisponible},
        {GR::Eleve, Anne, Indisponible},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->EffectifStocke(c.genre, c.numero), c.attendu)
            << int(c.genre) << " " << c.numero;
    EXPECT_EQ(R->EffectifDeRessource(GR::Professeur, 1), Indisponible);
    EXPECT_EQ(TRequetesEffectif::TexteEffectif(Indisponible), u"-"_s);
    EXPECT_EQ(TRequetesEffectif::TexteEffectif(0), u"0"_s);
    EXPECT_EQ(TRequetesEffectif::TexteEffectif(25), u"25"_s);
}

// Counted today: each pupil once, typed headcounts standing for their resource.
TEST_F(TRequetesEffectifEssai, EffectifDeRessource) {
    const uint32_t parties =
        CreerGroupe(u"Parties"_s, {{GR::PartieDivision, A1}, {GR::PartieDivision, L1}});
    // One Gaev part is enough to make the whole group unavailable, although 6A alone would count
    // 1.
    const uint32_t avecGaev = CreerGroupe(u"Gaev"_s, {{GR::Classe, A}, {GR::PartieDivision, X}});
    struct {
        GR genre;
        uint32_t numero, attendu;
    } const cas[] = {
        {GR::Classe, A, 1},
        {GR::Classe, B, 3},
        {GR::PartieDivision, B1, 2},
        {GR::PartieDivision, B2, 1},
        {GR::Groupe, G, 3},
        // Anne is in both parts.
        {GR::Groupe, parties, 1},
        {GR::PartieDivision, X, Indisponible},
        {GR::Groupe, avecGaev, Indisponible},
        {GR::Classe, 9999, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->EffectifDeRessource(c.genre, c.numero), c.attendu) << c.numero;

    Typer(GR::Classe, A, 25);
    EXPECT_EQ(R->EffectifDeRessource(GR::Classe, A), 25u);
    // The calculated headcount passes over the typed 25 of the class itself. It counts Anne, who
    // is in 6A today, and not the three pupils linked to the class over the year.
    EXPECT_EQ(R->EffectifCalculeSurAnnee(GR::Classe, A, true), 1u);
    // 6A typed, then B1's Bruno and Chloé; without the typed values, Anne, Bruno and Chloé.
    EXPECT_EQ(R->EffectifDeRessource(GR::Groupe, G), 27u);
    EXPECT_EQ(R->EffectifCalcule(GR::Groupe, G, false, DomainePlein), 3u);
    // A value typed on the group replaces the sum of its components. The calculation still ignores
    // that 40 and starts again from them: 25 typed for 6A plus 2 pupils counted in B1 gives 27.
    Typer(GR::Groupe, G, 40);
    EXPECT_EQ(R->EffectifDeRessource(GR::Groupe, G), 40u);
    EXPECT_EQ(R->EffectifCalcule(GR::Groupe, G, true, DomainePlein), 27u);
}

// A base opened before or after its year counts the pupils of its first or last day.
TEST_F(TRequetesEffectifEssai, AujourdhuiRameneDansLAnnee) {
    // The first of August falls back to the first day, when Bruno is still in 6A with Anne and
    // David is in B2. The first of June falls back to the last day, when David has joined 6A and
    // B2 is empty.
    struct {
        TDateTime jour;
        uint32_t a, b1, b2;
    } const cas[] = {
        {J(2018, 9, 12), 1, 2, 1},
        {J(2018, 8, 1), 2, 1, 1},
        {J(2019, 6, 1), 2, 2, 0},
    };
    for (const auto &c : cas) {
        Jour(c.jour);
        EXPECT_EQ(R->EffectifDeRessource(GR::Classe, A), c.a) << c.jour;
        EXPECT_EQ(R->EffectifDeRessource(GR::PartieDivision, B1), c.b1) << c.jour;
        EXPECT_EQ(R->EffectifDeRessource(GR::PartieDivision, B2), c.b2) << c.jour;
    }
}

TEST_F(TRequetesEffectifEssai, EffectifParDates) {
    // Pupils are counted once over all the weeks asked. In week 3 group G has Anne and David
    // through 6A and Bruno and Chloé through B1, so 4; in week 1 it has Anne and Bruno through 6A
    // and Chloé through B1, so 3.
    struct {
        GR genre;
        uint32_t numero;
        TypeDomaine domaine;
        uint32_t attendu;
    } const cas[] = {
        // Everyone linked at some date, whatever the class on a given day.
        {GR::Classe, A, DomainePlein, 3},
        {GR::Classe, A, Semaines(1, 1), 2},
        {GR::PartieDivision, B1, Semaines(2, 3), 2},
        {GR::Groupe, G, Semaines(3, 3), 4},
        {GR::Groupe, G, Semaines(1, 1), 3},
        {GR::Classe, A, {}, 0},
        {GR::Salle, 1, DomainePlein, Indisponible},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->EffectifParDates(c.genre, c.numero, c.domaine), c.attendu)
            << c.numero << " " << c.domaine.ToString().toStdString();
}

TEST_F(TRequetesEffectifEssai, EffectifDuCours) {
    const uint32_t ab = CreerGroupe(u"AB"_s, {{GR::Classe, A}, {GR::Classe, B}});
    Typer(GR::Classe, A, 25);
    Typer(GR::PartieDivision, B1, 10);
    const uint32_t groupeEtClasses = Cours();
    // 6A leaves the class set through the group, and B1 is skipped since 6B is covered.
    for (const auto &[genre, n] :
         {std::pair{GR::Groupe, ab}, {GR::Classe, A}, {GR::PartieDivision, B1}})
        DansCours(groupeEtClasses, genre, n);
    const uint32_t classeEtPartie = Cours();
    DansCours(classeEtPartie, GR::Classe, B);
    DansCours(classeEtPartie, GR::PartieDivision, B1);
    const uint32_t parties = Cours();
    DansCours(parties, GR::PartieDivision, A1);
    DansCours(parties, GR::PartieDivision, B2);
    DansCours(parties, GR::PartieDivision, B1, Semaines(3, 3));
    const uint32_t gaev = Cours();
    DansCours(gaev, GR::PartieDivision, A1);
    DansCours(gaev, GR::PartieDivision, X);
    const uint32_t sansClasse = Cours();
    DansCours(sansClasse, GR::Professeur, Professeur());
    // The first course adds the typed 25 of 6A to the 3 pupils counted in 6B. In the third, A1 and
    // B2 bring one pupil each, so 2 over weeks 1 and 2, where B1 is not linked; the full domain
    // adds the 10 typed for B1. A Gaev part makes the course's total unknown, hence -1.
    struct {
        uint32_t cours;
        TypeDomaine domaine;
        int32_t attendu;
    } const cas[] = {
        {groupeEtClasses, DomainePlein, 28},
        {classeEtPartie, DomainePlein, 3},
        {parties, Semaines(1, 2), 2},
        // B1 counts for its typed 10.
        {parties, DomainePlein, 12},
        {gaev, DomainePlein, -1},
        {sansClasse, DomainePlein, 0},
        {9999, DomainePlein, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->EffectifDuCours(c.cours, c.domaine), c.attendu) << c.cours;
}

TEST_F(TRequetesEffectifEssai, CapaciteEtSurEffectif) {
    const uint32_t s30 = Salle(30), s2 = Salle(2), s20 = Salle(20), s0 = Salle(0);
    // Class 6B counts 3 pupils, so a capacity of 2 is exceeded and one of 30 is not. No room at
    // all gives a capacity of 0, which is exceeded too. A room of capacity 0 turns the total into
    // -1, even beside a room of 30, and is then not exceeded.
    struct {
        std::vector<uint32_t> salles;
        int32_t capacite;
        bool surEffectif;
    } const cas[] = {
        {{}, 0, true},
        {{s30}, 30, false},
        {{s30, s20}, 50, false},
        {{s2}, 2, true},
        // The same room over two relations counts once.
        {{s2, s2}, 2, true},
        {{s30, s0}, -1, false},
        {{s0}, -1, false},
    };
    for (const auto &c : cas) {
        const uint32_t cours = Cours();
        DansCours(cours, GR::Classe, B);
        // The first room is linked over weeks 1 and 2 and the following ones over the full domain,
        // so the repeated room comes from two relations with different domains.
        for (size_t i = 0; i < c.salles.size(); ++i)
            DansCours(cours, GR::Salle, c.salles[i], i == 0 ? Semaines(1, 2) : DomainePlein);
        EXPECT_EQ(R->CapaciteDesSalles(cours, DomainePlein), c.capacite) << cours;
        EXPECT_EQ(R->EstEnSurEffectif(cours, DomainePlein), c.surEffectif) << cours;
    }
    // The domains tested are the calendar periods'; none meets an empty potential domain.
    const uint32_t vide = Cours(false, {});
    DansCours(vide, GR::Classe, B);
    EXPECT_FALSE(R->EstEnSurEffectif(vide, DomainePlein));
}

TEST_F(TRequetesEffectifEssai, ManqueDeSalles) {
    // Without co-teaching, a course lacks rooms when it has fewer rooms than teachers: 2 teachers
    // and 1 room do. With co-teaching, one room serves both teachers, but having none is still a
    // lack. A course without a teacher needs no room.
    struct {
        int professeurs, salles;
        bool coEnseignement, manque;
    } const cas[] = {
        {2, 1, false, true}, {2, 1, true, false},  {2, 0, true, true},   {2, 2, false, false},
        {1, 0, false, true}, {1, 1, false, false}, {0, 0, false, false},
    };
    for (const auto &c : cas) {
        const uint32_t cours = Cours(c.coEnseignement);
        for (int i = 0; i < c.professeurs; ++i) DansCours(cours, GR::Professeur, Professeur());
        for (int i = 0; i < c.salles; ++i) DansCours(cours, GR::Salle, Salle(30));
        EXPECT_EQ(R->ManqueDeSalles(cours, DomainePlein), c.manque)
            << c.professeurs << " " << c.salles << " " << c.coEnseignement;
    }
}

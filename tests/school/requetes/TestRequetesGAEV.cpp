/*
 * Checks how a resource, and then a course, is recognised as Gaev. The fixture gives class 6A a
 * Gaev partition next to its plain halves, and builds one group on each side. A part takes the
 * quality from its partition and a group from its parts, and a course is judged on the parts and
 * groups it holds. A father course can be judged on itself or on its children, so the last test
 * gives the two opposite contents.
 */
#include "school/requetes/RequetesGAEV.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/Partition.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// The pupil school with a Gaev partition of 6A (Ga1, Ga2), a Gaev group of Ga1 and a plain
// group of A1.
struct TGaevEssai : TElevesEssai {
    // Row numbers filled in by SetUp, 0 before it has run.
    uint32_t PartitionGaev = 0, Ga1 = 0, Ga2 = 0, GroupeGaev = 0, GroupeSimple = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        // The partition has to exist before its parts, and the parts before the group built on one
        // of them.
        PartitionGaev = CreerPartition(A, GAPAucun, true);
        Ga1 = CreerPartie(A, PartitionGaev, u"Ga1"_s);
        Ga2 = CreerPartie(A, PartitionGaev, u"Ga2"_s);
        GroupeGaev = CreerGroupe(u"Gaev"_s, {{PartieDivision, Ga1}});
        GroupeSimple = CreerGroupe(u"Simple"_s, {{PartieDivision, A1}});
    }
    TRequetesGAEV &R() { return *Base->RequetesGAEV; }
    // Creates a course over weeks 1 to 3 and links the resources to it. A child course needs its
    // father's number in APere, so the father is created first.
    uint32_t Cours(std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                   TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            r.Parente = AParente;
            r.NumeroCoursPere = APere;
        });
        for (const TypeGenreRessourceEtNumero &x : ARessources)
            LierAuCours(*Base, c, x.Genre, x.Numero);
        return c;
    }
};

} // namespace

TEST_F(TGaevEssai, RessourcesGaev) {
    // Covers a Gaev and a plain resource of each kind, then a class and an unknown group, which
    // both answer false.
    const struct {
        TypeGenreRessource genre;
        uint32_t numero;
        bool gaev;
    } cas[] = {{Groupe, GroupeGaev, true},  {Groupe, GroupeSimple, false},
               {PartieDivision, Ga2, true}, {PartieDivision, A1, false},
               {Classe, A, false},          {Groupe, 999, false}};
    for (const auto &c : cas)
        EXPECT_EQ(R().EstRessourceGaev(c.genre, c.numero), c.gaev) << c.numero;
    // One Gaev part among those given is enough, and an empty list answers false.
    EXPECT_TRUE(R().UneRessourceEstGaev(PartieDivision, {A1, Ga1}));
    EXPECT_FALSE(R().UneRessourceEstGaev(PartieDivision, {A1, A2}));
    EXPECT_FALSE(R().UneRessourceEstGaev(Groupe, {}));
}

TEST_F(TGaevEssai, EtatDuCours) {
    // Only a course whose parts and groups are all Gaev counts as entirely so; the mixed cases
    // pair a part with a group, then two parts.
    const struct {
        std::initializer_list<TypeGenreRessourceEtNumero> ressources;
        uint8_t etat;
        bool entier;
    } cas[] = {
        {{{PartieDivision, Ga1}, {Groupe, GroupeGaev}}, TRequetesGAEV::EtatGaevTous, true},
        {{{PartieDivision, Ga1}, {Groupe, GroupeSimple}}, TRequetesGAEV::EtatGaevMixte, false},
        {{{PartieDivision, A1}, {PartieDivision, Ga2}}, TRequetesGAEV::EtatGaevMixte, false},
        {{{PartieDivision, A1}}, TRequetesGAEV::EtatGaevAucun, false},
        // Neither part nor group: a class alone is not examined.
        {{{Classe, A}}, TRequetesGAEV::EtatGaevSansPartie, false},
        {{}, TRequetesGAEV::EtatGaevSansPartie, false},
    };
    for (const auto &c : cas) {
        const uint32_t cours = Cours(c.ressources);
        // Starts with a number that is no partition of the test, to show that the call empties the
        // set before filling it.
        TypeEnsembleCardinal partitions{12345};
        EXPECT_EQ(R().EtatGaevDuCours(cours, 2, partitions), c.etat) << cours;
        // These courses have no children, so both values of the flag must give the same answer.
        EXPECT_EQ(R().EstCoursEntierementGaev(cours, false), c.entier) << cours;
        EXPECT_EQ(R().EstCoursEntierementGaev(cours, true), c.entier) << cours;
        // The Gaev partition is reported when at least one resource belongs to it, in the mixed
        // state as well as in the full one.
        EXPECT_EQ(partitions.Contains(PartitionGaev),
                  c.etat == TRequetesGAEV::EtatGaevTous || c.etat == TRequetesGAEV::EtatGaevMixte)
            << cours;
        EXPECT_FALSE(partitions.Contains(12345));
    }
    TypeEnsembleCardinal partitions;
    // An unknown course is treated like one without parts or groups.
    EXPECT_EQ(R().EtatGaevDuCours(999, 2, partitions), TRequetesGAEV::EtatGaevSansPartie);
}

TEST_F(TGaevEssai, CoursPereJugeSurLuiOuSurSesFils) {
    // The father holds a plain part; its children hold only Gaev ones.
    const uint32_t pere = Cours({{PartieDivision, A1}}, CoursPere);
    Cours({{PartieDivision, Ga1}}, CoursFils, pere);
    Cours({{Groupe, GroupeGaev}}, CoursFils, pere);
    // With false the children decide, and both are Gaev; with true the father's own plain part A1
    // decides, so the answers are opposite.
    EXPECT_TRUE(R().EstCoursEntierementGaev(pere, false));
    EXPECT_FALSE(R().EstCoursEntierementGaev(pere, true));
    TypeEnsembleCardinal partitions;
    // The second argument changes the answer: with 3, no part or group is found, although the
    // father holds one and so do its children.
    EXPECT_EQ(R().EtatGaevDuCours(pere, 3, partitions), TRequetesGAEV::EtatGaevSansPartie);

    // One plain child is enough to make the children mixed.
    Cours({{Groupe, GroupeSimple}}, CoursFils, pere);
    // The children now hold two Gaev resources and one plain, so the state is mixed and the course
    // no longer counts as entirely Gaev.
    EXPECT_EQ(R().EtatGaevDuCours(pere, 2, partitions), TRequetesGAEV::EtatGaevMixte);
    EXPECT_FALSE(R().EstCoursEntierementGaev(pere, false));
}

/*
 * Checks the queries on extended resources: lists of names over mixed kinds, names of authors,
 * whether a resource counts as extracted, and the texts for establishment bases and national
 * groups. The helpers add rooms and staff to the data of TElevesEssai, and the queries read them
 * back from the same base. Missing rows do not all end alike: depending on the query they give an
 * empty text, false, true or an exception, so a caller can't rely on a single rule.
 */
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/ressources/RequetesVisuEtablissementBase.h"
#include "queries/ressources/RequetesVisuGroupeGEP.h"
#include "queries/ressources/RequetesVisuIndividuAuteur.h"
#include "queries/ressources/RequetesVisuRessourceEx.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/ElevesEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TRessourcesExEssai : TElevesEssai {
    TRequetesVisuRessourceEx &X = *Base->RequetesVisuRessourceEx;
    // AExtraite sets the room's own flag, which is not the one that decides once the room belongs
    // to a group.
    uint32_t Salle(const QString &ANom, bool AExtraite) {
        TypeSalle r;
        Base->XiSalle->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.EstExtraite = AExtraite;
        return Base->XiSalle->Creer(r);
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        // Both account fields point to the same account, named after the person.
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiPersonnel->Creer(p);
    }
};
} // namespace

// Names in the order given, an invalid pair skipped without a doubled separator; authors
// grouped teachers first; an author kind that names no resource left out.
TEST_F(TRessourcesExEssai, NomsDeRessourcesEtDAuteurs) {
    const uint32_t salle = Salle(u"B12"_s, false);
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"J"_s));
    // The teacher's name is taken from the teacher query, so these checks bear on the order and
    // the separators and not on the name format.
    const QString nomProf = Base->RequetesVisuProfesseur->StrNom(prof, MNP_Nom);
    // The invalid pair stands in the middle, where a wrong skip would show as "B12, , " before the
    // teacher.
    const std::vector<TypeRessourceEx> ressources{
        {SalleEx, salle}, {InvalideEx, 3}, {ProfesseurEx, prof}};
    EXPECT_EQ(X.StrNomsRessourcesEx(ressources, u", "_s, MNP_Nom, Partie_Nom, false),
              u"B12, "_s + nomProf);
    EXPECT_EQ(X.StrNomsRessourcesEx({}, u", "_s, MNP_Nom, Partie_Nom, false), QString());
    const uint32_t perso = Personnel(u"LEGRAND"_s);
    // The staff member is given first and the teacher last, so the expected result proves the
    // regrouping. GIA_ProfesseurHistorique is the kind left out.
    const std::vector<TypeIndividuAuteur> auteurs{
        {GIA_Personnel, perso}, {GIA_ProfesseurHistorique, 1}, {GIA_Professeur, prof}};
    const QString noms =
        Base->RequetesVisuIndividuAuteur->StrNomsIndividusAuteurs(auteurs, u", "_s, MNP_Nom);
    EXPECT_EQ(noms, nomProf + u", LEGRAND"_s);
}

// A class part follows its class, a room of a group its group's root room; a partition is
// always extracted, a row that does not exist never.
TEST_F(TRessourcesExEssai, Extraits) {
    // Changes a copy and writes it back; class B stays as it was and serves as the
    // counter-example.
    TypeClasse c = *Base->XiClasse->Get(A);
    c.EstExtrait = true;
    Base->XiClasse->Modifier(A, c);
    const uint32_t groupe = Salle(u"Labo"_s, true);
    const uint32_t membre = Salle(u"Labo 1"_s, false);
    const uint32_t seule = Salle(u"Seule"_s, false);
    // Links membre under groupe. The room's own flag is false and the group's is true, so the
    // answer for membre shows which flag was used.
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, membre, 1});
    // If the root were not groupe, the case of membre below would test something else, so the test
    // stops.
    ASSERT_EQ(Base->XiRelationSalles->SalleRacine(membre), groupe);
    // A1 is true through class A and B1 false through class B. An invalid kind counts as
    // extracted, and so does a partition, even with number 9999, as its row is not needed for the
    // answer.
    const struct {
        TypeGenreRessourceEx genre;
        uint32_t numero;
        bool extrait;
    } cas[] = {{ClasseEx, A, true},     {ClasseEx, B, false},       {PartieEx, A1, true},
               {PartieEx, B1, false},   {PartieEx, 9999, false},    {SalleEx, membre, true},
               {SalleEx, seule, false}, {SalleEx, 9999, false},     {PartitionEx, 9999, true},
               {InvalideEx, 0, true},   {ProfesseurEx, 9999, false}};
    for (const auto &k : cas)
        EXPECT_EQ(X.EstExtrait(k.genre, k.numero), k.extrait) << int(k.genre) << ' ' << k.numero;
}

// The establishment's full title keeps its leading blank without a kind; a base never fed
// with the national files has no date; a national group that does not exist raises.
TEST_F(TRessourcesExEssai, EtablissementsEtGroupesNationaux) {
    TRequetesVisuEtablissementBase &E = *Base->RequetesVisuEtablissementBase;
    TypeEtablissement e{};
    e.Nom = u"Lycée Hugo"_s;
    e.NumeroRNE = u"0750001A"_s;
    TypeEtablissementBase b;
    Base->XiEtablissementBase->ValeursParDefautDe(b);
    // The establishment is created inside this assignment because the base row refers to it by
    // number.
    b.NumeroEtablissement = Base->XiEtablissement->Creer(e);
    b.NumeroHebergement = u"H1"_s;
    b.Rang = Et_Secondaire;
    const uint32_t base = Base->XiEtablissementBase->Creer(b);
    // The empty kind is still followed by its blank, then come the name, " - " and the RNE number.
    EXPECT_EQ(E.StrNomCompletEtablissement(base), u" Lycée Hugo - 0750001A"_s);
    EXPECT_EQ(E.StrNomEtablissement(base), u"Lycée Hugo"_s);
    EXPECT_EQ(E.StrNumeroHebergement(base), u"H1"_s);
    EXPECT_EQ(E.StrDateFichiersSconet(base, u"yyyymmdd"_s), QString());
    EXPECT_EQ(E.StrNomCompletEtablissement(9999), QString());
    TRequetesVisuGroupeGEP &G = *Base->RequetesVisuGroupeGEP;
    EXPECT_EQ(G.StrNom(0), QString());
    // 0 means no group and gives an empty text, while any other number must exist. Code that asks
    // for a name has to be ready for this exception.
    EXPECT_THROW(G.StrNom(9999), EExceptionArticleInexistant);
}

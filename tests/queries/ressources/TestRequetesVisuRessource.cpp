/*
 * Checks how the resource display query names each kind of resource, how groups and class parts
 * read in their different forms, and what a wide set of display queries answer for a number
 * without a row. The fixture extends TElevesEssai and uses the school data it provides, adding
 * rooms, teachers, staff and groups where a test needs them. Most checks are tables of cases run
 * by a loop, with the kind, form or query name printed on failure. List queries differ in how they
 * treat order, duplicates and missing numbers, and the expected texts fix those differences.
 */
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/ressources/RequetesVisuGroupe.h"
#include "queries/ressources/RequetesVisuRessource.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "queries/structure/RequetesVisuEtablissement.h"
#include "queries/structure/RequetesVisuMEF.h"

#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/ElevesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
// Base comes from the parent fixture, which is built before the members here, so V can be bound in
// its initialiser.
struct TRessourcesEssai : TElevesEssai {
    TRequetesVisuRessource &V = *Base->RequetesVisuRessource;
    // Plain Salle is an enumerator in this file through "using enum"; a helper of that name would
    // hide it inside the tests.
    uint32_t CreerSalle(const QString &ANom) {
        TypeSalle r;
        Base->XiSalle->ValeursParDefautDe(r);
        r.Nom = ANom;
        return Base->XiSalle->Creer(r);
    }
};
} // namespace

// Every kind 0-10 is named; parents have no name here; a number of no row gives "".
TEST_F(TRessourcesEssai, NomsParGenre) {
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"J"_s));
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Libelle = u"Histoire"_s;
    m.Code = u"HI"_s;
    const uint32_t matiere = Base->XiMatiere->Creer(m);
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"LEGRAND"_s;
    // Two separate accounts are created before the staff row, which stores their numbers.
    p.NumeroAuthentifiant = Base->CreerAuthentifiant(u"legrand"_s, GAut_Dizudo);
    p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"legrand.ent"_s);
    const uint32_t personnel = Base->XiPersonnel->Creer(p);
    TypeMateriel mat{};
    mat.Nom = u"Vidéoprojecteur"_s;
    const uint32_t materiel = Base->XiMateriel->Creer(mat);
    const uint32_t salle = CreerSalle(u"B12"_s);
    // Both the partition and its name are read from the tables, so the expected text does not rely
    // on how the parent fixture names it.
    const uint32_t partition = Base->XiPartieDeClasse->Get(A1)->NumeroPartition;
    const QString nomPartition = Base->XiPartition->Get(partition)->Nom;
    // Responsable expects an empty text whatever the number, since this query has no name for that
    // kind.
    const struct {
        TypeGenreRessource genre;
        uint32_t numero;
        QString attendu;
    } cas[] = {
        {Professeur, prof, u"DUPONT"_s},
        {Groupe, G, u"G"_s},
        {Classe, A, u"6A"_s},
        {PartieDivision, A1, u"A1"_s},
        {Salle, salle, u"B12"_s},
        {Eleve, Anne, u"Anne"_s},
        {Responsable, 1, QString()},
        {Personnel, personnel, u"LEGRAND"_s},
        {Matiere, matiere, u"Histoire"_s},
        {Partition, partition, nomPartition},
        {Materiel, materiel, u"Vidéoprojecteur"_s},
    };
    // Every kind is asked twice, for its own row and for 99999, so a missing row must give an
    // empty text for each kind.
    for (const auto &c : cas) {
        EXPECT_EQ(V.StrNomRessource(c.genre, c.numero, MNP_Nom, Partie_Nom, {}), c.attendu)
            << int(c.genre);
        EXPECT_EQ(V.StrNomRessource(c.genre, 99999, MNP_Nom, Partie_Nom, {}), QString())
            << int(c.genre);
    }
    // 11 is one past the last kind. A is a valid class number, so the empty answer can come from
    // the kind alone.
    EXPECT_EQ(V.StrNomRessource(TypeGenreRessource(11), A, MNP_Nom, Partie_Nom, {}), QString());
    EXPECT_EQ(TRequetesVisuRessource::StrLibelleGenre(Salle), u"Salle"_s);
    EXPECT_EQ(TRequetesVisuRessource::StrLibelleGenre(Eleve), u"???"_s);
    EXPECT_EQ(TRequetesVisuRessource::StrAucunDuGenre(Classe), u"Aucune"_s);
    EXPECT_EQ(TRequetesVisuRessource::StrAucunDuGenre(TypeGenreRessource(11)), QString());

    // Mixed kinds: teachers first, then each kind by number, a pair twice once.
    const uint32_t salle2 = CreerSalle(u"A01"_s);
    // salle was created before salle2 and has the lower number. The input order is A01, DUPONT,
    // B12, A01; the result puts the teacher first, then the rooms by number, and names A01 once.
    TypeListeGenreRessourceEtNumero liste;
    liste.Append(TypeGenreRessourceEtNumero(Salle, salle2));
    liste.Append(TypeGenreRessourceEtNumero(Professeur, prof));
    liste.Append(TypeGenreRessourceEtNumero(Salle, salle));
    liste.Append(TypeGenreRessourceEtNumero(Salle, salle2));
    EXPECT_EQ(V.StrNomsRessources(liste, u", "_s, MNP_Nom, Partie_Nom, {}), u"DUPONT, B12, A01"_s);
    // Rooms keep the order given, and the missing one leaves an empty place between two
    // separators.
    const uint32_t salles[] = {salle, 99999, salle2};
    EXPECT_EQ(V.StrNomSalles(salles, u", "_s), u"B12, , A01"_s);
    // Unlike rooms, a missing class leaves no separator. The order given and the duplicate are
    // kept: 6B, 6A, 6B. The sorted form below also removes the duplicate.
    const uint32_t classes[] = {B, 99999, A, B};
    EXPECT_EQ(V.StrNomsClasses(classes, u", "_s), u"6B, 6A, 6B"_s);
    EXPECT_EQ(V.StrNomsClassesTriees(classes, u", "_s), u"6A, 6B"_s);
    // This room was put in no group of rooms, hence the empty text.
    EXPECT_EQ(V.StrNomGroupeDeSalles(salle, true, true), QString());
}

// A group's two names and a class part in each form of TypeChainePartieDeClasse.
TEST_F(TRessourcesEssai, GroupesEtParties) {
    // Works on a copy of the row of G, so creating h from it leaves G as it was.
    TypeGroupe g = *Base->XiGroupe->Get(G);
    g.NomTav = u"H"_s;
    g.NomDorvane = u"HD"_s;
    const uint32_t h = Base->XiGroupe->Creer(g);
    // ONG_PourDorvane selects NomDorvane instead of NomTav, and the brackets appear when it is
    // combined with ONG_FormatStandard. So h reads "H" with the standard format alone, "HD" with
    // ONG_PourDorvane alone and "[HD]" with both.
    const TypeOptionsNomGroupe standard{ONG_FormatStandard};
    const TypeOptionsNomGroupe dorvane{ONG_PourDorvane, ONG_FormatStandard};
    EXPECT_EQ(V.StrNomGroupe(h, dorvane), u"[HD]"_s);
    EXPECT_EQ(V.StrNomGroupe(h, standard), u"H"_s);
    // The reserved empty group's sibling name is empty: the brackets stand alone.
    const uint32_t vide = Base->XiGroupe->NumeroGroupeVide();
    // Guards the next check: "[]" is expected just because this name is empty.
    ASSERT_TRUE(Base->XiGroupe->Get(vide)->NomDorvane.isEmpty());
    EXPECT_EQ(V.StrNomGroupe(vide, dorvane), u"[]"_s);
    EXPECT_EQ(V.StrNomGroupe(h, TypeOptionsNomGroupe{ONG_PourDorvane}), u"HD"_s);
    // The missing group is dropped before the separators are placed, so two names remain and are
    // joined by the last separator, " et ".
    const uint32_t groupes2[] = {G, 99999, h};
    EXPECT_EQ(Base->RequetesVisuGroupe->StrNomsTav(groupes2, u", "_s, u" et "_s), u"G et H"_s);

    const QString p = Base->XiPartition->Get(Base->XiPartieDeClasse->Get(A1)->NumeroPartition)->Nom;
    // The class and the partition are each put in angle brackets before the bare part name. The
    // last case, 5, is no known form and must give an empty text.
    const struct {
        TypeChainePartieDeClasse chaine;
        QString attendu;
    } cas[] = {{Partie_Nom, u"A1"_s},
               {Partie_PartitionNom, u'<' + p + u"> A1"_s},
               {Partie_ClasseNom, u"<6A> A1"_s},
               {Partie_ClassePartitionNom, u"<6A> <"_s + p + u"> A1"_s},
               {Partie_UniquementClasse, u"<6A>"_s},
               {TypeChainePartieDeClasse(5), QString()}};
    for (const auto &c : cas)
        EXPECT_EQ(V.StrNomPartieDeClasse(A1, c.chaine, false), c.attendu) << int(c.chaine);
    // The last argument asks for an indent of six blanks; a part that does not exist gets no
    // indent either, just an empty text.
    EXPECT_EQ(V.StrNomPartieDeClasse(A1, Partie_Nom, true), u"      A1"_s);
    EXPECT_EQ(V.StrNomPartieDeClasse(99999, Partie_Nom, true), QString());
    // The standard format puts angle brackets round a bare part name, but adds none when the form
    // already starts with the class.
    EXPECT_EQ(V.StrNomRessourceFormatStandard(PartieDivision, A1, false, MNP_Nom, Partie_Nom),
              u"<A1>"_s);
    EXPECT_EQ(V.StrNomRessourceFormatStandard(PartieDivision, A1, false, MNP_Nom, Partie_ClasseNom),
              u"<6A> A1"_s);
    // A part made for one pupil is named by him.
    TypePartieDeClasse r = *Base->XiPartieDeClasse->Get(A2);
    // "Seul" must not show up in the result: with GAPEleve, ValeurGeneration holds a pupil's
    // number and that pupil's name is displayed instead. The copy keeps its link to class 6A,
    // which still comes first.
    r.Nom = u"Seul"_s;
    r.GenerationAutomatique = GAPEleve;
    r.ValeurGeneration = Bruno;
    const uint32_t seul = Base->XiPartieDeClasse->Creer(r);
    EXPECT_EQ(V.StrNomPartieDeClasse(seul, Partie_ClasseNom, false),
              u"<6A> "_s + Base->RequetesVisuEleve->StrNom(Bruno, MNP_Nom_Prenom));

    // Anne reaches G through 6A, Chloé through B1.
    const uint32_t groupes[] = {G};
    // A pupil who belongs through the whole class gets the class name followed by the separator,
    // even with nothing after it; the part name for Chloé comes without one.
    EXPECT_EQ(V.StrComposantesDeEleveDansGroupes(Anne, groupes, Debut, Fin, Partie_Nom, u", "_s),
              u"6A, "_s);
    EXPECT_EQ(V.StrComposantesDeEleveDansGroupes(Chloe, groupes, Debut, Fin, Partie_Nom, u", "_s),
              u"B1"_s);
}

// The display queries of pupils, parents, teachers, classes and resources answer "" for 0, a
// freed number and a number past the table.
TEST_F(TRessourcesEssai, NumerosSansLigne) {
    // Creating and then deleting a row gives a number that was valid once, a different case from 0
    // and from a number never reached.
    const uint32_t libre = Base->CreerEleve(u"Parti"_s);
    Base->XiEleve->Supprimer({libre});
    const uint32_t libreClasse = Base->CreerClasse(u"Vide"_s);
    Base->XiClasse->Supprimer({libreClasse});
    const uint32_t libreProf =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PARTI"_s, u"P"_s));
    Base->XiProfesseur->Supprimer({libreProf});
    TRequetesVisuEleve &E = *Base->RequetesVisuEleve;
    TRequetesVisuProfesseur &P = *Base->RequetesVisuProfesseur;
    TRequetesVisuClasse &C = *Base->RequetesVisuClasse;
    TRequetesVisuResponsable &R = *Base->RequetesVisuResponsable;
    // Each entry holds a label for the failure message, a freed number and a call taking just a
    // number. The lambdas fix the other arguments, so queries with different signatures fit one
    // table. Where no row was deleted the second field is 0, and 0 is simply tried twice.
    const std::vector<std::tuple<const char *, uint32_t, std::function<QString(uint32_t)>>> textes =
        {
            {"Eleve.StrNom", libre, [&](uint32_t n) { return E.StrNom(n, MNP_Nom); }},
            {"Eleve.StrClasse", libre, [&](uint32_t n) { return E.StrClasse(n); }},
            {"Eleve.StrClasseSurAnnee", libre, [&](uint32_t n) { return E.StrClasseSurAnnee(n); }},
            {"Eleve.StrAutorisationSortie", libre,
             [&](uint32_t n) { return E.StrAutorisationSortie(n); }},
            {"Eleve.StrBourses", libre, [&](uint32_t n) { return E.StrBourses(n, true, true); }},
            {"Eleve.StrEngagements", libre,
             [&](uint32_t n) { return E.StrEngagements(n, u", "_s); }},
            {"Eleve.StrNumeroSecuriteSociale", libre,
             [&](uint32_t n) { return E.StrNumeroSecuriteSociale(n, true); }},
            {"Eleve.StrHTMLGroupesEntreLesDates", libre,
             [&](uint32_t n) {
                 return E.StrHTMLGroupesEntreLesDates(n, Debut, Fin, true, QString(), true,
                                                      GAEV_SansImportance);
             }},
            {"Eleve.StrAdresse1", libre, [&](uint32_t n) { return E.StrAdresse1(n); }},
            {"Professeur.StrNom", libreProf, [&](uint32_t n) { return P.StrNom(n, MNP_Nom); }},
            {"Professeur.StrMatieres", libreProf,
             [&](uint32_t n) {
                 return P.StrMatieres(n, TypeEnsembleStatut{EnseignementNormal}, true);
             }},
            {"Professeur.StrLogin", libreProf, [&](uint32_t n) { return P.StrLogin(n); }},
            {"Professeur.StrMaxHeures", libreProf, [&](uint32_t n) { return P.StrMaxHeures(n); }},
            {"Professeur.StrQuotiteService", libreProf,
             [&](uint32_t n) { return P.StrQuotiteService(n); }},
            {"Professeur.StrDisciplinesLibelles", libreProf,
             [&](uint32_t n) { return P.StrDisciplinesLibelles(n); }},
            {"Classe.StrNom", libreClasse, [&](uint32_t n) { return C.StrNom(n); }},
            {"Classe.StrLibellesLongsMEF", libreClasse,
             [&](uint32_t n) { return C.StrLibellesLongsMEF(n); }},
            {"MEF.StrFormation", 0,
             [&](uint32_t n) { return Base->RequetesVisuMEF->StrFormation(n); }},
            {"Etablissement.StrNomComplet", 0,
             [&](uint32_t n) {
                 return Base->RequetesVisuEtablissement->StrNomComplet(n, true, true);
             }},
            {"Responsable.StrNomFoyer", 0, [&](uint32_t n) { return R.StrNomFoyer(n); }},
            {"Responsable.StrClassesDelegue", 0,
             [&](uint32_t n) { return R.StrClassesDelegue(n); }},
            {"Ressource.StrEffectifClasse", libreClasse,
             [&](uint32_t n) { return V.StrEffectifClasse(n); }},
            {"Ressource.StrNomNiveauDeClasse", libreClasse,
             [&](uint32_t n) { return V.StrNomNiveauDeClasse(n); }},
            {"Groupe.StrNomDorvane", 0,
             [&](uint32_t n) { return Base->RequetesVisuGroupe->StrNomDorvane(n, true); }},
        };
    // The three numbers must share the type uint32_t, hence the u suffixes; a braced list of mixed
    // types would not compile in this loop.
    for (const auto &[nom, libere, texte] : textes)
        for (uint32_t n : {0u, libere, 99999u}) EXPECT_EQ(texte(n), QString()) << nom << " " << n;
}

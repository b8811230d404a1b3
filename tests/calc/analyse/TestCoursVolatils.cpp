/*
 * Tests temporary courses and the relations that tie them to resources: how their identifiers are
 * given, how changes go through the local course service, and how groups and their components are
 * added and removed together. The fixture installs a fake of the course services on the base, so
 * the functions under test write to the real tables while their calls are recorded. The last test
 * joins these parts, creating a temporary course with a list of resources and sorting the free
 * ones from the busy ones.
 */
#include "calc/analyse/CoursVolatils.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"

#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/cours/RelationGroupeComposante.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct CoursVolatils : TEcoleCalculEssai {
    // Installed while the fixture is being constructed, so Base must already be set by the base
    // class constructor.
    TPtr<TFauxServicesCours> Faux = TFauxServicesCours::Installer(*Base);
    const TypeDomaine Annee = Semaines(1, 10);

    // Creates the group first because each component row refers to the group's new number. An
    // empty list gives a group without components.
    uint32_t Groupe(const QString &ANom,
                    std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        for (const TypeGenreRessourceEtNumero &c : AComposantes)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, c.Numero, c.Genre});
        return n;
    }
    // The number of occurrences is how many uses of the equipment can be held at the same time,
    // which the creation test relies on.
    uint32_t Materiel(const QString &ANom, int32_t AOccurrences) {
        TypeMateriel m = Base->XiMateriel->Defaut();
        m.Nom = ANom;
        m.NombreDOccurrences = AOccurrences;
        return Base->XiMateriel->Creer(m);
    }
    // Builds a course lasting one place over weeks 1 to 10 and has it created by the function
    // under test. Called without arguments it is a simple course with no father; a child needs
    // both its kind and its father's number.
    uint32_t Temporaire(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        TypeCours c = Base->XiCours->Defaut();
        c.Duree = 1;
        c.DomainePotentiel = Annee;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        return CreerCoursLocalTemporaire(*Base, c);
    }
    uint32_t Ident(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours).Ident; }
    bool ARelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) const {
        return ExisteRelation(*Base, ACours, AGenre, ANumero);
    }
};

// Identifiers start at the largest 32-bit value, 4294967295, and go down by one for each temporary
// course still present.
TEST_F(CoursVolatils, LesIdentifiantsDescendentDuHautDeLaPlage) {
    const uint32_t a = Temporaire();
    const uint32_t b = Temporaire();
    EXPECT_EQ(Ident(a), 4294967295u);
    EXPECT_EQ(Ident(b), 4294967294u);
    EXPECT_TRUE(EstCoursTemporaire(*Base, a));
    EXPECT_FALSE(EstCoursTemporaire(*Base, Cours(1, Annee)));
    // A number that matches no course is answered with false, not with an error.
    EXPECT_FALSE(EstCoursTemporaire(*Base, 999));
    // A freed identifier is given again, the highest first.
    SupprimerCoursLocal(*Base, a);
    EXPECT_EQ(Ident(Temporaire()), 4294967295u);
    // A child's identifier is free in the father-child table too.
    TypeRelationCours lien{4294967293u, b, b};
    Base->XiRelationCours->Ajouter(lien);
    const uint32_t fils = Temporaire(CoursFils, b);
    // 4294967295 and 4294967294 are held by courses and 4294967293 by the link just added, so the
    // child gets the next one down.
    EXPECT_EQ(Ident(fils), 4294967292u);
}

// The temporary range runs from 4294867296 to 4294967295, both included, which makes 100000
// identifiers. The test puts one course on each side of its lower edge, then fills the range.
TEST_F(CoursVolatils, LaBorneDesTemporaires) {
    TypeCours c = Base->XiCours->Defaut();
    c.Ident = 4294867295u;
    // Ajouter is used because the test chooses the identifier itself, here the last one below the
    // range.
    const uint32_t reel = Base->XiCours->Ajouter(c);
    c.Ident = 4294867296u;
    const uint32_t dernier = Base->XiCours->Ajouter(c);
    EXPECT_FALSE(EstCoursTemporaire(*Base, reel));
    EXPECT_TRUE(EstCoursTemporaire(*Base, dernier));
    // With every temporary identifier taken, none is handed out below the boundary.
    TXiCours &cours = *Base->XiCours;
    // The loop stops before 4294867296, which is already taken by the course added above; adding
    // it again would be a duplicate.
    for (uint32_t i = 4294967295u; i > 4294867296u; --i) {
        c.Ident = i;
        cours.Ajouter(c);
    }
    EXPECT_THROW(IdentTemporaireLibre(cours), EErreurAnormale);
    TypeCours t = Base->XiCours->Defaut();
    // The creation raises the same error as the search for an identifier, so a full range never
    // yields a course with an ordinary number.
    EXPECT_THROW(CreerCoursLocalTemporaire(*Base, t), EErreurAnormale);
}

// Checks both ends of a change: the value in the course table and the call recorded by the fake,
// which carries the course number.
TEST_F(CoursVolatils, LesModificationsPassentParLeServiceLocal) {
    const uint32_t c = Temporaire();
    ModifierDureeCoursLocal(*Base, c, 3);
    ModifierSiteCoursLocal(*Base, c, 0);
    EXPECT_EQ(Base->XiCours->GetExistant(c).Duree, 3u);
    EXPECT_TRUE(Faux->Appels.contains(QStringLiteral("DoModifierCoursLocal %1").arg(c)));
    // A course that does not exist raises, unlike the removal and completion of relations, which
    // ignore an unknown number.
    EXPECT_THROW(ModifierMatiereCoursLocal(*Base, 999, 1), EExceptionArticleInexistant);
}

// Follows a group's relation through completion and removal. The last argument of
// SupprimerRelationEtDependantes set to true removes the one relation alone; set to false it also
// removes those that depend on it, in either direction between a group and its components.
TEST_F(CoursVolatils, UnGroupeEntraineSesComposantes) {
    const uint32_t classe = Classe(u"3A"_s);
    const uint32_t partie = Partie(classe, u"3A1"_s);
    const uint32_t g = Groupe(u"G"_s, {{TypeGenreRessource::Classe, classe},
                                       {TypeGenreRessource::PartieDivision, partie}});
    const uint32_t c = Temporaire();
    const uint32_t rg = CreerRelationCoursRessource(*Base, c, g, TypeGenreRessource::Groupe, Annee);
    // Relations of a temporary course take their identifiers from the top of the range as well, in
    // their own table: the course already has the same number.
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(rg).Ident, 4294967295u);
    CompleterRelationsGroupeDeRelation(*Base, rg);
    EXPECT_TRUE(ARelation(c, TypeGenreRessource::Classe, classe));
    EXPECT_TRUE(ARelation(c, TypeGenreRessource::PartieDivision, partie));
    // An unknown relation is ignored without raising.
    CompleterRelationsGroupeDeRelation(*Base, 999);

    // Without its dependants, only the group's relation goes.
    SupprimerRelationEtDependantes(*Base, rg, true);
    EXPECT_FALSE(ARelation(c, TypeGenreRessource::Groupe, g));
    EXPECT_TRUE(ARelation(c, TypeGenreRessource::Classe, classe));
    // With them, the components' relations go with the group's.
    const uint32_t rg2 =
        CreerRelationCoursRessource(*Base, c, g, TypeGenreRessource::Groupe, Annee);
    // The components' relations left from the first completion still go, although rg2 was never
    // completed itself: they are found from the group's components, not from the relation that
    // created them.
    SupprimerRelationEtDependantes(*Base, rg2, false);
    EXPECT_FALSE(ARelation(c, TypeGenreRessource::Classe, classe));
    EXPECT_FALSE(ARelation(c, TypeGenreRessource::PartieDivision, partie));
    // A class takes the course's relations with the groups holding it.
    CreerRelationCoursRessource(*Base, c, g, TypeGenreRessource::Groupe, Annee);
    const uint32_t rc =
        CreerRelationCoursRessource(*Base, c, classe, TypeGenreRessource::Classe, Annee);
    // The group cannot stay on the course once one of its classes has left it, so removing the
    // class's relation takes the group's with it.
    SupprimerRelationEtDependantes(*Base, rc, false);
    EXPECT_FALSE(ARelation(c, TypeGenreRessource::Groupe, g));
    // Removing a relation that does not exist does nothing.
    SupprimerRelationEtDependantes(*Base, 999, false);
}

// The two teachers hold separate halves of the year, so the week filter can tell them apart; the
// room holds the whole year, so only the choice of resources can spare it.
TEST_F(CoursVolatils, SuppressionsParGenreEtParRessources) {
    const uint32_t p1 = Prof(u"Un"_s), p2 = Prof(u"Deux"_s);
    const uint32_t s = Salle(u"S1"_s);
    const uint32_t c = Temporaire();
    CreerRelationCoursRessource(*Base, c, p1, TypeGenreRessource::Professeur, Semaines(1, 5));
    CreerRelationCoursRessource(*Base, c, p2, TypeGenreRessource::Professeur, Semaines(6, 10));
    CreerRelationCoursRessource(*Base, c, s, TypeGenreRessource::Salle, Annee);
    TypeEnsemblesRessources choix;
    choix[TypeGenreRessource::Professeur].Add(p1);
    choix[TypeGenreRessource::Professeur].Add(p2);
    // Only the relations that meet the weeks and whose resource is chosen.
    SupprimerRelationsDeRessources(*Base, c, choix, Semaines(1, 5), false);
    EXPECT_FALSE(ARelation(c, TypeGenreRessource::Professeur, p1));
    EXPECT_TRUE(ARelation(c, TypeGenreRessource::Professeur, p2));
    EXPECT_TRUE(ARelation(c, TypeGenreRessource::Salle, s));
    // Removal by kind looks at neither weeks nor a choice, so the remaining teacher goes while the
    // room stays.
    SupprimerRelationsDuGenre(*Base, c, TypeGenreRessource::Professeur);
    EXPECT_FALSE(ARelation(c, TypeGenreRessource::Professeur, p2));
    EXPECT_TRUE(ARelation(c, TypeGenreRessource::Salle, s));
}

// Mixes free and busy resources in one creation and checks which get a relation, which are
// reported as busy and which are simply left out.
TEST_F(CoursVolatils, CreationAvecLesRessourcesLibres) {
    const uint32_t classeLibre = Classe(u"4A"_s), classeOccupee = Classe(u"4B"_s);
    const uint32_t gLibre = Groupe(u"GL"_s, {{TypeGenreRessource::Classe, classeLibre}});
    const uint32_t gOccupe = Groupe(u"GO"_s, {{TypeGenreRessource::Classe, classeOccupee}});
    const uint32_t profOccupe = Prof(u"Occupe"_s), profLibre = Prof(u"Libre"_s);
    const uint32_t salleLibre = Salle(u"S1"_s), salleOccupee = Salle(u"S2"_s);
    const uint32_t materiel = Materiel(u"Projecteur"_s, 2);
    const uint32_t matiere = Matiere(u"MAT"_s);
    // The other course holds each busy resource on a single week, a different one for each. One
    // shared week out of the ten asked for is enough to make a resource busy.
    Construire([&] {
        const uint32_t autre = Cours(1, Annee);
        Lier(autre, TypeGenreRessource::Classe, classeOccupee, Semaines(2, 2));
        Lier(autre, TypeGenreRessource::Professeur, profOccupe, Semaines(3, 3));
        Lier(autre, TypeGenreRessource::Salle, salleOccupee, Semaines(1, 1));
        Lier(autre, TypeGenreRessource::Materiel, materiel, Annee);
    });
    TypeListeGenreRessourceEtNumero ressources;
    for (const TypeGenreRessourceEtNumero r :
         {TypeGenreRessourceEtNumero{TypeGenreRessource::Groupe, gLibre},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Groupe, gOccupe},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Professeur, profOccupe},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Professeur, profLibre},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Salle, salleLibre},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Matiere, matiere},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Materiel, materiel},
          TypeGenreRessourceEtNumero{TypeGenreRessource::Materiel, materiel}})
        ressources.Add(r);
    TypeEnsembleGenreRessourceEtNumero occupees;
    // Takes the rooms apart from the other resources, and fills occupees with what could not be
    // given. The busy ones do not stop the creation: a course number still comes back.
    const uint32_t n = CreerCoursTemporaireAvecRessources(*Base, {salleOccupee}, ressources, false,
                                                          {}, Annee, 1, occupees);
    // The checks below look up the relations of n, so the test stops here if no course was
    // created.
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(ARelation(n, TypeGenreRessource::Groupe, gLibre));
    EXPECT_TRUE(ARelation(n, TypeGenreRessource::Classe, classeLibre));
    // A busy group is reported and none of its components gets a relation.
    EXPECT_FALSE(ARelation(n, TypeGenreRessource::Groupe, gOccupe));
    // The group is busy through its class, which the other course holds on week 2.
    EXPECT_FALSE(ARelation(n, TypeGenreRessource::Classe, classeOccupee));
    EXPECT_FALSE(ARelation(n, TypeGenreRessource::Professeur, profOccupe));
    EXPECT_TRUE(ARelation(n, TypeGenreRessource::Professeur, profLibre));
    // The rooms given replace those of the list.
    EXPECT_FALSE(ARelation(n, TypeGenreRessource::Salle, salleLibre));
    // The room given is held by the other course on week 1, so it gets no relation either and the
    // new course ends up without a room.
    EXPECT_FALSE(ARelation(n, TypeGenreRessource::Salle, salleOccupee));
    // A subject in the list gets no relation, and the final count shows it is not reported as busy
    // either.
    EXPECT_FALSE(ARelation(n, TypeGenreRessource::Matiere, matiere));
    // Two occurrences: one for the other course, one for this one; the second ask is refused.
    EXPECT_EQ(Base->XiRelationCoursRessource
                  ->RelationsDuCoursEtRessource(n, TypeGenreRessource::Materiel, materiel)
                  .size(),
              1);
    EXPECT_TRUE(occupees.Contains({TypeGenreRessource::Groupe, gOccupe}));
    EXPECT_TRUE(occupees.Contains({TypeGenreRessource::Professeur, profOccupe}));
    EXPECT_TRUE(occupees.Contains({TypeGenreRessource::Salle, salleOccupee}));
    // Group, teacher and room make three. The refused second piece of equipment is not among them,
    // since the course did obtain one occurrence.
    EXPECT_EQ(occupees.Count(), 3);
}

} // namespace

/*
 * These tests check the walks that visit resources, courses and availability rows and call a
 * visitor on each one found. A visitor returns true to stop the walk, and the walk then answers
 * true, so a complete or empty walk answers false. Each test first fills the tables inside
 * Construire, then collects what the visitor sees and compares it, order included, with the
 * expected list. Several visitors read the current article of a table rather than an argument, so
 * the walk must position that table before each call. It must also put the tables back on their
 * former articles afterwards, even when it is stopped early.
 */
#include "calc/analyse/ParcoursRessources.h"

#include "calc/EcoleCalculEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/occupation/Disponibilite.h"

#include <gtest/gtest.h>

namespace {

using G = TypeGenreRessource;

struct Parcours : TEcoleCalculEssai {
    void SetUp() override { SemainesAB(36); }

    // The number Creer returns is the one the relations and walks use later; the leading 0 in the
    // record is only a placeholder for it.
    uint32_t SalleDe(const QString &ANom, int32_t AOccurrences) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, AOccurrences, 30, 0, false, {}, 0});
    }
    void DansGroupe(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, AGroupe, ASalle, APriorite});
    }
    // The visited resources as "kind:number"; the walk stops on AArret.
    TypeVisiteurRessource Noter(QStringList &AVus, const QString &AArret = {}) {
        // The list is captured by reference and must outlive the visitor, while AArret is copied.
        // The entry is recorded before the comparison, so the resource that stops the walk is the
        // last one in the list.
        return [&AVus, AArret](TBaseViVur &, const TypeRessourceParcourue &R) {
            AVus << QStringLiteral("%1:%2").arg(int(R.Genre)).arg(R.Numero);
            return AVus.last() == AArret;
        };
    }
    // Same format as the entries written by Noter, so that expected and recorded lists compare
    // directly.
    static QString S(uint32_t ANumero) {
        return QStringLiteral("%1:%2").arg(int(G::Salle)).arg(ANumero);
    }
};

TEST_F(Parcours, RoomWalksByPositionAndOptions) {
    uint32_t seule = 0, externe = 0, interne = 0, dedans = 0, voisine = 0, voisineInterne = 0;
    Construire([&] {
        seule = SalleDe(QStringLiteral("Seule"), 1);
        externe = SalleDe(QStringLiteral("Externe"), 3);
        interne = SalleDe(QStringLiteral("Interne"), 2);
        dedans = SalleDe(QStringLiteral("Dedans"), 1);
        voisine = SalleDe(QStringLiteral("Voisine"), 1);
        voisineInterne = SalleDe(QStringLiteral("Profonde"), 1);
        // Two levels of nesting: externe holds interne and voisine, and interne holds dedans and
        // voisineInterne. The full walk goes depth first, so voisine comes after everything inside
        // interne.
        DansGroupe(externe, interne, 1);
        DansGroupe(externe, voisine, 2);
        DansGroupe(interne, dedans, 1);
        DansGroupe(interne, voisineInterne, 2);
    });
    const struct {
        uint32_t Salle;
        // The flags are positional. In the cases below the first adds the members, the second puts
        // the container in front and the fourth starts from the top group, so reordering the
        // fields would silently change what each case asks for.
        TypeOptionsParcoursRessource Options;
        QStringList Vus;
    } cas[] = {
        // A simple room in no group is alone, whatever the options.
        {seule, {true, true, true, true}, {S(seule)}},
        {seule, {}, {S(seule)}},
        // From the top group: it, then its members and the rooms of its member groups.
        {dedans,
         {false, false, false, true},
         {S(externe), S(interne), S(dedans), S(voisineInterne), S(voisine)}},
        // Without the groups: the room itself, after its container when asked.
        {dedans, {}, {S(dedans)}},
        {dedans, {false, true, false, false}, {S(interne), S(dedans)}},
        // The members of its container, the room among them.
        {dedans, {true, true, false, false}, {S(interne), S(dedans), S(voisineInterne)}},
        // A room group with its members.
        {interne, {true, false, false, false}, {S(interne), S(dedans), S(voisineInterne)}},
    };
    for (const auto &c : cas) {
        QStringList vus;
        // Noter is given no stop entry, so every case has to run to its end and answer false.
        EXPECT_FALSE(ParcourirRessourceNumero(*Base, TypeDateEffet::MakeAnnuel, G::Salle, c.Salle,
                                              Noter(vus), 7, c.Options));
        EXPECT_EQ(vus, c.Vus) << vus.join(QLatin1Char(' ')).toStdString();
    }
    QStringList aucun;
    // An unknown room number also answers false, just like a completed walk; only the empty list
    // shows that nothing was visited.
    EXPECT_FALSE(ParcourirRessourceNumero(*Base, TypeDateEffet::MakeAnnuel, G::Salle, 9999,
                                          Noter(aucun), 0, {}));
    EXPECT_TRUE(aucun.isEmpty());
}

TEST_F(Parcours, AStoppedWalkAnswersTrueAndPutsEveryTableBack) {
    uint32_t classe = 0, p1 = 0, p2 = 0, groupe = 0, cours = 0, autre = 0;
    Construire([&] {
        classe = Classe(QStringLiteral("5B"));
        p1 = Partie(classe, QStringLiteral("G1"));
        p2 = Partie(classe, QStringLiteral("G2"));
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = QStringLiteral("LV2");
        g.NomDorvane = QStringLiteral("LV2");
        groupe = Base->XiGroupe->Creer(g);
        // The class is the only component of the group, which is how a walk over classes reaches
        // the group.
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, groupe, classe, G::Classe});
        cours = Cours(1, Semaines(1, 36));
        autre = Cours(1, Semaines(1, 36));
    });
    // Each table is parked on an article chosen to reveal a missing restore: the walk will stop on
    // p1 while the part table stands on p2, and the course walked later is cours while the table
    // stands on autre. The group table is left on 0, a position that must come back too.
    Base->XiClasse->GestionCourant().Acceder(classe);
    Base->XiPartieDeClasse->GestionCourant().Acceder(p2);
    Base->XiGroupe->GestionCourant().Acceder(0);
    Base->XiCours->GestionCourant().Acceder(autre);

    QStringList vus;
    const TypeOptionsParcoursRessource tout{true, true, true, false};
    EXPECT_FALSE(
        ParcourirRessource(*Base, TypeDateEffet::MakeAnnuel, G::Classe, Noter(vus), 0, tout));
    // Order within one class: the group containing it, the class, then its parts. The literal
    // prefixes also pin the numeric values of the kinds, 1, 2 and 3.
    EXPECT_EQ(vus,
              (QStringList{QStringLiteral("1:%1").arg(groupe), QStringLiteral("2:%1").arg(classe),
                           QStringLiteral("3:%1").arg(p1), QStringLiteral("3:%1").arg(p2)}));
    vus.clear();
    // Stopping on p1 leaves three entries, the group, the class and p1; p2 is never reached.
    EXPECT_TRUE(ParcourirRessource(*Base, TypeDateEffet::MakeAnnuel, G::Classe,
                                   Noter(vus, QStringLiteral("3:%1").arg(p1)), 0, tout));
    EXPECT_EQ(vus.size(), 3);
    EXPECT_EQ(Base->XiClasse->GestionCourant().Numero(), classe);
    EXPECT_EQ(Base->XiPartieDeClasse->GestionCourant().Numero(), p2);
    EXPECT_EQ(Base->XiGroupe->GestionCourant().Numero(), 0u);

    // A walk of a course stopped by the visitor leaves the course table on its article.
    Construire([&] { Lier(cours, G::Classe, classe); });
    // A true answer proves that the visitor was called, since it is what returns true.
    EXPECT_TRUE(
        ParcourirClassesDuCours(*Base, cours, DomainePlein, [](TBaseViVur &) { return true; }));
    EXPECT_EQ(Base->XiCours->GestionCourant().Numero(), autre);
    EXPECT_EQ(Base->XiClasse->GestionCourant().Numero(), classe);
}

TEST_F(Parcours, ClassesOfACourseComeOnceAndPartsOnlyWhenTheyExist) {
    uint32_t c1 = 0, c2 = 0, p1 = 0, p2 = 0, cours = 0;
    Construire([&] {
        c1 = Classe(QStringLiteral("4A"));
        c2 = Classe(QStringLiteral("4B"));
        p1 = Partie(c1, QStringLiteral("G1"));
        p2 = Partie(c1, QStringLiteral("G2"));
        cours = Cours(1, Semaines(1, 36));
        // c2 is linked first, and c1 is reachable three ways, through p1, through itself and
        // through p2. The collected set must still hold c1 once.
        Lier(cours, G::Classe, c2);
        Lier(cours, G::PartieDivision, p1);
        Lier(cours, G::Classe, c1);
        Lier(cours, G::PartieDivision, p2, Semaines(30, 36));
    });
    TypeEnsembleCardinal classes;
    EXPECT_FALSE(ParcourirClassesDuCours(*Base, cours, DomainePlein, CollecteurClasses(classes)));
    EXPECT_EQ(classes.GetItems(), (QList<uint32_t>{c1, c2}));
    EXPECT_FALSE(ParcourirClassesDuCours(*Base, cours, {}, CollecteurClasses(classes)));

    // With p2 deleted from its table, walking the parts of c1 has to yield p1 alone.
    Construire([&] { Base->XiPartieDeClasse->SupprimerNumero(p2); });
    TypeEnsembleCardinal parties;
    EXPECT_FALSE(ParcourirPartiesDeClasse(*Base, c1, CollecteurParties(parties)));
    EXPECT_EQ(parties.GetItems(), QList<uint32_t>{p1});
}

TEST_F(Parcours, RelationsOfAResourceOfSeveralOccurrencesAreMergedPerCourse) {
    uint32_t salle = 0, a = 0, b = 0;
    Construire([&] {
        salle = SalleDe(QStringLiteral("Gymnase"), 2);
        a = Cours(1, Semaines(1, 36));
        b = Cours(1, Semaines(1, 36));
        Lier(a, G::Salle, salle, Semaines(1, 10));
        Lier(a, G::Salle, salle, Semaines(20, 30));
        Lier(b, G::Salle, salle, Semaines(1, 5));
    });
    // Adds one number per visitor call without removing duplicates, so a course visited twice
    // appears twice in the result.
    const auto compter = [&](TypeDomaine ADomaine, const TypeOptionsParcoursRelations &AOptions) {
        QList<uint32_t> cours;
        ParcourirCoursDeRessource(*Base, G::Salle, salle, TypeEnsembleStatut{EnseignementNormal},
                                  ADomaine, AOptions, [&](TBaseViVur &ABase) {
                                      cours << ABase.XiCours->GestionCourant().Numero();
                                      return false;
                                  });
        return cours;
    };
    EXPECT_EQ(compter(DomainePlein, {}), (QList<uint32_t>{a, b}));
    // The first flag gives each relation its own visit: course a holds the room in weeks 1 to 10
    // and again in 20 to 30, hence a twice and b once.
    EXPECT_EQ(compter(DomainePlein, {true, false, false}), (QList<uint32_t>{a, a, b}));
    // The merged weeks meet the asked ones through the second relation.
    EXPECT_EQ(compter(Semaines(25, 26), {}), QList<uint32_t>{a});
    EXPECT_TRUE(compter({}, {}).isEmpty());
    // An empty domain matches no course, as the line above shows, unless the second flag is set;
    // then the weeks are ignored and both courses come back.
    EXPECT_EQ(compter({}, {false, true, false}), (QList<uint32_t>{a, b}));

    QList<TypeDomaine> domaines;
    ParcourirRessourcesDuCours(
        *Base, a, Semaines(1, 25), {},
        [&](TBaseViVur &, const TypeRessourceParcourue &R) {
            domaines << R.Domaine;
            return false;
        },
        0);
    // One entry means one visit for both relations. Its domain is their union cut to the weeks
    // asked: 1 to 10 plus 20 to 30, limited to 1 to 25, leaves 1 to 10 and 20 to 25.
    EXPECT_EQ(domaines, QList<TypeDomaine>{Semaines(1, 10) + Semaines(20, 25)});
}

TEST_F(Parcours, AvailabilitiesByKindWeeksAndResource) {
    uint32_t prof = 0, classe = 0, partie = 0, groupe = 0, voeu = 0, dure = 0, tard = 0,
             deClasse = 0;
    const auto ligne = [&](TypeGenreArticleDispo AArticle, uint32_t ANumero,
                           TypeGenreDisponibilite AGenre, TypeDomaine ADomaine) {
        return Base->XiDisponibilite->Creer(
            TypeDisponibilite{0, AArticle, ANumero, 0, 1, AGenre, ADomaine});
    };
    Construire([&] {
        prof = Prof(QStringLiteral("T"));
        classe = Classe(QStringLiteral("3C"));
        partie = Partie(classe, QStringLiteral("G1"));
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = QStringLiteral("Latin");
        groupe = Base->XiGroupe->Creer(g);
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, groupe, partie, G::PartieDivision});
        // The rows are laid out so that week and kind filters separate them: week 5 meets voeu and
        // dure, week 25 meets dure and tard. The only row on the pupils' side belongs to the
        // class, none to the part or the group.
        voeu = ligne(GA_Professeur, prof, GD_Voeu, Semaines(1, 10));
        dure = ligne(GA_Professeur, prof, GD_IndisponibiliteDure, Semaines(1, 36));
        tard = ligne(GA_Professeur, prof, GD_Voeu, Semaines(20, 30));
        deClasse = ligne(GA_Classe, classe, GD_Voeu, Semaines(1, 36));
    });
    // Takes any callable because the walks below have different parameters. It hands over a
    // recording visitor that never stops, and ignores the walk's own answer.
    const auto lignes = [&](auto AParcours) {
        QList<uint32_t> vus;
        AParcours([&](TBaseViVur &ABase) {
            vus << ABase.XiDisponibilite->GestionCourant().Numero();
            return false;
        });
        return vus;
    };
    EXPECT_EQ(lignes([&](const TypeVisiteur &V) {
                  return ParcourirDisponibilites(*Base, GA_Professeur, prof, GD_Voeu,
                                                 Semaines(1, 5), false, V);
              }),
              QList<uint32_t>{voeu});
    // Without a kind, both rows covering week 25 are returned. The wish tard precedes dure
    // although it was created after it.
    EXPECT_EQ(lignes([&](const TypeVisiteur &V) {
                  return ParcourirDisponibilites(*Base, GA_Professeur, prof, std::nullopt,
                                                 Semaines(25, 25), false, V);
              }),
              (QList<uint32_t>{tard, dure})); // by kind of row first
    // With this flag set the empty domain filters nothing, so both wishes come back whatever their
    // weeks.
    EXPECT_EQ(lignes([&](const TypeVisiteur &V) {
                  return ParcourirDisponibilites(*Base, GA_Professeur, prof, GD_Voeu, {}, true, V);
              }),
              (QList<uint32_t>{voeu, tard}));
    // A part reads its class's rows; a group only through its components, when asked.
    for (const bool composantes : {false, true}) {
        // Two steps are needed here: the group leads to its component, the part, and the part
        // leads to the row of its class. Without the components flag the first step is not taken
        // and nothing is found.
        EXPECT_EQ(lignes([&](const TypeVisiteur &V) {
                      return ParcourirDisponibilitesDeRessource(*Base, G::Groupe, groupe,
                                                                std::nullopt, DomainePlein, false,
                                                                composantes, V);
                  }),
                  composantes ? QList<uint32_t>{deClasse} : QList<uint32_t>{});
    }
    EXPECT_EQ(lignes([&](const TypeVisiteur &V) {
                  return ParcourirDisponibilitesDeRessource(*Base, G::PartieDivision, partie,
                                                            std::nullopt, DomainePlein, false,
                                                            false, V);
              }),
              QList<uint32_t>{deClasse});
}

} // namespace

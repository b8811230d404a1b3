#include "calc/violations/ViolationsEssai.h"

#include "calc/FauxServicesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/violations/DiagnosticsJeuDeContraintes.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"

// A course of the teacher could be made on a day where the teacher is free, not where he
// already teaches; without the local course service nothing can be made, and nothing is said; the
// temporary course never stays.
TEST_F(TViolationsEssai, CoursMinimalCreable) {
    TJeuDeContraintesCours &jeu = *Gestion->Contraintes();
    TypeDiagnostics diagnostics{DiagOccupe};
    EXPECT_FALSE(CoursMinimalCreable(jeu, TypeDateEffet(), GProf, Professeur, 0, 25, 1,
                                     TypeGenrePeriode::SemaineAB, Semaines(1, 4), {}, diagnostics));
    EXPECT_TRUE(diagnostics.EstVide());

    const TPtr<TFauxServicesCours> services = TFauxServicesCours::Installer(*Base);
    const int32_t cours = Base->XiCours->NombreArticles();
    struct Cas {
        uint32_t Place;
        bool Creable;
    };
    for (const Cas &cas : {Cas{25, true}, Cas{40, false}}) {
        SCOPED_TRACE(cas.Place);
        Construire([&] {
            EXPECT_EQ(CoursMinimalCreable(jeu, TypeDateEffet(), GProf, Professeur, 0, cas.Place, 1,
                                          TypeGenrePeriode::SemaineAB, Semaines(1, 4), {},
                                          diagnostics),
                      cas.Creable);
        });
        EXPECT_EQ(diagnostics.Contient(DiagOccupe), !cas.Creable);
        EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    }
}

// The single place is kept only for a course lasting less than twice the duration asked.
TEST_F(TViolationsEssai, RemplirDiagnosticPlacesPlaceUnique) {
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(Evalue);
        c.Duree = 4;
        Base->XiCours->Modifier(Evalue, c);
    });
    struct Cas {
        uint32_t Duree;
        uint32_t PlaceUnique;
    };
    for (const Cas &cas : {Cas{2, Aucune()}, Cas{3, 20}, Cas{0, 20}}) {
        SCOPED_TRACE(cas.Duree);
        TValeursPlaces v(Gestion->Contraintes()->ContexteCours()->InfoBase);
        Gestion->Contraintes()->RemplirDiagnosticPlacesCoursNumero(
            TypeDateEffet(), Evalue, Semaines(1, 4), v, cas.Duree, nullptr, TypeDomaine(), 20, {},
            nullptr, nullptr, nullptr);
        EXPECT_EQ(v.CoursEvalue.PlaceUnique, cas.PlaceUnique);
    }
}

// The teacher added to a course placed where he teaches finds it occupied; elsewhere not;
// over no week the answer is yes.
TEST_F(TViolationsEssai, RessourcePotentielleImpossible) {
    uint32_t autre = 0;
    Construire([&] {
        const uint32_t p = Prof(QStringLiteral("Durand"));
        autre = CoursPlace(1, 40, Semaines(1, 4));
        Lier(autre, GProf, p);
        Hebdomadaire(autre);
    });
    TJeuDeContraintesCours &jeu = *Gestion->Contraintes();
    TypeDiagnostics diagnostics;
    EXPECT_TRUE(RessourcePotentielleDuGenreImpossiblePourCoursNumero(
        jeu, autre, GProf, Professeur, GProf, 0, Semaines(1, 4), diagnostics));
    EXPECT_TRUE(diagnostics.Contient(DiagOccupe));
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(autre);
        c.Place = 45;
        Base->XiCours->Modifier(autre, c);
    });
    EXPECT_FALSE(RessourcePotentielleDuGenreImpossiblePourCoursNumero(
        jeu, autre, GProf, Professeur, GProf, 0, Semaines(1, 4), diagnostics));
    EXPECT_TRUE(RessourcePotentielleDuGenreImpossiblePourCoursNumero(
        jeu, autre, GProf, Professeur, GProf, 0, TypeDomaine(), diagnostics));
}

// A room added to a father whose children leave room for it is still impossible when the
// course already holds every occurrence of the room (several occurrences) or of its group.
TEST_F(TViolationsEssai, SallePotentielleDUnPereSansOccurrenceLibre) {
    uint32_t pere = 0, fils = 0, groupe = 0, dansGroupe = 0, double_ = 0, seule = 0;
    Construire([&] {
        groupe = Salle(QStringLiteral("Labos"));
        dansGroupe = Salle(QStringLiteral("Labo 1"));
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, dansGroupe, 0});
        double_ = Salle(QStringLiteral("Gymnase"));
        TypeSalle s = Base->XiSalle->GetExistant(double_);
        s.NombreDOccurences = 2;
        Base->XiSalle->Modifier(double_, s);
        seule = Salle(QStringLiteral("B12"));
        pere = Pere(1, Semaines(1, 4));
        TypeCours c = Base->XiCours->GetExistant(pere);
        c.Place = 45;
        c.Etat = Pose;
        c.DomaineCours = c.DomainePotentiel;
        Base->XiCours->Modifier(pere, c);
        fils = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
    });
    TJeuDeContraintesCours &jeu = *Gestion->Contraintes();
    const auto impossible = [&](uint32_t ASalle) {
        TypeDiagnostics diagnostics;
        return RessourcePotentielleDuGenreImpossiblePourCoursNumero(
            jeu, pere, TypeGenreRessource::Salle, ASalle, TypeGenreRessource::Salle, 0,
            Semaines(1, 4), diagnostics);
    };
    EXPECT_FALSE(impossible(dansGroupe));
    EXPECT_FALSE(impossible(double_));
    Construire([&] {
        Lier(fils, TypeGenreRessource::Salle, groupe);
        Lier(fils, TypeGenreRessource::Salle, double_);
    });
    EXPECT_TRUE(impossible(dansGroupe));
    EXPECT_FALSE(impossible(double_));
    EXPECT_FALSE(impossible(seule));
    Construire([&] { Lier(pere, TypeGenreRessource::Salle, double_); });
    EXPECT_TRUE(impossible(double_));
}

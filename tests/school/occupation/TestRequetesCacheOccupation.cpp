#include "school/occupation/RequetesCacheOccupation.h"

#include "school/requetes/ElevesEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresGrille.h"

#include "data/publication/PublisherBaseXi.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ParenteCours.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The pupil queries' school (6A halved into A1, A2; 6B into B1, B2) on the half-board
// grid of the shared base: two days of four places, the window places 1 and 2, service 0
// at place 1 and service 1 at place 2. 6A takes half board on both days, 6B on day 0 only.
struct TCacheOccupationEssai : TElevesEssai {
    TRequetesCacheOccupation *C = nullptr;
    const TypeDomaine Dix = Semaines(1, 10);

    void SetUp() override {
        TElevesEssai::SetUp();
        Base->GrilleDemiPensionEssai();
        ASSERT_EQ(Base->ParametresGrille->GetPlacesParJour(), 4u);
        ASSERT_EQ(Base->ParametresGrille->GetJoursOuvresParCycle(), 2u);
        ASSERT_EQ(Base->ParametresGrille->GetPlacesParCycle(), 8u);
        C = Base->RequetesCacheOccupation;
        DemiPension(A, 0);
        DemiPension(A, 1);
        DemiPension(B, 0);
    }
    void DemiPension(uint32_t AClasse, int32_t AJour) {
        uint32_t jour = Base->XiJourDeCycle->NumeroDIndice(AJour);
        if (!jour)
            jour = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AJour, true, {}, false, {}});
        Base->XiRelationRessourceJourDemiPension->Creer(
            TypeRelationRessourceJourDemiPension{0, GR::Classe, AClasse, jour});
    }
    // A placed course of AGenre's resource at APlace for ADuree places, over weeks 1-10.
    uint32_t Cours(GR AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree = 1,
                   TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = Pose;
        r.DomaineCours = Dix;
        r.Parente = AParente;
        r.NumeroCoursPere = APere;
        const uint32_t n = Base->XiCours->Creer(r);
        if (ARessource) {
            TypeRelationCoursRessource l;
            Base->XiRelationCoursRessource->ValeursParDefautDe(l);
            l.NumeroCours = n;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            Base->XiRelationCoursRessource->Creer(l);
        }
        return n;
    }
    void Deplacer(uint32_t ACours, uint32_t APlace) {
        C->EnleverCours(ACours, Dix);
        TypeCours r = *Base->XiCours->GetArticleExistant(ACours);
        r.Place = APlace;
        Base->XiCours->Modifier(ACours, r);
        C->AjouterCours(ACours, Dix);
    }
    TypeComptagesDemiPension Compter(TypeDomaine ADomaine, uint32_t AExclu = 0) {
        TypeComptagesDemiPension r;
        return C->OccupationDemiPension(r, ADomaine, AExclu);
    }
    // The count of a cache made now over the same tables.
    TypeComptagesDemiPension Frais(TypeDomaine ADomaine, uint32_t AExclu = 0) {
        const TPtr<TRequetesCacheOccupation> frais = Creer<TRequetesCacheOccupation>(
            *Base->ParametresGrille, *Base->XiProfesseur, *Base->XiClasse, *Base->XiPartieDeClasse,
            *Base->XiSalle, *Base->XiCours, *Base->XiRelationCoursRessource,
            *Base->RequetesContraintes, *Base->RequetesDomaines, *Base->RequetesRessource);
        TypeComptagesDemiPension r;
        return frais->OccupationDemiPension(r, ADomaine, AExclu);
    }
    // The counts straight from the tables, course by course, without any map: the weeks
    // each class or part has a lesson at each place of the window, then the services free
    // for the class and all its parts.
    TypeComptagesDemiPension Brut(TypeDomaine ADomaine, uint32_t AExclu = 0) {
        TParametresGrille &g = *Base->ParametresGrille;
        TypeDemiPension dp;
        g.GetDemiPension(dp);
        const uint32_t n = g.GetPlacesParJour();
        const auto place = [](const TypeCours &c) { return c.Etat == Impose || c.Etat == Pose; };
        QSet<uint32_t> exclus;
        if (const TypeCours *c = Base->XiCours->Get(AExclu);
            c && place(*c) && c->StatutCours == EnseignementNormal) {
            exclus.insert(AExclu);
            if (c->Parente == CoursPere)
                for (const uint32_t f : Base->XiCours->CoursFilsDe(AExclu)) exclus.insert(f);
        }
        // (genre, number, day, place within the day) -> weeks
        std::map<std::tuple<GR, uint32_t, uint32_t, uint32_t>, TypeDomaine> occupe;
        for (const uint32_t l : Base->XiRelationCoursRessource->TousLesNumeros()) {
            const TypeRelationCoursRessource &r = *Base->XiRelationCoursRessource->Get(l);
            if (r.GenreRessource != GR::Classe && r.GenreRessource != GR::PartieDivision) continue;
            const TypeCours &c = *Base->XiCours->Get(r.NumeroCours);
            if (!place(c) || c.Parente == CoursPere || c.StatutCours != EnseignementNormal ||
                exclus.contains(r.NumeroCours))
                continue;
            const uint32_t debut = Base->XiCours->GetPlace(r.NumeroCours), jour = debut / n;
            if (!Base->RequetesContraintes->EstJourDemiPension(int32_t(jour), r.GenreRessource,
                                                               r.NumeroRessource))
                continue;
            for (uint32_t q = debut % n; q < debut % n + c.Duree; ++q)
                if (q >= dp.FDebutDemiPension && q < dp.FFinDemiPension)
                    occupe[{r.GenreRessource, r.NumeroRessource, jour, q}].AjouterDomaine(
                        c.DomaineCours * r.DomaineRelation * ADomaine);
        }
        TypeComptagesDemiPension resultat{};
        for (const uint32_t classe : Base->XiClasse->TousLesNumeros()) {
            if (classe == Base->XiClasse->NumeroClasseVide()) continue;
            QList<std::pair<GR, uint32_t>> ressources{{GR::Classe, classe}};
            for (const uint32_t p : Base->XiPartieDeClasse->PartiesDeLaClasse(classe))
                ressources.append({GR::PartieDivision, p});
            for (uint32_t jour = 0; jour < g.GetJoursOuvresParCycle() && jour < 21; ++jour)
                for (const int32_t w : (ADomaine * Semaines(1, 62)).ToDynArray()) {
                    int libres = 0, service = -1;
                    for (int s = 0; s < NombreServicesDemiPension; ++s) {
                        const TypeServiceDemiPension &sv = dp.FServices[size_t(s)];
                        bool libre = sv.FServiceActif;
                        for (uint32_t q = sv.FDebutService; libre && q < sv.FFinService; ++q)
                            for (const auto &[genre, numero] : ressources) {
                                const auto it = occupe.find({genre, numero, jour, q});
                                if (it != occupe.end() && it->second.Contient(uint32_t(w)))
                                    libre = false;
                            }
                        if (libre) {
                            ++libres;
                            service = s;
                        }
                    }
                    if (libres == 1) ++resultat[size_t(service)][size_t(w - 1)][jour];
                }
        }
        return resultat;
    }
    // Every map entry of the classes and parts against a fresh cache's, over the weeks the
    // maps hold.
    void VerifierCartes(const QString &AContexte) {
        const TPtr<TRequetesCacheOccupation> frais = Creer<TRequetesCacheOccupation>(
            *Base->ParametresGrille, *Base->XiProfesseur, *Base->XiClasse, *Base->XiPartieDeClasse,
            *Base->XiSalle, *Base->XiCours, *Base->XiRelationCoursRessource,
            *Base->RequetesContraintes, *Base->RequetesDomaines, *Base->RequetesRessource);
        if (!C->CartesExistent()) return;
        const TypeDomaine d = C->DomaineCalcule();
        for (uint32_t place = 0; place < 8; ++place)
            for (const TypeGenreRessourceEtNumero &r : {TypeGenreRessourceEtNumero{GR::Classe, A},
                                                        {GR::Classe, B},
                                                        {GR::PartieDivision, A1},
                                                        {GR::PartieDivision, A2},
                                                        {GR::PartieDivision, B1},
                                                        {GR::PartieDivision, B2}})
                ASSERT_EQ(C->OccupationALaPlace(place, r, d),
                          frais->OccupationALaPlace(place, r, d))
                    << AContexte.toStdString() << " place " << place << " ressource " << r.Numero;
    }
    // The weeks of ADomaine alone: the others hold whatever an earlier count left.
    static TypeComptagesDemiPension Restreint(TypeComptagesDemiPension AComptages,
                                              TypeDomaine ADomaine) {
        for (auto &service : AComptages)
            for (size_t w = 0; w < service.size(); ++w)
                if (!ADomaine.Contient(uint32_t(w + 1))) service[w].fill(0);
        return AComptages;
    }
    // [service][day] of week 1, which every case shares with weeks 2 to 10.
    static QList<QList<uint32_t>> Semaine1(const TypeComptagesDemiPension &AComptages) {
        QList<QList<uint32_t>> r;
        for (int s = 0; s < 2; ++s) r.append({AComptages[s][0][0], AComptages[s][0][1]});
        return r;
    }
};

} // namespace

// Which lessons take a class's service: its own and its parts', inside the window, on its
// half-board days, a father through its children only; a course of duration 0 nothing.
TEST_F(TCacheOccupationEssai, LeconsComptees) {
    const struct {
        const char *nom;
        std::function<void(TCacheOccupationEssai &)> lecons;
        QList<QList<uint32_t>> attendu; // [service][day]
    } cas[] = {
        {"aucune leçon", [](auto &) {}, {{0, 0}, {0, 0}}},
        {"6A occupée aux deux services",
         [](auto &t) {
             t.Cours(GR::Classe, t.A, 1);
             t.Cours(GR::Classe, t.A, 2);
         },
         {{0, 0}, {0, 0}}},
        {"6B libre au service 1 seulement",
         [](auto &t) { t.Cours(GR::Classe, t.B, 1); },
         {{0, 0}, {1, 0}}},
        {"une partie bloque sa classe",
         [](auto &t) { t.Cours(GR::PartieDivision, t.A1, 2); },
         {{1, 0}, {0, 0}}},
        {"6B sans demi-pension le jour 1",
         [](auto &t) { t.Cours(GR::Classe, t.B, 5); },
         {{0, 0}, {0, 0}}},
        {"6A le jour 1", [](auto &t) { t.Cours(GR::Classe, t.A, 6); }, {{0, 1}, {0, 0}}},
        {"commencée avant la fenêtre",
         [](auto &t) { t.Cours(GR::Classe, t.A, 0, 2); },
         {{0, 0}, {1, 0}}},
        {"finie avant la fenêtre", [](auto &t) { t.Cours(GR::Classe, t.A, 0); }, {{0, 0}, {0, 0}}},
        {"après la fenêtre", [](auto &t) { t.Cours(GR::Classe, t.A, 3); }, {{0, 0}, {0, 0}}},
        {"un père par ses fils",
         [](auto &t) {
             const uint32_t pere = t.Cours(GR::Classe, t.A, 1, 1, CoursPere);
             t.Cours(GR::Classe, t.A, 1, 1, CoursFils, pere);
         },
         {{1, 0}, {0, 0}}},
        {"durée nulle",
         [](auto &t) {
             t.Cours(GR::Classe, t.A, 1);
             t.Cours(GR::Classe, t.A, 0, 0);
         },
         {{0, 0}, {1, 0}}},
    };
    for (const auto &c : cas) {
        FaireEtAnnuler(*Base, [&] {
            c.lecons(*this);
            C->Invalider();
            const TypeComptagesDemiPension r = Compter(Dix);
            EXPECT_EQ(Semaine1(r), c.attendu) << c.nom;
            EXPECT_EQ(r[0][9], r[0][0]) << c.nom;
            EXPECT_EQ(r[1][10][0], 0u) << c.nom;
        });
    }
}

// The excluded course is out of one count and back in the maps after it; a second count
// with the same course recounts nothing; moves, Invalider and a wider domain give a fresh
// cache's counts.
TEST_F(TCacheOccupationEssai, ExclusionEtPeremption) {
    const uint32_t a1 = Cours(GR::Classe, A, 1);
    const uint32_t b2 = Cours(GR::Classe, B, 2);
    Cours(GR::PartieDivision, A1, 6);
    EXPECT_EQ(Semaine1(Compter(Dix)), (QList<QList<uint32_t>>{{1, 1}, {1, 0}}));
    const TypeComptagesDemiPension sansA1 = Compter(Dix, a1);
    EXPECT_EQ(Semaine1(sansA1), (QList<QList<uint32_t>>{{1, 1}, {0, 0}}));
    EXPECT_EQ(C->JoursARecalculer(), 0u);
    EXPECT_TRUE(C->SemainesARecalculer().EstVide());
    EXPECT_EQ(Compter(Dix, a1), sansA1);
    EXPECT_EQ(C->OccupationALaPlace(1, {GR::Classe, A}, Dix), Dix);
    EXPECT_EQ(Compter(Dix, b2), Frais(Dix, b2));

    Deplacer(a1, 2);
    EXPECT_EQ(C->JoursARecalculer(), 1u);
    EXPECT_EQ(Compter(Dix, b2), Frais(Dix, b2));
    C->Invalider();
    EXPECT_FALSE(C->CartesExistent());
    EXPECT_EQ(Compter(Dix), Frais(Dix));
    EXPECT_TRUE(C->CartesExistent());

    // Weeks never counted are counted whole; stale weeks outside the asked ones leave the
    // counted weeks.
    C->Invalider();
    Compter(Semaines(1, 5));
    EXPECT_EQ(Compter(Semaines(1, 10)), Frais(Semaines(1, 10)));
    Deplacer(a1, 1);
    Compter(Semaines(1, 2));
    EXPECT_EQ(Compter(Dix), Frais(Dix));
    EXPECT_EQ(Restreint(Compter(Semaines(3, 4), b2), Semaines(3, 4)), Frais(Semaines(3, 4), b2));
}

// A grid of another size than the maps' forgets them before any lookup.
TEST_F(TCacheOccupationEssai, GrilleElargie) {
    Cours(GR::Classe, A, 1);
    Cours(GR::Classe, B, 6);
    Compter(Dix);
    Base->ParametresGrille->SetSequencesParJour(5);
    Cours(GR::Classe, B, 8);
    EXPECT_EQ(Compter(Dix), Frais(Dix));
}

// A change of the half-board days or of the cycle days forgets the maps, so that the
// next count is a fresh cache's; a freed cache stops listening.
TEST_F(TCacheOccupationEssai, ChangementsDesJours) {
    Cours(GR::Classe, B, 5);
    EXPECT_EQ(Semaine1(Compter(Dix)), (QList<QList<uint32_t>>{{0, 0}, {0, 0}}));
    DemiPension(B, 1);
    EXPECT_FALSE(C->CartesExistent());
    EXPECT_EQ(Semaine1(Compter(Dix)), (QList<QList<uint32_t>>{{0, 0}, {0, 1}}));
    const TCardinalDynArray lignes =
        Base->XiRelationRessourceJourDemiPension->RelationsDeRessource(B, GR::Classe);
    ASSERT_EQ(lignes.size(), 2);
    Base->XiRelationRessourceJourDemiPension->Supprimer(TCardinalDynArray{lignes.last()});
    EXPECT_EQ(Compter(Dix), Frais(Dix));
    EXPECT_EQ(Semaine1(Compter(Dix)), (QList<QList<uint32_t>>{{0, 0}, {0, 0}}));
    Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 5, true, {}, false, {}});
    EXPECT_FALSE(C->CartesExistent());

    const int32_t abonnes = Base->Publisher().NombreAbonnesTable(*Base->XiJourDeCycle);
    TPtr<TRequetesCacheOccupation> autre = Creer<TRequetesCacheOccupation>(
        *Base->ParametresGrille, *Base->XiProfesseur, *Base->XiClasse, *Base->XiPartieDeClasse,
        *Base->XiSalle, *Base->XiCours, *Base->XiRelationCoursRessource, *Base->RequetesContraintes,
        *Base->RequetesDomaines, *Base->RequetesRessource);
    autre->EcouterTables(Base->Publisher(), *Base->XiRelationRessourceJourDemiPension,
                         *Base->XiJourDeCycle);
    EXPECT_EQ(Base->Publisher().NombreAbonnesTable(*Base->XiJourDeCycle), abonnes + 1);
    autre = nullptr;
    EXPECT_EQ(Base->Publisher().NombreAbonnesTable(*Base->XiJourDeCycle), abonnes);

    // A half-board setting of the grid forgets the maps too (and no longer reaches the
    // cache just destroyed).
    TParametresGrille &grille = *Base->ParametresGrille;
    const TypeComptagesDemiPension avant = Compter(Dix);
    ASSERT_TRUE(C->CartesExistent());
    grille.SetServiceDemiPensionActif(1, false);
    EXPECT_FALSE(C->CartesExistent());
    EXPECT_EQ(Compter(Dix), Frais(Dix));
    grille.SetServiceDemiPensionActif(1, true);
    EXPECT_FALSE(C->CartesExistent());
    EXPECT_EQ(Compter(Dix), avant);
    grille.SetFinDemiPension(grille.GetFinDemiPension() + 1);
    EXPECT_FALSE(C->CartesExistent());
    EXPECT_EQ(Compter(Dix), Frais(Dix));
}

// Moves inside transactions: a rollback, and a committed inner level whose outer level
// rolls back, give the count of before.
TEST_F(TCacheOccupationEssai, Transactions) {
    const uint32_t a1 = Cours(GR::Classe, A, 1);
    Cours(GR::Classe, B, 2);
    const TypeComptagesDemiPension avant = Compter(Dix);
    FaireEtAnnuler(*Base, [&] {
        Deplacer(a1, 2);
        EXPECT_NE(Compter(Dix), avant);
    });
    EXPECT_EQ(Compter(Dix), avant);
    FaireEtAnnuler(*Base, [&] {
        Base->FaireEnTransaction([&] {
            Deplacer(a1, 6);
            C->Recalculer(Semaines(11, 12));
            Compter(Dix, a1);
        });
        EXPECT_NE(Compter(Dix), avant);
        EXPECT_NE(C->InfosRollback(), nullptr);
    });
    EXPECT_EQ(C->InfosRollback(), nullptr);
    EXPECT_EQ(Compter(Dix), avant);
}

// A rolled-back level undoes its own map changes: the maps stay, hold the weeks they held,
// and only the touched days recount. A level that saw the maps forgotten cannot undo, and
// its rollback leaves everything stale.
TEST_F(TCacheOccupationEssai, RollbackDefaitLesCartes) {
    const uint32_t a1 = Cours(GR::Classe, A, 1);
    const uint32_t b2 = Cours(GR::Classe, B, 2);
    Cours(GR::PartieDivision, A1, 6);
    const TypeComptagesDemiPension avant = Compter(Dix, b2);
    const TypeDomaine domaine = C->DomaineCalcule();
    ASSERT_EQ(domaine, Dix);

    const struct {
        const char *nom;
        std::function<void(TCacheOccupationEssai &)> niveau;
        bool defaisable;
    } cas[] = {
        {"un déplacement", [&](auto &t) { t.Deplacer(a1, 2); }, true},
        {"compté dans le niveau",
         [&](auto &t) {
             t.Deplacer(a1, 6);
             t.Compter(Semaines(1, 12), a1);
         },
         true},
        {"un niveau interne validé",
         [&](auto &t) {
             t.Deplacer(b2, 5);
             t.Base->FaireEnTransaction([&] {
                 t.Deplacer(a1, 2);
                 t.C->Recalculer(Semaines(11, 14));
                 t.Deplacer(b2, 1);
             });
         },
         true},
        {"un niveau interne annulé",
         [&](auto &t) {
             t.Deplacer(a1, 2);
             FaireEtAnnuler(*t.Base, [&] { t.Deplacer(a1, 5); });
             EXPECT_EQ(t.C->OccupationALaPlace(2, {GR::Classe, t.A}, t.Dix), t.Dix);
             EXPECT_TRUE(t.C->OccupationALaPlace(5, {GR::Classe, t.A}, t.Dix).EstVide());
         },
         true},
        {"cartes oubliées",
         [&](auto &t) {
             t.Deplacer(a1, 2);
             t.Base->FaireEnTransaction([&] { t.C->Invalider(); });
             t.Deplacer(b2, 6);
         },
         false},
    };
    for (const auto &c : cas) {
        FaireEtAnnuler(*Base, [&] {
            c.niveau(*this);
            ASSERT_NE(C->InfosRollback(), nullptr);
            EXPECT_EQ(C->InfosRollback()->Defaisable(), c.defaisable) << c.nom;
        });
        if (c.defaisable) {
            EXPECT_TRUE(C->CartesExistent()) << c.nom;
            EXPECT_EQ(C->DomaineCalcule(), domaine) << c.nom;
        }
        VerifierCartes(QString::fromUtf8(c.nom));
        EXPECT_EQ(Compter(Dix, b2), avant) << c.nom;
        EXPECT_EQ(C->DomaineCalcule(), domaine) << c.nom;
    }

    // The undone move makes stale its own day alone; the counts of the other day stay.
    FaireEtAnnuler(*Base, [&] { Deplacer(a1, 2); });
    EXPECT_FALSE(C->ToutARecalculer());
    EXPECT_EQ(C->JoursARecalculer(), 1u);
    EXPECT_EQ(C->SemainesARecalculer(), Dix);
    EXPECT_EQ(Compter(Dix, b2), avant);
}

// Two courses of one class on one place and week: the class stays taken there while either
// stands, whether the other moves away or is left out of the count.
TEST_F(TCacheOccupationEssai, CoursEnConflit) {
    const uint32_t premier = Cours(GR::Classe, B, 1);
    const uint32_t second = Cours(GR::Classe, B, 1);
    // 6B free at service 1 only, on day 0.
    const QList<QList<uint32_t>> service1{{0, 0}, {1, 0}}, aucun{{0, 0}, {0, 0}};
    EXPECT_EQ(Semaine1(Compter(Dix)), service1);
    EXPECT_EQ(Semaine1(Compter(Dix, premier)), service1);
    EXPECT_EQ(C->OccupationALaPlace(1, {GR::Classe, B}, Dix), Dix);
    Deplacer(premier, 3);
    EXPECT_EQ(Semaine1(Compter(Dix)), service1);
    EXPECT_EQ(C->OccupationALaPlace(1, {GR::Classe, B}, Dix), Dix);
    // Both away: 6B is free at both services, so neither is imposed.
    Deplacer(second, 3);
    EXPECT_EQ(Semaine1(Compter(Dix)), aucun);
    EXPECT_TRUE(C->OccupationALaPlace(1, {GR::Classe, B}, Dix).EstVide());
    FaireEtAnnuler(*Base, [&] {
        Deplacer(premier, 1);
        Deplacer(second, 1);
        Deplacer(premier, 2);
        EXPECT_EQ(Semaine1(Compter(Dix)), aucun);
        EXPECT_EQ(Semaine1(Compter(Dix, premier)), service1);
    });
    EXPECT_EQ(Semaine1(Compter(Dix)), aucun);
    EXPECT_EQ(Compter(Dix), Brut(Dix));
}

// Any sequence of moves, excluded courses, recalculations, commits and rollbacks leaves
// the counts taken straight from the tables, also when courses of one class or part share
// a place and a week.
TEST_F(TCacheOccupationEssai, SequencesAleatoires) {
    TCardinalDynArray cours;
    for (const auto &[genre, ressource, place] : {std::tuple{GR::Classe, A, 1u},
                                                  {GR::Classe, B, 2u},
                                                  {GR::PartieDivision, A1, 6u},
                                                  {GR::PartieDivision, B2, 1u},
                                                  {GR::PartieDivision, A2, 5u},
                                                  {GR::Classe, A, 1u},
                                                  {GR::PartieDivision, B2, 1u},
                                                  {GR::Classe, B, 2u}})
        cours.append(Cours(genre, ressource, place));
    // Conflicts on some weeks only.
    for (const qsizetype k : {5, 7}) {
        TypeCours r = *Base->XiCours->GetArticleExistant(cours[k]);
        r.DomaineCours = Semaines(3, 7);
        Base->XiCours->Modifier(cours[k], r);
    }
    const uint32_t nombre = uint32_t(cours.size());
    std::mt19937 alea(46);
    auto tirer = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    // Each open level with the maps' weeks at its opening, and whether the maps were
    // forgotten since.
    struct TNiveau {
        TPtr<ITransactionBase> Transaction;
        TypeDomaine Domaine;
        bool Oublie = false;
    };
    std::vector<TNiveau> niveaux;
    QStringList journal;
    for (int etape = 0; etape < 400; ++etape) {
        switch (tirer(7)) {
        case 0:
            niveaux.push_back({Base->DebuterTransaction(false), C->DomaineCalcule()});
            journal << u"debut"_s;
            break;
        case 1:
            if (!niveaux.empty()) {
                const bool commit = tirer(2);
                const TNiveau niveau = niveaux.back();
                niveaux.pop_back();
                commit ? niveau.Transaction->Commit() : niveau.Transaction->Rollback();
                journal << (commit ? u"commit"_s : u"rollback"_s);
                if (!commit) {
                    if (!niveau.Oublie) {
                        ASSERT_EQ(C->DomaineCalcule(), niveau.Domaine)
                            << journal.join(u"; "_s).toStdString();
                    }
                    VerifierCartes(journal.join(u"; "_s));
                }
            }
            break;

        case 2: {
            const uint32_t d = 1 + tirer(10);
            C->Recalculer(Semaines(d, 10));
            journal << u"recalculer %1"_s.arg(d);
            break;
        }
        case 6:
            if (tirer(4) == 0) {
                C->Invalider();
                for (TNiveau &n : niveaux) n.Oublie = true;
                journal << u"invalider"_s;
                break;
            }
            [[fallthrough]];
        default: {
            const uint32_t c = cours[qsizetype(tirer(nombre))], p = tirer(8);
            Deplacer(c, p);
            journal << u"deplacer %1 %2"_s.arg(c).arg(p);
            break;
        }
        }
        const uint32_t exclu = tirer(3) ? 0 : cours[qsizetype(tirer(nombre))];
        const TypeDomaine semaines = Semaines(1 + tirer(3), 8 + tirer(3));
        journal << u"compter %1 %2"_s.arg(exclu).arg(semaines.ToString());
        ASSERT_EQ(Restreint(Compter(semaines, exclu), semaines), Brut(semaines, exclu))
            << journal.join(u"; "_s).toStdString();
    }
    while (!niveaux.empty()) {
        niveaux.back().Transaction->Rollback();
        niveaux.pop_back();
    }
    EXPECT_EQ(Compter(Dix), Brut(Dix));
}

// The weeks declared go stale, and so do the counts of the open level.
TEST_F(TCacheOccupationEssai, DeclarerRecalculDomaine) {
    Cours(GR::Classe, A, 1);
    Compter(Dix);
    FaireEtAnnuler(*Base, [&] {
        C->DeclarerRecalculDomaine(Semaines(2, 3));
        EXPECT_TRUE(Semaines(2, 3) <= C->SemainesARecalculer());
        ASSERT_NE(C->InfosRollback(), nullptr);
        EXPECT_TRUE(Semaines(2, 3) <= C->InfosRollback()->SemainesRecalculees());
    });
}

#include "services/substituts/CorrectionCoursEssai.h"
#include "services/support/InstantaneBase.h"

#include "services/cours/ServiceCoursDirect.h"

#include "services/socle/RefusServices.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "core/services/Resultat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

struct RessourcesSubstitut : TEssaiSubstitutionCorrigee {
    uint32_t Durand = 0;
    void SetUp() override {
        TEssaiSubstitutionCorrigee::SetUp();
        // The compaction lock the changes take and give back.
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        Durand = Prof(QStringLiteral("Durand"));
    }
    TypeDomaine DomaineDe(uint32_t ACours) const {
        const TypeCours *c = Base->XiCours->Get(ACours);
        return c ? c->DomaineCours : TypeDomaine();
    }
    TCardinalDynArray Tries(TCardinalDynArray A) const {
        std::sort(A.begin(), A.end());
        return A;
    }
    int TemporairesRestants() const {
        int n = 0;
        for (const uint32_t c : Base->XiCours->TousLesNumeros())
            if (EstCoursTemporaire(*Base, c)) ++n;
        for (const uint32_t r : Base->XiRelationCoursRessource->TousLesNumeros())
            if (r >= IdentTemporaireMin) ++n;
        return n;
    }
};

// The core: the copy over the weeks with its resources changed is posed at the place asked;
// the normal course keeps its own timetable and is replaced over those weeks; a substitute
// copied gives the weeks up. No temporary row is left.
TEST_F(RessourcesSubstitut, ModifierRessourceSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const TypeDomaine semaines = Cycles({4, 5});

    const uint32_t s =
        Service->ModifierRessourceSubstitut(normal, G::Professeur, Professeur, Durand, false, 0,
                                            semaines, semaines, 2, 0, cForcerNon, {});
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Lire(s).StatutCours, EnseignementRemplacement);
    EXPECT_EQ(Lire(s).DomaineCours, semaines);
    EXPECT_EQ(Base->XiCours->GetPlace(s), 2u);
    EXPECT_EQ(Lire(s).Duree, Lire(normal).Duree);
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Durand});
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursNormalDuSubstitut(s), normal);
    EXPECT_EQ(Ressources(normal, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(TemporairesRestants(), 0);

    // The substitute itself over one of its weeks, neither resource named: only re-posed,
    // longer and elsewhere; it keeps its other week.
    const auto avant = CoursReels();
    const uint32_t t = Service->ModifierRessourceSubstitut(
        s, G::Groupe, 0, 0, false, 0, Cycles({5}), Cycles({5}), 4, 2, cForcerNon, {});
    ASSERT_NE(t, 0u);
    EXPECT_EQ(t, Nouveau(avant));
    EXPECT_EQ(Base->XiCours->GetPlace(t), 4u);
    EXPECT_EQ(Lire(t).Duree, 2u);
    EXPECT_EQ(Lire(t).DomaineCours, Cycles({5}));
    EXPECT_EQ(Ressources(t, G::Professeur), TCardinalDynArray{Durand});
    EXPECT_EQ(DomaineDe(s), Cycles({4}));
    EXPECT_EQ(TemporairesRestants(), 0);
}

// The rooms: replaced by another, or removed without replacement.
TEST_F(RessourcesSubstitut, ModifierRessourceSubstitutSalles) {
    const uint32_t a101 = Salle(QStringLiteral("A101"));
    const uint32_t b202 = Salle(QStringLiteral("B202"));
    const struct {
        const char *Cas;
        uint32_t Remplacante;
        TCardinalDynArray Attendu;
    } cas[] = {{"remplacée", b202, {b202}}, {"enlevée", 0, {}}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t normal = Placer(EnseignementNormal, c.Remplacante ? 0 : 2, Toutes);
        Lier(normal, G::Salle, a101);
        const uint32_t s = Service->ModifierRessourceSubstitut(
            normal, G::Groupe, 0, 0, true, c.Remplacante, Cycles({4}), Cycles({4}),
            Base->XiCours->GetPlace(normal), 0, cForcerNon, {});
        ASSERT_NE(s, 0u);
        EXPECT_EQ(Ressources(s, G::Salle), c.Attendu);
        EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Professeur});
        EXPECT_EQ(Ressources(normal, G::Salle), TCardinalDynArray{a101});
    }
}

// The two refusals with no course in the way: the replacing teacher already in the course,
// or absent at the place. Nothing changes and the temporary course goes with its rows.
TEST_F(RessourcesSubstitut, ModifierRessourceSubstitutRefus) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Professeur, Durand);
    const uint32_t seul = Placer(EnseignementNormal, 3, Toutes);
    const uint32_t absent = Prof(QStringLiteral("Petit"));
    // Petit is away on week 4 from the first place to the tenth.
    AbsenceDuProfesseur(0, 4, 10, 4, absent);
    const struct {
        const char *Cas;
        uint32_t Cours, Remplace, Remplacant;
        TypeObstacleSuperposition Obstacle;
    } cas[] = {
        {"déjà dans le cours", normal, Professeur, Durand, rasRessourceDejaDansCours},
        {"absent", seul, Professeur, absent, rasRessourceAbsente},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        try {
            Service->ModifierRessourceSubstitut(c.Cours, G::Professeur, c.Remplace, c.Remplacant,
                                                false, 0, Cycles({4}), Cycles({4}),
                                                Base->XiCours->GetPlace(c.Cours), 0, cForcerNon,
                                                {cConserverPrecisionDroit});
            ADD_FAILURE();
        } catch (const EErreurPoseSubstitutFairePlace &e) {
            EXPECT_TRUE(e.Obstacles().Contient(c.Obstacle));
            EXPECT_TRUE(e.CoursGenants().isEmpty());
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
        EXPECT_EQ(TemporairesRestants(), 0);
        EXPECT_EQ(Compteur().Compteur(), 0);
    }
}

// Another teacher of the course absent at the place is simply left out of the substitute.
TEST_F(RessourcesSubstitut, ModifierRessourceSubstitutSansLAutreAbsent) {
    const uint32_t absent = Prof(QStringLiteral("Petit"));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Professeur, absent);
    AbsenceDuProfesseur(0, 4, 10, 4, absent);
    const uint32_t s =
        Service->ModifierRessourceSubstitut(normal, G::Professeur, Professeur, Durand, false, 0,
                                            Cycles({4}), Cycles({4}), 0, 0, cForcerNon, {});
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Durand});
}

// Merging: a substitute of the same course with the same resources that ends where the new
// one starts on the same day is absorbed; the new one starts at its place and lasts both.
TEST_F(RessourcesSubstitut, ModifierRessourceSubstitutFusionne) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t voisin =
        Service->ModifierRessourceSubstitut(normal, G::Professeur, Professeur, Durand, false, 0,
                                            Cycles({4}), Cycles({4}), 2, 0, cForcerNon, {});
    ASSERT_NE(voisin, 0u);
    const uint32_t s = Service->ModifierRessourceSubstitut(
        normal, G::Professeur, Professeur, Durand, false, 0, Cycles({4}), Cycles({4}), 3, 0,
        cForcerNon, {cFusionnerSubstitutsContigus});
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Base->XiCours->GetPlace(s), 2u);
    EXPECT_EQ(Lire(s).Duree, 2u);
    // One substitute is left on the week: the neighbour gave its weeks up to it.
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursSubstitutsDe(normal, Cycles({4}), false),
              TCardinalDynArray{s});
    EXPECT_EQ(TemporairesRestants(), 0);
}

// Several resources removed one after the other: the second removal works on the course the
// first posed.
TEST_F(RessourcesSubstitut, SupprimerRessourcesSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Professeur, Durand);
    const uint32_t a101 = Salle(QStringLiteral("A101"));
    Lier(normal, G::Salle, a101);
    const uint32_t retires[] = {Professeur, Durand};
    const auto avant = CoursReels();
    Service->SupprimerRessourcesSubstitut(normal, G::Professeur, retires, Cycles({4}), cForcerNon,
                                          {cAutoriserEnleverDerniereRessource});
    const uint32_t s = Nouveau(avant);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(DomaineDe(s), Cycles({4}));
    EXPECT_TRUE(Ressources(s, G::Professeur).isEmpty());
    EXPECT_EQ(Ressources(s, G::Salle), TCardinalDynArray{a101});
    EXPECT_EQ(CoursReels().size(), avant.size() + 1);
}

// The pupils of one course join another: a substitute of the target with its own resources
// and the source's group over the weeks.
TEST_F(RessourcesSubstitut, TransfererElevesVersCours) {
    const uint32_t classe = Classe(QStringLiteral("6A"));
    const uint32_t source = Placer(EnseignementNormal, 0, Toutes);
    Lier(source, G::Classe, classe);
    const uint32_t cible = Placer(EnseignementNormal, 1, Toutes, Durand);
    const uint32_t s = Service->TransfererElevesVersCours(source, cible, Cycles({4}), Cycles({4}),
                                                          false, 0, cForcerCyclesSaufVerrouilles);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Base->XiCours->GetPlace(s), 1u);
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Durand});
    EXPECT_EQ(Ressources(s, G::Classe), TCardinalDynArray{classe});
    EXPECT_EQ(Ressources(cible, G::Classe), TCardinalDynArray{});
    // The target gives its place up over the week, the source its week.
    EXPECT_EQ(AnnuleePour(cible), Cycles({4}));
    EXPECT_EQ(TemporairesRestants(), 0);
}

// Durations over sessions: a session re-posed at its place with the new length, one already
// that long unchanged and counted a success, a missing course an error in neither list.
TEST_F(RessourcesSubstitut, ModifierDureeSeances) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t long2 = Placer(EnseignementNormal, 3, Toutes, Durand);
    Modifier(long2, [](TypeCours &c) { c.Duree = 2; });
    const TypeCardinalDomaineDynArray seances{TypeCardinalDomaine::Create(normal, Cycles({4})),
                                              TypeCardinalDomaine::Create(long2, Cycles({4})),
                                              TypeCardinalDomaine::Create(9999, Cycles({4}))};
    TypeCardinalDomaineDynArray resultat, echecs;
    const TPtr<IResultat> r =
        Service->ModifierDureeSeances(seances, 2, resultat, echecs, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(echecs.isEmpty());
    ASSERT_EQ(resultat.size(), 2);
    EXPECT_NE(resultat[0].Numero, normal);
    EXPECT_EQ(resultat[0].Domaine, Cycles({4}));
    EXPECT_EQ(Lire(resultat[0].Numero).Duree, 2u);
    EXPECT_EQ(Base->XiCours->GetPlace(resultat[0].Numero), 0u);
    EXPECT_EQ(Lire(normal).Duree, 1u);
    EXPECT_EQ(resultat[1], seances[1]);
    EXPECT_EQ(TemporairesRestants(), 0);
}

// Resources over sessions: the teacher removed over two weeks of a substitute gives a new
// substitute of those weeks, the old one keeping the others; two resources of one course,
// the second removed from the substitute the first made; a session holding none of them
// needed nothing and succeeds unchanged.
TEST_F(RessourcesSubstitut, SupprimerRessourcesSeances) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s =
        Service->ModifierRessourceSubstitut(normal, G::Groupe, 0, 0, false, 0, Cycles({4, 5, 6}),
                                            Cycles({4, 5, 6}), 2, 0, cForcerNon, {});
    ASSERT_NE(s, 0u);
    Lier(s, G::Professeur, Durand);
    TypeCardinalDomaineDynArray resultat, echecs;
    EXPECT_FALSE(Service->SupprimerRessourceSubstitutSeances(
        {TypeCardinalDomaine::Create(s, Cycles({4, 5}))}, G::Professeur, Durand, cForcerNon,
        resultat, echecs, OOT_ContinuerSiErreur));
    ASSERT_EQ(resultat.size(), 1);
    EXPECT_TRUE(echecs.isEmpty());
    const uint32_t sans = resultat[0].Numero;
    EXPECT_NE(sans, s);
    EXPECT_EQ(resultat[0].Domaine, Cycles({4, 5}));
    EXPECT_EQ(Ressources(sans, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(DomaineDe(s), Cycles({6}));

    const uint32_t deux = Placer(EnseignementNormal, 4, Toutes, Durand);
    // A room, so that the course is not left without any resource.
    Lier(deux, G::Salle, Salle(QStringLiteral("A101")));
    Lier(deux, G::Professeur, Prof(QStringLiteral("Petit")));
    const uint32_t autre = Placer(EnseignementNormal, 5, Toutes, Prof(QStringLiteral("Leroy")));
    const uint32_t petit = Ressources(deux, G::Professeur).last();
    const uint32_t retires[] = {Durand, petit};
    const TypeCardinalDomaineDynArray seances{TypeCardinalDomaine::Create(deux, Cycles({4})),
                                              TypeCardinalDomaine::Create(autre, Cycles({4}))};
    EXPECT_TRUE(Service->SupprimerRessourcesSubstitutSeances(seances, G::Professeur, retires,
                                                             cForcerNon, resultat, echecs));
    EXPECT_TRUE(echecs.isEmpty());
    ASSERT_EQ(resultat.size(), 2);
    EXPECT_NE(resultat[0].Numero, deux);
    EXPECT_TRUE(Ressources(resultat[0].Numero, G::Professeur).isEmpty());
    EXPECT_EQ(resultat[1], seances[1]);
    EXPECT_EQ(TemporairesRestants(), 0);
}

// Splitting a substitute of three places over a week: the piece on the first place leaves
// the rest on the next two; the piece on the last place leaves the rest at the model's place;
// the piece's soft lock goes to the rest. A piece as long as the model or longer is refused
// before anything changes.
TEST_F(RessourcesSubstitut, ScinderSubstitut) {
    const struct {
        const char *Cas;
        uint32_t Place, Piece;
        bool Verrou;
        uint32_t PlaceReste;
    } cas[] = {{"au début", 0, 0, false, 1}, {"à la fin", 4, 6, true, 4}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t normal = Placer(EnseignementNormal, c.Place, Toutes);
        Modifier(normal, [](TypeCours &r) { r.Duree = 3; });
        const uint32_t m =
            Service->ModifierRessourceSubstitut(normal, G::Groupe, 0, 0, false, 0, Cycles({4}),
                                                Cycles({4}), c.Place, 0, cForcerNon, {});
        ASSERT_NE(m, 0u);
        if (c.Verrou) Modifier(m, [](TypeCours &r) { r.VerrouSouple = true; });
        const uint32_t piece =
            Service->ScinderSubstitut(m, Cycles({4}), c.Piece, 1, cForcerCyclesSaufVerrouilles);
        ASSERT_NE(piece, 0u);
        EXPECT_EQ(Base->XiCours->GetPlace(piece), c.Piece);
        EXPECT_EQ(Lire(piece).Duree, 1u);
        TCardinalDynArray restes;
        for (const uint32_t r :
             Base->XiRelationCoursSubstitut->CoursSubstitutsDe(normal, Cycles({4}), false))
            if (r != piece) restes.append(r);
        ASSERT_EQ(restes.size(), 1);
        EXPECT_EQ(Base->XiCours->GetPlace(restes[0]), c.PlaceReste);
        EXPECT_EQ(Lire(restes[0]).Duree, 2u);
        EXPECT_EQ(Lire(restes[0]).VerrouSouple, c.Verrou);
        EXPECT_EQ(TemporairesRestants(), 0);
    }
    const uint32_t normal = Placer(EnseignementNormal, 8, Toutes);
    Modifier(normal, [](TypeCours &r) { r.Duree = 2; });
    const uint32_t m = Service->ModifierRessourceSubstitut(
        normal, G::Groupe, 0, 0, false, 0, Cycles({4}), Cycles({4}), 8, 0, cForcerNon, {});
    ASSERT_NE(m, 0u);
    for (const uint32_t duree : {2u, 3u}) {
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        try {
            Service->ScinderSubstitut(m, Cycles({4}), 8, duree, cForcerCyclesSaufVerrouilles);
            ADD_FAILURE() << duree;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur Substituts : Création de substitut "
                                                  "impossible"));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << duree;
    }
}

// Two normal courses swapped over a week: each gets a substitute at the other's place (as
// read before anything moved), their timetables untouched; a substitute swapped without its
// rooms lands without them.
TEST_F(RessourcesSubstitut, PermuterSubstituts) {
    const uint32_t a101 = Salle(QStringLiteral("A101"));
    const uint32_t source = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t cible = Placer(EnseignementNormal, 2, Toutes, Durand);
    uint32_t rs = 0, rc = 0;
    Service->PermuterSubstituts(source, cible, false, false, Cycles({4}), rs, rc);
    ASSERT_NE(rs, 0u);
    ASSERT_NE(rc, 0u);
    EXPECT_EQ(Base->XiCours->GetPlace(rs), 2u);
    EXPECT_EQ(Ressources(rs, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(Base->XiCours->GetPlace(rc), 0u);
    EXPECT_EQ(Ressources(rc, G::Professeur), TCardinalDynArray{Durand});
    EXPECT_EQ(Base->XiCours->GetPlace(source), 0u);
    EXPECT_EQ(Base->XiCours->GetPlace(cible), 2u);

    const uint32_t normal = Placer(EnseignementNormal, 5, Toutes, Prof(QStringLiteral("Leroy")));
    Lier(normal, G::Salle, a101);
    const uint32_t s = Service->ModifierRessourceSubstitut(
        normal, G::Groupe, 0, 0, false, 0, Cycles({6}), Cycles({6}), 6, 0, cForcerNon, {});
    ASSERT_NE(s, 0u);
    const uint32_t libre = Placer(EnseignementNormal, 8, Toutes, Prof(QStringLiteral("Roux")));
    Service->PermuterSubstituts(s, libre, true, false, Cycles({6}), rs, rc);
    ASSERT_NE(rs, 0u);
    EXPECT_EQ(Base->XiCours->GetPlace(rs), 8u);
    EXPECT_TRUE(Ressources(rs, G::Salle).isEmpty());
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursNormalDuSubstitut(rs), normal);
    EXPECT_EQ(TemporairesRestants(), 0);
}

// Either course missing: refused before anything changes.
TEST_F(RessourcesSubstitut, PermuterSubstitutsRefus) {
    const uint32_t source = Placer(EnseignementNormal, 0, Toutes);
    for (const auto &[a, b] : {std::pair{source, 0u}, std::pair{9999u, source}}) {
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        uint32_t rs = 7, rc = 7;
        EXPECT_THROW(Service->PermuterSubstituts(a, b, false, false, Cycles({4}), rs, rc),
                     EReferenceInvalide);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
}

// Rooms swapped with the courses at the slot: the room free, the course re-posed with it and
// nothing else changed; taken by a course at exactly the slot, the two exchange their rooms;
// taken by a course of another length, refused with nothing changed.
TEST_F(RessourcesSubstitut, PermuterSallesAvecGenantsSimples) {
    const uint32_t a101 = Salle(QStringLiteral("A101"));
    const uint32_t b202 = Salle(QStringLiteral("B202"));
    const uint32_t c303 = Salle(QStringLiteral("C303"));
    const uint32_t m = Placer(EnseignementNormal, 0, Toutes);
    Lier(m, G::Salle, a101);
    TCardinalDynArray genants{99};
    EXPECT_TRUE(Service->PermuterSallesAvecGenantsSimples(m, a101, b202, Cycles({4}), {}, genants));
    EXPECT_TRUE(genants.isEmpty());
    const TCardinalDynArray apres =
        Base->XiRelationCoursSubstitut->CoursSubstitutsDe(m, Cycles({4}), false);
    ASSERT_EQ(apres.size(), 1);
    EXPECT_EQ(Ressources(apres[0], G::Salle), TCardinalDynArray{b202});
    EXPECT_EQ(Base->XiCours->GetPlace(apres[0]), 0u);
    EXPECT_EQ(Ressources(m, G::Salle), TCardinalDynArray{a101});

    const uint32_t n = Placer(EnseignementNormal, 3, Toutes, Durand);
    Lier(n, G::Salle, a101);
    const uint32_t occupant = Placer(EnseignementNormal, 3, Toutes, Prof(QStringLiteral("Roux")));
    Lier(occupant, G::Salle, c303);
    EXPECT_TRUE(Service->PermuterSallesAvecGenantsSimples(n, a101, c303, Cycles({5}), {}, genants));
    EXPECT_EQ(genants, TCardinalDynArray{occupant});
    const TCardinalDynArray sn =
        Base->XiRelationCoursSubstitut->CoursSubstitutsDe(n, Cycles({5}), false);
    const TCardinalDynArray so =
        Base->XiRelationCoursSubstitut->CoursSubstitutsDe(occupant, Cycles({5}), false);
    ASSERT_EQ(sn.size(), 1);
    ASSERT_EQ(so.size(), 1);
    EXPECT_EQ(Ressources(sn[0], G::Salle), TCardinalDynArray{c303});
    EXPECT_EQ(Ressources(so[0], G::Salle), TCardinalDynArray{a101});

    const uint32_t p = Placer(EnseignementNormal, 6, Toutes, Prof(QStringLiteral("Leroy")));
    Lier(p, G::Salle, a101);
    const uint32_t long2 = Placer(EnseignementNormal, 6, Toutes, Prof(QStringLiteral("Petit")));
    Modifier(long2, [](TypeCours &c) { c.Duree = 2; });
    Lier(long2, G::Salle, b202);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Service->PermuterSallesAvecGenantsSimples(p, a101, b202, Cycles({4}), {}, genants);
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aucun gênant valide"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_EQ(TemporairesRestants(), 0);
}

// Replacing the teacher over a zone, by what follows: nothing, the new course cancelled over
// its whole life (0), a study hall.
TEST_F(RessourcesSubstitut, RemplacerRessource) {
    const struct {
        const char *Cas;
        TypeGenreAnnulationRemplacementProfesseur Genre;
        bool Pose, Permanence;
    } cas[] = {{"aucune", GARPAucune, true, false},
               {"annuler", GARPAnnulerCours, false, false},
               {"permanence", GARPPermanence, true, true}};
    uint32_t place = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t normal = Placer(EnseignementNormal, place, Toutes);
        const TypePlaceEtDuree zone =
            TypePlaceEtDuree::Create(place, 1, TypeGenrePeriode::SemaineAB, Cycles({4}));
        const uint32_t s =
            Service->RemplacerRessource(normal, G::Professeur, Professeur, c.Genre, Durand, 0,
                                        Cycles({4}), zone, cRemplacerSansForcer);
        EXPECT_EQ(s != 0, c.Pose);
        if (s != 0) {
            EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Durand});
            EXPECT_EQ(Lire(s).EstPermanence, c.Permanence);
            EXPECT_EQ(DomaineDe(s), Cycles({4}));
        }
        EXPECT_EQ(TemporairesRestants(), 0);
        place += 2;
    }
}

// An earlier replacement of the same course alone in the way (their class in common): the
// option that forces only replacements of replacements takes its week; with another course
// of the class in the way too, or without forcing, refused with nothing changed.
TEST_F(RessourcesSubstitut, RemplacerRessourceRemplacantsDeRemplacants) {
    const uint32_t classe = Classe(QStringLiteral("6A"));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Classe, classe);
    const TypePlaceEtDuree zone =
        TypePlaceEtDuree::Create(2, 1, TypeGenrePeriode::SemaineAB, Cycles({4}));
    const uint32_t premier =
        Service->RemplacerRessource(normal, G::Professeur, Professeur, GARPAucune, Durand, 0,
                                    Cycles({4}), zone, cRemplacerSansForcer);
    ASSERT_NE(premier, 0u);
    const uint32_t petit = Prof(QStringLiteral("Petit"));

    for (const auto option :
         {cRemplacerSansForcer, cRemplacerJusteForcerRemplacantsDeRemplacants}) {
        uint32_t autre = 0;
        if (option != cRemplacerSansForcer) {
            autre = Placer(EnseignementNormal, 2, Cycles({4}), Prof(QStringLiteral("Roux")));
            Lier(autre, G::Classe, classe);
        }
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        try {
            Service->RemplacerRessource(normal, G::Professeur, Professeur, GARPAucune, petit, 0,
                                        Cycles({4}), zone, option);
            ADD_FAILURE() << int(option);
        } catch (const EErreurPoseSubstitutFairePlace &e) {
            EXPECT_TRUE(e.CoursGenants().contains(premier)) << int(option);
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
        if (autre) {
            Base->XiRelationCoursRessource->Supprimer(
                Base->XiRelationCoursRessource->RelationsDuCours(autre));
            Base->XiCours->SupprimerNumeros({autre});
        }
    }
    const uint32_t s = Service->RemplacerRessource(normal, G::Professeur, Professeur, GARPAucune,
                                                   petit, 0, Cycles({4}), zone,
                                                   cRemplacerJusteForcerRemplacantsDeRemplacants);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{petit});
    EXPECT_EQ(Ressources(s, G::Classe), TCardinalDynArray{classe});
    // The earlier replacement gave its week up: the new one alone stands for the course.
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursSubstitutsDe(normal, Cycles({4}), false),
              TCardinalDynArray{s});
    EXPECT_EQ(TemporairesRestants(), 0);
}

} // namespace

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

} // namespace

/*
 * Checks the calculation-side parts that tell a timetable grid which extra lines to draw, which
 * resources it shows and which courses concern it. Each test builds a small grid, attaches a part
 * to its dimension with Creer, then drives that part directly or through the interface that
 * Interroger finds on the same dimension. The subclasses here replace the overridable hooks with
 * fixed answers, and some record what they were asked. The course test needs resources and weeks
 * set on the grid first, because the weeks handed to the course hooks come from there.
 */
#include "calc/grilles/InfoGrilleStd.h"

#include "calc/grille/InfoGrilleDiag.h"
#include "calc/grilles/GrillesEssai.h"

#include <gtest/gtest.h>

#include <functional>

using namespace grilles_essai;

namespace {

class TLignes : public TInfoGrille_ImplLignesStd {
public:
    using TInfoGrille_ImplLignesStd::TInfoGrille_ImplLignesStd;
    TypeEnsembleInteger GetRecreations() override { return Recreations; }
    void GetLignesDJ(TypeEnsembleInteger &ATranchesDJ, TypeEnsembleInteger &AHorairesDJ,
                     TypeEnsembleInteger &ATranchesDP, TypeEnsembleInteger &AHorairesDP) override {
        // Half-day lines are asked for with -1, the whole grid, in every case. When half-board
        // takes bands 2 and 4 of five, the expected half-day lines are narrowed to bands 0, 1 and
        // 3.
        ATranchesDJ = {-1};
        AHorairesDJ = HorairesDJ;
        ATranchesDP = TranchesDP;
        AHorairesDP = HorairesDP;
    }
    TypeCodesLignesHoraires GetCodesLignesDeplacables() override { return Deplacables; }
    TypeEnsembleInteger Recreations, HorairesDJ, TranchesDP, HorairesDP;
    TypeCodesLignesHoraires Deplacables;
};

// Builds an expected line. The lane is left undefined because these lines run across lanes, and a
// line counts as fixed unless the caller says otherwise.
TypeLigneHoraire L(TypeCodeLigneHoraire ACode, int32_t ATranche, TypePlage APlage,
                   TypeHoraire AHoraire, int32_t ATag, bool ADraggable = false) {
    return {ACode, C(ATranche, APlage, AHoraire, cCouloirIndefini), ATag, ADraggable};
}

class TRessources : public TInfoGrille_ImplRessourceStd {
public:
    using TInfoGrille_ImplRessourceStd::TInfoGrille_ImplRessourceStd;
    std::unique_ptr<TRessourceGrilleStd>
    CreerRessourceGrille(std::span<const TypeRessourceEx> ARessources,
                         TypeDomaine ADomaine) override {
        // Without a factory the grid gets the plain multi-resource holder. A test can assign
        // Fabrique later, and the next creation of a holder picks it up.
        if (Fabrique) return Fabrique(ARessources, ADomaine);
        return std::make_unique<TRessourcesGrilleMulti>(ARessources, ADomaine);
    }
    std::function<std::unique_ptr<TRessourceGrilleStd>(std::span<const TypeRessourceEx>,
                                                       TypeDomaine)>
        Fabrique;
};

constexpr TypeRessourceEx Classe(uint32_t N) { return {ClasseEx, N}; }
constexpr TypeRessourceEx Prof(uint32_t N) { return {ProfesseurEx, N}; }

} // namespace

TEST(InfoGrilleStd, LignesHoraires) {
    struct Cas {
        const char *nom;
        TypeEnsembleInteger tranchesDP, horairesDJ, horairesDP;
        QList<TypeLigneHoraire> attendu;
    };
    // Recreation lines come first, then the half-day and half-board ones. In the second case
    // half-day rows {5, 7} and half-board rows {5, 6} share row 5, which becomes one mixed line,
    // leaving 7 and 6 with a line of their own. In the last case rows 4 and 5 carry tags 0 and 1,
    // since the tag numbers the lines of one code.
    const Cas cas[] = {
        {"half-board on bands 2 and 4: half-day lines on the others",
         {2, 4},
         {5},
         {6},
         {L(cLigneRecreation, -1, 0, 3, 0, true), L(cLigneDemiJournee, 0, 0, 5, 0),
          L(cLigneDemiJournee, 1, 0, 5, 0), L(cLigneDemiJournee, 3, 0, 5, 0),
          L(cLigneDemiPension, 2, 0, 6, 0), L(cLigneDemiPension, 4, 0, 6, 0)}},
        {"half-board everywhere: a shared row gives one mixed line",
         {-1},
         {5, 7},
         {5, 6},
         {L(cLigneRecreation, -1, 0, 3, 0, true), L(cLigneDemiMixte, -1, 0, 5, 0),
          L(cLigneDemiJournee, -1, 0, 7, 0), L(cLigneDemiPension, -1, 0, 6, 0)}},
        {"no half-board band: whole-grid half-day lines",
         {},
         {4, 5},
         {},
         {L(cLigneRecreation, -1, 0, 3, 0, true), L(cLigneDemiJournee, -1, 0, 4, 0),
          L(cLigneDemiJournee, -1, 0, 5, 1)}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // A new grid for each case, so no lines or settings carry over from the case before.
        TGrilleEssai g({0, 1, 2, 3, 4});
        // The pointer returned by Creer is a temporary, so l relies on the grid dimension to keep
        // the object alive and must not be used after g.
        TLignes *l = Creer<TLignes>(g.Dim.get()).get();
        l->Recreations = {3};
        l->TranchesDP = c.tranchesDP;
        l->HorairesDJ = c.horairesDJ;
        l->HorairesDP = c.horairesDP;
        // This is why the recreation line alone is expected with its draggable flag set.
        l->Deplacables = {cLigneRecreation};
        const TPtr<IInfoGrilleLigneHoraire> i = Interroger<IInfoGrilleLigneHoraire>(g.Dim);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->GetLignesHoraires(), c.attendu);
    }

    // Tags count again on every plage.
    TGrilleEssai g({0}, {0}, {0, 1});
    // Deplacables stays empty here, so the expected lines are not draggable. Recreations 2 and 6
    // on plages 0 and 1 give four lines, tagged 0, 1, 0, 1.
    TLignes *l = Creer<TLignes>(g.Dim.get()).get();
    l->Recreations = {2, 6};
    EXPECT_EQ(l->GetLignesHoraires(), (QList<TypeLigneHoraire>{L(cLigneRecreation, -1, 0, 2, 0),
                                                               L(cLigneRecreation, -1, 0, 6, 1),
                                                               L(cLigneRecreation, -1, 1, 2, 0),
                                                               L(cLigneRecreation, -1, 1, 6, 1)}));
}

TEST(InfoGrilleStd, DetenteursDeRessources) {
    const TypeDomaine d = TypeDomaine::FromArray({1, 2});
    struct Cas {
        const char *nom;
        TypeRessourceExDynArray ressources;
        TypeRessourceEx pourTranche;
    };
    const Cas cas[] = {
        {"one resource", {Classe(4)}, Classe(4)},
        {"two classes: the genre, number 0", {Classe(4), Classe(9)}, Classe(0)},
        {"a class and a teacher: invalid", {Classe(4), Prof(2)}, TypeRessourceEx(InvalideEx, 0)},
        {"none: invalid", {}, TypeRessourceEx(InvalideEx, 0)},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The same holder answers two questions: the single resource that stands for a band, and
        // the full list. The list comes back as given even when the band's answer is the genre or
        // invalid.
        const TRessourcesGrilleMulti m(c.ressources, d);
        EXPECT_EQ(m.PourTranche(7), c.pourTranche);
        EXPECT_EQ(m.Toutes(), c.ressources);
    }

    // Two holders are clones when they have the same resources in whatever order and the same
    // weeks. Changing one class, or emptying the weeks, is enough to break the match.
    const TRessourcesGrilleMulti ab(TypeRessourceExDynArray{Classe(1), Classe(2)}, d);
    EXPECT_TRUE(
        ab.EstCloneDe(TRessourcesGrilleMulti(TypeRessourceExDynArray{Classe(2), Classe(1)}, d)));
    EXPECT_FALSE(
        ab.EstCloneDe(TRessourcesGrilleMulti(TypeRessourceExDynArray{Classe(2), Classe(3)}, d)));
    EXPECT_FALSE(ab.EstCloneDe(
        TRessourcesGrilleMulti(TypeRessourceExDynArray{Classe(1), Classe(2)}, TypeDomaine())));
    const TRessourceGrilleUnique u(Classe(1), d);
    EXPECT_TRUE(u.EstCloneDe(TRessourceGrilleUnique(Classe(1), d)));
    EXPECT_FALSE(u.EstCloneDe(TRessourceGrilleUnique(Classe(2), d)));
    // A holder of another class answers false instead of failing.
    EXPECT_FALSE(u.EstCloneDe(ab));
    // Asked from both sides, because each class makes its own check of the other's type.
    EXPECT_FALSE(ab.EstCloneDe(u));
    EXPECT_FALSE(TRessourceGrilleAucuneStd(d).EstCloneDe(u));
    EXPECT_TRUE(TRessourceGrilleAucuneStd(d).EstCloneDe(TRessourceGrilleAucuneStd(d)));
}

TEST(InfoGrilleStd, RessourcesDUneGrilleStandard) {
    TGrilleEssai g({10, 20});
    int32_t notices = 0;
    g.Dim->AjouterNotifications({[&](TypeNotifGrilleInterne ANotif) {
        // Other kinds of notification are ignored, so the counter measures source changes alone.
        if (ANotif == cNotifGrilleSource) ++notices;
    }});
    TRessources *r = Creer<TRessources>(g.Dim.get()).get();
    const TPtr<IInfoGrilleRessourceStd> i = Interroger<IInfoGrilleRessourceStd>(g.Dim);
    ASSERT_TRUE(i);

    // No holder yet: nothing shown, the grid is empty.
    EXPECT_TRUE(i->EstSourceVide());
    EXPECT_TRUE(EstGrilleVide(*g.Dim));
    EXPECT_TRUE(r->GetDomaineGrille().EstVide());

    const TypeDomaine d = TypeDomaine::FromArray({3, 4});
    const TypeRessourceEx deux[] = {Classe(1), Classe(2)};
    // The first holder counts as a change, so the call returns true and one notice is sent.
    EXPECT_TRUE(i->SetRessourceGrille(deux, d));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(EstGrilleVide(*g.Dim));
    // The same resources and weeks again: false, nothing told.
    EXPECT_FALSE(i->SetRessourceGrille(deux, d));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(r->GetDomaineGrille(), d);
    // The grid has bands 10 and 20, yet the answer is the single entry -1: the weeks apply to the
    // whole grid and are not split by band.
    EXPECT_EQ(r->GetTranchesDomaine(d), QList<int32_t>{-1});
    TypePosition p = TypePosition::PositionVide();
    // A position without bands concerns no weeks. Once band 10 is put in it, the same call gives
    // the grid's full weeks.
    EXPECT_TRUE(r->GetDomaineConcerne(p).EstVide());
    p.Tranches = {10};
    EXPECT_EQ(r->GetDomaineConcerne(p), d);

    // A holder listing nothing whose bands show resources: the resources come from the
    // bands, but there is no unique one.
    r->Fabrique = [](std::span<const TypeRessourceEx>, TypeDomaine ADomaine) {
        struct TParTranche : TRessourcesGrilleMulti {
            using TRessourcesGrilleMulti::TRessourcesGrilleMulti;
            // Only band 10 shows something. Band 20 answers invalid, and the list of resources
            // read below must leave that answer out.
            TypeRessourceEx PourTranche(int32_t ATranche) const override {
                return ATranche == 10 ? Prof(5) : TypeRessourceEx(InvalideEx, 0);
            }
        };
        // The holder is built with an empty list whatever resources are passed in, so Toutes has
        // nothing to offer and the bands have to supply the answer.
        return std::make_unique<TParTranche>(std::span<const TypeRessourceEx>(), ADomaine);
    };
    // The weeks are still d, but the resources go from two to none. That is a change, hence true
    // and a second notice.
    EXPECT_TRUE(i->SetRessourceGrille({}, d));
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(i->GetRessources(), TypeRessourceExDynArray{Prof(5)});
    // On failure the output is expected to be invalid, so a caller that ignores the result does
    // not read a leftover resource.
    TypeRessourceEx unique;
    EXPECT_FALSE(i->GetRessourceUnique(unique));
    EXPECT_TRUE(unique.EstInvalide());
}

TEST(InfoGrilleStd, RessourcesDUneGrilleSimple) {
    TGrilleEssai g({1});
    int32_t notices = 0;
    g.Dim->AjouterNotifications({[&](TypeNotifGrilleInterne ANotif) {
        if (ANotif == cNotifGrilleSource) ++notices;
    }});
    Creer<TInfoGrille_ImplRessourceSimple>(g.Dim.get());
    const TPtr<IInfoGrilleRessourceSimple> i = Interroger<IInfoGrilleRessourceSimple>(g.Dim);
    ASSERT_TRUE(i);
    EXPECT_TRUE(EstGrilleVide(*g.Dim));
    // The same class given twice counts as one resource, which is why a unique one is found below.
    const TypeRessourceEx une[] = {Classe(3), Classe(3)};
    EXPECT_TRUE(i->SetRessourceGrille(une));
    TypeRessourceEx unique;
    EXPECT_TRUE(i->GetRessourceUnique(unique));
    EXPECT_EQ(unique, Classe(3));
    // Band 42 is not in this grid, whose only band is 1. With a unique resource the band number
    // does not matter.
    EXPECT_EQ(i->GetRessourceTranche(42), Classe(3));
    // The same set: false, yet the subscribers are told.
    EXPECT_FALSE(i->SetRessourceGrille(une));
    // One notice for the first call and one for the repeat. The standard grid differs here: it
    // stays silent when nothing changes.
    EXPECT_EQ(notices, 2);
    const TypeRessourceEx deux[] = {Prof(9), Classe(3)};
    EXPECT_TRUE(i->SetRessourceGrille(deux));
    // With two different resources there is no unique one and a band has no single answer, but the
    // list keeps both in the order given.
    EXPECT_FALSE(i->GetRessourceUnique(unique));
    EXPECT_TRUE(i->GetRessourceTranche(1).EstInvalide());
    EXPECT_EQ(i->GetRessources(), (TypeRessourceExDynArray{Prof(9), Classe(3)}));
}

namespace {

// Courses 1 to 3 concern the grid, each over its weeks; course 2 has no position.
class TCoursStd : public TInfoGrille_ImplCoursStd {
public:
    using TInfoGrille_ImplCoursStd::TInfoGrille_ImplCoursStd;
    TypeGenresNumerosDomaines DeterminerCours(TypeDomaine ADomaine, TInfoCours *) override {
        // Keeps the weeks of each request, which lets the test prove that an empty grid never gets
        // this far.
        Domaines.append(ADomaine);
        return {{7, 1, TypeDomaine::FromArray({1, 2})},
                {7, 2, TypeDomaine::FromArray({1})},
                {7, 3, TypeDomaine::FromArray({9})}};
    }
    bool DeterminerPosition(TypeGenreRef, uint32_t ANumero, TypeDomaine ADomaine,
                            TypePosition &APosition) override {
        // Recorded before the refusal of course 2, so the list counts the courses asked and not
        // just those placed.
        Positions.append({ANumero, ADomaine});
        if (ANumero == 2) return false;
        // The course number goes into the position, so courses 1 and 3 land in different places of
        // band 10.
        APosition = TypePosition::Create({10}, TypeCouloirs{0}, 0, int32_t(ANumero), 1);
        return true;
    }
    TInfoCours *CreerInfoCours(TypeGenreRef AGenre, uint32_t ANumero,
                               const TypePosition &APosition) override {
        // Returns a new object and keeps no pointer to it; whoever called takes charge of it.
        return new TInfoCours(AGenre, ANumero, APosition);
    }
    QList<TypeDomaine> Domaines;
    QList<std::pair<uint32_t, TypeDomaine>> Positions;
};

// Supplies what the grid looks up in its common object. No diagnostic is needed, so none is built,
// and the fixed duration of 2 reappears in the default position tested below.
class TCommuneDiag : public TInfoCommune_ImplDiag {
public:
    using TInfoCommune_ImplDiag::TInfoCommune_ImplDiag;
    TDiagnosticGrille *InstancierDiagnosticGrille(const TPtr<IInfoGrilleDiag> &) override {
        return nullptr;
    }
    TypeHoraire GetDuree(TypeGenreRef, uint32_t) override { return 2; }
};

} // namespace

TEST(InfoGrilleStd, CoursConcernant) {
    TPtr<TCommuneDix> commune = Creer<TCommuneDix>();
    Creer<TCommuneDiag>(commune.get());
    // The common object and its diagnostic part must exist before this line, since the grid
    // receives the common object when it is built.
    TGrilleEssai g({10, 20}, {0, 1}, {0}, 10, CommeCommune(commune.get()));
    TRessources *r = Creer<TRessources>(g.Dim.get()).get();
    TCoursStd *c = Creer<TCoursStd>(g.Dim.get()).get();

    // An empty grid declares nothing and asks nothing.
    EXPECT_TRUE(c->DeclarerCoursConcernant(nullptr).isEmpty());
    EXPECT_TRUE(c->Domaines.isEmpty());

    const TypeRessourceEx une[] = {Classe(1)};
    // From here the grid is no longer empty. Weeks {1, 3} meet course 1's {1, 2} in {1}, course
    // 2's {1} in {1}, and course 3's {9} in nothing.
    r->SetRessourceGrille(une, TypeDomaine::FromArray({1, 3}));
    const QList<TypeRefEtPosition> declares = c->DeclarerCoursConcernant(nullptr);
    // Three courses are proposed, but course 2 gets no position and is dropped, which leaves 1 and
    // 3.
    ASSERT_EQ(declares.size(), 2);
    EXPECT_EQ(declares[0].NumeroRef, 1u);
    EXPECT_EQ(declares[1].NumeroRef, 3u);
    // Each course is asked with its weeks inside the grid's; course 3 shares none and is
    // still asked.
    ASSERT_EQ(c->Positions.size(), 3);
    EXPECT_EQ(c->Positions[0].second, TypeDomaine::FromArray({1}));
    EXPECT_EQ(c->Positions[1].second, TypeDomaine::FromArray({1}));
    EXPECT_TRUE(c->Positions[2].second.EstVide());

    // Genre and number must both match: 4 is not a number proposed, and genre 8 does not fit
    // although course 1 exists under genre 7.
    EXPECT_TRUE(c->ConcerneePar(7, 3));
    EXPECT_FALSE(c->ConcerneePar(7, 4));
    EXPECT_FALSE(c->ConcerneePar(8, 1));

    // Blocks are made from the declared courses: a block of course 1 in band 10.
    c->RecalculerBlocs(false, false);
    EXPECT_TRUE(c->ContientCours(7, 1));
    EXPECT_FALSE(c->ContientCours(7, 2));

    // The default position: the grid's lanes and first band, then the concrete grid's.
    c->Positions.clear();
    // Course 2 is chosen because its hook refuses and writes nothing, so the values prepared
    // beforehand can be seen: band 10, lanes 0 and 1, duration 2.
    const TypePosition p = c->GetPositionParDefaut(7, 2);
    EXPECT_EQ(p.Tranches, TypeEnsembleInteger{10});
    EXPECT_EQ(p.Couloirs, (TypeCouloirs{0, 1}));
    EXPECT_EQ(p.Duree, 2);
    ASSERT_EQ(c->Positions.size(), 1);
    // For a default position the hook receives the grid's full weeks, not their overlap with those
    // of the course.
    EXPECT_EQ(c->Positions[0].second, TypeDomaine::FromArray({1, 3}));
    // Empties the blocks while the grid and its common object are still alive.
    c->ViderBlocs();
}

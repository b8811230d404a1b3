/*
 * Checks which sites are attached to courses, teachers and classes over a set of weeks, and how
 * site names and uses are reported. A course can bring a site in two ways, by its own site number
 * or by the rooms linked to it, and the tests keep the two apart by giving each a different site.
 * Before a course counts for a teacher or class, its status, its parentage and its cancellations
 * decide whether it is retained. The fixture creates three sites and three rooms, and each test
 * adds the courses it needs.
 */
#include "school/requetes/RequetesSite.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/EtatCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A school year, so that the weeks a course is not held are only its cancellations.
struct TRequetesSiteEssai : TAnneeScolaireEssai {
    TRequetesSite &Q = *Base->RequetesSite;
    // Members are initialised in the order they are declared, so the sites must stay above the
    // rooms that use their numbers. Est is given no room, which lets a test see it only through a
    // course.
    uint32_t Nord = Site(u"Nord"_s), Sud = Site(u"Sud"_s), Est = Site(u"Est"_s);
    uint32_t SalleNord = Salle(u"N1"_s, Nord), SalleSud = Salle(u"S1"_s, Sud);
    // Site number 0 means that the room has no site.
    uint32_t SalleSansSite = Salle(u"X"_s, 0);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // Replacement courses are left out of this set; tests that want them build a wider one.
    TypeEnsembleStatut Normaux{EnseignementNormal};

    uint32_t Site(const QString &ANom) {
        TypeSite s{};
        s.Nom = ANom;
        return Base->XiSite->Creer(s);
    }
    uint32_t Salle(const QString &ANom, uint32_t ASite) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, ASite, false, {}, 0});
    }
    // The course is held in weeks 1 to 30, and a site of 0 leaves its rooms as the only source of
    // sites.
    uint32_t Cours(uint32_t ASite, TypeStatutCours AStatut = EnseignementNormal,
                   TypeParenteCours AParente = CoursSimple) {
        return CreerCours(*Base, Semaines(1, 30), [&](TypeCours &r) {
            r.NumeroSite = ASite;
            r.StatutCours = AStatut;
            r.Parente = AParente;
            r.DomaineCours = Semaines(1, 30);
            r.Place = 32;
            r.Etat = Pose;
        });
    }
    // Wraps the query, which fills a set passed to it, so that its result can be used directly in
    // an expectation.
    TypeEnsembleCardinal SitesDeProfesseur(TypeEnsembleStatut AStatuts) {
        TypeEnsembleCardinal r;
        Q.SitesDeProfesseur(r, Prof, Semaines(1, 30), AStatuts);
        return r;
    }
};
} // namespace

// The course's own site over the whole domain, its rooms' sites over their relations' weeks.
TEST_F(TRequetesSiteEssai, SitesDeCours) {
    const uint32_t c = Cours(0);
    LierAuCours(*Base, c, TypeGenreRessource::Salle, SalleNord, Semaines(1, 10));
    LierAuCours(*Base, c, TypeGenreRessource::Salle, SalleSud, Semaines(8, 20));
    // Covers all the weeks asked for, yet adds no pair, because the room has no site.
    LierAuCours(*Base, c, TypeGenreRessource::Salle, SalleSansSite, Semaines(1, 30));
    TypeCardinalDomaineDynArray paires;
    // Each room's weeks are cut to those asked for: 1 to 10 within 5 to 12 gives 5 to 10, and 8 to
    // 20 gives 8 to 12. Weeks 8 to 10 appear under both sites, so the pairs may overlap.
    ASSERT_TRUE(Q.SitesDeCours(c, Semaines(5, 12), false, paires));
    EXPECT_EQ(paires,
              (TypeCardinalDomaineDynArray{{Nord, Semaines(5, 10)}, {Sud, Semaines(8, 12)}}));

    const uint32_t propre = Cours(Est);
    LierAuCours(*Base, propre, TypeGenreRessource::Salle, SalleNord, Semaines(1, 2));
    // The course's own site comes after those of its rooms and keeps all four weeks, even the two
    // in which a room is elsewhere.
    ASSERT_TRUE(Q.SitesDeCours(propre, Semaines(1, 4), false, paires));
    EXPECT_EQ(paires, (TypeCardinalDomaineDynArray{{Nord, Semaines(1, 2)}, {Est, Semaines(1, 4)}}));
    // With true the course's own site is left out and only the rooms are read.
    ASSERT_TRUE(Q.SitesDeCours(propre, Semaines(1, 4), true, paires));
    EXPECT_EQ(paires, (TypeCardinalDomaineDynArray{{Nord, Semaines(1, 2)}}));
    // An empty domain: no site, not even the course's own.
    EXPECT_FALSE(Q.SitesDeCours(propre, TypeDomaine(), false, paires));
    EXPECT_TRUE(paires.isEmpty());
    EXPECT_FALSE(Q.SitesDeCours(999, Semaines(1, 4), true, paires));
    EXPECT_FALSE(Q.SitesDeCours(999, Semaines(1, 4), false, paires));
}

// Fathers never count, a status outside the set never, and with replacements counted a
// course cancelled over the whole domain does not either.
TEST_F(TRequetesSiteEssai, CoursRetenus) {
    const uint32_t simple = Cours(Nord), pere = Cours(Nord, EnseignementNormal, CoursPere);
    const uint32_t remplacement = Cours(Nord, EnseignementRemplacement);
    // Cancels only the first ten of the thirty weeks, so the answer depends on the weeks asked
    // for.
    AnnulerCours(*Base, simple, cacManuelle, Semaines(1, 10));
    const TypeEnsembleStatut avecRemplacements{EnseignementNormal, EnseignementRemplacement};
    struct Cas {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeEnsembleStatut Statuts;
        bool Attendu;
    };
    // Over weeks 1 to 10 the cancelled course still counts with normal status alone, but not once
    // replacements are accepted. Over 1 to 30 it counts again, since weeks 11 to 30 are still
    // held.
    for (const Cas &k :
         std::initializer_list<Cas>{{simple, Semaines(1, 10), Normaux, true},
                                    {simple, Semaines(1, 10), avecRemplacements, false},
                                    {simple, Semaines(1, 30), avecRemplacements, true},
                                    {pere, Semaines(1, 30), Normaux, false},
                                    {remplacement, Semaines(1, 30), Normaux, false},
                                    {remplacement, Semaines(1, 30), avecRemplacements, true},
                                    {999, Semaines(1, 30), Normaux, false}}) {
        SCOPED_TRACE(k.Cours);
        EXPECT_EQ(Q.EstCoursRetenuPourSites(k.Cours, k.Domaine, k.Statuts), k.Attendu);
    }
}

// A replacement course counts through its rooms only; a father course never.
TEST_F(TRequetesSiteEssai, SitesDeProfesseur) {
    // Its own site is Est and its room is in Sud, so the result shows which of the two was used.
    const uint32_t remplacement = Cours(Est, EnseignementRemplacement);
    LierAuCours(*Base, remplacement, TypeGenreRessource::Professeur, Prof);
    LierAuCours(*Base, remplacement, TypeGenreRessource::Salle, SalleSud);
    // Normal status and a site of its own would qualify this course, so only its being a father
    // can exclude it.
    const uint32_t pere = Cours(Nord, EnseignementNormal, CoursPere);
    LierAuCours(*Base, pere, TypeGenreRessource::Professeur, Prof);
    EXPECT_TRUE(SitesDeProfesseur(Normaux).IsEmpty());
    EXPECT_TRUE(SitesDeProfesseur({EnseignementNormal, EnseignementRemplacement}).IsEqual({Sud}));
}

// Over the class, its parts and the groups built on it.
TEST_F(TRequetesSiteEssai, SitesDeClasse) {
    const uint32_t classe = Base->CreerClasse(u"3A"_s);
    const uint32_t deClasse = Cours(Nord);
    LierAuCours(*Base, deClasse, TypeGenreRessource::Classe, classe);
    TypeEnsembleCardinal r;
    Q.SitesDeClasse(r, classe, Semaines(1, 30), Normaux);
    EXPECT_TRUE(r.IsEqual({Nord}));

    const TCardinalDynArray parties = Base->XiPartieDeClasse->PartiesDeLaClasse(classe);
    // The part is tested only if creating the class also gave it parts; otherwise there is none to
    // link a course to.
    if (!parties.isEmpty()) {
        // Without a site of its own, the course can bring in Sud only through its room.
        const uint32_t dePartie = Cours(0);
        LierAuCours(*Base, dePartie, TypeGenreRessource::PartieDivision, parties.first());
        LierAuCours(*Base, dePartie, TypeGenreRessource::Salle, SalleSud);
        Q.SitesDeClasse(r, classe, Semaines(1, 30), Normaux);
        EXPECT_TRUE(r.IsEqual({Nord, Sud}));
    }
    // The set still holds the sites of the previous class, so an empty result also shows that the
    // query clears it first.
    Q.SitesDeClasse(r, Base->CreerClasse(u"3B"_s), Semaines(1, 30), Normaux);
    EXPECT_TRUE(r.IsEmpty());
}

TEST_F(TRequetesSiteEssai, NomsEtUsages) {
    // Starts with text so that an empty list is seen to clear the string and not merely leave it
    // alone.
    QString noms = u"reste"_s;
    Q.NomsSites(noms, TCardinalDynArray{}, u", "_s);
    EXPECT_TRUE(noms.isEmpty());
    Q.NomsSites(noms, TCardinalDynArray{Sud}, u", "_s);
    EXPECT_EQ(noms, u"Sud"_s);
    // Names follow the order of the list, not the order of creation, and the separator is put only
    // between them.
    Q.NomsSites(noms, TCardinalDynArray{Sud, Nord}, u", "_s);
    EXPECT_EQ(noms, u"Sud, Nord"_s);
    Q.NomSiteDeSalle(noms, SalleNord);
    EXPECT_EQ(noms, u"Nord"_s);
    Q.NomSiteDeSalle(noms, SalleSansSite);
    EXPECT_TRUE(noms.isEmpty());

    EXPECT_TRUE(Q.EstSiteDeSalle(Nord));
    EXPECT_FALSE(Q.EstSiteDeSalle(Est));
    // The same question is asked before and after the course is created, so the change can come
    // only from that course.
    EXPECT_FALSE(Q.EstSiteDeCours(Est));
    Cours(Est);
    EXPECT_TRUE(Q.EstSiteDeCours(Est));
}

#include "services/substituts/CorrectionCoursEssai.h"
#include "services/support/InstantaneBase.h"

#include "services/cours/ServiceCoursDirect.h"

#include "school/classes/Partition.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/requetes/RequetesSubstituts.h"

#include <gtest/gtest.h>

namespace {

// Monday of a week of the school year (week 1 starts on Monday 4 September 2023).
TDateTime Lundi(uint32_t ASemaine) { return 45173.0 + 7.0 * (ASemaine - 1); }

struct ReportsSubstitut : TEssaiSubstitutionCorrigee {
    uint32_t Reporte = 0, Report = 0, Annule = 0;
    void SetUp() override {
        TEssaiSubstitutionCorrigee::SetUp();
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        Reporte = Etiquette(OCEC_Pre_Reporte, QStringLiteral("Reporté"));
        Report = Etiquette(OCEC_Pre_Report, QStringLiteral("Report"));
        Annule = Etiquette(OCEC_Pre_Annule, QStringLiteral("Annulé"));
        Etiquette(OCEC_Pre_Maintenu, QStringLiteral("Maintenu"));
    }
    uint32_t Etiquette(TypeOrigineCreationEtiquetteCours AOrigine, const QString &ARaison) {
        TypeEtiquetteCours e{};
        e.OrigineCreation = AOrigine;
        e.Raison = ARaison;
        return Base->XiEtiquetteCours->Creer(e);
    }
    // A teacher's course of ADuree places at APlace over every week.
    uint32_t CoursDe(uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree = 1) {
        const uint32_t c = Placer(EnseignementNormal, APlace, Toutes, AProfesseur);
        Modifier(c, [&](TypeCours &r) { r.Duree = ADuree; });
        return c;
    }
    bool Assure(uint32_t ACours, uint32_t ASemaine) {
        return !Base->RequetesSubstituts->EstCoursNonAssure(ACours, Cycles({ASemaine}),
                                                            ToutesCausesAnnulation);
    }
    // The substitutes of the normal course, as (place, duration) on their weeks.
    QList<std::pair<uint32_t, uint32_t>> Substituts(uint32_t ANormal) const {
        QList<std::pair<uint32_t, uint32_t>> r;
        for (const uint32_t s : Base->XiRelationCoursSubstitut->SubstitutsDuCours(ANormal))
            if (const TypeCours *c = Base->XiCours->Get(s))
                r.append({Base->XiCours->GetPlace(s), c->Duree});
        std::sort(r.begin(), r.end());
        return r;
    }
    TypeRefus Reporter(uint32_t AProfesseur, std::initializer_list<uint32_t> APlaces, TDateTime ADe,
                       TDateTime AVers, int32_t ADelta = 0,
                       TypeReportCours AType = cReporterEntierement,
                       TypeReportGAEV AGaev = cReportGAEVinconnu) {
        const uint32_t ressources[] = {AProfesseur};
        const TCardinalDynArray places(APlaces);
        return Service->ReporterDesCours(ressources, G::Professeur, places, AGaev, ADe, AVers,
                                         ADelta, true, cForcerNon, AType, false);
    }
};

// Monday's first places pushed to Thursday: the course lands three days' worth of places
// later, the course it meets there is cancelled, both are labelled; undone between the same
// dates, the postponed course goes and both courses are held again.
TEST_F(ReportsSubstitut, ReporterPuisAnnuler) {
    const uint32_t j = PlacesParJour();
    const uint32_t lundi = CoursDe(Professeur, 1);
    const uint32_t jeudi = CoursDe(Professeur, 3 * j + 1);
    const TDateTime de = Lundi(4), vers = Lundi(4) + 3;

    EXPECT_EQ(Reporter(Professeur, {0, 1, 2}, de, vers), TypeRefus{CODE_REFUS_OK});
    const auto attendu = QList<std::pair<uint32_t, uint32_t>>{{3 * j + 1, 1}};
    EXPECT_EQ(Substituts(lundi), attendu);
    EXPECT_FALSE(Assure(lundi, 4));
    EXPECT_TRUE(Assure(lundi, 5));
    EXPECT_FALSE(Assure(jeudi, 4));
    ASSERT_EQ(Etiquettes->Changements.size(), 2);
    EXPECT_EQ(Etiquettes->Changements[0].Etiquette, Reporte);
    EXPECT_EQ(Etiquettes->Changements[0].Cycle, 4u);
    EXPECT_EQ(Etiquettes->Changements[0].Cours, TCardinalDynArray{lundi});
    EXPECT_EQ(Etiquettes->Changements[1].Etiquette, Report);
    EXPECT_EQ(Etiquettes->Changements[1].Cycle, 4u);
    EXPECT_EQ(Etiquettes->Changements[1].Cours,
              Base->XiRelationCoursSubstitut->SubstitutsDuCours(lundi));

    const uint32_t ressources[] = {Professeur};
    const TypeRefusMultiple r =
        Service->AnnulerReportEntreDeuxDates(ressources, G::Professeur, de, vers, false);
    EXPECT_EQ(r, (TypeRefusMultiple{{CODE_REFUS_OK, {0}}}));
    EXPECT_TRUE(Substituts(lundi).isEmpty());
    EXPECT_TRUE(Assure(lundi, 4));
    EXPECT_TRUE(Assure(jeudi, 4));
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// The shift by the days between the dates, the delta and where the selection starts, and
// the courses partly inside the selection as the mode says; a course that would leave the
// target day refuses the whole postponement.
TEST_F(ReportsSubstitut, DecalageEtCoursPartiels) {
    const uint32_t j = PlacesParJour();
    const struct {
        const char *Cas;
        std::initializer_list<uint32_t> Places;
        uint32_t Place, Duree;
        int32_t Delta;
        TypeReportCours Type;
        TypeRefus Attendu;
        QList<std::pair<uint32_t, uint32_t>> Substituts; // (place, duration)
    } cas[] = {
        {"début de journée",
         {0, 1, 2},
         1,
         1,
         0,
         cReporterEntierement,
         {CODE_REFUS_OK},
         {{3 * j + 1, 1}}},
        {"avec delta", {0, 1, 2}, 1, 1, 1, cReporterEntierement, {CODE_REFUS_OK}, {{3 * j + 2, 1}}},
        {"sélection commencée",
         {2, 3, 4},
         3,
         1,
         0,
         cReporterEntierement,
         {CODE_REFUS_OK},
         {{3 * j + 2, 1}}},
        {"hors du jour",
         {0, 1, 2},
         1,
         1,
         int32_t(j) - 1,
         cReporterEntierement,
         {CODE_REFUS_PLACEMENT_INVALIDE},
         {}},
        {"partiel entier",
         {0, 1, 2},
         1,
         3,
         0,
         cReporterEntierement,
         {CODE_REFUS_OK},
         {{3 * j + 1, 3}}},
        {"partiel laissé", {0, 1, 2}, 1, 3, 0, cNePasReporter, {CODE_REFUS_OK}, {}},
        // The part inside the selection moves, the rest stays on Monday.
        {"partiel tronqué",
         {0, 1, 2},
         1,
         3,
         0,
         cTronquerEtReporter,
         {CODE_REFUS_OK},
         {{3, 1}, {3 * j + 1, 2}}},
    };
    uint32_t n = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t prof = Prof(QStringLiteral("Prof %1").arg(++n));
        const uint32_t cours = CoursDe(prof, c.Place, c.Duree);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const uint32_t ressources[] = {prof};
        const TCardinalDynArray places(c.Places);
        EXPECT_EQ(Service->ReporterDesCours(ressources, G::Professeur, places, cReportGAEVinconnu,
                                            Lundi(4), Lundi(4) + 3, c.Delta, true, cForcerNon,
                                            c.Type, false),
                  c.Attendu);
        EXPECT_EQ(Substituts(cours), c.Substituts);
        if (c.Attendu != TypeRefus{CODE_REFUS_OK}) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)),
                      QString());
        }
    }
}

// Courses of variable-headcount groups moved to another week need the caller's word:
// without it nothing changes; cancelled when asked; within one week the question is not
// asked.
TEST_F(ReportsSubstitut, CoursGaev) {
    const uint32_t classe = Classe(QStringLiteral("6A"));
    TypePartition p;
    Base->XiPartition->ValeursParDefautDe(p);
    p.NumeroClasse = classe;
    p.Nom = QStringLiteral("Gaev");
    p.Gaev = true;
    const uint32_t partition = Base->XiPartition->Creer(p);
    TypePartieDeClasse partie;
    Base->XiPartieDeClasse->ValeursParDefautDe(partie);
    partie.NumeroClasse = classe;
    partie.NumeroPartition = partition;
    partie.Nom = QStringLiteral("G1");
    const uint32_t g1 = Base->XiPartieDeClasse->Creer(partie);
    const uint32_t cours = CoursDe(Professeur, 1);
    Lier(cours, G::PartieDivision, g1);

    {
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        EXPECT_EQ(Reporter(Professeur, {0, 1}, Lundi(6), Lundi(7)),
                  TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES});
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
    EXPECT_EQ(Reporter(Professeur, {0, 1}, Lundi(6), Lundi(7), 0, cReporterEntierement,
                       cAnnulerGAEVaReporter),
              TypeRefus{CODE_REFUS_OK});
    EXPECT_FALSE(Assure(cours, 6));
    EXPECT_TRUE(Substituts(cours).isEmpty());

    EXPECT_EQ(Reporter(Professeur, {0, 1}, Lundi(8), Lundi(8) + 3), TypeRefus{CODE_REFUS_OK});
    const auto attendu = QList<std::pair<uint32_t, uint32_t>>{{3 * PlacesParJour() + 1, 1}};
    EXPECT_EQ(Substituts(cours), attendu);

    // Undone, the cancelled course of variable headcount is held again.
    const uint32_t ressources[] = {Professeur};
    EXPECT_EQ(
        Service->AnnulerReportEntreDeuxDates(ressources, G::Professeur, Lundi(6), Lundi(7), false),
        (TypeRefusMultiple{{CODE_REFUS_OK, {0}}}));
    EXPECT_TRUE(Assure(cours, 6));
}

// The manual cancellations of the target day go with the undo unless kept; the course met
// there was cancelled to make room and comes back with the postponed course's removal anyway.
TEST_F(ReportsSubstitut, AnnulerReportEtAnnulationsDuJourCible) {
    const uint32_t j = PlacesParJour();
    const struct {
        const char *Cas;
        bool Conserver;
        bool AnnuleAssure;
    } cas[] = {{"rendues", false, true}, {"conservées", true, false}};
    uint32_t n = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t prof = Prof(QStringLiteral("Prof %1").arg(++n));
        const uint32_t lundi = CoursDe(prof, 1);
        const uint32_t rencontre = CoursDe(prof, 3 * j + 1);
        const uint32_t annule = CoursDe(prof, 3 * j + 4);
        AnnulerCours(*Base, annule, cacManuelle, Cycles({4}));
        ASSERT_EQ(Reporter(prof, {0, 1, 2}, Lundi(4), Lundi(4) + 3), TypeRefus{CODE_REFUS_OK});
        EXPECT_FALSE(Assure(rencontre, 4));
        const uint32_t ressources[] = {prof};
        EXPECT_EQ(Service->AnnulerReportEntreDeuxDates(ressources, G::Professeur, Lundi(4),
                                                       Lundi(4) + 3, c.Conserver),
                  (TypeRefusMultiple{{CODE_REFUS_OK, {0}}}));
        EXPECT_TRUE(Assure(lundi, 4));
        EXPECT_TRUE(Assure(rencontre, 4));
        EXPECT_EQ(Assure(annule, 4), c.AnnuleAssure);
    }
}

// Nothing changes and the answer says so: a postponement whose predefined label is missing,
// an undo that finds nothing to undo.
TEST_F(ReportsSubstitut, RienNeChange) {
    CoursDe(Professeur, 1);
    Base->XiEtiquetteCours->Supprimer(TCardinalDynArray{Report});
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(Reporter(Professeur, {0, 1}, Lundi(4), Lundi(4) + 3), TypeRefus());
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    const uint32_t ressources[] = {Professeur};
    EXPECT_EQ(Service->AnnulerReportEntreDeuxDates(ressources, G::Professeur, Lundi(4),
                                                   Lundi(4) + 3, false),
              (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {0}}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// Through the substitutes' interface, the API events held during each call: the
// postponement and its undo, then an undo with nothing left to undo and a postponement
// refused for a missing label, neither changing anything.
TEST_F(ReportsSubstitut, ParLInterfaceDesSubstituts) {
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(*Base);
    const uint32_t j = PlacesParJour();
    const uint32_t lundi = CoursDe(Professeur, 1);
    const TDateTime de = Lundi(4), vers = Lundi(4) + 3;
    const uint32_t ressources[] = {Professeur};
    const uint32_t places[] = {0, 1, 2};
    EXPECT_EQ(api->ReporterDesCours(ressources, G::Professeur, places, cReportGAEVinconnu, de, vers,
                                    0, true, cForcerNon, cReporterEntierement, false),
              TypeRefus{CODE_REFUS_OK});
    EXPECT_EQ(Substituts(lundi), (QList<std::pair<uint32_t, uint32_t>>{{3 * j + 1, 1}}));
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    EXPECT_EQ(api->AnnulerReportEntreDeuxDates(ressources, G::Professeur, de, vers, false),
              (TypeRefusMultiple{{CODE_REFUS_OK, {0}}}));
    EXPECT_TRUE(Substituts(lundi).isEmpty());
    EXPECT_TRUE(Assure(lundi, 4));

    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(api->AnnulerReportEntreDeuxDates(ressources, G::Professeur, de, vers, false),
              (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {0}}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    Base->XiEtiquetteCours->Supprimer(TCardinalDynArray{Report});
    const TInstantaneBase sansEtiquette = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(api->ReporterDesCours(ressources, G::Professeur, places, cReportGAEVinconnu, de, vers,
                                    0, true, cForcerNon, cReporterEntierement, false),
              TypeRefus());
    EXPECT_EQ(TInstantaneBase::Difference(sansEtiquette, TInstantaneBase::Prendre(*Base)),
              QString());
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    EXPECT_EQ(Compteur().Compteur(), 0);
}

} // namespace

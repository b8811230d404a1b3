#include "calc/contraintes/CompositionContraintesCours.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "calc/contraintes/ContrainteDemiPension.h"
#include "calc/contraintes/ContrainteMaxHeureRessource.h"
#include "calc/contraintes/ContraintePoidsPedagogiques.h"
#include "calc/contraintes/ContrainteRecreation.h"
#include "calc/contraintes/ContrainteSite.h"
#include "calc/contraintes/ContraintesCalendrier.h"
#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/ContraintesRemplacement.h"
#include "calc/contraintes/ContraintesRepartition.h"
#include "calc/contraintes/IndisponibilitesEtVoeux.h"
#include "calc/contraintes/JoursEcourtesGarantis.h"
#include "calc/contraintes/NonSimultaneiteRessource.h"
#include "calc/contraintes/RepartitionDemiJournees.h"
#include "core/socle/Exceptions.h"
#include "school/calendrier/JourFerie.h"

#include <typeindex>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

using TClasses = std::vector<std::type_index>;

template <class... C> TClasses Classes() { return {std::type_index(typeid(C))...}; }

TClasses ClassesDe(const std::vector<std::unique_ptr<TContrainte>> &AContraintes) {
    TClasses r;
    for (const auto &c : AContraintes) r.emplace_back(typeid(*c));
    return r;
}

// The cousin level as it is made, before a variant eliminates anything.
TClasses CousinsComplets() {
    return Classes<
        TContrainteNonSimultaneiteRessource, TContrainteNonSimultaneiteRessourceMultiOccurrences,
        TContrainteRepartitionQuinzaineMemeMatiere, TContrainteDeDemiPension,
        TContraintePlagesHorairesGaranties, TContrainteJoursEcourtesGarantis,
        TContrainteMaxDemiJourneesTravaillees, TContrainteSite, TContrainteMaxHeureRessource,
        TContrainteMaxHeureRessource, TContraintesMatieres, TContraintePoidsPedagogiques,
        TContrainteRemplacementDansTrou, TContrainteRemplacementOuDejaPresent>();
}

TClasses Sans(TClasses AClasses, std::initializer_list<std::type_index> AOtees) {
    for (const std::type_index &t : AOtees) std::erase(AClasses, t);
    return AClasses;
}

struct CompositionEssai : TJeuUniqueEssai {};

// Every level of each variant, in the order of application: the substitute set loses the
// closed periods, the grouping of parts, the cycle distribution and the fortnight of one
// subject; the annual set every substitution rule, the holidays, absences and councils.
TEST_F(CompositionEssai, NiveauxEtOrdreDeChaqueVariante) {
    OuvrirCalcul();
    const TClasses init =
        Classes<TContrainteInitialisationInfosDJ, TContrainteInitialisationInfosDP>();
    const TClasses ressourcesCompletes =
        Classes<TContrainteIndisponibilitesEtVoeuxRessource, TContrainteRecreation,
                TContrainteRegroupementCoursDePartie, TContrainteRepartitionCycle,
                TContrainteAbsenceRessource, TContrainteChangementCycleGAEV,
                TContrainteConseilDeClasse, TContraintePrioriteRemplacementProf>();
    const TClasses groupe = Classes<TContrainteNonSimultaneiteRessourceMultiOccurrences>();
    const struct {
        bool Substitut;
        TypeDiagnostics Elimines;
        TClasses Cours, Ressource, Cousin;
    } cas[] = {
        {true,
         {DiagAucun, DiagRepartitionQuinzaine, DiagChoixSemaineCours, DiagPeriodeCloturee},
         Classes<TContrainteIndisponibilitesEtVoeuxCours, TContrainteJoursFeries>(),
         Sans(ressourcesCompletes,
              {typeid(TContrainteRegroupementCoursDePartie), typeid(TContrainteRepartitionCycle)}),
         Sans(CousinsComplets(), {typeid(TContrainteRepartitionQuinzaineMemeMatiere)})},
        {false,
         {DiagOccupePermanence, DiagOccupePermanenceVerrouillee, DiagAbsenceRessource,
          DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
          DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
          DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil,
          DiagChangementCycleGAEV, DiagRemplacementHorsMemeSitePresence},
         Classes<TContraintePeriodesClotureesCours, TContrainteIndisponibilitesEtVoeuxCours>(),
         Classes<TContrainteIndisponibilitesEtVoeuxRessource, TContrainteRecreation,
                 TContrainteRegroupementCoursDePartie, TContrainteRepartitionCycle>(),
         Sans(CousinsComplets(), {typeid(TContrainteRemplacementDansTrou),
                                  typeid(TContrainteRemplacementOuDejaPresent)})},
    };
    for (const auto &c : cas) {
        const auto jeu = CreerJeuDeContraintesCours(*Base, nullptr, c.Substitut);
        const bool estSubstitut = dynamic_cast<TJeuDeContraintesSubstitut *>(jeu.get());
        EXPECT_EQ(estSubstitut, c.Substitut);
        EXPECT_EQ(jeu->PourSubstitut(), c.Substitut);
        EXPECT_EQ(jeu->DiagnosticsAEliminer(), c.Elimines) << c.Substitut;
        EXPECT_EQ(ClassesDe(jeu->Contraintes(ncContrainteDInitialisation)), init) << c.Substitut;
        EXPECT_EQ(ClassesDe(jeu->Contraintes(ncContrainteDeCours)), c.Cours) << c.Substitut;
        EXPECT_EQ(ClassesDe(jeu->Contraintes(ncContrainteDeRessource)), c.Ressource) << c.Substitut;
        EXPECT_EQ(ClassesDe(jeu->Contraintes(ncContrainteDeCousin)), c.Cousin) << c.Substitut;
        EXPECT_EQ(ClassesDe(jeu->Contraintes(ncContrainteDeGroupeDeRessources)), groupe)
            << c.Substitut;

        // The two maximum-hours constraints: per week first, then with the fortnight's weeks.
        std::vector<TypeDiagnostics> maxHeures;
        for (const auto &k : jeu->Contraintes(ncContrainteDeCousin))
            if (dynamic_cast<TContrainteMaxHeureRessource *>(k.get()))
                maxHeures.push_back(k->Diagnostics());
        EXPECT_EQ(maxHeures, (std::vector{TContrainteMaxHeureRessource::Diagnostics(false),
                                          TContrainteMaxHeureRessource::Diagnostics(true)}));
        // The diagnostics a cumulative rule may give are those the initialisation prepares.
        const TypeDiagnostics &cumul =
            jeu->Contraintes(ncContrainteDInitialisation)[0]->Diagnostics();
        EXPECT_TRUE(TContraintePoidsPedagogiques::Diagnostics() <= cumul);
        EXPECT_TRUE(TContrainteMaxHeureRessource::Diagnostics(true) <= cumul);
        EXPECT_TRUE(cumul.Contient(DiagMatieresEcartDj));
        EXPECT_FALSE(cumul.Contient(DiagSuccessionMatiere));
    }
}

// Both variants make the same fourteen cousin constraints before elimination; the variant only
// decides the one argument that depends on it.
TEST_F(CompositionEssai, NiveauDeCousinAvantElimination) {
    OuvrirCalcul();
    for (const bool substitut : {false, true})
        EXPECT_EQ(ClassesDe(CreerContraintesDuNiveau(*Base, ncContrainteDeCousin, substitut)),
                  CousinsComplets())
            << substitut;
}

// Once a set is made, refusals map to the diagnostic their violation is recorded under,
// including the mapping of a diagnostic the annual set eliminates.
TEST_F(CompositionEssai, DiagnosticsPourViolation) {
    OuvrirCalcul();
    const auto jeu = CreerJeuDeContraintesCours(*Base, nullptr, false);
    const struct {
        TypeDiagnostics Diags, Attendus;
    } cas[] = {
        {{DiagOccupe}, {DiagPicOccupation}},
        {{DiagSitesIncompatiblesDureeTrajet}, {DiagSitesIncompatiblesHeureTransition}},
        {{DiagRemplacementHorsMemeSitePresence}, {DiagSitesIncompatiblesHeureTransition}},
        {{DiagMaximumHoraireRessourceMatinQ}, {DiagMaximumHoraireRessourceJourneeAB}},
        {{DiagPoidsPedagogiquesSoir}, {DiagPoidsPedagogiquesJournee}},
        {{DiagDemiPensionMaximaDepasses}, {DiagDemiPensionPasDeService}},
        {{DiagProblemeSurSalle}, {DiagAucun}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TContrainteCours::ToDiagnosticsPourViolation(c.Diags), c.Attendus);
}

// A class course evaluated in each composed set: the class's cousin occupies its place and a
// subject rule its cousin's whole day in both; the public holiday only counts for the
// substitutions.
TEST_F(CompositionEssai, CoursEvalueDansChaqueJeu) {
    // Four weeks from Monday 4 September 2023; a holiday on the first Tuesday.
    Annee(45173, 45198);
    SemainesAB(4);
    uint32_t evalue = 0;
    Jeu = CreerJeuDeContraintesCours(*Base, nullptr, false);
    const uint32_t ppj = PlacesParJour();
    Construire([&] {
        const uint32_t classe = Classe(u"6A"_s);
        const uint32_t m1 = Matiere(u"M1"_s), m2 = Matiere(u"M2"_s);
        ContrainteMatieres(classe, m1, m2, MemeJournee);
        Base->XiJourFerie->Creer(TypeJourFerie{0, 45174, 45174, u"Mardi"_s});
        evalue = Cours(1, Semaines(1, 4), m1);
        Lier(evalue, TypeGenreRessource::Classe, classe);
        Lier(CoursPlace(1, 3, Semaines(1, 4)), TypeGenreRessource::Classe, classe);
        // The M2 course at the first place of Wednesday.
        const uint32_t mercredi = CoursPlace(1, 2 * ppj, Semaines(1, 4));
        TypeCours c = Base->XiCours->GetExistant(mercredi);
        c.NumeroMatiere = m2;
        Base->XiCours->Modifier(mercredi, c);
        Lier(mercredi, TypeGenreRessource::Classe, classe);
    });
    OuvrirCalcul();
    const auto jour = [&](uint32_t AJour) {
        return Plages({{int32_t(AJour * ppj), int32_t((AJour + 1) * ppj - 1)}});
    };
    for (const bool substitut : {false, true}) {
        Jeu = CreerJeuDeContraintesCours(*Base, nullptr, substitut);
        Valeurs = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
        Evaluer(evalue, Semaines(1, 4));
        std::set<int32_t> semaine2 = jour(2);
        semaine2.insert(3);
        EXPECT_EQ(Interdites(Semaines(2, 4), 1), semaine2) << substitut;
        std::set<int32_t> semaine1 = semaine2;
        if (substitut) semaine1.merge(jour(1));
        EXPECT_EQ(Interdites(Semaines(1, 1), 1), semaine1) << substitut;
        EXPECT_TRUE(DiagnosticEn(3, Semaines(1, 1), DiagOccupe)) << substitut;
        EXPECT_TRUE(
            DiagnosticEn(int32_t(2 * ppj + 1), Semaines(2, 2), DiagMatieresIncompatiblesJournee))
            << substitut;
        EXPECT_EQ(DiagnosticEn(int32_t(ppj + 1), Semaines(1, 1), DiagJourFerie), substitut)
            << substitut;
    }
}

} // namespace

namespace {

// The base's objects: both sets and the relaxed values, found by class once open, the annual
// set carrying the father-course optimisation; opening twice keeps the first objects, and
// closing frees them all.
TEST_F(CompositionEssai, ObjetsDeLaBase) {
    OuvrirCalcul();
    EXPECT_THROW(JeuDeContraintesCoursAnnuel(*Base), Exception);
    // Only carried by the sets, never read through here.
    alignas(8) unsigned char marque[8] = {};
    auto *optim = reinterpret_cast<TOptimisationsCoursPeres *>(marque);
    OuvrirContraintesCoursDeBase(*Base, optim);
    TJeuDeContraintesSubstitut &substitut = JeuDeContraintesSubstitut(*Base);
    TJeuDeContraintesCoursAnnuel &annuel = JeuDeContraintesCoursAnnuel(*Base);
    TValeursPlacesAssouplies &valeurs = ValeursPlacesAssouplies(*Base);
    EXPECT_TRUE(substitut.PourSubstitut());
    EXPECT_EQ(substitut.OptimPere(), nullptr);
    EXPECT_FALSE(annuel.PourSubstitut());
    EXPECT_EQ(annuel.OptimPere(), optim);
    EXPECT_EQ(annuel.DiagnosticsAEliminer(), DiagnosticsAEliminerAnnuel());
    EXPECT_EQ(annuel.Contraintes(ncContrainteDeCousin).size(), 12u);
    EXPECT_EQ(substitut.Contraintes(ncContrainteDeCousin).size(), 13u);

    EXPECT_ANY_THROW(OuvrirContraintesCoursDeBase(*Base, nullptr));
    EXPECT_EQ(&JeuDeContraintesSubstitut(*Base), &substitut);
    EXPECT_EQ(&JeuDeContraintesCoursAnnuel(*Base), &annuel);
    EXPECT_EQ(&ValeursPlacesAssouplies(*Base), &valeurs);

    FermerContraintesCoursDeBase(*Base);
    EXPECT_THROW(JeuDeContraintesSubstitut(*Base), Exception);
    EXPECT_THROW(ValeursPlacesAssouplies(*Base), Exception);
    // Open again after a close, and the base frees what is left with itself.
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    EXPECT_EQ(JeuDeContraintesCoursAnnuel(*Base).OptimPere(), nullptr);
}

} // namespace

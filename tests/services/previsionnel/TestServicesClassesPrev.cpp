/*
 * Exercises the services that manage forecast classes, their MEF rows, their share in the
 * simulations, and the placements, refusals and failures of pupils. A fixture registers the real
 * services in a proxy list attached to a trial base, and puts two fakes in place of the forecast
 * services. Tests act through the service interfaces, then read the base's tables or the Appels
 * logs of the fakes. Cases wrapped in FaireEtAnnuler have their rows undone before the next case,
 * whereas the logs must be cleared by hand. A derived fixture adds the levels, disciplines and
 * services needed to test the 1.1 weighting.
 */
#include "services/contrats/ServicesPrevisionnels.h"
#include "services/matieres/ServiceNiveau.h"
#include "services/previsionnel/ServiceClassePrev.h"
#include "services/previsionnel/ServiceEchecRepartitionEleve.h"
#include "services/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/previsionnel/ServiceRelationEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationIncompatibiliteEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationSimulationClassePrev.h"
#include "services/previsionnel/ServiceSimulationRepartitionEleve.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxServiceClasse.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/eleves/GenreAnnee.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationClassePrevPP.h"
#include "school/requetes/RequetesPrevisionnels.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Joins numbers with commas, so {4, 7} gives "4,7" and an empty list gives an empty string. The
// fakes log with this format and the tests spell their expected entries to match, so changing the
// separator means changing both sides.
QString Liste(std::span<const uint32_t> ANumeros) {
    QStringList r;
    for (const uint32_t n : ANumeros) r << QString::number(n);
    return r.join(u',');
}

// The forecast services are built later: this one records the calls, and deletes the rows it
// is asked to delete so that the callers see them gone.
TAV_FAUX_SERVICE(TFauxServicePrevisionnelBase, IServiceServicePrevisionnel)
class TFauxServicePrevisionnel : public TFauxServicePrevisionnelBase {
    TAV_CLASSE(TFauxServicePrevisionnel, TFauxServicePrevisionnelBase)
public:
    using TFauxServicePrevisionnelBase::TFauxServicePrevisionnelBase;
    // Logs a word of its own, distinct from SupprimerTableau, so that a test can tell a service
    // deleted singly from one deleted in a batch.
    void Supprimer(uint32_t ANumeroServicePrevisionnel) override {
        Appels << u"Supprimer %1"_s.arg(ANumeroServicePrevisionnel);
        Effacer(ANumeroServicePrevisionnel);
    }
    // Writes one log entry for the whole batch, then deletes the services one by one. The option
    // is ignored and a null result comes back in every case.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AServices,
                                     TypeOptionOperationTableau) override {
        Appels << u"SupprimerTableau %1"_s.arg(Liste(AServices));
        for (const uint32_t s : AServices) Effacer(s);
        return nullptr;
    }
    // Written through, so that a rollback shows.
    void ModifierPonderation(uint32_t AService, uint32_t APonderation) override {
        Appels << u"Ponderation %1 %2"_s.arg(AService).arg(APonderation);
        // Reads the whole record, changes one field and writes it back, because Modifier takes a
        // full record; building a new one here would lose the service's other values.
        TXiServicePrevisionnel &services = *BaseViVur()->XiServicePrevisionnel;
        TypeServicePrevisionnel s = services.GetExistant(AService);
        s.NumeroPonderation = APonderation;
        services.Modifier(AService, s);
    }
    // Logged without touching the tables. The flag is written as 0 or 1, so "Detacher 12 0" reads:
    // service 12, teachers not kept.
    void DetacherDAlignement(uint32_t AService, bool AConserverProfesseurs) override {
        Appels << u"Detacher %1 %2"_s.arg(AService).arg(int(AConserverProfesseurs));
    }
    // Creates nothing: a test that needs services on a class must build them itself with
    // ServicePere and Lien.
    void CreerDeMEFPourClassePrev(uint32_t AMEF, uint32_t AClasse) override {
        Appels << u"CreerDeMEF %1 %2"_s.arg(AMEF).arg(AClasse);
    }
    // The headcount goes to the log and not to the table, so tests check it through Appels;
    // reading the service back would still show its old value.
    TPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> AServices, uint32_t AEffectif,
                                            TypeOptionOperationTableau) override {
        Appels << u"Effectif %1 %2"_s.arg(Liste(AServices)).arg(AEffectif);
        return nullptr;
    }

private:
    // The service with its subject-MEF links, which refer to it.
    void Effacer(uint32_t AService) {
        TBaseViVur &base = *BaseViVur();
        // Links go before the service they point to, so that no link refers to a deleted service
        // between the two steps.
        base.XiRelationServicePrevisionnelMatiereMEF->Supprimer(
            base.XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(AService));
        base.XiServicePrevisionnel->Supprimer({AService});
    }
};

TAV_FAUX_SERVICE(TFauxLiensMatiereMEFBase, IServiceRelationServicePrevisionnelMatiereMEF)
class TFauxLiensMatiereMEF : public TFauxLiensMatiereMEFBase {
    TAV_CLASSE(TFauxLiensMatiereMEF, TFauxLiensMatiereMEFBase)
public:
    using TFauxLiensMatiereMEFBase::TFauxLiensMatiereMEFBase;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ALiens,
                                     TypeOptionOperationTableau) override {
        Appels << u"Liens %1"_s.arg(Liste(ALiens));
        // The table takes its numbers as a TCardinalDynArray, hence the copy out of the span.
        BaseViVur()->XiRelationServicePrevisionnelMatiereMEF->Supprimer(
            TCardinalDynArray(ALiens.begin(), ALiens.end()));
        return nullptr;
    }
};

// The forecast-class services over a base with two simulations, and the forecast services
// stood in for.
struct TEssaiClassesPrev : ::testing::Test {
    // Declared first and therefore destroyed last: the services below are built on its raw pointer
    // and must not outlive it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // The base keeps the address of this member, which is destroyed before the base; the
    // destructor has to break that tie.
    TListeProxiesServicesInvocables ListeServices;
    // Handles on the services under test, typed by interface so that the tests go through what
    // callers see. The destructor releases them before it empties the list.
    TPtr<IServiceClassePrev> Classes;
    TPtr<IServiceRelationClassePrevMEF> MEFs;
    TPtr<IServiceRelationSimulationClassePrev> Simulations;
    TPtr<IServiceRelationEleveClassePrev> Placements;
    TPtr<IServiceRelationIncompatibiliteEleveClassePrev> Refus;
    TPtr<IServiceEchecRepartitionEleve> Echecs;
    TPtr<IServiceSimulationRepartitionEleve> SimulationsService;
    // Raw pointers kept to read Appels, which the interfaces do not offer. The pointer returned by
    // Creer is dropped at once, so these stay valid only while the list keeps the fakes; do not
    // use them after Vider.
    TFauxServicePrevisionnel *Previsionnel = nullptr;
    TFauxLiensMatiereMEF *Liens = nullptr;
    // The one subject shared by the services and subject-MEF relations that the helpers below
    // create.
    uint32_t Maths = 0;

    TEssaiClassesPrev() {
        // The base receives the list before any service is made, so that a service built on this
        // base finds the list already attached.
        Base->SetListeProxies(&ListeServices);
        Creer<TServiceClassePrev>(&ListeServices, Base.get());
        Creer<TServiceRelationClassePrevMEF>(&ListeServices, Base.get());
        Creer<TServiceRelationSimulationClassePrev>(&ListeServices, Base.get());
        Creer<TServiceRelationEleveClassePrev>(&ListeServices, Base.get());
        Creer<TServiceRelationIncompatibiliteEleveClassePrev>(&ListeServices, Base.get());
        Creer<TServiceEchecRepartitionEleve>(&ListeServices, Base.get());
        // No test calls the level service directly, so it is registered without a handle being
        // kept.
        Creer<TServiceNiveau>(&ListeServices, Base.get());
        Creer<TServiceSimulationRepartitionEleve>(&ListeServices, Base.get());
        Previsionnel = Creer<TFauxServicePrevisionnel>(&ListeServices, Base.get()).get();
        Liens = Creer<TFauxLiensMatiereMEF>(&ListeServices, Base.get()).get();
        // Handles are fetched once the services and both fakes are registered, so that the fakes
        // are in place before a test makes its first call.
        Classes = ListeServices.GetService<IServiceClassePrev>();
        MEFs = ListeServices.GetService<IServiceRelationClassePrevMEF>();
        Simulations = ListeServices.GetService<IServiceRelationSimulationClassePrev>();
        Placements = ListeServices.GetService<IServiceRelationEleveClassePrev>();
        Refus = ListeServices.GetService<IServiceRelationIncompatibiliteEleveClassePrev>();
        Echecs = ListeServices.GetService<IServiceEchecRepartitionEleve>();
        SimulationsService = ListeServices.GetService<IServiceSimulationRepartitionEleve>();
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(m);
    }
    // Teardown runs in the opposite direction to setup: handles first, then the list's own
    // services, and last the base's pointer to the list. Leaving out that last step would leave
    // the base holding the address of a destroyed member during its own destruction.
    ~TEssaiClassesPrev() override {
        Classes.reset();
        MEFs.reset();
        Simulations.reset();
        Placements.reset();
        Refus.reset();
        Echecs.reset();
        SimulationsService.reset();
        ListeServices.Vider();
        Base->SetListeProxies(nullptr);
    }

    // Writes the row straight to the table, without the simulation service. Forecast classes that
    // already exist therefore get no row in it; a class created afterwards through its service
    // does. Tests use this difference, so the order of the calls matters.
    uint32_t Simulation(const QString &ANom) {
        return Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
            0, ANom, ParametresRepartitionParDefaut(), IA_Previsionnelle});
    }
    // Goes through the real service, unlike most helpers here, so the class comes with a level and
    // with a row in each simulation that exists at that moment.
    uint32_t ClassePrev(const QString &ANom) {
        uint32_t n = 0;
        Classes->Creer(ANom, false, n);
        return n;
    }
    // Inserts the level directly, starting from the table's defaults; no class is tied to it until
    // a test calls ModifierNiveau.
    uint32_t Niveau(const QString &ALibelle) {
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiNiveau->Creer(r);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"A"_s));
    }
    uint32_t MEF(const QString &ANom) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ANom;
        return Base->XiMEF->Creer(r);
    }
    // A father service of the class, its own father.
    uint32_t ServicePere(uint32_t AClasse, uint32_t AEffectif = 0) {
        TypeServicePrevisionnel s;
        Base->XiServicePrevisionnel->ValeursParDefautDe(s);
        s.EstPere = true;
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = Maths;
        s.Effectif = AEffectif;
        const uint32_t n = Base->XiServicePrevisionnel->Creer(s);
        // The service's number is known only after its creation, so pointing it at itself as
        // father takes a second write. The record is read again first, to start from what the
        // table stored.
        s = *Base->XiServicePrevisionnel->Get(n);
        s.NumeroServicePere = n;
        Base->XiServicePrevisionnel->Modifier(n, s);
        return n;
    }
    // A subject-MEF link of the service, over a subject-MEF relation of that MEF.
    uint32_t Lien(uint32_t AService, uint32_t AMEF) {
        TypeRelationMatiereMEF r;
        Base->XiRelationMatiereMEF->ValeursParDefautDe(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = Maths;
        const uint32_t relation = Base->XiRelationMatiereMEF->Creer(r);
        // Same two steps as for a father service: the relation becomes its own mother once its
        // number is known.
        r = *Base->XiRelationMatiereMEF->Get(relation);
        r.NumeroRelationMere = relation;
        Base->XiRelationMatiereMEF->Modifier(relation, r);
        // Returns the number of the link, not of the subject-MEF relation made above; the tests
        // compare it with what the link service is asked to delete.
        return Base->XiRelationServicePrevisionnelMatiereMEF->Creer(
            TypeRelationServicePrevisionnelMatiereMEF{0, AService, relation});
    }
    // Turns a call into a text that a case table can hold: the message of the exception, or
    // "aucune erreur" when the call returns normally. Something thrown that does not derive from
    // Exception passes through and fails the test.
    static QString MessageDe(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const Exception &e) {
            return e.Message();
        }
        return u"aucune erreur"_s;
    }
};

} // namespace

// A new class takes part in every simulation, unlocked, repeaters allowed, mixed; with no
// simulation it has no row.
TEST_F(TEssaiClassesPrev, CreationLieeAChaqueSimulation) {
    for (const int nombre : {0, 3}) {
        // The case's rows are undone afterwards, so the second turn starts without the simulations
        // or the class of the first and can reuse the name 2A.
        FaireEtAnnuler(*Base, [&] {
            std::vector<uint32_t> simulations;
            for (int i = 0; i < nombre; ++i) simulations.push_back(Simulation(u"S%1"_s.arg(i)));
            // Must come after the simulations, since creation links the class to those already
            // there.
            const uint32_t classe = ClassePrev(u"2A"_s);
            const TCardinalDynArray lignes =
                Base->XiRelationSimulationClassePrev->RelationsDeClassePrev(classe);
            // Inside a lambda a failed ASSERT leaves the lambda, not the test, so the next case
            // still runs.
            ASSERT_EQ(lignes.size(), nombre);
            for (const uint32_t s : simulations) {
                // Together with the count above, finding a row for each simulation proves there is
                // exactly one per simulation, with no duplicate hiding a gap.
                const uint32_t n = Base->XiRelationSimulationClassePrev->NumeroRelation(s, classe);
                ASSERT_NE(n, 0u);
                const auto r = Base->XiRelationSimulationClassePrev->GetExistant(n);
                EXPECT_FALSE(r.Verrou);
                EXPECT_FALSE(r.InterdireRedoublant);
                EXPECT_EQ(r.Mixite, tmMixte);
            }
        });
    }
}

// The empty class gets no level but still joins the simulations; any other class gets one.
TEST_F(TEssaiClassesPrev, NiveauALaCreation) {
    Simulation(u"S1"_s);
    Simulation(u"S2"_s);
    // The name is three spaces rather than an empty string, which also holds the service to
    // treating blanks as no name.
    TypeClassePrev modele{0, u"   "_s, 0, false};
    uint32_t vide = 0;
    Classes->CreerSurModele(modele, vide);
    EXPECT_EQ(Base->XiClassePrev->NiveauDeClassePrev(vide), 0u);
    EXPECT_EQ(Base->XiRelationSimulationClassePrev->RelationsDeClassePrev(vide).size(), 2);

    // Here the name is a real one and the flag alone, true, must keep the class without a level.
    // Level 0 stands for none.
    uint32_t marquee = 0;
    Classes->Creer(u"2B"_s, true, marquee);
    EXPECT_EQ(Base->XiClassePrev->NiveauDeClassePrev(marquee), 0u);

    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t niveau = Base->XiClassePrev->NiveauDeClassePrev(classe);
    EXPECT_NE(niveau, 0u);
    // A level already set stays.
    const uint32_t autre = Niveau(u"Autre"_s);
    // A level different from the automatic one is set first; otherwise InitialiserNiveau could
    // overwrite it with the same value and the test would not notice.
    Classes->ModifierNiveau(classe, autre);
    Classes->InitialiserNiveau(classe);
    EXPECT_EQ(Base->XiClassePrev->NiveauDeClassePrev(classe), autre);
}

// Only a real change of level detaches the class's services, teachers dropped.
TEST_F(TEssaiClassesPrev, ModifierNiveauDetacheLesServices) {
    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t s1 = ServicePere(classe), s2 = ServicePere(classe);
    const uint32_t avant = Base->XiClassePrev->NiveauDeClassePrev(classe);
    // Setting the level the class already has must leave the log empty, although two services are
    // there to be detached.
    Classes->ModifierNiveau(classe, avant);
    EXPECT_TRUE(Previsionnel->Appels.isEmpty()) << Previsionnel->Appels.join(u';').toStdString();

    const uint32_t nouveau = Niveau(u"Nouveau"_s);
    Classes->ModifierNiveau(classe, nouveau);
    EXPECT_EQ(Base->XiClassePrev->NiveauDeClassePrev(classe), nouveau);
    // The whole log is compared, so an extra call or another order fails too. The trailing 0 is
    // the flag for keeping teachers, passed as false.
    EXPECT_EQ(Previsionnel->Appels,
              QStringList({u"Detacher %1 0"_s.arg(s1), u"Detacher %1 0"_s.arg(s2)}));

    // Adding 100 gives a number that no row of this small base bears. An unknown level and an
    // unknown class are both refused, while level 0 below is accepted as a way to remove the
    // level.
    EXPECT_THROW(Classes->ModifierNiveau(classe, nouveau + 100), EExceptionArticleInexistant);
    EXPECT_THROW(Classes->ModifierNiveau(classe + 100, nouveau), EExceptionArticleInexistant);
    Classes->ModifierNiveau(classe, 0);
    EXPECT_EQ(Base->XiClassePrev->NiveauDeClassePrev(classe), 0u);
}

// Deleting a class used by two simulations clears its rows in both and leaves the other
// class's alone.
TEST_F(TEssaiClassesPrev, SuppressionDeToutCeQuiPend) {
    const uint32_t s1 = Simulation(u"S1"_s), s2 = Simulation(u"S2"_s);
    const uint32_t classe = ClassePrev(u"2A"_s), autre = ClassePrev(u"2B"_s);
    const uint32_t e1 = Base->CreerEleve(u"E1"_s), e2 = Base->CreerEleve(u"E2"_s);
    uint32_t n = 0;
    // In both simulations each class gets one placement, one refusal and one failure. The class
    // left alone must therefore still show two rows per table at the end, and the deleted one
    // none.
    for (const uint32_t s : {s1, s2}) {
        Placements->Creer(s, e1, classe, n);
        Placements->Creer(s, e2, autre, n);
        // Refusals take the class before the pupil, whereas placements and failures take the pupil
        // first. These are plain numbers, so the compiler would not catch a swap.
        Refus->Creer(s, classe, e2, n);
        Refus->Creer(s, autre, e1, n);
        Echecs->Creer(s, e1, classe, n);
        Echecs->Creer(s, e2, autre, n);
    }
    const uint32_t mef = MEF(u"2NDE"_s);
    MEFs->Creer(classe, mef, 20, n);
    // A link of another MEF keeps the service past the deletion of the MEF row: the father
    // services' own deletion must take it.
    const uint32_t pere = ServicePere(classe);
    Lien(pere, MEF(u"AUTRE"_s));
    Classes->AjouterProfPrincipaux(classe, std::vector<uint32_t>{Professeur(u"MARTIN"_s)},
                                   OOT_AnnulerSiErreur);
    // Creating the MEF row has already logged a call; clearing here leaves only what the deletion
    // causes.
    Previsionnel->Appels.clear();

    Classes->Supprimer(classe);
    EXPECT_FALSE(Base->XiClassePrev->Existe(classe));
    EXPECT_TRUE(Base->XiRelationClassePrevMEF->RelationsDeClassePrev(classe).isEmpty());
    EXPECT_TRUE(Base->XiRelationClassePrevPP->RelationsDeClassePrev(classe).isEmpty());
    // Entries are compared whole, so this match means the batch held that service and no other.
    EXPECT_TRUE(Previsionnel->Appels.contains(u"SupprimerTableau %1"_s.arg(pere)))
        << Previsionnel->Appels.join(u';').toStdString();
    EXPECT_FALSE(Base->XiServicePrevisionnel->Existe(pere));
    EXPECT_TRUE(Base->XiRelationSimulationClassePrev->RelationsDeClassePrev(classe).isEmpty());
    EXPECT_TRUE(Base->XiRelationEleveClassePrev->RelationsDeClassePrev(classe).isEmpty());
    EXPECT_TRUE(
        Base->XiRelationIncompatibiliteEleveClassePrev->RelationsDeClassePrev(classe).isEmpty());
    EXPECT_TRUE(Base->XiEchecRepartitionEleve->EchecsDeClassePrev(classe).isEmpty());
    // Two rows, one for each simulation: the deletion filtered by class and not by simulation.
    EXPECT_EQ(Base->XiRelationSimulationClassePrev->RelationsDeClassePrev(autre).size(), 2);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->RelationsDeClassePrev(autre).size(), 2);
    EXPECT_EQ(Base->XiRelationIncompatibiliteEleveClassePrev->RelationsDeClassePrev(autre).size(),
              2);
    EXPECT_EQ(Base->XiEchecRepartitionEleve->EchecsDeClassePrev(autre).size(), 2);
    // The class is gone, so a second deletion is an error and not a silent success.
    EXPECT_THROW(Classes->Supprimer(classe), EExceptionArticleInexistant);
}

// Main teachers: a substitution leaves exactly the given ones, none for an empty list.
TEST_F(TEssaiClassesPrev, SubstituerProfPrincipaux) {
    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t a = Professeur(u"MARTIN"_s), b = Professeur(u"DURAND"_s),
                   c = Professeur(u"PETIT"_s);
    Classes->AjouterProfPrincipaux(classe, std::vector<uint32_t>{a, b}, OOT_AnnulerSiErreur);
    // Cases are not undone and each starts from the previous result: {a, b} becomes {b, c}, then
    // nothing, then {a}. The last one gives the same teacher twice and must leave a single row.
    const struct {
        std::vector<uint32_t> Nouveaux;
        TCardinalDynArray Attendus;
    } cas[] = {{{b, c}, {b, c}}, {{}, {}}, {{a, a}, {a}}};
    for (const auto &k : cas) {
        Classes->SubstituerProfPrincipaux(classe, k.Nouveaux);
        TCardinalDynArray attendus = k.Attendus;
        // The table is expected to give the teachers in ascending order of number, so the expected
        // list is sorted before an exact comparison.
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(Base->XiRelationClassePrevPP->ProfesseursPrincipaux(classe), attendus)
            << Liste(k.Nouveaux).toStdString();
    }
}

// A new MEF row asks for the services its MEF calls for; deleting it takes the father services
// all of whose links are of that MEF, and only the links of that MEF from the others.
TEST_F(TEssaiClassesPrev, LignesMEF) {
    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t mef = MEF(u"2NDE"_s), autreMEF = MEF(u"2NDE PRO"_s);
    uint32_t ligne = 0, autreLigne = 0;
    MEFs->Creer(classe, mef, 20, ligne);
    MEFs->Creer(classe, autreMEF, 10, autreLigne);
    EXPECT_TRUE(Previsionnel->Appels.contains(u"CreerDeMEF %1 %2"_s.arg(mef).arg(classe)));
    // 20 + 10: the class's headcount is the sum of its MEF rows.
    EXPECT_EQ(Base->XiRelationClassePrevMEF->EffectifClassePrev(classe), 30u);

    // This service hangs on the first MEF alone and must go with it; the next one has a link on
    // each MEF and must lose only one of them.
    const uint32_t seul = ServicePere(classe);
    Lien(seul, mef);
    const uint32_t mixte = ServicePere(classe);
    const uint32_t lienMEF = Lien(mixte, mef);
    const uint32_t lienAutre = Lien(mixte, autreMEF);
    // The two MEF rows have logged their own requests, which would otherwise mix with those of the
    // deletion.
    Previsionnel->Appels.clear();

    MEFs->Supprimer(ligne);
    EXPECT_FALSE(Base->XiRelationClassePrevMEF->Existe(ligne));
    EXPECT_FALSE(Base->XiServicePrevisionnel->Existe(seul));
    EXPECT_TRUE(Base->XiServicePrevisionnel->Existe(mixte));
    // The single form is expected here, not the batch one. The list is searched for an equal
    // entry, so "Supprimer 1" does not match "Supprimer 12".
    EXPECT_TRUE(Previsionnel->Appels.contains(u"Supprimer %1"_s.arg(seul)));
    EXPECT_FALSE(Previsionnel->Appels.contains(u"Supprimer %1"_s.arg(mixte)));
    // The batch must hold the one link of the deleted MEF; the surviving link of the other MEF is
    // checked in the table just below.
    EXPECT_TRUE(Liens->Appels.contains(u"Liens %1"_s.arg(lienMEF)));
    EXPECT_FALSE(Base->XiRelationServicePrevisionnelMatiereMEF->Existe(lienMEF));
    EXPECT_TRUE(Base->XiRelationServicePrevisionnelMatiereMEF->Existe(lienAutre));
    EXPECT_THROW(MEFs->Supprimer(ligne), EExceptionArticleInexistant);
}

// A class's settings in a simulation: a class outside the simulation is a missing row.
TEST_F(TEssaiClassesPrev, ReglagesDeClasseDansSimulation) {
    const uint32_t s1 = Simulation(u"S1"_s);
    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t s2 = Simulation(u"S2"_s); // made after the class: no row of it
    Simulations->Verrouiller(s1, classe, true);
    Simulations->InterdireRedoublant(s1, classe, true);
    Simulations->ModifierMixite(s1, classe, tmFille);
    // Read once after the three calls, so that a setter that wrote back defaults over an earlier
    // setting would be caught.
    const auto r = Base->XiRelationSimulationClassePrev->GetExistant(
        Base->XiRelationSimulationClassePrev->NumeroRelation(s1, classe));
    EXPECT_TRUE(r.Verrou);
    EXPECT_TRUE(r.InterdireRedoublant);
    EXPECT_EQ(r.Mixite, tmFille);
    // No row is created on the fly for a class that is not in the simulation: the call throws.
    EXPECT_THROW(Simulations->Verrouiller(s2, classe, true), EExceptionArticleInexistant);
    EXPECT_THROW(Simulations->ModifierMixite(s2, classe, tmGarcon), EExceptionArticleInexistant);
}

// Moving a placement clears every failure of that pupil in that simulation, whatever its
// class; a locked placement, or a locked target class, stays.
TEST_F(TEssaiClassesPrev, DeplacerUnPlacement) {
    const uint32_t s = Simulation(u"S1"_s), autreSimulation = Simulation(u"S2"_s);
    const uint32_t c1 = ClassePrev(u"2A"_s), c2 = ClassePrev(u"2B"_s), c3 = ClassePrev(u"2C"_s);
    const uint32_t e = Base->CreerEleve(u"E1"_s), f = Base->CreerEleve(u"E2"_s);
    uint32_t placement = 0, n = 0;
    Placements->Creer(s, e, c1, placement);
    // Two failures of the pupil in this simulation, for classes other than the current one, and
    // one in the other simulation that must survive the move.
    Echecs->Creer(s, e, c2, n);
    Echecs->Creer(s, e, c3, n);
    Echecs->Creer(autreSimulation, e, c2, n);

    Placements->Verrouiller(placement, true);
    // Moving a locked placement raises nothing: the pupil stays in c1 and both failures remain.
    Placements->ModifierClassePrev(placement, c2);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->ClassePrevDEleve(s, e), c1);
    EXPECT_EQ(Base->XiEchecRepartitionEleve->EchecsDeEleveDansSimulation(s, e).size(), 2);

    Placements->Verrouiller(placement, false);
    Placements->ModifierClassePrev(placement, c2);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->ClassePrevDEleve(s, e), c2);
    // The failure about c3 is gone as well, although the pupil moved to c2.
    EXPECT_TRUE(Base->XiEchecRepartitionEleve->EchecsDeEleveDansSimulation(s, e).isEmpty());
    EXPECT_EQ(Base->XiEchecRepartitionEleve->EchecsDeEleveDansSimulation(autreSimulation, e).size(),
              1);

    // Toward a locked class nothing happens, even with creation asked.
    Simulations->Verrouiller(s, c3, true);
    // The first pupil has an unlocked placement in c2, the second has none. With creation asked
    // for both, the lock of c3 is all that stops the move and the creation.
    Placements->ModifierClassePrevDeSimulationEtEleve(s, e, c3, true);
    Placements->ModifierClassePrevDeSimulationEtEleve(s, f, c3, true);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->ClassePrevDEleve(s, e), c2);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->RelationDEleveDansSimulation(s, f), 0u);
    // Toward an unlocked one a pupil without placement gets one only when asked.
    Placements->ModifierClassePrevDeSimulationEtEleve(s, f, c1, false);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->RelationDEleveDansSimulation(s, f), 0u);
    Placements->ModifierClassePrevDeSimulationEtEleve(s, f, c1, true);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->ClassePrevDEleve(s, f), c1);
}

// The reasons that concern no class need class 0, the others an existing class; a row made for
// the call stays, reasonless, when the reasons are refused.
TEST_F(TEssaiClassesPrev, RaisonsEchec) {
    const uint32_t s = Simulation(u"S1"_s);
    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t e = Base->CreerEleve(u"E1"_s);
    using R = TypeRaisonsEchecRepartitionEleve;
    // Each row gives a class number, the reasons passed and the message expected. The first three
    // must be refused: a reason without class given with a class, a reason about a class given
    // with 0, and an unknown class number. The others cover the accepted mixes, including no
    // reason at all.
    const struct {
        uint32_t Classe;
        R Raisons;
        QString Message;
    } cas[] = {
        {classe, R{rereEleveSansMEFPrev},
         u"Raisons échec incompatibles avec une classe prev non nulle"_s},
        {0, R{rereClasseVerrouillee}, u"Raisons échec incompatibles avec une classe prev nulle"_s},
        {classe + 100, R{}, u"Problème de numéro de classe prev"_s},
        {classe, R{}, u"aucune erreur"_s},
        {0, R{}, u"aucune erreur"_s},
        {classe, R{rereClasseVerrouillee, rereIncompatibiliteSexe}, u"aucune erreur"_s},
        {0, R{rereAucuneClasseDeMEF, rereEleveSansMEFPrev}, u"aucune erreur"_s},
    };
    for (const auto &k : cas) {
        // Undone after each case: several cases use the same pupil and class and must each start
        // without a failure row.
        FaireEtAnnuler(*Base, [&] {
            EXPECT_EQ(
                MessageDe([&] { Echecs->ModifierRaisonsEchec(s, e, k.Classe, k.Raisons, true); }),
                k.Message)
                << k.Classe;
            const uint32_t echec = Base->XiEchecRepartitionEleve->NumeroEchec(s, e, k.Classe);
            // A missing class is refused before any row is made.
            if (!Base->XiClassePrev->Existe(k.Classe) && k.Classe != 0) {
                EXPECT_EQ(echec, 0u);
                return;
            }
            ASSERT_NE(echec, 0u) << k.Classe;
            // After a refusal the row exists but holds no reason: rereClasseVerrouillee with class
            // 0 gives the error message and an empty set, not the set passed.
            const R attendu = k.Message == u"aucune erreur"_s ? k.Raisons : R{};
            EXPECT_TRUE(Base->XiEchecRepartitionEleve->GetExistant(echec).RaisonsEchec == attendu)
                << k.Classe;
        });
    }
    // Without a row and without creation, nothing.
    Echecs->ModifierRaisonsEchec(s, e, classe, R{rereClasseVerrouillee}, false);
    // Several cases above made a row for this same pupil and class, so a 0 here also relies on
    // their having been undone.
    EXPECT_EQ(Base->XiEchecRepartitionEleve->NumeroEchec(s, e, classe), 0u);
}

// Pupils who left before the later of now and the first day of the year lose their placement.
TEST_F(TEssaiClassesPrev, NettoyerElevesSortis) {
    const uint32_t s = Simulation(u"S1"_s);
    const uint32_t classe = ClassePrev(u"2A"_s);
    // Taken once, so that the cases share one instant. Dates count in days: subtracting 7 goes
    // back a week, and floor drops the time of day.
    const TDateTime maintenant = Maintenant();
    // The year starts in a month: a pupil who left last week left before it.
    Base->ParametresAnnee->SetPremiereDate(std::floor(maintenant) + 30);
    // The limit is the later of now and the first day, here day 30. Leaving at -7 or +10 falls
    // before it and costs the placement; leaving at +60 does not. A date of 0 means no departure
    // and must keep its placement, though 0 is lower than the limit.
    const struct {
        QString Nom;
        TDateTime Sortie;
        bool Reste;
    } cas[] = {{u"PRESENT"_s, 0, true},
               {u"PARTI"_s, maintenant - 7, false},
               {u"AVANT_RENTREE"_s, maintenant + 10, false},
               {u"APRES_RENTREE"_s, maintenant + 60, true}};
    std::vector<uint32_t> eleves;
    for (const auto &k : cas) {
        const uint32_t e = Base->CreerEleve(k.Nom);
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.DateSortieEtablissement = k.Sortie;
        // The departure date is written to the table before the placement is made, so the pupils
        // are already marked as leaving when the cleanup looks at them.
        Base->XiEleve->Modifier(e, r);
        uint32_t n = 0;
        Placements->Creer(s, e, classe, n);
        eleves.push_back(e);
    }
    Placements->NettoyerElevesSortis(s);
    // Pupils were added in the order of the cases, so one index serves both lists.
    for (size_t i = 0; i < eleves.size(); ++i)
        EXPECT_EQ(Base->XiRelationEleveClassePrev->RelationDEleveDansSimulation(s, eleves[i]) != 0,
                  cas[i].Reste)
            << cas[i].Nom.toStdString();
}

// A new simulation holds every forecast class, unlocked; its deletion takes all its rows and
// leaves the other simulation's.
TEST_F(TEssaiClassesPrev, SimulationCreeeEtSupprimee) {
    // The classes exist before the simulations, the reverse of the class creation test: this time
    // creating the simulation must make the rows.
    const uint32_t c1 = ClassePrev(u"2A"_s), c2 = ClassePrev(u"2B"_s);
    const uint32_t e = Base->CreerEleve(u"E1"_s);
    uint32_t s = 0, autre = 0, n = 0;
    // Created through the service and not with the fixture's Simulation helper, which would link
    // no class.
    SimulationsService->Creer(u"S1"_s, ParametresRepartitionParDefaut(), IA_EnCours, s);
    SimulationsService->Creer(u"S2"_s, ParametresRepartitionParDefaut(), IA_EnCours, autre);
    for (const uint32_t c : {c1, c2}) {
        const uint32_t r = Base->XiRelationSimulationClassePrev->NumeroRelation(s, c);
        ASSERT_NE(r, 0u);
        EXPECT_FALSE(Base->XiRelationSimulationClassePrev->GetExistant(r).Verrou);
    }
    EXPECT_EQ(Base->XiRelationSimulationClassePrev->RelationsDeSimulation(s).size(), 2);
    // Both simulations receive the same content, so that a deletion reaching too far shows in the
    // one kept.
    for (const uint32_t sim : {s, autre}) {
        Placements->Creer(sim, e, c1, n);
        Refus->Creer(sim, c2, e, n);
        Echecs->Creer(sim, e, c2, n);
        SimulationsService->ModifierMatieresCritereOptions(sim, std::vector<uint32_t>{Maths},
                                                           crOptions1);
    }
    SimulationsService->Supprimer(s);
    EXPECT_FALSE(Base->XiSimulationRepartitionEleve->Existe(s));
    EXPECT_TRUE(Base->XiRelationSimulationClassePrev->RelationsDeSimulation(s).isEmpty());
    EXPECT_TRUE(Base->XiRelationEleveClassePrev->RelationsDeSimulation(s).isEmpty());
    EXPECT_TRUE(Base->XiRelationIncompatibiliteEleveClassePrev->RelationsDeSimulation(s).isEmpty());
    EXPECT_TRUE(Base->XiEchecRepartitionEleve->EchecsDeSimulation(s).isEmpty());
    EXPECT_TRUE(Base->XiRelationSimulationMatiere->RelationsDeSimulation(s).isEmpty());
    // Left in the other simulation: its two classes, its one placement and its one option subject.
    EXPECT_EQ(Base->XiRelationSimulationClassePrev->RelationsDeSimulation(autre).size(), 2);
    EXPECT_EQ(Base->XiRelationEleveClassePrev->RelationsDeSimulation(autre).size(), 1);
    EXPECT_EQ(Base->XiRelationSimulationMatiere->RelationsDeSimulation(autre).size(), 1);
}

// A criterion's option subjects become exactly the list, 0 ignored, other criteria untouched.
TEST_F(TEssaiClassesPrev, MatieresCritereOptions) {
    uint32_t s = 0;
    SimulationsService->Creer(u"S1"_s, ParametresRepartitionParDefaut(), IA_EnCours, s);
    // Creates a subject whose code and label are the same; the lists below need several, and the
    // fixture provides one.
    auto matiere = [&](const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    };
    const uint32_t a = matiere(u"ANGL"_s), b = matiere(u"ALL"_s), c = matiere(u"ESP"_s);
    SimulationsService->ModifierMatieresCritereOptions(s, std::vector<uint32_t>{a, b}, crOptions1);
    // The second criterion is filled once and acts as a witness. Its subject c also appears in
    // lists given to the first criterion, so removing c there must not remove it here.
    SimulationsService->ModifierMatieresCritereOptions(s, std::vector<uint32_t>{c}, crOptions2);
    // Cases follow on from one another without being undone. From {a, b}, the list {b, 0, c} must
    // remove a, add c and skip the 0; {0} then empties the criterion just as an empty list would.
    // The last list, {c, a}, comes back as {a, c}: the order given is not kept.
    const struct {
        std::vector<uint32_t> Liste;
        TCardinalDynArray Attendues;
    } cas[] = {{{a, b}, {a, b}}, {{b, 0, c}, {b, c}}, {{0}, {}}, {{}, {}}, {{c, a}, {a, c}}};
    for (const auto &k : cas) {
        SimulationsService->ModifierMatieresCritereOptions(s, k.Liste, crOptions1);
        EXPECT_EQ(Base->XiRelationSimulationMatiere->MatieresDeCritere(s, crOptions1), k.Attendues)
            << Liste(k.Liste).toStdString();
        // Checked after every change, since a replacement not limited to its criterion would empty
        // this one.
        EXPECT_EQ(Base->XiRelationSimulationMatiere->MatieresDeCritere(s, crOptions2),
                  TCardinalDynArray{c});
    }
}

// Without a pupil of known MEF, the class's headcount is spread over its MEFs in their order;
// the all-ones headcount gives rows of 0. A forecast class already named like a current class
// is not made again and only gets main teachers when it has none.
TEST_F(TEssaiClassesPrev, CreationDepuisLesClasses) {
    const uint32_t m1 = MEF(u"M1"_s), m2 = MEF(u"M2"_s), m3 = MEF(u"M3"_s);
    const uint32_t prof = Professeur(u"MARTIN"_s), autreProf = Professeur(u"DURAND"_s);
    // For 3A, 7 over three MEFs gives 2 each with 1 left over, which goes to the first: 3, 2, 2.
    // For 3B the all-ones headcount must not be divided as a number, so its rows are 0.
    const struct {
        QString Nom;
        uint32_t Effectif;
        std::vector<uint32_t> Attendus; // the rows of m1, m2, m3
    } cas[] = {{u"3A"_s, 7, {3, 2, 2}}, {u"3B"_s, 0xFFFFFFFFu, {0, 0, 0}}, {u"3C"_s, 2, {1, 1, 0}}};
    for (const auto &k : cas) {
        const uint32_t classe = Base->CreerClasse(k.Nom);
        // The class is created first and its headcount set by a second write, on the record read
        // back from the table.
        TypeClasse c = Base->XiClasse->GetExistant(classe);
        c.Effectif = k.Effectif;
        Base->XiClasse->Modifier(classe, c);
        for (const uint32_t m : {m1, m2, m3})
            Base->XiRelationClasseMEF->Creer(TypeRelationClasseMEF{0, classe, m});
        Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, classe, prof});
    }
    // Named like 3C, with a main teacher of its own: left as it is.
    const uint32_t dejaLa = ClassePrev(u"3C"_s);
    Classes->AjouterProfPrincipaux(dejaLa, std::vector<uint32_t>{autreProf}, OOT_AnnulerSiErreur);

    TCardinalDynArray crees;
    Classes->CreerAPartirDesClasses(crees);
    // Three current classes, one of which shares its name with an existing forecast class: two
    // remain to be created.
    ASSERT_EQ(crees.size(), 2);
    EXPECT_TRUE(std::is_sorted(crees.begin(), crees.end()));
    for (const auto &k : cas) {
        const uint32_t prev = Base->XiClassePrev->ClassePrevDeNom(k.Nom);
        ASSERT_NE(prev, 0u) << k.Nom.toStdString();
        // The existing class received no MEF row and kept its own main teacher, not the one of the
        // current class.
        if (prev == dejaLa) {
            EXPECT_TRUE(Base->XiRelationClassePrevMEF->RelationsDeClassePrev(prev).isEmpty());
            EXPECT_EQ(Base->XiRelationClassePrevPP->ProfesseursPrincipaux(prev),
                      TCardinalDynArray{autreProf});
            continue;
        }
        EXPECT_TRUE(crees.contains(prev));
        // Same order as the expected headcounts, since the index picks from both.
        const uint32_t mefs[] = {m1, m2, m3};
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Base->XiRelationClassePrevMEF->EffectifClassePrevMEF(prev, mefs[i]),
                      k.Attendus[i])
                << k.Nom.toStdString() << " " << i;
        EXPECT_EQ(Base->XiRelationClassePrevPP->ProfesseursPrincipaux(prev),
                  TCardinalDynArray{prof});
    }
    // Made a second time, nothing new.
    Classes->CreerAPartirDesClasses(crees);
    // The array still held the two numbers of the first call, so this also proves that the method
    // resets it.
    EXPECT_TRUE(crees.isEmpty());
}

// A new headcount: the services that had their computed headcount are recomputed, the father
// services that had the class's old total get the new total, the others are left.
TEST_F(TEssaiClassesPrev, EffectifDUneLigneMEF) {
    const uint32_t classe = ClassePrev(u"2A"_s);
    const uint32_t m1 = MEF(u"M1"_s), m2 = MEF(u"M2"_s);
    uint32_t l1 = 0, l2 = 0;
    MEFs->Creer(classe, m1, 20, l1);
    MEFs->Creer(classe, m2, 10, l2);
    // Headcount 20 and a link to the first MEF, whose row is 20: stored and computed values agree,
    // which is what makes this service one to recompute.
    const uint32_t calcule = ServicePere(classe, 20);
    Lien(calcule, m1);
    // Checks the starting point: if the computed value were not 20, the service would not count as
    // computed and the log comparison below would fail for another reason.
    ASSERT_EQ(Base->RequetesPrevisionnels->EffectifCalculeServicePrevisionnel(calcule), 20u);
    // 30 is the class's total, 20 + 10, before the change.
    const uint32_t total = ServicePere(classe, 30);
    ServicePere(classe, 5); // neither computed nor the total: never named below
    Previsionnel->Appels.clear();

    MEFs->ModifierEffectif(l1, 25);
    EXPECT_EQ(Base->XiRelationClassePrevMEF->EffectifClassePrev(classe), 35u);
    // The new total is 25 + 10 = 35. The computed service is sent CValeurCalculee rather than 25,
    // and comes before the one that follows the total. Comparing the whole log proves the service
    // of 5 was left out.
    EXPECT_EQ(Previsionnel->Appels,
              QStringList({u"Effectif %1 %2"_s.arg(calcule).arg(CValeurCalculee),
                           u"Effectif %1 35"_s.arg(total)}));
    EXPECT_THROW(MEFs->ModifierEffectif(l1 + 100, 3), EExceptionArticleInexistant);
}

namespace {

// A class of a first-year level with a father service of each kind that the first-chair
// weighting must tell apart, beside a class of an ordinary level.
struct TEssaiPremiereChaire : TEssaiClassesPrev {
    uint32_t Concernee = 0, NonConcernee = 0;
    // Pris is the one service that must receive the weighting. SansDiscipline, DeL1900 and
    // AutreMEF each differ from it in one respect, and Fils is not a father. Ordinaire belongs to
    // the class not concerned.
    uint32_t Pris = 0, SansDiscipline = 0, DeL1900 = 0, Fils = 0, AutreMEF = 0, Ordinaire = 0;

    TEssaiPremiereChaire() {
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = u"1re"_s;
        n.OrigineCreation = OCN_Pre_1ERE;
        // Reuses the level of that origin if the base already has one, and creates it otherwise,
        // to avoid two levels of the same origin.
        const uint32_t premiere = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_1ERE)
                                      ? Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_1ERE)
                                      : Base->XiNiveau->Creer(n);
        const uint32_t mefPremiere = MEF(u"1GEN"_s), mefSeconde = MEF(u"2GT"_s);
        // The MEF helper does not choose a level, so it is set here; services linked to this MEF
        // are the ones on a first-year MEF.
        TypeMEF m = Base->XiMEF->GetExistant(mefPremiere);
        m.NumeroNiveau = premiere;
        Base->XiMEF->Modifier(mefPremiere, m);
        const uint32_t d = Discipline(u"L0400"_s), l1900 = Discipline(u"L1900"_s);

        Concernee = ClassePrev(u"1A"_s);
        // Replaces the level given at creation. It is done before the class has any service, so
        // there is nothing to detach.
        Classes->ModifierNiveau(Concernee, premiere);
        NonConcernee = ClassePrev(u"2A"_s);
        uint32_t ligne = 0;
        MEFs->Creer(Concernee, mefPremiere, 20, ligne);
        MEFs->Creer(NonConcernee, mefSeconde, 20, ligne);

        Pris = Service(Concernee, d, mefPremiere);
        SansDiscipline = Service(Concernee, 0, mefPremiere);
        DeL1900 = Service(Concernee, l1900, mefPremiere);
        AutreMEF = Service(Concernee, d, mefSeconde);
        // A son of the service taken, concerned through it but not a father.
        Fils = Service(Concernee, d, 0);
        // The helper creates father services, so this one is turned into a son afterwards; it has
        // no link of its own, having been made with MEF 0.
        TypeServicePrevisionnel s = Base->XiServicePrevisionnel->GetExistant(Fils);
        s.EstPere = false;
        s.NumeroServicePere = Pris;
        Base->XiServicePrevisionnel->Modifier(Fils, s);
        Ordinaire = Service(NonConcernee, d, mefSeconde);
        // Creating the MEF rows logged calls, and the tests compare the whole log.
        Previsionnel->Appels.clear();
    }

    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = r.Libelle = ANom;
        return Base->XiDiscipline->Creer(r);
    }
    // Father service with a chosen discipline, 0 for none. A MEF of 0 leaves it without any link.
    uint32_t Service(uint32_t AClasse, uint32_t ADiscipline, uint32_t AMEF) {
        const uint32_t n = ServicePere(AClasse);
        TypeServicePrevisionnel s = Base->XiServicePrevisionnel->GetExistant(n);
        s.NumeroDiscipline = ADiscipline;
        Base->XiServicePrevisionnel->Modifier(n, s);
        if (AMEF != 0) Lien(n, AMEF);
        return n;
    }
    // Stored directly, with the fraction as written: 11/10 and 22/20 are two rows of equal value.
    uint32_t Ponderation(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB) {
        return Base->XiPonderation->Creer(
            TypePonderation{0, ANumerateur, ADenominateur, ADepuisSTSWEB});
    }
    uint32_t PonderationDe(uint32_t AService) {
        return Base->XiServicePrevisionnel->GetExistant(AService).NumeroPonderation;
    }
};

} // namespace

// Among the weightings of 1.1 the first from the national file wins, otherwise the last; only
// the father services of a valid discipline on a first-year MEF receive it.
TEST_F(TEssaiPremiereChaire, PonderationChoisieEtServicesConcernes) {
    // The base must start without a weighting of 1.1; otherwise that row would join the candidates
    // and the expected positions would mean nothing.
    ASSERT_EQ(Base->XiPonderation->NumeroPonderationUnVirgule1(), 0u);
    // 11/10, 22/20, 33/30 and 1.1/1 are all 1.1. In the first case the second row wins because it
    // comes from the national file; in the next, two do and the first is taken. In the last, the
    // national row is 3/2, that is 1.5, so it does not count, and the last 1.1, at position 2,
    // wins.
    const struct {
        const char *Nom;
        std::vector<std::tuple<double, double, bool>> Ponderations;
        int Attendue; // position among them
    } cas[] = {
        // A fraction is unique in its table: 1.1 is written several ways.
        {"second from STS-WEB", {{11, 10, false}, {22, 20, true}}, 1},
        {"first from STS-WEB", {{11, 10, true}, {1.1, 1, true}, {22, 20, false}}, 0},
        {"none from STS-WEB", {{11, 10, false}, {3, 2, true}, {33, 30, false}}, 2},
    };
    for (const auto &k : cas) {
        FaireEtAnnuler(*Base, [&] {
            // The log belongs to the fake and not to the base, so undoing a case does not empty
            // it.
            Previsionnel->Appels.clear();
            std::vector<uint32_t> crees;
            for (const auto &[num, den, sts] : k.Ponderations)
                crees.push_back(Ponderation(num, den, sts));
            const uint32_t attendue = crees[size_t(k.Attendue)];
            Classes->AffecterPonderation1ereChaire(Concernee);
            // A single entry is expected, which proves that the class's other four services were
            // passed over.
            EXPECT_EQ(Previsionnel->Appels,
                      QStringList{u"Ponderation %1 %2"_s.arg(Pris).arg(attendue)})
                << k.Nom;
            EXPECT_EQ(PonderationDe(Pris), attendue) << k.Nom;
        });
    }
}

// Without a weighting of 1.1 the refusal names it, whether the class is concerned or not; a
// class not concerned is a cancellation without error that changes nothing.
TEST_F(TEssaiPremiereChaire, RefusEtClasseNonConcernee) {
    // A weighting exists, even a national one, but it is 3/2: the refusal depends on the value 1.1
    // and not on an empty table.
    Ponderation(3, 2, true);
    for (const uint32_t classe : {Concernee, NonConcernee}) {
        // One call for the text and another for the exception type. Repeating it is harmless since
        // a refusal changes nothing.
        EXPECT_EQ(MessageDe([&] { Classes->AffecterPonderation1ereChaire(classe); }),
                  u"La pondération 1.1 n'existe pas"_s);
        EXPECT_THROW(Classes->AffecterPonderation1ereChaire(classe),
                     EErreurPonderation1ereChaireInexistante);
    }
    // With 1.1 available, the missing weighting no longer hides the second check, whether the
    // class is concerned.
    Ponderation(11, 10, false);
    const uint32_t avant = PonderationDe(Ordinaire);
    // Caught by hand because the exception carries a result to inspect. A normal return reaches
    // ADD_FAILURE, and another type of exception fails the test.
    try {
        Classes->AffecterPonderation1ereChaire(NonConcernee);
        ADD_FAILURE() << "no cancellation";
    } catch (const EResultatAnnulation &e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_FALSE(e.Resultat()->EstErreur());
        EXPECT_EQ(e.Resultat()->GetMessage(),
                  u"La classe n'est pas soumise à la pondération de 1ère chaire"_s);
    }
    EXPECT_TRUE(Previsionnel->Appels.isEmpty()) << Previsionnel->Appels.join(u';').toStdString();
    EXPECT_EQ(PonderationDe(Ordinaire), avant);
    // An unknown class stays an error and is not reported as a class not concerned.
    EXPECT_THROW(Classes->AffecterPonderation1ereChaire(NonConcernee + 100),
                 EExceptionArticleInexistant);
}

// The array form: a class not concerned is listed as cancelled and does not stop the loop;
// under OOT_AnnulerSiErreur a failure undoes the classes done before it, under
// OOT_ContinuerSiErreur they stay done.
TEST_F(TEssaiPremiereChaire, Tableau) {
    const uint32_t p = Ponderation(11, 10, true);
    // The class not concerned comes first, so the other one can receive its weighting only if the
    // loop goes on after the cancellation.
    const TPtr<IResultat> r = Classes->AffecterPonderation1ereChaireTableau(
        std::vector<uint32_t>{NonConcernee, Concernee}, OOT_AnnulerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    // The list of cancelled numbers is read through this wider interface, asked of the plain
    // result; the pointer is asserted before use.
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NumerosAnnules(), QList<uint32_t>{NonConcernee});
    EXPECT_EQ(PonderationDe(Pris), p);

    const uint32_t absente = NonConcernee + 100;
    // The unknown class comes second in the call, so the concerned class is done before the
    // failure. Undoing must then bring its service back to 0, and continuing must leave it at p.
    const struct {
        TypeOptionOperationTableau Option;
        bool Leve;
        uint32_t Reste; // the weighting of the service taken afterwards
    } cas[] = {{OOT_AnnulerSiErreur, true, 0}, {OOT_ContinuerSiErreur, false, p}};
    for (const auto &k : cas) {
        FaireEtAnnuler(*Base, [&] {
            TypeServicePrevisionnel s = Base->XiServicePrevisionnel->GetExistant(Pris);
            // The first part of the test already gave this service p. Without a return to 0,
            // finding p again would not prove that this call wrote it.
            s.NumeroPonderation = 0;
            Base->XiServicePrevisionnel->Modifier(Pris, s);
            bool leve = false;
            try {
                const TPtr<IResultat> e = Classes->AffecterPonderation1ereChaireTableau(
                    std::vector<uint32_t>{Concernee, absente}, k.Option);
                // Reached when the call returns. If it did so under OOT_AnnulerSiErreur, the flag
                // would stay false and the comparison below would fail.
                ASSERT_TRUE(e);
                EXPECT_EQ(Interroger<IResultatOperationTableau>(e)->NumerosEchecs(),
                          QList<uint32_t>{absente});
            } catch (const EResultat &) {
                leve = true;
            }
            EXPECT_EQ(leve, k.Leve) << int(k.Option);
            // Meaningful because the fake writes the weighting to the table: a log entry alone
            // would remain after the undoing.
            EXPECT_EQ(PonderationDe(Pris), k.Reste) << int(k.Option);
        });
    }
}

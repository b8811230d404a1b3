/*
 * Checks how groups are deleted, renamed away or merged into one another, by running the group
 * service on a small school base and reading the tables afterwards. The fixture registers the
 * services in a list that the base is given, so a call on the group service can reach the others
 * through that list. Two fakes write link and teaching-service rows directly, and the teaching one
 * also logs its calls, which the last three tests read in order to tell a move from a copy.
 * Refused operations are compared with a snapshot taken just before the call, and the substitutes'
 * lock count must be back at zero.
 */
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "school/classes/RelationPartiesDeClasse.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/Evaluation.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;

// Unlinking two parts deletes their link rows.
TAV_FAUX_SERVICE(TFauxGestionPartiesGroupe, IServiceGestionParties)
class TDelieurParties : public TFauxGestionPartiesGroupe {
    TAV_CLASSE(TDelieurParties, TFauxGestionPartiesGroupe)
public:
    using TFauxGestionPartiesGroupe::TFauxGestionPartiesGroupe;
    // Removes whatever rows link the two parts, without looking at whether a link is mandatory.
    // Sparing the mandatory links is therefore up to the caller, which is what the Identifier test
    // relies on.
    void DelierLesParties(uint32_t A, uint32_t B) override {
        TXiRelationPartiesDeClasse &liens = *BaseViVur()->XiRelationPartiesDeClasse;
        liens.Supprimer(liens.RelationsEntreParties(A, B));
    }
};

// The teaching service, as far as the groups call it: each call is noted and writes its
// rows the plain way.
TAV_FAUX_SERVICE(TFauxServiceServiceGroupe, IServiceService)
class TServicesEnseignementEssai : public TFauxServiceServiceGroupe {
    TAV_CLASSE(TServicesEnseignementEssai, TFauxServiceServiceGroupe)
public:
    using TFauxServiceServiceGroupe::TFauxServiceServiceGroupe;
    // The log entry is written after the insertion because it carries the new number, for example
    // "creer 42". IdentifierGroupesPourNotation reads that number back from the text.
    void Creer(TypeService &AService, std::span<const uint32_t>, uint32_t &ANumeroCree) override {
        AService.Ident = 0;
        ANumeroCree = BaseViVur()->XiService->Creer(AService);
        Appels.append(u"creer %1"_s.arg(ANumeroCree));
    }
    // The calls that raise once they have noted themselves.
    QString Refuser;
    // The entry goes into the log before the refusal, so a refused deletion still shows there
    // while its row stays in the table.
    void Supprimer(uint32_t AService, bool) override {
        Appels.append(u"supprimer %1"_s.arg(AService));
        if (Refuser == u"supprimer"_s) throw EOperationNonApplicable(u"refus"_s);
        BaseViVur()->XiService->Supprimer(TCardinalDynArray{AService});
    }
    // Goes through Supprimer one service at a time, so the array form leaves the same entries as
    // single calls. The option is ignored: a refusal leaves the loop as an exception, with the
    // earlier rows already deleted.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AServices, bool,
                                     TypeOptionOperationTableau) override {
        for (uint32_t n : AServices) Supprimer(n, false);
        return nullptr;
    }
    // Each service gets its own "groupe" entry, so a test needn't know whether the caller used the
    // array form or the single one.
    TPtr<IResultat> ModifierGroupeTableau(std::span<const uint32_t> AServices, uint32_t AGroupe,
                                          TypeOptionOperationTableau) override {
        for (uint32_t n : AServices) ModifierGroupeDeServiceEnGroupeNumero(n, AGroupe);
        return nullptr;
    }
    // Reads the whole row, changes the group alone and writes it back, so the other fields keep
    // their values. The entry gives the service first, then the group it goes to.
    void ModifierGroupeDeServiceEnGroupeNumero(uint32_t AService, uint32_t AGroupe) override {
        Appels.append(u"groupe %1 %2"_s.arg(AService).arg(AGroupe));
        TypeService r = BaseViVur()->XiService->GetExistant(AService);
        r.NumeroGroupe = AGroupe;
        BaseViVur()->XiService->Modifier(AService, r);
    }
    // No content is copied here: the entry "copier source destination" is the only trace, so tests
    // can judge a copy by the log alone.
    void DupliquerContenuServiceNumeroDansServiceNumero(uint32_t ASource,
                                                        uint32_t ADestination) override {
        Appels.append(u"copier %1 %2"_s.arg(ASource).arg(ADestination));
        if (Refuser == u"copier"_s) throw EOperationNonApplicable(u"refus"_s);
    }
    // Makes the class service as a copy of the given one with another class. The entry names the
    // source service and the class, not the row created; that number comes back through
    // ANumeroCree.
    void CreerServicePartieGroupePourClasse(uint32_t AService, uint32_t AClasse,
                                            uint32_t &ANumeroCree) override {
        TypeService r = BaseViVur()->XiService->GetExistant(AService);
        r.NumeroClasse = AClasse;
        // The record was read from an existing row, so its Ident is cleared before it is inserted
        // as a new one.
        r.Ident = 0;
        ANumeroCree = BaseViVur()->XiService->Creer(r);
        Appels.append(u"partie %1 %2"_s.arg(AService).arg(AClasse));
    }
};

struct TEssaiSuppressionGroupe : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceGroupe> Groupes;
    // Kept by the fixture so that tests can read the lock count after a call.
    TPtr<TFauxSubstitut> Substitut;

    TEssaiSuppressionGroupe() {
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->SetListeProxies(&Liste);
        Creer<TServiceGroupe>(&Liste, Base.get());
        Creer<TServiceRelationGroupeComposante>(&Liste, Base.get());
        Creer<TServiceParametresConfiguration>(&Liste, Base.get());
        Creer<TServiceCoursDirect>(&Liste, Base.get());
        Creer<TServiceCoursLocal>(&Liste, Base.get());
        Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        Creer<TAPICoursHistorique>(&Liste, Base.get());
        Creer<TFauxFacadeCours>(&Liste, Base.get());
        Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        Substitut = Creer<TFauxSubstitut>(&Liste, Base.get());
        Creer<TDelieurParties>(&Liste, Base.get());
        Groupes = Liste.GetService<IServiceGroupe>();
    }
    // The order matters. The fixture's own pointers are released before the list is emptied, and
    // the base is then detached from the list. Liste is a member of this struct while Base is
    // inherited, so Base outlives it and would otherwise keep a pointer to a destroyed list.
    ~TEssaiSuppressionGroupe() override {
        Groupes.reset();
        Substitut.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    // True when at least one row links the course to that resource. Genre and number are both
    // needed, as the number alone doesn't say which kind of resource is meant.
    bool Tient(uint32_t ACours, G AGenre, uint32_t ARessource) const {
        return !Base->XiRelationCoursRessource
                    ->RelationsDuCoursEtRessource(ACours, AGenre, ARessource)
                    .isEmpty();
    }
    // Expects AAppel to fail with exactly this message and to leave no trace. A call that goes
    // through is reported as a failure, yet the table comparison still runs and shows what
    // changed. An exception of an unrelated type isn't caught and ends the test.
    void Refuse(const std::function<void()> &AAppel, const QString &AMessage) {
        const TInstantaneBase avant = Instantane();
        try {
            AAppel();
            ADD_FAILURE() << "accepté";
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), AMessage);
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
        // Checked after the exception, so it shows that the lock is also released when the
        // operation is abandoned.
        EXPECT_EQ(Substitut->Verrous, 0);
    }
};

// Both texts are compared whole with the exception's message, so a change of wording in the
// service has to be carried over here.
const QString AvecNotes = u"Suppression d'un groupe avec des notes, appréciations ou évaluations"_s;
const QString NonAncien = u"Suppression d'un groupe non concidéré comme historique"_s;

} // namespace

// The group goes with its course of its own, its components and the rows naming it; a course
// it shares with a teacher only loses it.
TEST_F(TEssaiSuppressionGroupe, SupprimerAvecSesCoursEtSesLignes) {
    const uint32_t prof = Professeur(u"P"_s);
    // One course holds the group alone, the other also holds a teacher. Losing the group empties
    // the first, which must go, but leaves the second with a resource.
    const uint32_t seul = Cours({{G::Groupe, Groupe}});
    const uint32_t partage = Cours({{G::Groupe, Groupe}, {G::Professeur, prof}});
    const uint32_t service = Service(Maths, prof, 0, Groupe);
    const uint32_t eleve = Base->CreerEleve(u"MEMBRE"_s);
    Appartenir(eleve, G::Groupe, Groupe, Debut, Fin);
    ASSERT_NE(service, 0u);

    // With both sets empty, no kind of data is declared blocking; the refusal tests below pass
    // DBSC_Notes instead.
    Groupes->Supprimer(Groupe, {}, {});
    EXPECT_FALSE(Base->XiGroupe->Existe(Groupe));
    EXPECT_FALSE(Base->XiCours->Existe(seul));
    ASSERT_TRUE(Base->XiCours->Existe(partage));
    EXPECT_FALSE(Tient(partage, G::Groupe, Groupe));
    EXPECT_TRUE(Tient(partage, G::Professeur, prof));
    EXPECT_FALSE(Base->XiService->Existe(service));
    EXPECT_TRUE(Base->XiRelationGroupeComposante->RelationsDuGroupe(Groupe).isEmpty());
    EXPECT_EQ(Substitut->Verrous, 0);
}

// Refusals leave every table as it was.
TEST_F(TEssaiSuppressionGroupe, SuppressionsRefusees) {
    // A teaching service of the group with a piece of work on it is what makes DBSC_Notes block
    // the two calls below.
    const uint32_t service = Service(Maths, Professeur(u"P"_s), 0, Groupe);
    ASSERT_NE(Devoir(service, Debut + 10, {Mobile}), 0u);
    Refuse([&] { Groupes->Supprimer(Groupe, {DBSC_Notes}, {}); }, AvecNotes);
    Refuse([&] { Groupes->SupprimerLeNomDuGroupe(Groupe, {DBSC_Notes}); }, AvecNotes);
    // Nothing blocks, but the teaching service holding marks cannot go with its group here:
    // the whole deletion rolls back.
    const TInstantaneBase avant = Instantane();
    // Only the failure itself is required, not its type; what counts is the comparison with the
    // snapshot.
    EXPECT_ANY_THROW(Groupes->Supprimer(Groupe, {}, {}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Substitut->Verrous, 0);
    EXPECT_THROW(Groupes->Supprimer(9999, {}, {}), EExceptionArticleInexistant);
}

// A name-only deletion keeps the group's courses, whatever course kind the caller calls
// blocking.
TEST_F(TEssaiSuppressionGroupe, SupprimerLeNomDuGroupe) {
    // A course holds a group with its components.
    const uint32_t seul =
        Cours({{G::Groupe, Groupe}, {G::PartieDivision, A}, {G::PartieDivision, B}});
    Groupes->SupprimerLeNomDuGroupe(Groupe,
                                    {DBSC_CoursNormalASupprimer, DBSC_CoursNormalAModifier});
    // The group is gone but its course remains with its parts, so only the row tying the course to
    // the group was removed.
    EXPECT_FALSE(Base->XiGroupe->Existe(Groupe));
    ASSERT_TRUE(Base->XiCours->Existe(seul));
    EXPECT_FALSE(Tient(seul, G::Groupe, Groupe));
    EXPECT_TRUE(Tient(seul, G::PartieDivision, A));
}

// Calls the static method directly, so no school base is needed. An empty expected name means that
// no current group can be derived.
TEST(NomDuGroupeCourant, Dates) {
    struct Cas {
        const char16_t *nom, *courant;
    };
    // The date must be a real day: June has 30 days, so 31/06 gives nothing, and 29/02 passes in
    // 2016, a leap year, but not in 2015. It must also end the name, which rules out the trailing
    // x, and have something before its underscore. In A_B_15/03/2021 only the last underscore
    // separates, leaving A_B.
    const Cas cas[] = {
        {u"Latin_30/06/2015", u"Latin"}, {u"Latin_31/06/2015", u""},
        {u"Latin_29/02/2016", u"Latin"}, {u"Latin_29/02/2015", u""},
        {u"Latin_31/12/1899", u""},      {u"Latin_01/13/2015", u""},
        {u"_01/01/2000", u""},           {u"Latin", u""},
        {u"Latin_01/01/2000x", u""},     {u"A_B_15/03/2021", u"A_B"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TServiceGroupe::NomDuGroupeCourant(QString::fromUtf16(c.nom)),
                  QString::fromUtf16(c.courant))
            << QString::fromUtf16(c.nom).toStdString();
}

// Only a group whose courses all belong to the history is an old group; its teaching
// services go to the current group named before its date, when that date is a real day.
TEST_F(TEssaiSuppressionGroupe, SupprimerLeNomDeLAncienGroupe) {
    const uint32_t prof = Professeur(u"P"_s);
    Cours({{G::Groupe, Groupe}});
    Refuse([&] { Groupes->SupprimerLeNomDeLAncienGroupe(Groupe, {}); }, NonAncien);
    // A group with no course at all is refused too: having no course outside the history isn't
    // enough to be an old group.
    const uint32_t sansCours = NouveauGroupe(u"Vide"_s, {});
    Refuse([&] { Groupes->SupprimerLeNomDeLAncienGroupe(sansCours, {}); }, NonAncien);

    struct Cas {
        const char16_t *nom;
        bool transfere;
    };
    // Created before the loop, as the services of the first case need a group of exactly this name
    // to go to.
    const uint32_t latin = NouveauGroupe(u"Latin"_s, {A});
    // 30/06 is a real day, so the service moves to Latin. 31/06 isn't, so no current group is
    // found and the service is deleted along with its group.
    for (const Cas c : {Cas{u"Latin_30/06/2015", true}, Cas{u"Latin_31/06/2015", false}}) {
        SCOPED_TRACE(QString::fromUtf16(c.nom).toStdString());
        const uint32_t ancien = NouveauGroupe(QString::fromUtf16(c.nom), {A});
        Cours({{G::Groupe, ancien}, {G::PartieDivision, A}}, EnseignementHistorique);
        const uint32_t service = Service(Maths, prof, 0, ancien);
        Groupes->SupprimerLeNomDeLAncienGroupe(ancien, {});
        EXPECT_FALSE(Base->XiGroupe->Existe(ancien));
        EXPECT_EQ(Base->XiService->Existe(service), c.transfere);
        if (c.transfere) {
            EXPECT_EQ(Base->XiService->GetExistant(service).NumeroGroupe, latin);
        }
    }
}

// The array forms go on past a refusal under ContinuerSiErreur and hold the substitutes'
// lock once around the loop.
TEST_F(TEssaiSuppressionGroupe, Tableaux) {
    const uint32_t libre = NouveauGroupe(u"Libre"_s, {A});
    const uint32_t service = Service(Maths, Professeur(u"P"_s), 0, Groupe);
    ASSERT_NE(Devoir(service, Debut + 10, {Mobile}), 0u);
    // The group that will be refused comes first, so the deletion of the second one proves that
    // the loop went on.
    const uint32_t deux[] = {Groupe, libre};
    const TResultatTableauEssai r = TResultatTableauEssai::De(
        [&] { return Groupes->SupprimerTableau(deux, {DBSC_Notes}, {}, OOT_ContinuerSiErreur); });
    EXPECT_TRUE(Base->XiGroupe->Existe(Groupe));
    EXPECT_FALSE(Base->XiGroupe->Existe(libre));
    // One group refused and one deleted make a partial result.
    ASSERT_TRUE(r.Partiel);
    EXPECT_EQ(Substitut->Verrous, 0);

    const uint32_t encore = NouveauGroupe(u"Encore"_s, {B});
    TResultatTableauEssai::De(
        [&] { return Groupes->SupprimerTous({DBSC_Notes}, {}, OOT_ContinuerSiErreur); });
    EXPECT_FALSE(Base->XiGroupe->Existe(encore));
    EXPECT_TRUE(Base->XiGroupe->Existe(Groupe));
    // What survives is either Groupe, held back by its marks, or a group that the table itself
    // says can't be deleted.
    for (uint32_t g : *Base->XiGroupe) {
        EXPECT_TRUE(g == Groupe || !Base->XiGroupe->EstSupprimable(g)) << g;
    }
}

// The second group's courses take the first group and the second group goes; the parts of
// the lessons beside its lesson lose their optional links to the first group's parts, never
// the mandatory ones, and only when asked.
TEST_F(TEssaiSuppressionGroupe, Identifier) {
    const TypeDomaine annee = DomainePlein;
    // The last field tells a mandatory link from an optional one: the link between S1 and A may be
    // removed, the one between S2 and B may not.
    const uint32_t lienAS1 = Base->XiRelationPartiesDeClasse->Creer({0, S1, A, false});
    const uint32_t lienBS2 = Base->XiRelationPartiesDeClasse->Creer({0, S2, B, true});
    const uint32_t pere = Cours({}, EnseignementNormal, 0, CoursPere);
    // Creates a lesson under the common parent course. The defaults are set first, since they
    // would overwrite the fields given after them, and the resources are linked last because they
    // need the number of the created course.
    const auto seance = [&](std::initializer_list<TRessourceEssai> ARessources) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Parente = CoursFils;
        c.NumeroCoursPere = pere;
        c.DomainePotentiel = DomainePlein;
        const uint32_t n = Base->XiCours->Creer(c);
        for (const TRessourceEssai &r : ARessources) Relier(n, r);
        return n;
    };
    // The neighbouring lesson: it holds S1 and S2, the parts whose links to A and B are at stake
    // when its sibling takes the first group.
    seance({{G::PartieDivision, S1}, {G::PartieDivision, S2}});
    // The pass without unlinking has to come first. It expects the optional link to survive, and
    // the second pass then deletes that same link.
    for (const bool delier : {false, true}) {
        SCOPED_TRACE(delier);
        const uint32_t second = NouveauGroupe(u"Second%1"_s.arg(delier), {A});
        const uint32_t normal = seance({{G::Groupe, second}, {G::PartieDivision, A}});
        const uint32_t historique =
            Cours({{G::Groupe, second}, {G::PartieDivision, A}}, EnseignementHistorique);
        // The first group given is kept and the second disappears into it. The historical course
        // must follow as well as the normal lesson.
        Groupes->Identifier(TypeDateEffet::MakeAnnuelAction, Groupe, second, annee, delier);
        EXPECT_FALSE(Base->XiGroupe->Existe(second));
        EXPECT_TRUE(Tient(normal, G::Groupe, Groupe));
        EXPECT_TRUE(Tient(historique, G::Groupe, Groupe));
        EXPECT_FALSE(Tient(normal, G::Groupe, second));
        EXPECT_EQ(Base->XiRelationPartiesDeClasse->Existe(lienAS1), !delier);
        EXPECT_TRUE(Base->XiRelationPartiesDeClasse->Existe(lienBS2));
        EXPECT_EQ(Substitut->Verrous, 0);
    }
    // The groups merged in the loop no longer exist, so a new one is needed to make the absent
    // first group the only cause of refusal.
    const uint32_t second = NouveauGroupe(u"Encore"_s, {A});
    Refuse([&] { Groupes->Identifier(TypeDateEffet::MakeAnnuelAction, 9999, second, annee, true); },
           u"Article inexistant TXiGroupe"_s);
}

// With the teaching service, the old group's services move through it, the current group's
// class services follow its own classes, and the evaluations given to the old group follow.
TEST_F(TEssaiSuppressionGroupe, AncienGroupeAvecServicesDEnseignement) {
    const TPtr<TServicesEnseignementEssai> services =
        Creer<TServicesEnseignementEssai>(&Liste, Base.get());
    const uint32_t prof = Professeur(u"P"_s);
    const uint32_t x = Partie(Autre, Partition(Autre, GAPAucun, u"G"_s), u"X"_s);
    const uint32_t troisieme = Base->CreerClasse(u"3C"_s);
    const uint32_t z = Partie(troisieme, Partition(troisieme, GAPAucun, u"G"_s), u"Z"_s);
    // The old group is on 3A and 3B, the current one on 3B and 3C.
    const uint32_t courant = NouveauGroupe(u"Latin"_s, {x, z});
    const uint32_t ancien = NouveauGroupe(u"Latin_30/06/2015"_s, {A, x});
    Cours({{G::Groupe, ancien}, {G::PartieDivision, A}}, EnseignementHistorique);
    const uint32_t deLAncien = Service(Maths, prof, 0, ancien);
    const uint32_t duCourant = Service(Francais, prof, 0, courant);
    // A service of the current group for Classe, a class that group doesn't reach. It is expected
    // to be deleted when the services are brought in line with the group's classes.
    const uint32_t perime = Service(Francais, prof, Classe, courant, GS_Matiere, duCourant);
    const uint32_t evaluation = Evaluation(G::Groupe, ancien, 0, Debut + 5, {});

    Groupes->SupprimerLeNomDeLAncienGroupe(ancien, {});
    EXPECT_FALSE(Base->XiGroupe->Existe(ancien));
    // The log shows that the move went through the teaching service, and the row read next shows
    // that it took effect.
    EXPECT_TRUE(services->Appels.contains(u"groupe %1 %2"_s.arg(deLAncien).arg(courant)));
    EXPECT_EQ(Base->XiService->GetExistant(deLAncien).NumeroGroupe, courant);
    EXPECT_TRUE(services->Appels.contains(u"supprimer %1"_s.arg(perime)));
    // Every service of the current group tied to no class gets its 3C part, none its 3B one.
    for (uint32_t s : {deLAncien, duCourant})
        EXPECT_TRUE(services->Appels.contains(u"partie %1 %2"_s.arg(s).arg(troisieme))) << s;
    // The space before the number matters: if Autre were 2, "partie 5 12" would end with "2" but
    // not with " 2", so class 12 isn't mistaken for it.
    for (const QString &appel : services->Appels)
        EXPECT_FALSE(appel.startsWith(u"partie "_s) && appel.endsWith(u" %1"_s.arg(Autre)))
            << appel.toStdString();
    ASSERT_TRUE(Base->XiEvaluation->Existe(evaluation));
    EXPECT_EQ(Base->XiEvaluation->GetExistant(evaluation).NumeroRessource, courant);
}

// The notation services of one group go to another: moved when they concern its pupils only
// (an empty twin giving way), copied into their twin otherwise; the first group goes once
// it has no such service left and is an old group.
TEST_F(TEssaiSuppressionGroupe, IdentifierGroupesPourNotation) {
    const TPtr<TServicesEnseignementEssai> services =
        Creer<TServicesEnseignementEssai>(&Liste, Base.get());
    const uint32_t p1 = Professeur(u"P1"_s), p2 = Professeur(u"P2"_s), p3 = Professeur(u"P3"_s);
    const uint32_t latin = NouveauGroupe(u"Latin"_s, {A});
    // The old group covers A and B but the destination only A. A pupil who is in B alone is thus
    // outside the destination, which is what separates a move from a copy below.
    const uint32_t ancien = NouveauGroupe(u"Latin_30/06/2015"_s, {A, B});
    Cours({{G::Groupe, ancien}, {G::PartieDivision, A}}, EnseignementHistorique);
    const uint32_t dehors = Base->CreerEleve(u"DEHORS"_s);
    Appartenir(dehors, G::Classe, Classe, Debut, Fin);
    Appartenir(dehors, G::PartieDivision, B, Debut, Fin);
    const uint32_t dedans = Base->CreerEleve(u"DEDANS"_s);
    Appartenir(dedans, G::Classe, Classe, Debut, Fin);
    Appartenir(dedans, G::PartieDivision, A, Debut, Fin);

    // Twins share subject and teacher, so the pairs below are kept distinct. This one, Maths with
    // p1, has no twin in Latin and simply moves.
    const uint32_t seul = Service(Maths, p1, 0, ancien);
    const uint32_t avecJumeauVide = Service(Francais, p1, 0, ancien);
    // Nothing hangs on this twin, so it is deleted and the service from the old group takes its
    // place.
    const uint32_t jumeauVide = Service(Francais, p1, 0, latin);
    const uint32_t avecJumeauPlein = Service(Maths, p3, 0, ancien);
    const uint32_t jumeauPlein = Service(Maths, p3, 0, latin);
    // Work on the twin prevents it from giving way, so the old group's service is copied into it
    // instead.
    Devoir(jumeauPlein, Debut + 10, {dedans});
    const uint32_t horsGroupe = Service(Maths, p2, 0, ancien);
    // This work concerns a pupil outside Latin, so the service can't move whole. As it has no twin
    // there, one must be created to receive the copy.
    Devoir(horsGroupe, Debut + 10, {dehors});

    EXPECT_THROW(Groupes->IdentifierGroupesPourNotation(ancien, 9999), EExceptionArticleInexistant);
    Groupes->IdentifierGroupesPourNotation(ancien, latin);
    const QStringList &a = services->Appels;
    EXPECT_TRUE(a.contains(u"groupe %1 %2"_s.arg(seul).arg(latin)));
    EXPECT_TRUE(a.contains(u"supprimer %1"_s.arg(jumeauVide)));
    EXPECT_TRUE(a.contains(u"groupe %1 %2"_s.arg(avecJumeauVide).arg(latin)));
    EXPECT_TRUE(a.contains(u"copier %1 %2"_s.arg(avecJumeauPlein).arg(jumeauPlein)));
    // A new twin in the destination takes the copy; the source keeps its other pupils.
    qsizetype creation = -1;
    // Keeps the position of the last creation in the log; -1 means there was none, and the
    // assertion then stops the test before the list is indexed.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].startsWith(u"creer "_s)) creation = i;
    ASSERT_GE(creation, 0);
    // "creer " is six characters long, so "creer 42" yields 42.
    const uint32_t jumeau = a[creation].mid(6).toUInt();
    EXPECT_EQ(Base->XiService->GetExistant(jumeau).NumeroGroupe, latin);
    EXPECT_EQ(Base->XiService->GetExistant(jumeau).NumeroProfesseur, p2);
    EXPECT_TRUE(a.contains(u"copier %1 %2"_s.arg(horsGroupe).arg(jumeau)));
    // Services are left on the old group: it stays.
    EXPECT_TRUE(Base->XiGroupe->Existe(ancien));

    // Once nothing is left on it, the old group goes.
    services->Appels.clear();
    const uint32_t autreAncien = NouveauGroupe(u"Latin_29/06/2015"_s, {A});
    Cours({{G::Groupe, autreAncien}, {G::PartieDivision, A}}, EnseignementHistorique);
    // Latin has no service for Francais with p2, so this one moves directly, leaving its group
    // empty of services and free to go.
    const uint32_t dernier = Service(Francais, p2, 0, autreAncien);
    Groupes->IdentifierGroupesPourNotation(autreAncien, latin);
    EXPECT_EQ(Base->XiService->GetExistant(dernier).NumeroGroupe, latin);
    EXPECT_FALSE(Base->XiGroupe->Existe(autreAncien));
}

// All or nothing, but for the empty twin's giving way: a failed copy takes every move back,
// a twin that cannot go keeps the source where it was and the others still move.
TEST_F(TEssaiSuppressionGroupe, IdentifierGroupesPourNotationRefus) {
    const TPtr<TServicesEnseignementEssai> services =
        Creer<TServicesEnseignementEssai>(&Liste, Base.get());
    const uint32_t p1 = Professeur(u"P1"_s), p2 = Professeur(u"P2"_s);
    const uint32_t latin = NouveauGroupe(u"Latin"_s, {A});
    const uint32_t ancien = NouveauGroupe(u"Latin_30/06/2015"_s, {A});
    Cours({{G::Groupe, ancien}, {G::PartieDivision, A}}, EnseignementHistorique);
    const uint32_t seul = Service(Maths, p1, 0, ancien);
    const uint32_t avecJumeauPlein = Service(Francais, p2, 0, ancien);
    const uint32_t jumeauPlein = Service(Francais, p2, 0, latin);
    // The work keeps the twin from giving way, which forces the copy that is refused next.
    Devoir(jumeauPlein, Debut + 10, {Mobile});

    services->Refuser = u"copier"_s;
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Groupes->IdentifierGroupesPourNotation(ancien, latin), EOperationNonApplicable);
    // The service without a twin could have moved, so an unchanged base shows that its move
    // doesn't outlive the failed copy.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // With these three tables emptied, jumeauPlein has no work left despite its name. The next
    // call therefore treats it as an empty twin and tries to delete it rather than copy into it.
    Base->XiNoteDEleve->Supprimer(Base->XiNoteDEleve->TousLesNumeros());
    Base->XiRelationDevoirService->Supprimer(Base->XiRelationDevoirService->TousLesNumeros());
    Base->XrEverer->Supprimer(Base->XrEverer->TousLesNumeros());
    services->Refuser = u"supprimer"_s;
    Groupes->IdentifierGroupesPourNotation(ancien, latin);
    EXPECT_EQ(Base->XiService->GetExistant(seul).NumeroGroupe, latin);
    EXPECT_TRUE(Base->XiService->Existe(jumeauPlein));
    // Its twin couldn't be deleted, so the service stays on the old group instead of joining a
    // second one with the same subject and teacher in Latin. The old group in turn remains because
    // it still has a service.
    EXPECT_EQ(Base->XiService->GetExistant(avecJumeauPlein).NumeroGroupe, ancien);
    EXPECT_TRUE(Base->XiGroupe->Existe(ancien));
}

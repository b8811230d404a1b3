/*
 * Runs the verifiers of homework, assessments and homework-service links over a test base, first
 * reporting, then correcting, and checks both the text they return and the rows left in the
 * tables. Two fake service objects, registered in the base's extension dictionary, carry out the
 * corrections the verifiers ask for on those same tables and note calls in their Appels lists. A
 * fixture creates the subject, teacher, classes and group, and small helpers add services,
 * homework, links, period rows and marks. The fakes have to be registered before a run whose
 * corrections go through them; one test leaves them out first to see the absence reported. A last
 * correcting run that returns an empty text shows that nothing is left to correct.
 */
#include "verify/notation/VerificateurDevoir.h"
#include "verify/notation/VerificateurEvaluation.h"
#include "verify/notation/VerificateurRelationDevoirService.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/contrats/ServicesServiceVerifies.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/SousMatiere.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/AnneeScolaireEssai.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The homework services on the tables, each call noted; a service of Refuses raises.
class TFauxServicesDevoir : public TObjetInterfacable,
                            public IServiceDevoir,
                            public IServiceRelationDevoirService {
    TAV_INTERFACES(TFauxServicesDevoir, TObjetInterfacable, IServiceDevoir,
                   IServiceRelationDevoirService)
public:
    explicit TFauxServicesDevoir(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Refuses;
    // Makes Supprimer raise before it notes the call or touches the table, so a refused deletion
    // leaves the homework in place and no entry in Appels.
    bool RefuserSuppression = false;
    bool RefuserDestruction = false;

    void ModifierService(uint32_t ADevoir, uint32_t AService, bool) override {
        Appels.append(u"ModifierService %1"_s.arg(AService));
        // The change is really written to the table, not just noted, because the tests read the
        // homework again and expect a second run to find nothing.
        Changer(ADevoir, [&](TypeDevoir &d) { d.NumeroService = AService; });
    }
    void ModifierBareme(uint32_t ADevoir, TypeNote ABareme) override {
        Appels.append(u"ModifierBareme %1"_s.arg(ABareme));
        Changer(ADevoir, [&](TypeDevoir &d) { d.Bareme = ABareme; });
    }
    void Supprimer(const TCardinalDynArray &ADevoirs, bool AForcer) override {
        if (RefuserSuppression) throw Exception(u"clos"_s);
        // The flag is formatted as a number, so a forced deletion reads "Supprimer 1". The
        // homework numbers are left out of the entry; tests look in the table for those.
        Appels.append(u"Supprimer %1"_s.arg(AForcer));
        FBase.XrEverer->SupprimerNumeros(ADevoirs);
    }
    void AffecterDevoirAuService(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale,
                                 uint32_t ASecondaire, uint32_t &ACree) override {
        // Raised before the note and the creation, so a refused service leaves neither an entry in
        // Appels nor a link row.
        if (Refuses.contains(AService)) throw Exception(u"refus"_s);
        Appels.append(u"Affecter %1"_s.arg(AService));
        // The leading 0 stands in the row's number field; the number handed back in ACree is the
        // one Creer returns.
        ACree = FBase.XiRelationDevoirService->Creer(
            TypeRelationDevoirService{0, ADevoir, AService, APrincipale, ASecondaire});
    }
    void ModifierPeriodePrincipale(uint32_t ARelation, uint32_t APeriode) override {
        Appels.append(u"Principale %1"_s.arg(APeriode));
        // A copy is edited and written back whole, so the homework, the service and the second
        // period of the link stay as they were.
        TypeRelationDevoirService r = FBase.XiRelationDevoirService->GetExistant(ARelation);
        r.NumeroPeriodeNotationPrincipale = APeriode;
        FBase.XiRelationDevoirService->Modifier(ARelation, r);
    }
    void Detruire(uint32_t ARelation) override {
        if (RefuserDestruction) throw Exception(u"refus"_s);
        Appels.append(u"Detruire %1"_s.arg(ARelation));
        FBase.XiRelationDevoirService->SupprimerNumeros(TCardinalDynArray{ARelation});
    }

private:
    // Held by reference, so the base must outlive this object.
    TBaseViVur &FBase;
    // Reads the homework into a copy, lets AChanger alter it, then writes it back; fields the
    // callback leaves alone keep their values.
    template <class F> void Changer(uint32_t ADevoir, F AChanger) {
        TypeDevoir d = FBase.XrEverer->GetExistant(ADevoir);
        AChanger(d);
        FBase.XrEverer->Modifier(ADevoir, d);
    }
};

// A class 4A and a group LV2 of one teacher's maths, in the year 2021-2022.
struct Devoirs : TAnneeScolaireEssai {
    // Null until AvecServices has run, so a test must call that before it reads Appels or sets a
    // refusal.
    TPtr<TFauxServicesDevoir> Services;
    uint32_t Maths = 0, Oral = 0, Prof = 0, A = 0, B = 0, Lv2 = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        TypeMatiere m;
        // Defaults go in first and the test's own values after them; in the other order the
        // defaults could overwrite the code and label.
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(m);
        // The sub-subject row carries the number of its subject, so Maths has to be created before
        // it.
        Oral = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Oral"_s});
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        A = Base->CreerClasse(u"4A"_s);
        B = Base->CreerClasse(u"4B"_s);
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"LV2"_s;
        Lv2 = Base->XiGroupe->Creer(g);
    }
    // Kept out of SetUp so that a test can also run a verifier with no service registered.
    void AvecServices() {
        Services = Creer<TFauxServicesDevoir>(*Base);
        auto &extensions = Base->DictionnaireExtensions();
        // The one object is registered twice, once per interface. Each entry needs the cast to its
        // own interface, since the object has several bases and the stored pointer must match the
        // IID it is filed under.
        extensions.AjouterExtension(
            IServiceDevoir::IID, TPtr<IInterface>(static_cast<IServiceDevoir *>(Services.get())));
        extensions.AjouterExtension(
            IServiceRelationDevoirService::IID,
            TPtr<IInterface>(static_cast<IServiceRelationDevoirService *>(Services.get())));
    }
    // A service whose father is APere, or itself without one.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0,
                     TypeGenreService AGenre = GS_Matiere) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = AGenre;
        // Any genre other than GS_Matiere gets the Oral sub-subject.
        r.NumeroMatiere = AGenre == GS_Matiere ? Maths : Oral;
        // The two numbers together choose the kind of service: Service(A, 0) is a whole class,
        // Service(0, Lv2) a whole group, and Service(A, Lv2, groupe) the part of 4A in the group's
        // service. 0 means none.
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = Prof;
        // Created first and completed afterwards: a service that is its own father needs its own
        // Ident, which is read back from the table once the row exists.
        const uint32_t n = Base->XiService->Creer(r);
        r = Base->XiService->GetExistant(n);
        // With APere at 0 the lookup falls back on n, so the service points at itself; otherwise
        // it takes the Ident of the father, which must already exist.
        r.IdentServicePere = Base->XiService->GetExistant(APere ? APere : n).Ident;
        Base->XiService->Modifier(n, r);
        return n;
    }
    uint32_t Devoir(uint32_t AService, TypeNote ABareme = 20) {
        TypeDevoir d;
        Base->XrEverer->ValeursParDefautDe(d);
        d.NumeroService = AService;
        // A day inside the membership that Note gives its pupils, 1 September 2021 to 1 July 2022,
        // so they are in their class when the homework is set.
        d.DateDevoir = J(2021, 10, 12);
        d.Bareme = ABareme;
        // No link is created here; a test adds those it wants with Relation, or leaves them out to
        // provoke the fault.
        return Base->XrEverer->Creer(d);
    }
    uint32_t Relation(uint32_t ADevoir, uint32_t AService) {
        return Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{
            0, ADevoir, AService, Base->XiPeriodeNotation->PremierePeriodeOfficielle({}), 0});
    }
    // The service's setting row in a grading period.
    uint32_t Reglage(uint32_t AService, uint32_t APeriode, bool AActive = true) {
        TypeRelationPeriodeNotationService r;
        Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = APeriode;
        r.PeriodeActive = AActive;
        return Base->XiRelationPeriodeNotationService->Creer(r);
    }
    uint32_t Principale() { return Base->XiPeriodeNotation->PremierePeriodeOfficielle({}); }
    // A pupil of AClasse all year, marked for ADevoir.
    void Note(uint32_t ADevoir, uint32_t AClasse, const QString &ANom) {
        // Each call creates a new pupil, so two marks on one homework come from two pupils,
        // possibly of different classes.
        const uint32_t eleve = Base->CreerEleve(ANom);
        Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::Classe, AClasse, eleve, J(2021, 9, 1), J(2022, 7, 1)});
        Base->XiNoteDEleve->Creer(TypeNoteDEleve{0, 12, eleve, ADevoir, {}});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurDevoir>(*Base, Base->XrEverer, ACorriger);
    }
};

TEST_F(Devoirs, LesSousServicesSansRelationLaRecoivent) {
    AvecServices();
    const uint32_t groupe = Service(0, Lv2);
    // The group's service has two class parts, so a homework of the group is expected to have a
    // link to each of them.
    const uint32_t partA = Service(A, Lv2, groupe), partB = Service(B, Lv2, groupe);
    const uint32_t devoir = Devoir(groupe);
    // Only the part of 4A is linked, which leaves exactly one link missing, the one to partB.
    Relation(devoir, partA);
    const uint32_t enClasse = Service(A, 0);
    // The control case: a homework on a plain class service, linked to that same service, which
    // must not be reported.
    Relation(Devoir(enClasse), enClasse);

    const QString test = Verifier(false);
    // The check runs twice on each homework; only the group's homework is short of a link.
    EXPECT_EQ(test.count(u"1 RelationsDevoirService manquantes"_s), 2) << test.toStdString();
    // The same count without the leading 1: a homework reported with any other number of missing
    // links would raise it above 2.
    EXPECT_EQ(test.count(u"RelationsDevoirService manquantes"_s), 2);
    // A run that only reports must not call a service.
    EXPECT_TRUE(Services->Appels.isEmpty());

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"1 RelationDevoirService créée(s). "_s)) << texte.toStdString();
    const uint32_t cree = Base->XiRelationDevoirService->RelationDeDevoirEtService(devoir, partB);
    // 0 means that no link was found; the test stops here rather than look up a row that does not
    // exist.
    ASSERT_NE(cree, 0u);
    // The class's notation genre gives the main period.
    EXPECT_EQ(Base->XiRelationDevoirService->GetExistant(cree).NumeroPeriodeNotationPrincipale,
              Base->XiPeriodeNotation->PremierePeriodeOfficielle(
                  Base->XiClasse->GetExistant(B).GenreNotation));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(Devoirs, UneRelationRefuseeOuSansServiceEstRapporteeEtRien) {
    const uint32_t groupe = Service(0, Lv2);
    Service(A, Lv2, groupe);
    const uint32_t partB = Service(B, Lv2, groupe);
    Devoir(groupe);
    // Correction is asked for, but AvecServices has not run yet: the missing service is reported
    // and no link is written.
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceRelationDevoirService absent"_s));
    EXPECT_EQ(Base->XiRelationDevoirService->NombreArticles(), 0);

    AvecServices();
    // Only the link to the part of 4B is refused, so of the two missing links one can still be
    // created.
    Services->Refuses = {partB};
    const QString texte = Verifier(true);
    // The refusal is the last word; the other link is still made.
    EXPECT_TRUE(texte.contains(u"1 RelationDevoirService non créées."_s)) << texte.toStdString();
    EXPECT_EQ(Base->XiRelationDevoirService->NombreArticles(), 1);
}

TEST_F(Devoirs, LeBaremeNulDevientVingt) {
    AvecServices();
    // The second argument is the scale, set to 0 here in place of the helper's usual 20.
    const uint32_t d = Devoir(Service(A, 0), 0);
    // Linked to its own service so that the scale is the one fault, and the empty report at the
    // end can be reached.
    Relation(d, Base->XrEverer->GetNumeroService(d));
    EXPECT_TRUE(Verifier(false).contains(u"Barème du devoir %1 est à 0 !"_s.arg(d)));
    Verifier(true);
    EXPECT_EQ(Base->XrEverer->GetBareme(d), 20);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(Devoirs, UnDevoirSansServicePrendCeluiDeSesElevesOuEstSupprime) {
    AvecServices();
    const uint32_t perdu = Service(B, 0);
    const uint32_t classeA = Service(A, 0), classeB = Service(B, Lv2, Service(0, Lv2));
    // Both homework hang on the service that is about to vanish; they differ in having marks or
    // not.
    const uint32_t note = Devoir(perdu), sansNote = Devoir(perdu);
    // The first linked service whose resource holds the pupils is taken.
    Relation(note, classeB);
    // The order of the two links matters: classeB comes first but both marked pupils are in 4A, so
    // the expected service is the second link. Simply taking the first one would fail the test.
    Relation(note, classeA);
    Note(note, A, u"DUPONT"_s);
    Note(note, A, u"MARTIN"_s);
    // This homework has a link but no mark, so there are no pupils to choose a service by;
    // deletion is the expected outcome in spite of the link.
    Relation(sansNote, classeA);
    // The service goes without the checked deletion, as a damaged base has it.
    Base->XiService->SupprimerNumeros(TCardinalDynArray{perdu});

    TPtr<IErreur> resultat;
    // Called directly for the whole base instead of through VerifierTable; the report comes back
    // through resultat.
    TVerificateurDevoir::VerifierServiceDeDevoir(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Le champs NumeroService a été corrigé pour le devoir"_s));
    EXPECT_TRUE(texte.contains(u"Suppression du devoir."_s));
    // The whole list is compared, so it also fixes the order: the marked homework is moved first,
    // then the other is deleted, by force.
    EXPECT_EQ(Services->Appels,
              (QStringList{u"ModifierService %1"_s.arg(classeA), u"Supprimer 1"_s}));
    EXPECT_EQ(Base->XrEverer->GetNumeroService(note), classeA);
    EXPECT_FALSE(Base->XrEverer->Existe(sansNote));
}

TEST_F(Devoirs, LaCorrectionRefuseeDuServiceEstRapportee) {
    AvecServices();
    const uint32_t perdu = Service(A, 0);
    // Without marks or links the correction attempted is the deletion, as for sansNote in the test
    // above, and that is the call made to fail next.
    const uint32_t d = Devoir(perdu);
    Base->XiService->SupprimerNumeros(TCardinalDynArray{perdu});
    // A deletion that raises: the homework stays, the report says so.
    Services->RefuserSuppression = true;
    TPtr<IErreur> resultat;
    TVerificateurDevoir::VerifierServiceDeDevoir(*Base, resultat);
    EXPECT_TRUE(
        TexteErreur(resultat).contains(u"La correction du devoir n'a pas pu être faite."_s));
    EXPECT_TRUE(Base->XrEverer->Existe(d));
}

TEST_F(Devoirs, UneEvaluationDeSousServiceVaAuServiceDeMatiere) {
    const uint32_t matiere = Service(A, 0);
    // Its father is the subject service of the same class, which is where the assessment must end
    // up.
    const uint32_t sous = Service(A, 0, matiere, GS_SousMatiere);
    auto evaluation = [&](uint32_t AService) {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = u"Contrôle"_s;
        r.NumeroIndividu = Prof;
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        return Base->XiEvaluation->Creer(r);
    };
    const uint32_t surSous = evaluation(sous), surMatiere = evaluation(matiere);
    const auto verifier = [&](bool ACorriger) {
        return VerifierTable<TVerificateurEvaluation>(*Base, Base->XiEvaluation, ACorriger);
    };
    const QString test = verifier(false);
    EXPECT_TRUE(test.contains(u"Sous-Service associé à l'évaluation numéro %1"_s.arg(surSous)));
    // The assessment already on the subject service is the control and must not be named.
    EXPECT_FALSE(test.contains(u"numéro %1"_s.arg(surMatiere)));
    verifier(true);
    EXPECT_EQ(Base->XiEvaluation->GetExistant(surSous).NumeroService, matiere);
    EXPECT_TRUE(verifier(true).isEmpty());
}

// The homework and their links, as (number, service) and (number, homework, service).
std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Cliche(TBaseViVur &ABase) {
    // Both kinds of row go into one vector so that two snapshots compare with a single ==.
    // Homework rows hold 0 in the middle, where link rows hold the homework number. A moved
    // homework or an added, lost or redirected link shows up; a change of scale or of period does
    // not.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> v;
    for (const uint32_t n : ABase.XrEverer->TousLesNumeros())
        v.emplace_back(n, 0, ABase.XrEverer->GetExistant(n).NumeroService);
    for (const uint32_t n : ABase.XiRelationDevoirService->TousLesNumeros()) {
        const TypeRelationDevoirService &r = ABase.XiRelationDevoirService->GetExistant(n);
        v.emplace_back(n, r.NumeroDevoir, r.NumeroService);
    }
    return v;
}

TEST_F(Devoirs, LeServiceDUneRelationNeChangeQuEnCorrection) {
    AvecServices();
    const uint32_t serviceA = Service(A, 0), serviceB = Service(B, 0);
    const uint32_t suit = Devoir(serviceA), perd = Devoir(serviceA);
    // Both links name serviceB while their homework is on serviceA: the same inconsistency twice,
    // told apart only by the marks added next.
    const uint32_t lienSuit = Relation(suit, serviceB), lienPerd = Relation(perd, serviceB);
    Note(suit, B, u"DUPONT"_s);
    Note(perd, B, u"MARTIN"_s);
    // The single pupil of 4A is what separates the two cases: moving this homework to serviceB
    // would leave him out.
    Note(perd, A, u"PETIT"_s);
    // Both services get an active row for the links' main period, so that the service mismatch is
    // the only thing to report.
    for (const uint32_t s : {serviceA, serviceB}) Reglage(s, Principale());
    const auto verifier = [&](bool ACorriger) {
        return VerifierTable<TVerificateurRelationDevoirService>(
            *Base, Base->XiRelationDevoirService, ACorriger);
    };

    const auto avant = Cliche(*Base);
    const QString test = verifier(false);
    EXPECT_EQ(test.count(u"NumeroService incohérent"_s), 2) << test.toStdString();
    // The snapshot taken before the run must still match: reporting alone changes neither homework
    // nor links.
    EXPECT_EQ(Cliche(*Base), avant);
    EXPECT_TRUE(Services->Appels.isEmpty());

    const QString texte = verifier(true);
    // Every marked pupil is in 4B: the homework takes the link's service; a pupil of 4A
    // makes the link the fault, and it goes.
    EXPECT_EQ(Base->XrEverer->GetNumeroService(suit), serviceB) << texte.toStdString();
    // The list holds the move and nothing else, so the wrong link was removed without going
    // through Detruire of the fake, which would have added an entry.
    EXPECT_EQ(Services->Appels, QStringList{u"ModifierService %1"_s.arg(serviceB)});
    EXPECT_TRUE(Base->XiRelationDevoirService->Existe(lienSuit));
    EXPECT_FALSE(Base->XiRelationDevoirService->Existe(lienPerd));
    EXPECT_EQ(Base->XrEverer->GetNumeroService(perd), serviceA);
    EXPECT_TRUE(verifier(true).isEmpty());
}

// The period rows, sub-subjects and sub-services the link corrections ask for.
class TFauxServicesPeriodes : public TObjetInterfacable,
                              public IServiceRelationPeriodeNotationService,
                              public IServiceSousMatiere,
                              public IServiceServiceVerifie {
    TAV_INTERFACES(TFauxServicesPeriodes, TObjetInterfacable,
                   IServiceRelationPeriodeNotationService, IServiceSousMatiere,
                   IServiceServiceVerifie)
public:
    explicit TFauxServicesPeriodes(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    // Operations these tests do not expect raise through Refus, so an unforeseen call cannot pass
    // for a success.
    void CreerSurModele(TypeRelationPeriodeNotationService &, uint32_t &) override { Refus(); }
    // One of three Creer overloads, each from a different interface and told apart by its
    // parameters; the other two raise.
    void Creer(uint32_t APeriode, uint32_t AService, uint32_t &ACree) override {
        Appels.append(u"Reglage %1 %2"_s.arg(APeriode).arg(AService));
        TypeRelationPeriodeNotationService r;
        FBase.XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        ACree = FBase.XiRelationPeriodeNotationService->Creer(r);
    }
    void ModifierPeriodeActive(uint32_t ARelation, bool AActive) override {
        Appels.append(u"Active %1"_s.arg(ARelation));
        // Plain auto makes a copy even if a reference is returned, so the row in the table changes
        // only when Modifier is called.
        auto r = FBase.XiRelationPeriodeNotationService->GetExistant(ARelation);
        r.PeriodeActive = AActive;
        FBase.XiRelationPeriodeNotationService->Modifier(ARelation, r);
    }
    void ModifierUniquementNotesSupA10(uint32_t, bool) override { Refus(); }
    // Not noted in Appels: a test comparing that list exactly sees a sub-service being created,
    // but not the sub-subject made for it.
    void CreerDeMatiere(uint32_t AMatiere, uint32_t &ACree) override {
        ACree = FBase.XiSousMatiere->Creer(TypeSousMatiere{0, AMatiere, u"Nouvelle"_s});
    }
    void Creer(uint32_t, const QString &, uint32_t &) override { Refus(); }
    void CreerSousService(uint32_t AService, uint32_t ASousMatiere, double, bool, bool,
                          uint32_t AProfesseur, uint32_t &ACree) override {
        Appels.append(u"SousService"_s);
        // Starts from the existing service, so its class, group and father are passed on to the
        // new one. A service made by the Service helper without a father points at itself, so the
        // copy points at it too.
        TypeService r = FBase.XiService->GetExistant(AService);
        r.GenreService = GS_SousMatiere;
        r.NumeroMatiere = ASousMatiere;
        r.NumeroProfesseur = AProfesseur;
        ACree = FBase.XiService->Creer(r);
    }
    void Creer(TypeService &, const TCardinalDynArray &, uint32_t &) override { Refus(); }
    void Modifier(uint32_t, TypeService &) override { Refus(); }
    void Supprimer(uint32_t, bool) override { Refus(); }
    void CreerServicePartieGroupePourClasse(uint32_t, uint32_t, uint32_t &) override { Refus(); }
    void ModifierProfesseurResponsable(uint32_t, uint32_t) override { Refus(); }
    void ModifierStatutCoEnseignement(uint32_t, bool) override { Refus(); }
    void ModifierMatiere(uint32_t, uint32_t, uint32_t) override { Refus(); }

private:
    TBaseViVur &FBase;
    [[noreturn]] static void Refus() { throw Exception(u"inattendu"_s); }
};

struct LiensDevoirs : Devoirs {
    TPtr<TFauxServicesPeriodes> Periodes;
    void SetUp() override {
        // The parent set-up comes first because the registrations below need Base and its
        // extension dictionary.
        Devoirs::SetUp();
        AvecServices();
        Periodes = Creer<TFauxServicesPeriodes>(*Base);
        auto &extensions = Base->DictionnaireExtensions();
        // As in AvecServices, one object is filed under several interfaces, each with its own
        // cast.
        extensions.AjouterExtension(
            IServiceRelationPeriodeNotationService::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationPeriodeNotationService *>(Periodes.get())));
        extensions.AjouterExtension(
            IServiceSousMatiere::IID,
            TPtr<IInterface>(static_cast<IServiceSousMatiere *>(Periodes.get())));
        extensions.AjouterExtension(
            IServiceServiceVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceServiceVerifie *>(Periodes.get())));
    }
    // Hides the Verifier of Devoirs: in tests of this fixture the name runs the link verifier over
    // the link table, not the homework verifier.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationDevoirService>(
            *Base, Base->XiRelationDevoirService, ACorriger);
    }
    const TypeRelationDevoirService &Lien(uint32_t ALien) {
        return Base->XiRelationDevoirService->GetExistant(ALien);
    }
};

TEST_F(LiensDevoirs, UnePeriodePrincipalePerdueEstRemplacee) {
    const uint32_t service = Service(A, 0);
    const TCardinalDynArray periodes = Base->XiPeriodeNotation->TousLesNumeros();
    // The test indexes up to periodes[2], so it stops here if there are fewer than three periods.
    ASSERT_GE(periodes.size(), 3);
    // A copy of an existing period, given its own name and a user origin, so the test can delete
    // it and leave the periods it was copied from alone.
    TypePeriodeNotation perdue = Base->XiPeriodeNotation->GetExistant(periodes[0]);
    perdue.Libelle = perdue.Abreviation = u"Perdue"_s;
    perdue.OrigineCreation = OCPN_Utilisateur;
    const uint32_t p = Base->XiPeriodeNotation->Creer(perdue);
    const uint32_t p2 = periodes[1], p3 = periodes[2];
    // Rows exist for p2 and p3 but not for the lost period, so p2 is the service's first row.
    for (const uint32_t q : {p2, p3}) Reglage(service, q);
    const uint32_t d1 = Devoir(service), d2 = Devoir(service);
    // The second period is p3 while the first row is p2, so the result tells which rule was
    // applied: p3 here, p2 for the link without a second period.
    const uint32_t avecSecondaire =
        Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{0, d1, service, p, p3});
    const uint32_t sansSecondaire =
        Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{0, d2, service, p, 0});
    // Deleted after the links are made, so that they keep a number that no longer leads to a
    // period.
    Base->XiPeriodeNotation->SupprimerNumeros(TCardinalDynArray{p});

    const QString texte = CorrigerTableEntiere<TVerificateurRelationDevoirService>(
        *Base, Base->XiRelationDevoirService);
    EXPECT_TRUE(texte.contains(u"Modification article effectuée"_s)) << texte.toStdString();
    // The second period first; without one, the service's first period row.
    EXPECT_EQ(Lien(avecSecondaire).NumeroPeriodeNotationPrincipale, p3);
    EXPECT_EQ(Lien(sansSecondaire).NumeroPeriodeNotationPrincipale, p2);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(LiensDevoirs, LesPeriodesInactivesSontRapporteesPuisActivees) {
    const uint32_t service = Service(A, 0);
    const TCardinalDynArray periodes = Base->XiPeriodeNotation->TousLesNumeros();
    const uint32_t p1 = periodes[0], p2 = periodes[1];
    const uint32_t r1 = Reglage(service, p1, false), r2 = Reglage(service, p2, false);
    const uint32_t seule = Devoir(service), deux = Devoir(service);
    // This link uses p1 alone and the next one p1 and p2. The inactive main period is therefore
    // reported twice, once per link, and the second period once.
    Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{0, seule, service, p1, 0});
    Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{0, deux, service, p1, p2});

    const QString test = Verifier(false);
    EXPECT_EQ(test.count(u"La période notation principale n'est pas active"_s), 2)
        << test.toStdString();
    EXPECT_EQ(test.count(u"La période notation secondaire n'est pas active"_s), 1);
    // Both texts of one link, the second period's first.
    EXPECT_LT(test.indexOf(u"secondaire n'est pas active"_s),
              test.lastIndexOf(u"principale n'est pas active"_s));
    Verifier(true);
    const auto &lignes = *Base->XiRelationPeriodeNotationService;
    // Activation is checked on the original rows r1 and r2: they must be switched on in place, not
    // replaced by new ones.
    EXPECT_TRUE(lignes.GetExistant(r1).PeriodeActive);
    EXPECT_TRUE(lignes.GetExistant(r2).PeriodeActive);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(LiensDevoirs, UnLienSurUnServiceAvecSousServicesPasseAUnSousService) {
    const uint32_t service = Service(A, 0);
    // Having this sub-service is what makes a link on its father a fault.
    const uint32_t oral = Service(A, 0, service, GS_SousMatiere);
    Reglage(service, Principale());
    Reglage(oral, Principale());
    const uint32_t nouveau = Devoir(service), dejaLie = Devoir(service);
    const uint32_t lienNouveau = Relation(nouveau, service);
    const uint32_t lienDejaLie = Relation(dejaLie, service);
    // This homework already has a link to the sub-service, so for it only the link to the father
    // has to go.
    Relation(dejaLie, oral);
    EXPECT_EQ(Verifier(false).count(u"La relation porte sur un service avec des sous-services."_s),
              2);

    TPtr<IErreur> resultat;
    TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_EQ(texte.count(u"Déplacement du devoir vers un sous-service et suppression de la "
                          u"relation effectué"_s),
              2)
        << texte.toStdString();
    EXPECT_FALSE(Base->XiRelationDevoirService->Existe(lienNouveau));
    EXPECT_FALSE(Base->XiRelationDevoirService->Existe(lienDejaLie));
    // Only the homework without a sub-service link gets a new sub-service.
    EXPECT_EQ(Periodes->Appels, QStringList{u"SousService"_s});
    // Exactly one link must remain: the one to the father is gone and a single new one has
    // replaced it.
    const TCardinalDynArray liens = Base->XiRelationDevoirService->RelationsDeDevoir(nouveau);
    ASSERT_EQ(liens.size(), 1);
    EXPECT_EQ(Base->XiService->GetExistant(Lien(liens[0]).NumeroService).GenreService,
              GS_SousMatiere);
}

TEST_F(LiensDevoirs, UneDestructionRefuseeApresLeDeplacementEstRapportee) {
    const uint32_t service = Service(A, 0);
    const uint32_t oral = Service(A, 0, service, GS_SousMatiere);
    Reglage(service, Principale());
    const uint32_t devoir = Devoir(service);
    const uint32_t lien = Relation(devoir, service);
    // The sub-service link is already there, so no sub-service has to be created and the
    // destruction of the father's link is the step that fails.
    Relation(devoir, oral);
    Services->RefuserDestruction = true;
    TPtr<IErreur> resultat;
    TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).contains(
        u"Déplacement réussi mais destruction de la relation impossible"_s));
    // The fake raises before it touches the table, so the link is still present, in agreement with
    // the report.
    EXPECT_TRUE(Base->XiRelationDevoirService->Existe(lien));
}

} // namespace

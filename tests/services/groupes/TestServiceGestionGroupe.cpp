/*
 * Checks changes to the components of groups and what they carry along in courses, marks,
 * internships, partitions and national structures. The group services are real; the course and
 * substitute services are fakes, the first applying changes to the relation rows and the second
 * logging its calls. Most tests build a small school, call the service, then read the tables or
 * compare two snapshots to prove that a trial or a refusal changed nothing. Tests that run a table
 * of cases on changing data create a new school for each case, so no case sees the leftovers of
 * another.
 */
#include "services/classes/ServicePartition.h"
#include "services/groupes/ServiceGestionGAEV.h"
#include "services/groupes/ServiceGestionGroupe.h"
#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceHabillageCoursDirect.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"
#include "services/national/ServiceDivisionGEP.h"
#include "services/national/ServiceGroupeGEP.h"
#include "services/national/ServiceRelationCoursServiceGEP.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Partition.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/requetes/RequetesCours.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;

// The one-resource change over the weeks of the date effect, on the relation rows; refuses
// every change when told to.
class TCoursComposantes : public TFauxFacadeCours {
    TAV_CLASSE(TCoursComposantes, TFauxFacadeCours)
public:
    using TFauxFacadeCours::TFauxFacadeCours;
    // Takes weeks away from the rows of ARemplacee and gives them to ARemplacante in a new row. A
    // replacement of 0 makes it a plain removal.
    TypeRefus ModifierRessourceUnique(const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre,
                                      uint32_t ARemplacee, uint32_t ARemplacante,
                                      const TypeDomaine &ADomaine,
                                      const TypeOptionsModifRessource &, uint32_t &,
                                      uint32_t &) override {
        // Tested before any row is touched, so a refusal by the fake itself never leaves a
        // half-made change for the caller to undo.
        if (Refuser) return TypeRefus{CODE_REFUS_SUPERPOSITION};
        TBaseViVur &b = *BaseViVur();
        TXiRelationCoursRessource &t = *b.XiRelationCoursRessource;
        TypeDomaine w = ADomaine;
        // A yearly effect keeps the requested weeks as they are; a dated one narrows them to the
        // weeks of the course that the date covers.
        if (!ADateEffet.EstAnnuel())
            w = w * b.RequetesCours->DomaineDuCoursSelonDates(ACours, ADateEffet);
        for (const uint32_t n : t.RelationsDuCoursEtRessource(ACours, AGenre, ARemplacee)) {
            TypeRelationCoursRessource r = t.GetExistant(n);
            // A row on weeks 1 to 10 that loses 5 to 10 stays with 1 to 4; one that loses all its
            // weeks is deleted, so that no row with an empty domain remains.
            r.DomaineRelation = r.DomaineRelation - w;
            if (r.DomaineRelation.EstVide())
                t.Supprimer({n});
            else
                t.Modifier(n, r);
        }
        if (ARemplacante != 0) {
            // The new row carries just the moved weeks and is not merged with a row the resource
            // may already have in the course.
            TypeRelationCoursRessource r = t.Defaut();
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARemplacante;
            r.DomaineRelation = w;
            t.Creer(r);
        }
        Appels.append(QStringLiteral("cours %1 genre %2 %3>%4")
                          .arg(ACours)
                          .arg(int(AGenre))
                          .arg(ARemplacee)
                          .arg(ARemplacante));
        return {};
    }
};

// Records the substitute changes and applies them as the course fake does.
class TSubstitutComposantes : public TFauxSubstitut {
    TAV_CLASSE(TSubstitutComposantes, TFauxSubstitut)
public:
    using TFauxSubstitut::TFauxSubstitut;
    // Adds a line with the weeks to Appels and returns the course number. It writes no relation
    // row, so tests on substitute courses search the log instead of asking Dans.
    uint32_t ModifierRessourceSubstitut(uint32_t ACours, G AGenre, uint32_t ARemplacee,
                                        uint32_t ARemplacante, uint32_t, TypeDomaine,
                                        TypeDomaine ADomaine, uint32_t, uint32_t,
                                        TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        Appels.append(QStringLiteral("substitut %1 genre %2 %3>%4 semaines %5")
                          .arg(ACours)
                          .arg(int(AGenre))
                          .arg(ARemplacee)
                          .arg(ARemplacante)
                          .arg(ADomaine.Valeur));
        return ACours;
    }
};

// The dated link check answers what it is told and records the two parts.
class TLiensEssai : public TServiceDizudo, public IServiceIntegriteGestionParties {
    TAV_INTERFACES(TLiensEssai, TServiceDizudo, IServiceIntegriteGestionParties)
    TAV_CLASSE(TLiensEssai, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Set by the test before the call; the fake returns it whatever the two parts are.
    TypeMotifsRefusLien Reponse = 0;
    uint32_t Partie1 = 0, Partie2 = 0;
    TypeMotifsRefusLien TesterLienPartiesEntreDates(uint32_t AP1, uint32_t AP2, TDateTime,
                                                    TDateTime) override {
        // The parts are kept so that a test can see which ones the group service chose, including
        // one that no longer exists by then.
        Partie1 = AP1;
        Partie2 = AP2;
        return Reponse;
    }
    // Being [[noreturn]], it lets the methods below have a result type and no return statement.
    // Throwing makes an unexpected call visible instead of answering it with an invented value.
    [[noreturn]] static void Non() { throw EOperationNonApplicable(QStringLiteral("non simulé")); }
    TypeMotifsRefusLien TesterLienParties(uint32_t, uint32_t, TCardinalDynArray &,
                                          TCardinalDynArray &, TCardinalDynArray &) override {
        Non();
    }
    TypeMotifsRefusLien TesterLienPartiesComplet(uint32_t, uint32_t) override { Non(); }
    bool PeutLierLesPartiesAvantDate(uint32_t, uint32_t, TDateTime) override { Non(); }
    TypeMotifsRefusLien TesterLienPartiesEntreDatesDetail(uint32_t, uint32_t, TDateTime, TDateTime,
                                                          TIntervalDatetimeDynArray &) override {
        Non();
    }
    void VerifierLienPartiesEntreDates(uint32_t, uint32_t, TDateTime, TDateTime, bool) override {
        Non();
    }
    TCardinalDynArray PartiesIncompatiblesEntreDates(uint32_t, TDateTime, TDateTime,
                                                     TypeMotifsRefusLien) override {
        Non();
    }
    TTypeInfosErreurRetablissementLiensDefautArray
    ErreursLiensParDefautDeLaPartie(uint32_t) override {
        Non();
    }
    bool TesterLiensParDefautDesParties(std::span<const uint32_t>,
                                        TDictionnaireErreursLiensDefaut *) override {
        Non();
    }

protected:
    void DefinirProxies() override {
        // Publishes the fake under the IID of the interface it simulates.
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteGestionParties::IID));
    }
};

struct TEssaiComposantes : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    // The fakes are held by their concrete types, since tests set Refuser on one and read Appels
    // on the other.
    TPtr<TCoursComposantes> FauxCours;
    TPtr<TSubstitutComposantes> FauxSubstitut;
    TPtr<IServiceGestionGroupe> Gestion;
    TPtr<IServiceIntegriteGestionGroupe> Integrite;
    uint32_t Prof = 0, ServiceGroupe = 0;

    // Registers the services that the group operations rely on, with fakes for courses and
    // substitutes only. The link checks are left out: the one test that needs them adds its own
    // fake.
    TEssaiComposantes() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceGroupe>(&Liste, Base.get());
        Creer<TServiceRelationGroupeComposante>(&Liste, Base.get());
        Creer<TServiceGestionGroupe>(&Liste, Base.get());
        Creer<TServiceParametresConfiguration>(&Liste, Base.get());
        Creer<TServiceGestionGAEV>(&Liste, Base.get());
        Creer<TServiceHabillageCoursDirect>(&Liste, Base.get());
        Creer<TServicePartition>(&Liste, Base.get());
        FauxCours = Creer<TCoursComposantes>(&Liste, Base.get());
        FauxSubstitut = Creer<TSubstitutComposantes>(&Liste, Base.get());
        Gestion = Liste.GetService<IServiceGestionGroupe>();
        Integrite = Liste.GetService<IServiceIntegriteGestionGroupe>();
        Prof = Professeur(u"PROF"_s);
        // Marks and evaluations are given in this service, which is tied to Groupe; that makes
        // them the group's own in the tests below.
        ServiceGroupe = Service(Maths, Prof, 0, Groupe);
    }
    ~TEssaiComposantes() override {
        // Interfaces and fakes are released first, then the list is emptied, then the base forgets
        // it. The base class, which holds the school, is destroyed after this body.
        Gestion.reset();
        Integrite.reset();
        FauxCours.reset();
        FauxSubstitut.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    // The weeks on which the resource is in the course, asked over the full domain; an empty
    // answer means that it is not there.
    TypeDomaine Dans(uint32_t ACours, G AGenre, uint32_t ARessource) const {
        return Base->XiRelationCoursRessource->DomaineDeRessourceDansCours(AGenre, ARessource,
                                                                           ACours, DomainePlein);
    }
    TypeEnsembleGenreRessourceEtNumero Composantes(uint32_t AGroupe) const {
        return Base->XiRelationGroupeComposante->ComposantesDuGroupe(AGroupe);
    }
    // Names the few flags that tests vary and fixes the two others at false. The answer is the
    // group that bears the change: AGroupe itself, the number of a new copy, or 0 when a course
    // refused.
    uint32_t Retirer(const TypeDateEffet &AEffet, uint32_t AGroupe, uint32_t APartie,
                     bool AConserverVide = false, bool AForcerNotes = false,
                     bool AForcerStages = false) {
        return Gestion->SupprimerUneComposanteDuGroupe(AEffet, AGroupe, APartie, G::PartieDivision,
                                                       AConserverVide, AForcerNotes, false,
                                                       AForcerStages, false);
    }
    // 0 when the pupil has no mark for this assignment.
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve) const {
        return Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(ADevoir, AEleve);
    }
    // The group's normal course on its parts, and the day the change takes effect.
    uint32_t CoursDuGroupe() {
        // The parts stand in the course as rows beside the group's row, so a change of components
        // has to update them as well.
        return Cours({{G::Groupe, Groupe}, {G::PartieDivision, A}, {G::PartieDivision, B}});
    }
    TypeDateEffet Apres() const { return TypeDateEffet::MakeApres(Changement, false); }
};

// A fresh school for each case of a table.
struct TEcole : TEssaiComposantes {
    // TestBody is pure virtual in ::testing::Test, so it needs a body before the fixture can be a
    // plain local variable. GoogleTest does not run SetUp for such an object; the constructors do
    // all the preparation.
    void TestBody() override {}
};

} // namespace

// Over the whole year no copy is made and the part leaves every course of the group on all
// its weeks; the group keeps its other part.
TEST_F(TEssaiComposantes, RetraitSurToutLAnnee) {
    const uint32_t normal = CoursDuGroupe();
    // A history course, to show that a yearly removal reaches the past as well as the normal
    // course.
    const uint32_t historique =
        Cours({{G::Groupe, Groupe}, {G::PartieDivision, A}}, EnseignementHistorique);
    const uint32_t groupes = Base->XiGroupe->NombreArticles();
    EXPECT_EQ(Retirer(TypeDateEffet::MakeAnnuel, Groupe, A), Groupe);
    // An unchanged count proves that the answer is the same group and that no copy was made beside
    // it.
    EXPECT_EQ(Base->XiGroupe->NombreArticles(), groupes);
    EXPECT_EQ(Composantes(Groupe), (TypeEnsembleGenreRessourceEtNumero{{G::PartieDivision, B}}));
    EXPECT_TRUE(Dans(normal, G::PartieDivision, A).EstVide());
    // The part leaves while the group itself stays on all its weeks.
    EXPECT_EQ(Dans(normal, G::Groupe, Groupe), DomainePlein);
    EXPECT_TRUE(Dans(historique, G::PartieDivision, A).EstVide());
    EXPECT_EQ(Dans(historique, G::Groupe, Groupe), DomainePlein);
}

// Inside the year: without marks of the past the part only leaves the later weeks; with a
// real mark given in the group before the date the group keeps its past and a copy without
// the part takes the group's place from the date on.
TEST_F(TEssaiComposantes, RetraitDansLAnnee) {
    struct Cas {
        const char *nom;
        bool marqueAvant;
    };
    const Cas cas[] = {{"sans donnée passée", false}, {"note passée", true}};
    for (const Cas &c : cas) {
        TEcole e;
        // The mark ten days after the start is the past data that forces the group to be copied.
        if (c.marqueAvant) e.Devoir(e.ServiceGroupe, e.Debut + 10, {e.Mobile});
        const uint32_t normal = e.CoursDuGroupe();
        const TypeDomaine apres =
            e.Base->RequetesCours->DomaineDuCoursSelonDates(normal, e.Apres());
        // The two guards make sure that the date really cuts the year; with an empty or a full
        // domain the checks below would prove nothing.
        ASSERT_FALSE(apres.EstVide()) << c.nom;
        ASSERT_NE(apres, DomainePlein) << c.nom;
        const uint32_t g = e.Retirer(e.Apres(), e.Groupe, e.A);
        if (!c.marqueAvant) {
            EXPECT_EQ(g, e.Groupe) << c.nom;
            // The part keeps the weeks before the date. If apres were weeks 20 to the last, A
            // would stay on 1 to 19, and the group on the whole year.
            EXPECT_EQ(e.Dans(normal, G::PartieDivision, e.A), DomainePlein - apres) << c.nom;
            EXPECT_EQ(e.Dans(normal, G::Groupe, e.Groupe), DomainePlein) << c.nom;
            continue;
        }
        ASSERT_NE(g, e.Groupe) << c.nom;
        // The old group keeps both components, as its mark was given with them; the copy has the
        // remaining one.
        EXPECT_EQ(e.Composantes(e.Groupe), (TypeEnsembleGenreRessourceEtNumero{
                                               {G::PartieDivision, e.A}, {G::PartieDivision, e.B}}))
            << c.nom;
        EXPECT_EQ(e.Composantes(g), (TypeEnsembleGenreRessourceEtNumero{{G::PartieDivision, e.B}}))
            << c.nom;
        // The two groups share the course without overlap: the old one has the full year minus
        // apres and the copy has apres.
        EXPECT_EQ(e.Dans(normal, G::Groupe, e.Groupe), DomainePlein - apres) << c.nom;
        EXPECT_EQ(e.Dans(normal, G::Groupe, g), apres) << c.nom;
        EXPECT_EQ(e.Base->XiGroupe->GetExistant(g).NomTav, u"_G1"_s) << c.nom;
        // The mark stays with the group that was given it.
        EXPECT_EQ(e.Base->XiNoteDEleve->NombreArticles(), 1) << c.nom;
    }
}

// The last component: the emptied group leaves its courses unless it is to stay in them.
TEST_F(TEssaiComposantes, DerniereComposante) {
    for (const bool conserver : {false, true}) {
        TEcole e;
        // A group with a single component, so removing it leaves the group empty.
        const uint32_t seul = e.NouveauGroupe(u"SEUL"_s, {e.S1});
        const uint32_t normal = e.Cours({{G::Groupe, seul}, {G::PartieDivision, e.S1}});
        const uint32_t substitut =
            e.Cours({{G::Groupe, seul}, {G::PartieDivision, e.S1}}, EnseignementRemplacement);
        EXPECT_EQ(e.Retirer(TypeDateEffet::MakeAnnuel, seul, e.S1, conserver), seul);
        // The group is emptied but still exists; the flag decides only about its place in the
        // courses.
        EXPECT_TRUE(e.Base->XiRelationGroupeComposante->GroupeSansComposante(seul));
        EXPECT_EQ(e.Dans(normal, G::Groupe, seul).EstVide(), !conserver) << conserver;
        // The prefix stops before the number of weeks, so any removal (>0, no replacement) of this
        // group from this course matches, whatever its weeks.
        const QString sortie = QStringLiteral("substitut %1 genre %2 %3>0 semaines")
                                   .arg(substitut)
                                   .arg(int(G::Groupe))
                                   .arg(seul);
        bool groupeRetire = false;
        // Calls that concern the part are logged too, so the whole log is searched for one about
        // the group.
        for (const QString &a : e.FauxSubstitut->Appels) groupeRetire |= a.startsWith(sortie);
        EXPECT_EQ(groupeRetire, !conserver) << conserver;
    }
}

// Each refusal leaves every table as it was.
TEST_F(TEssaiComposantes, RefusSansChangement) {
    struct Cas {
        const char *nom;
        // Runs on the new school of the case, because nothing in it exists yet when the table is
        // built.
        std::function<void(TEcole &)> preparer;
        // The number is a code until the school exists: 0 stands for A and 0xFFFF for S1, which is
        // not in the group.
        uint32_t partie; // 0: the fixture's part A
        bool exception;  // false: the answer is 0
    };
    const Cas cas[] = {
        {"composante hors du groupe", [](TEcole &) {}, 0xFFFF, true},
        {"note réelle sans forçage",
         [](TEcole &e) { e.Devoir(e.ServiceGroupe, e.Debut + 10, {e.Mobile}); }, 0, true},
        {"cours refusé", [](TEcole &e) { e.FauxCours->Refuser = true; }, 0, false},
    };
    for (const Cas &c : cas) {
        TEcole e;
        // Without this course the refusal of the course fake would never be met.
        e.CoursDuGroupe();
        c.preparer(e);
        const uint32_t partie = c.partie == 0 ? e.A : c.partie == 0xFFFF ? e.S1 : c.partie;
        // Taken after the preparation, so the mark and the course of the case do not count as
        // differences.
        const TInstantaneBase avant = e.Instantane();
        if (c.exception) {
            EXPECT_ANY_THROW(e.Retirer(TypeDateEffet::MakeAnnuel, e.Groupe, partie)) << c.nom;
        } else {
            // A refusal by a course does not raise: the removal returns 0, and what it had begun
            // must be undone.
            EXPECT_EQ(e.Retirer(TypeDateEffet::MakeAnnuel, e.Groupe, partie), 0u) << c.nom;
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, e.Instantane()), QString()) << c.nom;
    }
}

// The marks of the part's pupils in the group: a real one blocks unless forced (then it
// goes), a special one never blocks and goes, and a pupil still in the group through the
// other part keeps his.
TEST_F(TEssaiComposantes, NotesDesEleves) {
    struct Cas {
        const char *nom;
        TypeNote valeur;
        bool deuxParties; // the pupil is in A and B over the whole year
        bool forcer;
        bool refus, noteRestante;
    };
    // A mark of 12 blocks until it is forced, and forcing deletes it. The two special values are
    // deleted without forcing. In the last case nothing blocks and the mark stays, since the pupil
    // does not leave the group.
    const Cas cas[] = {
        {"réelle", 12, false, false, true, true},
        {"réelle forcée", 12, false, true, false, false},
        {"absent", NoteAbsent, false, false, false, false},
        {"non noté", NoteNonNote, false, false, false, false},
        {"reste par l'autre partie", 12, true, false, false, true},
    };
    for (const Cas &c : cas) {
        TEcole e;
        uint32_t eleve = e.Mobile;
        if (c.deuxParties) {
            // This pupil is in the class and in both parts from the first day to the last, so
            // losing A does not take him out of the group.
            eleve = e.Base->CreerEleve(u"DEUX"_s);
            e.Appartenir(eleve, G::Classe, e.Classe, e.Debut, e.Fin);
            e.Appartenir(eleve, G::PartieDivision, e.A, e.Debut, e.Fin);
            e.Appartenir(eleve, G::PartieDivision, e.B, e.Debut, e.Fin);
        }
        const uint32_t devoir = e.Devoir(e.ServiceGroupe, e.Debut + 10, {eleve});
        TypeNoteDEleve note = e.Base->XiNoteDEleve->GetExistant(e.Note(devoir, eleve));
        note.Note = c.valeur;
        // The mark made by Devoir is overwritten with the value of the case before the removal is
        // tried.
        e.Base->XiNoteDEleve->Modifier(e.Note(devoir, eleve), note);
        if (c.refus) {
            EXPECT_THROW(e.Retirer(TypeDateEffet::MakeAnnuel, e.Groupe, e.A, false, c.forcer),
                         EErreurGroupeComposanteNotes)
                << c.nom;
        } else {
            EXPECT_EQ(e.Retirer(TypeDateEffet::MakeAnnuel, e.Groupe, e.A, false, c.forcer),
                      e.Groupe)
                << c.nom;
        }
        // Checked after both outcomes: a refusal must keep the mark, and an accepted removal must
        // treat it as the case says.
        EXPECT_EQ(e.Note(devoir, eleve) != 0, c.noteRestante) << c.nom;
    }
}

// A pupil who leaves the group's internship session keeps his internship through the
// component's class unless the internships are forced out.
TEST_F(TEssaiComposantes, StagesDesEleves) {
    for (const bool forcer : {false, true}) {
        TEcole e;
        const uint32_t seul = e.NouveauGroupe(u"SEUL"_s, {e.A});
        e.Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"Stage"_s});
        TypeSessionDeStage session;
        e.Base->XiSessionDeStage->ValeursParDefautDe(session);
        session.Libelle = u"Juin"_s;
        const uint32_t s = e.Base->XiSessionDeStage->Creer(session);
        // The session knows the group alone at first, so a link to the class found later was made
        // by the removal.
        e.Base->XiRelationSessionDeStageRessource->Creer(
            TypeRelationSessionDeStageRessource{0, s, G::Groupe, seul});
        TypeStage stage;
        e.Base->XiStage->ValeursParDefautDe(stage);
        stage.NumeroEleve = e.Mobile;
        stage.NumeroSessionDeStage = s;
        const uint32_t st = e.Base->XiStage->Creer(stage);
        // The group is allowed to stay empty and marks are not forced, which leaves the internship
        // flag as the one thing that varies.
        EXPECT_EQ(e.Retirer(TypeDateEffet::MakeAnnuel, seul, e.A, true, false, forcer), seul);
        EXPECT_EQ(e.Base->XiStage->Existe(st), !forcer) << forcer;
        // Unforced, the class takes a place in the session and the internship stays; forced, the
        // internship goes and no link to the class is made.
        EXPECT_EQ(e.Base->XiRelationSessionDeStageRessource->NumeroRelationSessionRessource(
                      s, G::Classe, e.Classe) != 0,
                  !forcer)
            << forcer;
    }
}

// The trial reports the first kind found, marks before evaluations, and changes nothing.
TEST_F(TEssaiComposantes, TesterSuppressionComposante) {
    struct Cas {
        const char *nom;
        bool note, evaluation;
        uint8_t bits;
    };
    // Bit 0 stands for marks and bit 1 for evaluations. With both present the answer is 1 and not
    // 3, since the trial stops at the first kind.
    const Cas cas[] = {
        {"rien", false, false, 0},
        {"évaluation", false, true, 1u << 1},
        {"note et évaluation", true, true, 1u << 0},
    };
    for (const Cas &c : cas) {
        TEcole e;
        if (c.note) e.Devoir(e.ServiceGroupe, e.Debut + 10, {e.Mobile});
        if (c.evaluation)
            e.Evaluation(G::Groupe, e.Groupe, e.ServiceGroupe, e.Debut + 12, {e.Mobile});
        const TInstantaneBase avant = e.Instantane();
        TCardinalDynArray notes, evaluations, stages;
        // The three lists receive the pupils concerned, one list for each kind of data.
        EXPECT_EQ(e.Integrite->TesterSuppressionComposante(TypeDateEffet::MakeAnnuel,
                                                           G::PartieDivision, e.A, e.Groupe, notes,
                                                           evaluations, stages),
                  c.bits)
            << c.nom;
        EXPECT_EQ(notes, c.note ? TCardinalDynArray{e.Mobile} : TCardinalDynArray{}) << c.nom;
        // When a mark is found, evaluations come after the point where the trial stops, so their
        // list is not checked.
        if (!c.note) {
            EXPECT_EQ(evaluations, c.evaluation ? TCardinalDynArray{e.Mobile} : TCardinalDynArray{})
                << c.nom;
        }
        EXPECT_TRUE(stages.isEmpty()) << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, e.Instantane()), QString()) << c.nom;
    }
}

// The addition's refusals, as the trial reports them and as the addition raises them; neither
// leaves anything behind.
TEST_F(TEssaiComposantes, RefusDAjout) {
    struct Cas {
        const char *nom;
        G genre;
        int composante; // 0 A, 1 the class, 2 a part of a variable-size partition, 3 a teacher
        uint16_t bits;
    };
    // Each case raises a single bit: 0 for a component already there, 1 for the class of a
    // component, 2 for a variable-size part in an ordinary group and 7 for a genre that groups do
    // not take.
    const Cas cas[] = {
        {"déjà composante", G::PartieDivision, 0, 1u << 0},
        {"classe d'une composante", G::Classe, 1, 1u << 1},
        {"partie GAEV dans un groupe qui ne l'est pas", G::PartieDivision, 2, 1u << 2},
        {"genre refusé", G::Professeur, 3, 1u << 7},
    };
    for (const Cas &c : cas) {
        TEcole e;
        // Built for each case although one case uses it, so that numeros can be filled in the same
        // way for all of them.
        TypePartition gaev = e.Base->XiPartition->Defaut();
        gaev.Nom = u"AP"_s;
        gaev.NumeroClasse = e.Classe;
        gaev.Gaev = true;
        const uint32_t partition = e.Base->XiPartition->Creer(gaev);
        const uint32_t partieGaev = e.Partie(e.Classe, partition, u"AP1"_s);
        // Indexed by the composante field of the case, as these numbers are unknown when the table
        // is written.
        const uint32_t numeros[] = {e.A, e.Classe, partieGaev, e.Prof};
        const uint32_t n = numeros[c.composante];
        e.CoursDuGroupe();
        const TInstantaneBase avant = e.Instantane();
        TGenreRessourceEtNumeroDynArray membres;
        EXPECT_EQ(e.Integrite->TesterAjoutComposante(TypeDateEffet::MakeAnnuel,
                                                     TypeDateEffet::MakeAnnuel, c.genre, n,
                                                     e.Groupe, membres),
                  c.bits)
            << c.nom;
        // The trial and the real addition run on the same state, and the single snapshot before
        // them proves that neither changed it.
        EXPECT_ANY_THROW(e.Gestion->AjouterUneComposanteAuGroupe(
            TypeDateEffet::MakeAnnuel, TypeDateEffet::MakeAnnuel, e.Groupe, n, c.genre, false,
            false))
            << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, e.Instantane()), QString()) << c.nom;
    }
}

// A part added to a group joins the group's courses on the group's weeks; a refusal of the
// course service is reported by its kind and changes nothing.
TEST_F(TEssaiComposantes, AjoutDansLesCours) {
    const uint32_t g = NouveauGroupe(u"G2"_s, {A});
    const TypeDomaine semaines = Semaines(3, 9);
    // The group and its part are in the course on weeks 3 to 9 only, so the new part can be seen
    // to take these weeks and not the full year.
    const uint32_t normal = Cours({{G::Groupe, g, semaines}, {G::PartieDivision, A, semaines}});
    const uint32_t autre = NouveauGroupe(u"G3"_s, {Permanence});
    // A course without g, which the new part must not enter.
    const uint32_t sansLui = Cours({{G::Groupe, autre}});

    TGenreRessourceEtNumeroDynArray membres;
    FauxCours->Refuser = true;
    const TInstantaneBase avant = Instantane();
    // Bit 3, so 8, reports the refusal by a normal course; the real call raises the matching
    // exception type.
    EXPECT_EQ(Integrite->TesterAjoutComposante(TypeDateEffet::MakeAnnuel, TypeDateEffet::MakeAnnuel,
                                               G::PartieDivision, S1, g, membres),
              1u << 3);
    EXPECT_THROW(Gestion->AjouterUneComposanteAuGroupe(TypeDateEffet::MakeAnnuel,
                                                       TypeDateEffet::MakeAnnuel, g, S1,
                                                       G::PartieDivision, false, false),
                 EErreurGroupeComposanteCoursNormaux);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // The same call on the same data now passes, so the fake's refusal was the sole obstacle.
    FauxCours->Refuser = false;
    EXPECT_EQ(Gestion->AjouterUneComposanteAuGroupe(TypeDateEffet::MakeAnnuel,
                                                    TypeDateEffet::MakeAnnuel, g, S1,
                                                    G::PartieDivision, false, false),
              g);
    EXPECT_TRUE(Base->XiRelationGroupeComposante->EstComposanteDuGroupe(g, G::PartieDivision, S1));
    EXPECT_EQ(Dans(normal, G::PartieDivision, S1), semaines);
    EXPECT_TRUE(Dans(sansLui, G::PartieDivision, S1).EstVide());
}

// A group joins a history course only when all its components are there on all the weeks.
TEST_F(TEssaiComposantes, GroupeDansUnCoursHistorique) {
    const TypeDomaine semaines = Semaines(2, 6);
    // A is there on all weeks and B on 2 to 4. Asking for 2 to 6 fails because B is missing on 5
    // and 6.
    const uint32_t historique = Cours(
        {{G::PartieDivision, A}, {G::PartieDivision, B, Semaines(2, 4)}}, EnseignementHistorique);
    const TInstantaneBase avant = Instantane();
    try {
        Gestion->AjouterGroupeACoursHistoriqueDeMemesComposantes(historique, semaines, Groupe);
        ADD_FAILURE() << "B manque en semaines 5 et 6";
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), u"ajout sur historique possible seulement avec groupe dont "
                               u"composantes déjà présentes"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // On weeks 2 to 4 both components are present, so the group joins; the answer is the course
    // number.
    EXPECT_EQ(Gestion->AjouterGroupeACoursHistoriqueDeMemesComposantes(historique, Semaines(2, 4),
                                                                       Groupe),
              historique);
    // The group gets the weeks asked for and no more, although A is there longer.
    EXPECT_EQ(Dans(historique, G::Groupe, Groupe), Semaines(2, 4));
}

// One group per half of the class's split that no group holds yet, each on its half.
TEST_F(TEssaiComposantes, GroupesDesMoitiesDeDedoublement) {
    struct Cas {
        const char *nom;
        bool moitie1Groupee, moitie2Groupee;
        int crees;
    };
    const Cas cas[] = {
        {"aucune moitié groupée", false, false, 2},
        {"moitié 2 groupée", false, true, 1},
        {"deux moitiés groupées", true, true, 0},
    };
    for (const Cas &c : cas) {
        TEcole e;
        // The generation values 1 and 2 are what mark the two parts as the halves of a split.
        for (const auto &[partie, valeur] : {std::pair{e.S1, 1u}, std::pair{e.S2, 2u}}) {
            TypePartieDeClasse p = e.Base->XiPartieDeClasse->GetExistant(partie);
            p.ValeurGeneration = valeur;
            e.Base->XiPartieDeClasse->Modifier(partie, p);
        }
        if (c.moitie1Groupee) e.NouveauGroupe(u"M1"_s, {e.S1});
        if (c.moitie2Groupee) e.NouveauGroupe(u"M2"_s, {e.S2});
        const uint32_t avant = e.Base->XiGroupe->NombreArticles();
        e.Liste.GetService<IServiceGroupe>()->CreerUnGroupeParPartieDedoublement(e.Classe, true);
        // The number created is 2 minus the halves already grouped: 2, 1 and 0 in the three cases.
        EXPECT_EQ(int(e.Base->XiGroupe->NombreArticles() - avant), c.crees) << c.nom;
        // Whether made now or before, a group must hold each half at the end.
        for (const uint32_t partie : {e.S1, e.S2})
            EXPECT_FALSE(
                e.Base->XiRelationGroupeComposante->GroupesDeComposante(G::PartieDivision, partie)
                    .isEmpty())
                << c.nom;
    }
    // A component refused undoes the whole creation.
    const TInstantaneBase avant = Instantane();
    // The second A is refused because the first has just been added. By then the group exists with
    // one component, so the equal snapshots show that the creation was undone as a whole.
    const uint32_t deuxFois[] = {A, A};
    uint32_t cree = 0;
    EXPECT_THROW(Liste.GetService<IServiceGroupe>()->CreerAvecComposantes(
                     u"DOUBLE"_s, true, false, G::PartieDivision, deuxFois, cree),
                 EErreurGroupeComposanteDansGroupe);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// Naming the group of a two-class course: the trial announces a creation; the real call
// makes a group of exactly those classes, which the course holds on the weeks both are
// there; a second course of the same classes named with it joins that group.
TEST_F(TEssaiComposantes, NommerLeGroupeDUnCours) {
    const TPtr<IServiceHabillageCoursDirect> habillage =
        Liste.GetService<IServiceHabillageCoursDirect>();
    const TypeDomaine domaine = Semaines(2, 10);
    // The first class is there on the full year and the second on weeks 1 to 20, so they share 1
    // to 20, which is wider than the requested 2 to 10.
    const uint32_t premier = Cours({{G::Classe, Classe}, {G::Classe, Autre, Semaines(1, 20)}});
    const uint32_t second = Cours({{G::Classe, Classe}, {G::Classe, Autre, Semaines(1, 20)}});
    const uint32_t cours[] = {premier, second};
    TCardinalDynArray groupes;
    // The flag before the output arguments asks for the trial. Over several courses it answers
    // that no input is needed, while the call for one course below announces the creation.
    EXPECT_EQ(habillage->NommerGroupes(cours, true, QString(), domaine, true, true, groupes),
              TypeRefusNommageGroupeCours{crngc_OK_SansSaisie});
    uint32_t g = 0;
    EXPECT_EQ(habillage->NommerGroupe(premier, true, QString(), domaine, true, true, {}, g),
              crngc_OK_Creation);
    // A trial creates nothing, so it has no group number to give.
    EXPECT_EQ(g, 0u);

    const uint32_t avant = Base->XiGroupe->NombreArticles();
    const TypeRefusNommageGroupeCours r =
        habillage->NommerGroupes(cours, true, QString(), domaine, true, false, groupes);
    EXPECT_TRUE(r.Contient(crngc_OK_Creation));
    EXPECT_FALSE(r.Contient(crngc_Exception));
    // Two courses and one new group: the second course finds the group made for the first and
    // joins it.
    EXPECT_EQ(Base->XiGroupe->NombreArticles(), avant + 1);
    ASSERT_EQ(groupes.size(), 1);
    g = groupes.first();
    EXPECT_EQ(Composantes(g),
              (TypeEnsembleGenreRessourceEtNumero{{G::Classe, Classe}, {G::Classe, Autre}}));
    // With an empty name and the first flag true, the name is built from the names of the two
    // classes.
    EXPECT_EQ(Base->XiGroupe->GetExistant(g).NomTav, u"3A-3B"_s);
    // The group is placed on weeks 1 to 20, where both classes are present, and not just on the
    // requested 2 to 10.
    for (const uint32_t c : cours) EXPECT_EQ(Dans(c, G::Groupe, g), Semaines(1, 20)) << c;
}

// What the naming refuses, leaving the base as it was; a given name of a group of other
// components is incompatible, and a course holding its one group of the same components
// renames it.
TEST_F(TEssaiComposantes, NommerLeGroupeRefusEtRenommage) {
    const TPtr<IServiceHabillageCoursDirect> habillage =
        Liste.GetService<IServiceHabillageCoursDirect>();
    const TypeDomaine domaine = Semaines(2, 10);
    struct Cas {
        const char *nom;
        std::initializer_list<TRessourceEssai> ressources;
        TypeCodeRefusNommageGroupeCours code;
    };
    // In the third case the second class begins in week 5 while weeks 2 to 10 are asked for, so
    // the classes differ within the request. The fourth has valid classes, but the given name
    // belongs to a group with other components.
    const Cas cas[] = {
        {"sans classe", {{G::Professeur, Prof}}, crngc_CoursPasDeRessourceEleve},
        {"une classe", {{G::Classe, Classe}}, crngc_CoursPasDeGroupe},
        {"classe absente en partie",
         {{G::Classe, Classe}, {G::Classe, Autre, Semaines(5, 20)}},
         crngc_RessourcesNonConstantes},
        {"nom d'un groupe incompatible",
         {{G::Classe, Classe}, {G::Classe, Autre}},
         crngc_GroupeIncompatible},
    };
    for (const Cas &c : cas) {
        const uint32_t cours = Cours(c.ressources);
        // The courses of earlier cases remain in the school, which is harmless as each snapshot
        // comes after the new course is made.
        const TInstantaneBase avant = Instantane();
        uint32_t g = 0;
        EXPECT_EQ(habillage->NommerGroupe(cours, false, u"G1"_s, domaine, true, false, {}, g),
                  c.code)
            << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
    const uint32_t h = NouveauGroupe(u"H"_s, {A, B});
    // The course holds the group and exactly its components, which turns naming into renaming.
    const uint32_t cours = Cours({{G::Groupe, h}, {G::PartieDivision, A}, {G::PartieDivision, B}});
    uint32_t g = 0;
    EXPECT_EQ(habillage->NommerGroupe(cours, true, QString(), domaine, true, true, {}, g),
              crngc_OK_Renommage);
    EXPECT_EQ(habillage->NommerGroupe(cours, false, u"NOUVEAU"_s, domaine, true, false, {}, g),
              crngc_OK_Renommage);
    // The answer is the existing group and not a new one, and its name has changed in place.
    EXPECT_EQ(g, h);
    EXPECT_EQ(Base->XiGroupe->GetExistant(h).NomTav, u"NOUVEAU"_s);
}

// Generated names give up after a bounded number of attempts; the classification reports it.
TEST_F(TEssaiComposantes, NommageSansNomLibre) {
    // Takes "3A-3B" and "3A-3B_1" to "3A-3B_999", a thousand names in all, so that the generator
    // meets a taken name at each attempt.
    for (int k = 0; k < 1000; ++k) {
        TypeGroupe g = Base->XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = k == 0 ? u"3A-3B"_s : u"3A-3B_%1"_s.arg(k);
        Base->XiGroupe->Creer(g);
    }
    const uint32_t cours[] = {Cours({{G::Classe, Classe}, {G::Classe, Autre}})};
    TCardinalDynArray groupes;
    // The failure comes back as a code in the set and not as an exception, and no group is listed.
    EXPECT_EQ(Liste.GetService<IServiceHabillageCoursDirect>()->NommerGroupes(
                  cours, true, QString(), DomainePlein, true, false, groupes),
              TypeRefusNommageGroupeCours{crngc_Exception});
    EXPECT_TRUE(groupes.isEmpty());
}

// A course's parts switched to variable-size groups: a substitute course with a whole class
// refuses it unless substitutes may go, and then goes first; a fixed cut never switches; the
// partitions passed must be those found.
TEST_F(TEssaiComposantes, PassageEnGAEV) {
    struct Cas {
        const char *nom;
        TypeGenreGenerationAutomatiquePartie generation;
        bool autoriser, propager;
        int partitionsPassees; // how many times the partition is passed
        QString refus;         // empty: the switch is made
    };
    // The generation, the two permissions and the partitions passed each decide one outcome. With
    // propagation off, passing no partition is refused, while passing the right one twice is
    // accepted, so duplicates do no harm.
    const Cas cas[] = {
        {"substitut mixte", GAPAucun, false, true, 0, u"CRGAEV_CoursSubstitutMixte"_s},
        {"substitut mixte autorisé", GAPAucun, true, true, 0, QString()},
        {"coupe fixe", GAPFillesGarcons, true, true, 0, u"CRGAEV_PartieFixe"_s},
        {"partitions non passées", GAPAucun, true, false, 0,
         u"Modifications des partitions non passées en paramètres interdite"_s},
        {"partition passée deux fois", GAPAucun, true, false, 2, QString()},
    };
    for (const Cas &c : cas) {
        TEcole e;
        const uint32_t classe = e.Base->CreerClasse(u"4A"_s);
        const uint32_t partition = e.Partition(classe, c.generation, u"AP"_s);
        const uint32_t x = e.Partie(classe, partition, u"X"_s);
        e.Partie(classe, partition, u"Y"_s);
        const uint32_t normal = e.Cours({{G::PartieDivision, x}});
        // The part together with its whole class makes this the mixed substitute that blocks the
        // switch.
        const uint32_t substitut =
            e.Cours({{G::PartieDivision, x}, {G::Classe, classe}}, EnseignementRemplacement);
        // Round brackets give a count and a value: 2 makes two copies of the partition, 0 an empty
        // list.
        const std::vector<uint32_t> passees(size_t(c.partitionsPassees), partition);
        const TInstantaneBase avant = e.Instantane();
        const TPtr<IServiceGestionGAEV> gaev = e.Liste.GetService<IServiceGestionGAEV>();
        if (!c.refus.isEmpty()) {
            try {
                gaev->ModifierGAEVDuCours(normal, TypeDateEffet::MakeAnnuel, true, c.autoriser,
                                          c.propager, passees);
                ADD_FAILURE() << c.nom;
            } catch (const EOperationNonApplicable &x) {
                EXPECT_EQ(x.Message(), c.refus) << c.nom;
            }
            EXPECT_EQ(TInstantaneBase::Difference(avant, e.Instantane()), QString()) << c.nom;
            // The log of the fake is not part of the base, so the snapshots cannot show a
            // substitute removed too early; it is checked by itself.
            EXPECT_FALSE(e.FauxSubstitut->Appels.contains(u"enlever %1"_s.arg(substitut))) << c.nom;
            continue;
        }
        gaev->ModifierGAEVDuCours(normal, TypeDateEffet::MakeAnnuel, true, c.autoriser, c.propager,
                                  passees);
        EXPECT_TRUE(e.Base->XiPartition->EstGaev(partition)) << c.nom;
        // An accepted switch must have removed the mixed substitute, otherwise it would still hold
        // a part beside the whole class.
        EXPECT_TRUE(e.FauxSubstitut->Appels.contains(u"enlever %1"_s.arg(substitut))) << c.nom;
    }
}

// The analyses gather every cause and the other normal courses a switch would carry along;
// over several courses each is sorted by what refuses it.
TEST_F(TEssaiComposantes, AnalysesDuPassageEnGAEV) {
    const uint32_t classe = Base->CreerClasse(u"4A"_s);
    const uint32_t libre = Partition(classe, GAPAucun, u"AP"_s);
    const uint32_t x = Partie(classe, libre, u"X"_s);
    Partie(classe, libre, u"Y"_s);
    const uint32_t fixe = Partition(Autre, GAPFillesGarcons, u"FG"_s);
    const uint32_t filles = Partie(Autre, fixe, u"F"_s);
    const uint32_t normal = Cours({{G::PartieDivision, x}});
    // A second normal course on the same part: switching the partition changes it too, so it has
    // to be reported.
    const uint32_t voisin = Cours({{G::PartieDivision, x}});
    Cours({{G::PartieDivision, x}, {G::Classe, classe}}, EnseignementRemplacement);
    const uint32_t coupe = Cours({{G::PartieDivision, filles}});
    // Turns a cause into its bit in the mask returned by the analyses.
    const auto bit = [](TypeCauseRefusGAEV C) { return uint16_t(1u << C); };

    const TPtr<IServiceIntegriteGAEV> integrite = Liste.GetService<IServiceIntegriteGAEV>();
    const TInstantaneBase avant = Instantane();
    TCardinalDynArray concernes;
    EXPECT_EQ(integrite->AnalyserMiseEnGAEVDuCours(TypeDateEffet::MakeAnnuel, normal, concernes),
              bit(CRGAEV_CoursSubstitutMixte));
    // The course being analysed is not listed among the others concerned, nor is the substitute.
    EXPECT_EQ(concernes, TCardinalDynArray{voisin});

    const uint32_t tableau[] = {normal, coupe};
    TCardinalDynArray sansRefus, avecSuppression;
    // The causes of both courses are joined in one mask: the mixed substitute for the first, the
    // fixed cut for the second.
    EXPECT_EQ(integrite->AnalyserMiseEnGAEVDesCours(TypeDateEffet::MakeAnnuel, tableau, sansRefus,
                                                    avecSuppression, concernes),
              bit(CRGAEV_CoursSubstitutMixte) | bit(CRGAEV_PartieFixe));
    EXPECT_TRUE(sansRefus.isEmpty());
    // The first course could switch once its substitute is removed, so it is listed here; the
    // fixed cut has no such way out and is in neither list.
    EXPECT_EQ(avecSuppression, TCardinalDynArray{normal});
    EXPECT_EQ(concernes, TCardinalDynArray{voisin});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// Switching off reaches the courses of every part met through variable-size partitions only.
TEST_F(TEssaiComposantes, CoursConcernesParRetraitGAEV) {
    const uint32_t classe = Base->CreerClasse(u"4A"_s);
    TypePartition p = Base->XiPartition->Defaut();
    p.Nom = u"AP"_s;
    p.NumeroClasse = classe;
    p.Gaev = true;
    const uint32_t gaev = Base->XiPartition->Creer(p);
    const uint32_t x = Partie(classe, gaev, u"X"_s);
    const uint32_t y = Partie(classe, gaev, u"Y"_s);
    // Each course has its own part of the one variable-size partition, so they are linked by the
    // partition and not by a common part.
    const uint32_t surX = Cours({{G::PartieDivision, x}});
    const uint32_t surY = Cours({{G::PartieDivision, y}});
    const uint32_t ailleurs = Cours({{G::PartieDivision, A}});
    // A substitute on the second part, which must not appear among the courses concerned.
    Cours({{G::PartieDivision, y}}, EnseignementRemplacement);
    const TPtr<IServiceIntegriteGAEV> integrite = Liste.GetService<IServiceIntegriteGAEV>();
    TCardinalDynArray concernes;
    const uint32_t depuisX[] = {surX};
    integrite->CoursConcernesParRetraitGAEV(depuisX, concernes);
    // From the first part the search reaches the course of the second and leaves out the starting
    // course.
    EXPECT_EQ(concernes, TCardinalDynArray{surY});
    const uint32_t depuisA[] = {ailleurs};
    // The same list is passed again while it still holds surY, so an empty list also proves that
    // the call clears it. The part of this course is not in a variable-size partition.
    integrite->CoursConcernesParRetraitGAEV(depuisA, concernes);
    EXPECT_TRUE(concernes.isEmpty());
}

// The overlap trial: bit 12 for a missing number, bit 11 when a group has two parts of the
// class; otherwise the dated link check on each group's part, a placeholder part made for a
// group without one, its kinds kept or gathered as bit 12; nothing stays.
TEST_F(TEssaiComposantes, TesterSuperpositionGroupes) {
    // Replaces the link check with a fixed answer, so the test sees how the group service
    // translates it and not how links are judged.
    const TPtr<TLiensEssai> liens = Creer<TLiensEssai>(&Liste, Base.get());
    Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
    const uint32_t surA = NouveauGroupe(u"SURA"_s, {A});
    const uint32_t vide = NouveauGroupe(u"VIDE"_s, {});
    // Two kinds at once: the first must come back as its own bit and the second gathered into bit
    // 12.
    liens->Reponse = MRL_GroupeCommun | MRL_CoursSubstituts;
    struct Cas {
        const char *nom;
        uint32_t g1, g2, classe;
        uint16_t bits;
    };
    // A missing number and a group with two parts of the class are settled by the first two rows.
    // The third has one part on one side and none on the other, so a part must be made for the
    // empty group.
    const Cas cas[] = {
        {"numéro 0", surA, 0, Classe, 1u << 12},
        {"deux parties de la classe", surA, Groupe, Classe, 1u << 11},
        {"partie de substitution", surA, vide, Classe, uint16_t(MRL_GroupeCommun | (1u << 12))},
    };
    for (const Cas &c : cas) {
        const TInstantaneBase avant = Instantane();
        EXPECT_EQ(Integrite->TesterSuperpositionGroupes(c.g1, c.g2, c.classe, Debut, Fin), c.bits)
            << c.nom;
        // The part made for the trial must be gone again, even though the link check has seen it.
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
    // The recorded parts are those of the last case: A for the first group, and for the empty one
    // a number that was real during the call and no longer exists.
    EXPECT_EQ(liens->Partie1, A);
    EXPECT_NE(liens->Partie2, 0u);
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(liens->Partie2));
}

// Whether a resource may join a course, or take another's place in it.
TEST_F(TEssaiComposantes, RessourceCompatibleAvecCours) {
    const uint32_t classe = Base->CreerClasse(u"4A"_s);
    TypePartition p = Base->XiPartition->Defaut();
    p.Nom = u"AP"_s;
    p.NumeroClasse = classe;
    p.Gaev = true;
    const uint32_t gaev = Base->XiPartition->Creer(p);
    const uint32_t x = Partie(classe, gaev, u"X"_s);
    const uint32_t y = Partie(classe, gaev, u"Y"_s);
    // Same class but an ordinary partition, so it differs from the two parts above by its
    // partition alone.
    const uint32_t z = Partie(classe, Partition(classe, GAPAucun, u"NP"_s), u"Z"_s);
    const uint32_t coursGaev = Cours({{G::PartieDivision, x}});
    const uint32_t coursNormal = Cours({{G::PartieDivision, A}});
    const uint32_t pere = Cours({{G::PartieDivision, A}}, EnseignementNormal, 0, CoursPere);
    struct Cas {
        const char *nom;
        G genre;
        uint32_t ressource, cours, remplacee;
        bool compatible;
    };
    // A second part of the class is refused beside the first and accepted in its place: compare
    // the third row with the fifth, where only remplacee changes from 0 to x. A variable-size part
    // is refused in an ordinary course, while a whole class may join it.
    const Cas cas[] = {
        {"cours père", G::PartieDivision, x, pere, 0, true},
        {"professeur", G::Professeur, Prof, coursGaev, 0, true},
        {"autre partie de la classe", G::PartieDivision, y, coursGaev, 0, false},
        {"partie hors GAEV", G::PartieDivision, z, coursGaev, 0, false},
        {"remplacement de la seule partie", G::PartieDivision, y, coursGaev, x, true},
        {"partie GAEV dans un cours normal", G::PartieDivision, x, coursNormal, 0, false},
        {"classe dans un cours normal", G::Classe, Autre, coursNormal, 0, true},
    };
    const TPtr<IServiceIntegriteGAEV> integrite = Liste.GetService<IServiceIntegriteGAEV>();
    for (const Cas &c : cas)
        EXPECT_EQ(integrite->RessourceCompatibleAvecCours(c.genre, c.ressource, c.cours,
                                                          c.remplacee, DomainePlein),
                  c.compatible)
            << c.nom;
}

namespace {

// The national group LATIN of the part divisions 3A-LAT and 3B-LAT, lying in the class
// divisions 3A and 3B that the classes 3A and 3B stand for.
struct TEssaiGroupeNational : TEssaiComposantes {
    // Initialised after the base class has been constructed, so Base already points to a school.
    TStructuresGEPEssai Gep{*Base};
    TPtr<IServiceGroupe> Groupes;
    uint32_t Latin = 0, DivisionA = 0, DivisionB = 0, LatinA = 0, LatinB = 0;

    // Adds the national services to the list that the base fixture has already filled and
    // attached, then builds the links that lead from the national group to the classes.
    TEssaiGroupeNational() {
        Creer<TServiceGroupeGEP>(&Liste, Base.get());
        Creer<TServiceDivisionGEP>(&Liste, Base.get());
        Creer<TServiceRelationCoursServiceGEP>(&Liste, Base.get());
        Creer<TFauxPartiesNationales>(&Liste, Base.get());
        Groupes = Liste.GetService<IServiceGroupe>();
        Latin = Gep.Groupe(u"LATIN"_s);
        DivisionA = Gep.Division(u"3A"_s);
        DivisionB = Gep.Division(u"3B"_s);
        LatinA = Gep.Division(u"3A-LAT"_s, true);
        LatinB = Gep.Division(u"3B-LAT"_s, true);
        // The path for each class has three links: the group to its part division, the part
        // division to the class division, and the class division to the class. The services must
        // follow it in order to find which classes to treat.
        for (const auto &[classe, division, partie] :
             {std::tuple{Classe, DivisionA, LatinA}, std::tuple{Autre, DivisionB, LatinB}}) {
            Division(classe, division);
            Base->XiRelationGroupeDivisionGEP->Creer(
                TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, Latin, partie});
            Base->XiRelationGroupeDivisionGEP->Creer(
                TypeRelationGroupeDivisionGEP{0, tgr_ClassePartie, division, partie});
        }
    }
    // Runs before the destructor of the base fixture, so this interface is released before the
    // list is emptied.
    ~TEssaiGroupeNational() override { Groupes.reset(); }
    // Passing 0 takes the class out of the correspondence again.
    void Division(uint32_t AClasse, uint32_t ADivision) {
        TypeClasse c = Base->XiClasse->GetExistant(AClasse);
        c.NumeroDivisionGEP = ADivision;
        Base->XiClasse->Modifier(AClasse, c);
    }
    // The part named LATIN of the class's national-structure partition, 0 when none.
    uint32_t PartieLatin(uint32_t AClasse) const {
        // Searches the national-structure partition only, so a part with the same name in another
        // partition of the class is not found.
        const uint32_t partition = Base->XiPartition->PartitionSconetDeLaClasse(AClasse);
        for (const uint32_t p : Base->XiPartieDeClasse->PartiesDeLaPartition(partition))
            if (Base->XiPartieDeClasse->GetExistant(p).Nom == u"LATIN"_s) return p;
        return 0;
    }
    // Its partition is an ordinary one and its name is not LATIN, so a link it receives cannot
    // come from its name.
    uint32_t PartieAutre() {
        const uint32_t partition = Partition(Autre, GAPAucun, u"Options"_s);
        return Partie(Autre, partition, u"LAT"_s);
    }
};

// A fresh school for each case of a table.
struct TEcoleNationale : TEssaiGroupeNational {
    void TestBody() override {}
};

} // namespace

// One group named like the national group with one part per class in its "SIECLE"
// partition; an existing national-structure partition and part of that name are reused.
TEST_F(TEssaiGroupeNational, CreerDepuisGroupeGEP) {
    // One class starts with the partition and the part, the other with neither, so a single call
    // shows both the reuse and the creation.
    const uint32_t existante = Partition(Classe, GAPSconet, u"Sconet"_s);
    const uint32_t partieA = Partie(Classe, existante, u"LATIN"_s);
    const uint32_t partitions = Base->XiPartition->NombreArticles();
    uint32_t groupe = 0;
    Groupes->CreerDepuisGroupeGEP(Latin, groupe);
    ASSERT_NE(groupe, 0u);
    const TypeGroupe g = Base->XiGroupe->GetExistant(groupe);
    EXPECT_EQ(g.NomTav, u"LATIN"_s);
    EXPECT_EQ(g.NumeroGroupeGEP, Latin);
    EXPECT_EQ(g.NomGroupeGEP, u"LATIN"_s);
    EXPECT_TRUE(Base->XiGroupeGEP->GetExistant(Latin).Traite);
    // One more partition, for the second class; two would mean that the existing one was not
    // recognised.
    EXPECT_EQ(Base->XiPartition->NombreArticles(), partitions + 1);
    EXPECT_EQ(PartieLatin(Classe), partieA);
    const uint32_t partieB = PartieLatin(Autre);
    ASSERT_NE(partieB, 0u);
    EXPECT_EQ(
        Base->XiPartition->GetExistant(Base->XiPartieDeClasse->GetNumeroPartition(partieB)).Nom,
        u"SIECLE"_s);
    EXPECT_EQ(Composantes(groupe),
              (TypeEnsembleGenreRessourceEtNumero{{G::PartieDivision, partieA},
                                                  {G::PartieDivision, partieB}}));
    // Each part is linked to the part division of its own class, including the part that existed
    // before.
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(partieA).NumeroDivisionGEP, LatinA);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(partieB).NumeroDivisionGEP, LatinB);
}

// A class division matched by two classes, or by none, refuses before anything is written;
// a national group that does not exist too.
TEST_F(TEssaiGroupeNational, CreerDepuisGroupeGEPRefuse) {
    const uint32_t sansDivision = Gep.Groupe(u"GREC"_s);
    // This part division is attached to no class division, so no class can be found for the group.
    Base->XiRelationGroupeDivisionGEP->Creer(TypeRelationGroupeDivisionGEP{
        0, tgr_GroupeComposante, sansDivision, Gep.Division(u"3C-GR"_s, true)});
    const uint32_t seconde = Base->CreerClasse(u"3A bis"_s);
    // Two classes now stand for division 3A, which makes the choice of a class ambiguous.
    Division(seconde, DivisionA);
    const struct {
        const char *nom;
        uint32_t national;
    } cas[] = {{"deux classes", Latin}, {"aucune classe", sansDivision}};
    const TInstantaneBase avant = Instantane();
    for (const auto &c : cas) {
        // Starts at 99 to show that the call sets the number to 0 before it fails.
        uint32_t groupe = 99;
        EXPECT_THROW(Groupes->CreerDepuisGroupeGEP(c.national, groupe), EOperationNonApplicable)
            << c.nom;
        EXPECT_EQ(groupe, 0u) << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
    uint32_t groupe = 0;
    EXPECT_THROW(Groupes->CreerDepuisGroupeGEP(9999, groupe), EExceptionArticleInexistant);
    // The array goes on past a failing national group.
    Division(seconde, 0);
    // The failing group comes first and the valid one second, so the LATIN group found afterwards
    // proves that the loop went on. The second class has been unlinked just above to make LATIN
    // valid again.
    const TPtr<IResultat> r = Groupes->CreerDepuisGroupesGEPTableau(
        TCardinalDynArray{sansDivision, Latin}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_NE(Base->XiGroupe->GroupeDeNomTav(u"LATIN"_s), 0u);
}

// With the renaming asked, the national name gets one "_" per group already bearing it,
// the group itself included; the parts take the part divisions of their class divisions.
TEST(GroupeNational, EtablirCorrespondanceRenomme) {
    // The flag tells whether the final name differs from the national one, and not whether the
    // group was renamed: going from G-LAT to LATIN gives false, going from LATIN to _LATIN gives
    // true.
    const struct {
        const char *nom;
        QString nomGroupe;
        QStringList autres;
        bool renommer;
        QString attendu;
        bool modifie;
    } cas[] = {
        {"sans renommer", u"G-LAT"_s, {}, false, u"G-LAT"_s, false},
        {"nom libre", u"G-LAT"_s, {}, true, u"LATIN"_s, false},
        {"le groupe porte le nom", u"LATIN"_s, {}, true, u"_LATIN"_s, true},
        {"un autre porte le nom souligné", u"LATIN"_s, {u"_LATIN"_s}, true, u"__LATIN"_s, true},
    };
    for (const auto &c : cas) {
        TEcoleNationale e;
        const uint32_t autre = e.PartieAutre();
        for (const QString &n : c.autres) e.NouveauGroupe(n, {});
        // One part from each class, since the components must cover both class divisions of the
        // national group.
        const uint32_t groupe = e.NouveauGroupe(c.nomGroupe, {e.A, autre});
        // Starts at the opposite of the expected value, so a call that did not write it would
        // fail.
        bool modifie = !c.modifie;
        e.Groupes->EtablirCorrespondanceGroupeGEP(groupe, e.Latin, c.renommer, modifie);
        const TypeGroupe g = e.Base->XiGroupe->GetExistant(groupe);
        EXPECT_EQ(g.NomTav, c.attendu) << c.nom;
        EXPECT_EQ(modifie, c.modifie) << c.nom;
        EXPECT_EQ(g.NumeroGroupeGEP, e.Latin) << c.nom;
        EXPECT_EQ(g.NomGroupeGEP, u"LATIN"_s) << c.nom;
        // The two parts had no link before; each takes the part division found under its class
        // division.
        EXPECT_EQ(e.Base->XiPartieDeClasse->GetExistant(e.A).NumeroDivisionGEP, e.LatinA) << c.nom;
        EXPECT_EQ(e.Base->XiPartieDeClasse->GetExistant(autre).NumeroDivisionGEP, e.LatinB)
            << c.nom;
        EXPECT_TRUE(e.Base->XiGroupeGEP->GetExistant(e.Latin).Traite) << c.nom;
    }
}

// A group still in correspondence, or whose components miss a class division of the national
// group, is refused and the base is as before, the renaming included.
TEST_F(TEssaiGroupeNational, EtablirCorrespondanceRefusee) {
    const uint32_t autre = PartieAutre();
    const uint32_t lie = NouveauGroupe(u"LATIN"_s, {A, autre});
    // Linked to another national group and never released, which is refused even though its
    // components would fit.
    Groupes->ModifierGroupeGEP(lie, Gep.Groupe(u"GREC"_s), true);
    // With a part of one class alone, nothing covers division 3B.
    const uint32_t incomplet = NouveauGroupe(u"LAT-A"_s, {A});
    const struct {
        const char *nom;
        uint32_t groupe;
        bool anormale;
    } cas[] = {{"toujours en correspondance", lie, true}, {"incompatible", incomplet, false}};
    const TInstantaneBase avant = Instantane();
    for (const auto &c : cas) {
        bool modifie = false;
        // EXPECT_THROW takes the exception as a type, which cannot be a field of the table, hence
        // the two branches.
        if (c.anormale)
            EXPECT_THROW(Groupes->EtablirCorrespondanceGroupeGEP(c.groupe, Latin, true, modifie),
                         EErreurAnormale)
                << c.nom;
        else
            EXPECT_THROW(Groupes->EtablirCorrespondanceGroupeGEP(c.groupe, Latin, true, modifie),
                         EOperationNonApplicable)
                << c.nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
    }
}

// The link and the copied name: released with or without the name, set again, emptied for
// every group but the default one with the links kept.
TEST_F(TEssaiGroupeNational, NomsEtLiens) {
    Groupes->ModifierGroupeGEP(Groupe, Latin, true);
    EXPECT_EQ(Base->XiGroupe->GetExistant(Groupe).NomGroupeGEP, u"LATIN"_s);
    // The last argument says whether the copied name follows the link: false releases the link and
    // keeps the name, true empties it as well.
    Groupes->ModifierGroupeGEP(Groupe, 0, false);
    TypeGroupe g = Base->XiGroupe->GetExistant(Groupe);
    EXPECT_EQ(g.NumeroGroupeGEP, 0u);
    EXPECT_EQ(g.NomGroupeGEP, u"LATIN"_s);
    Groupes->ModifierGroupeGEP(Groupe, 0, true);
    EXPECT_TRUE(Base->XiGroupe->GetExistant(Groupe).NomGroupeGEP.isEmpty());
    EXPECT_THROW(Groupes->ModifierGroupeGEP(Groupe, 9999, true), EExceptionArticleInexistant);

    const uint32_t second = NouveauGroupe(u"G2"_s, {});
    Groupes->ModifierGroupeGEP(Groupe, Latin, true);
    // A name without a link, so the reset below is tried on a linked group and on an unlinked one.
    Groupes->ModifierNomGroupeGEP(second, u"ANCIEN"_s);
    EXPECT_FALSE(Groupes->ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur));
    for (const uint32_t n : {Groupe, second})
        EXPECT_TRUE(Base->XiGroupe->GetExistant(n).NomGroupeGEP.isEmpty()) << n;
    // The reset empties the names and leaves the link, so the name could be set again from it.
    EXPECT_EQ(Base->XiGroupe->GetExistant(Groupe).NumeroGroupeGEP, Latin);
}

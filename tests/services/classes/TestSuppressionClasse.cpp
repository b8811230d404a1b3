/*
 * Checks the deletion of a class with all that depends on it. The class, history and course
 * services work together with doubles, some defined here, that delete on the tables and record
 * their calls. The fixture can fill one class with rows in many tables; the tests delete it, make
 * the deletion fail at several points, and run the array forms. Snapshots, the lists of calls, the
 * locked weeks and the substitutes' hold count then show whether the cascade was complete or
 * entirely undone.
 */
#include "services/classes/ServiceClasse.h"
#include "services/classes/ServiceClasseHistorique.h"
#include "services/classes/ServiceRelationClasseMEF.h"
#include "services/classes/ServiceRelationClassePP.h"
#include "services/contrats/ServicePartition.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServicePrefsOptim.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/historique/ServiceHistorique.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxRessourcesDeleve.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/MEF.h"
#include "school/communication/ListeDiffusion.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/PrefsOptim.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/Historique.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/professeurs/ParcoursEducatif.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;

// Taking a pupil out of every class over dates: his class and part stays in them go.
class TSupEleves : public TFauxRessourcesDeleveBase {
    TAV_CLASSE(TSupEleves, TFauxRessourcesDeleveBase)
public:
    using TFauxRessourcesDeleveBase::TFauxRessourcesDeleveBase;
    QStringList Appels;
    void AffecterLEleveALaClasseEntreLesDates(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                              TDateTime AFin, O AOptions,
                                              TIntervalDatetimeDynArray &) override {
        // The closing digit is 1 only when both options are present, the one that handles pupil
        // delegates and the one that forces the deletion of marks. A missing option thus shows up
        // as a different string.
        Appels.append(u"%1 %2 %3..%4 %5"_s.arg(AEleve).arg(AClasse).arg(ADebut).arg(AFin).arg(
            AOptions.Contient(OCRE_AvecGestionEleveDelegue) &&
            AOptions.Contient(OCRE_ForcerSuppressionNotes)));
        TXiRelationRessourceEleve &t = *BaseViVur()->XiRelationRessourceEleve;
        // The numbers of both kinds of stay are gathered first and deleted in a single call, so
        // the table is not changed while it is being searched.
        TCardinalDynArray sejours;
        for (const G genre : {G::Classe, G::PartieDivision})
            for (uint32_t r : t.RelationsDEleveEntreDates(AEleve, genre, ADebut, AFin))
                sejours.append(r);
        t.Supprimer(sejours);
    }
};

// The partitions go with their parts, on their tables; the blocking kinds are recorded.
TAV_FAUX_SERVICE(TSupBasePartitions, IServicePartition)
class TSupPartitions : public TSupBasePartitions {
    TAV_CLASSE(TSupPartitions, TSupBasePartitions)
public:
    using TSupBasePartitions::TSupBasePartitions;
    // Holds the set given by the latest call, so a test can see which blocking kinds the class
    // service passed on.
    TypesDonneesSuppressionRessources Bloquantes;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> APartitions,
                                     TypesDonneesSuppressionRessources ADonneesBloquantes,
                                     TypeEnsembleStatut AStatuts,
                                     TypeOptionOperationTableau AOption) override {
        Bloquantes = ADonneesBloquantes;
        TBaseViVur &b = *BaseViVur();
        for (const uint32_t p : APartitions) {
            TCardinalDynArray parties;
            // The table is searched by class, and a class may have several partitions, so the
            // parts of the other partitions are filtered out.
            for (uint32_t x :
                 b.XiPartieDeClasse->PartiesDeLaClasse(b.XiPartition->GetExistant(p).NumeroClasse))
                if (b.XiPartieDeClasse->GetExistant(x).NumeroPartition == p) parties.append(x);
            // The parts go first because each carries its partition's number; the partition row is
            // removed once none of them names it. The call goes through whichever part service is
            // registered, with the blocking kinds and statuses unchanged.
            DonnerService<IServicePartieDeClasse>(b)->SupprimerTableau(parties, ADonneesBloquantes,
                                                                       AStatuts, AOption);
            b.XiPartition->Supprimer({p});
        }
        return nullptr;
    }
};

// The class links to national trainings, on their table, or a refusal when told.
TAV_FAUX_SERVICE(TSupBaseMEF, IServiceRelationClasseMEF)
class TSupMEF : public TSupBaseMEF {
    TAV_CLASSE(TSupMEF, TSupBaseMEF)
public:
    using TSupBaseMEF::TSupBaseMEF;
    // Lets a test make the cascade fail in the middle. It stays set until it is cleared, so a case
    // that needs this step to succeed has to reset it.
    bool Refuser = false;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ALiens,
                                     TypeOptionOperationTableau) override {
        // Tested before the call is recorded or a link deleted, so a refusal leaves no mark of its
        // own.
        if (Refuser) throw EOperationNonApplicable(u"MEF refusé"_s);
        Appels.append(u"MEF %1"_s.arg(ALiens.size()));
        BaseViVur()->XiRelationClasseMEF->Supprimer(
            TCardinalDynArray(ALiens.begin(), ALiens.end()));
        return nullptr;
    }
};

// The links to main teachers, on their table; the record keeps the number of links in each call,
// not which ones.
TAV_FAUX_SERVICE(TSupBasePP, IServiceRelationClassePP)
class TSupPP : public TSupBasePP {
    TAV_CLASSE(TSupPP, TSupBasePP)
public:
    using TSupBasePP::TSupBasePP;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ALiens,
                                     TypeOptionOperationTableau) override {
        Appels.append(u"PP %1"_s.arg(ALiens.size()));
        BaseViVur()->XiRelationClassePP->Supprimer(TCardinalDynArray(ALiens.begin(), ALiens.end()));
        return nullptr;
    }
};

// The school plus the services that a class deletion calls on. The doubles a test needs to
// question or configure are kept by their concrete type, while the class service is reached
// through its interface like any client would.
struct TEssaiSuppressionClasse : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceClasse> Classes;
    TPtr<TFauxSubstitut> Substitut;
    TPtr<TSupEleves> Eleves;
    TPtr<TSupPartitions> Partitions;
    TPtr<TSupMEF> MEF;
    TPtr<TSupPP> PP;
    uint32_t Defaut = 0;
    // The locked weeks set at the end of the constructor. The tests compare the parameter with
    // this value after both success and refusal, so a lock changed during the deletion and not
    // restored is seen.
    const TypeDomaine Verrous = Semaines(3, 5);

    TEssaiSuppressionClasse() {
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->SetListeProxies(&Liste);
        // These come from the services' own headers; the doubles follow further down. All are
        // registered on the one list from which the class service's interface is then taken.
        Creer<TServiceClasse>(&Liste, Base.get());
        Creer<TServiceClasseHistorique>(&Liste, Base.get());
        Creer<TServiceHistorique>(&Liste, Base.get());
        Creer<TServiceParametresConfiguration>(&Liste, Base.get());
        Creer<TServiceCoursDirect>(&Liste, Base.get());
        Creer<TServiceCoursLocal>(&Liste, Base.get());
        Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        Creer<TAPICoursHistorique>(&Liste, Base.get());
        Creer<TServicePrefsOptim>(&Liste, Base.get());
        Creer<TFauxFacadeCours>(&Liste, Base.get());
        Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Substitut = Creer<TFauxSubstitut>(&Liste, Base.get());
        Eleves = Creer<TSupEleves>(&Liste, Base.get());
        Partitions = Creer<TSupPartitions>(&Liste, Base.get());
        MEF = Creer<TSupMEF>(&Liste, Base.get());
        PP = Creer<TSupPP>(&Liste, Base.get());
        Classes = Liste.GetService<IServiceClasse>();
        // The default class of the base, which may not be deleted and must survive the deletion of
        // all classes.
        Defaut = Base->XiClasse->NumeroClasseVide();
        Base->ParametresConfiguration->SetDomaineVerrouCycles(Verrous);
    }
    ~TEssaiSuppressionClasse() override {
        // Each held service is released before the list is emptied, and the base forgets the list
        // last, since it outlives it.
        Classes.reset();
        Substitut.reset();
        Eleves.reset();
        Partitions.reset();
        MEF.reset();
        PP.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    // True when at least one row of the course-resource table ties this resource to the course.
    bool Tient(uint32_t ACours, G AGenre, uint32_t ARessource) const {
        return !Base->XiRelationCoursRessource
                    ->RelationsDuCoursEtRessource(ACours, AGenre, ARessource)
                    .isEmpty();
    }
    // The tables holding a row that names the class.
    QStringList TablesNommant(uint32_t AClasse) const {
        QStringList tables;
        // The tables are found from the references declared towards the class table, not from a
        // list written here, so a table that gains such a reference is covered without a change.
        // The class table itself is left out, as a class's own row is not a dependency.
        for (TXiClientServeur_ *t : TablesReferencantes(*Base->XiClasse))
            if (t != Base->XiClasse &&
                !ReferencantsDansTable(*Base->XiClasse, AClasse, *t).isEmpty())
                tables.append(t->NomClasse());
        // Sorted so that the result does not depend on the order in which the tables are visited.
        tables.sort();
        return tables;
    }

    // The class 3B with a pupil, a partition, its own course and a shared one, history, and
    // rows of the steps that go through a service and of those that go through their table.
    struct TPeuplee {
        // The numbers of the rows whose fate is checked one by one; the other rows are only found
        // through the tables that name the class.
        uint32_t Eleve = 0, Partie = 0, Propre = 0, Partage = 0, Prof = 0, Historique = 0;
    };
    // Fills the class Autre directly on the tables or through the fixture's helpers, without the
    // services under test, so the starting state does not depend on them.
    TPeuplee Peupler() {
        TPeuplee p;
        p.Eleve = Base->CreerEleve(u"BÉA"_s);
        Appartenir(p.Eleve, G::Classe, Autre, Debut, Fin);
        const uint32_t partition = Partition(Autre, GAPAucun, u"Langues"_s);
        p.Partie = Partie(Autre, partition, u"LV2"_s);
        // The stay in the part has the same dates as the stay in the class. The pupil should
        // therefore be taken out by one call covering both.
        Appartenir(p.Eleve, G::PartieDivision, p.Partie, Debut, Fin);
        p.Prof = Professeur(u"P"_s);
        // The class is the sole resource of the first course, which must disappear with it. The
        // second also has a teacher, so it must remain and lose only the class.
        p.Propre = Cours({{G::Classe, Autre}});
        p.Partage = Cours({{G::Classe, Autre}, {G::Professeur, p.Prof}});
        TypeMEF mef = Base->XiMEF->Defaut();
        mef.Formation = mef.Libelle = u"3EME"_s;
        Base->XiRelationClasseMEF->Creer({0, Autre, Base->XiMEF->Creer(mef)});
        Base->XiRelationClassePP->Creer({0, Autre, p.Prof});
        TypePrefsOptim o = Base->XiPrefsOptim->Defaut();
        o.GenreRessource = G::Classe;
        o.NumeroRessource = Autre;
        Base->XiPrefsOptim->Creer(o);
        Base->XiRelationEleveClasseRattachement->Creer({0, p.Eleve, Autre, Debut, Fin});
        TypeRelationClasseMatiere m = Base->XiRelationClasseMatiere->Defaut();
        m.NumeroClasse = Autre;
        m.NumeroMatiere = Maths;
        Base->XiRelationClasseMatiere->Creer(m);
        TypeRelationPeriodeNotationClasse r = Base->XiRelationPeriodeNotationClasse->Defaut();
        r.NumeroClasse = Autre;
        r.NumeroPeriodeNotation = Periode1;
        Base->XiRelationPeriodeNotationClasse->Creer(r);
        // Rows whose owning services are not built: plain rows, deleted on their tables.
        TypeListeDiffusion l = Base->XiListeDiffusion->Defaut();
        l.Nom = u"Parents 3B"_s;
        const uint32_t liste = Base->XiListeDiffusion->Creer(l);
        // Two rows name the same class under two different entity kinds, so a deletion that looked
        // for just one kind would leave the other behind.
        for (const TypeGenreInternetEntite genre :
             {InternetEntite_Classe, InternetEntite_ClasseAvecElevesRattaches}) {
            TypeRelationListeDiffusionEntite e = Base->XiRelationListeDiffusionEntite->Defaut();
            e.NumeroListeDiffusion = liste;
            e.GenreEntite = genre;
            e.NumeroEntite = Autre;
            Base->XiRelationListeDiffusionEntite->Creer(e);
        }
        TypeAppreciationBulletinCompetence a = Base->XiAppreciationBulletinCompetence->Defaut();
        a.NumeroEleve = p.Eleve;
        a.NumeroClasse = Autre;
        a.NumeroPeriodeNotation = Periode1;
        a.Appreciation = u"Acquis"_s;
        Base->XiAppreciationBulletinCompetence->Creer(a);
        TypeParcoursEducatif pe = Base->XiParcoursEducatif->Defaut();
        // The resource number points to a class only because of this kind, so the kind and the
        // number have to be set together.
        pe.GenreRessourceParcours = G::Classe;
        pe.NumeroRessource = Autre;
        Base->XiParcoursEducatif->Creer(pe);
        TypeHistorique h = Base->XiHistorique->Defaut();
        h.Annee = 2021;
        h.NumeroEleve = p.Eleve;
        // The history row starts by pointing at the live class. After the deletion its kind and
        // number must both have moved to a historical class.
        h.GenreClasseHistorique = CH_Classe;
        h.NumeroClasse = Autre;
        p.Historique = Base->XiHistorique->Creer(h);
        return p;
    }
};

// Compared in full with the message of the exception, so this text has to follow any change of
// wording in the refusal.
const QString AvecNotes =
    u"Suppression d'une classe avec des notes, appréciations ou évaluations"_s;

} // namespace

// Every row naming the class goes through its service or its table, its history is refiled
// under its trimmed name, its pupils leave it over each stay, and the locks are given back.
TEST_F(TEssaiSuppressionClasse, SupprimerAvecToutCeQuiLaNomme) {
    TypeClasse c = Base->XiClasse->GetExistant(Autre);
    // The spaces are there to be trimmed: the historical class is later looked up as 3B without
    // them.
    c.Nom = u" 3B "_s;
    // Set so that the historical row can be seen to take over the level along with the name.
    c.NumeroNiveau = Base->XiNiveau->NumeroNiveau3EME();
    Base->XiClasse->Modifier(Autre, c);
    const TPeuplee p = Peupler();
    // Kept aside because the class row that carries this number will be gone when the constraints
    // are checked.
    const uint32_t contraintes = c.NumeroContraintes;
    // Guards the check made after the deletion: an empty list of tables proves little unless
    // enough of them named the class beforehand.
    ASSERT_GE(TablesNommant(Autre).size(), 8);

    // The fixed parts are given as a blocking kind, yet this class has nothing that blocks, so the
    // deletion goes through.
    Classes->Supprimer(Autre, {DBSC_PartiesFixes}, {});

    EXPECT_FALSE(Base->XiClasse->Existe(Autre));
    EXPECT_FALSE(Base->XiContraintesClasse->Existe(contraintes));
    EXPECT_EQ(TablesNommant(Autre), QStringList());
    // One call for one pupil, to class 0, that is to no class, over the exact dates of his stay,
    // with both options set.
    EXPECT_EQ(Eleves->Appels, QStringList{u"%1 0 %2..%3 1"_s.arg(p.Eleve).arg(Debut).arg(Fin)});
    EXPECT_EQ(MEF->Appels, QStringList{u"MEF 1"_s});
    EXPECT_EQ(PP->Appels, QStringList{u"PP 1"_s});
    // The caller did give this kind, so its absence here shows that the class service takes it out
    // before handing the set to the partitions.
    EXPECT_FALSE(Partitions->Bloquantes.Contient(DBSC_PartiesFixes));
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(p.Partie));
    EXPECT_FALSE(Base->XiCours->Existe(p.Propre));
    // An assertion that stops the test, since what the shared course still holds means nothing if
    // the course is gone.
    ASSERT_TRUE(Base->XiCours->Existe(p.Partage));
    EXPECT_TRUE(Tient(p.Partage, G::Professeur, p.Prof));
    EXPECT_FALSE(Tient(p.Partage, G::Classe, Autre));

    const uint32_t rangee = Base->XiClasseHistorique->NumeroDeNom(u"3B"_s);
    // Stops here on 0, which means no such name, because the lines below read the row by this
    // number.
    ASSERT_NE(rangee, 0u);
    EXPECT_EQ(Base->XiClasseHistorique->GetExistant(rangee).NumeroNiveau,
              Base->XiNiveau->NumeroNiveau3EME());
    // Kind and number are checked together: the old kind with the new number would point to an
    // unrelated live class.
    EXPECT_EQ(Base->XiHistorique->GetExistant(p.Historique).GenreClasseHistorique,
              CH_ClasseHistorique);
    EXPECT_EQ(Base->XiHistorique->GetExistant(p.Historique).NumeroClasse, rangee);

    // Back to zero means that every hold taken on the substitutes was given back.
    EXPECT_EQ(Substitut->Verrous, 0);
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), Verrous);
}

// A refusal at any point, before the cascade or inside it, leaves every table, the locked
// weeks and the substitutes' hold as they were.
TEST_F(TEssaiSuppressionClasse, UnRefusNeLaisseRienDeChange) {
    const TPeuplee p = Peupler();
    // Each case has a step that prepares the failure and a call that must fail. They are separate
    // so that the snapshot can be taken between the two.
    struct Cas {
        const char *nom;
        std::function<void()> preparer;
        std::function<void()> appel;
        QString message;
    };
    const QString parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut"_s;
    // The cases run in order on one base, and what one prepares remains for the next. The
    // evaluation is still there when the council case runs, so that case also shows the council
    // step refusing first. Likewise the blocking marks must be reported before either of those
    // steps is reached.
    const Cas cas[] = {
        {"classe par défaut", [] {}, [&] { Classes->Supprimer(Defaut, {}, {}); }, parDefaut},
        {"étape en échec", [&] { MEF->Refuser = true; }, [&] { Classes->Supprimer(Autre, {}, {}); },
         u"MEF refusé"_s},
        // No evaluation service is registered: the step refuses, naming what it lacks.
        {"étape sans service",
         [&] {
             // Undoes the previous case's setting; otherwise the MEF step would refuse again and
             // hide the message expected here.
             MEF->Refuser = false;
             Evaluation(G::Classe, Autre, 0, Debut + 5, {});
         },
         [&] { Classes->Supprimer(Autre, {}, {}); },
         u"non implémenté : IServiceEvaluation.SupprimerTableau"_s},
        // The council service's contract has no deletion: a council the class would take with
        // it refuses the whole deletion.
        {"conseil à supprimer", [&] { Conseil({Autre}); },
         [&] { Classes->Supprimer(Autre, {}, {}); },
         u"non implémenté : IServiceConseilDeClasse.SupprimerTableau"_s},
        {"notes bloquantes",
         [&] { Devoir(Service(Maths, Professeur(u"N"_s), Autre, 0), Debut + 10, {p.Eleve}); },
         [&] { Classes->Supprimer(Autre, {DBSC_Notes}, {}); }, AvecNotes},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        c.preparer();
        // Taken after the preparation, so the rows it added are part of the expected state and
        // only the refused call can cause a difference.
        const TInstantaneBase avant = Instantane();
        try {
            c.appel();
            // Reports a deletion that wrongly succeeded without ending the test, so the state is
            // still compared and the remaining cases still run.
            ADD_FAILURE() << "accepté";
        } catch (const EExceptionSerialisable &e) {
            // The message tells which step refused; checking only that something was thrown would
            // let a case pass for another case's reason.
            EXPECT_EQ(e.Message(), c.message);
        }
        // An empty difference covers the work of the steps that had succeeded before the failing
        // one, which must have been undone as well.
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
        EXPECT_EQ(Substitut->Verrous, 0);
        EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), Verrous);
    }
    EXPECT_THROW(Classes->Supprimer(9999, {}, {}), EExceptionArticleInexistant);
}

// The array forms: under AnnulerSiErreur the classes deleted before the failing one stay
// deleted and the rest are left; under ContinuerSiErreur they go on; the default class is never
// among all the classes.
TEST_F(TEssaiSuppressionClasse, Tableaux) {
    // Gives this class a marked assignment, so with marks as a blocking kind it is the one that
    // cannot be deleted in either call below.
    Devoir(Service(Maths, Professeur(u"N"_s), Classe, 0), Debut + 10, {Mobile});
    const uint32_t quatre = Base->CreerClasse(u"4A"_s);
    const uint32_t cinq = Base->CreerClasse(u"5A"_s);
    // The failing class stands in the middle on purpose: 4A before it is deleted and stays so, 5A
    // after it is not attempted.
    const uint32_t trois[] = {quatre, Classe, cinq};
    // The call is run inside the helper, which keeps whether it threw or the partial result it
    // returned, so that both outcomes can be examined afterwards.
    const TResultatTableauEssai annule = TResultatTableauEssai::De(
        [&] { return Classes->SupprimerTableau(trois, {DBSC_Notes}, {}, OOT_AnnulerSiErreur); });
    EXPECT_TRUE(annule.Leve);
    EXPECT_FALSE(Base->XiClasse->Existe(quatre));
    EXPECT_TRUE(Base->XiClasse->Existe(Classe));
    EXPECT_TRUE(Base->XiClasse->Existe(cinq));
    EXPECT_EQ(Substitut->Verrous, 0);

    const TResultatTableauEssai continue_ = TResultatTableauEssai::De([&] {
        return Classes->SupprimerToutes({DBSC_Notes}, {}, OOT_ContinuerSiErreurRetourSucces);
    });
    ASSERT_TRUE(continue_.Partiel);
    // Two successes: 5A and Autre, since 4A went in the first call. The class with marks is the
    // single failure, and the default class counts as neither.
    EXPECT_EQ(continue_.Partiel->NombreSucces(), 2);
    EXPECT_EQ(continue_.Partiel->NumerosEchecs(), QList<uint32_t>{Classe});
    EXPECT_FALSE(Base->XiClasse->Existe(cinq));
    EXPECT_FALSE(Base->XiClasse->Existe(Autre));
    EXPECT_TRUE(Base->XiClasse->Existe(Classe));
    EXPECT_TRUE(Base->XiClasse->Existe(Defaut));
    // The hold is released after a partly failed run too, not only after a complete success or an
    // exception.
    EXPECT_EQ(Substitut->Verrous, 0);
}

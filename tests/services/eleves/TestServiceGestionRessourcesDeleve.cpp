/*
 * Checks the service that moves pupils into and out of classes, parts and groups over dated
 * ranges, with its refusals and its effects on marks, internships, report books and delegates. The
 * services it calls are replaced by fakes on the same proxy list: some write straight to the
 * tables, others record their calls as text. A typical test lays down dated rows, takes a
 * snapshot, calls the service and compares the rows; a refusal must leave the snapshot unchanged
 * and the hold on substitutes at zero. The last tests check the published interface and send calls
 * through a client as bytes.
 */
#include "services/contrats/ServicePartition.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/contrats/ServicesNotationEleve.h"
#include "services/contrats/ServicesSuiteNiveauClasse.h"
#include "services/eleves/ServiceGestionRessourcesDeleve.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/AllerRetourService.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/suppression/EcoleSuppressionEssai.h"
#include "verify/contrats/ServiceAnnulationCours.h"
#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServicesStagesVerifies.h"

#include "school/classes/Eleve.h"
#include "school/classes/Partition.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/stages/DatesSession.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"
#include "school/suivi/InfosLivretScolaireEleve.h"
#include "school/types/Note.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <functional>

namespace {

using G = TypeGenreRessource;
using O = TypeOptionsChangementRessourcesDEleve;

// The mark and evaluation deletions, straight on the tables.
class TFauxNotation : public TServiceDizudo,
                      public IServiceNoteDEleve,
                      public IServiceRelationEvaluationEleve {
    // One object answers two interfaces; the two Supprimer members are told apart by their first
    // parameter, a list of marks or a single evaluation.
    TAV_INTERFACES(TFauxNotation, TServiceDizudo, IServiceNoteDEleve,
                   IServiceRelationEvaluationEleve)
    TAV_CLASSE(TFauxNotation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Deletes whatever it is given and ignores both flags. Whether a mark may go has therefore to
    // be decided by the membership service before it calls, which is what the tests on marks look
    // at.
    void Supprimer(std::span<const uint32_t> ANotes, bool, bool) override {
        BaseViVur()->XiNoteDEleve->Supprimer(TCardinalDynArray(ANotes.begin(), ANotes.end()));
    }
    void Supprimer(uint32_t AEvaluation, bool) override {
        BaseViVur()->XiRelationEvaluationEleve->Supprimer({AEvaluation});
    }

protected:
    // One proxy for each interface, since the list is searched by interface identifier.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceNoteDEleve::IID));
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationEvaluationEleve::IID));
    }
};

// Records the carrying of competences: pupil, new class, old class.
class TFauxCompetences : public TServiceDizudo, public IServiceRelationElevePilierDeCompetence {
    TAV_INTERFACES(TFauxCompetences, TServiceDizudo, IServiceRelationElevePilierDeCompetence)
    TAV_CLASSE(TFauxCompetences, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    QStringList Appels;
    // A call becomes one text, pupil then new class then old class. With pupil 12 moved from class
    // 3 to class 5 it reads "12 5<-3"; when he is left without a class the new one is written 0.
    void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t AEleve,
                                                                 uint32_t ANouvelle,
                                                                 uint32_t AAncienne) override {
        Appels.append(u"%1 %2<-%3"_s.arg(AEleve).arg(ANouvelle).arg(AAncienne));
    }
    // The pillars are joined by commas behind the pupil, for example "LVE 12 7,9", so their order
    // counts in a comparison.
    void AjouterLVE(uint32_t AEleve, std::span<const uint32_t> APiliers) override {
        QStringList p;
        for (const uint32_t n : APiliers) p.append(QString::number(n));
        Appels.append(u"LVE %1 %2"_s.arg(AEleve).arg(p.join(u',')));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationElevePilierDeCompetence::IID));
    }
};

// The link check between parts: the motifs set for a pair (the pupil's part, the new part),
// none otherwise; the forced links recorded.
class TFauxLiensParties : public TServiceDizudo, public IServiceIntegriteGestionParties {
    TAV_INTERFACES(TFauxLiensParties, TServiceDizudo, IServiceIntegriteGestionParties)
    TAV_CLASSE(TFauxLiensParties, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // The key is ordered: first the part the pupil is already in, then the part he is to enter. A
    // pair that is not in the map is free of obstacles, and a test that wants a refusal sets the
    // motif for its own pair.
    std::map<std::pair<uint32_t, uint32_t>, TypeMotifsRefusLien> Motifs;
    TIntervalDatetimeDynArray JoursSubstituts;
    QStringList Forces;
    // The forms of the check that no test sets up answer that nothing stands in the way: 0, true
    // or an empty list, with the output arrays left as they came.
    TypeMotifsRefusLien TesterLienParties(uint32_t, uint32_t, TCardinalDynArray &,
                                          TCardinalDynArray &, TCardinalDynArray &) override {
        return 0;
    }
    TypeMotifsRefusLien TesterLienPartiesComplet(uint32_t, uint32_t) override { return 0; }
    bool PeutLierLesPartiesAvantDate(uint32_t, uint32_t, TDateTime) override { return true; }
    TypeMotifsRefusLien TesterLienPartiesEntreDates(uint32_t, uint32_t, TDateTime,
                                                    TDateTime) override {
        return 0;
    }
    TypeMotifsRefusLien
    TesterLienPartiesEntreDatesDetail(uint32_t AQ, uint32_t AP, TDateTime, TDateTime,
                                      TIntervalDatetimeDynArray &AJours) override {
        // Looks up with find so that asking about a pair does not add it to the map. The days are
        // filled in for MRL_CoursSubstituts alone and emptied for any other motif, so the caller
        // does not read days left from an earlier question.
        const auto i = Motifs.find({AQ, AP});
        const TypeMotifsRefusLien m = i == Motifs.end() ? 0 : i->second;
        AJours = m == MRL_CoursSubstituts ? JoursSubstituts : TIntervalDatetimeDynArray();
        return m;
    }
    void VerifierLienPartiesEntreDates(uint32_t AQ, uint32_t AP, TDateTime, TDateTime,
                                       bool AForcer) override {
        // Records the pair and whether forcing was asked. The entry test counts these records to
        // see that substitutes which do not block are cleared by one forced link.
        Forces.append(u"%1-%2 %3"_s.arg(AQ).arg(AP).arg(AForcer));
    }
    TCardinalDynArray PartiesIncompatiblesEntreDates(uint32_t, TDateTime, TDateTime,
                                                     TypeMotifsRefusLien) override {
        return {};
    }
    TTypeInfosErreurRetablissementLiensDefautArray
    ErreursLiensParDefautDeLaPartie(uint32_t) override {
        return {};
    }
    bool TesterLiensParDefautDesParties(std::span<const uint32_t>,
                                        TDictionnaireErreursLiensDefaut *) override {
        return true;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteGestionParties::IID));
    }
};

// Partitions made straight on their table.
TAV_FAUX_SERVICE(TFauxServicePartition, IServicePartition)
class TFauxPartitions : public TFauxServicePartition {
    TAV_CLASSE(TFauxPartitions, TFauxServicePartition)
public:
    using TFauxServicePartition::TFauxServicePartition;
    // When set, Creer raises before it writes anything. The simulation test uses it to make the
    // creation of a part break off in the middle of a trial.
    bool Refuser = false;
    // Starts from the table's default row and overwrites the four values received, then hands the
    // new number back. On a refusal ANumeroCree keeps the value the caller gave it.
    void Creer(const QString &ANom, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
               bool AGaev, uint32_t &ANumeroCree) override {
        if (Refuser) throw EOperationNonApplicable(u"refusé"_s);
        TypePartition p = BaseViVur()->XiPartition->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.GenerationAutomatique = AGenre;
        p.Gaev = AGaev;
        ANumeroCree = BaseViVur()->XiPartition->Creer(p);
    }
};

// A component added by its row only.
class TFauxGestionGroupe : public TServiceDizudo, public IServiceGestionGroupe {
    TAV_INTERFACES(TFauxGestionGroupe, TServiceDizudo, IServiceGestionGroupe)
    TAV_CLASSE(TFauxGestionGroupe, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Ignores the dates and flags and writes the one row that ties the component to the group. It
    // answers the same group number, so the caller goes on with the group it named.
    uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet &, const TypeDateEffet &,
                                          uint32_t AGroupe, uint32_t AComposante,
                                          TypeGenreRessource AGenre, bool, bool) override {
        BaseViVur()->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, AGroupe, AComposante, AGenre});
        return AGroupe;
    }
    // Removing a component does nothing here, in either form: the group links laid down by a test
    // stay as they are.
    uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet &, uint32_t, uint32_t,
                                            TypeGenreRessource, bool, bool, bool, bool,
                                            bool) override {
        return 0;
    }
    void SupprimerUneComposanteDuGroupe(uint32_t, uint32_t, TypeGenreRessource, bool, bool, bool,
                                        bool, bool) override {}
    uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t, const TypeDomaine &,
                                                             uint32_t) override {
        return 0;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionGroupe::IID));
    }
};

// The report-book correspondences deleted on their table.
TAV_FAUX_SERVICE(TFauxServiceLivret, IServiceCorrespondanceLivretScolaire)
class TFauxLivret : public TFauxServiceLivret {
    TAV_CLASSE(TFauxLivret, TFauxServiceLivret)
public:
    using TFauxServiceLivret::TFauxServiceLivret;
    // The rows go and no result object comes back, so the caller has to accept a null result as
    // success. The table option is ignored.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ACorrespondances,
                                     TypeOptionOperationTableau) override {
        BaseViVur()->XiCorrespondanceLivretScolaire->Supprimer(
            TCardinalDynArray(ACorrespondances.begin(), ACorrespondances.end()));
        return nullptr;
    }
    // Records track, pupil, class and then the subjects joined by commas. No correspondence is
    // created, so a test reads the request in Appels and not in the table.
    void CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
        uint32_t AFiliere, uint32_t AEleve, uint32_t AClasse,
        std::span<const uint32_t> AMetas) override {
        QStringList m;
        for (const uint32_t n : AMetas) m.append(QString::number(n));
        Appels.append(u"%1 %2 %3 %4"_s.arg(AFiliere).arg(AEleve).arg(AClasse).arg(m.join(u',')));
    }
};

// The notation periods given back to assessment links, recorded.
class TFauxLiensDevoirs : public TServiceDizudo, public IServiceRelationDevoirService {
    TAV_INTERFACES(TFauxLiensDevoirs, TServiceDizudo, IServiceRelationDevoirService)
    TAV_CLASSE(TFauxLiensDevoirs, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Main and secondary periods share one list, so a comparison checks their order as well as
    // their values.
    QStringList Appels;
    void ModifierPeriodePrincipale(uint32_t ALien, uint32_t APeriode) override {
        Appels.append(u"principale %1 %2"_s.arg(ALien).arg(APeriode));
    }
    void ModifierPeriodeSecondaire(uint32_t ALien, uint32_t APeriode) override {
        Appels.append(u"secondaire %1 %2"_s.arg(ALien).arg(APeriode));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationDevoirService::IID));
    }
};

// Report-book evaluations deleted on their table.
class TFauxEvaluationsLivret : public TServiceDizudo, public IServiceEvaluationLivretScolaire {
    TAV_INTERFACES(TFauxEvaluationsLivret, TServiceDizudo, IServiceEvaluationLivretScolaire)
    TAV_CLASSE(TFauxEvaluationsLivret, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Deletes the row itself, so that a test can ask the table whether the evaluation still
    // exists.
    void Supprimer(uint32_t AEvaluation) override {
        BaseViVur()->XiEvaluationLivretScolaire->Supprimer({AEvaluation});
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceEvaluationLivretScolaire::IID));
    }
};

// Internships deleted, and sessions opened to a resource, on their tables.
TAV_FAUX_SERVICE(TFauxServiceStage, IServiceStage)
class TFauxStages : public TFauxServiceStage {
    TAV_CLASSE(TFauxStages, TFauxServiceStage)
public:
    using TFauxServiceStage::TFauxServiceStage;
    void Supprimer(uint32_t AStage) override { BaseViVur()->XiStage->Supprimer({AStage}); }
};
TAV_FAUX_SERVICE(TFauxServiceSessionRessource, IServiceRelationSessionDeStageRessource)
class TFauxSessionsRessources : public TFauxServiceSessionRessource {
    TAV_CLASSE(TFauxSessionsRessources, TFauxServiceSessionRessource)
public:
    using TFauxServiceSessionRessource::TFauxServiceSessionRessource;
    // Writes the link row for real: the internship test then asks the table whether the session is
    // open to the new class.
    void Creer(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource,
               uint32_t &ANumeroCree) override {
        ANumeroCree = BaseViVur()->XiRelationSessionDeStageRessource->Creer(
            TypeRelationSessionDeStageRessource{0, ASession, AGenre, ARessource});
    }
};

// The making-room cancellations asked, recorded.
TAV_FAUX_SERVICE(TFauxServiceAnnulations, IServiceAnnulationCours)
class TFauxAnnulations : public TFauxServiceAnnulations {
    TAV_CLASSE(TFauxAnnulations, TFauxServiceAnnulations)
public:
    using TFauxServiceAnnulations::TFauxServiceAnnulations;
    // Grows together with Appels, one domain for each recorded text, so the same index reaches
    // both halves of a call. The domain is kept as a value because the test intersects it with
    // chosen weeks.
    std::vector<TypeDomaine> Domaines;
    // The third parameter is ignored and 0 is answered, as no cancellation row is made.
    uint32_t AjouterPourLeCours(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t,
                                const TypeDomaine &ADomaine) override {
        Appels.append(u"%1 %2"_s.arg(ACours).arg(int(ACause)));
        Domaines.push_back(ADomaine);
        return 0;
    }
};

// The delegate status changes asked, recorded.
TAV_FAUX_SERVICE(TFauxServiceEleveMembres, IServiceEleve)
class TFauxDelegues : public TFauxServiceEleveMembres {
    TAV_CLASSE(TFauxDelegues, TFauxServiceEleveMembres)
public:
    using TFauxServiceEleveMembres::TFauxServiceEleveMembres;
    // The two flags are written as 0 or 1: a pupil who stops being a delegate but is left in the
    // councils gives "pupil 0 1 date".
    void ChangerStatutDelegue(uint32_t AEleve, bool AEstDelegue, bool ALaisser,
                              const TDateTime &ADate) override {
        Appels.append(u"%1 %2 %3 %4"_s.arg(AEleve).arg(AEstDelegue).arg(ALaisser).arg(ADate));
    }
};

// The report-book information rows written on their table.
class TFauxInfosLivret : public TServiceDizudo, public IServiceInfosLivretScolaireEleve {
    TAV_INTERFACES(TFauxInfosLivret, TServiceDizudo, IServiceInfosLivretScolaireEleve)
    TAV_CLASSE(TFauxInfosLivret, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Raises if it is reached, so a membership change that took this way to carry a level would
    // fail its test instead of passing unnoticed.
    TPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t>, uint32_t,
                                          TypeOptionOperationTableau) override {
        throw EOperationNonApplicable(u"non implémenté"_s);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AInfos,
                                     TypeOptionOperationTableau AOption) override {
        // The expectation sits inside the fake: a call with another option fails the running test
        // even if the rows come out right.
        EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
        BaseViVur()->XiInfosLivretScolaireEleve->Supprimer(
            TCardinalDynArray(AInfos.begin(), AInfos.end()));
        return nullptr;
    }
    // Overwrites the row under its own number. The test on levels relies on this to see that a row
    // carried to a new level is still the same row.
    void ModifierSurModele(uint32_t AInfos, TypeInfosLivretScolaireEleve &ALigne) override {
        BaseViVur()->XiInfosLivretScolaireEleve->Modifier(AInfos, ALigne);
    }
    void Supprimer(uint32_t AInfos) override {
        BaseViVur()->XiInfosLivretScolaireEleve->Supprimer({AInfos});
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceInfosLivretScolaireEleve::IID));
    }
};

// One class row: the class (0 for none in the expectations) and its days.
struct TLigneClasse {
    // Rows of parts are read into this type as well, and the field then holds a part's number; the
    // genre passed to Lignes decides which.
    uint32_t Classe;
    TDateTime Debut, Fin;
    // Compares the three fields, so a row with the right class but ending a day off is a
    // difference.
    friend bool operator==(const TLigneClasse &, const TLigneClasse &) = default;
};

// Extends the trial school of TEcoleSuppressionEssai, from which come the base, the classes Classe
// and Autre, the parts A and B, and helpers such as Appartenir, Devoir and Partie. It adds a third
// class, the service under test and its surrounding fakes. Pointers are kept to the fakes whose
// records or settings a test needs; the others are reached by the service through the list.
struct TEssaiAppartenances : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceGestionRessourcesDeleve> Membres;
    TPtr<TFauxSubstitut> Substitut;
    TPtr<TFauxCompetences> Competences;
    TPtr<TFauxLiensParties> Liens;
    TPtr<TFauxPartitions> Partitions;
    TPtr<TFauxLivret> Livret;
    uint32_t Troisieme = 0;

    // The base is tied to the list first, and the service under test comes after the fakes it
    // calls. Fakes that matter to one test alone, such as those for delegates or cancellations,
    // are not made here but by that test, on the same list.
    TEssaiAppartenances() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationRessourceEleveVuz>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Creer<TFauxNotation>(&Liste, Base.get());
        Competences = Creer<TFauxCompetences>(&Liste, Base.get());
        Liens = Creer<TFauxLiensParties>(&Liste, Base.get());
        Partitions = Creer<TFauxPartitions>(&Liste, Base.get());
        Creer<TFauxGestionGroupe>(&Liste, Base.get());
        Livret = Creer<TFauxLivret>(&Liste, Base.get());
        Creer<TFauxEvaluationsLivret>(&Liste, Base.get());
        Creer<TFauxStages>(&Liste, Base.get());
        Creer<TFauxSessionsRessources>(&Liste, Base.get());
        Substitut = Creer<TFauxSubstitut>(&Liste, Base.get());
        Membres = Creer<TServiceGestionRessourcesDeleve>(&Liste, Base.get());
        Troisieme = Base->CreerClasse(u"3C"_s);
    }
    // The kept pointers are released before the list is emptied, and the base is untied last.
    // Liste is a member of this class while Base is inherited, so the list is destroyed first and
    // the base must not go on pointing to it.
    ~TEssaiAppartenances() override {
        Membres.reset();
        Substitut.reset();
        Competences.reset();
        Liens.reset();
        Partitions.reset();
        Livret.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // A day of the school year: September to December 2021, January to August 2022.
    static TDateTime J(int AJour, int AMois) {
        // Months from 8 up fall in 2021 and the lower ones in 2022: J(15, 8) is 15 August 2021,
        // before the first school day, and J(5, 7) is 5 July 2022.
        return TMethodesCalendrier::EncoderDate(AMois >= 8 ? 2021 : 2022, AMois, AJour);
    }
    // Makes the pupil, then rewrites his row with the days he enters and leaves the school. A date
    // left at 0.0 sets no limit on that side, which is what the cases with rows over the whole
    // year rely on.
    uint32_t Eleve(const QString &ANom, TDateTime AEntree = 0.0, TDateTime ASortie = 0.0) {
        const uint32_t e = Base->CreerEleve(ANom);
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.DateEntreeEtablissement = AEntree;
        r.DateSortieEtablissement = ASortie;
        Base->XiEleve->Modifier(e, r);
        return e;
    }
    // Reads the table and not the service, for one genre at a time, and sorts by first day because
    // cutting and merging can leave the rows in another order than the calendar's.
    QList<TLigneClasse> Lignes(uint32_t AEleve, TypeGenreRessource AGenre = G::Classe) const {
        QList<TLigneClasse> r;
        for (const uint32_t l :
             Base->XiRelationRessourceEleve->RelationsDEleveDeGenre(AGenre, AEleve)) {
            const TypeRelationRessourceEleve &ligne =
                Base->XiRelationRessourceEleve->GetExistant(l);
            r.append({ligne.NumeroRessource, ligne.DateDebut, ligne.DateFin});
        }
        std::sort(r.begin(), r.end(),
                  [](const TLigneClasse &A, const TLigneClasse &B) { return A.Debut < B.Debut; });
        return r;
    }
    // Runs AOperation, answering the message it raised (empty when none).
    template <class F> static QString Message(F AOperation) {
        // Only an EExceptionSerialisable is turned into text. Another exception leaves the test
        // and fails it, so that a breakdown is not taken for a refusal.
        try {
            AOperation();
        } catch (const EExceptionSerialisable &e) {
            return e.Message();
        }
        return {};
    }
};

::testing::AssertionResult Egales(const QList<TLigneClasse> &AObtenues,
                                  const QList<TLigneClasse> &AAttendues) {
    // On a mismatch the rows obtained are printed as class:start-end with their dates as numbers;
    // the expected ones are found in the case that SCOPED_TRACE names.
    if (AObtenues == AAttendues) return ::testing::AssertionSuccess();
    QStringList o;
    for (const TLigneClasse &l : AObtenues)
        o.append(u"%1:%2-%3"_s.arg(l.Classe).arg(l.Debut).arg(l.Fin));
    return ::testing::AssertionFailure() << o.join(u' ').toStdString();
}

} // namespace

// The dated class change over a table of starting rows: cuts, tails, merges of the new class,
// removals, the clamping to the pupil's presence and the refusals that leave the rows as they
// were.
TEST_F(TEssaiAppartenances, ChangementDeClasseEntreLesDates) {
    const uint32_t C1 = Classe, C2 = Autre, C3 = Troisieme;
    // A case gives the pupil's presence, his starting rows, the call and what must come out. An
    // entree or sortie of 0 means no limit, a classe of 0 asks for a removal, and a null refus
    // means that the call must succeed with the rows apres and the days periodes.
    struct Cas {
        const char *nom;
        TDateTime entree, sortie;
        QList<TLigneClasse> avant;
        uint32_t classe;
        TDateTime d1, d2;
        O options;
        QList<TLigneClasse> apres; // ignored when refused
        TIntervalDatetimeDynArray periodes;
        const char *refus;
    };
    const TDateTime fin = DateInfinie;
    // In the first case the new class takes 15 November to 15 January, so the old row ends on 14
    // November and the next begins on 16 January. With touching rows, October given to C1 joins
    // September and November into one row. Removing the whole year also takes the days before
    // September and the open end, and the days reported are then 0.0 to DateInfinie. A removal
    // that covers days without a class, here December, is refused.
    const Cas cas[] = {
        {"entre deux classes",
         0,
         0,
         {{C1, J(1, 9), J(31, 12)}, {C2, J(1, 1), J(30, 6)}},
         C3,
         J(15, 11),
         J(15, 1),
         {},
         {{C1, J(1, 9), J(14, 11)}, {C3, J(15, 11), J(15, 1)}, {C2, J(16, 1), J(30, 6)}},
         {{J(15, 11), J(15, 1)}},
         nullptr},
        {"déjà dans la classe",
         0,
         0,
         {{C1, J(1, 9), J(30, 6)}},
         C1,
         J(1, 10),
         J(31, 10),
         {},
         {{C1, J(1, 9), J(30, 6)}},
         {{J(1, 10), J(31, 10)}},
         nullptr},
        {"sans classe",
         0,
         0,
         {},
         C1,
         J(1, 10),
         J(31, 10),
         {},
         {{C1, J(1, 10), J(31, 10)}},
         {{J(1, 10), J(31, 10)}},
         nullptr},
        {"bornée à la présence",
         J(1, 10),
         J(15, 3),
         {},
         C1,
         J(1, 9),
         J(30, 6),
         {},
         {{C1, J(1, 10), J(15, 3)}},
         {{J(1, 10), J(15, 3)}},
         nullptr},
        {"lignes touchantes de la nouvelle classe",
         0,
         0,
         {{C1, J(1, 9), J(30, 9)}, {C2, J(1, 10), J(31, 10)}, {C1, J(1, 11), J(30, 11)}},
         C1,
         J(1, 10),
         J(31, 10),
         {},
         {{C1, J(1, 9), J(30, 11)}},
         {{J(1, 10), J(31, 10)}},
         nullptr},
        {"retrait au milieu",
         0,
         0,
         {{C1, J(1, 9), J(30, 6)}},
         0,
         J(1, 12),
         J(31, 12),
         {},
         {{C1, J(1, 9), J(30, 11)}, {C1, J(1, 1), J(30, 6)}},
         {{J(1, 12), J(31, 12)}},
         nullptr},
        {"retrait de toute l'année",
         0,
         0,
         {{C1, J(15, 8), fin}},
         0,
         J(1, 9),
         J(1, 7),
         {},
         {},
         {{0.0, fin}},
         nullptr},
        {"retrait sans classe",
         0,
         0,
         {{C1, J(1, 9), J(30, 11)}},
         0,
         J(1, 11),
         J(31, 12),
         {},
         {},
         {},
         "Suppression partiel non autorisé"},
        {"hors présence",
         J(1, 2),
         0,
         {},
         C1,
         J(1, 9),
         J(31, 12),
         {},
         {},
         {},
         "l'eleve n'est pas present dans l'etablissement"},
        {"dates inversées",
         0,
         0,
         {{C1, J(1, 9), J(30, 6)}},
         C2,
         J(2, 10),
         J(1, 10),
         {},
         {},
         {},
         "La date d'entrée est supérieure à la date de sortie"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom), c.entree, c.sortie);
        // The starting rows are placed without the service under test, and the snapshot comes
        // after them, so the comparison shows what the call alone did.
        for (const TLigneClasse &l : c.avant) Appartenir(e, G::Classe, l.Classe, l.Debut, l.Fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TIntervalDatetimeDynArray periodes;
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, c.d1, c.d2, c.options,
                                                          periodes);
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        // A refusal is checked on the whole base and not on the class rows alone, since parts,
        // marks or links touched before the refusal would have to be undone too.
        if (c.refus)
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        else {
            EXPECT_TRUE(Egales(Lignes(e), c.apres));
            EXPECT_EQ(periodes, c.periodes);
        }
        // The service holds the substitutes while it works. The count must be back to zero after a
        // refusal as after a success, otherwise the hold would stay on for later operations.
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A mark in the old class inside the range: refused and nothing changed, deleted and the
// change whole when forced, or the change starting after it with the old class keeping the
// days up to it. An absent mark never blocks and goes.
TEST_F(TEssaiAppartenances, NotesDansLAncienneClasse) {
    // A teaching service given to the whole class: its marks are the ones a pupil leaves behind
    // when he quits that class.
    const uint32_t maths = Service(Maths, Professeur(u"PROF"_s), Classe, 0);
    const uint32_t C1 = Classe, C2 = Autre, C3 = Troisieme;
    struct Cas {
        const char *nom;
        TypeNote note;
        O options;
        const char *refus;
        QList<TLigneClasse> apres;
        bool noteRestante;
    };
    // The outcome of a complete change, shared by the two cases in which the mark does not stand
    // in the way, either forced out or a mere absence.
    const QList<TLigneClasse> entier = {
        {C1, J(1, 9), J(14, 11)}, {C3, J(15, 11), J(15, 1)}, {C2, J(16, 1), J(30, 6)}};
    // The mark falls on 10 December, inside the days asked. With partial acceptance the old class
    // keeps the days up to the mark and the new one begins on 11 December. The kept days form a
    // row of their own, 15 November to 10 December, beside the one that ends on 14 November.
    const Cas cas[] = {
        {"refusé",
         12,
         {},
         "Notes non absentes et notées présentes et suppression de notes interdites",
         {},
         true},
        {"forcé", 12, {OCRE_ForcerSuppressionNotes}, nullptr, entier, false},
        {"partiel",
         12,
         {OCRE_AccepterAjoutPartielDansLaClasse},
         nullptr,
         {{C1, J(1, 9), J(14, 11)},
          {C1, J(15, 11), J(10, 12)},
          {C3, J(11, 12), J(15, 1)},
          {C2, J(16, 1), J(30, 6)}},
         true},
        {"absent", NoteAbsent, {}, nullptr, entier, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, C1, J(1, 9), J(31, 12));
        Appartenir(e, G::Classe, C2, J(1, 1), J(30, 6));
        // Devoir makes the assessment with a row for this pupil; the row is looked up and given
        // the mark of the case. Doing this before the snapshot keeps it out of the comparison.
        const uint32_t devoir = Devoir(maths, J(10, 12), {e});
        const uint32_t note = Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(devoir, e);
        TypeNoteDEleve n = Base->XiNoteDEleve->GetExistant(note);
        n.Note = c.note;
        Base->XiNoteDEleve->Modifier(note, n);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TIntervalDatetimeDynArray periodes;
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEntreLesDates(e, C3, J(15, 11), J(15, 1), c.options,
                                                          periodes);
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus)
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        else
            EXPECT_TRUE(Egales(Lignes(e), c.apres));
        // The row of the mark is looked at apart from the class rows: kept under partial
        // acceptance and after a refusal, gone when forced or absent.
        EXPECT_EQ(Base->XiNoteDEleve->Existe(note), c.noteRestante);
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A real competence evaluation in the old class blocks the change as a mark does, and goes
// when forced.
TEST_F(TEssaiAppartenances, EvaluationsDansLAncienneClasse) {
    const uint32_t maths = Service(Maths, Professeur(u"EVAL"_s), Classe, 0);
    // Two pupils instead of one, so that the refused change and the forced one start from the same
    // state.
    for (const bool forcer : {false, true}) {
        SCOPED_TRACE(forcer);
        const uint32_t e = Eleve(forcer ? u"FORCE"_s : u"BLOQUE"_s);
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        // The evaluation, on 10 December, lies inside the days taken from the old class, 1
        // December to 30 June; one dated before December would not be left behind.
        Evaluation(G::Classe, Classe, maths, J(10, 12), {e});
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        O options;
        if (forcer) options.Inclure(OCRE_ForcerSuppressionNotes);
        TIntervalDatetimeDynArray periodes;
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEntreLesDates(e, Autre, J(1, 12), J(30, 6), options,
                                                          periodes);
        });
        if (!forcer) {
            EXPECT_EQ(refus, u"Évaluations non absentes présentes et suppression d'évaluations "
                             u"interdites"_s);
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        } else {
            EXPECT_EQ(refus, QString());
            EXPECT_TRUE(
                Egales(Lignes(e), {{Classe, J(1, 9), J(30, 11)}, {Autre, J(1, 12), J(30, 6)}}));
            // Asked over the pupil's whole school year in the old class and not just over the days
            // changed: no result may remain there.
            EXPECT_TRUE(Base->RequetesCompetenceEleve
                            ->ResultatsDEleveDansLesRessourcesEntreLesDates(
                                e, std::vector<uint32_t>{Classe}, G::Classe, J(1, 9), J(30, 6))
                            .Items()
                            .isEmpty());
        }
    }
}

// The competences follow the class of the year (the class of his latest row) only when it
// changes: not for a change inside the year that leaves the latest row's class as it was.
TEST_F(TEssaiAppartenances, LesCompetencesSuiventLaClasseDeLAnnee) {
    // The flag says whether the carrying of competences must be asked. It depends on the class of
    // the pupil's latest row before and after the call, and not on how many days moved.
    struct Cas {
        const char *nom;
        uint32_t classe;
        TDateTime d1, d2;
        bool appel;
    };
    // A change in December leaves a row of the old class after it, and removing June leaves that
    // class as the latest one, so neither asks anything. The year given to the other class does,
    // and so does a removal of everything, with 0 as the new class.
    const Cas cas[] = {
        {"toute l'année", Autre, J(1, 9), J(30, 6), true},
        {"au milieu", Autre, J(1, 12), J(31, 12), false},
        {"retrait de la fin", 0, J(1, 6), J(30, 6), false},
        {"retrait de tout", 0, J(1, 9), J(30, 6), true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        // The fake is shared by the cases, so its list is emptied before the call under test.
        Competences->Appels.clear();
        TIntervalDatetimeDynArray periodes;
        Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, c.d1, c.d2, {}, periodes);
        EXPECT_EQ(Competences->Appels,
                  c.appel ? QStringList{u"%1 %2<-%3"_s.arg(e).arg(c.classe).arg(Classe)}
                          : QStringList{});
    }
}

// The pupil's parts follow his class: leaving the class cuts his part rows on exactly the
// days he left it; a per-pupil-protected part is still cut by the class change.
TEST_F(TEssaiAppartenances, LesPartiesSuiventLaClasse) {
    const uint32_t e = Eleve(u"PARTIES"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
    // The part covers the same days as the class, so a cut made by the class change shows up at
    // the same dates in both.
    Appartenir(e, G::PartieDivision, A, J(1, 9), J(30, 6));
    TIntervalDatetimeDynArray periodes;
    Membres->AffecterLEleveALaClasseEntreLesDates(e, Autre, J(1, 1), J(31, 3), {}, periodes);
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 9), J(31, 12)}, {A, J(1, 4), J(30, 6)}}));
    EXPECT_TRUE(Egales(
        Lignes(e),
        {{Classe, J(1, 9), J(31, 12)}, {Autre, J(1, 1), J(31, 3)}, {Classe, J(1, 4), J(30, 6)}}));
    // Back into the class: the class rows merge, the part stays cut (a part is never given
    // back by a class change).
    Membres->AffecterLEleveALaClasseEntreLesDates(e, Classe, J(1, 1), J(31, 3), {}, periodes);
    EXPECT_TRUE(Egales(Lignes(e), {{Classe, J(1, 9), J(30, 6)}}));
    EXPECT_EQ(Lignes(e, G::PartieDivision).size(), 2);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The part removal splits a row around the days, refuses a per-pupil part unless forced, and
// keeps an open end open.
TEST_F(TEssaiAppartenances, RetraitDUnePartie) {
    const uint32_t e = Eleve(u"RETRAIT"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), DateInfinie);
    Appartenir(e, G::PartieDivision, A, J(1, 9), DateInfinie);
    // December is taken out of an open row: the part before ends on 30 November and the part after
    // starts on 1 January with its end still open.
    Membres->EnleverLEleveDeLaPartieEntreLesDates(e, A, J(1, 12), J(31, 12), {});
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 9), J(30, 11)}, {A, J(1, 1), DateInfinie}}));
    // A removal that runs to 1 July leaves no tail behind it: the open row now ends on 28
    // February, and nothing starts again on 2 July.
    Membres->EnleverLEleveDeLaPartieEntreLesDates(e, A, J(1, 3), J(1, 7), {});
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 9), J(30, 11)}, {A, J(1, 1), J(28, 2)}}));

    // A part generated for one pupil: its partition and the part itself carry GAPEleve, and
    // ValeurGeneration holds the number of the pupil it belongs to. Even its own pupil cannot be
    // taken out of it without forcing.
    const uint32_t eleves = Partition(Classe, GAPEleve, u"Elèves"_s);
    TypePartieDeClasse p = Base->XiPartieDeClasse->Defaut();
    p.Nom = u"RETRAIT"_s;
    p.NumeroClasse = Classe;
    p.NumeroPartition = eleves;
    p.GenerationAutomatique = GAPEleve;
    p.ValeurGeneration = e;
    const uint32_t sienne = Base->XiPartieDeClasse->Creer(p);
    Appartenir(e, G::PartieDivision, sienne, J(1, 9), J(30, 6));
    EXPECT_EQ(Message([&] {
                  Membres->EnleverLEleveDeLaPartieEntreLesDates(e, sienne, J(1, 9), J(30, 6), {});
              }),
              u"Les parties de type \"élève\" ne sont pas modifiables."_s);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The table forms: under ContinuerSiErreur a refused pupil is reported and the others done;
// under AnnulerSiErreur nothing stays.
TEST_F(TEssaiAppartenances, RetraitParTableau) {
    struct Cas {
        TypeOptionOperationTableau option;
        bool leve;
        int restants;
    };
    // The second pupil has no class in September, so his removal from 1 September is refused.
    // Going on after errors frees the two others and leaves 1 pupil with rows; undoing on error
    // raises and leaves all 3.
    const Cas cas[] = {{OOT_ContinuerSiErreur, false, 1}, {OOT_AnnulerSiErreur, true, 3}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.option));
        // Both passes run in the same base, so the option's number is added to the names to give
        // new pupils each time.
        const QString suffixe = QString::number(int(c.option));
        const uint32_t e1 = Eleve(u"UN"_s + suffixe), e2 = Eleve(u"DEUX"_s + suffixe),
                       e3 = Eleve(u"TROIS"_s + suffixe);
        Appartenir(e1, G::Classe, Classe, J(1, 9), J(30, 6));
        Appartenir(e2, G::Classe, Classe, J(1, 10), J(30, 6)); // no class in September
        Appartenir(e3, G::Classe, Autre, J(1, 9), J(30, 6));
        const uint32_t eleves[] = {e1, e2, e3};
        TPtr<IResultat> r;
        bool leve = false;
        try {
            r = Membres->EnleverTableauDElevesDeSesClassesEntreLesDates(eleves, J(1, 9), J(30, 6),
                                                                        {}, c.option);
        } catch (const std::exception &) {
            leve = true;
        }
        EXPECT_EQ(leve, c.leve);
        int restants = 0;
        // Counts the pupils who still have a class row, not the rows.
        for (const uint32_t e : eleves) restants += Lignes(e).isEmpty() ? 0 : 1;
        EXPECT_EQ(restants, c.restants);
        if (!c.leve) {
            ASSERT_TRUE(r);
            // The result is asked for its table interface, which lists the failed pupils by
            // number; it must name the refused one and nobody else.
            EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(),
                      QList<uint32_t>{e2});
        }
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The domain form runs week by week: weeks 3 and 5 give their two rows; with partial
// acceptance a refused week is skipped, without it everything is undone.
TEST_F(TEssaiAppartenances, ClasseSurLeDomaine) {
    // Turns one week into the row expected for it. The bounds of the domain are cut to whole days,
    // as the rows hold days without an hour.
    const auto semaine = [&](uint32_t AW) {
        TypeDomaine d;
        d.AjouterCycle(AW);
        TDateTime premier = 0.0, dernier = 0.0;
        Base->RequetesDatesCycles->BornesDuDomaine(d, premier, dernier);
        return TLigneClasse{Classe, std::trunc(premier), std::trunc(dernier)};
    };
    // Weeks 3 and 5 are not neighbours: week 4 stays without a class between them, hence two rows
    // and not one from the first day of week 3 to the last of week 5.
    TypeNumerosCycles domaine;
    domaine.Inclure(3);
    domaine.Inclure(5);
    const uint32_t e = Eleve(u"SEMAINES"_s);
    Membres->AffecterLEleveALaClasseSurLeDomaine(e, Classe, domaine, {});
    EXPECT_TRUE(Egales(Lignes(e), {semaine(3), semaine(5)}));

    // A pupil who left before week 5: refused whole without partial acceptance.
    const TDateTime sortie = semaine(4).Fin;
    for (const bool partiel : {false, true}) {
        SCOPED_TRACE(partiel);
        const uint32_t parti = Eleve(partiel ? u"PARTIEL"_s : u"ENTIER"_s, 0.0, sortie);
        O options;
        if (partiel) options.Inclure(OCRE_AccepterAjoutPartielDansLaClasse);
        const QString refus = Message(
            [&] { Membres->AffecterLEleveALaClasseSurLeDomaine(parti, Classe, domaine, options); });
        EXPECT_EQ(refus.isEmpty(), partiel);
        EXPECT_TRUE(Egales(Lignes(parti),
                           partiel ? QList<TLigneClasse>{semaine(3)} : QList<TLigneClasse>{}));
    }
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The sample-base shift moves every row by the shift, its end capped at the new last day (an
// end on the old last day lands on it, an open end stays open); a row left ending before it
// starts goes, and so does a generated part it leaves empty, while a generated part that
// still holds a pupil and a plain empty part stay.
TEST_F(TEssaiAppartenances, DecalageDeLaBaseExemple) {
    const TDateTime ancienneFin = J(30, 6), nouvelleFin = J(5, 7);
    // The partition is of a generated kind, and its three parts end in three ways: DV1 is emptied
    // by the shift, DV2 keeps a pupil, and DV3 had none from the start. VIDE is just as empty but
    // sits in the ordinary partition Plain.
    const uint32_t dv = Partition(Classe, GAPDorvaneNonGAEV, u"Siècle"_s);
    const uint32_t videeParLeDecalage = Partie(Classe, dv, u"DV1"_s);
    const uint32_t gardee = Partie(Classe, dv, u"DV2"_s);
    const uint32_t videeAvant = Partie(Classe, dv, u"DV3"_s);
    const uint32_t ordinaireVide = Partie(Classe, Plain, u"VIDE"_s);
    struct Cas {
        const char *nom;
        TypeGenreRessource genre;
        uint32_t ressource;
        TDateTime debut, fin;
        QList<TLigneClasse> apres;
    };
    // Seven days are added, then ends are capped at 5 July. From 1 to 30 September gives 8
    // September to 7 October. An end on 29 June would reach 6 July and is cut to the 5th; 28 to 29
    // June shrinks to the single day 5 July. From 1 to 3 July would start on the 8th, after the
    // cap, so the row goes.
    const Cas cas[] = {
        {"septembre", G::Classe, Classe, J(1, 9), J(30, 9), {{Classe, J(8, 9), J(7, 10)}}},
        {"fin d'année", G::Classe, Classe, J(1, 9), ancienneFin, {{Classe, J(8, 9), nouvelleFin}}},
        {"sans fin", G::Classe, Classe, J(1, 9), DateInfinie, {{Classe, J(8, 9), DateInfinie}}},
        {"rognée", G::Classe, Classe, J(1, 6), J(29, 6), {{Classe, J(8, 6), nouvelleFin}}},
        {"un jour", G::Classe, Classe, J(28, 6), J(29, 6), {{Classe, nouvelleFin, nouvelleFin}}},
        {"détruite", G::PartieDivision, videeParLeDecalage, J(1, 7), J(3, 7), {}},
        {"partie gardée",
         G::PartieDivision,
         gardee,
         J(1, 9),
         J(30, 9),
         {{gardee, J(8, 9), J(7, 10)}}},
    };
    // The operation treats the whole base in one call, so the pupils are all laid down first.
    // Their numbers are kept in the order of the cases, and the loop after the call matches the
    // two by index.
    std::vector<uint32_t> eleves;
    for (const Cas &c : cas) {
        eleves.push_back(Eleve(QString::fromUtf8(c.nom)));
        Appartenir(eleves.back(), c.genre, c.ressource, c.debut, c.fin);
    }
    Membres->TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(7, ancienneFin, nouvelleFin);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].nom);
        EXPECT_TRUE(Egales(Lignes(eleves[i], cas[i].genre), cas[i].apres));
    }
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(videeParLeDecalage));
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(videeAvant));
    EXPECT_TRUE(Base->XiPartieDeClasse->Existe(gardee));
    EXPECT_TRUE(Base->XiPartieDeClasse->Existe(ordinaireVide));
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The part removal over a domain, week by week: from the day after the last mark in the part
// with OCRE_EnleverAPartirDerniereNote (the weeks ending before it untouched), every week
// otherwise, the mark then refused unless forced; the table form reports a refused pupil.
TEST_F(TEssaiAppartenances, RetraitDUnePartieSurLeDomaine) {
    // The first and last day of one week, cut to whole days, from which the expected cuts are
    // built.
    const auto semaine = [&](uint32_t AW) {
        TypeDomaine d;
        d.AjouterCycle(AW);
        TDateTime premier = 0.0, dernier = 0.0;
        Base->RequetesDatesCycles->BornesDuDomaine(d, premier, dernier);
        return std::pair{std::trunc(premier), std::trunc(dernier)};
    };
    const auto [d3, f3] = semaine(3);
    const auto [d5, f5] = semaine(5);
    const auto [d7, f7] = semaine(7);
    // Two days after the start of week 5, so the mark falls inside a week of the domain, with days
    // of that week on both sides of it.
    const TDateTime jourNote = d5 + 2;
    TypeNumerosCycles domaine;
    for (const uint8_t w : {3, 5, 7}) domaine.Inclure(w);
    // Class 0 and a group: the teaching service belongs to the group, and a mark in it counts
    // against leaving part A, as the refused case shows.
    const uint32_t maths = Service(Maths, Professeur(u"DOMAINE"_s), 0, Groupe);
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    struct Cas {
        const char *nom;
        O options;
        const char *refus;
        QList<TLigneClasse> apres;
        bool noteRestante;
    };
    // From the last mark on, week 3 is over before the mark and stays whole, week 5 is left from
    // the day after it, and week 7 is left entirely: the first row therefore runs up to the day of
    // the mark. Forced, the three weeks are cut out, which makes four rows, and the mark goes.
    // Without an option the call is refused and the single row is untouched.
    const Cas cas[] = {
        {"après la dernière note",
         {OCRE_EnleverAPartirDerniereNote},
         nullptr,
         {{A, debut, jourNote}, {A, f5 + 1, d7 - 1}, {A, f7 + 1, fin}},
         true},
        {"forcé",
         {OCRE_ForcerSuppressionNotes},
         nullptr,
         {{A, debut, d3 - 1}, {A, f3 + 1, d5 - 1}, {A, f5 + 1, d7 - 1}, {A, f7 + 1, fin}},
         false},
        {"refusé",
         {},
         "Notes non absentes et notées présentes et suppression de notes interdites",
         {{A, debut, fin}},
         true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, A, debut, fin);
        const uint32_t devoir = Devoir(maths, jourNote, {e});
        const uint32_t note = Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(devoir, e);
        TypeNoteDEleve n = Base->XiNoteDEleve->GetExistant(note);
        n.Note = 12;
        Base->XiNoteDEleve->Modifier(note, n);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString refus = Message(
            [&] { Membres->EnleverLEleveDeLaPartieSurLeDomaine(e, A, domaine, c.options); });
        // The snapshot difference is asked for a refusal alone, but the part rows and the mark are
        // checked in the three cases.
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        }
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.apres));
        EXPECT_EQ(Base->XiNoteDEleve->Existe(note), c.noteRestante);
        EXPECT_EQ(Substitut->Verrous, 0);

        // The same pupil beside one without a mark: the table form reports him alone.
        if (!c.refus) continue;
        const uint32_t libre = Eleve(u"LIBRE"_s);
        Appartenir(libre, G::Classe, Classe, debut, fin);
        Appartenir(libre, G::PartieDivision, A, debut, fin);
        // The refused pupil comes first in the table, so the cuts made for the second one prove
        // that the loop went on. He ends with four rows, the year less three separate weeks.
        const uint32_t deux[] = {e, libre};
        const TPtr<IResultat> r = Membres->EnleverTableauDElevesDeLaPartieSurLeDomaine(
            deux, A, domaine, c.options, OOT_ContinuerSiErreur);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->EstErreur());
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.apres));
        EXPECT_EQ(Lignes(libre, G::PartieDivision).size(), 4);
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A change of part: without a new part the pupil only leaves the old one, the groups' marks
// treated over the dates clamped to his presence (so a pupil absent over the whole range is
// refused); with one he enters it over the days he left the old one.
TEST_F(TEssaiAppartenances, ChangementDePartie) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    // Apres is the number of the part to enter, 0 for none; apres, in lower case, is the list of
    // rows expected at the end.
    struct Cas {
        const char *nom;
        TDateTime sortie;
        uint32_t Apres;
        const char *refus;
        QList<TLigneClasse> apres;
    };
    // December leaves part A in the three cases. The pupil who left the school on 15 November has
    // no day of presence in that month, so even a plain exit is refused and his part row stays as
    // it was, beyond his leaving date.
    const Cas cas[] = {
        {"sans nouvelle partie", 0.0, 0, nullptr, {{A, debut, J(30, 11)}, {A, J(1, 1), fin}}},
        {"absent sur toutes les dates",
         J(15, 11),
         0,
         "l'eleve n'est pas present dans l'etablissement",
         {{A, debut, fin}}},
        {"vers une autre partie",
         0.0,
         B,
         nullptr,
         {{A, debut, J(30, 11)}, {B, J(1, 12), J(31, 12)}, {A, J(1, 1), fin}}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom), 0.0, c.sortie);
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, A, debut, fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString refus = Message([&] {
            // The old part is left and the new one entered in a single call; a refusal has to undo
            // both, which the snapshot checks.
            Membres->ChangerLEleveDePartieEntreLesDates(e, A, c.Apres, J(1, 12), J(31, 12), {});
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        }
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.apres));
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The guarded entry into a part over a table of cases: the pupil must be in the part's class
// on the days, his other parts must allow it, and a refusal leaves every row as it was.
TEST_F(TEssaiAppartenances, EntreeDansUnePartie) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    // A second partition of the same class, so that a pupil may already be in one of its parts
    // when he asks to enter A.
    const uint32_t autrePartition = Partition(Classe, GAPAucun, u"Langues"_s);
    const uint32_t anglais = Partie(Classe, autrePartition, u"ANG"_s);
    const uint32_t eleves = Partition(Classe, GAPEleve, u"Elèves"_s);
    TypePartieDeClasse propre = Base->XiPartieDeClasse->Defaut();
    propre.Nom = u"SIENNE"_s;
    propre.NumeroClasse = Classe;
    propre.NumeroPartition = eleves;
    propre.GenerationAutomatique = GAPEleve;
    // The part belongs to a pupil who takes no part in the cases. Entering it is refused because
    // of its kind, before any question of days or links.
    propre.ValeurGeneration = Eleve(u"PROPRIETAIRE"_s);
    const uint32_t sienne = Base->XiPartieDeClasse->Creer(propre);
    struct Cas {
        const char *nom;
        QList<TLigneClasse> classes, parties; // before
        uint32_t partie;
        TDateTime d1, d2;
        O options;
        TypeMotifsRefusLien motifs; // of (ANG, the part)
        const char *refus;
        QList<TLigneClasse> apresClasses, apresParties;
    };
    // Rows of the same part that touch the new days grow into one: September and November joined
    // by October. A pupil in the class from 15 October is refused the whole month, or with partial
    // acceptance gets 15 to 31 October. Without a class he is refused, unless the option lets the
    // service put him in the part's class over the same days.
    const Cas cas[] = {
        {"simple",
         {{Classe, debut, fin}},
         {},
         A,
         J(1, 10),
         J(31, 10),
         {},
         0,
         nullptr,
         {{Classe, debut, fin}},
         {{A, J(1, 10), J(31, 10)}}},
        {"rangées touchantes élargies",
         {{Classe, debut, fin}},
         {{A, debut, J(30, 9)}, {A, J(1, 11), J(30, 11)}},
         A,
         J(1, 10),
         J(31, 10),
         {},
         0,
         nullptr,
         {{Classe, debut, fin}},
         {{A, debut, J(30, 11)}}},
        {"mauvaise classe",
         {{Autre, debut, fin}},
         {},
         A,
         J(1, 10),
         J(31, 10),
         {},
         0,
         "Ajout élève dans Partie : Elève pas de la bonne classe",
         {},
         {}},
        {"sans classe",
         {},
         {},
         A,
         J(1, 10),
         J(31, 10),
         {},
         0,
         "Ajout élève dans Partie : Pas de classe et on n'autorise pas à affecter",
         {},
         {}},
        {"sans classe, affecté",
         {},
         {},
         A,
         J(1, 10),
         J(31, 10),
         {OCRE_AffecterEleveSiSansClasse},
         0,
         nullptr,
         {{Classe, J(1, 10), J(31, 10)}},
         {{A, J(1, 10), J(31, 10)}}},
        {"en partie dans la classe",
         {{Classe, J(15, 10), fin}},
         {},
         A,
         J(1, 10),
         J(31, 10),
         {},
         0,
         "Ajout élève dans Partie : Elève pas de la bonne classe",
         {},
         {}},
        {"en partie dans la classe, partiel accepté",
         {{Classe, J(15, 10), fin}},
         {},
         A,
         J(1, 10),
         J(31, 10),
         {OCRE_AccepterAjoutPartielDansLaClasse},
         0,
         nullptr,
         {{Classe, J(15, 10), fin}},
         {{A, J(15, 10), J(31, 10)}}},
        {"partie d'élève",
         {{Classe, debut, fin}},
         {},
         sienne,
         J(1, 10),
         J(31, 10),
         {},
         0,
         "Les parties de type \"élève\" ne sont pas modifiables.",
         {},
         {}},
        {"partie gênante",
         {{Classe, debut, fin}},
         {{anglais, debut, fin}},
         A,
         J(1, 10),
         J(31, 10),
         {},
         MRL_CoursNormauxCommuns,
         "Ajout élève dans Partie : Parties non GAEV génantes",
         {},
         {}},
        {"substituts bloquants",
         {{Classe, debut, fin}},
         {{anglais, debut, fin}},
         A,
         J(1, 10),
         J(31, 10),
         {},
         MRL_CoursSubstituts,
         "Ajout élève dans Partie : Présence de substituts et substitus bloquants",
         {},
         {}},
        {"substituts non bloquants",
         {{Classe, debut, fin}},
         {{anglais, debut, fin}},
         A,
         J(1, 10),
         J(31, 10),
         {OCRE_SubstitutsNonBloquants},
         MRL_CoursSubstituts,
         nullptr,
         {{Classe, debut, fin}},
         {{anglais, debut, fin}, {A, J(1, 10), J(31, 10)}}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        for (const TLigneClasse &l : c.classes) Appartenir(e, G::Classe, l.Classe, l.Debut, l.Fin);
        for (const TLigneClasse &l : c.parties)
            Appartenir(e, G::PartieDivision, l.Classe, l.Debut, l.Fin);
        // The link fake is set again for the pair of the case. A motif of 0 means no obstacle, and
        // a pupil who is not in ANG does not meet the pair at all.
        Liens->Motifs = {{{anglais, c.partie}, c.motifs}};
        // One day with substitutes, 5 October, inside the days asked. It is handed out just for
        // the motif MRL_CoursSubstituts, and the option decides whether it blocks the entry.
        Liens->JoursSubstituts = {{J(5, 10), J(5, 10)}};
        Liens->Forces.clear();
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaPartieEntreLesDates(e, c.partie, c.d1, c.d2, c.options);
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        // After a success both kinds of rows are checked, because an entry into a part may also
        // have given the pupil a class.
        if (c.refus)
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        else {
            EXPECT_TRUE(Egales(Lignes(e), c.apresClasses));
            // His own part, rebuilt from his class rows, aside.
            QList<TLigneClasse> parties = Lignes(e, G::PartieDivision);
            parties.removeIf([&](const TLigneClasse &l) {
                return Base->XiPartieDeClasse->EstGenereeParEleve(l.Classe);
            });
            EXPECT_TRUE(Egales(parties, c.apresParties));
        }
        // Substitutes that do not block are cleared away by forcing the link.
        EXPECT_EQ(Liens->Forces.size(),
                  c.options.Contient(OCRE_SubstitutsNonBloquants) && !c.refus ? 1 : 0);
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A GAEV part: the pupil leaves the sibling part he is in over the days he enters; a real mark
// in a group of the sibling refuses it unless forced, and goes when forced.
TEST_F(TEssaiAppartenances, EntreeDansUnePartieGaev) {
    TypePartition gp = Base->XiPartition->Defaut();
    gp.Nom = u"GAEV"_s;
    gp.NumeroClasse = Classe;
    gp.Gaev = true;
    const uint32_t gaev = Base->XiPartition->Creer(gp);
    // Two parts of one GAEV partition: entering G2 makes the pupil leave G1 over the same days.
    // The group and its teaching service hang on G1, so a mark given there stands in the way of
    // leaving it.
    const uint32_t g1 = Partie(Classe, gaev, u"G1"_s), g2 = Partie(Classe, gaev, u"G2"_s);
    const uint32_t groupe1 = NouveauGroupe(u"GR1"_s, {g1});
    const uint32_t service = Service(Maths, Professeur(u"GAEV"_s), 0, groupe1);
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    struct Cas {
        const char *nom;
        TypeNote note; // 0: no mark
        O options;
        const char *refus;
        bool noteRestante;
    };
    // The case without a mark and the forced one end with the same rows; what tells them apart is
    // the mark, which must be gone in the second.
    const Cas cas[] = {
        {"sans note", 0, {}, nullptr, false},
        {"note réelle",
         14,
         {},
         "Ajout élève dans Partie : Présence de notes et refus suppression notes",
         true},
        {"note réelle forcée", 14, {OCRE_ForcerSuppressionNotes}, nullptr, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, g1, debut, fin);
        // Stays 0 when the case has no mark, and the check on the mark's row is then passed over
        // at the end of the loop.
        uint32_t note = 0;
        if (c.note != 0) {
            const uint32_t devoir = Devoir(service, J(10, 12), {e});
            note = Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(devoir, e);
            TypeNoteDEleve n = Base->XiNoteDEleve->GetExistant(note);
            n.Note = c.note;
            Base->XiNoteDEleve->Modifier(note, n);
        }
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaPartieEntreLesDates(e, g2, J(1, 12), J(31, 12), c.options);
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        // The pupil asks for G2 in December and names G1 nowhere: the service finds the sibling
        // part by itself and cuts its row around the month.
        if (c.refus)
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        else
            EXPECT_TRUE(
                Egales(Lignes(e, G::PartieDivision),
                       {{g1, debut, J(30, 11)}, {g2, J(1, 12), J(31, 12)}, {g1, J(1, 1), fin}}));
        if (note) {
            EXPECT_EQ(Base->XiNoteDEleve->Existe(note), c.noteRestante);
        }
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The part forms over a domain and over several parts: runs of consecutive weeks, each part
// its own entry; the emptying over a domain takes every pupil out of those weeks.
TEST_F(TEssaiAppartenances, FormesDesParties) {
    const auto semaine = [&](uint32_t AW) {
        TypeDomaine d;
        d.AjouterCycle(AW);
        TDateTime premier = 0.0, dernier = 0.0;
        Base->RequetesDatesCycles->BornesDuDomaine(d, premier, dernier);
        return std::pair{std::trunc(premier), std::trunc(dernier)};
    };
    const auto [d3, f3] = semaine(3);
    const auto [d4, f4] = semaine(4);
    const auto [d6, f6] = semaine(6);
    TypeNumerosCycles domaine;
    for (const uint8_t w : {3, 4, 6}) domaine.Inclure(w);
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    const uint32_t e = Eleve(u"DOMAINE"_s);
    Appartenir(e, G::Classe, Classe, debut, fin);
    Membres->AffecterLEleveALaPartieSurLeDomaine(e, A, domaine, {});
    // Weeks 3 and 4 follow each other and give one row from the first day of 3 to the last of 4;
    // week 6 stands apart and gets its own.
    EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), {{A, d3, f4}, {A, d6, f6}}));

    // Two parts over the same days of March. No motif is set in the link fake, so the second is
    // not refused because of the first.
    const uint32_t deux[] = {A, B};
    const TPtr<IResultat> r = Membres->AffecterLEleveAuxPartiesEntreLesDates(
        e, deux, J(1, 3), J(31, 3), {}, OOT_ContinuerSiErreur);
    // No result at all is accepted as well as one without an error.
    EXPECT_FALSE(r && r->EstErreur());
    EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision),
                       {{A, d3, f4}, {A, d6, f6}, {A, J(1, 3), J(31, 3)}, {B, J(1, 3), J(31, 3)}}));

    // The same weeks 3, 4 and 6 are emptied for part A, which removes the two rows made from the
    // domain and leaves those of March, outside these weeks.
    const TPtr<IResultat> vide =
        Membres->ViderLaPartieSurLeDomaine(A, domaine, {}, OOT_ContinuerSiErreur);
    EXPECT_FALSE(vide && vide->EstErreur());
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 3), J(31, 3)}, {B, J(1, 3), J(31, 3)}}));

    // One record names the pupil and the two parts he is to leave. Taking 1 to 15 March out of
    // rows that cover the month moves both starts to the 16th.
    TypePartiesDEleveDynArray parties = {{e, {A, B}}};
    Membres->EnleverLesElevesDesPartiesEntreLesDates(parties, J(1, 3), J(15, 3), {},
                                                     OOT_AnnulerSiErreur);
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(16, 3), J(31, 3)}, {B, J(16, 3), J(31, 3)}}));
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The entry into a group through its part in the pupil's class: the part taken, a missing part
// made only when allowed (the "DORVANE" partition with a part named after the group), a whole
// class component reported; with partial acceptance the days that cannot be had are given up.
TEST_F(TEssaiAppartenances, EntreeDansUnGroupe) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    // Three kinds of groups: one reached through part A, one with no component at all, and one
    // that has the whole class as its component. The last two have no part of the class to put the
    // pupil in, for different reasons.
    const uint32_t surA = NouveauGroupe(u"SURA"_s, {A});
    const uint32_t ailleurs = NouveauGroupe(u"LATIN"_s, {});
    const uint32_t classeEntiere = Base->XiGroupe->Creer([&] {
        TypeGroupe g = Base->XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = u"ENTIERE"_s;
        return g;
    }());
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, classeEntiere, Classe, G::Classe});
    struct Cas {
        const char *nom;
        uint32_t groupe;
        O options;
        bool refuse;
        TypeCausesRefusAjoutEleveGroupe causes;
        bool dansUnePartie; // a part row over the days afterwards
    };
    // Without the right to make parts, the group with no component refuses the pupil. Under
    // partial acceptance the call passes, yet the cause is still reported and no part row appears.
    // The group made of the whole class is refused in its own way, since entering the class
    // already means being in it.
    const Cas cas[] = {
        {"une partie", surA, {}, false, {}, true},
        {"pas de partie", ailleurs, {}, true, {craeg_CreationPartiePasAutorisee}, false},
        {"pas de partie, partiel",
         ailleurs,
         {OCRE_AccepterAjoutPartielDansLaClasse},
         false,
         {craeg_CreationPartiePasAutorisee},
         false},
        {"partie créée", ailleurs, {OCRE_AutoriserCreationParties}, false, {}, true},
        {"classe entière", classeEntiere, {}, true, {craeg_ClasseEntiereEleveDansGroupe}, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, debut, fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TypeCausesRefusAjoutEleveGroupe causes;
        bool refuse = false;
        // Any standard exception counts as a refusal here: what tells the refusals apart is the
        // set of causes, not the message.
        try {
            Membres->AffecterLEleveAuGroupeEntreLesDates(e, c.groupe, J(1, 10), J(31, 10),
                                                         c.options, causes);
        } catch (const std::exception &) {
            refuse = true;
        }
        EXPECT_EQ(refuse, c.refuse);
        EXPECT_TRUE(causes == c.causes);
        if (refuse) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        }
        const QList<TLigneClasse> parties = Lignes(e, G::PartieDivision);
        EXPECT_EQ(parties.size(), c.dansUnePartie ? 1 : 0);
        if (c.dansUnePartie) {
            EXPECT_EQ(parties.first().Debut, J(1, 10));
            EXPECT_EQ(parties.first().Fin, J(31, 10));
            // The part the pupil landed in must be a component of the group asked for. For the
            // case that makes a part, this shows that the new part was also tied to the group.
            EXPECT_TRUE(Base->XiRelationGroupeComposante->EstComposanteDuGroupe(
                c.groupe, G::PartieDivision, parties.first().Classe));
        }
        EXPECT_EQ(Substitut->Verrous, 0);
    }
    // The part made for the group stands in the sibling program's partition, named after it.
    const uint32_t dorvane = Base->XiPartition->PartitionDorvaneNonGaevDeLaClasse(Classe);
    ASSERT_NE(dorvane, 0u);
    EXPECT_EQ(Base->XiPartition->GetNom(dorvane), u"DORVANE"_s);
    const TCardinalDynArray creees = Base->XiPartieDeClasse->PartiesDeLaPartition(dorvane);
    // Three cases asked for this group, and the one allowed to make a part left exactly one; the
    // trials that were refused or partly accepted left nothing behind.
    ASSERT_EQ(creees.size(), 1);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(creees.first()).Nom, u"LATIN"_s);

    // Out of a group held through the whole class: refused, nothing removed.
    const uint32_t e = Eleve(u"SORTIE"_s);
    Appartenir(e, G::Classe, Classe, debut, fin);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(
        Membres->EnleverLEleveDuGroupeEntreLesDates(e, classeEntiere, J(1, 10), J(31, 10), {}),
        std::exception);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    // Out of a group through its part: the part row is cut.
    TypeCausesRefusAjoutEleveGroupe causes;
    // The pupil enters for the whole year and then leaves for December. Part A is not named in
    // either call: it is found through the group.
    Membres->AffecterLEleveAuGroupeEntreLesDates(e, surA, debut, fin, {}, causes);
    Membres->EnleverLEleveDuGroupeEntreLesDates(e, surA, J(1, 12), J(31, 12), {});
    EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), {{A, debut, J(30, 11)}, {A, J(1, 1), fin}}));
    EXPECT_EQ(Substitut->Verrous, 0);
}

// A trial entry into a group gives the days that would be added and leaves the base and the
// substitute hold as before, with the violations back on, also when it makes a part, and when
// the making fails halfway.
TEST_F(TEssaiAppartenances, SimulationDAffectationAuGroupe) {
    const TDateTime debut = J(1, 9);
    const uint32_t surA = NouveauGroupe(u"SURA"_s, {A});
    const uint32_t ailleurs = NouveauGroupe(u"LATIN"_s, {});
    const uint32_t e = Eleve(u"ESSAI"_s);
    // The class ends on 31 October while the trial below runs to 30 November. The days that can be
    // had are thus 1 to 31 October, and the missing class in November is among the causes of the
    // four cases.
    Appartenir(e, G::Classe, Classe, debut, J(31, 10));
    struct Cas {
        const char *nom;
        uint32_t groupe;
        bool creation;
        TIntervalDatetimeDynArray periodes;
        TypeCausesRefusAjoutEleveGroupe causes;
    };
    const Cas cas[] = {
        {"une partie", surA, false, {{J(1, 10), J(31, 10)}}, {craeg_EleveSansClasse}},
        {"partie à créer", ailleurs, true, {{J(1, 10), J(31, 10)}}, {craeg_EleveSansClasse}},
        {"création refusée",
         ailleurs,
         false,
         {},
         {craeg_EleveSansClasse, craeg_CreationPartiePasAutorisee}},
        {"création qui échoue", ailleurs, true, {}, {craeg_EleveSansClasse, craeg_Exception}},
    };
    // The trials are offered on a second interface of the same object, so the test asks the
    // service it already holds for it.
    const TPtr<IServiceIntegriteRessourcesDEleve> essai =
        Interroger<IServiceIntegriteRessourcesDEleve>(Membres);
    // Records the switching of the violations. It is made here, on the fixture's list, because no
    // other test reads it.
    const TPtr<TFauxPlacementCoursDirect> placement =
        Creer<TFauxPlacementCoursDirect>(&Liste, Base.get());
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The partition made for the part fails in the last case, in the middle of the trial.
        Partitions->Refuser = c.periodes.isEmpty() && c.creation;
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const TypeIntervalDateTime intervalles[] = {{J(1, 10), J(30, 11)}};
        bool partiel = false;
        TypeCausesRefusAjoutEleveGroupe causes;
        TCardinalDynArray genantes, substituts;
        const TIntervalDatetimeDynArray periodes =
            essai->SimulerAffectationAuGroupe(e, c.groupe, intervalles, c.creation, false, false,
                                              partiel, causes, genantes, substituts);
        EXPECT_EQ(periodes, c.periodes);
        EXPECT_TRUE(causes == c.causes);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        // The violations, off for the trial, are back on.
        EXPECT_EQ(placement->Appels.takeLast(), u"violations %1"_s.arg(int(cActiverViolations)));
        EXPECT_EQ(placement->Appels.takeLast(), u"violations %1"_s.arg(int(cDesactiverViolations)));
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The class change with the chosen groups or parts in one operation: the parts tied to
// nothing kept are left over the new days, the chosen ones entered; a chosen group that
// refuses the pupil undoes everything unless its refusal is to be swallowed.
TEST_F(TEssaiAppartenances, ClasseEtGroupesEnUneFois) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    const uint32_t surA = NouveauGroupe(u"SURA"_s, {A});
    const uint32_t entiere = Base->XiGroupe->Creer([&] {
        TypeGroupe g = Base->XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = u"ENTIERE"_s;
        return g;
    }());
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, entiere, Classe, G::Classe});
    struct Cas {
        const char *nom;
        TypeGenreRessource genre;
        std::vector<uint32_t> ressources;
        O options;
        bool refuse;
        QList<TLigneClasse> classes, parties;
    };
    const QList<TLigneClasse> classe = {{Classe, debut, fin}};
    // The pupil was in part B all year. B is tied to nothing he chose, so he leaves it in December
    // and is in A for that month, whether A was named itself or through its group.
    const QList<TLigneClasse> entree = {
        {B, debut, J(30, 11)}, {A, J(1, 12), J(31, 12)}, {B, J(1, 1), fin}};
    // The class asked for is the one he is already in, so the class rows never change and the
    // cases differ by the parts. When the refusal is swallowed, the exit from B is kept although
    // the entry into the group did not take place, and December stays without a part.
    const Cas cas[] = {
        {"groupe choisi", G::Groupe, {surA}, {}, false, classe, entree},
        {"partie choisie", G::PartieDivision, {A}, {}, false, classe, entree},
        {"groupe refusé", G::Groupe, {entiere}, {}, true, classe, {{B, debut, fin}}},
        {"groupe refusé, avalé",
         G::Groupe,
         {entiere},
         {OCRE_SansRemonteeErreursAjoutEleveAuGroupe},
         false,
         classe,
         {{B, debut, J(30, 11)}, {B, J(1, 1), fin}}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, B, debut, fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TIntervalDatetimeDynArray periodes;
        bool refuse = false;
        try {
            Membres->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
                e, Classe, c.genre, c.ressources, J(1, 12), J(31, 12), c.options, {}, periodes);
        } catch (const std::exception &) {
            refuse = true;
        }
        EXPECT_EQ(refuse, c.refuse);
        if (refuse) {
            // After a refusal the days given back must be empty too: days worked out before the
            // failure may not reach the caller.
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
            EXPECT_TRUE(periodes.isEmpty());
        } else
            EXPECT_EQ(periodes, (TIntervalDatetimeDynArray{{J(1, 12), J(31, 12)}}));
        EXPECT_TRUE(Egales(Lignes(e), c.classes));
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.parties));
        EXPECT_EQ(Substitut->Verrous, 0);
    }

    // Interval by interval: a first interval outside his presence is skipped with partial
    // acceptance, and undoes everything without it.
    for (const bool partiel : {false, true}) {
        SCOPED_TRACE(partiel);
        const uint32_t e = Eleve(partiel ? u"INTERVALLES P"_s : u"INTERVALLES"_s, J(1, 10));
        Appartenir(e, G::Classe, Autre, J(1, 10), fin);
        // The pupil arrives on 1 October, so the interval over September lies wholly before his
        // presence, and the one in December is possible.
        const TypeIntervalDateTime intervalles[] = {{debut, J(30, 9)}, {J(1, 12), J(31, 12)}};
        O options;
        if (partiel) options.Inclure(OCRE_AccepterAjoutPartielDansLaClasse);
        TIntervalDatetimeDynArray periodes;
        const uint32_t groupes[] = {surA};
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
                e, Classe, G::Groupe, groupes, intervalles, options, {}, periodes);
        });
        EXPECT_EQ(refus.isEmpty(), partiel);
        // With partial acceptance December goes to the new class and the old one is cut around it.
        // Without it the first interval fails, December is not given either, and the single row
        // stays.
        EXPECT_TRUE(Egales(Lignes(e), partiel ? QList<TLigneClasse>{{Autre, J(1, 10), J(30, 11)},
                                                                    {Classe, J(1, 12), J(31, 12)},
                                                                    {Autre, J(1, 1), fin}}
                                              : QList<TLigneClasse>{{Autre, J(1, 10), fin}}));
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The internships follow a class change: a session that reached the pupil through his old
// class is opened to the new one; left with no class, an internship no session reaches any
// more goes.
TEST_F(TEssaiAppartenances, LesStagesSuiventLaClasse) {
    Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
    struct Cas {
        const char *nom;
        uint32_t classe;
        bool stageRestant, ouverteALaNouvelle;
    };
    const Cas cas[] = {{"vers l'autre classe", Autre, true, true},
                       {"sans classe", 0, false, false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // A session for each case, held in March and opened at first to the old class alone, so
        // that the pupil reaches it through that class and no other way.
        TypeSessionDeStage session;
        Base->XiSessionDeStage->ValeursParDefautDe(session);
        session.Libelle = QString::fromUtf8(c.nom);
        const uint32_t s = Base->XiSessionDeStage->Creer(session);
        Base->XiDatesSession->Creer(TypeDatesSession{0, s, J(1, 3), J(15, 3)});
        Base->XiRelationSessionDeStageRessource->Creer(
            TypeRelationSessionDeStageRessource{0, s, G::Classe, Classe});
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        TypeStage stage;
        Base->XiStage->ValeursParDefautDe(stage);
        stage.NumeroEleve = e;
        stage.NumeroSessionDeStage = s;
        const uint32_t st = Base->XiStage->Creer(stage);
        TIntervalDatetimeDynArray periodes;
        Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, J(1, 9), J(30, 6), {}, periodes);
        EXPECT_EQ(Base->XiStage->Existe(st), c.stageRestant);
        // A relation number of 0 means that the session is not open to the class. In the case
        // without a class nothing is opened, and the internship, which no session reaches, is
        // deleted.
        EXPECT_EQ(Base->XiRelationSessionDeStageRessource->NumeroRelationSessionRessource(
                      s, G::Classe, Autre) != 0,
                  c.ouverteALaNouvelle);
    }
}

// With the delegate option, a pupil whose class of the year changes, or who leaves some days of
// it, is a delegate no more from the first day changed, kept in the councils already held.
TEST_F(TEssaiAppartenances, LeDelegueQuitteSonStatut) {
    // Made in this test and put on the fixture's list, where the membership service finds it. It
    // records the request and changes no status.
    const TPtr<TFauxDelegues> delegues = Creer<TFauxDelegues>(&Liste, Base.get());
    struct Cas {
        const char *nom;
        uint32_t classe;
        TDateTime debut;
        bool option, appel;
    };
    // The option must be set and something must be lost: the class of the year in the first case,
    // the days from 1 March in the third. Without the option, or when the class asked for is
    // already his, no request is made.
    const Cas cas[] = {{"vers l'autre classe", Autre, J(1, 11), true, true},
                       {"sans l'option", Autre, J(1, 11), false, false},
                       {"retrait du printemps", 0, J(1, 3), true, true},
                       {"dans sa classe", Classe, J(1, 11), true, false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        O options;
        if (c.option) options.Inclure(OCRE_AvecGestionEleveDelegue);
        TIntervalDatetimeDynArray periodes;
        Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, c.debut, J(30, 6), options,
                                                      periodes);
        // The request says no longer a delegate (0), left in the councils (1), from the first day
        // of the change, which is the start of the range passed to the call.
        EXPECT_EQ(delegues->Appels,
                  c.appel ? QStringList{u"%1 0 1 %2"_s.arg(e).arg(c.debut)} : QStringList{});
        delegues->Appels.clear();
    }
}

// Leaving a class takes along the report-book correspondences of the services he no longer
// follows over the year: all of them, and his report-book evaluations, when he is left with no
// class; a new class of the year gets his correspondences for the subjects of its track.
TEST_F(TEssaiAppartenances, LeChangementDeClasseEmporteSesCorrespondances) {
    TypeMetaMatiere m;
    Base->XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = u"FRANCAIS"_s;
    const uint32_t meta = Base->XiMetaMatiere->Creer(m);
    const uint32_t filiere = Base->XiFiliere->TousLesNumeros().first();
    // Both classes are put on the same track, so the subjects of that track apply to the old class
    // as to the new one.
    for (const uint32_t k : {Classe, Autre}) {
        TypeClasse r = Base->XiClasse->GetExistant(k);
        r.NumeroFiliere = filiere;
        Base->XiClasse->Modifier(k, r);
    }
    // A report-book subject ties the track to the common subject, and an item hangs on it. The
    // item is needed for the evaluation whose fate each case checks.
    TypeEnseignementLivretScolaire enseignement = Base->XiEnseignementLivretScolaire->Defaut();
    enseignement.NumeroFiliere = filiere;
    enseignement.NumeroMetaMatiere = meta;
    TypeItemLivretScolaire i = Base->XiItemLivretScolaire->Defaut();
    i.NumeroEnseignementLivretScolaire = Base->XiEnseignementLivretScolaire->Creer(enseignement);
    i.Libelle = u"Lire"_s;
    const uint32_t item = Base->XiItemLivretScolaire->Creer(i);
    const uint32_t premiere = Service(Francais, Professeur(u"PREM"_s), Classe, 0);
    const uint32_t seconde = Service(Francais, Professeur(u"SEC"_s), Autre, 0);
    struct Cas {
        const char *nom;
        uint32_t classe;
        bool premiereRestante, secondeRestante;
    };
    // Moving to the other class drops the correspondence with the old class's service and keeps
    // the one with the new class's. Left without a class, the pupil loses both.
    const Cas cas[] = {{"vers l'autre classe", Autre, false, true},
                       {"sans classe", 0, false, false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        const auto correspondance = [&](uint32_t AService) {
            TypeCorrespondanceLivretScolaire r = Base->XiCorrespondanceLivretScolaire->Defaut();
            r.NumeroMetaMatiere = meta;
            r.NumeroService = AService;
            r.NumeroEleve = e;
            return Base->XiCorrespondanceLivretScolaire->Creer(r);
        };
        // Both correspondences exist before the change, so the second is not created by it: it is
        // there to show that the service of the new class keeps its own.
        const uint32_t c1 = correspondance(premiere), c2 = correspondance(seconde);
        const uint32_t evaluation =
            Base->XiEvaluationLivretScolaire->Creer(TypeEvaluationLivretScolaire{0, e, item, 3});
        TIntervalDatetimeDynArray periodes;
        Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, J(1, 9), J(30, 6), {}, periodes);
        EXPECT_EQ(Base->XiCorrespondanceLivretScolaire->Existe(c1), c.premiereRestante);
        EXPECT_EQ(Base->XiCorrespondanceLivretScolaire->Existe(c2), c.secondeRestante);
        // The flag of the second correspondence serves for the evaluation too, since both stay as
        // long as the pupil has a class and go when he has none.
        EXPECT_EQ(Base->XiEvaluationLivretScolaire->Existe(evaluation), c.secondeRestante);
        // The new class asks for the correspondences once, with its track and the one subject of
        // that track. Without a class nothing may be asked.
        EXPECT_EQ(Livret->Appels,
                  c.classe
                      ? QStringList{u"%1 %2 %3 %4"_s.arg(filiere).arg(e).arg(c.classe).arg(meta)}
                      : QStringList{});
        Livret->Appels.clear();
    }
}

// The report-book information rows follow the class of the year: gone without a class or on
// another track, carried to the new level, or dropped where the new level already has one.
TEST_F(TEssaiAppartenances, LesInfosDuLivretSuiventLeNiveau) {
    // Writes the information rows for real, so that the test can read their levels back. The other
    // tests of class changes run without it.
    Creer<TFauxInfosLivret>(&Liste, Base.get());
    const uint32_t n3 = Base->XiNiveau->GetNumeroNiveauPredefini(3);
    const uint32_t n4 = Base->XiNiveau->GetNumeroNiveauPredefini(4);
    TypeFiliere f = Base->XiFiliere->Defaut();
    f.LibelleCourt = f.LibelleLong = u"PRO"_s;
    const uint32_t pro = Base->XiFiliere->Creer(f);
    const uint32_t filiere = Base->XiFiliere->TousLesNumeros().first();
    const uint32_t professionnelle = Base->CreerClasse(u"4P"_s);
    // The classes are laid out against the starting one: Autre has another level on the same
    // track, Troisieme the same level and track, and the last one both another level and another
    // track.
    const uint32_t classes[][3] = {{Classe, n3, filiere},
                                   {Autre, n4, filiere},
                                   {Troisieme, n3, filiere},
                                   {professionnelle, n4, pro}};
    for (const auto &[k, niveau, filiereDeK] : classes) {
        TypeClasse r = Base->XiClasse->GetExistant(k);
        r.NumeroNiveau = niveau;
        r.NumeroFiliere = filiereDeK;
        Base->XiClasse->Modifier(k, r);
    }
    struct Cas {
        const char *nom;
        uint32_t classe;
        bool dejaAuNouveau;
        // The levels of his rows afterwards.
        QList<uint32_t> niveaux;
        bool ligneGardee;
    };
    // A row is carried to level 4 when none is there yet, and dropped when one is. Within the same
    // level nothing is touched, so a row already at level 4 stays beside the one at level 3. On
    // another track, or without a class, the pupil keeps none of his rows.
    const Cas cas[] = {{"sans classe", 0, true, {}, false},
                       {"vers un autre niveau", Autre, false, {n4}, true},
                       {"vers un niveau déjà rempli", Autre, true, {n4}, false},
                       {"au même niveau", Troisieme, true, {n3, n4}, true},
                       {"vers une autre filière", professionnelle, false, {}, false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        const auto ligne = [&](uint32_t ANiveau) {
            TypeInfosLivretScolaireEleve r = Base->XiInfosLivretScolaireEleve->Defaut();
            r.NumeroEleve = e;
            r.NumeroNiveau = ANiveau;
            return Base->XiInfosLivretScolaireEleve->Creer(r);
        };
        // This is the row that is followed by number. In the second case it must still exist with
        // the new level, which shows that it was changed in place and not deleted and made again.
        const uint32_t ancienne = ligne(n3);
        if (c.dejaAuNouveau) ligne(n4);
        TIntervalDatetimeDynArray periodes;
        Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, J(1, 9), J(30, 6), {}, periodes);
        QList<uint32_t> niveaux;
        for (const uint32_t i : Base->XiInfosLivretScolaireEleve->InfosDEleve(e))
            niveaux.append(Base->XiInfosLivretScolaireEleve->GetExistant(i).NumeroNiveau);
        // Both lists are sorted, since neither the order of the rows nor that of the level numbers
        // is part of what is tested.
        std::sort(niveaux.begin(), niveaux.end());
        QList<uint32_t> attendus = c.niveaux;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(niveaux, attendus);
        EXPECT_EQ(Base->XiInfosLivretScolaireEleve->Existe(ancienne), c.ligneGardee);
    }
}

// Leaving a part takes along the report-book correspondences of the services of its groups,
// and only those.
TEST_F(TEssaiAppartenances, LeRetraitDUnePartieEmporteSesCorrespondances) {
    const uint32_t e = Eleve(u"LIVRET"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
    Appartenir(e, G::PartieDivision, A, J(1, 9), J(30, 6));
    TypeMetaMatiere m;
    Base->XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = u"MATHS"_s;
    const uint32_t meta = Base->XiMetaMatiere->Creer(m);
    const auto correspondance = [&](uint32_t AService) {
        TypeCorrespondanceLivretScolaire c = Base->XiCorrespondanceLivretScolaire->Defaut();
        c.NumeroMetaMatiere = meta;
        c.NumeroService = AService;
        c.NumeroEleve = e;
        return Base->XiCorrespondanceLivretScolaire->Creer(c);
    };
    // Two correspondences of the same pupil and subject: one through a teaching service of the
    // group that goes with part A, the other through a service of his class, which leaving a part
    // does not touch.
    const uint32_t duGroupe = correspondance(Service(Maths, Professeur(u"GRP"_s), 0, Groupe));
    const uint32_t deLaClasse = correspondance(Service(Francais, Professeur(u"CLS"_s), Classe, 0));
    // One month out of the part is enough for the group's correspondence to go, although the pupil
    // is still in the part for the rest of the year.
    Membres->EnleverLEleveDeLaPartieEntreLesDates(e, A, J(1, 12), J(31, 12), {});
    EXPECT_FALSE(Base->XiCorrespondanceLivretScolaire->Existe(duGroupe));
    EXPECT_TRUE(Base->XiCorrespondanceLivretScolaire->Existe(deLaClasse));
}

// A change of group moves the pupil from the old group's part to the new group's over the
// days; a real mark left behind in the old group refuses it unless forced. With
// OCRE_EnleverAPartirDerniereNote he leaves the old part only after his last mark there; a
// mark still left behind then refuses the change whole rather than redoing it from the mark
// in a level that the change's own rollback would drop.
TEST_F(TEssaiAppartenances, ChangementDeGroupe) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    const uint32_t surA = NouveauGroupe(u"SURA"_s, {A}), surB = NouveauGroupe(u"SURB"_s, {B});
    const uint32_t service = Service(Maths, Professeur(u"CHGT"_s), 0, surA);
    struct Cas {
        const char *nom;
        std::vector<std::pair<TDateTime, TypeNote>> notes;
        O options;
        bool refuse;
        QList<TLigneClasse> parties;
        bool notesRestantes;
    };
    // The outcome of a complete change, shared by the case without a mark and the forced one:
    // December moves from part A to part B.
    const QList<TLigneClasse> change = {
        {A, debut, J(30, 11)}, {B, J(1, 12), J(31, 12)}, {A, J(1, 1), fin}};
    // With a mark on 10 December and leaving from the last mark, the pupil stays in A up to the
    // 10th but enters B from the 1st, so he is in both for ten days. In the last case an absence
    // on 20 December comes after the last real mark and would be left behind, and the change is
    // refused with both rows kept.
    const Cas cas[] = {
        {"sans note", {}, {}, false, change, false},
        {"note gardée", {{J(10, 12), 9}}, {}, true, {}, true},
        {"note forcée", {{J(10, 12), 9}}, {OCRE_ForcerSuppressionNotes}, false, change, false},
        {"à partir de la dernière note",
         {{J(10, 12), 9}},
         {OCRE_EnleverAPartirDerniereNote},
         false,
         {{A, debut, J(10, 12)}, {B, J(1, 12), J(31, 12)}, {A, J(1, 1), fin}},
         true},
        {"absence après la dernière note",
         {{J(10, 12), 9}, {J(20, 12), NoteAbsent}},
         {OCRE_EnleverAPartirDerniereNote},
         true,
         {},
         true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, A, debut, fin);
        TCardinalDynArray notes;
        // One assessment for each pair of day and value, made for this pupil; his row in it is
        // then overwritten with the value of the case.
        for (const auto &[jour, valeur] : c.notes) {
            notes.append(
                Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(Devoir(service, jour, {e}), e));
            TypeNoteDEleve n = Base->XiNoteDEleve->GetExistant(notes.last());
            n.Note = valeur;
            Base->XiNoteDEleve->Modifier(notes.last(), n);
        }
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TypeCausesRefusAjoutEleveGroupe causes;
        bool refuse = false;
        try {
            Membres->ChangerLEleveDeGroupeEntreLesDates(e, surA, surB, J(1, 12), J(31, 12),
                                                        c.options, causes);
        } catch (const std::exception &) {
            refuse = true;
        }
        EXPECT_EQ(refuse, c.refuse);
        if (refuse) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        } else {
            EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.parties));
        }
        // One flag for the marks of a case, as they share the same fate. Without marks the loop
        // has nothing to check, so the flag does not matter there.
        for (const uint32_t n : notes) EXPECT_EQ(Base->XiNoteDEleve->Existe(n), c.notesRestantes);
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The pupils of a GAEV course over weeks: a pupil removed leaves the GAEV part he follows it
// through over those weeks, one added enters the course's part over all of them (or, with two
// parts, each part over its own weeks), one who does not follow the course is passed over; a
// course followed through the whole class refuses the whole call.
TEST_F(TEssaiAppartenances, ElevesDUnCoursGaev) {
    // First and last day of a run of weeks. It uses the row type as a handy pair of dates, with 0
    // as the class, which the expectations below do not read.
    const auto semaines = [&](uint32_t AW1, uint32_t AW2) {
        TDateTime premier = 0.0, dernier = 0.0;
        Base->RequetesDatesCycles->BornesDuDomaine(Semaines(AW1, AW2), premier, dernier);
        return TLigneClasse{0, std::trunc(premier), std::trunc(dernier)};
    };
    const TLigneClasse s34 = semaines(3, 4);
    TypePartition gp = Base->XiPartition->Defaut();
    gp.Nom = u"GAEV"_s;
    gp.NumeroClasse = Classe;
    gp.Gaev = true;
    const uint32_t g1 = Partie(Classe, Base->XiPartition->Creer(gp), u"G1"_s);
    const uint32_t cours = Cours({{G::PartieDivision, g1}});
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    // Three pupils for three fates: x follows the course through G1 and is removed, y is of
    // another class and does not follow it although his removal is asked, z is in the class
    // without a part and is added.
    const uint32_t x = Eleve(u"RETIRE"_s), y = Eleve(u"ABSENT"_s), z = Eleve(u"AJOUTE"_s);
    Appartenir(x, G::Classe, Classe, debut, fin);
    Appartenir(x, G::PartieDivision, g1, debut, fin);
    Appartenir(y, G::Classe, Autre, debut, fin);
    Appartenir(z, G::Classe, Classe, debut, fin);
    TypeNumerosCycles domaine;
    for (const uint8_t w : {3, 4}) domaine.Inclure(w);
    const uint32_t retires[] = {x, y}, ajoutes[] = {z};
    Membres->ModifierLesElevesDuCoursGAEVSurLeDomaine(cours, domaine, retires, ajoutes, {});
    // The pupil is out from the first day of week 3 to the last of week 4, so his row ends the day
    // before and starts again the day after.
    EXPECT_TRUE(
        Egales(Lignes(x, G::PartieDivision), {{g1, debut, s34.Debut - 1}, {g1, s34.Fin + 1, fin}}));
    EXPECT_TRUE(Lignes(y, G::PartieDivision).isEmpty());
    EXPECT_TRUE(Egales(Lignes(z, G::PartieDivision), {{g1, s34.Debut, s34.Fin}}));
    EXPECT_EQ(Substitut->Verrous, 0);

    // Two GAEV parts of the course, each over its own week: each gets only its week.
    const uint32_t g2 = Partie(Classe, Base->XiPartieDeClasse->GetNumeroPartition(g1), u"G2"_s);
    const uint32_t deux =
        Cours({{G::PartieDivision, g1, Semaines(3, 3)}, {G::PartieDivision, g2, Semaines(4, 4)}});
    const uint32_t w = Eleve(u"DEUX PARTIES"_s);
    Appartenir(w, G::Classe, Classe, debut, fin);
    const uint32_t lui2[] = {w};
    Membres->ModifierLesElevesDuCoursGAEVSurLeDomaine(deux, domaine, {}, lui2, {});
    EXPECT_TRUE(
        Egales(Lignes(w, G::PartieDivision), {{g1, semaines(3, 3).Debut, semaines(3, 3).Fin},
                                              {g2, semaines(4, 4).Debut, semaines(4, 4).Fin}}));

    // A single GAEV part of the course, held in week 3 only: the pupil enters it over the whole
    // domain all the same.
    const uint32_t uneSemaine = Cours({{G::PartieDivision, g2, Semaines(3, 3)}});
    const uint32_t v = Eleve(u"UNE PARTIE"_s);
    Appartenir(v, G::Classe, Classe, debut, fin);
    const uint32_t lui3[] = {v};
    Membres->ModifierLesElevesDuCoursGAEVSurLeDomaine(uneSemaine, domaine, {}, lui3, {});
    EXPECT_TRUE(Egales(Lignes(v, G::PartieDivision), {{g2, s34.Debut, s34.Fin}}));

    // The pupil follows this course through his class and has no part to leave, so the call is
    // refused as a whole and the base stays as it was.
    const uint32_t parLaClasse = Cours({{G::Classe, Classe}});
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    const uint32_t lui[] = {x};
    EXPECT_THROW(
        Membres->ModifierLesElevesDuCoursGAEVSurLeDomaine(parLaClasse, domaine, lui, {}, {}),
        std::exception);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// Entering a part whose group covers a foreign-language pillar in the class gives the pupil
// that pillar; a part whose groups cover none asks nothing.
TEST_F(TEssaiAppartenances, EntreeDansUnePartieDonneSesLangues) {
    TypePilierDeCompetence p = Base->XiPilierDeCompetence->Defaut();
    p.Code = u"LVE-ESSAI"_s;
    p.Libelle = u"Langue vivante"_s;
    p.Ordre = 9001;
    // The genre marks the pillar as a foreign language; the language request looks for pillars of
    // this kind.
    p.Genre = TGPC_LVE;
    const uint32_t langue = Base->XiPilierDeCompetence->Creer(p);
    TypePalier palier = Base->XiPalier->Defaut();
    palier.Libelle = u"Palier"_s;
    // Takes a level the base already has and makes one if there is none, since the link between
    // class and pillar must name one.
    const uint32_t numeroPalier = Base->XiPalier->TousLesNumeros().isEmpty()
                                      ? Base->XiPalier->Creer(palier)
                                      : Base->XiPalier->TousLesNumeros().first();
    Base->XiRelationClassePilierDeCompetence->Creer(TypeRelationClassePilierDeCompetence{
        0, Classe, GR_PilierDeCompetence, langue, numeroPalier});
    const uint32_t e = Eleve(u"LANGUES"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
    // Emptied so that the comparison shows what the entry into the part asked, and nothing from
    // the preparation.
    Competences->Appels.clear();
    Membres->AffecterLEleveALaPartieEntreLesDates(e, A, J(1, 10), J(31, 10), {});
    EXPECT_EQ(Competences->Appels, QStringList{u"LVE %1 %2"_s.arg(e).arg(langue)});
    // The split's parts are in no group.
    Competences->Appels.clear();
    Membres->AffecterLEleveALaPartieEntreLesDates(e, S1, J(1, 10), J(31, 10), {});
    EXPECT_TRUE(Competences->Appels.isEmpty());
}

// Entering a part asks the making-room cancellation of its courses over the weeks they are
// not held as planned, less the weeks already cancelled for that cause.
TEST_F(TEssaiAppartenances, EntreeDansUnePartieFaitPlace) {
    const TPtr<TFauxAnnulations> annulations = Creer<TFauxAnnulations>(&Liste, Base.get());
    const uint32_t cours = Cours({{G::PartieDivision, A}});
    // Writes a cancellation of the course for one cause over some weeks, directly on the table, to
    // set the scene before the entry.
    const auto annulation = [&](TypeCauseAnnulationCours ACause, TypeDomaine ASemaines) {
        TypeAnnulationCours r = Base->XiAnnulationCours->Defaut();
        r.NumeroCours = cours;
        r.GenreCauseAnnulation = ACause;
        r.DomaineAnnulation = ASemaines;
        Base->XiAnnulationCours->Creer(r);
    };
    // Weeks 5 and 6 are cancelled by hand, and week 6 also for making room. Of the weeks not held
    // as planned, week 6 is already covered for that cause, which leaves week 5 to ask.
    annulation(cacManuelle, Semaines(5, 6));
    annulation(cacPourFairePlace, Semaines(6, 6));
    const uint32_t e = Eleve(u"PLACE"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
    Membres->AffecterLEleveALaPartieEntreLesDates(e, A, J(1, 9), J(30, 6), {});
    // Week 5, cancelled by hand, is asked; week 6, already made room for, is not.
    ASSERT_EQ(annulations->Appels, QStringList{u"%1 %2"_s.arg(cours).arg(int(cacPourFairePlace))});
    // Checks these two weeks by intersecting them with the domain received, and says nothing of
    // the other weeks in it.
    EXPECT_FALSE((annulations->Domaines.front() * Semaines(5, 5)).EstVide());
    EXPECT_TRUE((annulations->Domaines.front() * Semaines(6, 6)).EstVide());
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The entry check reports without changing anything: dates it could not normalise, dates
// reduced to the pupil's presence, the class faults, and the parts in the way with their days.
TEST_F(TEssaiAppartenances, EvaluationDeLEntreeDansUnePartie) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    const uint32_t autrePartition = Partition(Classe, GAPAucun, u"Langues"_s);
    const uint32_t anglais = Partie(Classe, autrePartition, u"ANG"_s);
    // The fake declares ANG an obstacle to A. It has an effect for the one pupil who is placed in
    // ANG, and the others go through the same check unhindered.
    Liens->Motifs = {{{anglais, A}, MRL_CoursNormauxCommuns}};
    const TPtr<IServiceIntegriteRessourcesDEleve> essai =
        Interroger<IServiceIntegriteRessourcesDEleve>(Membres);
    struct Cas {
        const char *nom;
        TDateTime entree;
        uint32_t classe;
        bool dansAnglais;
        TDateTime d1, d2;
        bool incoherent, reduites, sansClasse, mauvaiseClasse;
        TCardinalDynArray genantes;
    };
    // In each case but the first one flag or the list of parts must differ from its neutral value.
    // The dates of the pupil who arrives on 15 October are reduced without a fault; inverted dates
    // are reported as incoherent where the real entry would raise.
    const Cas cas[] = {
        {"libre", 0, Classe, false, J(1, 10), J(31, 10), false, false, false, false, {}},
        {"dates inversées", 0, Classe, false, J(31, 10), J(1, 10), true, false, false, false, {}},
        {"entré plus tard",
         J(15, 10),
         Classe,
         false,
         J(1, 10),
         J(31, 10),
         false,
         true,
         false,
         false,
         {}},
        {"sans classe", 0, 0, false, J(1, 10), J(31, 10), false, false, true, false, {}},
        {"autre classe", 0, Autre, false, J(1, 10), J(31, 10), false, false, false, true, {}},
        {"partie gênante",
         0,
         Classe,
         true,
         J(1, 10),
         J(31, 10),
         false,
         false,
         false,
         false,
         {anglais}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom), c.entree);
        // A class of 0 leaves the pupil without a class row, which is what the flag SansClasse
        // reports.
        if (c.classe) Appartenir(e, G::Classe, c.classe, debut, fin);
        if (c.dansAnglais) Appartenir(e, G::PartieDivision, anglais, debut, fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const TypeEvaluationAjoutDansPartie r =
            essai->EvaluerAjoutDansPartie(e, A, c.d1, c.d2, false);
        EXPECT_EQ(r.Incoherent, c.incoherent);
        EXPECT_EQ(r.DatesReduites, c.reduites);
        EXPECT_EQ(r.SansClasse, c.sansClasse);
        EXPECT_EQ(r.MauvaiseClasse, c.mauvaiseClasse);
        EXPECT_EQ(r.PartiesGenantes, c.genantes);
        // A part in the way blocks on the days where the pupil is in it. He is in ANG all year, so
        // these are the days asked, 1 to 31 October.
        const TIntervalDatetimeDynArray jours =
            c.genantes.isEmpty() ? TIntervalDatetimeDynArray()
                                 : TIntervalDatetimeDynArray{{J(1, 10), J(31, 10)}};
        EXPECT_EQ(r.PeriodesGenantes, jours);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    }
}

// A pupil who stays in a chosen group through the combined assignment, alone of his class in
// it, gets back the notation periods its assessments had with his class's marking service.
TEST_F(TEssaiAppartenances, ClasseEtGroupesRendLesPeriodesDesDevoirs) {
    const TPtr<TFauxLiensDevoirs> liens = Creer<TFauxLiensDevoirs>(&Liste, Base.get());
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    // A part of his own, so that he is the only pupil of the class in its group.
    const uint32_t latin = Partie(Classe, Partition(Classe, GAPAucun, u"Latin"_s), u"LAT"_s);
    const uint32_t surA = NouveauGroupe(u"LATIN"_s, {latin});
    const uint32_t duGroupe = Service(Maths, Professeur(u"GRP"_s), 0, surA);
    const uint32_t deLaClasse = Service(Maths, Professeur(u"CLS"_s), Classe, 0);
    const uint32_t devoir = Devoir(duGroupe, J(10, 12), {});
    const uint32_t principale = Periode2, secondaire = Periode1;
    const uint32_t lien = Base->XiRelationDevoirService->Creer(
        TypeRelationDevoirService{0, devoir, deLaClasse, principale, secondaire});
    const uint32_t e = Eleve(u"SEUL"_s);
    Appartenir(e, G::Classe, Classe, debut, fin);
    Appartenir(e, G::PartieDivision, latin, debut, fin);
    const uint32_t groupes[] = {surA};
    TIntervalDatetimeDynArray periodes;
    Membres->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        e, Classe, G::Groupe, groupes, J(1, 12), J(31, 12), {}, {}, periodes);
    EXPECT_EQ(liens->Appels, (QStringList{u"principale %1 %2"_s.arg(lien).arg(principale),
                                          u"secondaire %1 %2"_s.arg(lien).arg(secondaire)}));
    EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), {{latin, debut, fin}}));
}

// Peers reach the membership changes through the described proxy (client kinds 8202), every
// operation at its published position; the trials stay in the process and still answer there.
TEST_F(TEssaiAppartenances, PublicationDuService) {
    const TPtr<IProxyServiceInvocable> proxy = Liste.GetProxy(IServiceGestionRessourcesDeleve::IID);
    // The cast checks the kind of proxy: the generic one describes its methods, which is what lets
    // a peer call them by position.
    ASSERT_TRUE(dynamic_cast<TProxyGeneriqueServiceInvocable *>(proxy.get()));
    EXPECT_EQ(proxy->GetTypeDeClient(), 8202u);
    const TPtr<IInfoServiceInvocable> info =
        Interroger<IAvecInfoServiceInvocable>(proxy)->GetInfoServiceInvocable();
    // Peers call by position: this order is part of the published interface.
    const QStringList ordre = {
        u"AffecterLEleveALaClasseEntreLesDates"_s,
        u"AffecterTableauDElevesALaClasseEntreLesDates"_s,
        u"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates"_s,
        u"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates"_s,
        u"AffecterLEleveALaClasseSurLeDomaine"_s,
        u"AffecterTableauElevesALaClasseSurLeDomaine"_s,
        u"EnleverLEleveDeSesClassesEntreLesDates"_s,
        u"EnleverTableauDElevesDeSesClassesEntreLesDates"_s,
        u"EnleverLEleveDeSesClassesSurLeDomaine"_s,
        u"AffecterLEleveALaPartieEntreLesDates"_s,
        u"AffecterTableauDEleveALaPartieEntreLesDates"_s,
        u"AffecterLEleveAuxPartiesEntreLesDates"_s,
        u"AffecterLEleveALaPartieSurLeDomaine"_s,
        u"AffecterTableauElevesALaPartieSurLeDomaine"_s,
        u"EnleverLEleveDeLaPartieEntreLesDates"_s,
        u"EnleverLEleveDeLaPartieSurLeDomaine"_s,
        u"EnleverTableauDElevesDeLaPartieSurLeDomaine"_s,
        u"EnleverLesElevesDesPartiesEntreLesDates"_s,
        u"ViderLaPartieEntreLesDates"_s,
        u"ViderTableauPartiesEntreLesDates"_s,
        u"ViderLaPartieSurLeDomaine"_s,
        u"ViderTableauPartiesSurLeDomaine"_s,
        u"ChangerLEleveDePartieEntreLesDates"_s,
        u"AffecterLEleveAuGroupeEntreLesDates"_s,
        u"AffecterTableauDElevesAuGroupeEntreLesDates"_s,
        u"AffecterLEleveAuGroupeSurLeDomaine"_s,
        u"AffecterTableauElevesAuGroupeSurLeDomaine"_s,
        u"AffecterLEleveAuxGroupesEntreLesDates"_s,
        u"EnleverLEleveDuGroupeEntreLesDates"_s,
        u"EnleverTableauDElevesDuGroupeEntreLesDates"_s,
        u"EnleverLEleveDuGroupeSurLeDomaine"_s,
        u"EnleverTableauDElevesDuGroupeSurLeDomaine"_s,
        u"ChangerLEleveDeGroupeEntreLesDates"_s,
        u"ModifierLesElevesDuCoursGAEVSurLeDomaine"_s,
        u"TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv"_s,
        u"SupprimerLesPartiesVidesDv"_s,
    };
    // The operations of this interface start at position 3, so the first name of the list is
    // compared with method 3. An operation inserted, removed or moved breaks the count or the
    // names, as it would break the peers that call by number.
    ASSERT_EQ(info->NombreMethodes(), 3 + ordre.size());
    for (int32_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(info->GetMethode(3 + i)->Nom, ordre[i]);

    // The trials: a local proxy, never handed to a peer nor invoked from outside.
    ASSERT_TRUE(dynamic_cast<TProxyServiceLocal *>(
        Liste.GetProxy(IServiceIntegriteRessourcesDEleve::IID).get()));
    // Goes through the proxies offered to business clients: the trials may not be among them, and
    // the membership service must be, so an empty list would not pass.
    bool publie = false;
    for (const TPtr<IProxyServiceInvocable> &p : Liste.TableauProxies(TypesClientsServicesMetier)) {
        EXPECT_FALSE(p->GetGuidService() == IServiceIntegriteRessourcesDEleve::IID);
        publie = publie || p->GetGuidService() == IServiceGestionRessourcesDeleve::IID;
    }
    EXPECT_TRUE(publie);
    try {
        // Method 3 is the first operation. The refusal must come from the kind of service, and the
        // exact message shows that the call was not stopped for another reason, such as its empty
        // parameters.
        Liste.InvoquerService(IServiceIntegriteRessourcesDEleve::IID, 3, {}, {}, {}, 0);
        ADD_FAILURE() << "essai invoqué à distance";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  u"L'invocation à distance n'est pas autorisée pour ce type de service"_s);
    }
    const TPtr<IServiceIntegriteRessourcesDEleve> essais =
        Liste.GetService<IServiceIntegriteRessourcesDEleve>();
    ASSERT_TRUE(essais);
    // Within the process the trials still answer: a pupil without a class is reported as such, one
    // in the class without a fault, and the check leaves no part row behind.
    const uint32_t sansClasse = Eleve(u"SANS CLASSE"_s);
    EXPECT_TRUE(essais->EvaluerAjoutDansPartie(sansClasse, A, J(1, 9), J(30, 6), false).SansClasse);
    const uint32_t e = Eleve(u"DANS LA CLASSE"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
    const TypeEvaluationAjoutDansPartie evaluation =
        essais->EvaluerAjoutDansPartie(e, A, J(1, 9), J(30, 6), false);
    EXPECT_FALSE(evaluation.SansClasse || evaluation.MauvaiseClasse || evaluation.Incoherent);
    EXPECT_TRUE(Lignes(e, G::PartieDivision).isEmpty());
}

namespace {

// A peer of the membership service: its calls cross as bytes, over rows whose numbers differ
// from their identifiers (each made in a slot freed before), so that a number sent as itself
// would name another row on the other side.
struct TEssaiAppartenancesDistantes : TEssaiAppartenances {
    // Built after the inherited fixture, whose constructor has already put the service on the
    // list. Client comes next because it is drawn from Route, so the two must keep this order.
    TAllerRetourService Route{Liste, *Base, IServiceGestionRessourcesDeleve::IID};
    TPtr<IServiceGestionRessourcesDeleve> Client = Route.Client<IServiceGestionRessourcesDeleve>();

    // A pupil is made and deleted, and the next one takes the freed slot under a new identifier.
    // The expectation checks that number and identifier really differ; if they were equal, a
    // number sent untranslated would still reach the right row and the tests would prove nothing.
    uint32_t EleveDecale(const QString &ANom) {
        Base->XiEleve->Supprimer({Eleve(ANom + u" (avant)"_s)});
        const uint32_t e = Eleve(ANom);
        EXPECT_NE(Base->XiEleve->IdentDeNumero(e), e);
        return e;
    }
    // The same for a part of the partition Plain: the slot of a deleted part is used again, so
    // number and identifier part ways.
    uint32_t PartieDecalee(const QString &ANom) {
        Base->XiPartieDeClasse->Supprimer({Partie(Classe, Plain, ANom + u"0"_s)});
        const uint32_t p = Partie(Classe, Plain, ANom);
        EXPECT_NE(Base->XiPartieDeClasse->IdentDeNumero(p), p);
        return p;
    }
    // The same for a group. The first one has no component and is deleted at once; the second gets
    // the parts asked for.
    uint32_t GroupeDecale(const QString &ANom, std::initializer_list<uint32_t> AParties) {
        Base->XiGroupe->Supprimer({NouveauGroupe(ANom + u"0"_s, {})});
        const uint32_t g = NouveauGroupe(ANom, AParties);
        EXPECT_NE(Base->XiGroupe->IdentDeNumero(g), g);
        return g;
    }
};

} // namespace

// Each kind of parameter reaches the service and comes back: numbers alone, in open arrays, in
// the fields of records and after their kind; week sets, out intervals, refusal causes and
// table results.
TEST_F(TEssaiAppartenancesDistantes, UnAppelDecritAtteintLeService) {
    // Stops the test here if no client came back, since what follows calls through it.
    ASSERT_TRUE(Client);
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    const uint32_t e = EleveDecale(u"DISTANT"_s);
    const uint32_t p = PartieDecalee(u"P"_s);
    const uint32_t q = PartieDecalee(u"Q"_s);
    const uint32_t surQ = GroupeDecale(u"SURQ"_s, {q});

    TIntervalDatetimeDynArray dates;
    // The days come back through the last parameter, so this first call checks an output that
    // crosses as well as the inputs.
    Client->AffecterLEleveALaClasseEntreLesDates(e, Classe, debut, fin, {}, dates);
    EXPECT_EQ(dates, (TIntervalDatetimeDynArray{{debut, fin}}));
    EXPECT_TRUE(Egales(Lignes(e), {{Classe, debut, fin}}));

    // The combined assignment's resources cross as numbers of the kind it names.
    const uint32_t parties[] = {p};
    Client->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        e, Classe, G::PartieDivision, parties, J(1, 10), J(31, 10), {}, {}, dates);
    EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), {{p, J(1, 10), J(31, 10)}}));
    // The group is sent as a number of its own kind and leads to part Q, its single component. The
    // part taken in October is outside the days asked and stays.
    const uint32_t groupes[] = {surQ};
    Client->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        e, Classe, G::Groupe, groupes, J(1, 11), J(30, 11), {}, {}, dates);
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{p, J(1, 10), J(31, 10)}, {q, J(1, 11), J(30, 11)}}));

    // A record of a pupil and his parts.
    const TypePartiesDEleveDynArray retraits = {{e, {p, q}}};
    const TPtr<IResultat> r = Client->EnleverLesElevesDesPartiesEntreLesDates(
        retraits, J(16, 10), J(15, 11), {}, OOT_AnnulerSiErreur);
    EXPECT_FALSE(r && r->EstErreur());
    EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision),
                       {{p, J(1, 10), J(15, 10)}, {q, J(16, 11), J(30, 11)}}));

    // A set of weeks.
    TypeNumerosCycles domaine;
    for (const uint8_t w : {3, 4}) domaine.Inclure(w);
    TDateTime d3 = 0.0, f4 = 0.0;
    // The week set is turned into a domain to find its bounds; weeks 3 and 4 follow each other, so
    // one row is expected.
    Base->RequetesDatesCycles->BornesDuDomaine(TypeDomaine(domaine), d3, f4);
    const uint32_t f = EleveDecale(u"SEMAINES"_s);
    Appartenir(f, G::Classe, Classe, debut, fin);
    Client->AffecterLEleveALaPartieSurLeDomaine(f, p, domaine, {});
    EXPECT_TRUE(Egales(Lignes(f, G::PartieDivision), {{p, std::trunc(d3), std::trunc(f4)}}));

    // The refusal causes come back without a refusal; a table result names the pupil refused.
    const uint32_t sansPartie = GroupeDecale(u"SANS PARTIE"_s, {});
    // The two options keep the service from raising, so the causes can come back as an ordinary
    // output of the call.
    TypeCausesRefusAjoutEleveGroupe causes;
    Client->AffecterLEleveAuGroupeEntreLesDates(
        f, sansPartie, debut, fin,
        {OCRE_AccepterAjoutPartielDansLaClasse, OCRE_SansRemonteeErreursAjoutEleveAuGroupe},
        causes);
    EXPECT_EQ(causes, TypeCausesRefusAjoutEleveGroupe{craeg_CreationPartiePasAutorisee});
    // This pupil has no class row, so his entry into Q is refused while the other one is accepted.
    // The result that crosses back must name him by his number on this side.
    const uint32_t horsClasse = EleveDecale(u"HORS CLASSE"_s);
    const uint32_t eleves[] = {f, horsClasse};
    const TPtr<IResultat> tableau = Client->AffecterTableauDEleveALaPartieEntreLesDates(
        eleves, q, J(1, 3), J(31, 3), {}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Interroger<IResultatOperationTableau>(tableau));
    EXPECT_EQ(Interroger<IResultatOperationTableau>(tableau)->NumerosEchecs(),
              QList<uint32_t>{horsClasse});
    EXPECT_TRUE(Egales(Lignes(f, G::PartieDivision),
                       {{p, std::trunc(d3), std::trunc(f4)}, {q, J(1, 3), J(31, 3)}}));
    EXPECT_EQ(Substitut->Verrous, 0);
}

// A number that names no row of its parameter's table, wherever it sits, stops the call before
// it is sent: every article parameter crosses through its table.
TEST_F(TEssaiAppartenancesDistantes, UnNumeroSansArticleNePartPas) {
    ASSERT_TRUE(Client);
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    const uint32_t e = EleveDecale(u"VALIDE"_s);
    Appartenir(e, G::Classe, Classe, debut, fin);
    const uint32_t cours = Cours({{G::PartieDivision, A}});
    constexpr uint32_t X = 9999; // no row of any table
    // A group whose number names no part: refused as a part, sent as a group.
    uint32_t seulementGroupe = 0;
    // Groups and parts are numbered in separate tables, so a low number may exist in both. Groups
    // are made until one has a number that no part bears, with a limit of 50 so that the loop
    // ends; the assertion then checks that one was found.
    for (int i = 0; i < 50 && !seulementGroupe; ++i) {
        const uint32_t g = NouveauGroupe(u"SEUL%1"_s.arg(i), {});
        if (!Base->XiPartieDeClasse->Existe(g)) seulementGroupe = g;
    }
    ASSERT_NE(seulementGroupe, 0u);
    TIntervalDatetimeDynArray dates;
    TypeCausesRefusAjoutEleveGroupe causes;
    TypeNumerosCycles domaine;
    domaine.Inclure(3);
    const O o{};
    const auto t = OOT_ContinuerSiErreur;
    using L = std::initializer_list<uint32_t>;
    const auto s = [](const L &AListe) { return std::span<const uint32_t>(AListe); };
    // Named lists and not temporaries: the spans passed to the calls point into their elements,
    // which live as long as these variables.
    const L avecX = {e, X}, parties = {A, X}, seulX = {X}, vide = {}, seul = {seulementGroupe};
    struct Cas {
        const char *chemin;
        std::function<void()> appel;
    };
    IServiceGestionRessourcesDeleve &c = *Client;
    // Each case puts a bad number in one parameter, named by its path, and good ones in the
    // others, so that the refusal can come from that parameter alone. The calls are stored and run
    // later in the loop, which is why they capture by reference.
    const Cas cas[] = {
        {"ANumeroEleve",
         [&] { c.AffecterLEleveALaClasseEntreLesDates(X, Classe, debut, fin, o, dates); }},
        {"ANumeroClasse",
         [&] { c.AffecterLEleveALaClasseEntreLesDates(e, X, debut, fin, o, dates); }},
        {"ATableauEleves",
         [&] { c.EnleverTableauDElevesDeSesClassesEntreLesDates(s(avecX), debut, fin, o, t); }},
        {"APartiesEleves.NumeroEleve",
         [&] {
             c.EnleverLesElevesDesPartiesEntreLesDates({{X, {A}}}, debut, fin, o, t);
         }},
        {"APartiesEleves.ListeParties",
         [&] {
             c.EnleverLesElevesDesPartiesEntreLesDates({{e, {A, X}}}, debut, fin, o, t);
         }},
        {"ANumeroPartie", [&] { c.EnleverLEleveDeLaPartieSurLeDomaine(e, X, domaine, o); }},
        {"ATableauParties",
         [&] { c.AffecterLEleveAuxPartiesEntreLesDates(e, s(parties), debut, fin, o, t); }},
        {"ANumeroPartieDeClasse", [&] { c.ViderLaPartieSurLeDomaine(X, domaine, o, t); }},
        {"ANumeroPartieAvant",
         [&] { c.ChangerLEleveDePartieEntreLesDates(e, X, A, debut, fin, o); }},
        {"ANumeroPartieApres",
         [&] { c.ChangerLEleveDePartieEntreLesDates(e, A, X, debut, fin, o); }},
        {"ANumeroGroupe",
         [&] { c.AffecterLEleveAuGroupeEntreLesDates(e, X, debut, fin, o, causes); }},
        {"ATableauGroupes",
         [&] { c.AffecterLEleveAuxGroupesEntreLesDates(e, s(seulX), debut, fin, o, t); }},
        {"ANumeroGroupeAvant",
         [&] { c.ChangerLEleveDeGroupeEntreLesDates(e, X, Groupe, debut, fin, o, causes); }},
        {"ANumeroGroupeApres",
         [&] { c.ChangerLEleveDeGroupeEntreLesDates(e, Groupe, X, debut, fin, o, causes); }},
        {"ANumeroCours",
         [&] { c.ModifierLesElevesDuCoursGAEVSurLeDomaine(X, domaine, s(vide), s(vide), o); }},
        {"AElevesAEnlever",
         [&] { c.ModifierLesElevesDuCoursGAEVSurLeDomaine(cours, domaine, s(seulX), s(vide), o); }},
        {"AElevesAAjouter",
         [&] { c.ModifierLesElevesDuCoursGAEVSurLeDomaine(cours, domaine, s(vide), s(seulX), o); }},
        {"ATableauRessources",
         [&] {
             c.AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
                 e, Classe, G::PartieDivision, s(seul), debut, fin, o, s(vide), dates);
         }},
        {"ATableauRessourcesNonGAEVAConserver",
         [&] {
             c.AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
                 e, Classe, G::PartieDivision, s(vide), debut, fin, o, s(seul), dates);
         }},
    };
    const QList<TLigneClasse> avant = Lignes(e);
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.chemin);
        // Emptied before the call, so that a request still empty after the exception shows that
        // nothing was sent, and not just that the call failed.
        Route.Canal->DerniereRequete.clear();
        EXPECT_THROW(k.appel(), EExceptionArticleInexistant);
        EXPECT_TRUE(Route.Canal->DerniereRequete.isEmpty());
    }
    // The pupil's class rows are compared once after the whole series, as a last check that none
    // of the calls reached the service.
    EXPECT_TRUE(Egales(Lignes(e), avant));
    // The same number named as a group does cross.
    Route.Canal->DerniereRequete.clear();
    // The number that was refused as a part is now named as a group. Whether the service accepts
    // it does not matter: what counts is that a request was sent, so a refusal that came back is
    // swallowed.
    try {
        c.AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(e, Classe, G::Groupe, s(seul),
                                                                  debut, fin, o, s(vide), dates);
    } catch (const EExceptionSerialisable &) {
        // what the service makes of it is beside the point
    }
    EXPECT_FALSE(Route.Canal->DerniereRequete.isEmpty());
    EXPECT_EQ(Substitut->Verrous, 0);
}

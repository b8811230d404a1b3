/*
 * Creates, deletes, splits, merges, duplicates and modifies timetable courses on top of the
 * inherited direct writes. An operation typically checks its arguments, opens a transaction level,
 * treats the listed courses in turn, gathers refusals by list position and validates; an exception
 * abandons the level. A change over some weeks first splits the course, so that the record written
 * covers just those weeks. Compaction does the reverse and merges like courses, provided its lock
 * counter is free. That counter and the current user operation live in the base and are held here
 * by scope guards, which makes nested calls possible.
 */
#include "services/cours/ServiceCoursDirect.h"

#include "services/conseils/ServiceCoursGenantSession.h"
#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServicePartition.h"
#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/FractionnementCours.h"
#include "services/cours/GestionDerniereOperationCours.h"
#include "services/cours/OccupationsMisesEnAttente.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/RefusServices.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/classes/Calendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/Site.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/cours/Alternance.h"
#include "school/cours/DomainePar.h"
#include "school/cours/LibelleCours.h"
#include "school/cours/MemoCours.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesCacheOccupation.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesServiceGEP.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <optional>

// Texts for the exceptions raised below, loaded through Texte. RS_NomPartiePermanence is
// different: it is a name pattern, and ChercherOuCreerPartiePermanence reads back the number
// behind the last underscore of existing names. A translated form therefore has to keep its number
// at the end, behind an underscore.
TAV_RESSOURCE(ServiceCoursDirect, RS_DomaineVide, "Création cours domaine potentiel vide")
TAV_RESSOURCE(ServiceCoursDirect, RS_DureeNulle, "Création cours durée 0")
TAV_RESSOURCE(ServiceCoursDirect, RS_FrequenceIncompatible,
              "Création cours sur fréquence incompatible avec son domaine potentiel")
TAV_RESSOURCE(ServiceCoursDirect, RS_SansRessource,
              "Création cours sans ressource sans autorisation")
TAV_RESSOURCE(ServiceCoursDirect, RS_RessourceRefuseeSimulation,
              "Création de cours en simulation refusée car ressource refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_RessourceRefusee,
              "Création de cours refusée car ressource refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_PPsVide,
              "Création cours simple avec professeur : vide de ressources")
TAV_RESSOURCE(ServiceCoursDirect, RS_PPsCreationRefusee,
              "Création cours simple avec professeur : création refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_PPsAjoutRefuse,
              "Création cours simple avec professeur : ajout professeur refusé")
TAV_RESSOURCE(ServiceCoursDirect, RS_FilsDeFils, "Création de cours fils d'un cours déjà fils")
TAV_RESSOURCE(ServiceCoursDirect, RS_FilsApresFin,
              "Création de cours fils commençant après la fin du père")
TAV_RESSOURCE(ServiceCoursDirect, RS_FilsFinitApres,
              "Création de cours fils finissant après son père")
TAV_RESSOURCE(ServiceCoursDirect, RS_FilsQDansAB, "Création de cours fils semaineQ dans père AB")
TAV_RESSOURCE(ServiceCoursDirect, RS_PermanenceDomaineVide,
              "Le cours de permanence a un domaine vide")
TAV_RESSOURCE(ServiceCoursDirect, RS_NomPartiePermanence, "Permanence_%d")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportCoVide,
              "Import cours coenseignement: vide de ressources")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportCoCreation,
              "Import cours coenseignement: création refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportCoProfs,
              "Import cours coenseignement: ajout professeurs refusé")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportCoModalite,
              "Import cours coenseignement: modalité refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportNonCoTropDeProfs,
              "Import cours non coenseignement: plus de profs que de cours")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportNonCoVide,
              "Import cours non coenseignement: vide de ressources")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportNonCoCreation,
              "Import cours non coenseignement: création refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportNonCoProf,
              "Import cours non coenseignement: ajout professeur refusé")
TAV_RESSOURCE(ServiceCoursDirect, RS_ImportNonCoModalite,
              "Import cours non coenseignement: modalité refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_DomaineIncomplet,
              "Le domaine de fractionnement est incomplet.")
TAV_RESSOURCE(ServiceCoursDirect, RS_PereRefuse, "Cours père refusé à la suppression")
TAV_RESSOURCE(ServiceCoursDirect, RS_SuppressionRefusee,
              "Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent "
              "OOT_AnnulerSiErreur)")

namespace {

QString Texte(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// What operations that take no date of effect hand on: no dates, actions allowed.
const TypeDateEffet &DateEffetNeutre() { return TypeDateEffet::MakeAnnuelAction; }

} // namespace

// The user's course operation for the guard's life; only the outermost one is recorded.
class TServiceCoursDirect::TOperationCours {
public:
    // NotifierDebutOperation receives FPrimaire by reference and sets it when this guard is the
    // one that opened the operation. When DupliquerPermuter calls Dupliquer, the inner guard gets
    // false and its destructor leaves the outer operation running.
    TOperationCours(TServiceCoursDirect &AService, TypeOperationCours AOperation)
        : FService(AService), FOperation(AOperation) {
        FService.NotifierDebutOperation(AOperation, TypeIndividuAuteur(), FPrimaire);
    }
    // A copy would carry FPrimaire with it and close the operation twice, the first time while the
    // original guard is still alive.
    TOperationCours(const TOperationCours &) = delete;
    TOperationCours &operator=(const TOperationCours &) = delete;
    ~TOperationCours() { FService.NotifierFinOperation(FOperation, FPrimaire); }

private:
    TServiceCoursDirect &FService;
    TypeOperationCours FOperation;
    bool FPrimaire = false;
};

// States which parameters and results carry row numbers, and of which table. A plain name stands
// for a single number and the suffix ".Elements" for the numbers of a list. The names are strings
// the compiler cannot compare with the interface, so a renamed method or parameter must be renamed
// here as well.
void TServiceCoursDirect::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceCoursDirect>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    lier({"CreerCoursSimples", "CreerCoursSimplesAvecPPs"}, "Result.Elements", base.XiCours);
    lier({"CreerFils"}, "Result", base.XiCours);
    lier({"CreerCoursImportCoenseignement", "CreerCoursImportNonCoenseignement"}, "Result.Elements",
         base.XiCours);
    lier({"CreerCoursImportCoenseignement", "CreerCoursImportNonCoenseignement"},
         "AClasses.Elements", base.XiClasse);
    lier({"CreerCoursImportCoenseignement", "CreerCoursImportNonCoenseignement"}, "AProfs.Elements",
         base.XiProfesseur);
    lier({"CreerCoursImportCoenseignement"}, "AMatieresPrecisees.Elements", base.XiMatiere);
    lier({"CreerCoursImportCoenseignement"}, "ANumeroMatiereGenerique", base.XiMatiere);
    lier({"CreerCoursImportNonCoenseignement"}, "ANumeroMatiere", base.XiMatiere);
    lier({"CreerCoursImportCoenseignement", "CreerCoursImportNonCoenseignement"}, "ANumeroModalite",
         base.XiModalite);
    lier({"Supprimer", "SupprimerSurDomaine"}, "AListeCours.Elements", base.XiCours);
    lier({"CoursFilsEnSimples"}, "AListeCoursPeres.Elements", base.XiCours);
    lier({"CoursFilsEnSimples"}, "ACoursSimplesFinaux.Elements", base.XiCours);
    lier({"FractionnerPlusieursCours"}, "ATableauCours.Elements", base.XiCours);
    lier({"FractionnerPlusieursCours"}, "Result.Elements", base.XiCours);
    lier({"VerrouillerCompactage"}, "ACours.Elements", base.XiCours);
    lier({"ModifierCycleDansDomaineAppel", "AjouterAppel", "DesactiverRecompactageCoursNumero"},
         "ANumeroCours", base.XiCours);
    lier({"ForcerCompactageCours"}, "ANumeroCours1", base.XiCours);
    lier({"ForcerCompactageCours"}, "ANumeroCours2", base.XiCours);
    lier({"CreerFils"}, "ANumeroCoursPere", base.XiCours);
    lier({"CreerCoursSimples", "CreerCoursSimplesAvecPPs"}, "ANumeroCalendrier", base.XiCalendrier);
    lier({"CreerCoursSimples"}, "ASousFamilles.Elements", base.XiSousFamille);
    lier({"CreerCoursSimplesAvecPPs"}, "AClasses.Elements", base.XiClasse);
    lier({"CreerCoursSimples", "CreerCoursSimplesAvecPPs", "CreerFils"}, "ANumeroMatiere",
         base.XiMatiere);
    lier({"ModifierModeRepartitionReel", "ModifierStatutExportationDorvane",
          "ModifierImpressionMonoBloc", "ModifierImpressionSeancesProfs", "ModifierMatiere",
          "ModifierVerrou", "SetVerrouSouple", "ModifierEstPermanence", "ModifierRaisonEchec",
          "ModifierFractionnabilite"},
         "AListeCours.Elements", base.XiCours);
    lier({"ModifierMatiere"}, "ANumeroMatiere", base.XiMatiere);
    lier({"ModifierCalendrier", "MiseEnAttente", "ModifierPlaceMiseEnAttente"},
         "AListeCours.Elements", base.XiCours);
    lier({"ModifierCalendrier"}, "ANumeroCalendrier", base.XiCalendrier);
    // The initial calendar may be 4294967295, every calendar: it crosses as it is.
    lier({"RemplacerCalendrier"}, "ANumeroCalendrierRemplacant", base.XiCalendrier);
    lier({"MajDomainesTousCoursSurModificationPeriode"}, "ANumeroCalendrier", base.XiCalendrier);
    lier({"Dupliquer"}, "AListeCoursModeles.Elements", base.XiCours);
    lier({"Dupliquer"}, "ANumeroCoursPereDuplicata", base.XiCours);
    lier({"Dupliquer", "DupliquerPermuter"}, "Result.Elements", base.XiCours);
    lier({"DupliquerPermuter"}, "ANumeroCours", base.XiCours);
    lier({"CreerFils"}, "ANumeroAlternance", base.XiAlternance);
    lier({"CreerFils"}, "ANumeroPonderation", base.XiPonderation);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Cuts a duration into blocks no longer than one day, with the remainder in the last block. A
// total of 10 with 4 places per day gives 4, 4 and 2; a total of 3 gives a single block of 3; a
// total of 0 gives an empty list, from which the import methods create no course.
TCardinalDynArray TServiceCoursDirect::DecouperDuree(uint32_t ATotal, uint32_t APlacesParJour) {
    TCardinalDynArray r;
    // With 0 places per day the minimum below would be 0, ATotal would not go down and the loop
    // would not end. Taking 1 instead yields blocks of one place.
    if (APlacesParJour == 0) APlacesParJour = 1;
    while (ATotal > 0) {
        const uint32_t d = std::min(ATotal, APlacesParJour);
        r.append(d);
        ATotal -= d;
    }
    return r;
}

// Compaction locked for the guard's life, released (and run when free) on every exit.
class TServiceCoursDirect::TCompactageVerrouille {
public:
    // Raises the lock counter. The empty list names no course to compact, here as in the
    // destructor: the guard moves the counter, and the courses to merge are named by calls such as
    // the one that ends ModifierCoursSurDomaine.
    explicit TCompactageVerrouille(TServiceCoursDirect &AService) : FService(AService) {
        FService.VerrouillerCompactage(+1, {});
    }
    TCompactageVerrouille(const TCompactageVerrouille &) = delete;
    TCompactageVerrouille &operator=(const TCompactageVerrouille &) = delete;
    ~TCompactageVerrouille() { FService.VerrouillerCompactage(-1, {}); }

private:
    TServiceCoursDirect &FService;
};

// --- creation ---

TCardinalDynArray TServiceCoursDirect::CreerCoursSimples(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine &ADomainePotentiel, uint32_t ADuree, uint32_t ANumeroMatiere,
    std::span<const uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ANumeroCalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    std::span<const uint32_t> ASousFamilles) {
    // Creates ANombreCours identical courses still to be placed and returns their numbers in the
    // order of creation. The arguments are checked before the transaction opens; then the records,
    // their resources and their sub-families are written in one level, so that a refused resource
    // takes the new courses back with it.
    TCardinalDynArray cree;
    TOperationCours operation(*this, opcCreation);
    // Asking for no course is answered before the argument checks: with a count of 0, an empty
    // domain or a zero duration raises nothing.
    if (ANombreCours == 0) return cree;
    TBaseViVur &b = *BaseViVur();
    if (ADomainePotentiel.EstVide())
        throw EDomaineRefusePourCours(Texte(ServiceCoursDirect_RS_DomaineVide));
    if (ADuree == 0) throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_DureeNulle));
    // On domains, * is the intersection, + the union, - the difference and <= the inclusion. Here
    // the weeks of the asked frequency must meet the potential weeks: a course of A weeks whose
    // potential domain holds B weeks alone has an empty intersection and could not take place.
    if ((b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(AQuinzainesPotentielles) *
         ADomainePotentiel)
            .EstVide())
        throw EDomaineRefusePourCours(Texte(ServiceCoursDirect_RS_FrequenceIncompatible));
    if (ANumerosRessources.empty() && !AAutoriserCreationVide)
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_SansRessource));

    // A calendar of 0 means that the caller gives none. For groups, classes and class parts the
    // calendar of the first resource is taken, without looking at the others; for other kinds, or
    // without resources, it is the base's first calendar. In a base without calendars the value
    // stays 0.
    uint32_t calendrier = ANumeroCalendrier;
    if (calendrier == 0 && b.XiCalendrier->NombreArticles() > 0) {
        if (!ANumerosRessources.empty() && (AGenreRessources == TypeGenreRessource::Groupe ||
                                            AGenreRessources == TypeGenreRessource::Classe ||
                                            AGenreRessources == TypeGenreRessource::PartieDivision))
            calendrier =
                b.RequetesRessource->CalendrierDeRessource(AGenreRessources, ANumerosRessources[0]);
        else
            calendrier = b.XiCalendrier->PremierCalendrier();
    }
    // The second argument lets 0 through for the calendar, which is needed when the base has none.
    // The subject has no such allowance and must be an existing row.
    b.XiCalendrier->VerifierExistence(calendrier, true);
    b.XiMatiere->VerifierExistence(ANumeroMatiere, false);

    TypeCours c;
    b.XiCours->ValeursParDefautDe(c);
    c.StatutCours = EnseignementNormal;
    c.Parente = CoursSimple;
    // An unplaced course gets the number of places in the cycle as its place, the same value
    // DupliquerUnCours gives to an unplaced copy. With places counted from 0, this lies just
    // beyond the last place of the grid.
    c.Place = b.ParametresGrille->GetPlacesParCycle();
    c.Duree = ADuree;
    c.DomainePotentiel = ADomainePotentiel;
    c.Etat = APoser;
    c.NumeroMatiere = ANumeroMatiere;
    c.NumeroCalendrier = calendrier;
    c.StatusExportationDorvane = {};
    c.StatutExportationSTSWEB = {};
    c.CoEnseignement = false;
    c.PersonnaliseForce = false;
    c.ImpressionMonoBloc = {};
    c.ImpressionSeancesProfs = {};
    c.ChoixSemaine = {};
    // A frequency of A or B weeks is stored as SemaineQ together with a week choice: SemaineA
    // becomes SemaineQ with S1, SemaineB becomes SemaineQ with S2. The other frequencies keep
    // their value and allow both weeks. The choice must be set before the alternation is computed
    // from the record below.
    switch (AQuinzainesPotentielles) {
    case TypeGenrePeriode::SemaineA:
        c.Periode = TypeGenrePeriode::SemaineQ;
        c.ChoixSemaine.Inclure(S1);
        break;
    case TypeGenrePeriode::SemaineB:
        c.Periode = TypeGenrePeriode::SemaineQ;
        c.ChoixSemaine.Inclure(S2);
        break;
    default:
        c.Periode = AQuinzainesPotentielles;
        c.ChoixSemaine.Inclure(S1);
        c.ChoixSemaine.Inclure(S2);
        break;
    }

    // The automatic alternation, set on the record: through the property change the new
    // course would be split on its calendar's periods and joined with a like course.
    c.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(c);
    TGardeTransaction garde(OuvrirTransaction(false));
    for (int32_t i = 0; i < ANombreCours; ++i) {
        // DoCreerCours completes the record it receives, so each course starts from a fresh copy
        // of the model. With one shared record, the second creation would begin with the identity
        // left by the first. The identifier is the same for the whole series.
        TypeCours r = c;
        r.IdentifiantCours = AIdentifiantCours;
        cree.append(DoCreerCours(r));
    }
    if (!ANumerosRessources.empty()) {
        // In simulation the relations are written one by one through the base class, and the
        // exceptions they raise are turned into ERessourceRefuseeDansCours. Otherwise
        // IServiceCours adds the resources in one call and reports refusals as a list, so a
        // non-empty list has to be turned into an exception here.
        if (b.EstEnSimulation()) {
            try {
                for (uint32_t cours : cree)
                    for (uint32_t ressource : ANumerosRessources) {
                        AjouterRessourceAuCours(cours, AGenreRessources, ressource,
                                                ADomainePotentiel);
                        // The direct write adds the named resource and nothing else, so the
                        // components of a group are added by hand on the same weeks. A group made
                        // of two class parts thus gives three relations in the course.
                        if (AGenreRessources == TypeGenreRessource::Groupe)
                            for (const auto &composante :
                                 b.XiRelationGroupeComposante->ListeComposantesDuGroupe(ressource)
                                     .Items())
                                AjouterRessourceAuCours(cours, composante.Genre, composante.Numero,
                                                        ADomainePotentiel);
                    }
            } catch (const EExceptionSerialisable &) {
                throw ERessourceRefuseeDansCours(
                    Texte(ServiceCoursDirect_RS_RessourceRefuseeSimulation));
            }
        } else if (!DonnerService<IServiceCours>(b)
                        ->AjouterRessources(DateEffetNeutre(), cree, AGenreRessources,
                                            ANumerosRessources, ADomainePotentiel)
                        .isEmpty())
            throw ERessourceRefuseeDansCours(Texte(ServiceCoursDirect_RS_RessourceRefusee));
    }
    // The sub-families are checked before the update is called. An unknown number raises here,
    // inside the transaction, and the courses created above are abandoned with it.
    if (!ASousFamilles.empty()) {
        for (uint32_t f : ASousFamilles) b.XiSousFamille->VerifierExistence(f, false);
        DonnerService<IServiceRelationFamille>(b)->MettreAJourSousFamillesElements(
            FAM_Cours, cree, ASousFamilles, {}, OOT_ContinuerSiErreur);
    }
    garde.Valider();
    return cree;
}

TCardinalDynArray TServiceCoursDirect::CreerCoursSimplesAvecPPs(uint32_t ANumeroMatiere,
                                                                uint32_t ADuree,
                                                                const TypeDomaine &ADomaine,
                                                                std::span<const uint32_t> AClasses,
                                                                uint32_t ANumeroCalendrier) {
    // Makes one course for each class that has at least one head teacher, with the class and all
    // of its head teachers. One transaction covers the list: a refusal for the third class also
    // takes back the courses of the first two.
    if (AClasses.empty()) throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_PPsVide));
    TBaseViVur &b = *BaseViVur();
    TCardinalDynArray r;
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t classe : AClasses) {
        const TCardinalDynArray pps = b.XiRelationClassePP->ProfesseursPrincipauxDeClasse(classe);
        // A class without head teachers is passed over in silence. Three classes of which one has
        // none give two numbers, so the result cannot be matched with AClasses by position.
        if (pps.isEmpty()) continue;
        const uint32_t seule[] = {classe};
        const TCardinalDynArray c =
            CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, ADomaine, ADuree, ANumeroMatiere,
                              seule, TypeGenreRessource::Classe, ANumeroCalendrier, false, 0, {});
        if (c.isEmpty()) throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PPsCreationRefusee));
        // CreerCoursSimples accepts resources of one kind, the class in this case, so the teachers
        // come in a second step. They are added over the domain used for the creation.
        if (!DonnerService<IServiceCours>(b)
                 ->AjouterRessources(DateEffetNeutre(), c, TypeGenreRessource::Professeur, pps,
                                     ADomaine)
                 .isEmpty())
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PPsAjoutRefuse));
        r += c;
    }
    garde.Valider();
    return r;
}

// Writes one relation starting from the table's default values, so that fields not set here keep a
// defined content. The inherited write checks the references; a refusal reaches the caller as an
// exception and not as a code.
void TServiceCoursDirect::AjouterRessourceAuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                  uint32_t ARessource, TypeDomaine ADomaine) {
    TypeRelationCoursRessource r = BaseViVur()->XiRelationCoursRessource->Defaut();
    r.NumeroCours = ACours;
    r.NumeroRessource = ARessource;
    r.GenreRessource = AGenre;
    r.DomaineRelation = ADomaine;
    DoCreerRelationCoursRessource(r);
}

// Keeps the past of a course before it is changed, so it has to run before the new values are
// written. CreerFils, ModifierCoursSurDomaine and ModifierMatiere read the record after this call,
// because a copy read earlier could write back fields that changed in between.
void TServiceCoursDirect::AppliquerDateEffet(uint32_t ACours, const TypeDateEffet &ADateEffet) {
    // A date of effect over the whole year keeps nothing of the past.
    if (ADateEffet.EstAnnuel()) return;
    HistoriserStd(ACours, ADateEffet);
}

uint32_t TServiceCoursDirect::CreerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursPere,
                                        TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                        uint32_t ADuree, uint32_t ANumeroMatiere,
                                        uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                        const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    // Adds a child to a course and turns that course into a father if it was not one yet. Zero has
    // a meaning in several arguments: duration 0 runs to the father's end, and subject,
    // alternation or weighting 0 takes the father's value, with the alternation recomputed when
    // frequency or weeks differ.
    TypeCours pere = LireCoursExistant(ANumeroCoursPere);
    b.XiMatiere->VerifierExistence(ANumeroMatiere, true);
    b.XiAlternance->VerifierExistence(ANumeroAlternance, true);
    b.XiPonderation->VerifierExistence(ANumeroPonderation, true);
    // The hierarchy has two levels: a course is simple, a father or a child, and a child cannot
    // become a father.
    if (pere.Parente == CoursFils) throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_FilsDeFils));
    // The place is relative to the father's start and must lie inside it. This test also keeps the
    // unsigned subtraction below from wrapping round. In a father of duration 4, places 0 to 3 are
    // accepted.
    if (APlaceRelative >= pere.Duree)
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_FilsApresFin));
    // In a father of duration 4, relative place 1 with duration 0 gives 3 and ends exactly with
    // the father. Relative place 1 with duration 4 would end at 5 and is refused by the next test.
    const uint32_t duree = ADuree == 0 ? pere.Duree - APlaceRelative : ADuree;
    if (APlaceRelative + duree > pere.Duree)
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_FilsFinitApres));
    // A fortnight child whose week is chosen at placement cannot sit in an every-week father
    // whose weeks are fixed for both fortnights.
    if (AQuinzaine == TypeGenrePeriode::SemaineQ && pere.Periode == TypeGenrePeriode::SemaineAB)
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_FilsQDansAB));
    AppliquerDateEffet(ANumeroCoursPere, ADateEffet);
    TGardeTransaction garde(OuvrirTransaction(false));
    TOperationCours operation(*this, opcCreation);
    // Read again after the date of effect has been applied. From here on the father is both
    // modified and used as the model of the child, so its present content is needed.
    pere = LireCoursExistant(ANumeroCoursPere);
    const bool devientPere = pere.Parente != CoursPere;
    // The first child changes the nature of the course: it becomes a father with personalised
    // distribution, and its rows in the table of courses obstructing a session are deleted. For
    // later children the course is already a father and the whole block is skipped.
    if (devientPere) {
        pere.Parente = CoursPere;
        pere.ModeRepartition = TypeModeRepartition::Personnalise;
        pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
        DoModifierCours(ANumeroCoursPere, pere);
        const TCardinalDynArray genants =
            b.XiCoursGenantSession->CoursGenantsDuCours(ANumeroCoursPere);
        if (!genants.isEmpty())
            DonnerService<IServiceCoursGenantSession>(b)->SupprimerTableau(genants,
                                                                           OOT_AnnulerSiErreur);
    }
    // The child begins as a copy of the father, so resources apart, whatever is not reset below is
    // inherited. Ident and IdentifiantCours go back to 0 because keeping them would give the child
    // the identity of its father.
    TypeCours fils = pere;
    fils.Ident = 0;
    // A child's record holds its place counted from the father's start, not from the start of the
    // cycle. CoursFilsEnSimples has to convert it when it cuts the link.
    fils.Place = APlaceRelative;
    fils.Duree = duree;
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = ANumeroCoursPere;
    fils.Periode = AQuinzaine;
    fils.ModeRepartition = {};
    fils.ModeRepartitionReel = {};
    fils.IdentifiantCours = 0;
    fils.EstExtrait = false;
    if (ANumeroMatiere) fils.NumeroMatiere = ANumeroMatiere;
    if (ANumeroAlternance) fils.NumeroAlternance = ANumeroAlternance;
    if (ANumeroPonderation) fils.NumeroPonderation = ANumeroPonderation;
    // Both domains are narrowed to the asked weeks. For a father on weeks 1 to 10 and a request
    // for weeks 5 to 20, the child holds weeks 5 to 10.
    fils.DomaineCours = fils.DomaineCours * ADomaine;
    fils.DomainePotentiel = fils.DomainePotentiel * ADomaine;
    // An alternation given by the caller stands as it is. Without one, the father's remains right
    // as long as frequency and weeks are the same; otherwise it is computed from the child's
    // record, which is why period and domains are set first.
    if (ANumeroAlternance == 0 &&
        (fils.Periode != pere.Periode || fils.DomainePotentiel != pere.DomainePotentiel))
        fils.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(fils);
    const uint32_t n = DoCreerCours(fils);
    // Only the first child receives the father's week arrangements; there are some only
    // when the father is cancelled or replaced on some weeks.
    if (devientPere &&
        (!b.XiAnnulationCours->AnnulationsDuCours(ANumeroCoursPere).isEmpty() ||
         !b.XiRelationCoursSubstitut->RelationsDuCoursNormal(ANumeroCoursPere).isEmpty()))
        DonnerService<IServiceSubstitutDirect>(b)->TransfererAmenagementsCours(
            ANumeroCoursPere, n, DomainePlein, cTransfertPereVers1erFils);
    garde.Valider();
    return n;
}

uint32_t TServiceCoursDirect::ChercherOuCreerPartiePermanence(TypeDomaine ADomaine, TDateTime ADate,
                                                              const TypeEnsembleCardinal &AEleves,
                                                              uint32_t AClasse, bool &ACree) {
    // Finds a class part that holds exactly the wanted pupils in the permanence partition of the
    // class, or creates one, then assigns the pupils to it. ACree tells the two cases apart for
    // the caller, who reports the newly created parts.
    TBaseViVur &b = *BaseViVur();
    ACree = false;
    uint32_t partition = 0;
    DonnerService<IServicePartition>(b)->ChercherouCreerPermanence(AClasse, partition);
    uint32_t partie = 0;
    int32_t plusGrand = 0;
    for (uint32_t p : b.XiPartieDeClasse->PartiesDeLaPartition(partition)) {
        // A part linked to others is not considered for reuse. Its name is still read further
        // down, because its number is taken and must not be given again.
        if (b.XiRelationPartiesDeClasse->PartiesLiees(p).isEmpty()) {
            TypeEnsembleCardinal eleves;
            for (uint32_t e : b.RequetesEleve->ElevesDePartieSurDomaineALaDate(
                     p, ADomaine, ADate, GAEV_SansImportance, false))
                eleves.Add(e);
            // The sets must be equal; containing the pupils is not enough. A part with pupils 1, 2
            // and 3 does not serve a request for 1 and 2, since pupil 3 would be drawn into the
            // course.
            if (eleves == AEleves) {
                partie = p;
                break;
            }
        }
        // Looks for the highest number among the names. From "Permanence_2" and "Permanence_5" the
        // maximum is 5 and a new part is called "Permanence_6". A name that does not end in a
        // number converts to 0 and has no influence. Leaving the loop early on a match is
        // harmless, as no name is then needed.
        const QString nom = b.XiPartieDeClasse->GetExistant(p).Nom;
        plusGrand = std::max(plusGrand, nom.mid(nom.lastIndexOf(QLatin1Char('_')) + 1).toInt());
    }
    // The last date of the year set here serves a new part. For a reused part, both bounds are
    // replaced below.
    TDateTime debut = ADate, fin = b.ParametresAnnee->GetDerniereDate();
    if (partie == 0) {
        DonnerService<IServicePartieDeClasse>(b)->CreerParGenerationAuto(
            Format(Texte(ServiceCoursDirect_RS_NomPartiePermanence), {plusGrand + 1}), AClasse,
            partition, GAPPermanence, 0, partie);
        ACree = true;
        // A new part holds its pupils all year.
        debut = b.ParametresAnnee->GetPremiereDate();
    } else {
        // A reused part receives the pupils within the weeks of the domain, and not before ADate.
        // If the domain starts on the first of a month and ADate is the tenth, the assignment
        // starts on the tenth and runs to the last date of the domain.
        TDateTime premiere = 0, derniere = 0;
        b.RequetesDatesCycles->BornesDuDomaine(ADomaine, premiere, derniere);
        debut = std::max(ADate, premiere);
        fin = derniere;
    }
    TypeOptionsChangementRessourcesDEleve options;
    options.Inclure(OCRE_AccepterAjoutPartielDansLaClasse);
    const TCardinalDynArray eleves = AEleves.Items();
    DonnerService<IServiceGestionRessourcesDeleve>(b)->AffecterTableauDEleveALaPartieEntreLesDates(
        eleves, partie, debut, fin, options, OOT_AnnulerSiErreur);
    return partie;
}

uint32_t TServiceCoursDirect::CreerCoursDePermanenceAvecPlacement(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
    TypeGenrePeriode APeriode, const TypeDomaine &ADomaine,
    std::span<const uint32_t> AClassesEntieres, std::span<const uint32_t> AClassesPartielles,
    std::span<const uint32_t> APartiesDeClasse, std::span<const uint32_t> AEleves,
    uint32_t ANumeroCalendrier, bool AForcerPlacement, TCardinalDynArray &APartiesPermanencesCreees,
    TypeResultatPlacement &AResultatPlacement) {
    // Builds a permanence course in four stages: the class parts for the chosen pupils, the course
    // with its resources, the search for obstacles at the wanted place, and the placement. One
    // transaction holds them together, so that a refused placement leaves neither a course nor new
    // parts in the base. A refusal gives 0, with the reason in AResultatPlacement.
    TBaseViVur &b = *BaseViVur();
    APartiesPermanencesCreees.clear();
    AResultatPlacement.Clear();
    // The asked weeks are first put through the periods of the calendar. Everything that follows,
    // from the pupils to the placement, works with this domain and no longer with ADomaine.
    const TypeDomaine domaine =
        b.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, ANumeroCalendrier);
    if (domaine.EstVide())
        throw EDomaineRefusePourCours(Texte(ServiceCoursDirect_RS_PermanenceDomaineVide));
    TGardeTransaction garde(OuvrirTransaction(false));
    TDateTime premiere = 0, derniere = 0;
    b.RequetesDatesCycles->BornesDuDomaine(domaine, premiere, derniere);
    // Pupils are looked up at the later of two dates: the first date of the domain and the start
    // of the date of effect. Memberships that lie before the change takes effect therefore play no
    // part.
    const TDateTime date = std::max(premiere, ADateEffet.DebutDateEffet);

    // Gathered in a set, so that a part given by the caller and found again through a partial
    // class is added to the course once.
    TypeEnsembleCardinal parties;
    for (uint32_t p : APartiesDeClasse) parties.Add(p);
    TypeEnsembleCardinal choisis;
    for (uint32_t e : AEleves) choisis.Add(e);
    // For a class taken in part, the pupils kept are those who belong to it on these weeks and are
    // also in AEleves. If pupils 1, 2 and 9 are chosen and the class has 1 to 5, the part is made
    // for 1 and 2.
    for (uint32_t classe : AClassesPartielles) {
        TypeEnsembleCardinal eleves;
        for (uint32_t e : b.RequetesEleve->ElevesDeClasseSurDomaine(classe, domaine))
            if (choisis.Contains(e)) eleves.Add(e);
        // A class with none of the chosen pupils needs no part. Going on would look for, or
        // create, a part with an empty set of pupils.
        if (eleves.IsEmpty()) continue;
        bool cree = false;
        const uint32_t p = ChercherOuCreerPartiePermanence(domaine, date, eleves, classe, cree);
        if (cree) APartiesPermanencesCreees.append(p);
        parties.Add(p);
    }

    // A creation accepts one kind of resource. Whole classes go first when there are some, and the
    // parts are added in a second call; without classes, the parts are the resources of the
    // creation. With neither, CreerCoursSimples raises, because an empty creation is not allowed
    // here.
    const bool parClasses = !AClassesEntieres.empty();
    TypeEnsembleCardinal classes;
    for (uint32_t c : AClassesEntieres) classes.Add(c);
    const TCardinalDynArray ressources = parClasses ? classes.Items() : parties.Items();
    const TCardinalDynArray cree = CreerCoursSimples(
        1, APeriode, domaine, ADuree, ANumeroMatiere, ressources,
        parClasses ? TypeGenreRessource::Classe : TypeGenreRessource::PartieDivision,
        ANumeroCalendrier, false, 0, {});
    if (cree.isEmpty() || cree.first() == 0) return 0;
    const uint32_t cours = cree.first();
    ModifierEstPermanence(cree, true);
    if (parClasses && !parties.IsEmpty())
        DonnerService<IServiceCours>(b)->AjouterRessources(
            ADateEffet, cree, TypeGenreRessource::PartieDivision, parties.Items(), domaine);
    // Locked courses may be moved out of the way in both cases. Historical ones may be moved only
    // when the caller forces the placement.
    TypeOptionsPlacementCours options;
    options.Inclure(cAutoriserFairePlaceVerrouilles);
    if (AForcerPlacement) options.Inclure(cAutoriserFairePlaceHistorique);

    // Forcing moves history and substitute courses only: it needs one of them in the way.
    TAnalyseurSuperposition analyseur(b, ADateEffet, cAnalyseAvecSubstitutsTavAnnuel,
                                      cAnnulationsModeNormal);
    // The obstacles are looked for before the course is placed, with the very place, duration,
    // frequency and weeks that Placer receives below, so that the answer applies to the placement
    // attempted.
    const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(
        cours, TypePlaceEtDuree::Create(APlace, ADuree, APeriode, domaine), {});
    const TypeObstaclesSuperposition historiquesEtSubstituts{
        rasGenantsSimplesDontHistoriques,
        rasGenantsSimplesDontSubstituts,
        rasGenantsSimplesDontHistoriquesVerrouilles,
        rasGenantsSimplesDontHistoriquesNonVerrouilles,
        rasGenantsSimplesDontSubstitutsVerrouilles,
        rasGenantsSimplesDontSubstitutsNonVerrouilles};
    // Without forcing, a single obstacle of whatever kind raises. With forcing, the obstacles must
    // include at least one historical or substitute course: an empty slot raises too, as does a
    // slot taken by ordinary courses alone. When one of the listed kinds is present, the decision
    // passes to Placer.
    if (AForcerPlacement ? (obstacles * historiquesEtSubstituts).EstVide() : !obstacles.EstVide())
        throw EPlacementCours(obstacles);

    AResultatPlacement.ConditionsBloquantes =
        DonnerService<IServicePlacementCoursDirect>(b)->Placer(
            ADateEffet, cours, APlace, APeriode, ADuree, domaine, TypeDomaine(), options,
            AResultatPlacement.CousinsGenants, AResultatPlacement.NumeroFractionne,
            AResultatPlacement.Refus);
    // Leaving without Valider undoes the course and the parts made for it, while the refusal
    // details stay in AResultatPlacement for the caller.
    if (AResultatPlacement.EstUnRefus()) return 0;
    garde.Valider();
    return cours;
}

uint32_t TServiceCoursDirect::CreerCoursImport(uint32_t ADuree, uint32_t ANumeroMatiere,
                                               std::span<const uint32_t> AClasses,
                                               const QString &ARefus) {
    // The common creation of both imports: one course on the full domain, on A and B weeks, with
    // the calendar left to be deduced from the first class. Creation without resources is allowed,
    // because a course may be imported with teachers and no class, and the teachers are added
    // later.
    const TCardinalDynArray c =
        CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, DomainePlein, ADuree, ANumeroMatiere,
                          AClasses, TypeGenreRessource::Classe, 0, true, 0, {});
    if (c.isEmpty()) throw EEtapeRefusee(ARefus);
    return c.first();
}

void TServiceCoursDirect::NommerGroupeImport(std::span<const uint32_t> ACours, uint32_t AProf,
                                             const QString &ANomGroupeGEP) {
    // Writes the group name on the relation between the teacher and each listed course. A course
    // without this teacher gives relation number 0 and is left out. The precision set names the
    // group name as the field to change, which is why the other values passed are 0 and the weekly
    // detail is untouched.
    TBaseViVur &b = *BaseViVur();
    TypePrecisionsRelation precisions;
    precisions.Inclure(cccNomGroupeRelation);
    for (uint32_t c : ACours)
        if (const uint32_t r = b.XiRelationCoursRessource->NumeroRelationCoursRessource(
                c, TypeGenreRessource::Professeur, AProf))
            DonnerService<IServiceRessourceCoursDirect>(b)->ModifierPrecisionDeRelation(
                r, precisions, 0, 0, 0, ANomGroupeGEP);
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportCoenseignement(
    uint32_t ADureeAGenerer, uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClasses,
    std::span<const uint32_t> AProfs, std::span<const uint32_t> AMatieresPrecisees,
    uint32_t ANumeroModalite, const QString &ANomGroupeGEP) {
    // Imports lessons taught jointly: each course made receives the full list of teachers. The
    // order matters, because ModifierCoEnseignement asks whether co-teaching is possible in the
    // course as it stands; the teachers must be attached by then.
    if (AClasses.empty() && AProfs.empty())
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_ImportCoVide));
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    TCardinalDynArray cree;
    // A total of 10 on a grid of 4 places per day becomes three courses of 4, 4 and 2, all with
    // the same classes and subject.
    for (uint32_t d : DecouperDuree(ADureeAGenerer, b.ParametresGrille->GetPlacesParJour()))
        cree.append(CreerCoursImport(d, ANumeroMatiereGenerique, AClasses,
                                     Texte(ServiceCoursDirect_RS_ImportCoCreation)));
    // The teachers are added to all blocks in one call. A refusal for one of them raises and
    // abandons the blocks together, so an import cannot end with half of its teachers.
    if (!AProfs.empty() && !cree.isEmpty() &&
        !DonnerService<IServiceCours>(b)
             ->AjouterRessources(DateEffetNeutre(), cree, TypeGenreRessource::Professeur, AProfs,
                                 DomainePlein)
             .isEmpty())
        throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_ImportCoProfs));
    if (!ModifierModalite(cree, DomainePlein, ANumeroModalite).isEmpty())
        throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_ImportCoModalite));
    // Among the teachers it is the first one whose relation carries the group name; the relations
    // of the others stay without it.
    if (!ANomGroupeGEP.isEmpty() && !AProfs.empty())
        NommerGroupeImport(cree, AProfs[0], ANomGroupeGEP);
    // Named subjects leave co-teaching off; the subjects themselves are not used.
    if (AMatieresPrecisees.empty())
        ModifierCoEnseignement(DateEffetNeutre(), cree, DomainePlein, true);
    garde.Valider();
    return cree;
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportNonCoenseignement(
    uint32_t ANumeroMatiere, std::span<const uint32_t> AClasses, std::span<const uint32_t> AProfs,
    std::span<const uint32_t> ADurees, uint32_t ANumeroModalite, const QString &ANomGroupeGEP) {
    // Without teachers the first duration is read: an empty list has none to give.
    if (ADurees.size() < std::max<size_t>(AProfs.size(), 1))
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_ImportNonCoTropDeProfs));
    if (AClasses.empty() && AProfs.empty())
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_ImportNonCoVide));
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    TCardinalDynArray cree;
    // Runs once per teacher, and once when there is none, reading the first duration. AProfs and
    // ADurees are walked with the same index. With durations 3 and 5 and 4 places per day, the
    // first teacher gets one course of 3 and the second gets two, of 4 and 1.
    for (size_t i = 0; i < std::max<size_t>(AProfs.size(), 1); ++i)
        for (uint32_t d : DecouperDuree(ADurees[i], b.ParametresGrille->GetPlacesParJour())) {
            const uint32_t c = CreerCoursImport(d, ANumeroMatiere, AClasses,
                                                Texte(ServiceCoursDirect_RS_ImportNonCoCreation));
            cree.append(c);
            // Without teachers the course is finished here. Going on would read AProfs at position
            // 0 of an empty list.
            if (AProfs.empty()) continue;
            const uint32_t un[] = {c};
            if (!DonnerService<IServiceCours>(b)
                     ->AjouterRessources(DateEffetNeutre(), un, TypeGenreRessource::Professeur,
                                         AProfs.subspan(i, 1), DomainePlein)
                     .isEmpty())
                throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_ImportNonCoProf));
            if (!ANomGroupeGEP.isEmpty()) NommerGroupeImport(un, AProfs[i], ANomGroupeGEP);
        }
    // The modality is set once, over the courses of all teachers together. A refusal here takes
    // back the whole import.
    if (!ModifierModalite(cree, DomainePlein, ANumeroModalite).isEmpty())
        throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_ImportNonCoModalite));
    garde.Valider();
    return cree;
}

// --- deletion ---

TypeRefusMultiple TServiceCoursDirect::Supprimer(const TypeDateEffet &ADateEffet,
                                                 std::span<const uint32_t> AListeCours,
                                                 const TypeOptionsSuppressionCours &AOptions) {
    // Deletes the listed courses and returns the refusals by position. By default the refused
    // courses stay and the others go. With cRaiseSiErreur a single refusal raises before the
    // validation, and the whole list stays in place.
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    // Declared before the transaction guard, the lock is destroyed after it: compaction stays held
    // until the transaction level is closed, on an exception as well.
    const TCompactageVerrouille verrou(*this);
    TGardeTransaction garde(OuvrirTransaction(false));
    for (size_t i = 0; i < AListeCours.size(); ++i)
        SupprimerUnCours(ADateEffet, AListeCours[i], uint32_t(i), AOptions, refus);
    if (!refus.isEmpty() && AOptions.Contient(cRaiseSiErreur))
        throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_SuppressionRefusee));
    garde.Valider();
    return refus;
}

void TServiceCoursDirect::SupprimerUnCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                           uint32_t AIndice,
                                           const TypeOptionsSuppressionCours &AOptions,
                                           TypeRefusMultiple &ARefus) {
    // Takes one course out in a fixed order: checks, history, unplacing, children, dependants and
    // finally the row. It works in its own transaction level. A refusal is reported at AIndice and
    // undoes this course's steps, while the caller goes on with the next course.
    TBaseViVur &b = *BaseViVur();
    TypeCours c;
    if (!TrouverCours(ACours, c)) {
        AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, AIndice);
        return;
    }
    // Impose is the locked state of a placed course. A lock is a refusal unless the option lifts
    // it, as compaction and the removal of emptied fathers do.
    if (c.Etat == Impose && !AOptions.Contient(cAutoriserSuppressionVerrouilles)) {
        AjouterRefus(ARefus, CODE_REFUS_COURS_VERROUILLE, AIndice);
        return;
    }
    // A course refused at a later step is left as it was: its level goes back.
    TGardeTransaction niveau(OuvrirTransaction(false));
    try {
        // Copied now, since the steps below may change the stored record and the weeks of the
        // course as it was are needed for its class notebooks and attendance.
        const TypeDomaine potentiel = c.DomainePotentiel;
        // Called twice on purpose: before the unplacing for a placed normal course, and again
        // before the row is deleted, which covers the other courses. When the first call has
        // detached everything, the second finds no notebook and returns at once.
        const auto detacherCDT = [&] {
            if (b.XiCahierDeTexte->NumerosDuCours(ACours).isEmpty()) return;
            TCardinalDynArray detaches;
            DonnerService<IServiceCahierDeTexte>(b)->DetacherCDTsDuCours(ACours, potentiel,
                                                                         detaches);
        };
        if (c.StatutCours == EnseignementNormal) {
            // A course waiting or in failure occupies no place and has nothing to unplace. For a
            // placed one the past is kept first, while its place is still known.
            if (c.Etat == Impose || c.Etat == Pose) {
                AppliquerDateEffet(ACours, ADateEffet);
                detacherCDT();
                // Whether a locked course may go was settled at the top of the method, so the
                // unplacing is told to pass over locks. Children and courses that cannot be split
                // are included, because the whole course is about to disappear.
                TypeOptionsDeposeCours options;
                options.Inclure(cAutoriserDeposeVerrouilles);
                options.Inclure(cAutoriserDeposeFils);
                options.Inclure(cEtendreDeposeCoursNonFractionnable);
                if (AOptions.Contient(cSupprimerAussiSurDomaineCloture))
                    options.Inclure(cAutoriserDeposeCloture);
                if (AOptions.Contient(cConserverSubstituts))
                    options.Inclure(cSubstitutsGarantisViables);
                const uint32_t un[] = {ACours};
                const TypeRefusMultiple depose =
                    DonnerService<IServiceCours>(b)->Deposer(ADateEffet, un, DomainePlein, options);
                // Deposer received a list of one course, so its own positions would be 0. The
                // codes are reported again at AIndice: for the fourth course of the caller's list,
                // that is position 3.
                if (!depose.isEmpty()) {
                    for (const TypeRefusIndices &r : depose)
                        AjouterRefus(ARefus, r.CodeRefus, AIndice);
                    niveau.Annuler();
                    return;
                }
            }
            // Children go before their father, so that none is left pointing to a deleted row.
            // They were not listed by the user, hence the permission for locked ones; raising is
            // switched off so that a refusal comes back as a list and can undo this level in the
            // normal way.
            if (c.Parente == CoursPere) {
                TypeOptionsSuppressionCours options = AOptions;
                options.Inclure(cAutoriserSuppressionVerrouilles);
                options.Exclure(cRaiseSiErreur);
                const TCardinalDynArray fils = b.XiCours->CoursFilsDe(ACours);
                const TypeRefusMultiple refusFils = Supprimer(ADateEffet, fils, options);
                if (!refusFils.isEmpty()) {
                    for (const TypeRefusIndices &r : refusFils) ARefus.append(r);
                    niveau.Annuler();
                    return;
                }
            }
        }
        // Deleting a historical course also removes the week arrangements made through it. During
        // compaction the course is being merged into another one, and this step is left out.
        if (c.StatutCours == EnseignementHistorique && !AOptions.Contient(cPourCompactage))
            DonnerService<IServiceSubstitut>(b)->SupprimerAmenagementsAuCycle(
                ACours, false, false, false, false, DomainePlein);
        // From here on each kind of dependant is removed or detached through its own service,
        // after a look at whether there is one. The tests spare a service call for a course
        // without memos, families or modification.
        if (!ReferencantsDansTable(*b.XiCours, ACours, *b.XiMemoCours).isEmpty())
            DonnerService<IServiceMemoCours>(b)->SupprimerDeCours(ACours);
        const TCardinalDynArray familles =
            b.XiRelationFamille->RelationsDeElement(ACours, FAM_Cours);
        if (!familles.isEmpty())
            DonnerService<IServiceRelationFamille>(b)->SupprimerTableau(familles,
                                                                        OOT_AnnulerSiErreur);
        detacherCDT();
        if (const uint32_t m = b.XiModificationCours->ModificationDuCours(ACours))
            DonnerService<IServiceModificationCours>(b)->Supprimer(m);
        // Attendance records are not deleted with the course: they are transferred to course
        // number 0 over the weeks of the course.
        TCardinalDynArray presences;
        b.XiPresenceEleve->PresencesDuCours(presences, ACours);
        if (!presences.isEmpty())
            DonnerService<IServicePresenceEleve>(b)->TransfererCoursSurLeDomaine(ACours, 0,
                                                                                 potentiel);
        // The row goes last, because the services called above still find their records through
        // its number.
        DoSupprimerCours(ACours);
        niveau.Valider();
    } catch (const EExceptionSerialisable &) {
        // A service that refuses a step refuses this course only.
        niveau.Annuler();
        AjouterRefus(ARefus, CODE_REFUS_OPERATION_COMPOSANTE, AIndice);
    }
}

TypeRefusMultiple TServiceCoursDirect::SupprimerSurDomaine(const TypeDateEffet &ADateEffet,
                                                           std::span<const uint32_t> AListeCours,
                                                           const TypeDomaine &ADomaine) {
    // Deletes the listed courses on the given weeks and leaves them on the others. Splitting comes
    // first: a course on weeks 1 to 10 with a request for 1 to 4 keeps its number on weeks 1 to 4,
    // which are then deleted, while the course created by the split carries on with weeks 5 to 10.
    TypeRefusMultiple refus;
    TOperationCours operation(*this, opcDomaine);
    const TCompactageVerrouille verrou(*this);
    TGardeTransaction garde(OuvrirTransaction(false));
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t c = AListeCours[i];
        if (!CoursExiste(c)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        // The split is asked of the father, because a family is split as a whole; the deletion
        // afterwards applies to the listed course itself. The number of the course created is not
        // needed here.
        uint32_t cree = 0;
        if (!Fractionner(BaseViVur()->XiCours->GetNumeroCoursPere(c), ADomaine, cModeManuel, true,
                         false, cree)
                 .EstVide()) {
            AjouterRefus(refus, CODE_REFUS_FRACTIONNEMENT, uint32_t(i));
            continue;
        }
        const uint32_t un[] = {c};
        for (const TypeRefusIndices &r : Supprimer(ADateEffet, un, {})) refus.append(r);
    }
    garde.Valider();
    return refus;
}

// --- splitting ---

TypeRefus TServiceCoursDirect::Fractionner(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                           TypeModeAuto AModeAutomatique,
                                           bool AAutoriserFractionnementAvecDepose,
                                           bool AFilsAuSeinDePere, uint32_t &ANumeroCree) {
    // Splits a course so that ANumeroCours keeps the asked weeks and the new course ANumeroCree
    // takes the rest. The result holds the reasons of a refusal and is empty on success.
    // ANumeroCree is 0 when no course was created, including the call with the full domain, which
    // leaves nothing to separate.
    ANumeroCree = 0;
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = LireCoursExistant(ANumeroCours);
    if (ADomaine == DomainePlein) return {};
    // When the calendar has closed weeks, they are taken out of the asked domain, together with
    // the weeks that lie outside the year. With no closed week, the domain is used as it is. If
    // week 8 is closed, a request for weeks 5 to 10 becomes 5 to 7 plus 9 and 10.
    TypeDomaine exclus = b.RequetesDomaines->DomaineClotureCalendrier(c.NumeroCalendrier);
    if (!exclus.EstVide()) exclus = exclus + (DomainePlein - b.RequetesDomaines->DomaineAnnee());
    const TypeDomaine d = ADomaine - exclus;
    // For a normal course the domain must already agree with the periods of its calendar, which is
    // the case when DomaineDePeriodesCalendrier gives it back unchanged. Callers therefore pass
    // their weeks through that method first. Other kinds of courses may be split on freely chosen
    // weeks.
    if (c.StatutCours == EnseignementNormal &&
        b.RequetesDomaines->DomaineDePeriodesCalendrier(d, c.NumeroCalendrier) != d)
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_DomaineIncomplet));
    TGardeTransaction garde(OuvrirTransaction(false));
    const TypeRefus refus = FractionnerCoursSurDomaine(b, ANumeroCours, d, AModeAutomatique,
                                                       AAutoriserFractionnementAvecDepose,
                                                       AFilsAuSeinDePere, ANumeroCree);
    // A refusal returns before the validation and undoes what the split had begun. The number is
    // put back to 0 since it could name a course that no longer exists.
    if (!refus.EstVide()) {
        ANumeroCree = 0;
        return refus;
    }
    garde.Valider();
    return refus;
}

TCardinalDynArray
TServiceCoursDirect::FractionnerPlusieursCours(std::span<const uint32_t> ATableauCours,
                                               const TypeDomaine &ADomaine,
                                               bool AAutoriserFractionnementAvecDepose) {
    TBaseViVur &b = *BaseViVur();
    // The result has one entry per listed course, set to 0 from the start. A missing course or a
    // refused split keeps that 0, so positions stay aligned with ATableauCours: for three courses
    // of which the second is refused, the middle entry is 0.
    TCardinalDynArray r(qsizetype(ATableauCours.size()), 0);
    TGardeTransaction garde(OuvrirTransaction(false));
    for (size_t i = 0; i < ATableauCours.size(); ++i) {
        const uint32_t c = ATableauCours[i];
        if (!CoursExiste(c)) continue;
        // The same weeks may fall differently on the periods of two calendars. The domain is
        // therefore adapted for each course, which is what Fractionner requires of a normal
        // course.
        const TypeDomaine d = b.RequetesDomaines->DomaineDePeriodesCalendrier(
            ADomaine, b.XiCours->GetNumeroCalendrier(c));
        uint32_t cree = 0;
        if (Fractionner(c, d, cModeManuel, AAutoriserFractionnementAvecDepose, false, cree)
                .EstVide())
            r[qsizetype(i)] = cree;
    }
    garde.Valider();
    return r;
}

TypeRefusMultiple
TServiceCoursDirect::CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                        TCardinalDynArray &ACoursSimplesFinaux) {
    // Dissolves fathers: their children become simple courses and the father is deleted. Each
    // father has a transaction level of its own. A missing course or one that is not a father is
    // reported and passed over, while a father whose deletion is refused raises and its children
    // are put back under it.
    TBaseViVur &b = *BaseViVur();
    TypeRefusMultiple refus;
    ACoursSimplesFinaux.clear();
    TOperationCours operation(*this, opcFilsEnSimple);
    const TCompactageVerrouille verrou(*this);
    for (size_t i = 0; i < AListeCoursPeres.size(); ++i) {
        const uint32_t f = AListeCoursPeres[i];
        TypeCours pere;
        if (!TrouverCours(f, pere)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        if (pere.Parente != CoursPere) {
            AjouterRefus(refus, CODE_REFUS_COURS_NON_PERE, uint32_t(i));
            continue;
        }
        TGardeTransaction garde(OuvrirTransaction(false));
        for (uint32_t c : b.XiCours->CoursFilsDe(f)) {
            TypeCours fils = LireCoursExistant(c);
            // The record of a child holds a place relative to its father. GetPlace is therefore
            // asked while the link still exists: for a father at 20 and a child at relative place
            // 2, the simple course must stand at 22.
            fils.Place = b.XiCours->GetPlace(c);
            fils.Parente = CoursSimple;
            fils.NumeroCoursPere = 0;
            // What the father answered for is settled on the child itself: the soft lock is
            // copied, and co-teaching is worked out again from the resources of the child over its
            // own weeks.
            fils.VerrouSouple = pere.VerrouSouple;
            fils.CoEnseignement = b.XiRelationCoursRessource->EstRessourcePartageeEnCoEnseignement(
                c, fils.DomainePotentiel);
            // A child that is not placed and does not run on both weeks gets SemaineQ, so that the
            // week is chosen at placement. A placed child keeps the frequency with which it
            // occupies the grid.
            if ((fils.Etat == EnEchec || fils.Etat == APoser) &&
                fils.Periode != TypeGenrePeriode::SemaineAB)
                fils.Periode = TypeGenrePeriode::SemaineQ;
            DoModifierCours(c, fils);
            ACoursSimplesFinaux.append(c);
            ViderNomGroupeHorsGEP(c);
        }
        // By now the children are simple courses. This order is essential, since Supprimer deletes
        // whatever children a father still has. The options let the deletion through for a locked
        // father and for closed weeks, because the father is an empty shell at this point.
        TypeOptionsSuppressionCours options;
        options.Inclure(cAutoriserSuppressionVerrouilles);
        options.Inclure(cSupprimerAussiSurDomaineCloture);
        const uint32_t un[] = {f};
        if (!Supprimer(DateEffetNeutre(), un, options).isEmpty())
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PereRefuse));
        garde.Valider();
    }
    return refus;
}

// --- roll call ---

void TServiceCoursDirect::AjouterAppel(uint32_t ANumeroCours, const TypeDomaine &ADomaineAppel,
                                       const TypeDomaine &ADomaineAppelSaisieProf) {
    // Roll-call weeks are added to the stored ones and none is taken away. With weeks 1 and 2
    // stored and week 3 given, the record holds 1 to 3. The weeks entered by the course's own
    // teacher are kept in a second domain, extended in the same way.
    TypeCours c = LireCoursExistant(ANumeroCours);
    c.DomaineAppel = c.DomaineAppel + ADomaineAppel;
    c.DomaineAppelSaisieProprietaire = c.DomaineAppelSaisieProprietaire + ADomaineAppelSaisieProf;
    DoModifierCours(ANumeroCours, c);
}

void TServiceCoursDirect::ModifierCycleDansDomaineAppel(uint32_t ANumeroCours, int32_t ACycle,
                                                        bool ASaisieProprietaire) {
    TypeCours c = LireCoursExistant(ANumeroCours);
    // Marks or unmarks one week as entered by the owner, and only if the roll was called that
    // week. The bounds are needed as well as the domain test: shifting a 64-bit value by a
    // negative count or by 64 and more is undefined in C++. Cycle 3 gives the mask 8.
    if (ACycle >= 0 && ACycle < 64 && (c.DomaineAppel.Valeur & (uint64_t(1) << ACycle))) {
        const uint64_t bit = uint64_t(1) << ACycle;
        if (ASaisieProprietaire)
            c.DomaineAppelSaisieProprietaire.Valeur |= bit;
        else
            c.DomaineAppelSaisieProprietaire.Valeur &= ~bit;
    }
    DoModifierCours(ANumeroCours, c);
}

// --- operations of the user ---

void TServiceCoursDirect::NotifierDebutOperation(TypeOperationCours AOperation,
                                                 const TypeIndividuAuteur &AModifiant,
                                                 bool &APrimaire) {
    // Set to false before the early return, so that a nested guard, or one in a base without
    // tracking, closes nothing at its end.
    APrimaire = false;
    auto *suivi = BaseViVur()->Get<TGestionDerniereOperationCours>(true);
    // An operation already under way keeps its name. When MiseEnAttente or a duplication calls
    // further operations, the first one announced is the one recorded until its guard ends.
    if (!suivi || suivi->Operation != opcNulle) return;
    suivi->Operation = AOperation;
    suivi->Modifiant = AModifiant;
    APrimaire = true;
}

void TServiceCoursDirect::NotifierFinOperation(TypeOperationCours, bool APrimaire) {
    auto *suivi = BaseViVur()->Get<TGestionDerniereOperationCours>(true);
    // Clears the tracking for the guard that opened it. Without the test, the end of a nested
    // operation would erase the outer one while it is still running.
    if (!suivi || !APrimaire) return;
    suivi->Operation = opcNulle;
    suivi->Modifiant = TypeIndividuAuteur();
}

// --- compaction ---

bool TServiceCoursDirect::ModifierVerrouCompactage(int32_t ASens) {
    // Moves the lock counter and returns true while compaction is held. +1 takes the lock, -1
    // releases it and 0 asks about it without a change, as ModifierCoursSurDomaine does at its
    // end.
    TGestionCompteurVerrouillage &verrou =
        BaseViVur()->CompteursVerrouillages->FPourCompactageCours;
    // A release without a matching lock is ignored, so the counter does not drop below zero.
    // Otherwise the next lock would merely bring it back to 0 and would protect nothing.
    if (ASens < 0 && verrou.Compteur() == 0) return false;
    return verrou.IncCompteur(ASens);
}

void TServiceCoursDirect::VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours) {
    // While the lock is held, the call ends here and the listed courses are not examined. Once it
    // is free, the listed courses are merged with those like them. Callers with many writes take
    // the lock first, so that courses are not merged under their hands.
    if (ModifierVerrouCompactage(ASens)) return;
    TBaseViVur &b = *BaseViVur();
    // Zeros in the list are commands. {0} stands for the normal courses of the whole base, {0, 0}
    // adds all substitutes, and {12, 15} names two courses. An empty list compacts nothing.
    const bool tous = !ACours.empty() && ACours[0] == 0;
    const bool avecSubstituts = tous && ACours.size() == 2 && ACours[1] == 0;
    TCardinalDynArray aCompacter;
    if (tous) {
        // In the run over the whole base, children are left out because they are merged with their
        // fathers. A course without an identifier is left out too, since partners are looked up by
        // identifier.
        for (uint32_t c : b.XiCours->CoursNormaux())
            if (!b.XiCours->EstCoursFils(c) && b.XiCours->ExisteIdentifiantCours(c))
                aCompacter.append(c);
    } else
        for (uint32_t c : ACours)
            if (CoursExiste(c)) aCompacter.append(b.XiCours->GetNumeroCoursPere(c));
    // Named children are replaced by their father, so the same number can occur several times. For
    // children 12 and 13 of father 10, listed beside 10 itself, one entry is left. Sorting is
    // required because std::unique compares neighbours only.
    std::sort(aCompacter.begin(), aCompacter.end());
    aCompacter.erase(std::unique(aCompacter.begin(), aCompacter.end()), aCompacter.end());
    bool joints = false;
    for (uint32_t c : aCompacter) {
        // Checked again at each turn: an earlier merge may have absorbed and deleted this very
        // course.
        if (!CoursExiste(c)) continue;
        if (b.XiCours->GetStatutCours(c) == EnseignementNormal) {
            // The lock is held during the merge, because the merge itself writes and deletes
            // courses, and those calls would start compaction again in the middle of it. TRelache
            // lowers the counter at the end of the turn, on an exception too. It moves the counter
            // directly, so its release starts no new run.
            ModifierVerrouCompactage(+1);
            struct TRelache {
                TServiceCoursDirect &S;
                ~TRelache() { S.ModifierVerrouCompactage(-1); }
            } relache{*this};
            joints = CompacterAvecSemblables(c) || joints;
        } else if (!avecSubstituts)
            DonnerService<IServiceSubstitutDirect>(b)->CompacterSubstitut(c);
    }
    // Substitutes are compacted together after at least one merge of normal courses, or when {0,
    // 0} asks for all of them. In the second case the individual compaction in the loop is left
    // out, as this call covers it.
    if (avecSubstituts || joints)
        DonnerService<IServiceSubstitutDirect>(b)->CompacterTousSubstituts(avecSubstituts);
}

// Takes a course out of compaction by clearing its identifier, the key under which partners are
// looked up. The whole family is treated: calling it for a child clears the father and the
// siblings as well, because children are matched by identifier too.
void TServiceCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
    TBaseViVur &b = *BaseViVur();
    if (!CoursExiste(ANumeroCours)) return;
    const uint32_t cours = b.XiCours->GetNumeroCoursPere(ANumeroCours);
    if (!b.XiCours->ExisteIdentifiantCours(cours)) return;
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t c : TCardinalDynArray{cours} + b.XiCours->CoursFilsDe(cours)) {
        TypeCours r = LireCoursExistant(c);
        r.IdentifiantCours = 0;
        DoModifierCours(c, r);
    }
    garde.Valider();
}

// True when a resource is missing on some of the course's weeks. For a course on weeks 1 to 10, a
// teacher present on 1 to 5 gives true. A relation that extends beyond the course does not count,
// and a course without relations gives false.
bool TServiceCoursDirect::RelationsHorsDomainePotentiel(uint32_t ACours) const {
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine potentiel = LireCoursExistant(ACours).DomainePotentiel;
    for (uint32_t r : b.XiRelationCoursRessource->RelationsDuCours(ACours))
        if (!(potentiel <= b.XiRelationCoursRessource->GetExistant(r).DomaineRelation)) return true;
    return false;
}

bool TServiceCoursDirect::CoursCompactables(uint32_t A, uint32_t B, bool ASansTestFinal,
                                            bool AStrict) const {
    // Tells whether two courses are the same lesson on different weeks and may become one record.
    // The cheap comparisons of the two records come first, the resources and their relations after
    // them. A difference that the merge could not keep is a reason to refuse.
    TBaseViVur &b = *BaseViVur();
    TypeCours c1, c2;
    if (!TrouverCours(A, c1) || !TrouverCours(B, c2)) return false;
    if (c1.Parente != c2.Parente) return false;
    if (c1.Parente == CoursPere && c1.CoursFilsVolatiles != c2.CoursFilsVolatiles) return false;
    if (c1.NumeroMatiere != c2.NumeroMatiere || c1.NumeroSite != c2.NumeroSite ||
        c1.NumeroPonderation != c2.NumeroPonderation || c1.NumeroModalite != c2.NumeroModalite ||
        c1.CoEnseignement != c2.CoEnseignement || c1.ModaliteDElection != c2.ModaliteDElection ||
        c1.AvecInterClasse != c2.AvecInterClasse || c1.NumeroLibelle != c2.NumeroLibelle)
        return false;
    // Waiting and failed courses count as the same state, as neither holds a place. AbsorberCours
    // settles which state and reason remain. A placed course and a locked one are different and
    // stay apart.
    const auto nonPlace = [](TypeEtatCours E) { return E == EnEchec || E == APoser; };
    if (c1.Etat != c2.Etat && !(nonPlace(c1.Etat) && nonPlace(c2.Etat))) return false;
    if (c1.Place != c2.Place || c1.Duree != c2.Duree || c1.Periode != c2.Periode ||
        !(c1.ChoixSemaine == c2.ChoixSemaine))
        return false;
    // The weeks must not overlap. Weeks 1 to 5 and 6 to 10 can be joined; with 1 to 5 and 5 to 10,
    // two lessons take place in week 5 and one of them would be lost in the union.
    if (!(c1.DomaineCours * c2.DomaineCours).EstVide() ||
        !(c1.DomainePotentiel * c2.DomainePotentiel).EstVide())
        return false;
    // Two automatic alternations may have different numbers, because the merge computes the number
    // again for the joined weeks. A chosen alternation is kept as it is and must therefore be the
    // same on both sides.
    if (c1.AlternanceAutomatique != c2.AlternanceAutomatique ||
        (!c1.AlternanceAutomatique && c1.NumeroAlternance != c2.NumeroAlternance))
        return false;
    if (c1.StatutExportationSTSWEB != c2.StatutExportationSTSWEB) return false;
    // Compares the resources kind by kind as sets, so neither the order of the relations nor their
    // weeks matter here.
    const auto memesRessources = [&] {
        for (int g = 0; g < NombreGenresRessource; ++g) {
            const auto genre = TypeGenreRessource(g);
            if (!(b.XiRelationCoursRessource->EnsembleRessourcesDuCoursDeGenre(A, genre) ==
                  b.XiRelationCoursRessource->EnsembleRessourcesDuCoursDeGenre(B, genre)))
                return false;
        }
        return true;
    };
    // Where a course allows resources on part of its weeks, the two resource lists may differ: a
    // teacher of one side will simply be present on that side's weeks. The strict mode gives up
    // this tolerance and requires equal lists.
    const bool partielles = c1.AdmetRessourcesPartielles() && !AStrict;
    if (!partielles && !memesRessources()) return false;
    // A resource found on both sides ends up with one relation whose weeks are added together.
    // Weighting, subject and group name exist once in that relation, so a difference between the
    // two sides would be lost, and it refuses the merge. A resource found on one side only is
    // copied and raises no conflict.
    if (c1.Parente != CoursFils) {
        TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
        for (uint32_t n1 : rcr.RelationsDuCours(A)) {
            const TypeRelationCoursRessource r1 = rcr.GetExistant(n1);
            const uint32_t n2 =
                rcr.NumeroRelationCoursRessource(B, r1.GenreRessource, r1.NumeroRessource);
            if (n2 == 0) continue;
            const TypeRelationCoursRessource r2 = rcr.GetExistant(n2);
            if (r1.NumeroPonderation != r2.NumeroPonderation ||
                r1.NumeroMatiere != r2.NumeroMatiere || r1.NomGroupe != r2.NomGroupe)
                return false;
        }
    }
    // Two fathers whose relations all cover their weeks hold their resources throughout.
    if (partielles && !ASansTestFinal && c1.Parente == CoursPere &&
        !RelationsHorsDomainePotentiel(A) && !RelationsHorsDomainePotentiel(B) &&
        !memesRessources())
        return false;
    return true;
}

uint32_t TServiceCoursDirect::ChercherCoursCompactable(uint32_t ACours, uint32_t APere,
                                                       bool AStrict) const {
    // Returns the first course that ACours could be merged with, or 0. Without a father the
    // candidates are the courses with the same identifier and calendar; with one, they are the
    // children of that father, which is how the method checks children for its own recursion.
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = LireCoursExistant(ACours);
    const TCardinalDynArray candidats =
        APere != 0 ? b.XiCours->CoursFilsDe(APere)
                   : b.XiCours->CoursDIdentifiant(c.IdentifiantCours, c.NumeroCalendrier);
    for (uint32_t d : candidats) {
        if (d == ACours) continue;
        // The list of children is not filtered by identifier and calendar as the other one is, so
        // the two are compared here.
        if (APere != 0) {
            const TypeCours x = LireCoursExistant(d);
            if (x.IdentifiantCours != c.IdentifiantCours ||
                x.NumeroCalendrier != c.NumeroCalendrier)
                continue;
        }
        if (!CoursCompactables(d, ACours, false, AStrict)) continue;
        if (c.Parente != CoursPere) return d;
        // A father joins another only when each of its children finds a partner there.
        const TCardinalDynArray fils = b.XiCours->CoursFilsDe(ACours);
        // Fathers need as many children as each other, and for each child a partner in the other
        // family. If the first compatible father fails here, the answer is 0 and the following
        // candidates are not tried.
        if (fils.size() != b.XiCours->CoursFilsDe(d).size()) return 0;
        for (uint32_t f : fils)
            if (ChercherCoursCompactable(f, d, AStrict) == 0) return 0;
        return d;
    }
    return 0;
}

void TServiceCoursDirect::AbsorberCours(uint32_t ACible, uint32_t ASource) {
    // Brings relations, weeks and memos of the source into the target. The source itself stays as
    // it is, so that children and arrangements can still be read from it; CompacterCours deletes
    // it afterwards.
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TypeDomaine annee = b.RequetesDomaines->DomaineAnnee();
    // Weeks that add up to the whole year are stored as the full domain, so that "all year" has
    // one form and a comparison with DomainePlein recognises it. Two half years joined together
    // give DomainePlein and not a list of weeks.
    const auto pleinSiAnnee = [&](TypeDomaine D) { return D == annee ? DomainePlein : D; };
    for (uint32_t ns : rcr.RelationsDuCours(ASource)) {
        const TypeRelationCoursRessource rs = rcr.GetExistant(ns);
        // A shared resource keeps its one relation, with the weeks added: a teacher on 1 to 5 in
        // the target and 6 to 10 in the source is then there on 1 to 10. Creating a second
        // relation would list the resource twice in the course.
        if (const uint32_t nt =
                rcr.NumeroRelationCoursRessource(ACible, rs.GenreRessource, rs.NumeroRessource)) {
            TypeRelationCoursRessource rt = rcr.GetExistant(nt);
            rt.DomaineRelation = pleinSiAnnee(rt.DomaineRelation + rs.DomaineRelation);
            DoModifierRelationCoursRessource(nt, rt);
        } else {
            TypeRelationCoursRessource copie = rs;
            copie.Ident = 0;
            copie.NumeroCours = ACible;
            DoCreerRelationCoursRessource(copie);
        }
    }
    // Both records are read after the relations have been written. Had they been read before, a
    // change those writes made to the course row would be overwritten by the older copy below.
    const TypeCours s = LireCoursExistant(ASource);
    TypeCours t = LireCoursExistant(ACible);
    t.DomainePotentiel = pleinSiAnnee(t.DomainePotentiel + s.DomainePotentiel);
    t.DomaineCours = t.DomaineCours + s.DomaineCours;
    // A target still waiting takes over the state of the source, so a failure on one side is not
    // hidden. If the target is in failure without a reason, the reason comes from the source.
    if (t.Etat == APoser) t.Etat = s.Etat;
    if (t.Etat == EnEchec && t.RaisonEchec == TypeRaisonEchec{}) t.RaisonEchec = s.RaisonEchec;
    if (s.EstExtrait) t.EstExtrait = true;
    // Computed after both domains have been joined, because it depends on the weeks in the record.
    // Courses with the same chosen alternation pass through here too and come out marked as
    // automatic.
    t.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(t);
    t.AlternanceAutomatique = true;
    // The two distribution modes are joined in opposite ways: for the real mode a personalised
    // target gives way to the source's value, while for the other mode a personalised value on
    // either side wins.
    if (t.ModeRepartitionReel == TypeModeRepartition::Personnalise)
        t.ModeRepartitionReel = s.ModeRepartitionReel;
    if (s.ModeRepartition == TypeModeRepartition::Personnalise)
        t.ModeRepartition = TypeModeRepartition::Personnalise;
    DoModifierCours(ACible, t);
    // The memos move over before the source is deleted, because SupprimerUnCours deletes the memos
    // that still hang on a course.
    if (!ReferencantsDansTable(*b.XiCours, ASource, *b.XiMemoCours).isEmpty())
        DonnerService<IServiceMemoCours>(b)
            ->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
                ASource, DomainePlein, ACible, DomainePlein);
}

void TServiceCoursDirect::CompacterCours(uint32_t ACible, uint32_t ASource, bool AStrict) {
    // Merges the source into the target and deletes it. The sequence is the course itself, its
    // children, the week arrangements, the notice to the base and the deletion; the first four
    // need the source to exist.
    TBaseViVur &b = *BaseViVur();
    AbsorberCours(ACible, ASource);
    if (b.XiCours->GetParente(ACible) == CoursPere) {
        // Each child of the source goes into the first child of the target it matches.
        TypeEnsembleCardinal absorbes;
        for (uint32_t f : b.XiCours->CoursFilsDe(ACible)) {
            const TypeCours cf = LireCoursExistant(f);
            for (uint32_t g : b.XiCours->CoursFilsDe(ASource)) {
                // An absorbed child keeps its row until the source is deleted, so it would still
                // be found for the next child of the target. The set prevents it from being merged
                // into two of them.
                if (absorbes.Contains(g)) continue;
                const TypeCours cg = LireCoursExistant(g);
                if (cg.IdentifiantCours != cf.IdentifiantCours ||
                    cg.NumeroCalendrier != cf.NumeroCalendrier ||
                    !CoursCompactables(f, g, false, AStrict))
                    continue;
                AbsorberCours(f, g);
                absorbes.Add(g);
            }
        }
    }
    // Cancellations and substitutes of a normal course follow it to the target over the source's
    // weeks. The transfer must come before the deletion, which would otherwise deal with them as
    // those of a deleted course.
    const TypeCours s = LireCoursExistant(ASource);
    if (b.XiCours->GetStatutCours(ACible) == EnseignementNormal &&
        (!b.XiAnnulationCours->AnnulationsDuCours(ASource).isEmpty() ||
         !b.XiRelationCoursSubstitut->RelationsDuCoursNormal(ASource).isEmpty()))
        DonnerService<IServiceSubstitutDirect>(b)->TransfererAmenagementsCours(
            ASource, ACible, s.DomaineCours, cTransfertFractionnementCompactage);
    // Called while both courses still exist, so that whoever is told can read the one that is
    // about to go.
    b.AvantCompactageDe(ASource, ACible);
    // The course to delete may be locked or lie on closed weeks, and neither must stop a merge
    // already carried out. cPourCompactage tells the deletion that the arrangements of a
    // historical course are not to be removed. Children left in the source go with it.
    TypeOptionsSuppressionCours options;
    options.Inclure(cAutoriserSuppressionVerrouilles);
    options.Inclure(cSupprimerAussiSurDomaineCloture);
    options.Inclure(cPourCompactage);
    const uint32_t un[] = {ASource};
    Supprimer(TypeDateEffet(), un, options);
}

bool TServiceCoursDirect::CompacterAvecSemblables(uint32_t ACours) {
    TBaseViVur &b = *BaseViVur();
    // Merges a course with one partner after another until no partner is left, and tells whether
    // at least one was joined. A child is replaced by its father, as families are merged as a
    // whole.
    if (!CoursExiste(ACours)) return false;
    const uint32_t p = b.XiCours->GetNumeroCoursPere(ACours);
    // A family whose resources are present on all of its weeks is compared strictly. Otherwise
    // merging two such families with different teachers would turn full-time resources into
    // partial ones. A simple course is compared with the tolerance.
    const bool strict =
        b.XiCours->GetParente(ACours) != CoursSimple && !RelationsHorsDomainePotentiel(p);
    bool joint = false;
    // The search starts afresh after each merge, because the course has gained weeks and resources
    // and its partner is gone. Three like courses on weeks 1 to 5, 6 to 10 and 11 to 15 are joined
    // in two rounds.
    while (const uint32_t semblable = ChercherCoursCompactable(p, 0, strict)) {
        CompacterCours(p, semblable, strict);
        joint = true;
    }
    return joint;
}

bool TServiceCoursDirect::ForcerCompactageCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2) {
    TBaseViVur &b = *BaseViVur();
    // Merges two courses chosen by the user although their identifiers differ. The final resource
    // test for fathers is lifted; the other conditions remain. The answers false come before the
    // first write, so a refusal leaves both courses as they were.
    TGardeTransaction garde(OuvrirTransaction(false));
    if (!CoursExiste(ANumeroCours1) || !CoursExiste(ANumeroCours2) ||
        !CoursCompactables(ANumeroCours1, ANumeroCours2, true, false))
        return false;
    TypeCours c1 = LireCoursExistant(ANumeroCours1);
    const TypeCours c2 = LireCoursExistant(ANumeroCours2);
    // A child cannot be merged alone, since both families have to keep matching children.
    if (c1.Parente == CoursFils) return false;
    if (c1.Parente == CoursPere) {
        // Children paired in order: each takes the first match of the other father's from
        // its own position on.
        const TCardinalDynArray fils1 = b.XiCours->CoursFilsDe(ANumeroCours1);
        TCardinalDynArray fils2 = b.XiCours->CoursFilsDe(ANumeroCours2);
        if (fils1.size() != fils2.size()) return false;
        for (qsizetype i = 0; i < fils1.size(); ++i) {
            // Looks for the partner from position i on, because the places before i hold children
            // already paired. With children a, b on one side and y, x on the other, where a
            // matches x, the swap gives x, y. If no partner is left, the merge is refused.
            qsizetype j = i;
            while (j < fils2.size() && !CoursCompactables(fils1[i], fils2[j], false, false)) ++j;
            if (j == fils2.size()) return false;
            std::swap(fils2[i], fils2[j]);
        }
        // CompacterCours compares identifiers before it joins two children. Each child therefore
        // takes the identifier of its partner first; without this step the forced pairs would be
        // passed over and the other family's children deleted unmerged.
        for (qsizetype i = 0; i < fils1.size(); ++i) {
            TypeCours f = LireCoursExistant(fils1[i]);
            f.IdentifiantCours = LireCoursExistant(fils2[i]).IdentifiantCours;
            DoModifierCours(fils1[i], f);
        }
    }
    // The remaining course carries the identifier of the one it absorbs, so from now on it is
    // among the candidates of the courses with that identifier.
    c1.IdentifiantCours = c2.IdentifiantCours;
    DoModifierCours(ANumeroCours1, c1);
    CompacterCours(ANumeroCours1, ANumeroCours2, false);
    garde.Valider();
    return true;
}

// --- changes of a property over a domain ---

TypeRefusMultiple TServiceCoursDirect::ModifierCoursSurDomaine(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours, TypeDomaine ADomaine,
    bool AFractionnementFils, const TChangementCours &AChangement,
    const TConditionCours &ACondition) {
    // The common path of changes limited to some weeks: split, keep the past, test the condition,
    // change the course and its children, compact. AChangement edits a record in place and returns
    // whether it differs. Refusals are reported by position and the other courses are still
    // treated.
    TypeRefusMultiple refus;
    if (AListeCours.empty() || ADomaine.EstVide()) return refus;
    TBaseViVur &b = *BaseViVur();
    // One level for the whole list: a write that raises takes every course back.
    TGardeTransaction garde(OuvrirTransaction(false));
    TCardinalDynArray changes;
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t n = AListeCours[i];
        TypeCours c;
        if (!TrouverCours(n, c)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        const TypeDomaine d =
            b.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, c.NumeroCalendrier);
        // Splitting is needed when the course has weeks outside the asked ones. A course on weeks
        // 1 to 10 changed on 1 to 4 keeps its number on 1 to 4, and the new course holds 5 to 10
        // with the old value. A course lying wholly within the domain is changed as it is.
        if (!(c.DomainePotentiel <= d)) {
            uint32_t cree = 0;
            if (AjouterRefusCodes(refus,
                                  Fractionner(n, d, cModeManuel, true, AFractionnementFils, cree),
                                  uint32_t(i)))
                continue;
        }
        // The past is kept after the split, so that it concerns the course that will change, and
        // before the condition, which judges the course in its present form.
        AppliquerDateEffet(n, ADateEffet);
        if (ACondition && !ACondition(n, d)) {
            AjouterRefus(refus, CODE_REFUS_CONDITIONS_SPECIFIQUES, uint32_t(i));
            continue;
        }
        // The record read at the top of the turn is out of date after a split, as its weeks have
        // been reduced. Writing that copy back would restore the weeks just given to the new
        // course.
        c = LireCoursExistant(n);
        // The returned value is not used for the named course, whose record is written in either
        // case. For children it decides whether there is something to write.
        AChangement(c, false);
        DoModifierCours(n, c);
        if (c.Parente == CoursPere)
            for (uint32_t f : b.XiCours->CoursFilsDe(n)) {
                TypeCours fils = LireCoursExistant(f);
                if (AChangement(fils, true)) DoModifierCours(f, fils);
            }
        changes.append(n);
    }
    // 0 leaves the counter as it is: the changed courses are merged with like ones now if
    // compaction is free, and nothing happens if a caller holds the lock. A course split earlier
    // for a value it no longer differs by can be joined again in this way.
    VerrouillerCompactage(0, changes);
    garde.Valider();
    return refus;
}

void TServiceCoursDirect::RepercuterSurRelationsPere(
    std::span<const uint32_t> AListeCours,
    const std::function<bool(const TypeCours &, const TypeRelationCoursRessource &)> &ACondition,
    const std::function<void(TypeRelationCoursRessource &, const TypeCours &)> &AChangement) {
    // Keeps the teacher relation of a father in step after a change made on a single child. That
    // relation stands for the teacher across the family, so it changes only if no other child with
    // the same teacher still justifies its present value.
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    for (uint32_t n : AListeCours) {
        TypeCours c;
        if (!TrouverCours(n, c) || c.Parente != CoursFils) continue;
        const uint32_t pere = c.NumeroCoursPere;
        // Looks for a teacher of the child who is also in the father. If there are several, the
        // last one found is treated; if there is none, r stays 0 and the father has nothing to
        // follow.
        uint32_t r = 0;
        for (uint32_t prof :
             relations.EnsembleRessourcesDuCoursDeGenre(n, TypeGenreRessource::Professeur))
            if (const uint32_t rp = relations.NumeroRelationCoursRessource(
                    pere, TypeGenreRessource::Professeur, prof))
                r = rp;
        if (r == 0) continue;
        TypeRelationCoursRessource rel = relations.GetExistant(r);
        bool justifiee = false;
        for (uint32_t frere : b.XiCours->CoursFilsDe(pere)) {
            if (frere == n || !relations.NumeroRelationCoursRessource(
                                  frere, TypeGenreRessource::Professeur, rel.NumeroRessource))
                continue;
            // Suppose teacher T has two children, both with the old weighting, and one of them
            // changes. The sibling still matches the relation, which is left alone. When the
            // sibling changes later, nothing supports the old value any more and the relation
            // takes the new one.
            if (ACondition(LireCoursExistant(frere), rel)) {
                justifiee = true;
                break;
            }
        }
        if (justifiee) continue;
        // The father is read at this point because the decision on the value may depend on its
        // present content: ModifierPonderation compares its own weighting with the new one.
        AChangement(rel, LireCoursExistant(pere));
        DoModifierRelationCoursRessource(r, rel);
    }
}

TypeRefusMultiple
TServiceCoursDirect::ModifierAvecInterClasse(const TypeDateEffet &ADateEffet,
                                             std::span<const uint32_t> AListeCours,
                                             const TypeDomaine &ADomaine, bool AValeur) {
    return ModifierCoursSurDomaine(ADateEffet, AListeCours, ADomaine, false,
                                   [&](TypeCours &ACours, bool) {
                                       // Worked out before the assignment, after which the two
                                       // values would be equal. ModifierCoursSurDomaine uses the
                                       // answer to spare children that already have the value. The
                                       // similar methods below follow the same pattern.
                                       const bool change = ACours.AvecInterClasse != AValeur;
                                       ACours.AvecInterClasse = AValeur;
                                       return change;
                                   });
}

TypeRefusMultiple TServiceCoursDirect::ModifierSite(const TypeDateEffet &ADateEffet,
                                                    std::span<const uint32_t> AListeCours,
                                                    const TypeDomaine &ADomaine,
                                                    uint32_t ANumeroSite) {
    // 0 is accepted and takes the site away from the course; another number must exist.
    BaseViVur()->XiSite->VerifierExistence(ANumeroSite, true);
    return ModifierCoursSurDomaine(ADateEffet, AListeCours, ADomaine, false,
                                   [&](TypeCours &ACours, bool) {
                                       const bool change = ACours.NumeroSite != ANumeroSite;
                                       ACours.NumeroSite = ANumeroSite;
                                       return change;
                                   });
}

TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                           const TypeDomaine &ADomaine,
                                                           uint32_t ANumeroPonderation,
                                                           bool AFractionnementFils) {
    BaseViVur()->XiPonderation->VerifierExistence(ANumeroPonderation, false);
    // This level encloses both the change of the courses and the update of the fathers' relations,
    // so that an exception in the second step does not leave the first one standing alone.
    TGardeTransaction garde(OuvrirTransaction(false));
    TOperationCours operation(*this, opcPonderation);
    const TypeRefusMultiple refus =
        ModifierCoursSurDomaine(DateEffetNeutre(), AListeCours, ADomaine, AFractionnementFils,
                                [&](TypeCours &ACours, bool) {
                                    const bool change =
                                        ACours.NumeroPonderation != ANumeroPonderation;
                                    ACours.NumeroPonderation = ANumeroPonderation;
                                    return change;
                                });
    RepercuterSurRelationsPere(
        AListeCours,
        [](const TypeCours &AFrere, const TypeRelationCoursRessource &ARelation) {
            return AFrere.NumeroPonderation == ARelation.NumeroPonderation;
        },
        [&](TypeRelationCoursRessource &ARelation, const TypeCours &APere) {
            // When the father itself has this weighting, the relation stores 0 and adds nothing of
            // its own. Otherwise it keeps the number, since the teacher then differs from the
            // father.
            ARelation.NumeroPonderation =
                APere.NumeroPonderation == ANumeroPonderation ? 0 : ANumeroPonderation;
        });
    garde.Valider();
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                          const TypeDomaine &ADomaine,
                                                          uint32_t ANumeroAlternance,
                                                          bool AFractionnementFils) {
    TBaseViVur &b = *BaseViVur();
    b.XiAlternance->VerifierExistence(ANumeroAlternance, true);
    // The predefined alternation is the one value that a child may share with its father whatever
    // its frequency; the change below tests for it.
    const uint32_t predefinie = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    TGardeTransaction garde(OuvrirTransaction(false));
    TOperationCours operation(*this, opcAlternance);
    const TypeRefusMultiple refus = ModifierCoursSurDomaine(
        DateEffetNeutre(), AListeCours, ADomaine, AFractionnementFils,
        [&](TypeCours &ACours, bool AFils) {
            uint32_t v = ANumeroAlternance;
            // A child of another frequency than its father cannot share a fixed alternation.
            if (AFils && v != predefinie &&
                ACours.Periode != LireCoursExistant(ACours.NumeroCoursPere).Periode)
                v = 0;
            // 0 asks for the automatic alternation, which is computed from the record and stored
            // in its place. The comparison uses the asked value and not the computed one, so a
            // child holding a number is written again even if the same number comes out.
            const bool change = v != ACours.NumeroAlternance;
            ACours.NumeroAlternance =
                v == 0 ? b.RequetesAlternance->NumeroAlternanceDuCours(ACours) : v;
            return change;
        });
    RepercuterSurRelationsPere(
        AListeCours,
        [](const TypeCours &AFrere, const TypeRelationCoursRessource &ARelation) {
            return AFrere.NumeroAlternance == ARelation.NumeroAlternance;
        },
        [&](TypeRelationCoursRessource &ARelation, const TypeCours &) {
            // Follows the same rule as the courses: a given number is stored as it is, and for 0
            // the father's automatic alternation is computed from its record and stored in the
            // relation.
            ARelation.NumeroAlternance = ANumeroAlternance != 0
                                             ? ANumeroAlternance
                                             : b.RequetesAlternance->NumeroAlternanceDuCours(
                                                   LireCoursExistant(ARelation.NumeroCours));
        });
    garde.Valider();
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierModalite(std::span<const uint32_t> AListeCours,
                                                        const TypeDomaine &ADomaine,
                                                        uint32_t ANumeroModalite) {
    BaseViVur()->XiModalite->VerifierExistence(ANumeroModalite, false);
    return ModifierCoursSurDomaine(DateEffetNeutre(), AListeCours, ADomaine, false,
                                   [&](TypeCours &ACours, bool) {
                                       const bool change = ACours.NumeroModalite != ANumeroModalite;
                                       ACours.NumeroModalite = ANumeroModalite;
                                       return change;
                                   });
}

TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaine &ADomaine,
                                                       uint32_t ANumeroLibelle) {
    // 0 passes and removes the label from the courses.
    BaseViVur()->XiLibelleCours->VerifierExistence(ANumeroLibelle, true);
    return ModifierCoursSurDomaine(DateEffetNeutre(), AListeCours, ADomaine, false,
                                   [&](TypeCours &ACours, bool) {
                                       const bool change = ACours.NumeroLibelle != ANumeroLibelle;
                                       ACours.NumeroLibelle = ANumeroLibelle;
                                       return change;
                                   });
}

TypeRefusMultiple
TServiceCoursDirect::ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                  TypeStatutExportationSTSWEB AValeur,
                                                  const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    // Opened before the fathers are treated, so that their change and that of the listed courses
    // stand or fall together.
    TGardeTransaction garde(OuvrirTransaction(false));
    // The last child to take the value takes its father along.
    for (uint32_t n : AListeCours) {
        TypeCours c;
        // Only a child that is about to change can complete its family. A child that has the value
        // already, a simple course and a father need no look at the siblings.
        if (!TrouverCours(n, c) || c.Parente != CoursFils || c.StatutExportationSTSWEB == AValeur)
            continue;
        bool tous = true;
        for (uint32_t f : b.XiCours->CoursFilsDe(c.NumeroCoursPere))
            if (f != n && LireCoursExistant(f).StatutExportationSTSWEB != AValeur) tous = false;
        if (!tous) continue;
        // The call for the father goes one level deep, because a father is not a child and skips
        // this loop. ModifierCoursSurDomaine then writes the value to the father and to those of
        // its children that lack it.
        const uint32_t pere[] = {c.NumeroCoursPere};
        ModifierStatutExportationSTS(pere, AValeur, ADomaine);
    }
    const TypeRefusMultiple refus = ModifierCoursSurDomaine(
        DateEffetNeutre(), AListeCours, ADomaine, false, [&](TypeCours &ACours, bool) {
            const bool change = ACours.StatutExportationSTSWEB != AValeur;
            ACours.StatutExportationSTSWEB = AValeur;
            return change;
        });
    garde.Valider();
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(std::span<const uint32_t> AListeCours,
                                                            TypeChoixSemaine AValeur,
                                                            const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    TOperationCours operation(*this, opcFrequence);
    const TypeRefusMultiple refus = ModifierCoursSurDomaine(
        DateEffetNeutre(), AListeCours, ADomaine, false, [&](TypeCours &ACours, bool) {
            ACours.ChoixSemaine = AValeur;
            // While a course is not placed, its automatic alternation follows the week choice, and
            // so the new choice is stored first. A placed course, or one with a chosen
            // alternation, keeps its number. The answer is true in both cases, so children are
            // written whether or not they changed.
            if ((ACours.Etat == EnEchec || ACours.Etat == APoser) && ACours.AlternanceAutomatique)
                ACours.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(ACours);
            return true;
        });
    garde.Valider();
    return refus;
}

TypeRefusMultiple
TServiceCoursDirect::ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomaine, TypeVerrou AVerrou) {
    return ModifierCoursSurDomaine(
        DateEffetNeutre(), AListeCours, ADomaine, false, [&](TypeCours &ACours, bool) {
            // A course without a place has nothing to lock. Returning false spares such a child
            // the write, for example a child in failure under a placed father.
            if (ACours.Etat != Impose && ACours.Etat != Pose) return false;
            const TypeCours avant = ACours;
            // NonVerrouille gives Pose, the other lock values give Impose. VerrouilleMemePlace
            // also ends the soft lock, while the others leave it as it was.
            ACours.Etat = AVerrou == NonVerrouille ? Pose : Impose;
            if (AVerrou == VerrouilleMemePlace) ACours.VerrouSouple = false;
            return ACours.Etat != avant.Etat || ACours.VerrouSouple != avant.VerrouSouple;
        });
}

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(const TypeDateEffet &ADateEffet,
                                                              std::span<const uint32_t> AListeCours,
                                                              const TypeDomaine &ADomaine,
                                                              bool AValeur) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    TOperationCours operation(*this, AValeur ? opcCoEnseignementON : opcCoEnseignementOFF);
    // The condition is set for switching on and stays empty for switching off, and an empty one is
    // not asked. Co-teaching can therefore be removed from a course where it would no longer be
    // possible.
    TConditionCours condition;
    if (AValeur)
        condition = [&](uint32_t ACours, TypeDomaine ADomaineCours) {
            return b.RequetesCours->EstCoEnseignementPossible(ACours, ADomaineCours);
        };
    const TypeRefusMultiple refus = ModifierCoursSurDomaine(
        ADateEffet, AListeCours, ADomaine, false,
        [&](TypeCours &ACours, bool AFils) {
            // Children keep their own flag when their father changes. A child listed by the caller
            // is treated as a course in its own right and does take the value.
            if (AFils) return false;
            ACours.CoEnseignement = AValeur;
            return true;
        },
        condition);
    // Both directions have a follow-up on the whole list. Switching on hands the coming absences
    // to the substitute service. Switching off resets the teacher relations of the listed
    // children, which could differ from one teacher to another under co-teaching: predefined
    // alternation, no weighting of their own.
    if (AValeur) {
        DonnerService<IServiceSubstitut>(b)->MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
            ADateEffet, AListeCours, ADomaine, OOT_ContinuerSiErreur);
    } else {
        const uint32_t predefinie = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
        for (uint32_t n : AListeCours) {
            TypeCours c;
            if (!TrouverCours(n, c) || c.Parente != CoursFils) continue;
            for (uint32_t r : b.XiRelationCoursRessource->RelationsDuCoursDeGenre(
                     n, TypeGenreRessource::Professeur)) {
                TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(r);
                rel.NumeroAlternance = predefinie;
                rel.NumeroPonderation = 0;
                DoModifierRelationCoursRessource(r, rel);
            }
        }
    }
    garde.Valider();
    return refus;
}

// --- changes of whole courses ---

TypeRefusMultiple TServiceCoursDirect::ModifierCoursEntiers(std::span<const uint32_t> AListeCours,
                                                            TSuiteFils ASuite,
                                                            const TRefusCoursEntier &ARefus,
                                                            const TChangementCours &AChangement) {
    // The counterpart of ModifierCoursSurDomaine for properties that belong to the whole course:
    // no weeks, no split, no history and no compaction. ASuite decides about the children: sfAucun
    // leaves them, sfTous writes them right after their father, and sfRegroupes gathers everything
    // first.
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    TBaseViVur &b = *BaseViVur();
    // A write that raises takes the courses changed before it back (joins the caller's).
    TGardeTransaction garde(OuvrirTransaction(false));
    // Gathered, a course listed twice or listed beside its father is written once.
    TypeEnsembleCardinal regroupes;
    // Reads the record at the moment of writing, so that a change made to it earlier in the same
    // run is kept, and leaves an unchanged record alone.
    const auto ecrire = [&](uint32_t ANumero, bool AFils) {
        TypeCours c = LireCoursExistant(ANumero);
        if (AChangement(c, AFils)) DoModifierCours(ANumero, c);
    };
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t n = AListeCours[i];
        TypeCours c;
        if (!TrouverCours(n, c)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        if (ARefus) {
            // The listed course is asked, not its children: a father that passes takes its
            // children along whatever their own state. ARefus is optional, and without it only
            // missing courses are refused.
            const TypeCodeRefus code = ARefus(c);
            if (code != CODE_REFUS_OK) {
                AjouterRefus(refus, code, uint32_t(i));
                continue;
            }
        }
        const TCardinalDynArray fils = ASuite != sfAucun && c.Parente == CoursPere
                                           ? b.XiCours->CoursFilsDe(n)
                                           : TCardinalDynArray();
        if (ASuite == sfRegroupes) {
            regroupes.Add(n);
            for (uint32_t f : fils) regroupes.Add(f);
            continue;
        }
        ecrire(n, false);
        for (uint32_t f : fils)
            if (CoursExiste(f)) ecrire(f, true);
    }
    // Writes what sfRegroupes has gathered; for the other modes the set is empty. Whether a number
    // is a child is read from its record, because the set no longer knows if it was listed or came
    // with its father.
    for (uint32_t n : regroupes.Items()) ecrire(n, b.XiCours->GetExistant(n).Parente == CoursFils);
    garde.Valider();
    return refus;
}

namespace {

// Assigns and tells whether the value was different. The answer is what AChangement must return,
// so a record that already holds the value is not written and signals no change.
template <typename T> bool Affecter(T &AChamp, const T &AValeur) {
    if (AChamp == AValeur) return false;
    AChamp = AValeur;
    return true;
}

} // namespace

TypeRefusMultiple
TServiceCoursDirect::ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                 TypeModeRepartition AMode) {
    return ModifierCoursEntiers(
        AListeCours, sfAucun,
        [&](const TypeCours &ACours) {
            // A real distribution mode describes how a father's children are arranged, so a course
            // without children is refused. Aucun describes nothing and is accepted for simple
            // courses and children too.
            return AMode != TypeModeRepartition::Aucun && ACours.Parente != CoursPere
                       ? CODE_REFUS_COURS_NON_PERE
                       : CODE_REFUS_OK;
        },
        [&](TypeCours &ACours, bool) { return Affecter(ACours.ModeRepartitionReel, AMode); });
}

TypeRefusMultiple
TServiceCoursDirect::ModifierStatutExportationDorvane(std::span<const uint32_t> AListeCours,
                                                      TypeStatusExportationDorvane AStatutExport) {
    TypeRefusMultiple refus;
    TGardeTransaction garde(OuvrirTransaction(false));
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        // The courses are passed one at a time, which makes every refusal come back at position 0.
        // The loop below puts it at the position of the caller's list. Children follow their
        // father, and the outer level holds the separate calls together.
        const uint32_t un[] = {AListeCours[i]};
        const TypeRefusMultiple r =
            ModifierCoursEntiers(un, sfTous, {}, [&](TypeCours &ACours, bool) {
                return Affecter(ACours.StatusExportationDorvane, AStatutExport);
            });
        for (const TypeRefusIndices &x : r) AjouterRefus(refus, x.CodeRefus, uint32_t(i));
    }
    garde.Valider();
    return refus;
}

TypeRefusMultiple
TServiceCoursDirect::ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                TypeImpsMonoBloc AMode) {
    return ModifierCoursEntiers(AListeCours, sfAucun, {}, [&](TypeCours &ACours, bool) {
        return Affecter(ACours.ImpressionMonoBloc, AMode);
    });
}

TypeRefusMultiple
TServiceCoursDirect::ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                    TypeImpSeancesProfs AMode) {
    return ModifierCoursEntiers(AListeCours, sfAucun, {}, [&](TypeCours &ACours, bool) {
        return Affecter(ACours.ImpressionSeancesProfs, AMode);
    });
}

namespace {

// A placed course is either free (Pose) or locked (Impose). Waiting and failed courses are the two
// states without a place.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

} // namespace

TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(std::span<const uint32_t> AListeCours,
                                                      TypeVerrou AVerrou) {
    return ModifierCoursEntiers(
        AListeCours, sfRegroupes,
        [](const TypeCours &ACours) {
            return EstPlace(ACours.Etat) ? CODE_REFUS_OK : CODE_REFUS_COURS_NON_PLACE;
        },
        [&](TypeCours &ACours, bool) {
            // Unlocking leaves the soft lock alone; locking removes it, because the firm lock
            // replaces it.
            if (AVerrou == NonVerrouille) return Affecter(ACours.Etat, Pose);
            const bool change = Affecter(ACours.Etat, Impose);
            // Affecter stands on the left of || so that it runs in both cases. Written the other
            // way round, a changed state would stop the evaluation and leave the soft lock set.
            return Affecter(ACours.VerrouSouple, false) || change;
        });
}

TypeRefusMultiple TServiceCoursDirect::SetVerrouSouple(std::span<const uint32_t> AListeCours,
                                                       bool AVal) {
    return ModifierCoursEntiers(
        AListeCours, sfRegroupes,
        [&](const TypeCours &ACours) {
            // Taking a soft lock away is accepted for an existing course in whatever state.
            // Setting one needs a placed course that has no firm lock and is neither a substitute
            // nor a historical course; the first condition that fails gives the code.
            if (!AVal) return CODE_REFUS_OK;
            if (!EstPlace(ACours.Etat)) return CODE_REFUS_COURS_NON_PLACE;
            if (ACours.Etat == Impose) return CODE_REFUS_COURS_VERROUILLE;
            if (ACours.StatutCours == EnseignementRemplacement ||
                ACours.StatutCours == EnseignementHistorique)
                return CODE_REFUS_STATUS_COURS;
            return CODE_REFUS_OK;
        },
        [&](TypeCours &ACours, bool) { return Affecter(ACours.VerrouSouple, AVal); });
}

TypeRefusMultiple TServiceCoursDirect::ModifierEstPermanence(std::span<const uint32_t> AListeCours,
                                                             bool AEstPermanence) {
    return ModifierCoursEntiers(AListeCours, sfRegroupes, {}, [&](TypeCours &ACours, bool) {
        return Affecter(ACours.EstPermanence, AEstPermanence);
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                                           TypeRaisonEchec ARaison) {
    // PasEnEchec is the way back from failure: the course waits again, with Indetermine as its
    // reason. Another reason puts it in failure with that reason. State and reason are set
    // together, so that no waiting course keeps an old cause of failure.
    const bool aPoser = ARaison == PasEnEchec;
    return ModifierCoursEntiers(
        AListeCours, sfRegroupes,
        [](const TypeCours &ACours) {
            // A placed course cannot be in failure, so it is refused; it has to be unplaced before
            // a reason can be set.
            return EstPlace(ACours.Etat) ? CODE_REFUS_COURS_PLACE : CODE_REFUS_OK;
        },
        [&](TypeCours &ACours, bool) {
            bool change = Affecter(ACours.Etat, aPoser ? APoser : EnEchec);
            change = Affecter(ACours.RaisonEchec, aPoser ? Indetermine : ARaison) || change;
            return Affecter(ACours.VerrouSouple, false) || change;
        });
}

TypeEnsembleCardinal TServiceCoursDirect::RegrouperSansFils(
    std::span<const uint32_t> AListeCours, TypeRefusMultiple &ARefus,
    const std::function<bool(const TypeCours &, const TypeCours &)> &AFilsSuit) const {
    // Gathers simple courses and fathers, with those children that AFilsSuit selects. A child
    // listed by itself is refused, because these properties are decided on the father. The set
    // holds a course listed twice once, and nothing is written here.
    TXiCours &cours = *BaseViVur()->XiCours;
    TypeEnsembleCardinal r;
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t n = AListeCours[i];
        TypeCours c;
        if (!TrouverCours(n, c)) {
            AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        if (c.Parente == CoursFils) {
            AjouterRefus(ARefus, CODE_REFUS_COURS_FILS, uint32_t(i));
            continue;
        }
        r.Add(n);
        if (c.Parente == CoursPere)
            for (uint32_t f : cours.CoursFilsDe(n))
                if (AFilsSuit(c, LireCoursExistant(f))) r.Add(f);
    }
    return r;
}

TypeRefusMultiple
TServiceCoursDirect::ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                              bool AFractionnable) {
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    TGardeTransaction garde(OuvrirTransaction(false));
    // The children to change are those like their father before the change.
    const TypeEnsembleCardinal regroupes =
        RegrouperSansFils(AListeCours, refus, [](const TypeCours &APere, const TypeCours &AFils) {
            // A child that had been set apart from its father keeps its own setting. If the father
            // could be split and one of its two children could not, forbidding the split changes
            // the father and the first child, and the second has the value already.
            return AFils.Fractionnable == APere.Fractionnable;
        });
    for (uint32_t n : regroupes.Items()) {
        TypeCours c = LireCoursExistant(n);
        if (Affecter(c.Fractionnable, AFractionnable)) DoModifierCours(n, c);
    }
    garde.Valider();
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(const TypeDateEffet &ADateEffet,
                                                       std::span<const uint32_t> AListeCours,
                                                       uint32_t ANumeroMatiere,
                                                       TypeModaliteDElection AModaliteDElection) {
    TypeRefusMultiple refus;
    TBaseViVur &b = *BaseViVur();
    // A subject of 0 means that only the election mode changes. No user operation is recorded in
    // that case, hence the optional guard; when it is set, it lasts to the end of the method.
    std::optional<TOperationCours> operation;
    if (ANumeroMatiere != 0) operation.emplace(*this, opcMatiere);
    b.XiMatiere->VerifierExistence(ANumeroMatiere, true);
    if (AListeCours.empty()) return refus;
    TGardeTransaction garde(OuvrirTransaction(false));
    TGestionViolationsBase *violations = GestionViolationsBase(b);
    // In a relation, this empty subject stands for "the subject of the course itself". The
    // condition further down needs it to compare such a relation with a sibling.
    const uint32_t matiereDuCours = b.XiMatiere->NumeroMatiereVide();
    const auto changer = [&](TypeCours &ACours) {
        if (ANumeroMatiere != 0) ACours.NumeroMatiere = ANumeroMatiere;
        ACours.ModaliteDElection = AModaliteDElection;
    };
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t n = AListeCours[i];
        if (!CoursExiste(n)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        AppliquerDateEffet(n, ADateEffet);
        TypeCours c = LireCoursExistant(n);
        // The old values are kept because two later decisions depend on them: which children
        // follow, and whether the violations and the father's relation have to be updated.
        const uint32_t ancienneMatiere = c.NumeroMatiere;
        const TypeModaliteDElection ancienneModalite = c.ModaliteDElection;
        changer(c);
        if (c.NumeroMatiere != ancienneMatiere || c.ModaliteDElection != ancienneModalite)
            DoModifierCours(n, c);
        const bool matiereChangee = ANumeroMatiere != 0 && ancienneMatiere != ANumeroMatiere;
        // Done after the write, so that the violations are judged with the new subject at the
        // place and on the weeks of the course. A mere change of election mode does not touch
        // them, and the manager may be absent.
        if (matiereChangee && violations)
            violations->MajViolationsCoursNumero(n, c.DomaineCours, c.Place);
        if (c.Parente == CoursPere)
            for (uint32_t f : b.XiCours->CoursFilsDe(n)) {
                TypeCours fils = LireCoursExistant(f);
                // A child follows if it had both the subject and the mode of its father. For a
                // father in mathematics with one child in mathematics and one in physics, a change
                // to French leaves the physics lesson alone.
                if (fils.NumeroMatiere != ancienneMatiere ||
                    fils.ModaliteDElection != ancienneModalite)
                    continue;
                changer(fils);
                DoModifierCours(f, fils);
            }
        // A child with a new subject may leave the father's teacher relation out of date. That
        // relation is still justified if a sibling with the same teacher has its subject, or if it
        // says "subject of the course" and the sibling has the father's subject.
        if (c.Parente == CoursFils && matiereChangee) {
            const uint32_t un[] = {n};
            RepercuterSurRelationsPere(
                un,
                [&](const TypeCours &AFrere, const TypeRelationCoursRessource &ARelation) {
                    return AFrere.NumeroMatiere == ARelation.NumeroMatiere ||
                           (ARelation.NumeroMatiere == matiereDuCours &&
                            AFrere.NumeroMatiere ==
                                LireCoursExistant(ARelation.NumeroCours).NumeroMatiere);
                },
                [&](TypeRelationCoursRessource &ARelation, const TypeCours &) {
                    ARelation.NumeroMatiere = ANumeroMatiere;
                });
        }
    }
    garde.Valider();
    return refus;
}

// --- calendars and period changes ---

TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesSommesDifferentes,
              "Modification périodes non équilibrée, les sommes des domaines avant et après "
              "diffèrent")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesChevauchement,
              "Modification périodes non équilibrée, les domaines avant et après se chevauchent")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesCloturees,
              "Modification périodes avec semaines clotûrées !?")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesSuppressionsRefusees,
              "Les cours à supprimer pour pouvoir modifier la période ont été refusés")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesDeposesRefusees,
              "Les cours à déposer pour pouvoir modifier la période ont été refusés")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesMemosRefuses,
              "Des suppressions de mémo nécessaires ont été refusées")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesSubstitutHorsDomaine,
              "Supprimerait sans autorisation un substitut hors domaine cours")
TAV_RESSOURCE(ServiceCoursDirect, RS_PeriodesAnnulationsRefusees,
              "Des annulations nécessaires aux aménagements à la semaine ont été refusées")

TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                                          uint32_t ANumeroCalendrier) {
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    BaseViVur()->XiCalendrier->VerifierExistence(ANumeroCalendrier, true);
    // All children follow their father here, since a family cannot be spread over two calendars.
    // The choice is made before the transaction is opened, as nothing is written by it.
    const TypeEnsembleCardinal aChanger = RegrouperSansFils(
        AListeCours, refus, [](const TypeCours &, const TypeCours &) { return true; });
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t n : aChanger.Items()) {
        TypeCours c = LireCoursExistant(n);
        // A course that has this calendar already is not written, and so it signals no change. 0
        // is accepted and leaves the course without a calendar.
        if (Affecter(c.NumeroCalendrier, ANumeroCalendrier)) DoModifierCours(n, c);
    }
    garde.Valider();
    return refus;
}

namespace {

// The initial calendar that stands for every calendar.
constexpr uint32_t TousCalendriers = 4294967295u;

} // namespace

TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t ANumeroCalendrierInitial,
                                                           uint32_t ANumeroCalendrierRemplacant) {
    TXiCours &cours = *BaseViVur()->XiCours;
    // The numbers are gathered first and changed afterwards. Changing the calendar inside this
    // loop would alter the rows that the loop is selecting on.
    TCardinalDynArray liste;
    for (uint32_t n : cours.CoursNormaux())
        if (ANumeroCalendrierInitial == TousCalendriers ||
            cours.GetExistant(n).NumeroCalendrier == ANumeroCalendrierInitial)
            liste.append(n);
    return ModifierCalendrier(liste, ANumeroCalendrierRemplacant);
}

namespace {

// A domain's share of the two periods A1, A2 moved to N1, N2; the year's weeks become the full
// domain. True when nothing is left.
struct TReportPeriodes {
    TypeDomaine A1, A2, N1, N2, Annee;
    // Both tests are made before the old weeks are removed, since they could not be answered
    // afterwards. Touching a period is enough to receive its successor whole. With periods 1 to 10
    // and 11 to 20 moved to 1 to 12 and 13 to 20, a domain of 1 to 10 becomes 1 to 12, and one of
    // 1 to 20 is unchanged.
    bool Reporter(TypeDomaine &ADomaine) const {
        const bool dansA1 = !(ADomaine * A1).EstVide();
        const bool dansA2 = !(ADomaine * A2).EstVide();
        ADomaine = ADomaine - (A1 + A2);
        if (dansA1) ADomaine = ADomaine + N1;
        if (dansA2) ADomaine = ADomaine + N2;
        if (ADomaine == Annee) ADomaine = DomainePlein;
        return ADomaine.EstVide();
    }
};

} // namespace

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(
    uint32_t ANumeroCalendrier, const TypeDomaine &AAncienDomaine1,
    const TypeDomaine &ANouveauDomaine1, const TypeDomaine &AAncienDomaine2,
    const TypeDomaine &ANouveauDomaine2, bool AForcerSuppressionSubstituts,
    TypeContexteModificationPeriode AContexteModification) {
    // Carries a change of two calendar periods over to the courses of that calendar. Checks and
    // selection come first, without writing. Then one transaction deletes the courses of a
    // vanished period, unplaces those whose frequency no longer fits, moves the domains, repairs
    // the week arrangements and drops the occupation caches.
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine a1 = AAncienDomaine1, a2 = AAncienDomaine2;
    const TypeDomaine n1 = ANouveauDomaine1, n2 = ANouveauDomaine2;
    const TypeDomaine u = a1 + a2;
    // Moving the border between two periods only redistributes their weeks, so old and new
    // together must cover the same ones. Weeks 1 to 20 cannot become 1 to 12 and 14 to 20, because
    // week 13 would belong to neither.
    if (AContexteModification == CMP_DeplacerBorneSeparatrice && u != n1 + n2)
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_PeriodesSommesDifferentes));
    // Neither the two old periods nor the two new ones may share a week. With an overlap, a week
    // could not be assigned to one period, and Reporter would add it on both sides.
    if (!(a1 * a2).EstVide() || !(n1 * n2).EstVide())
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_PeriodesChevauchement));
    b.XiCalendrier->VerifierExistence(ANumeroCalendrier, false);
    // An unchanged first period is taken as no change at all, and nothing is written.
    if (a1 == n1) return;
    if (AContexteModification != CMP_SurConversionBase &&
        !(u * b.RequetesDomaines->DomaineClotureCalendrier(ANumeroCalendrier)).EstVide())
        throw EArgumentInvalide(Texte(ServiceCoursDirect_RS_PeriodesCloturees));
    const TReportPeriodes report{a1, a2, n1, n2, b.RequetesDomaines->DomaineAnnee()};
    // The weeks that have left their old period. With 1 to 10 and 11 to 20 becoming 1 to 12 and 13
    // to 20, weeks 1 to 10 and 13 to 20 stay where they were, and 11 and 12 remain. Only
    // arrangements touching these weeks have to be repaired.
    const TypeDomaine changees = (u - (a1 * n1)) - (a2 * n2);

    TXiCours &cours = *b.XiCours;
    TypeEnsembleCardinal aSupprimer;
    TCardinalDynArray aAdapter;
    for (uint32_t n : cours.CoursNormaux()) {
        const TypeCours c = cours.GetExistant(n);
        if (c.NumeroCalendrier != ANumeroCalendrier) continue;
        // With an empty new period, a course that had exactly the old one has no weeks left and
        // must be deleted. A course that had other weeks as well goes on with those and is
        // adapted.
        if (n1.EstVide() && c.DomainePotentiel == a1) {
            // A father goes with its children; a child whose father goes needs no call.
            if (c.Parente == CoursPere) {
                // The courses may come in either order. Children met before their father were
                // added to the set and are taken out here; children met after it are stopped by
                // the next branch. In the end, the father stands alone for its family.
                for (uint32_t f : cours.CoursFilsDe(n)) aSupprimer.Remove(f);
                aSupprimer.Add(n);
            } else if (c.Parente != CoursFils || !aSupprimer.Contains(c.NumeroCoursPere)) {
                aSupprimer.Add(n);
            }
        } else if ((!a1.EstVide() && a1 <= c.DomainePotentiel) ||
                   (!a2.EstVide() && a2 <= c.DomainePotentiel)) {
            // Adapted are the courses that contain at least one of the old periods in full. A
            // course that covers just part of a period is left as it is.
            aAdapter.append(n);
        }
    }

    TGardeTransaction garde(OuvrirTransaction(false));
    // Between the first and the last adapted course, the domains of the base are partly old and
    // partly new. Merging on that basis would compare weeks of two different periods, so
    // compaction waits.
    const TCompactageVerrouille verrou(*this);
    if (!aSupprimer.IsEmpty()) {
        TypeOptionsSuppressionCours options;
        options.Inclure(cAutoriserSuppressionVerrouilles);
        options.Inclure(cSupprimerAussiSurDomaineCloture);
        const TCardinalDynArray liste = aSupprimer.Items();
        if (!Supprimer(DateEffetNeutre(), liste, options).isEmpty())
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PeriodesSuppressionsRefusees));
    }
    // A course whose weeks would leave its frequency is unplaced with its family first.
    for (uint32_t n : aAdapter) {
        TypeCours c;
        if (!TrouverCours(n, c)) continue;
        // Tried out on a copy: this pass only finds out which courses have to be unplaced, and the
        // records themselves are changed in the next one. A course whose new weeks still meet its
        // frequency keeps its place.
        TypeDomaine d = c.DomainePotentiel;
        report.Reporter(d);
        if (!(d * b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(c.Periode)).EstVide())
            continue;
        TypeOptionsDeposeCours options;
        options.Inclure(cAutoriserDeposeVerrouilles);
        // The father is unplaced even if the problem lies in one child, because a family holds its
        // place together. A course that is not a child stands for itself.
        const uint32_t famille[] = {c.NumeroCoursPere != 0 ? c.NumeroCoursPere : n};
        if (!DonnerService<IServiceCours>(b)
                 ->Deposer(DateEffetNeutre(), famille, DomainePlein, options)
                 .isEmpty())
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PeriodesDeposesRefusees));
    }
    TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    for (uint32_t n : aAdapter) {
        TypeCours c;
        if (!TrouverCours(n, c)) continue;
        report.Reporter(c.DomainePotentiel);
        // A placed course takes place on the new potential weeks that match its frequency. An
        // empty domain means that the course occupies no week, and it must stay empty, or an
        // unplaced course would appear to take place.
        if (!c.DomaineCours.EstVide())
            c.DomaineCours = c.DomainePotentiel *
                             b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(c.Periode);
        DoModifierCours(n, c);
        // Relations left without weeks are collected and deleted in one call after the loop, while
        // the others are rewritten with their new weeks. A relation that touches neither period is
        // passed over.
        TCardinalDynArray videes;
        for (uint32_t r : relations.RelationsDuCours(n)) {
            TypeRelationCoursRessource rel = relations.GetExistant(r);
            if ((rel.DomaineRelation * u).EstVide()) continue;
            if (report.Reporter(rel.DomaineRelation))
                videes.append(r);
            else
                DoModifierRelationCoursRessource(r, rel);
        }
        if (!videes.isEmpty()) DoSupprimerRelationCoursRessource(videes);
        if (!ReferencantsDansTable(*b.XiCours, n, *b.XiMemoCours).isEmpty()) {
            // Memos are corrected after the course has been written, since they are fitted to its
            // new weeks. A refusal is turned into a message that names the memos, and the whole
            // change is abandoned.
            try {
                DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(n);
            } catch (const EExceptionSerialisable &) {
                throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PeriodesMemosRefuses));
            }
        }
    }
    if (!changees.EstVide()) {
        // The first handler lets a domain refusal through with its own message, which tells that a
        // substitute would have been deleted without permission. The general handler after it
        // would hide that behind the message about cancellations.
        try {
            AmenagerSurChangementPeriode(changees, ANumeroCalendrier, AForcerSuppressionSubstituts);
        } catch (const EDomaineRefusePourCours &) {
            throw;
        } catch (const EExceptionSerialisable &) {
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PeriodesAnnulationsRefusees));
        }
    }
    // Occupations computed so far rest on the old weeks. They are dropped at the very end, because
    // entries recomputed during the work could hold a state between the two.
    b.RequetesCacheOccupation->Invalider();
    b.RequetesCacheRessourceOccupation->InvaliderTout(TypeInfosRessourceOccupationCalcule::Plein());
    garde.Valider();
}

void TServiceCoursDirect::AmenagerSurChangementPeriode(TypeDomaine AChangees, uint32_t,
                                                       bool AForcerSuppressionSubstituts) {
    // Puts cancellations, substitutes and absences in order after the weeks have changed. The
    // calendar number is not used, so the records of the whole base are examined and the changed
    // weeks select the ones concerned. Weeks no longer valid are removed before new cancellations
    // are added.
    TBaseViVur &b = *BaseViVur();
    TXiCours &cours = *b.XiCours;
    // Cancellations keep only the weeks where their course still takes place.
    for (uint32_t a : b.XiAnnulationCours->TousLesNumeros()) {
        const TypeAnnulationCours annulation = b.XiAnnulationCours->GetExistant(a);
        if ((annulation.DomaineAnnulation * AChangees).EstVide()) continue;
        TypeCours c;
        if (!TrouverCours(annulation.NumeroCours, c)) continue;
        // A cancellation on weeks 3 to 5 for a course that now runs on weeks 1 to 4 loses week 5
        // and keeps 3 and 4. If the course covers all of its weeks, nothing is taken away.
        const TypeDomaine enleve = annulation.DomaineAnnulation - c.DomaineCours;
        if (!enleve.EstVide())
            DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, enleve,
                                                                             TypeDomaine());
    }
    // Substitutes standing for weeks their normal course no longer has.
    for (uint32_t r : b.XiRelationCoursSubstitut->TousLesNumeros()) {
        const TypeRelationCoursSubstitut rel = b.XiRelationCoursSubstitut->GetExistant(r);
        if ((rel.Domaine * AChangees).EstVide()) continue;
        TypeCours normal;
        if (!TrouverCours(rel.NumeroCoursNormal, normal)) continue;
        const TypeDomaine horsCours = rel.Domaine - normal.DomaineCours;
        if (horsCours.EstVide()) continue;
        // Taking weeks from a substitute destroys something a user has arranged, so it needs
        // permission. Without it the first such case raises, and the caller undoes the whole
        // change of periods.
        if (!AForcerSuppressionSubstituts)
            throw EDomaineRefusePourCours(
                Texte(ServiceCoursDirect_RS_PeriodesSubstitutHorsDomaine));
        // A relation of one week that is lost leaves the substitute without a purpose, so all
        // weeks the substitute itself occupies are removed; they need not be the week of the
        // normal course. With several weeks, those that the normal course has lost are removed.
        const TypeDomaine enlever = rel.Domaine.NombreCycles() == 1
                                        ? cours.GetExistant(rel.NumeroCoursSubstitut).DomaineCours
                                        : horsCours;
        DonnerService<IServiceSubstitutDirect>(b)->EnleverDomaineSubstitut(
            rel.NumeroCoursSubstitut, enlever, 0, cForcerCyclesMemeVerrouilles);
    }
    // Substitute and historical courses are treated together, as both can stand in the way of
    // courses that now take place on the changed weeks.
    TCardinalDynArray substituts = cours.CoursDuStatut(EnseignementRemplacement);
    substituts += cours.CoursDuStatut(EnseignementHistorique);
    if (!substituts.isEmpty())
        DonnerService<IServiceSubstitutDirect>(b)->FairePlaceTableauSubstituts(substituts,
                                                                               AChangees);
    // Normal courses cancelled again where their resources are absent.
    TPtr<IServiceSubstitut> substitut;
    for (uint32_t n : cours.CoursNormaux()) {
        const TypeCours c = cours.GetExistant(n);
        // Fathers are left to their children, which carry the weeks and resources to be cancelled.
        // Courses that do not take place on a changed week cannot have gained an absence through
        // this change.
        if (c.Parente == CoursPere || (c.DomaineCours * AChangees).EstVide()) continue;
        TDomaineParCardinal semaines;
        if (!b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(n, cours.GetPlaceEtDuree(n),
                                                                      &semaines))
            continue;
        // The service is fetched at the first course that needs it and then kept, so a change
        // without absences does not ask for it.
        if (!substitut) substitut = AccesServiceSubstitut(b);
        for (const auto &[absence, domaine] : semaines) {
            // The absence may cover more weeks than the course. The part common to both is
            // cancelled, and an empty part gives no call. A teacher absent on weeks 4 to 8 cancels
            // weeks 4 and 6 of a course held on 2, 4 and 6.
            const TypeDomaine d = domaine * c.DomaineCours;
            if (!d.EstVide()) substitut->AnnulerCours(n, d, cacAbsence, absence, {});
        }
    }
}

// --- courses on hold ---

TypeRefusMultiple
TServiceCoursDirect::ModifierPlaceMiseEnAttente(std::span<const uint32_t> AListeCours,
                                                uint32_t APlaceMiseEnAttente) {
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    TXiCours &cours = *BaseViVur()->XiCours;
    TGardeTransaction garde(OuvrirTransaction(false));
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        // The waiting place belongs to the family and is stored on the father, so a child's number
        // leads to its father. For two listed children of one father, the second finds the value
        // in place and writes nothing.
        const uint32_t f = cours.GetNumeroCoursPere(AListeCours[i]);
        TypeCours c;
        if (!TrouverCours(f, c)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, uint32_t(i));
            continue;
        }
        // A placed course is not waiting, so it gets PlaceAucune whatever place was asked for.
        // This also cleans up courses whose unplacing was refused in MiseEnAttentePrm.
        const uint32_t place = EstPlace(c.Etat) ? TXiCours::PlaceAucune : APlaceMiseEnAttente;
        if (Affecter(c.PlaceMiseEnAttente, place)) DoModifierCours(f, c);
    }
    garde.Valider();
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::MiseEnAttentePrm(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine &ADomaine, const TypeOptionsDeposeCours &AOptionsDepose,
    const std::function<bool(const TypeCours &)> &AADeplacer,
    const std::function<TypeRefusMultiple(std::span<const uint32_t>)> &ADeplacer) {
    // The common part of both ways of putting courses on hold. Courses that occupy the grid or are
    // in failure are unplaced first and then given a waiting place; those waiting already are just
    // moved, if AADeplacer wants it. ADeplacer chooses the places.
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    TBaseViVur &b = *BaseViVur();
    TypeEnsembleCardinal aDeposer, aDeplacer;
    // Missing courses and those that are not normal are passed over without a refusal. State and
    // status are read from the father, while the number gathered is the one the caller gave.
    for (uint32_t n : AListeCours) {
        TypeCours f;
        if (!TrouverCours(b.XiCours->GetNumeroCoursPere(n), f) ||
            f.StatutCours != EnseignementNormal)
            continue;
        if (f.Etat == APoser) {
            if (AADeplacer(f)) aDeplacer.Add(n);
        } else {
            aDeposer.Add(n);
        }
    }
    // The calls below answer by position in their own sorted lists: the refusals go back to
    // the caller's positions.
    const auto reporter = [&](const TCardinalDynArray &AListe, const TypeRefusMultiple &ARefus) {
        for (const TypeRefusIndices &r : ARefus)
            for (uint32_t k : r.IndicesRefuses)
                for (size_t i = 0; i < AListeCours.size(); ++i)
                    if (AListeCours[i] == AListe[qsizetype(k)])
                        AjouterRefus(refus, r.CodeRefus, uint32_t(i));
    };
    TGardeTransaction garde(OuvrirTransaction(false));
    if (!aDeposer.IsEmpty()) {
        const TCardinalDynArray liste = aDeposer.Items();
        reporter(liste, DonnerService<IServiceCours>(b)->Deposer(ADateEffet, liste, ADomaine,
                                                                 AOptionsDepose));
        // Courses whose unplacing was refused are passed on as well. ModifierPlaceMiseEnAttente
        // looks at the state they are in by then, so a course still placed does not receive a
        // waiting place.
        for (uint32_t n : liste) aDeplacer.Add(n);
    }
    if (!aDeplacer.IsEmpty()) {
        const TCardinalDynArray liste = aDeplacer.Items();
        reporter(liste, ADeplacer(liste));
    }
    garde.Valider();
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::MiseEnAttente(const TypeDateEffet &ADateEffet,
                                                     std::span<const uint32_t> AListeCours,
                                                     const TypeDomaine &ADomaine,
                                                     const TypeOptionsDeposeCours &AOptionsDepose,
                                                     uint32_t APlaceMiseEnAttente) {
    // All courses go to one given place, so a course that already waits there is left alone.
    return MiseEnAttentePrm(
        ADateEffet, AListeCours, ADomaine, AOptionsDepose,
        [&](const TypeCours &AF) { return AF.PlaceMiseEnAttente != APlaceMiseEnAttente; },
        [&](std::span<const uint32_t> AListe) {
            return ModifierPlaceMiseEnAttente(AListe, APlaceMiseEnAttente);
        });
}

TypeRefusMultiple TServiceCoursDirect::MiseEnAttenteRepartie(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine &ADomaine, const TypeOptionsDeposeCours &AOptionsDepose,
    const TypeRecNumerosRessourcesParGenre &ARessources) {
    // Here the places depend on how many courses wait at each of them. All waiting courses are
    // therefore distributed again, including those that have a place already.
    return MiseEnAttentePrm(
        ADateEffet, AListeCours, ADomaine, AOptionsDepose, [](const TypeCours &) { return true; },
        [&](std::span<const uint32_t> AListe) {
            return ModifierPlaceMiseEnAttenteRepartie(AListe, ADomaine, ARessources);
        });
}

uint32_t TServiceCoursDirect::ChoisirPlaceMiseEnAttente(QList<int32_t> &AOccupations,
                                                        uint32_t ADuree) {
    // Finds the stretch of ADuree consecutive places with the fewest waiting courses and books it.
    // With occupations 2, 0, 1, 0 and duration 2, the sums are 2, 1 and 1; the earliest lowest one
    // wins, so place 1 is returned and the list becomes 2, 1, 2, 0.
    const uint32_t n = uint32_t(AOccupations.size());
    // A course longer than the list is measured over the whole list, and the answer is 0. With
    // duration 0 the sums are 0, the answer is 0 and no place is booked.
    const uint32_t w = std::min(n, ADuree);
    uint32_t choix = 0;
    int64_t meilleure = 0;
    for (uint32_t s = 0; s + w <= n; ++s) {
        int64_t somme = 0;
        for (uint32_t p = s; p < s + w; ++p) somme += AOccupations[qsizetype(p)];
        if (s == 0 || somme < meilleure) {
            choix = s;
            meilleure = somme;
        }
    }
    // Booking the stretch is what spreads the courses: the next one finds these places fuller and
    // looks elsewhere. The list is therefore passed by reference and reused for the whole run.
    for (uint32_t p = choix; p < choix + w; ++p) ++AOccupations[qsizetype(p)];
    return choix;
}

TypeRefusMultiple TServiceCoursDirect::ModifierPlaceMiseEnAttenteRepartie(
    std::span<const uint32_t> AListeCours, const TypeDomaine &ADomaine,
    const TypeRecNumerosRessourcesParGenre &ARessources) {
    // Spreads waiting courses over the places least used by the given resources. The resources are
    // first turned into sets, from which the number of waiting courses per place is counted over
    // ADomaine; the count is then kept up to date in memory from course to course.
    TBaseViVur &b = *BaseViVur();
    TypeEnsemblesRessources ensembles;
    InitialiserEnsemblesParGenreRessource(ensembles);
    const TypeTableauNumerosRessourcesParGenre parGenre(ARessources);
    for (int g = 0; g < NombreGenresRessource; ++g)
        for (uint32_t n : parGenre[size_t(g)])
            AjouterRessourceAuxEnsembles(ensembles, {TypeGenreRessource(g), n});
    QList<int32_t> occupations = OccupationsMisesEnAttenteParPlace(b, ADomaine, ensembles);
    // Without occupation figures there is nothing to choose from, and the courses go to place 0.
    if (occupations.isEmpty()) return ModifierPlaceMiseEnAttente(AListeCours, 0);
    TypeRefusMultiple refus;
    TGardeTransaction garde(OuvrirTransaction(false));
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t n = AListeCours[i];
        // A missing course takes no window.
        const uint32_t duree = CoursExiste(n) ? b.XiCours->GetPlaceEtDuree(n).Duree : 0;
        const uint32_t un[] = {n};
        for (const TypeRefusIndices &r :
             ModifierPlaceMiseEnAttente(un, ChoisirPlaceMiseEnAttente(occupations, duree)))
            AjouterRefus(refus, r.CodeRefus, uint32_t(i));
    }
    garde.Valider();
    return refus;
}

// --- duplication ---

TAV_RESSOURCE(ServiceCoursDirect, RS_DuplicationDomaineVide,
              "Duplication de cours sur domaine vide")
TAV_RESSOURCE(ServiceCoursDirect, RS_DuplicataPlaceVide,
              "Cours placé, duplicata refusé car fractionné sur domaine cours vide")
TAV_RESSOURCE(ServiceCoursDirect, RS_DuplicataAlternance,
              "Cours duplicata abandonné car modification alternance refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_DuplicataFilsRefuse,
              "Cours père duplicata abandonné car duplication fils refusée")
TAV_RESSOURCE(ServiceCoursDirect, RS_DuplicataDureeSeances,
              "Abandon : La modification de la durée supprimerait des séances")

TCardinalDynArray TServiceCoursDirect::Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                                 uint32_t ANumeroCoursPereDuplicata,
                                                 const TypeDomaine &ADomainePotentielDuplicata,
                                                 uint32_t ADuree, TypeModeDuplicationCours AMode) {
    // Copies courses one after another and returns one number per model, with 0 where a copy was
    // refused. A refused model has its own level undone while the others go on. AMode tells
    // whether the copy is an independent course or the detached part of a split.
    TOperationCours operation(*this, opcDuplication);
    if (ADomainePotentielDuplicata.EstVide())
        throw EDomaineRefusePourCours(Texte(ServiceCoursDirect_RS_DuplicationDomaineVide));
    // A copy resembles its model, and DupliquerUnCours ends some of its steps in
    // ModifierCoursSurDomaine, which starts compaction. Without the lock, the copy could be merged
    // back into its model before it is finished.
    const TCompactageVerrouille verrou(*this);
    TCardinalDynArray resultat;
    // An exception that is not a refusal takes back the models copied before it too.
    TGardeTransaction garde(OuvrirTransaction(false));
    // Passed by reference and kept across the loop: with dupCreerSurModeleAccepterFils, the first
    // child without a given father sets it to its own father, and the children after it are then
    // created under that one.
    uint32_t pere = ANumeroCoursPereDuplicata;
    for (uint32_t m : AListeCoursModeles) {
        TGardeTransaction niveau(OuvrirTransaction(false));
        uint32_t copie = 0;
        try {
            copie = DupliquerUnCours(m, pere, ADomainePotentielDuplicata, ADuree, AMode);
            niveau.Valider();
        } catch (const EExceptionSerialisable &) {
            niveau.Annuler();
            copie = 0;
        }
        resultat.append(copie);
    }
    garde.Valider();
    return resultat;
}

uint32_t TServiceCoursDirect::DupliquerUnCours(uint32_t AModele, uint32_t &ANumeroCoursPere,
                                               TypeDomaine ADomaine, uint32_t ADuree,
                                               TypeModeDuplicationCours AMode) {
    // Builds one copy in order: weeks, record, relations, attached data, alternation, memos,
    // children. A return of 0 is a model that does not suit the mode, found before anything is
    // written. After the record exists, a failure raises so that the caller undoes the level.
    TBaseViVur &b = *BaseViVur();
    TypeCours m;
    if (!TrouverCours(AModele, m)) return 0;
    // The mode for historical courses accepts just those, and the other modes accept just normal
    // courses. Substitutes are not copied in either case.
    if (m.StatutCours !=
        (AMode == dupFractionnementHistorique ? EnseignementHistorique : EnseignementNormal))
        return 0;
    const bool fils = m.Parente == CoursFils;
    // A child needs a father. If none is given, creation with children accepted uses the father of
    // the model, and the splitting of children manages without one at this point; the other modes
    // give up.
    if (fils && ANumeroCoursPere == 0) {
        if (AMode == dupCreerSurModeleAccepterFils)
            ANumeroCoursPere = m.NumeroCoursPere;
        else if (AMode != dupFractionnementFils)
            return 0;
    }
    // A split divides an existing lesson, so the copy keeps place, state and frequency. The other
    // modes create a new lesson, which starts unplaced. Most of the differences below come from
    // this distinction.
    const bool fractionnement =
        AMode == dupFractionnement || AMode == dupFractionnementAvecDepose ||
        AMode == dupFractionnementFils || AMode == dupFractionnementHistorique;
    TypeDomaine d;
    if (fractionnement) {
        // Splitting can only take weeks the model has. If it had weeks 1 to 10, a copy for 8 to 12
        // would add weeks, and it is refused.
        if (!(ADomaine <= m.DomainePotentiel)) return 0;
        d = AMode == dupFractionnementHistorique
                ? ADomaine
                : ADomaine *
                      b.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, m.NumeroCalendrier);
    } else {
        d = b.RequetesCours->DomaineDuCoursPourCalcul(m, ADomaine, false, false);
    }
    if (d.EstVide()) return 0;

    // The alternation depends on the weeks, so a copy with other weeks than its model may need
    // another one. It is noted here and carried out once the copy and its relations exist.
    bool recalculerAlternance = d != m.DomainePotentiel && m.StatutCours == EnseignementNormal;
    TypeCours copie = m;
    copie.Ident = 0;
    copie.DomainePotentiel = d;
    if (fractionnement) {
        copie.DomaineCours = m.DomaineCours * d;
    } else {
        // A new lesson must not take over the situation of its model: it waits, without lock,
        // without weeks of its own and without a cause of failure. A child keeps its relative
        // place, which has a meaning only inside the father.
        copie.EstExtrait = true;
        if (!fils) copie.Place = b.ParametresGrille->GetPlacesParCycle();
        copie.Etat = APoser;
        copie.VerrouSouple = false;
        copie.DomaineCours = TypeDomaine();
        if (ADuree != 0) copie.Duree = ADuree;
        copie.RaisonEchec = Indetermine;
        if (AMode != dupCreerSurModeleAccepterFils) copie.IdentifiantCours = 0;
        const bool pereQ = ANumeroCoursPere != 0 && LireCoursExistant(ANumeroCoursPere).Periode ==
                                                        TypeGenrePeriode::SemaineQ;
        // The new copy of an A or B week course lets the week be chosen at placement. For a child
        // this holds if the father does so too; under a father with a fixed frequency, the child
        // keeps its own. An automatic alternation then no longer fits and is recomputed.
        if (copie.Periode != TypeGenrePeriode::SemaineAB && (!fils || pereQ)) {
            if (copie.Periode != TypeGenrePeriode::SemaineQ && copie.AlternanceAutomatique)
                recalculerAlternance = true;
            copie.Periode = TypeGenrePeriode::SemaineQ;
        }
    }
    // A placed copy must take place in at least one week. If a course with potential weeks 1 to 10
    // takes place on 2, 4 and 6, splitting off weeks 1 and 3 would give a placed course that never
    // occurs, and this raises. The mode that allows unplacing accepts it.
    if (AMode != dupFractionnementAvecDepose && copie.DomaineCours.EstVide() &&
        EstPlace(copie.Etat))
        throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_DuplicataPlaceVide));
    if (AMode == dupDupliquerEnSimple) copie.Parente = CoursSimple;
    // When children are split, a child stays under the father of its model, and the cleared
    // identifier keeps it from being looked up with the model. In the other modes the link is set
    // from ANumeroCoursPere, and cleared for a copy that is not a child.
    if (AMode == dupFractionnementFils) {
        copie.IdentifiantCours = 0;
        if (!fils) copie.NumeroCoursPere = 0;
    } else {
        copie.NumeroCoursPere = copie.Parente == CoursFils ? ANumeroCoursPere : 0;
    }
    const uint32_t n = DoCreerCours(copie);

    // The relations need the number of the copy, so they follow its creation. The steps after this
    // one, such as the check of the group name, read the teachers of the copy and depend on it.
    CopierRelations(AModele, n, d, AMode == dupCreerSurModeleSansLesSalles);
    // The parts of a split remain the same teaching and keep their links to the GEP services. An
    // independent copy has no such link, so a group name taken over from the model is removed
    // unless it is the national one.
    if (AMode == dupFractionnement || AMode == dupFractionnementFils) {
        const TCardinalDynArray gep = b.XiRelationCoursServiceGEP->RelationsDeCours(AModele);
        for (uint32_t r : gep)
            DonnerService<IServiceRelationCoursServiceGEP>(b)->Creer(
                n, b.XiRelationCoursServiceGEP->GetExistant(r).NumeroServiceGEP);
    } else if (copie.Parente != CoursFils) {
        ViderNomGroupeHorsGEP(n);
    }
    if (!b.XiDisponibilite->NumerosDisponibilitesDeArticle(AModele, GA_Cours).isEmpty())
        DonnerService<IServiceDisponibilite>(b)->CopierArticle(GA_Cours, AModele, n,
                                                               OOT_ContinuerSiErreur);
    if (!b.XiRelationFamille->RelationsDeElement(AModele, FAM_Cours).isEmpty())
        DonnerService<IServiceRelationFamille>(b)->CopierArticles(FAM_Cours, AModele, n,
                                                                  OOT_ContinuerSiErreur);
    // Set through ModifierAlternance and not in the record before creation, so that children and
    // the father's relations are brought into line with it.
    if (recalculerAlternance) {
        const uint32_t un[] = {n};
        if (!ModifierAlternance(un, d,
                                b.RequetesAlternance->NumeroAlternanceDuCours(LireCoursExistant(n)),
                                AMode == dupFractionnementFils)
                 .isEmpty())
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_DuplicataAlternance));
    }
    // Memos follow when the copy continues the model, and on the common weeks alone: a memo on
    // weeks 1 to 6 and a copy on 5 to 10 give a memo on 5 and 6. For a father nothing is copied at
    // this level; its children bring theirs through the recursion.
    if (m.Parente != CoursPere && AMode != dupCreerSurModele && AMode != dupDupliquerEnSimple) {
        TXiMemoCours &memos = *b.XiMemoCours;
        for (uint32_t memo : ReferencantsDansTable(*b.XiCours, AModele, memos)) {
            const TypeMemoCours r = memos.GetExistant(memo);
            if (!(r.Domaine * d).EstVide())
                DonnerService<IServiceMemoCours>(b)->Affecter(n, r.Domaine * d, r.Libelle);
        }
    }
    // Each child is copied through Dupliquer into the new father, with the same mode and its share
    // of the weeks. A child that does not take place on these weeks is left out. With
    // dupDupliquerEnSimple the copy is a simple course and gets no children.
    if (m.Parente == CoursPere && AMode != dupDupliquerEnSimple) {
        for (uint32_t f : b.XiCours->CoursFilsDe(AModele)) {
            const TypeCours c = LireCoursExistant(f);
            const TypeDomaine df = d * c.DomainePotentiel;
            if (df.EstVide()) continue;
            // The children still fit in a copy of another duration.
            uint32_t duree = 0;
            // Shortening cuts the end of the children. With a model of 4 and a copy of 3, a child
            // at place 2 with duration 2 ends at 4 and loses 1, leaving 1. A child at place 3 with
            // duration 1 would vanish entirely, and that raises. A duration left at 0 means
            // unchanged.
            if (ADuree != 0 && ADuree < m.Duree) {
                const uint32_t fin = c.Place + c.Duree;
                const uint32_t perdu = fin > ADuree ? fin - ADuree : 0;
                if (perdu >= c.Duree)
                    throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_DuplicataDureeSeances));
                duree = c.Duree - perdu;
            } else if (ADuree > m.Duree && c.Place + c.Duree == m.Duree) {
                // In a longer copy, a child that reached the end of the model also reaches the end
                // of the copy. With 4 extended to 6, a child at place 2 with duration 2 gets 4.
                // Children ending earlier keep their duration.
                duree = c.Duree + (ADuree - m.Duree);
            }
            const uint32_t un[] = {f};
            // The nested call reports a refusal as 0. An incomplete family is of no use, so the
            // refusal raises here and the copy of the father is abandoned with it.
            if (Dupliquer(un, n, df, duree, AMode).value(0) == 0)
                throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_DuplicataFilsRefuse));
        }
    }
    return n;
}

void TServiceCoursDirect::CopierRelations(uint32_t AModele, uint32_t ACopie, TypeDomaine ADomaine,
                                          bool ASansLesSalles) {
    // Copies the resources of the model over the weeks of the copy, with their weekly precisions.
    // A first pass finds which groups of precisions still have their main teacher on these weeks;
    // the second creates the relations and the precisions of those groups.
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    TXiSaisiePrecision &saisies = *b.XiSaisiePrecision;
    const TCardinalDynArray liste = relations.RelationsDuCours(AModele);
    // The precision groups of the leading teachers present on the copy's weeks.
    QSet<int32_t> groupes;
    for (uint32_t r : liste) {
        const TypeRelationCoursRessource rel = relations.GetExistant(r);
        // Ends the search at the first relation that is not a teacher's. It relies on the teachers
        // standing at the head of the list: one listed after a class would not be seen here.
        if (rel.GenreRessource != TypeGenreRessource::Professeur) break;
        if ((rel.DomaineRelation * ADomaine).EstVide()) continue;
        for (uint32_t s : ReferencantsDansTable(relations, r, saisies)) {
            const TypeSaisiePrecision p = saisies.GetExistant(s);
            // A group counts if its primary resource has a precision on at least one of the copy's
            // weeks. A group that lies wholly on other weeks would leave precisions without their
            // leader.
            if (p.FormePrecision == fpRessourcePrimaire && !(p.DomainePrecise * ADomaine).EstVide())
                groupes.insert(p.IndiceGroupePrecision);
        }
    }
    for (uint32_t r : liste) {
        TypeRelationCoursRessource rel = relations.GetExistant(r);
        if (ASansLesSalles && rel.GenreRessource == TypeGenreRessource::Salle) continue;
        // A teacher on weeks 1 to 5, in a copy on 4 to 10, is there on 4 and 5. A resource with no
        // week in common is not copied, so the copy may have fewer resources than its model.
        rel.DomaineRelation = rel.DomaineRelation * ADomaine;
        if (rel.DomaineRelation.EstVide()) continue;
        rel.Ident = 0;
        rel.NumeroCours = ACopie;
        const uint32_t nouvelle = DoCreerRelationCoursRessource(rel);
        for (uint32_t s : ReferencantsDansTable(relations, r, saisies)) {
            TypeSaisiePrecision p = saisies.GetExistant(s);
            // The precisions of a group without a leader on these weeks are dropped. The others
            // are narrowed to the copy's weeks and attached to the new relation, which is why it
            // is created first.
            if (!groupes.contains(p.IndiceGroupePrecision)) continue;
            p.DomainePrecise = p.DomainePrecise * ADomaine;
            if (p.DomainePrecise.EstVide()) continue;
            p.Ident = 0;
            p.NumeroRelationCoursRessource = nouvelle;
            uint32_t cree = 0;
            DonnerService<IServiceSaisiePrecision>(b)->CreerSurModele(p, cree);
        }
    }
}

TAV_RESSOURCE(ServiceCoursDirect, RS_NonPermutable, "Cours non permutable")
TAV_RESSOURCE(ServiceCoursDirect, RS_PermutationDuplicataRefuse,
              "Duplication du cours à permuter refusée")

bool TServiceCoursDirect::EstPermutable(const TypeCours &ACours, uint32_t ANumeroCours,
                                        TypeDomaine ADomaine) const {
    // A permutation exchanges pupils between the teachers of a family. It needs a father, exactly
    // the weeks of that course, no closed week among them, and children with at least two
    // different teachers on these weeks.
    TBaseViVur &b = *BaseViVur();
    if (ACours.Parente != CoursPere || ACours.DomainePotentiel != ADomaine) return false;
    if (!(ADomaine * b.RequetesDomaines->DomaineClotureCalendrier(ACours.NumeroCalendrier))
             .EstVide())
        return false;
    TypeEnsembleCardinal professeurs;
    for (uint32_t f : b.XiCours->CoursFilsDe(ANumeroCours))
        for (uint32_t r : b.XiRelationCoursRessource->RelationsDuCoursDeGenre(
                 f, TypeGenreRessource::Professeur)) {
            const TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(r);
            if (!(rel.DomaineRelation * ADomaine).EstVide()) professeurs.Add(rel.NumeroRessource);
        }
    // The set counts different teachers. Two children of the same teacher give 1, and there would
    // be nobody to exchange pupils with.
    return professeurs.Count() > 1;
}

void TServiceCoursDirect::ViderNomGroupeHorsGEP(uint32_t ACours) {
    TBaseViVur &b = *BaseViVur();
    const TCardinalDynArray professeurs =
        b.XiRelationCoursRessource->RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur);
    // The group name belongs to the one teacher of the course. With several teachers or none, it
    // is not clear whose name it would be, and the relations are left as they are.
    if (professeurs.size() != 1) return;
    TypeRelationCoursRessource relation = b.XiRelationCoursRessource->GetExistant(professeurs[0]);
    if (relation.NomGroupe.isEmpty()) return;
    QString national;
    // A name that agrees with the one the GEP services give for this course is kept. Another one
    // was taken over from the model or from the father and is cleared, as the course is now a
    // teaching of its own.
    b.RequetesServiceGEP->NomGroupeGEPDeCours(national, ACours);
    if (!national.isEmpty() && relation.NomGroupe == national) return;
    relation.NomGroupe.clear();
    DoModifierRelationCoursRessource(professeurs[0], relation);
}

TCardinalDynArray TServiceCoursDirect::DupliquerPermuter(uint32_t ANumeroCours,
                                                         const TypeDomaine &ADomaine) {
    // From a father with n children, makes n - 1 further courses in which the groups of pupils
    // move on by one teacher each time. The result begins with the original course, so three
    // children give three courses, and each group meets each teacher once.
    TBaseViVur &b = *BaseViVur();
    TOperationCours operation(*this, opcDuplication);
    const TypeCours c = LireCoursExistant(ANumeroCours);
    if (!EstPermutable(c, ANumeroCours, ADomaine))
        throw EOperationNonApplicable(Texte(ServiceCoursDirect_RS_NonPermutable));
    TCardinalDynArray resultat;
    const TypeDomaine domaine = c.DomainePotentiel * ADomaine;
    if (domaine.EstVide()) return resultat;
    resultat.append(ANumeroCours);
    // Original and copies have the same subject, duration and teachers. Compaction must wait until
    // the whole series is complete.
    const TCompactageVerrouille verrou(*this);
    TGardeTransaction garde(OuvrirTransaction(false));
    TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    const qsizetype n = b.XiCours->CoursFilsDe(ANumeroCours).size();
    uint32_t courant = ANumeroCours;
    for (qsizetype i = 1; i < n; ++i) {
        // Each copy is made from the one before it and not from the original. One step of rotation
        // per round is then enough: the second copy is two steps away from the original.
        const uint32_t un[] = {courant};
        const uint32_t copie = Dupliquer(un, 0, domaine, 0, dupCreerSurModele).value(0);
        if (copie == 0)
            throw EEtapeRefusee(Texte(ServiceCoursDirect_RS_PermutationDuplicataRefuse));
        resultat.append(copie);
        // The children in the order of their first teachers.
        QMap<uint32_t, uint32_t> parProfesseur;
        for (uint32_t f : b.XiCours->CoursFilsDe(copie)) {
            const TCardinalDynArray profs =
                relations.RelationsDuCoursDeGenre(f, TypeGenreRessource::Professeur);
            if (!profs.isEmpty())
                parProfesseur.insert(relations.GetExistant(profs[0]).NumeroRessource, f);
        }
        const QList<uint32_t> anneau = parProfesseur.values();
        // The relations to move are listed for the whole ring before the first of them moves. If
        // each child were read in its turn, it would already contain the pupils of its predecessor
        // and would pass them on again.
        QList<TCardinalDynArray> eleves;
        for (uint32_t f : anneau) {
            TCardinalDynArray r;
            for (uint32_t x : relations.RelationsDuCours(f)) {
                const TypeRelationCoursRessource rel = relations.GetExistant(x);
                // Groups, classes and class parts are what moves. Teachers and other resources
                // such as rooms stay with their child, so it is the pupils who change teachers.
                if ((rel.GenreRessource == TypeGenreRessource::Groupe ||
                     rel.GenreRessource == TypeGenreRessource::Classe ||
                     rel.GenreRessource == TypeGenreRessource::PartieDivision) &&
                    !(rel.DomaineRelation * ADomaine).EstVide())
                    r.append(x);
            }
            eleves.append(r);
        }
        for (qsizetype k = 0; k < anneau.size(); ++k)
            for (uint32_t x : eleves[k]) {
                TypeRelationCoursRessource rel = relations.GetExistant(x);
                // The modulo closes the ring, sending the last child's pupils to the first. For
                // teachers P1, P2, P3 with groups G1, G2, G3, the first copy has P1 with G3, P2
                // with G1 and P3 with G2; the second has P1 with G2, P2 with G3 and P3 with G1.
                rel.NumeroCours = anneau[(k + 1) % anneau.size()];
                DoModifierRelationCoursRessource(x, rel);
            }
        courant = copie;
    }
    garde.Valider();
    return resultat;
}

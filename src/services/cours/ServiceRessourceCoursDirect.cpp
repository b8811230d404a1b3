/*
 * Changes which resources a course uses, and on which weeks, and publishes these operations
 * through a service proxy. List operations go through ModifierRessources, which announces the
 * operation and hands the work to TAuxServiceRessourceCoursDirect; the single-course, room-swap
 * and group operations build on it. ModifierDomaineRelation settles the weeks of one relation: it
 * tests the change, then carries it to children, father, precisions and group components. It and
 * RepercuterDomaineSurFils call each other, so a father's change reaches its children. Expected
 * refusals come back as codes, the others as exceptions, and a method that opens a transaction
 * must validate it to keep its writes.
 */
#include "services/cours/ServiceRessourceCoursDirect.h"

#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/cours/AuxServiceRessourceCoursDirect.h"
#include "services/cours/BlocageApi.h"
#include "services/cours/CoursLiesParGroupes.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationClassePP.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesRessource.h"

#include "data/base/ServicesBase.h"

#include "data/tables/references/AssocParGenreValeurEtTable.h"

#include "core/services/InfoServiceInvocable.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// The two macro arguments are joined into the key used further down, here
// ServiceRessourceCoursDirect_RS_Cours, so renaming either one means changing the places that load
// the text.
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_Cours, "Cours")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_CoursFils, "Modification interdite sur cours fils")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_ProfAbsent,
              "Ce prof n'est pas dans le cours spécifié")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_EnleverGroupe,
              "Impossible d'enlever le groupe du cours")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_AjouterGroupe,
              "Impossible d'ajouter le groupe au cours")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_NonDepositionnable, "Cours non dépositionnable.")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_EchecPermutationSalle,
              "Echec sur permutation de salle")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_PermutationAvortee, "Permutation des salles avortée")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_EchecPermutationSalles,
              "Echec sur permutation de salles")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_GroupeDeSalles,
              "Impossible de retablir le groupe de salles du cours")
TAV_RESSOURCE(ServiceRessourceCoursDirect, RS_ProfPrincipal,
              "Impossible d'ajouter le prof principal au cours")

namespace {

QString TexteRessourceCours(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Groups, classes and class parts share opcClasse, so changing one of these three announces the
// same kind of operation. A genre outside the list gives opcNulle, not an error.
TypeOperationCours OperationDuGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return opcProfesseur;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: return opcClasse;
    case TypeGenreRessource::Salle: return opcSalle;
    case TypeGenreRessource::Personnel: return opcPersonnel;
    case TypeGenreRessource::Materiel: return opcMateriel;
    default: return opcNulle;
    }
}

} // namespace

// The teacher is unavailable on one of the course's places.
bool TServiceRessourceCoursDirect::IndisponibleSurCours(uint32_t AProf,
                                                        const TypeCours &ACours) const {
    const TRequetesDisponibilite &dispos = *BaseViVur()->RequetesDisponibilite;
    // The range excludes its end: a course at place 10 with a duration of 3 tests places 10, 11
    // and 12. A duration of zero tests nothing and gives false.
    for (uint32_t place = ACours.Place; place < ACours.Place + ACours.Duree; ++place)
        if (dispos.EstIndisponibleEnPlace(TypeGenreRessource::Professeur, AProf,
                                          ACours.DomainePotentiel, place, false))
            return true;
    return false;
}

namespace {

// Filters the genre-indexed sets in RelationEncoreSuffisante, where the loop index runs over every
// slot: only the genres listed here count as a resource that keeps a course going.
bool EstGenreRessourceDeCours(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
    case TypeGenreRessource::Salle:
    case TypeGenreRessource::Personnel:
    case TypeGenreRessource::Materiel: return true;
    default: return false;
    }
}

// The user's course operation for the guard's life, recorded by the course service.
class TOperationRessourcesCours {
public:
    TOperationRessourcesCours(TBaseXi &ABase, TypeOperationCours AOperation)
        : FService(DonnerService<IServiceCoursDirect>(ABase)), FOperation(AOperation) {
        // If this call throws, the object was not fully built and its destructor does not run, so
        // no end is announced for an operation that did not start.
        FService->NotifierDebutOperation(AOperation, TypeIndividuAuteur(), FPrimaire);
    }
    // A copy would announce the end of the same operation twice.
    TOperationRessourcesCours(const TOperationRessourcesCours &) = delete;
    TOperationRessourcesCours &operator=(const TOperationRessourcesCours &) = delete;
    // Runs on normal return, early return and exception alike. The end notice needs the same
    // operation and FPrimaire as the opening one, which is why both are kept as members.
    ~TOperationRessourcesCours() { FService->NotifierFinOperation(FOperation, FPrimaire); }

private:
    TPtr<IServiceCoursDirect> FService;
    TypeOperationCours FOperation;
    bool FPrimaire = false;
};

} // namespace

// Pairs a +1 on the compaction lock with a -1 at scope exit, so that each return path of
// ModifierDomaineRelation gives the lock back. When that method calls itself for a child course,
// the inner call adds and removes its own +1 while the outer one still holds.
class TServiceRessourceCoursDirect::TCompactageVerrouille {
public:
    explicit TCompactageVerrouille(TBaseXi &ABase)
        : FService(DonnerService<IServiceCoursDirect>(ABase)) {
        FService->VerrouillerCompactage(+1, {});
    }
    TCompactageVerrouille(const TCompactageVerrouille &) = delete;
    TCompactageVerrouille &operator=(const TCompactageVerrouille &) = delete;
    ~TCompactageVerrouille() { FService->VerrouillerCompactage(-1, {}); }

private:
    TPtr<IServiceCoursDirect> FService;
};

// Ties each parameter that carries article numbers to the table they belong to. The ".Elements"
// suffix reaches the numbers inside a list, and "Result." a field of the returned value. Methods
// and parameters are named by plain strings, so the compiler does not notice when one is renamed
// in the interface and not here.
void TServiceRessourceCoursDirect::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRessourceCoursDirect>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    lier({"ModifierPrecisionDeRelation"}, "ANumeroRelationCoursRessource",
         base.XiRelationCoursRessource);
    lier({"ModifierPrecisionDeRelation"}, "ANumeroMatiere", base.XiMatiere);
    lier({"ModifierPrecisionDeRelation"}, "ANumeroAlternance", base.XiAlternance);
    lier({"ModifierPrecisionDeRelation"}, "ANumeroPonderation", base.XiPonderation);
    lier({"ModifierRessources"}, "AListeCours.Elements", base.XiCours);
    lier({"ModifierRessources"}, "ARcrsCreees.Elements", base.XiRelationCoursRessource);
    lier({"SupprimerRessourcesMultiCours", "AjouterProfsPrincipaux"}, "ANosCours.Elements",
         base.XiCours);
    lier({"PermuterSallesAvecGenantsSimples"}, "ANumeroCours", base.XiCours);
    lier({"PermuterSallesAvecGenantsSimples"}, "ANumeroSalleRemplacee", base.XiSalle);
    lier({"PermuterSallesAvecGenantsSimples"}, "ANumeroSalleRemplacante", base.XiSalle);
    lier({"RetablirGroupesDeSalles"}, "ASalles.Elements", base.XiSalle);
    lier({"RetablirGroupesDeSalles"}, "ANosCours.Elements", base.XiCours);
    lier({"ModifierMatiereProfDansCours"}, "ANumeroCours", base.XiCours);
    lier({"ModifierMatiereProfDansCours"}, "ANumeroProf", base.XiProfesseur);
    lier({"ModifierMatiereProfDansCours"}, "ANumeroMatiere", base.XiMatiere);
    lier({"SetRSallesReaffectables"}, "ARelationsCoursSalle.Elements",
         base.XiRelationCoursRessource);
    lier({"ModifierRessource"}, "ANumeroCours", base.XiCours);
    lier({"ModifierRessource"}, "Result.CousinsGenants.Elements", base.XiCours);
    lier({"ModifierRessource"}, "Result.NumeroFractionne", base.XiCours);
    lier({"DifferencierGaevDesCours"}, "ANosCours.Elements", base.XiCours);
    lier({"DifferencierGaevDesCours", "DifferencierGaev"}, "ANumeroGroupeRemplace", base.XiGroupe);
    lier({"DifferencierGaev"}, "ANumeroCours", base.XiCours);
    lier({"DifferencierGaev"}, "ANumeroGroupeRemplacant", base.XiGroupe);
    lier({"SetDomaineRelationCoursRessource"}, "ANumeroRelation", base.XiRelationCoursRessource);
    // A resource's number travels with its genre, over the tables of the genres in order.
    const QList<TXiClientServeur_ *> tables =
        base.Association().TablesDeGenre<TypeGenreRessource>();
    // For these parameters the table is not known in advance: the same number can mean a teacher
    // or a room. The serialiser therefore gets the whole list of tables, and the coupling names
    // the genre parameter of the same call that settles which one applies.
    const auto coupler = [&](const char *AMethode, const char *AParametre, const char *AGenre) {
        TInfoMethodeServiceInvocable *m = info->GetMethodeDeNom(QString::fromLatin1(AMethode));
        m->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                          ::Creer<TSerialisateurNumeroEtGenreArticle>(tables));
        m->AjouterCouplage(QString::fromLatin1(AParametre), QString::fromLatin1(AGenre));
    };
    coupler("ModifierRessources", "ARessourcesRemplacees.Elements", "AGenreRessources");
    coupler("ModifierRessources", "ARessourcesRemplacantes.Elements", "AGenreRessources");
    coupler("ModifierRessource", "ANumeroRessourceRemplacee", "AGenreRessource");
    coupler("ModifierRessource", "ANumeroRessourceRemplacante", "AGenreRessource");
    coupler("SupprimerRessourcesMultiCours", "ARessourcesARetirer.Elements", "AGenreRessource");
    // Comes last, so that the proxy is created from a description in which the links and couplings
    // are already set.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// One refusal, a change touching a closed week, has three codes depending on the cycle mode of the
// grid. ModifierDomaineRelation returns the result as it is.
TypeCodeRefus TServiceRessourceCoursDirect::CodeCloture() const {
    switch (BaseViVur()->ParametresGrille->GetGrillesTavEnCycle()) {
    case TMG_CycleHebdomadaire: return CODE_REFUS_COURS_CLOTURE;
    case TMG_CycleAvecferies: return CODE_REFUS_COURS_CLOTURE_CYCLE;
    default: return CODE_REFUS_COURS_CLOTURE_SEUL;
    }
}

// Tells whether the resource is free on the added weeks at the course's place. It stores the
// enlarged relation in a trial transaction, asks the analyser, then undoes the trial. With weeks 1
// to 4 held and 5 to 6 added, the relation is stored as 1 to 6 but only 5 to 6 are analysed.
bool TServiceRessourceCoursDirect::VerifierPlacementRelation(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation,
    const TypeRelationCoursRessource &ARelation, const TypeCours &ACours, TypeDomaine AAjoutees) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t numero = ARelation.NumeroCours;
    const TypeEtatCours etat = b.XiCours->GetEtat(numero);
    // A child that is neither Impose nor Pose has no placement of its own to analyse, so it is
    // tested inside its father, at the place stored in the child's record.
    const bool filsNonPlace = ACours.Parente == CoursFils && etat != Impose && etat != Pose;
    // The analyser reads the course's relations: the resource must already hold the added
    // weeks there, or only the course's other resources would be looked at on them.
    TGardeTransaction essai(OuvrirTransaction(false));
    TypeRelationCoursRessource elargie = ARelation;
    elargie.DomaineRelation = ARelation.DomaineRelation + AAjoutees;
    // Written directly to the table and not through DoModifierRelationCoursRessource, since this
    // row exists only for the time of the analysis.
    b.XiRelationCoursRessource->Modifier(ANumeroRelation, elargie);

    TAnalyseurSuperposition analyseur(b, ADateEffet, cAnalyseNormauxTavAnnuel,
                                      cAnnulationsModeNormal);
    TypePlaceEtDuree emplacement = b.XiCours->GetPlaceEtDuree(numero);
    if (filsNonPlace) {
        // Within its father, beside its brothers.
        analyseur.PereEnPersonnalisation = ACours.NumeroCoursPere;
        emplacement.Place = ACours.Place;
    }
    // Weeks the relation already holds are left out, so a clash that already exists on them does
    // not refuse the new ones.
    emplacement.Domaine = AAjoutees;
    const TypeObstaclesSuperposition cherches{rasGenantsCollectifs, rasGenantsSimples,
                                              rasGenantsFreres, rasGenantsSimplesDontHistoriques,
                                              rasJourFerie};
    const bool libre = !analyseur.GenantsExistent(numero, emplacement, cherches);
    // Undone whatever the answer, and only after the analysis, which needs the trial row. The real
    // write is up to the caller.
    essai.Annuler();
    return libre;
}

TypeDomaine TServiceRessourceCoursDirect::DomaineClotureDuCours(const TypeCours &ACours) const {
    return BaseViVur()->RequetesDomaines->DomaineClotureCalendrier(ACours.NumeroCalendrier);
}

// --- lists of courses ---

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
    std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions, TCardinalDynArray &ARcrsCreees,
    TCardinalDynArray &AIdentsRcrsSupprimees) {
    // Emptied before anything else, so that a caller reusing its lists does not find the numbers
    // of an earlier call after a refusal or an early return.
    ARcrsCreees.clear();
    AIdentsRcrsSupprimees.clear();
    // One empty side is normal: with no replacements the call only removes, with nothing to
    // replace it only adds. With both empty there is nothing to do, and no operation is announced.
    if (ARessourcesRemplacees.empty() && ARessourcesRemplacantes.empty()) return {};
    // Declared before the engine, so it is destroyed after it: the end of the operation is
    // announced once the engine is gone.
    TOperationRessourcesCours operation(*BaseViVur(), OperationDuGenre(AGenreRessources));
    TAuxServiceRessourceCoursDirect moteur(*this, AListeCours, ADateEffet, AGenreRessources,
                                           ARessourcesRemplacees, ARessourcesRemplacantes, ADomaine,
                                           AOptions);
    const TypeRefusMultiple resultat = moteur.Executer();
    // The relation numbers are handed out only when no course refused; after a refusal both lists
    // stay empty.
    if (resultat.isEmpty()) {
        ARcrsCreees = moteur.RelationsCreees();
        AIdentsRcrsSupprimees = moteur.RelationsSupprimees();
    }
    return resultat;
}

// Calls ModifierRessources once per course because each course has its own range of weeks, and
// because a refusal on one course must not stop the others.
TypeRefusMultiple TServiceRessourceCoursDirect::SupprimerRessourcesMultiCours(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> ANosCours,
    TypeGenreRessource AGenreRessource, std::span<const uint32_t> ARessourcesARetirer,
    const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    TypeRefusMultiple resultat;
    // Declared before the transaction, so it is released after the transaction guard has been
    // destroyed.
    TBlocageApi blocage(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    TypeOptionsModifRessource options;
    options.Inclure(cAffecteCalendrierPreferentiel);
    for (size_t i = 0; i < ANosCours.size(); ++i) {
        // The requested weeks are worked out again for each course, so two courses in the same
        // call can lose the resource on different weeks.
        const TypeDomaine domaine =
            b.RequetesCours->DomaineDuCoursPourCalcul(ANosCours[i], ADomaine, true, false);
        const uint32_t un[] = {ANosCours[i]};
        TCardinalDynArray creees, supprimees;
        // The inner call sees a list of one course, so its refusals are filed again under the
        // position in ANosCours: a refusal on the third course is reported at position 2.
        for (const TypeRefusIndices &e :
             ModifierRessources(ADateEffet, un, AGenreRessource, ARessourcesARetirer, {}, domaine,
                                options, creees, supprimees))
            AjouterRefus(resultat, e.CodeRefus, uint32_t(i));
    }
    // Validated even when resultat holds refusals: the removals that succeeded are kept.
    garde.Valider();
    return resultat;
}

// Adds to each simple course the head teachers of its classes. For each course it first gathers
// the teachers who can be added, then adds them one at a time, so a refused teacher does not
// prevent the next. The transaction is validated in spite of refusals, but an exception leaves
// before that point.
TypeRefusMultiple
TServiceRessourceCoursDirect::AjouterProfsPrincipaux(const TypeDateEffet &ADateEffet,
                                                     std::span<const uint32_t> ANosCours) {
    TypeRefusMultiple resultat;
    if (ANosCours.empty()) return resultat;
    TBaseViVur &b = *BaseViVur();
    TBlocageApi blocage(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    // Counts only the courses that are found. For courses 10, 11 and 12 where 11 does not exist,
    // 12 is reported at position 1, so a position is a rank among the existing courses and not an
    // index in ANosCours.
    int32_t position = -1;
    for (uint32_t n : ANosCours) {
        TypeCours c;
        if (!TrouverCours(n, c)) continue;
        const uint32_t p = uint32_t(++position);
        if (c.Parente != CoursSimple) {
            AjouterRefus(resultat, CODE_REFUS_COURS_NON_SIMPLE, p);
            continue;
        }
        const TCardinalDynArray classes = b.XiRelationCoursRessource->RessourcesDuCours(
            n, TypeGenreRessource::Classe, c.DomainePotentiel, false, true);
        if (classes.isEmpty()) {
            AjouterRefus(resultat, CODE_REFUS_COURS_SANS_CLASSE, p);
            continue;
        }
        // A set, so that a teacher who is head teacher of two classes of the same course is added
        // once.
        TypeEnsembleCardinal retenus;
        for (uint32_t classe : classes) {
            const TCardinalDynArray pps =
                b.XiRelationClassePP->ProfesseursPrincipauxDeClasse(classe);
            // A class without a head teacher is reported, but the other classes of the course are
            // still handled.
            if (pps.isEmpty()) AjouterRefus(resultat, CODE_REFUS_CLASSE_SANS_PROF_PRINC, p);
            for (uint32_t prof : pps) {
                // A teacher who already has a relation with the course on these weeks is reported
                // as an overlap within the same course and not added a second time.
                if (!b.XiRelationCoursRessource
                         ->RelationsDuCoursEtRessourceSurDomaine(n, TypeGenreRessource::Professeur,
                                                                 prof, c.DomainePotentiel)
                         .isEmpty())
                    AjouterRefus(resultat, CODE_REFUS_SUPERPOSITION_MEME_COURS, p);
                else if (IndisponibleSurCours(prof, c))
                    AjouterRefus(resultat, CODE_REFUS_INDISPONIBLE, p);
                else
                    retenus.Add(prof);
            }
        }
        for (uint32_t prof : retenus) {
            const uint32_t un[] = {n};
            const uint32_t profs[] = {prof};
            TCardinalDynArray creees, supprimees;
            for (const TypeRefusIndices &e :
                 ModifierRessources(ADateEffet, un, TypeGenreRessource::Professeur, {}, profs,
                                    c.DomainePotentiel, {}, creees, supprimees)) {
                // At this stage only overlaps are ordinary refusals, and both overlap codes are
                // reported as CODE_REFUS_SUPERPOSITION. Any other code means that the addition
                // itself failed, and the exception leaves before the transaction is validated.
                if (e.CodeRefus != CODE_REFUS_SUPERPOSITION &&
                    e.CodeRefus != CODE_REFUS_SUPERPOSITION_MEME_COURS)
                    throw EOperationNonApplicable(
                        TexteRessourceCours(ServiceRessourceCoursDirect_RS_ProfPrincipal));
                AjouterRefus(resultat, CODE_REFUS_SUPERPOSITION, p);
            }
        }
    }
    garde.Valider();
    return resultat;
}

// --- one course ---

TypeResultatPlacement TServiceRessourceCoursDirect::ModifierRessource(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante, uint32_t APlace,
    TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions, const TypeOptionsPlacementCours &AOptionsPlacement) {
    // Changes one resource and, if asked, the place of a course. The order matters: take the
    // course off the grid, change the resource, place it again, put the lock back. Each step runs
    // only while Refus is empty, and a refusal at any step rolls back the whole.
    TBaseViVur &b = *BaseViVur();
    TypeCours c;
    if (!TrouverCours(ANumeroCours, c))
        throw EReferenceInvalide(b.XiCours, ANumeroCours,
                                 TexteRessourceCours(ServiceRessourceCoursDirect_RS_Cours));
    if (c.Parente == CoursFils)
        throw EArgumentInvalide(TexteRessourceCours(ServiceRessourceCoursDirect_RS_CoursFils));
    // Read before the course is taken off the grid, because the later steps need to know whether
    // it was placed and whether it was locked.
    const TypeEtatCours etat = c.Etat;
    // A change in any one of the three is a move. An unplaced course whose requested position
    // differs from the stored one is therefore placed as well.
    const bool deplace = c.Place != APlace || c.Duree != ADuree || c.Periode != AQuinzaine;
    TCardinalDynArray remplacees, remplacantes;
    // Zero means no resource on that side: only the first number gives a removal, only the second
    // an addition. With both at zero ModifierRessources returns at once without refusal, and only
    // the position can change.
    if (ANumeroRessourceRemplacee) remplacees.append(ANumeroRessourceRemplacee);
    if (ANumeroRessourceRemplacante) remplacantes.append(ANumeroRessourceRemplacante);

    TGardeTransaction garde(OuvrirTransaction(false));
    const TPtr<IServiceCoursDirect> cours = DonnerService<IServiceCoursDirect>(b);
    // Handled by hand and not with TCompactageVerrouille, since the lock must be given back before
    // the last call, which passes the course number. Any new exit from this method has to release
    // it too.
    cours->VerrouillerCompactage(+1, {});
    TypeResultatPlacement resultat;
    try {
        const uint32_t un[] = {ANumeroCours};
        if (deplace && (etat == Impose || etat == Pose)) {
            TypeOptionsDeposeCours depose;
            // Lets a locked course leave its place for the time of the change; its lock is
            // restored further down.
            depose.Inclure(cAutoriserDeposeVerrouilles);
            depose.Inclure(cConserverMemosDepose);
            resultat.Refus = CodesDeRefusMultiple(
                DonnerService<IServiceCours>(b)->Deposer(ADateEffet, un, ADomaine, depose));
        }
        if (resultat.Refus.EstVide()) {
            TCardinalDynArray creees, supprimees;
            resultat.Refus = CodesDeRefusMultiple(
                ModifierRessources(ADateEffet, un, AGenreRessource, remplacees, remplacantes,
                                   ADomaine, AOptions, creees, supprimees));
        }
        if (resultat.Refus.EstVide() && deplace) {
            TypeOptionsPlacementCours placement = AOptionsPlacement;
            placement.Inclure(cConserverVerrou);
            // Replaces the whole result and not just the refusals. When the course does not move,
            // the other fields keep their default values.
            resultat = DonnerService<IServiceCours>(b)->Placer(
                ADateEffet, ANumeroCours, APlace, AQuinzaine, ADuree, ADomaine, placement);
        }
        // Tests the state saved at the start, as the course may have been taken off the grid and
        // placed again since then.
        if (resultat.Refus.EstVide() && etat == Impose)
            resultat.Refus = CodesDeRefusMultiple(cours->ModifierVerrou(un, VerrouilleMemePlace));
    } catch (...) {
        // Takes back the +1 before the exception goes on, otherwise compaction would stay locked
        // after the failure.
        cours->VerrouillerCompactage(-1, {});
        throw;
    }
    if (!resultat.Refus.EstVide()) {
        // The rows are rolled back while compaction is still locked, and only then is the lock
        // released.
        garde.Annuler();
        cours->VerrouillerCompactage(-1, {});
        return resultat;
    }
    cours->VerrouillerCompactage(-1, {});
    const uint32_t un[] = {ANumeroCours};
    // Called with 0 once the +1 has been taken back, and still inside the transaction: this call
    // carries the course number, while the two before it carry an empty list.
    cours->VerrouillerCompactage(0, un);
    garde.Valider();
    return resultat;
}

// Passes an empty list of replacements, so removed weeks count as truly lost when
// ModifierDomaineRelation checks that the course keeps enough resources. The derived courses and
// precisions it collects are dropped. An empty refusal set means success.
TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions) {
    TypeCoursDerives derives;
    TypeListeSaisiesPrecision precisions;
    TypeRefus refus;
    const TypeCodeRefus code = ModifierDomaineRelation(ADateEffet, ANumeroRelation, ADomaine, {},
                                                       AOptions, derives, precisions);
    if (code != CODE_REFUS_OK) refus.Inclure(code);
    return refus;
}

// Swaps two rooms between a course and the courses that hold the wanted room at the same time. The
// course leaves the grid and takes the new room, the courses in its way take the old one, then the
// course goes back to its place. Here a refusal becomes an exception, so a normal return gives
// true.
bool TServiceRessourceCoursDirect::PermuterSallesAvecGenantsSimples(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, uint32_t ANumeroSalleRemplacee,
    uint32_t ANumeroSalleRemplacante, const TypeDomaine &ADomaine,
    const TypeOptionsModifRessource &AOptions) {
    TBaseViVur &b = *BaseViVur();
    TOperationRessourcesCours operation(b, opcSalle);
    b.XiCours->VerifierExistence(ANumeroCours);
    b.XiSalle->VerifierExistence(ANumeroSalleRemplacee);
    b.XiSalle->VerifierExistence(ANumeroSalleRemplacante);
    TGardeTransaction garde(OuvrirTransaction(false));
    // Both the state and the position are read before Deposer, which takes the course off the
    // grid; they are needed at the end to put it back and lock it again.
    const bool impose = b.XiCours->GetExistant(ANumeroCours).Etat == Impose;
    TypePlaceEtDuree emplacement = b.XiCours->GetPlaceEtDuree(ANumeroCours);
    // Limits the search for courses in the way to the weeks both concerned and requested: a course
    // on weeks 1 to 20 with ADomaine 10 to 30 gives 10 to 20.
    emplacement.Domaine = emplacement.Domaine * ADomaine;
    const uint32_t un[] = {ANumeroCours};
    TypeOptionsDeposeCours depose;
    depose.Inclure(cAutoriserDeposeVerrouilles);
    // Off the grid, the course can receive the new room while the other courses still hold it at
    // that place.
    if (!DonnerService<IServiceCours>(b)->Deposer(ADateEffet, un, ADomaine, depose).isEmpty())
        throw EOperationNonApplicable(
            TexteRessourceCours(ServiceRessourceCoursDirect_RS_NonDepositionnable));
    const uint32_t ancienne[] = {ANumeroSalleRemplacee}, nouvelle[] = {ANumeroSalleRemplacante};
    TCardinalDynArray creees, supprimees;
    if (!ModifierRessources(ADateEffet, un, TypeGenreRessource::Salle, ancienne, nouvelle, ADomaine,
                            AOptions, creees, supprimees)
             .isEmpty())
        throw EOperationNonApplicable(
            TexteRessourceCours(ServiceRessourceCoursDirect_RS_EchecPermutationSalle));

    // Only simple courses at the very same place and duration may give the room back.
    TCardinalDynArray genants = b.XiRelationCoursRessource->CoursDeRessourceChevauchantPlace(
        TypeGenreRessource::Salle, ANumeroSalleRemplacante, TypeEnsembleStatut{EnseignementNormal},
        emplacement, {});
    // The course now has the new room itself, so its own number is taken out in case the search
    // returns it.
    genants.removeAll(ANumeroCours);
    // Every course in the way is checked before the first one is changed.
    for (uint32_t g : genants) {
        const TypeCours genant = b.XiCours->GetExistant(g);
        // A partial overlap is not enough: if the course sits at place 12 for 2 and the other at
        // place 13 for 2, the swap is abandoned. The rooms can only be exchanged when both courses
        // cover exactly the same slots and share at least one week.
        if (genant.Parente != CoursSimple || genant.Place != emplacement.Place ||
            genant.Duree != emplacement.Duree ||
            (genant.DomaineCours * emplacement.Domaine).EstVide())
            throw EOperationNonApplicable(
                TexteRessourceCours(ServiceRessourceCoursDirect_RS_PermutationAvortee));
    }
    TypeOptionsModifRessource options = AOptions;
    options.Inclure(cSupprimerDePereSiInutilisee);
    for (uint32_t g : genants) {
        const uint32_t autre[] = {g};
        // The two rooms are passed the other way round: the course in the way gives up the new
        // room and receives the old one.
        if (!ModifierRessources(ADateEffet, autre, TypeGenreRessource::Salle, nouvelle, ancienne,
                                ADomaine, options, creees, supprimees)
                 .isEmpty())
            throw EOperationNonApplicable(
                TexteRessourceCours(ServiceRessourceCoursDirect_RS_EchecPermutationSalles));
    }
    TypeOptionsPlacementCours placement;
    placement.Inclure(cConserverVerrou);
    // Must follow the loop above: until the other courses have moved to the old room, the new one
    // is still taken at this place.
    if (DonnerService<IServiceCours>(b)
            ->Placer(ADateEffet, ANumeroCours, emplacement.Place, emplacement.Periode,
                     emplacement.Duree, ADomaine, placement)
            .EstUnRefus())
        throw EOperationNonApplicable(
            TexteRessourceCours(ServiceRessourceCoursDirect_RS_EchecPermutationSalles));
    if (impose) DonnerService<IServiceCoursDirect>(b)->ModifierVerrou(un, VerrouilleMemePlace);
    garde.Valider();
    return true;
}

// Replaces single rooms by the room group they belong to. Simple and child courses have the room
// replaced by its group, while a father only loses the room. An empty ASalles means that all rooms
// of the courses are handled. The first refusal throws, before the transaction is validated.
void TServiceRessourceCoursDirect::RetablirGroupesDeSalles(const TypeDateEffet &ADateEffet,
                                                           std::span<const uint32_t> ASalles,
                                                           std::span<const uint32_t> ANosCours,
                                                           const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    TypeEnsembleCardinal cours(ANosCours), peres;
    for (uint32_t n : ANosCours) {
        if (!b.XiCours->Existe(n) || !b.XiCours->EstCoursPere(n)) continue;
        // A father is traded for its children. Its own number is removed after they are added and
        // not before, because CoursDePere can list the father too, as the f == pere tests
        // elsewhere show.
        for (uint32_t f : b.XiCours->CoursDePere(n)) cours.Add(f);
        cours.Remove(n);
        peres.Add(n);
    }
    TypeOptionsModifRessource options;
    options.Inclure(cSansGererComposantes);
    options.Inclure(cSansFractionnerPere);
    const auto retablir = [&](uint32_t ACours, bool ARemplacer) {
        // Numbers of courses that do not exist pass through the first loop unchanged and are
        // dropped here.
        if (!b.XiCours->Existe(ACours)) return;
        const TypeDomaine domaine =
            b.RequetesCours->DomaineDuCoursPourCalcul(ACours, ADomaine, true, false);
        for (uint32_t salle : b.XiRelationCoursRessource->RessourcesDuCours(
                 ACours, TypeGenreRessource::Salle, domaine, false, true)) {
            if (!ASalles.empty() &&
                std::find(ASalles.begin(), ASalles.end(), salle) == ASalles.end())
                continue;
            const uint32_t groupe = b.XiRelationSalles->GetGroupeDeSalle(salle);
            // A room without a group has nothing to go back to and stays on the course.
            if (!groupe) continue;
            const uint32_t un[] = {ACours}, remplacee[] = {salle}, remplacante[] = {groupe};
            TCardinalDynArray creees, supprimees;
            // ADomaine served to choose the rooms; the weeks passed here are all those on which
            // the course holds the room, so the room is not left on part of them.
            if (!ModifierRessources(ADateEffet, un, TypeGenreRessource::Salle, remplacee,
                                    ARemplacer ? std::span<const uint32_t>(remplacante)
                                               : std::span<const uint32_t>(),
                                    b.XiRelationCoursRessource->DomaineDeRessourceDansCours(
                                        TypeGenreRessource::Salle, salle, ACours, DomainePlein),
                                    options, creees, supprimees)
                     .isEmpty())
                throw EOperationNonApplicable(
                    TexteRessourceCours(ServiceRessourceCoursDirect_RS_GroupeDeSalles));
        }
    };
    TGardeTransaction garde(OuvrirTransaction(false));
    // Children come first and get the group in place of the room. The fathers follow with an empty
    // replacement list, which only takes the single rooms away.
    for (uint32_t c : cours) retablir(c, true);
    for (uint32_t p : peres) retablir(p, false);
    garde.Valider();
}

// The subject is changed on the relation between the teacher and the course, not on the course, so
// the other teachers of the course keep theirs. Throws if the teacher is not in the course, and
// writes nothing if the subject is already the right one.
void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(uint32_t ANumeroCours,
                                                                uint32_t ANumeroProf,
                                                                uint32_t ANumeroMatiere) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ANumeroCours);
    b.XiProfesseur->VerifierExistence(ANumeroProf);
    b.XiMatiere->VerifierExistence(ANumeroMatiere);
    const uint32_t rel = b.XiRelationCoursRessource->NumeroRelationCoursRessource(
        ANumeroCours, TypeGenreRessource::Professeur, ANumeroProf);
    if (!rel)
        throw EOperationNonApplicable(
            TexteRessourceCours(ServiceRessourceCoursDirect_RS_ProfAbsent));
    TypeRelationCoursRessource r = b.XiRelationCoursRessource->GetExistant(rel);
    if (r.NumeroMatiere == ANumeroMatiere) return;
    r.NumeroMatiere = ANumeroMatiere;
    DoModifierRelationCoursRessource(rel, r);
}

void TServiceRessourceCoursDirect::SetRSallesReaffectables(
    std::span<const uint32_t> ARelationsCoursSalle, TypeReaffectabiliteSalle AReaffectable) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t n : ARelationsCoursSalle) {
        if (!b.XiRelationCoursRessource->Existe(n)) continue;
        TypeRelationCoursRessource r = b.XiRelationCoursRessource->GetExistant(n);
        // Relations that are not rooms, or that already have the wanted value, are passed over
        // without a write, so the list may mix genres.
        if (r.GenreRessource != TypeGenreRessource::Salle || r.SalleReaffectable == AReaffectable)
            continue;
        r.SalleReaffectable = AReaffectable;
        DoModifierRelationCoursRessource(n, r);
    }
    garde.Valider();
}

// Writes only the fields whose flag is in APrecisions; a value passed without its flag is ignored.
// All fields go out in one single write.
void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(
    uint32_t ANumeroRelationCoursRessource, const TypePrecisionsRelation &APrecisions,
    uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
    const QString &ANomGroupe) {
    TBaseViVur &b = *BaseViVur();
    b.XiRelationCoursRessource->VerifierExistence(ANumeroRelationCoursRessource);
    // A subject matters only when its flag is set, and the second argument tells the check so. The
    // alternance check below works the same way and also allows for zero, which has its own
    // meaning.
    b.XiMatiere->VerifierExistence(ANumeroMatiere, !APrecisions.Contient(cccMatiereRelation));
    b.XiAlternance->VerifierExistence(
        ANumeroAlternance, !APrecisions.Contient(cccAlternanceRelation) || ANumeroAlternance == 0);
    b.XiPonderation->VerifierExistence(ANumeroPonderation, true);
    TypeRelationCoursRessource r =
        b.XiRelationCoursRessource->GetExistant(ANumeroRelationCoursRessource);
    // Zero does not clear the alternance: it gives the relation the one of its course. With 0
    // passed and a course on alternance 4, the relation ends on 4.
    if (APrecisions.Contient(cccAlternanceRelation))
        r.NumeroAlternance = ANumeroAlternance
                                 ? ANumeroAlternance
                                 : b.XiCours->GetExistant(r.NumeroCours).NumeroAlternance;
    if (APrecisions.Contient(cccMatiereRelation)) r.NumeroMatiere = ANumeroMatiere;
    if (APrecisions.Contient(cccPonderationRelation)) r.NumeroPonderation = ANumeroPonderation;
    if (APrecisions.Contient(cccNomGroupeRelation)) r.NomGroupe = ANomGroupe;
    DoModifierRelationCoursRessource(ANumeroRelationCoursRessource, r);
}

// --- the weeks of one relation ---

TypeCodeRefus TServiceRessourceCoursDirect::ModifierDomaineRelation(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation, TypeDomaine ANouveau,
    std::span<const uint32_t> ARemplacants, const TypeOptionsModifRessource &AOptions,
    TypeCoursDerives &ADerives, TypeListeSaisiesPrecision &APrecisions) {
    // ANouveau is the full set of weeks wanted, not a difference, and an empty set deletes the
    // relation. Closures, sufficiency and placement are tested before any lasting write. The
    // refusals further down, from children or components, can come once rows have been written,
    // and this method does not undo them.
    ADerives.clear();
    APrecisions.clear();
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TCompactageVerrouille verrou(b);
    // Kept as the relation was on entry: the later steps still read its weeks and its resource
    // after the row has been changed or deleted.
    const TypeRelationCoursRessource x = rcr.GetExistant(ANumeroRelation);
    TypeCours c = LireCoursExistant(x.NumeroCours);
    const auto opt = [&](TypeOptionModifRessource AOption) { return AOptions.Contient(AOption); };

    // The weeks are adjusted before any comparison: the option forces the full domain, a course
    // with the EnseignementNormal status has them fitted to its calendar, and other courses take
    // them as given.
    TypeDomaine nouveau = ANouveau;
    if (opt(cForcerDomainePlein))
        nouveau = DomainePlein;
    else if (c.StatutCours == EnseignementNormal)
        nouveau = b.RequetesDomaines->DomaineDePeriodesCalendrier(ANouveau, c.NumeroCalendrier);
    // An empty set here means that no week counts as closed, which is how the two options lift the
    // closure test.
    const TypeDomaine clotures = opt(cAussiDomaineCloture) || opt(cModificationCollective)
                                     ? TypeDomaine()
                                     : DomaineClotureDuCours(c);
    // Going from weeks 1 to 10 to weeks 5 to 12 gives 11 to 12 added and 1 to 4 removed. The tests
    // below look at these differences, not at the weeks that stay.
    const TypeDomaine ajoutees = nouveau - x.DomaineRelation;
    const TypeDomaine retirees = x.DomaineRelation - nouveau;
    // A closed week may stay in the relation but may not enter or leave it. With week 3 closed, 1
    // to 5 can become 1 to 6, but not 4 to 5.
    if (!((ajoutees + retirees) * clotures).EstVide()) return CodeCloture();
    if (!RelationEncoreSuffisante(x, c, retirees, !ARemplacants.empty(), AOptions))
        return CODE_REFUS_MULTIPLICITE;

    const bool place = c.Etat == Impose || c.Etat == Pose;
    // Only added weeks can create a clash, and only if the course has a place, its own or within
    // its father. A group is let through when its components are not managed.
    if (!ajoutees.EstVide() && (place || c.Parente == CoursFils) &&
        !(x.GenreRessource == TypeGenreRessource::Groupe && opt(cSansGererComposantes)) &&
        !VerifierPlacementRelation(ADateEffet, ANumeroRelation, x, c, ajoutees))
        return CODE_REFUS_SUPERPOSITION;

    // Takes from the father the weeks that none of its children uses any more. If a child drops
    // weeks 1 to 4 and a brother holds the resource on 3 to 4, the father loses 1 to 2. It must
    // run after the child's own relation is written, since the child is among the courses counted.
    // It does nothing under cSansAjouterAuPere, which RepercuterDomaineSurFils sets when the
    // change comes from the father.
    const auto retirerDuPereSiInutilisee = [&] {
        if (c.Parente != CoursFils || retirees.EstVide() || !opt(cSupprimerDePereSiInutilisee) ||
            opt(cSansAjouterAuPere))
            return;
        TypeDomaine inutilisees = retirees;
        for (uint32_t f : b.XiCours->CoursDePere(c.NumeroCoursPere))
            if (f != c.NumeroCoursPere)
                inutilisees = inutilisees - rcr.DomaineDeRessourceDansCours(
                                                x.GenreRessource, x.NumeroRessource, f, retirees);
        if (inutilisees.EstVide()) return;
        const uint32_t relPere = rcr.NumeroRelationCoursRessource(
            c.NumeroCoursPere, x.GenreRessource, x.NumeroRessource);
        if (!relPere) return;
        TypeRelationCoursRessource r = rcr.GetExistant(relPere);
        r.DomaineRelation = b.RequetesDomaines->DomaineDePeriodesCalendrier(
            r.DomaineRelation - inutilisees, c.NumeroCalendrier);
        // A relation left without weeks is deleted and not stored empty.
        if (r.DomaineRelation.EstVide())
            DoSupprimerRelationCoursRessource(std::span<const uint32_t>(&relPere, 1));
        else
            DoModifierRelationCoursRessource(relPere, r);
    };

    if (!nouveau.EstVide()) {
        // The children are changed before the father's own row, and any refusal from them,
        // whatever its code, becomes CODE_REFUS_CORRECTION_FILS.
        if (c.Parente == CoursPere &&
            RepercuterDomaineSurFils(ADateEffet, x, nouveau, ARemplacants, AOptions, ADerives,
                                     APrecisions) != CODE_REFUS_OK)
            return CODE_REFUS_CORRECTION_FILS;
        TypeRelationCoursRessource r = x;
        r.DomaineRelation = nouveau;
        DoModifierRelationCoursRessource(ANumeroRelation, r);
        retirerDuPereSiInutilisee();
    } else {
        // The relation goes away altogether. vide will mean that the father lost all its children
        // with the teacher, and traite that no child is left to be updated.
        bool vide = false;
        bool traite = false;
        if (c.Parente == CoursPere && x.GenreRessource == TypeGenreRessource::Professeur &&
            ARemplacants.empty() && !(c.DomainePotentiel * x.DomaineRelation).EstVide()) {
            // The teacher's own children go with him.
            TCardinalDynArray propres;
            int32_t enfants = 0;
            for (uint32_t f : b.XiCours->CoursDePere(x.NumeroCours)) {
                if (f == x.NumeroCours) continue;
                ++enfants;
                // A child is deleted if the departing teacher is in it and it has no more than one
                // teacher. A child shared with a colleague stays and only loses its relation with
                // him in the call to RepercuterDomaineSurFils below.
                if (!rcr.RelationsDuCoursEtRessourceSurDomaine(f, TypeGenreRessource::Professeur,
                                                               x.NumeroRessource, x.DomaineRelation)
                         .isEmpty() &&
                    rcr.NombreRessourcesDuCours(f, TypeGenreRessource::Professeur,
                                                c.DomainePotentiel, true) <= 1)
                    propres.append(f);
            }
            if (!propres.isEmpty()) {
                TypeOptionsSuppressionCours suppression;
                suppression.Inclure(cAutoriserSuppressionVerrouilles);
                if (!DonnerService<IServiceCoursDirect>(b)
                         ->Supprimer(ADateEffet, propres, suppression)
                         .isEmpty())
                    return CODE_REFUS_CORRECTION_FILS;
            }
            // With three children, two of them his own, vide stays false and the third is still
            // updated. A father without children also gives false, so it is not turned into a
            // simple course here.
            vide = enfants > 0 && propres.size() == enfants;
            traite = vide;
        }
        if (c.Parente == CoursPere && !traite) {
            const TypeCodeRefus code = RepercuterDomaineSurFils(ADateEffet, x, {}, ARemplacants,
                                                                AOptions, ADerives, APrecisions);
            // Unlike the branch above, a lack of resources in a child is returned under its own
            // code; other refusals become the general one about children.
            if (code == CODE_REFUS_MULTIPLICITE) return code;
            if (code != CODE_REFUS_OK) return CODE_REFUS_CORRECTION_FILS;
        }
        // Must come before the deletion: the precisions are found through the teacher's relation,
        // which for a father is the very row about to go.
        if (x.GenreRessource == TypeGenreRessource::Professeur)
            RetirerPrecisionsDuProf(x, c, !ARemplacants.empty(), APrecisions);
        DoSupprimerRelationCoursRessource(std::span<const uint32_t>(&ANumeroRelation, 1));
        // A father that lost all its children becomes a simple course, unless the option keeps it.
        // It is read again first, because deleting the children may have changed its record.
        if (vide && !opt(cConserverPereSansProf)) {
            c = LireCoursExistant(x.NumeroCours);
            c.Parente = CoursSimple;
            DoModifierCours(x.NumeroCours, c);
        } else {
            retirerDuPereSiInutilisee();
        }
    }

    // When a teacher leaves some weeks without a replacement, the co-teaching mark is removed if
    // the course no longer shares any resource in that way.
    if (x.GenreRessource == TypeGenreRessource::Professeur && !retirees.EstVide() &&
        ARemplacants.empty() && b.XiCours->Existe(x.NumeroCours)) {
        // Read again and not taken from the earlier copy, so that a change made above, such as the
        // new Parente, is not overwritten.
        c = LireCoursExistant(x.NumeroCours);
        if (c.CoEnseignement &&
            !rcr.EstRessourcePartageeEnCoEnseignement(x.NumeroCours, DomainePlein)) {
            c.CoEnseignement = false;
            DoModifierCours(x.NumeroCours, c);
        }
    }
    if (!opt(cSansGererComposantes)) {
        // Describes the relation with its new weeks, even if the row has just been deleted. In
        // that case the second argument is false and tells the alignment that the resource is
        // gone.
        TypeRelationCoursRessource apres = x;
        apres.DomaineRelation = nouveau;
        if (x.GenreRessource == TypeGenreRessource::Groupe) {
            if (!AlignerComposantesDuGroupe(apres, !nouveau.EstVide()))
                return CODE_REFUS_OPERATION_COMPOSANTE;
        } else if (x.GenreRessource == TypeGenreRessource::Classe ||
                   x.GenreRessource == TypeGenreRessource::PartieDivision) {
            AlignerGroupesDeComposante(apres, !nouveau.EstVide());
        }
    }
    return CODE_REFUS_OK;
}

// Tells whether the course keeps a resource on the removed weeks. It takes the sets of resources
// present on those weeks, strikes out what would go, and looks for something left. The answer is
// true at once if a replacement is coming, or if the weeks lie outside those of the course.
bool TServiceRessourceCoursDirect::RelationEncoreSuffisante(
    const TypeRelationCoursRessource &ARelation, const TypeCours &ACours, TypeDomaine ARetire,
    bool AAvecRemplacant, const TypeOptionsModifRessource &AOptions) const {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    if (AAvecRemplacant || AOptions.Contient(cRemplacantGaranti) ||
        (ARetire * ACours.DomainePotentiel).EstVide())
        return true;
    TypeEnsemblesRessources ensembles;
    rcr.EnsemblesRessourcesDuCoursParGenre(ARelation.NumeroCours, ARetire, ensembles);
    // The resource is struck out only if this is its last relation with the course on these weeks;
    // with two or more, another one still holds it.
    if (rcr.RelationsDuCoursEtRessourceSurDomaine(ARelation.NumeroCours, ARelation.GenreRessource,
                                                  ARelation.NumeroRessource, ARetire)
            .size() < 2)
        ensembles[ARelation.GenreRessource].Remove(ARelation.NumeroRessource);
    // A child left without a teacher is refused even if it still has a class or a room, unless the
    // change is a collective one.
    if (ARelation.GenreRessource == TypeGenreRessource::Professeur && ACours.Parente == CoursFils &&
        !AOptions.Contient(cModificationCollective) &&
        ensembles[TypeGenreRessource::Professeur].Count() == 0)
        return false;
    // The components leave along with their group, so they must not count as resources that
    // remain. A course holding only a group and the class part it is made of gives false here, not
    // true.
    if (ARelation.GenreRessource == TypeGenreRessource::Groupe &&
        !AOptions.Contient(cSansGererComposantes))
        for (const TypeGenreRessourceEtNumero &composante :
             b.XiRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource))
            ensembles[composante.Genre].Remove(composante.Numero);
    // Removing a class or a part can take the groups built on it out of the course, so no group is
    // counted as remaining.
    if (ARelation.GenreRessource == TypeGenreRessource::Classe ||
        ARelation.GenreRessource == TypeGenreRessource::PartieDivision)
        ensembles[TypeGenreRessource::Groupe].Clear();
    for (size_t g = 0; g < ensembles.size(); ++g)
        if (EstGenreRessourceDeCours(TypeGenreRessource(g)) && ensembles[g].Count() > 0)
            return true;
    return false;
}

// Carries a change of the father's relation to the same resource in each child, through
// ModifierDomaineRelation. It stops at the first refusal, and children changed before that stay as
// they are for the caller to deal with.
TypeCodeRefus TServiceRessourceCoursDirect::RepercuterDomaineSurFils(
    const TypeDateEffet &ADateEffet, const TypeRelationCoursRessource &AAncienne,
    TypeDomaine ANouveau, std::span<const uint32_t> ARemplacants,
    const TypeOptionsModifRessource &AOptions, TypeCoursDerives &ADerives,
    TypeListeSaisiesPrecision &APrecisions) {
    if (AOptions.Contient(sSansRepercuterSurFils)) return CODE_REFUS_OK;
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const uint32_t pere = AAncienne.NumeroCours;
    if (!b.XiCours->EstCoursPere(pere)) return CODE_REFUS_OK;
    // A class's children follow it through their parts of that class too.
    TCardinalDynArray parties;
    if (AAncienne.GenreRessource == TypeGenreRessource::Classe)
        parties = b.XiPartieDeClasse->PartiesDeLaClasse(AAncienne.NumeroRessource);
    // The relations are gathered before any is changed, since the calls below can delete rows
    // while the children are being handled.
    TCardinalDynArray suivies;
    for (uint32_t f : b.XiCours->CoursDePere(pere)) {
        if (f == pere) continue;
        suivies +=
            rcr.RelationsDuCoursEtRessource(f, AAncienne.GenreRessource, AAncienne.NumeroRessource);
        for (uint32_t p : parties)
            suivies += rcr.RelationsDuCoursEtRessource(f, TypeGenreRessource::PartieDivision, p);
    }
    TypeOptionsModifRessource options = AOptions;
    // The father is already being changed by the caller, so the children must not write back to
    // it.
    options.Inclure(cSansAjouterAuPere);
    for (uint32_t y : suivies) {
        // Handling an earlier relation may have deleted this one, for example when the components
        // of a group were aligned.
        if (!rcr.Existe(y)) continue;
        const TypeRelationCoursRessource ry = rcr.GetExistant(y);
        const uint32_t f = ry.NumeroCours;
        const TypeDomaine df = b.XiCours->GetDomainePotentiel(f);
        if ((AAncienne.DomaineRelation * df).EstVide()) continue;
        // The difference is cut to the weeks of the child. If the father goes from 1 to 10 down to
        // 1 to 6 and the child covers 5 to 8, only 7 to 8 are removed and the child keeps 5 to 6.
        const TypeDomaine ajoutees = (ANouveau - AAncienne.DomaineRelation) * df;
        const TypeDomaine retirees = (AAncienne.DomaineRelation - ANouveau) * df;
        if (ajoutees.EstVide() && retirees.EstVide()) continue;
        // Records the weeks the child held before the change, added up when it has several
        // relations. Those made through class parts are not recorded, as their genre differs from
        // the father's.
        if (ry.GenreRessource == AAncienne.GenreRessource)
            ADerives[f] = ADerives.value(f) + ry.DomaineRelation * df;
        // Separate lists are needed because ModifierDomaineRelation empties its output lists on
        // entry; passing ADerives directly would erase the children already recorded.
        TypeCoursDerives propres;
        TypeListeSaisiesPrecision precisions;
        const TypeCodeRefus code =
            ModifierDomaineRelation(ADateEffet, y, (ry.DomaineRelation - retirees) + ajoutees,
                                    ARemplacants, options, propres, precisions);
        // Only the first list that is not empty is kept; those of later children do not add to it.
        if (APrecisions.isEmpty()) APrecisions = precisions;
        if (code != CODE_REFUS_OK) return code;
    }
    return CODE_REFUS_OK;
}

// Deletes the precision entries that depend on the teacher's relation. When a replacement is
// coming, they are first copied to APrecisions so that the caller still has them.
void TServiceRessourceCoursDirect::RetirerPrecisionsDuProf(
    const TypeRelationCoursRessource &ARelation, const TypeCours &ACours, bool AAvecRemplacant,
    TypeListeSaisiesPrecision &APrecisions) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TXiSaisiePrecision &saisies = *b.XiSaisiePrecision;
    // A child's precisions are held by its father's relation with the teacher.
    const uint32_t porteur =
        ACours.Parente == CoursPere
            ? rcr.NumeroRelationCoursRessource(ARelation.NumeroCours, ARelation.GenreRessource,
                                               ARelation.NumeroRessource)
            : rcr.NumeroRelationCoursRessource(ACours.NumeroCoursPere, ARelation.GenreRessource,
                                               ARelation.NumeroRessource);
    if (!porteur) return;
    const TCardinalDynArray propres = saisies.SaisiesDeRelation(porteur);
    if (propres.isEmpty()) return;
    TCardinalDynArray aSupprimer;
    for (uint32_t n : propres) {
        const TypeSaisiePrecision p = saisies.GetExistant(n);
        // An entry can already be in the list, added as the counterpart of an earlier one, so each
        // addition tests for it first.
        if (!aSupprimer.contains(n)) aSupprimer.append(n);
        if (AAvecRemplacant) {
            APrecisions.append(p);
            continue;
        }
        // The same group rank goes from every relation of the father.
        for (uint32_t rel : rcr.RelationsDuCours(ACours.NumeroCoursPere))
            if (const uint32_t autre = saisies.NumeroSaisie(rel, p.IndiceGroupePrecision))
                if (!aSupprimer.contains(autre)) aSupprimer.append(autre);
    }
    // Deleted together after the loop, which still has to read each of these entries.
    DonnerService<IServiceSaisiePrecision>(b)->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
}

// Works out again the weeks of each component of a group from whatever still needs it: the group
// if it is kept, the children, and the other groups of the course. If a part belongs to a group
// now on weeks 1 to 4 and to another on 6 to 8, it gets 1 to 4 and 6 to 8; with the first group
// gone, only 6 to 8. Without any source left its relation is deleted.
bool TServiceRessourceCoursDirect::AlignerComposantesDuGroupe(
    const TypeRelationCoursRessource &ARelation, bool AGarde) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const uint32_t cours = ARelation.NumeroCours;
    for (const TypeGenreRessourceEtNumero &composante :
         b.XiRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource)) {
        const uint32_t rel =
            rcr.NumeroRelationCoursRessource(cours, composante.Genre, composante.Numero);
        // A component missing from the course is a failure only if the group stays; if the group
        // leaves, there is nothing to take away.
        if (!rel) {
            if (AGarde) return false;
            continue;
        }
        TypeDomaine semaines = AGarde ? ARelation.DomaineRelation : TypeDomaine();
        if (b.XiCours->EstCoursPere(cours))
            for (uint32_t f : b.XiCours->CoursDePere(cours))
                if (f != cours)
                    semaines = semaines + rcr.DomaineDeRessourceDansCours(
                                              composante.Genre, composante.Numero, f, DomainePlein);
        for (uint32_t g : rcr.RelationsDuCoursDeGenre(cours, TypeGenreRessource::Groupe)) {
            const TypeRelationCoursRessource autre = rcr.GetExistant(g);
            // The weeks of this group were already counted from ARelation.
            if (autre.NumeroRessource == ARelation.NumeroRessource) continue;
            if (b.XiRelationGroupeComposante->ComposantesDuGroupe(autre.NumeroRessource)
                    .Contains(composante))
                semaines = semaines + autre.DomaineRelation;
        }
        TypeRelationCoursRessource r = rcr.GetExistant(rel);
        if (semaines.EstVide()) {
            DoSupprimerRelationCoursRessource(std::span<const uint32_t>(&rel, 1));
        } else if (r.DomaineRelation != semaines) {
            r.DomaineRelation = semaines;
            DoModifierRelationCoursRessource(rel, r);
        }
    }
    return true;
}

// Adapts the groups of the course that contain the changed class or part. A group follows only if
// that component is its only one, and then takes exactly the same weeks. A group with several
// components leaves the course even when the component stays, since its weeks can no longer be
// taken from one component alone.
void TServiceRessourceCoursDirect::AlignerGroupesDeComposante(
    const TypeRelationCoursRessource &ARelation, bool AGarde) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    for (uint32_t groupe : b.XiRelationGroupeComposante->GroupesDeComposante(
             ARelation.GenreRessource, ARelation.NumeroRessource)) {
        const uint32_t rel = rcr.NumeroRelationCoursRessource(ARelation.NumeroCours,
                                                              TypeGenreRessource::Groupe, groupe);
        if (!rel) continue;
        if (AGarde && b.XiRelationGroupeComposante->ListeComposantesDuGroupe(groupe).Count() == 1) {
            TypeRelationCoursRessource r = rcr.GetExistant(rel);
            r.DomaineRelation = ARelation.DomaineRelation;
            DoModifierRelationCoursRessource(rel, r);
        } else {
            DoSupprimerRelationCoursRessource(std::span<const uint32_t>(&rel, 1));
        }
    }
}

// --- variable-size groups ---

TypeRefus TServiceRessourceCoursDirect::DifferencierGaev(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, uint32_t ANumeroGroupeRemplace,
    uint32_t &ANumeroGroupeRemplacant, const QString &ANouveauNom, bool AGroupeCreeDansTAV) {
    // Gives a course, and the courses tied to it, other groups in place of the present ones. When
    // ANumeroGroupeRemplacant is 0 the set of groups is duplicated, otherwise the group given is
    // used. All old groups are removed before any new one is added. After a refusal or an
    // exception the parameter has its entry value again.
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = LireCoursExistant(ANumeroCours);
    TypeRefus refus;
    if (!b.RequetesGroupe->EstGroupeGaev(ANumeroGroupeRemplace)) {
        refus.Inclure(CODE_REFUS_CONDITIONS_SPECIFIQUES);
        return refus;
    }
    TBlocageApi blocage(b);
    const TCardinalDynArray fratrie =
        b.RequetesGroupe->GroupesDesPartitionsDuGroupe(ANumeroGroupeRemplace);
    TypeEnsembleCardinal famille;
    const auto enfants = [&](uint32_t APere) {
        for (uint32_t f : b.XiCours->CoursDePere(APere))
            if (f != APere) famille.Add(f);
    };
    // The courses to change depend on the kind of course: a father stands for its children, a
    // child brings its brothers, and a simple course brings those tied to it by the groups. The
    // father itself is not in the set in either of the first two cases.
    if (c.Parente == CoursPere) {
        enfants(ANumeroCours);
    } else if (c.Parente == CoursFils) {
        famille.Add(ANumeroCours);
        enfants(c.NumeroCoursPere);
    } else {
        famille.Add(ANumeroCours);
        for (uint32_t l : CoursLiesParGroupes(b, ANumeroCours, fratrie)) famille.Add(l);
    }

    // The whole family is tested before anything is written, so one course that may not change its
    // groups refuses the operation for all.
    for (uint32_t f : famille)
        if (!b.RequetesCoursDeRessource->CoursAutoriseChangementGroupes(f)) {
            refus.Inclure(CODE_REFUS_GROUPE_INDIVISIBLE);
            return refus;
        }

    // The parameter is overwritten when groups are duplicated, so its entry value is kept to be
    // restored on failure.
    const uint32_t entree = ANumeroGroupeRemplacant;
    try {
        TGardeTransaction garde(OuvrirTransaction(false));
        TCardinalDynArray anciens, nouveaux;
        if (ANumeroGroupeRemplacant == 0) {
            DonnerService<IServiceFratrieGroupe>(b)->DupliquerFratrie(
                ANumeroGroupeRemplace, ANouveauNom, AGroupeCreeDansTAV, anciens, nouveaux);
            if (!nouveaux.isEmpty()) ANumeroGroupeRemplacant = nouveaux.first();
        } else {
            // A simple course's family takes in the courses tied to it by the groups.
            TypeEnsembleCardinal lies;
            for (uint32_t f : famille)
                for (uint32_t g : b.RequetesCoursDeRessource->GroupesDeLaFamilleLiesAuGroupe(
                         f, ANumeroGroupeRemplace))
                    lies.Add(g);
            // The replaced group is put first because old and new groups are paired by their
            // position in the two lists.
            if (lies.Contains(ANumeroGroupeRemplace)) anciens.append(ANumeroGroupeRemplace);
            for (uint32_t g : lies)
                if (g != ANumeroGroupeRemplace) anciens.append(g);
            nouveaux = b.RequetesGroupe->GroupesDesPartitionsDuGroupe(ANumeroGroupeRemplacant);
        }
        QMap<uint32_t, uint32_t> paires;
        // Pairs up to the end of the shorter list. With 7, 8, 9 on one side and 20, 21 on the
        // other, 7 becomes 20 and 8 becomes 21, while 9 has no pair and stays on its courses.
        for (int32_t k = 0; k < std::min(anciens.size(), nouveaux.size()); ++k)
            paires.insert(anciens[k], nouveaux[k]);

        TypeOptionsModifRessource garanti;
        // Between removal and addition a course may be left with no resource at all. This option
        // makes RelationEncoreSuffisante accept that, because the new group is added further down.
        garanti.Inclure(cRemplacantGaranti);
        // Keeps for each course the group to be added, as the additions wait until the whole
        // family has given up its old groups.
        QMap<uint32_t, uint32_t> notes;
        for (uint32_t f : famille) {
            for (uint32_t g : b.XiRelationCoursRessource->EnsembleRessourcesDuCoursDeGenre(
                     f, TypeGenreRessource::Groupe)) {
                if (!paires.contains(g)) continue;
                if (!b.XiGroupe->Existe(paires.value(g))) {
                    refus.Inclure(CODE_REFUS_SUPERPOSITION);
                    // The catch block does not see a plain return, so the rollback and the
                    // restored parameter have to be written out here.
                    garde.Annuler();
                    ANumeroGroupeRemplacant = entree;
                    return refus;
                }
                notes.insert(f, paires.value(g));
                const uint32_t un[] = {f}, groupe[] = {g};
                TCardinalDynArray creees, supprimees;
                // The weeks are those of the course the call started from, for all members of the
                // family.
                if (!ModifierRessources(ADateEffet, un, TypeGenreRessource::Groupe, groupe, {},
                                        c.DomainePotentiel, garanti, creees, supprimees)
                         .isEmpty())
                    throw EOperationNonApplicable(
                        TexteRessourceCours(ServiceRessourceCoursDirect_RS_EnleverGroupe));
            }
        }
        for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
            const uint32_t un[] = {it.key()}, groupe[] = {it.value()};
            TCardinalDynArray creees, supprimees;
            if (!ModifierRessources(ADateEffet, un, TypeGenreRessource::Groupe, {}, groupe,
                                    c.DomainePotentiel, {}, creees, supprimees)
                     .isEmpty())
                throw EOperationNonApplicable(
                    TexteRessourceCours(ServiceRessourceCoursDirect_RS_AjouterGroupe));
        }
        garde.Valider();
    } catch (...) {
        // The caller must not be left with the number of a duplicated group when the operation has
        // failed.
        ANumeroGroupeRemplacant = entree;
        throw;
    }
    return refus;
}

// Separates courses that share a group: the first one retained keeps it, and each of the others
// gets its own copy. With three independent courses, two copies are made. A single refusal cancels
// all the copies.
TypeRefus TServiceRessourceCoursDirect::DifferencierGaevDesCours(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> ANosCours,
    uint32_t ANumeroGroupeRemplace, const QString &ANouveauNom, bool AGroupeCreeDansTAV) {
    TypeRefus reponse;
    if (ANosCours.empty()) return reponse;
    TBaseViVur &b = *BaseViVur();
    TBlocageApi blocage(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    const TCardinalDynArray fratrie =
        b.RequetesGroupe->GroupesDesPartitionsDuGroupe(ANumeroGroupeRemplace);
    // Reduced below to one course per family, because DifferencierGaev already changes the whole
    // family of the course it is given. Two courses of one family left in the set would get two
    // different copies.
    TypeEnsembleCardinal retenus(ANosCours);
    for (uint32_t n : ANosCours) {
        TypeCours c;
        if (!TrouverCours(n, c)) continue;
        if (c.Parente == CoursPere) {
            for (uint32_t f : b.XiCours->CoursDePere(n))
                if (f != n) retenus.Remove(f);
        } else if (!retenus.Contains(n)) {
            // A course already removed by an earlier one must not act in its turn: two simple
            // courses tied to each other could otherwise remove one another, and neither would
            // remain.
            continue;
        } else if (c.Parente == CoursFils) {
            for (uint32_t f : b.XiCours->CoursDePere(c.NumeroCoursPere))
                if (f != c.NumeroCoursPere) retenus.Remove(f);
            // The father stands for the child and its brothers, even if it was not in the list
            // given.
            retenus.Add(c.NumeroCoursPere);
        } else {
            for (uint32_t l : CoursLiesParGroupes(b, n, fratrie)) retenus.Remove(l);
        }
    }
    bool premier = true;
    for (uint32_t d : retenus) {
        // The first course in the order of the set is left as it is and goes on using the original
        // group.
        if (premier) {
            premier = false;
            continue;
        }
        // Set back to 0 on each turn, which asks DifferencierGaev for a new copy and not for the
        // group made for the previous course.
        uint32_t remplacant = 0;
        reponse = DifferencierGaev(ADateEffet, d, ANumeroGroupeRemplace, remplacant, ANouveauNom,
                                   AGroupeCreeDansTAV);
        if (!reponse.EstVide()) break;
    }
    // All or nothing: the courses already separated go back to the original group if a later one
    // is refused.
    if (reponse.EstVide())
        garde.Valider();
    else
        garde.Annuler();
    return reponse;
}

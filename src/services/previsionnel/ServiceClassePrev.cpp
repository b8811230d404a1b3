/*
 * Creates, edits and deletes forecast classes together with the rows that depend on them. Methods
 * on one class report a refusal by exception, and those that touch several tables hold a
 * transaction guard. The table variants run them over a list through ParcourirTableau with the
 * caller's error option. Creations pass through CreerClassePrev, which links the class to the
 * simulations, and level changes on existing classes through ModifierNiveau, which brings the
 * forecast courses along. Guards nest, so a method can be called alone or as a step of a larger
 * one, as CreerAPartirDesClasses does when it copies the real classes.
 */
#include "services/previsionnel/ServiceClassePrev.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesPrevisionnels.h"
#include "services/previsionnel/ServiceEchecRepartitionEleve.h"
#include "services/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/previsionnel/ServiceRelationEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationIncompatibiliteEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationSimulationClassePrev.h"
#include "services/previsionnel/SuppressionRelationsClassePrevPP.h"
#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Ponderation.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/familles/RelationClassePP.h"
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationClassePrevPP.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPrevisionnels.h"

#include "data/base/ServicesBase.h"

#include "core/dates/DateHeure.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

void TServiceClassePrev::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *classes = base.XiClassePrev;
    // Methods and parameters are designated by their names as strings, so renaming one in the
    // interface calls for the same change in the lists below.
    const auto info = InfoServiceInvocableAuto<IServiceClassePrev>();
    // This parameter is a whole record rather than a number, hence a serialiser of its own.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AClassePrev"),
                                         ::Creer<TSerialisateurParametreArticle>(classes));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", classes);
    LierNumerosArticle(*info,
                       {"ModifierNom", "InitialiserNiveau", "ModifierNiveau",
                        "AffecterPonderation1ereChaire", "Supprimer", "AjouterProfPrincipaux",
                        "SupprimerProfPrincipaux", "SubstituerProfPrincipaux"},
                       "ANumeroClassePrev", classes);
    // The suffix .Elements ties the numbers held inside an array parameter, not the array itself.
    LierNumerosArticle(*info, {"CreerAPartirDesClasses"}, "ANumerosCrees.Elements", classes);
    LierNumerosArticle(
        *info,
        {"ModifierNiveauTableau", "AffecterPonderation1ereChaireTableau", "SupprimerTableau"},
        "ATableauClassesPrev.Elements", classes);
    LierNumerosArticle(*info, {"ModifierNiveau", "ModifierNiveauTableau"}, "ANumeroNiveau",
                       base.XiNiveau);
    LierNumerosArticle(*info, {"AjouterProfPrincipaux", "SubstituerProfPrincipaux"},
                       "ATableauProfesseurs.Elements", base.XiProfesseur);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// The record comes by value, so nothing changed here returns to the caller's copy. With
// APourClassePrevVide the level stays as given, even zero.
uint32_t TServiceClassePrev::CreerClassePrev(TypeClassePrev AClassePrev, bool APourClassePrevVide) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const uint32_t cree = base.XiClassePrev->Creer(AClassePrev);
    // Runs after the creation because it reads the class back by its number.
    if (!APourClassePrevVide) InitialiserNiveau(cree);
    const TPtr<IServiceRelationSimulationClassePrev> simulations =
        DonnerService<IServiceRelationSimulationClassePrev>(base);
    // The new class gets a row in each existing simulation; the relation numbers handed back are
    // not needed.
    for (const uint32_t simulation : base.XiSimulationRepartitionEleve->TousLesNumeros()) {
        uint32_t relation = 0;
        simulations->Creer(simulation, cree, relation);
    }
    transaction.Valider();
    return cree;
}

void TServiceClassePrev::CreerSurModele(TypeClassePrev &AClassePrev, uint32_t &ANumeroCree) {
    // Cleared first, so that a creation that throws leaves zero and not an old number.
    ANumeroCree = 0;
    // A name made only of blanks counts as an empty class, since no level could be looked up from
    // it.
    ANumeroCree = CreerClassePrev(AClassePrev, AClassePrev.Nom.trimmed().isEmpty());
}

void TServiceClassePrev::Creer(const QString &ANom, bool APourClassePrevVide,
                               uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TypeClassePrev c = BaseViVur()->XiClassePrev->Defaut();
    c.Nom = ANom;
    // Zero is what lets InitialiserNiveau choose a level; any other value would be kept.
    c.NumeroNiveau = 0;
    c.EstExtrait = false;
    ANumeroCree = CreerClassePrev(c, APourClassePrevVide);
}

void TServiceClassePrev::ModifierNom(uint32_t ANumeroClassePrev, const QString &ANom) {
    TXiClassePrev &classes = *BaseViVur()->XiClassePrev;
    VerifierArticleModifiable(&classes, ANumeroClassePrev);
    ModifierArticle(classes, ANumeroClassePrev, [&](TypeClassePrev &C) { C.Nom = ANom; });
}

// Gives a level only to a class that has none. The level is looked up from the class name, then
// falls back on the undesignated level, which is created if needed.
void TServiceClassePrev::InitialiserNiveau(uint32_t ANumeroClassePrev) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const TypeClassePrev c = base.XiClassePrev->GetExistant(ANumeroClassePrev);
    if (c.NumeroNiveau == 0) {
        uint32_t niveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(c.Nom);
        if (niveau == 0) DonnerService<IServiceNiveau>(base)->ChercherOuCreerNonDesigne(niveau);
        // Passing through ModifierNiveau applies its checks and its effects on services and
        // courses, which a direct write of the record would miss.
        ModifierNiveau(ANumeroClassePrev, niveau);
    }
    transaction.Valider();
}

void TServiceClassePrev::ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) {
    TBaseViVur &base = *BaseViVur();
    // The level's existence and the right to modify the class are checked before the transaction
    // opens, so these refusals happen with nothing written.
    base.XiNiveau->VerifierExistence(ANumeroNiveau, true);
    TXiClassePrev &classes = *base.XiClassePrev;
    VerifierArticleModifiable(&classes, ANumeroClassePrev);
    TypeClassePrev c = classes.GetExistant(ANumeroClassePrev);
    // Kept before the field is overwritten: services and courses are touched only when the level
    // really changes.
    const uint32_t ancien = c.NumeroNiveau;
    c.NumeroNiveau = ANumeroNiveau;
    TGardeTransaction transaction(base);
    classes.Modifier(ANumeroClassePrev, c);
    if (ancien != ANumeroNiveau) {
        const TPtr<IServiceServicePrevisionnel> services =
            DonnerService<IServiceServicePrevisionnel>(base);
        for (const uint32_t service :
             base.XiServicePrevisionnel->ServicesDeClassePrev(ANumeroClassePrev)) {
            // The alignment is left first, and the course is looked up afterwards, so the lookup
            // sees the service as the detachment left it.
            services->DetacherDAlignement(service, false);
            const uint32_t cours =
                base.RequetesPrevisionnels->CoursPrevisionnelDeServicePrevisionnel(service);
            // A service may have no course, and a course already at the new level is skipped. Two
            // services sharing one course thus lead to a single change of its level.
            if (cours != 0 && base.XiCoursPrevisionnel->Existe(cours) &&
                base.XiCoursPrevisionnel->GetExistant(cours).NumeroNiveau != ANumeroNiveau)
                DonnerService<IServiceCoursPrevisionnel>(base)->ModifierNiveau(cours,
                                                                               ANumeroNiveau);
        }
    }
    transaction.Valider();
}

TPtr<IResultat>
TServiceClassePrev::ModifierNiveauTableau(std::span<const uint32_t> ATableauClassesPrev,
                                          uint32_t ANumeroNiveau,
                                          TypeOptionOperationTableau AOption) {
    // Each class goes through ModifierNiveau under that method's own guard; AOption tells the walk
    // what to do when one of them fails.
    return ParcourirTableau(
        [&](uint32_t N) { ModifierNiveau(N, ANumeroNiveau); }, ATableauClassesPrev, AOption,
        CreerResultatModificationTableauPartielle(false), BaseViVur()->XiClassePrev);
}

void TServiceClassePrev::AffecterPonderation1ereChaire(uint32_t ANumeroClassePrev) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiClassePrev, ANumeroClassePrev);
    TGardeTransaction transaction(base);
    const uint32_t ponderation = base.XiPonderation->NumeroPonderationUnVirgule1();
    // Without this weighting no class could be handled, so it is tested before the class itself.
    if (ponderation == 0) throw EErreurPonderation1ereChaireInexistante();
    const TRequetesPrevisionnels &requetes = *base.RequetesPrevisionnels;
    // A class outside the retained MEFs ends in a cancellation carrying its own result, not in a
    // silent success with no service changed.
    if (!requetes.EstClassePrevDeMEFRetenu(ANumeroClassePrev))
        throw EResultatAnnulation(CreerResultat<TResultatBaseClassePrevNonConcerne1ereChaire>());
    const TPtr<IServiceServicePrevisionnel> services =
        DonnerService<IServiceServicePrevisionnel>(base);
    for (const uint32_t service :
         base.XiServicePrevisionnel->ServicesDeClassePrev(ANumeroClassePrev))
        if (base.XiServicePrevisionnel->GetExistant(service).EstPere &&
            requetes.EstServicePrevisionnelDeMEFRetenu(service))
            services->ModifierPonderation(service, ponderation);
    transaction.Valider();
}

TPtr<IResultat> TServiceClassePrev::AffecterPonderation1ereChaireTableau(
    std::span<const uint32_t> ATableauClassesPrev, TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // The same option goes to the transaction wrapper and to the walk inside it, and the two must
    // agree on what an error does to the list.
    return SurTableauTransactionnel(base, AOption, [&] {
        return ParcourirTableau(
            [&](uint32_t N) { AffecterPonderation1ereChaire(N); }, ATableauClassesPrev, AOption,
            CreerResultatModificationTableauPartielle(false), base.XiClassePrev);
    });
}

namespace {

// The class's headcount over its MEFs in their order, the first ones taking the remainder;
// the all-ones headcount counts as none.
std::map<uint32_t, uint32_t> EffectifReparti(uint32_t AEffectif, const TCardinalDynArray &AMEFs) {
    std::map<uint32_t, uint32_t> r;
    if (AMEFs.isEmpty()) return r;
    const uint32_t effectif = AEffectif == 0xFFFFFFFFu ? 0 : AEffectif;
    const uint32_t n = uint32_t(AMEFs.size());
    // For 25 pupils and three MEFs, 25 / 3 = 8 with 1 left over, giving 9, 8 and 8. The addition
    // matters when a MEF is listed twice: A, B, A gives A 9 + 8 = 17 and B 8. A zero headcount
    // still yields an entry for each MEF.
    for (uint32_t i = 0; i < n; ++i) r[AMEFs[i]] += effectif / n + (i < effectif % n ? 1 : 0);
    return r;
}

} // namespace

// Makes a forecast class for each real class whose name has none yet, with its level, its
// headcounts by MEF and its head teachers. For a name already present, only missing head teachers
// are filled in.
void TServiceClassePrev::CreerAPartirDesClasses(TCardinalDynArray &ANumerosCrees) {
    ANumerosCrees.clear();
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    // Dates are day counts with the time as a fraction; the floor keeps the day, so 45000.75
    // becomes 45000.
    const TDateTime aujourdhui = std::floor(Maintenant());
    const TPtr<IServiceRelationClassePrevMEF> mefs =
        DonnerService<IServiceRelationClassePrevMEF>(base);
    // The set returns the numbers in ascending order, whatever the order in which the classes are
    // walked.
    std::set<uint32_t> crees;
    auto professeursDe = [&](uint32_t AClasse) {
        std::vector<uint32_t> r;
        for (const uint32_t pp : base.XiRelationClassePP->RelationsDeClasse(AClasse))
            r.push_back(base.XiRelationClassePP->GetExistant(pp).NumeroProfesseur);
        return r;
    };
    for (const uint32_t classe : base.XiClasse->TousLesNumeros()) {
        if (classe == base.XiClasse->ClasseReservee()) continue;
        const TypeClasse c = base.XiClasse->GetExistant(classe);
        const uint32_t existante = base.XiClassePrev->ClassePrevDeNom(c.Nom);
        if (existante != 0) {
            // A forecast class that already has a head teacher keeps its own list; nothing is
            // merged into it.
            if (base.XiRelationClassePrevPP->RelationsDeClassePrev(existante).isEmpty())
                AjouterProfPrincipaux(existante, professeursDe(classe), OOT_ContinuerSiErreur);
            continue;
        }
        // The values are positional and must follow the field order of TypeClassePrev. A real
        // class with level zero gets one from InitialiserNiveau, since the call below passes
        // false.
        TypeClassePrev modele{0, c.Nom, c.NumeroNiveau, false};
        const uint32_t cree = CreerClassePrev(modele, false);
        crees.insert(cree);
        std::map<uint32_t, uint32_t> comptes;
        for (const uint32_t eleve : base.RequetesEleve->ElevesDeClasseALaDate(classe, aujourdhui)) {
            const uint32_t mef = base.XiEleve->GetExistant(eleve).ScolariteActive.NumeroMEF;
            // Pupils without a MEF are not counted under any entry.
            if (mef != 0) ++comptes[mef];
        }
        // The declared headcount is used only when no pupil has a MEF. With 20 pupils in MEF A and
        // 4 without, the result is A 20 and the declared figure is ignored.
        if (comptes.empty()) {
            TCardinalDynArray mefsDeClasse;
            for (const uint32_t lien : base.XiRelationClasseMEF->RelationsDeLaClasse(classe))
                mefsDeClasse.append(base.XiRelationClasseMEF->GetExistant(lien).NumeroMEF);
            comptes = EffectifReparti(c.Effectif, mefsDeClasse);
        }
        for (const auto &[mef, nombre] : comptes) {
            // The pair is looked up first, so that an existing row has its headcount replaced
            // instead of gaining a second row for the same MEF.
            const uint32_t ligne =
                base.XiRelationClassePrevMEF->NumeroRelationClassePrevMEF(cree, mef);
            if (ligne != 0)
                mefs->ModifierEffectif(ligne, nombre);
            else {
                uint32_t nouvelle = 0;
                mefs->Creer(cree, mef, nombre, nouvelle);
            }
        }
        AjouterProfPrincipaux(cree, professeursDe(classe), OOT_ContinuerSiErreur);
    }
    for (const uint32_t n : crees) ANumerosCrees.append(n);
    transaction.Valider();
}

// Removes the rows that refer to the class, table by table, then the class. The lists are deleted
// with OOT_AnnulerSiErreur, and one guard covers all the steps.
void TServiceClassePrev::Supprimer(uint32_t ANumeroClassePrev) {
    TBaseViVur &base = *BaseViVur();
    TXiClassePrev &classes = *base.XiClassePrev;
    classes.VerifierExistence(ANumeroClassePrev);
    VerifierArticleSupprimable(&classes, ANumeroClassePrev);
    TGardeTransaction transaction(base);
    DonnerService<IServiceRelationClassePrevMEF>(base)->SupprimerTableau(
        base.XiRelationClassePrevMEF->RelationsDeClassePrev(ANumeroClassePrev),
        OOT_AnnulerSiErreur);
    TCardinalDynArray peres;
    for (const uint32_t service :
         base.XiServicePrevisionnel->ServicesDeClassePrev(ANumeroClassePrev)) {
        const TypeServicePrevisionnel s = base.XiServicePrevisionnel->GetExistant(service);
        // Only a service that is its own father is listed: number 12 with father 12 goes in,
        // number 13 with father 12 does not. The deletion waits until the loop ends, so the
        // services are not changed while they are being read.
        if (s.EstPere && s.NumeroServicePere == service) peres.append(service);
    }
    DonnerService<IServiceServicePrevisionnel>(base)->SupprimerTableau(peres, OOT_AnnulerSiErreur);
    SupprimerProfPrincipaux(ANumeroClassePrev, OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationIncompatibiliteEleveClassePrev>(base)->SupprimerTableau(
        base.XiRelationIncompatibiliteEleveClassePrev->RelationsDeClassePrev(ANumeroClassePrev),
        OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationSimulationClassePrev>(base)->SupprimerTableau(
        base.XiRelationSimulationClassePrev->RelationsDeClassePrev(ANumeroClassePrev),
        OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationEleveClassePrev>(base)->SupprimerTableau(
        base.XiRelationEleveClassePrev->RelationsDeClassePrev(ANumeroClassePrev),
        OOT_AnnulerSiErreur);
    DonnerService<IServiceEchecRepartitionEleve>(base)->SupprimerTableau(
        base.XiEchecRepartitionEleve->EchecsDeClassePrev(ANumeroClassePrev), OOT_AnnulerSiErreur);
    // Comes last, once the relations found by its number have been dealt with.
    classes.Supprimer({ANumeroClassePrev});
    transaction.Valider();
}

TPtr<IResultat> TServiceClassePrev::SupprimerTableau(std::span<const uint32_t> ATableauClassesPrev,
                                                     TypeOptionOperationTableau AOption) {
    // Each class is deleted through Supprimer, with its checks and its own guard.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauClassesPrev, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiClassePrev);
}

TPtr<IResultat>
TServiceClassePrev::AjouterProfPrincipaux(uint32_t ANumeroClassePrev,
                                          std::span<const uint32_t> ATableauProfesseurs,
                                          TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationClassePrevPP &pp = *base.XiRelationClassePrevPP;
    return SurTableauTransactionnel(base, AOption, [&] {
        // The numbers walked are teachers, which is why XiProfesseur is given to the walk although
        // the rows created belong to the relation table.
        return ParcourirTableau(
            [&](uint32_t N) {
                // Starting from the default record leaves the fields not set here at their default
                // values.
                TypeRelationClassePrevPP r = pp.Defaut();
                r.NumeroClassePrev = ANumeroClassePrev;
                r.NumeroProfesseur = N;
                pp.Creer(r);
            },
            ATableauProfesseurs, AOption, CreerResultatCreationTableauPartielle(false),
            base.XiProfesseur);
    });
}

TPtr<IResultat> TServiceClassePrev::SupprimerProfPrincipaux(uint32_t ANumeroClassePrev,
                                                            TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // The helper takes relation numbers, not teacher numbers, hence the lookup by class.
    return SupprimerRelationsClassePrevPPTableau(
        base, base.XiRelationClassePrevPP->RelationsDeClassePrev(ANumeroClassePrev), AOption);
}

void TServiceClassePrev::SubstituerProfPrincipaux(uint32_t ANumeroClassePrev,
                                                  std::span<const uint32_t> ATableauProfesseurs) {
    TGardeTransaction transaction(*BaseViVur());
    // The removal must come first: it takes every relation of the class, so it would also delete
    // teachers added before it. An empty ATableauProfesseurs therefore amounts to a plain removal.
    SupprimerProfPrincipaux(ANumeroClassePrev, OOT_ContinuerSiErreur);
    AjouterProfPrincipaux(ANumeroClassePrev, ATableauProfesseurs, OOT_ContinuerSiErreur);
    transaction.Valider();
}

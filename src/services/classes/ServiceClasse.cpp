/*
 * Creates classes, edits their fields and moves the data that depends on them when their level or
 * marking genre changes. Single edits mostly go through Changer, which checks that the row may be
 * modified and then rewrites it; the array forms go through SurTableau, which calls the single
 * form class by class and gathers the refusals in one result. Operations that touch several tables
 * open a transaction guard and call the other services inside it, so an exception before Valider
 * undoes the whole. For a level or a genre, the class row is written first and the dependent rows
 * are moved afterwards.
 */
#include "services/classes/ServiceClasse.h"

#include "services/classes/ServicePartition.h"
#include "services/classes/ServiceSiPresent.h"
#include "services/contrats/ServiceHistorique.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServiceRelationPeriodeNotationClasseVuz.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesSuiteNiveauClasse.h"
#include "services/contrats/ServicesSuppressionClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServicesDevoirVerifies.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/NotifieurCSCache.h"

#include "school/base/BaseViVur.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Bulletin.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/Historique.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/notation/Devoir.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresRessources.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesClasse.h"
#include "school/requetes/RequetesCompetence.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/suivi/InfosLivretScolaireEleve.h"
#include "school/suivi/OrientationEleve.h"
#include "school/types/GenreArticleDispo.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

// Two placeholder styles live side by side: %1 is filled by QString::arg, while %d and %u are
// replaced as plain text, because arg does not recognise them. A reworded message must keep the
// style its caller expects.
TAV_RESSOURCE(ServiceVuz_Classe, RS_NiveauNonPrimaire,
              "Le niveau indiqué n'est pas un niveau du primaire")
TAV_RESSOURCE(ServiceVuz_Classe, RS_NonTransferee,
              "Classe non transferée vers un autre établissement")
TAV_RESSOURCE(ServiceVuz_Classe, RS_CreationClasseImpossible, "Création de la classe impossible")
TAV_RESSOURCE(ServiceVuz_Classe, RS_NiveauNonPrimaireModification,
              "Le niveau indiqué n'est pas un niveau du primaire")
TAV_RESSOURCE(ServiceVuz_Classe, RS_ModificationImpossible, "Modification impossible")
TAV_RESSOURCE(ServiceVuz_Classe, RS_DeplacementNonImplemente,
              "non implémenté : déplacement des %1 vers les périodes du nouveau genre")
TAV_RESSOURCE(ServiceVuz_Classe, RS_CodeTropLong,
              "Le code renseigné doit être au maximum de %d caractères.")
TAV_RESSOURCE(ServiceVuz_Classe, RS_PartitionEleves, "Elèves")
TAV_RESSOURCE(ServiceVuz_Classe, RS_IdOndeInvalide,
              "Le format de l'id Onde est invalide. On attend un cardinal < %u.")
TAV_RESSOURCE(ServiceVuz_Classe, RS_ErreurLogiqueMetier, "Erreur logique metier")
TAV_RESSOURCE(ServiceVuz_Classe, RS_UnServiceAvecNotes,
              "Un service de notation avec des notes n'a pas pu être modifié.")
TAV_RESSOURCE(ServiceVuz_Classe, RS_ServicesAvecNotes,
              "%d services de notation avec des notes n'ont pas pu être modifiés.")
TAV_RESSOURCE(ServiceVuz_Classe, RS_UnServiceAvecPositionnements,
              "Un service de notation avec des positionnements n'a pas pu être modifié.")
TAV_RESSOURCE(ServiceVuz_Classe, RS_ServicesAvecPositionnements,
              "%d services de notation avec des positionnements n'ont pas pu être modifiés.")

namespace {

using G = TypeGenreRessource;

// Compared with QString::size, which counts UTF-16 units, and also inserted in the refusal
// message, so both follow a change of this value.
constexpr qsizetype LongueurCodeLongItalieMax = 32;

// The two dates an orientation-date change reads as orders, not as dates.
constexpr TDateTime DateSaisieOrientationDefautToujours = 1.0;
constexpr TDateTime DateSaisieOrientationDefautSiVide = 2.0;

// Digits only, no sign, no blank, within 32 bits: the standard conversion would take a sign
// or wrap a larger number.
bool LireCardinal(const QString &ATexte) {
    // An empty text is not a number. ModifierIdOnde, which accepts an empty text to clear the
    // field, tests for it before calling.
    if (ATexte.isEmpty()) return false;
    // 64 bits leave room for the step that goes over: before each digit the value is at most
    // 4294967295, so ten times that plus 9 is 42949672959, far from overflowing.
    uint64_t valeur = 0;
    for (const QChar c : ATexte) {
        if (c < u'0' || c > u'9') return false;
        valeur = valeur * 10 + uint64_t(c.unicode() - u'0');
        // Tested after each digit, so "4294967295" passes, "4294967296" is refused, and a very
        // long text stops early. Leading zeros do no harm.
        if (valeur > std::numeric_limits<uint32_t>::max()) return false;
    }
    return true;
}

} // namespace

void DeclarerRefusClasses() { EErreurRessourceGAPEleve::DeclarerMetaInfoClasse(); }

// --- shapes ---

void TServiceClasse::Changer(uint32_t ANumeroClasse,
                             const std::function<void(TypeClasse &)> &AChanger) {
    TXiClasse &classes = *BaseViVur()->XiClasse;
    // The check comes first, so a class that may not be modified raises before AChanger runs.
    // Methods that must also take the default class do without Changer and write the row
    // themselves.
    VerifierArticleModifiable(&classes, ANumeroClasse);
    ModifierArticle(classes, ANumeroClasse, AChanger);
}

// Runs AElement on each class in the order given and records a refusal against the class that
// caused it, so that the next ones are still treated. ACompter decides whether the classes done
// are counted in the result. No transaction is opened here: a caller that wants all or nothing
// opens one around the call, as PartitionnerALEleveTableau does.
TPtr<IResultat> TServiceClasse::SurTableau(std::span<const uint32_t> ATableauClasses,
                                           TypeOptionOperationTableau AOption, bool ACompter,
                                           const std::function<void(uint32_t)> &AElement) {
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatModificationTableauPartielle(false);
    // Failures are recorded as bare row numbers; the table says which rows they designate.
    partiel->DefinirTable(BaseViVur()->XiClasse);
    for (const uint32_t classe : ATableauClasses) {
        try {
            AElement(classe);
            if (ACompter) partiel->AjouterSucces();
        } catch (const Exception &e) {
            // A grave exception must reach the caller: recorded as an ordinary refusal, it would
            // let the loop go on to the next class.
            if (e.EstGraveNePasIgnorer()) throw;
            // Under OOT_AnnulerSiErreur the partial result raises: the loop ends there.
            if (!partiel->EnregistrerException(e, classe, AOption)) break;
        }
    }
    return partiel->ResultatFinal(AOption);
}

// Ties the parameters that carry a row number to the table the number belongs to, then registers
// an invocable proxy for IServiceClasse and a local one for each of the two verification
// contracts. The bindings go by method and parameter name, so a method added to the interface with
// a new kind of number needs its own binding here.
void TServiceClasse::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceClasse>();
    // Every class parameter, single or listed, is a number of the class table.
    for (int32_t i = 0; i < info->NombreMethodes(); ++i) {
        TInfoMethodeServiceInvocable *m = info->GetMethode(i);
        for (int32_t p = 0; p < m->NombreParametres(); ++p) {
            const QString nom = m->GetInfoParametre(p)->Nom;
            // A list is bound on its items and not on itself: for ATableauClasses the path is
            // "ATableauClasses.Elements". A class parameter given any other name is not picked up
            // by this loop.
            if (nom == u"ANumeroClasse")
                m->AffecterSerialisateurParametre(
                    nom, ::Creer<TSerialisateurNumeroArticle>(base.XiClasse));
            else if (nom == u"ATableauClasses" || nom == u"ADesClasses")
                m->AffecterSerialisateurParametre(
                    nom + QStringLiteral(".Elements"),
                    ::Creer<TSerialisateurNumeroArticle>(base.XiClasse));
        }
    }
    // Each call binds one parameter name to one table in several methods at once, so the methods
    // listed together must all have a parameter of exactly that name.
    LierNumerosArticle(*info, {"Creer", "CreerInfosCompletAvecContraintes"}, "ANumeroCree",
                       base.XiClasse);
    LierNumerosArticle(*info, {"Creer", "ModifierNiveau", "ModifierNiveauTableau"},
                       "ANumeroProfesseur", base.XiProfesseur);
    LierNumerosArticle(*info,
                       {"CreerInfosCompletAvecContraintes", "ModifierCalendrierPreferentiel",
                        "ModifierCalendrierPreferentielTableau"},
                       "ANumeroCalendrierPreferentiel", base.XiCalendrier);
    LierNumerosArticle(
        *info, {"CreerInfosCompletAvecContraintes", "ModifierNiveau", "ModifierNiveauTableau"},
        "ANumeroNiveau", base.XiNiveau);
    LierNumerosArticle(*info, {"CreerInfosCompletAvecContraintes", "ModifierDivisionGEP"},
                       "ANumeroDivisionGEP", base.XiDivisionGEP);
    LierNumerosArticle(*info,
                       {"CreerInfosCompletAvecContraintes", "ModifierEtablissement",
                        "ModifierEtablissementTableau"},
                       "ANumeroEtablissementBase", base.XiEtablissementBase);
    // The destination is a single number and the sources a list, so the same table is bound once
    // to the parameter and once to the items of the array.
    LierNumerosArticle(*info, {"TransfererDEtablissementsVersEtablissement"},
                       "ANumeroEtablissementDest", base.XiEtablissementBase);
    LierNumerosArticle(*info, {"TransfererDEtablissementsVersEtablissement"},
                       "ATableauEtablissements.Elements", base.XiEtablissementBase);
    LierNumerosArticle(*info, {"ModifierSallePreferentielle", "ModifierSallePreferentielleTableau"},
                       "ANumeroSallePreferentielle", base.XiSalle);
    LierNumerosArticle(*info, {"ModifierExamenScolaire", "ModifierExamenScolaireTableau"},
                       "ANumeroExamenScolaire", base.XiExamenScolaire);
    LierNumerosArticle(*info, {"ModifierFiliere", "ModifierFiliereTableau"}, "ANumeroFiliere",
                       base.XiFiliere);
    LierNumerosArticle(*info, {"ModifierMaquetteReleve"}, "ANumeroMaquetteReleve",
                       base.XiMaquetteReleve);
    // Competence report templates are rows of the bulletin table, next to the other kinds. The
    // binding therefore says nothing of the kind, which ModifierMaquetteBulletinCompetence checks
    // itself.
    LierNumerosArticle(
        *info, {"ModifierMaquetteBulletinCompetence", "ModifierMaquetteBulletinCompetenceTableau"},
        "ANumeroMaquetteBulletinCompetence", base.XiBulletin);
    LierNumerosArticle(*info, {"ModifierCDI", "ModifierCDITableau"}, "ANumeroCDI", base.XiCDI);
    // The constraints travel as a whole record and not as a number, hence the record serialiser.
    info->GetMethodeDeNom(QStringLiteral("CreerInfosCompletAvecContraintes"))
        ->AffecterSerialisateurParametre(
            QStringLiteral("AContraintesClasse"),
            ::Creer<TSerialisateurParametreArticle>(base.XiContraintesClasse));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    // The verification contracts take local proxies, which need no parameter binding.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceClasseVerifie::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceClasseDivisionGEPVerifiee::IID));
}

// --- creation ---

void TServiceClasse::CreerLienDemiPension(uint32_t ANumeroClasse, int32_t AIndice) {
    TBaseViVur &base = *BaseViVur();
    // A day index outside the half-board days is passed over without an error, so a caller may
    // hand over any list of indices. No existing link is looked for here: the callers work on a
    // new class, clear the links first, or look for the link themselves.
    if (!base.XiJourDeCycle->ConcerneParDemiPension(AIndice)) return;
    uint32_t cree = 0;
    // The link stores the row number of the day, not its index in the cycle. The number of the
    // link created is of no use to the callers and is dropped.
    DonnerService<IServiceRelationRessourceJourDemiPension>(base)->Creer(
        ANumeroClasse, G::Classe, base.XiJourDeCycle->NumeroDIndice(AIndice), cree);
}

// Gives a class the history filed under a historical class of the same name: each row passes from
// CH_ClasseHistorique to the live class, then the historical class, now empty, is deleted. When no
// historical class has the name, nothing happens. No transaction is opened here, so the call
// belongs inside the caller's, as in CreerClasse and ModifierNom.
void TServiceClasse::PrendreHistoriqueDuNom(uint32_t ANumeroClasse, const QString &ANom) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t historique = base.XiClasseHistorique->TrouverNumero(ANom, true);
    if (historique == 0) return;
    const TPtr<IServiceHistorique> service = DonnerService<IServiceHistorique>(base);
    // The rows leave before the historical class is deleted; the other way round they would refer
    // to a class that is gone.
    for (const uint32_t h : base.XiHistorique->HistoriquesDeClasse(historique, CH_ClasseHistorique))
        service->ModifierNumeroClasse(h, CH_Classe, ANumeroClasse);
    DonnerService<IServiceClasseHistorique>(base)->Supprimer(historique);
}

// The reverse of PrendreHistoriqueDuNom: files the history rows of a live class under the
// historical class of its trimmed name, created with the class's level when there is none. The
// live class row itself is left as it is.
void TServiceClasse::ClasserHistoriqueSousSonNom(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    TXiHistorique &historiques = *base.XiHistorique;
    const TypeClasse classe = base.XiClasse->GetExistant(ANumeroClasse);
    const TypeListeCardinal lignes = historiques.HistoriquesDeClasse(ANumeroClasse, CH_Classe);
    // Without history rows the method leaves before the lookup, so no empty historical class is
    // created.
    if (lignes.Count() == 0) return;
    // Trimmed, so that a class named "6A " joins the history of "6A" and does not start another
    // one.
    const QString nom = classe.Nom.trimmed();
    uint32_t cible = base.XiClasseHistorique->NumeroDeNom(nom);
    if (cible == 0)
        DonnerService<IServiceClasseHistorique>(base)->Creer(nom, classe.NumeroNiveau, cible);
    const TPtr<IServiceHistorique> service = DonnerService<IServiceHistorique>(base);
    for (const uint32_t h : lignes) {
        const TypeHistorique r = historiques.GetExistant(h);
        // Looks under the target for a row with the same year, level, pupil, subjects, coefficient
        // and teacher. It is deleted before the move, so that the class's own row takes its place
        // and the two never share a key.
        const uint32_t jumeau = historiques.TrouverHistorique(
            r.Annee, r.NumeroNiveau, r.GenreEleveHistorique, r.NumeroEleve, r.NumeroMetaMatiere,
            r.Coefficient, r.NumeroMatiere, r.GenreProfesseurHistorique, r.NumeroProfesseur,
            CH_ClasseHistorique, cible);
        if (jumeau != 0) service->Supprimer(std::span<const uint32_t>(&jumeau, 1));
        service->ModifierNumeroClasse(h, CH_ClasseHistorique, cible);
    }
}

// The common end of both creation methods: writes the class row, then what a class needs around
// it, all in one transaction. ACreationClasseParDefaut leaves out what is meant for ordinary
// classes: the level deduced from the name, the availability and subject constraints, the
// competences, the templates, the staff links and the half-board days. The period links and the
// history of the name are treated in both cases.
void TServiceClasse::CreerClasse(TypeClasse &AClasse, const TIntegerDynArray &AJoursDemiPension,
                                 bool ACreationClasseParDefaut, bool AAvecCreationServicePrimaire,
                                 uint32_t ANumeroProfesseur, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiClasse &classes = *base.XiClasse;
    TGardeTransaction transaction(base);
    // Only noted at this point: the history can be attached once the class has a number.
    const bool historique = base.XiClasseHistorique->TrouverNumero(AClasse.Nom, true) != 0;
    // A zero date means none was given. The default is worked out from the record before the
    // creation, so the first write already stores it.
    if (AClasse.DatePublierBrevet == 0)
        AClasse.DatePublierBrevet = classes.DatePublicationBrevetParDefaut(AClasse);
    ANumeroCree = classes.Creer(AClasse);
    // An ordinary class without a level takes the one its name suggests, or failing that the
    // undesignated level, created if need be. The default class keeps level 0, recognised by the
    // flag or by its number.
    if (!ACreationClasseParDefaut && AClasse.NumeroNiveau == 0 &&
        ANumeroCree != classes.NumeroClasseVide()) {
        uint32_t niveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(AClasse.Nom);
        if (niveau == 0) DonnerService<IServiceNiveau>(base)->ChercherOuCreerNonDesigne(niveau);
        ModifierArticle(classes, ANumeroCree, [&](TypeClasse &C) { C.NumeroNiveau = niveau; });
    }
    if (AAvecCreationServicePrimaire) {
        // The level is read from the stored row and not from AClasse, because the step above may
        // have just set it there. A level outside primary raises, and the class written above goes
        // with the transaction.
        if (!base.XiNiveau->EstNiveauPrimaire(classes.GetNumeroNiveau(ANumeroCree)))
            throw EErreurCreationImpossible(
                ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_NiveauNonPrimaire),
                ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_CreationClasseImpossible));
        TCardinalDynArray crees;
        const uint32_t pour[] = {ANumeroCree};
        DonnerService<IServiceService>(base)->CreerLesServicesDuPrimaire(pour, ANumeroProfesseur,
                                                                         crees);
    }
    if (!ACreationClasseParDefaut) {
        // The new class starts with the availability of the default class, which serves as the
        // model. The copy needs the number of the new row, so it follows the creation.
        DonnerService<IServiceDisponibilite>(base)->CopierArticle(
            GA_Classe, classes.NumeroClasseVide(), ANumeroCree, OOT_ContinuerSiErreur);
        DonnerService<IServiceContrainteMatiereClasse>(base)->InitialiserDeLaClasse(ANumeroCree);
    }
    if (historique) PrendreHistoriqueDuNom(ANumeroCree, AClasse.Nom);
    const TPtr<IServiceRelationPeriodeNotationClasse> periodes =
        DonnerService<IServiceRelationPeriodeNotationClasse>(base);
    uint32_t lien = 0;
    // Period 0 gets a link of its own besides one for each row of the period table: with 10
    // periods the class receives 11 links.
    periodes->Creer(0, ANumeroCree, lien);
    for (const uint32_t p : base.XiPeriodeNotation->TousLesNumeros())
        periodes->Creer(p, ANumeroCree, lien);
    // Placed after the level and the period links on purpose: the competences and the templates
    // are chosen by the stored level, and the notes template is written into the period links.
    if (!ACreationClasseParDefaut) {
        const uint32_t creee[] = {ANumeroCree};
        AffecterCompetencesParDefaut(creee);
        // A base without the level's example competence template still makes its classes.
        AffecterMaquettesDuNiveau(ANumeroCree, false);
        const TPtr<IServiceRelationPersonnelRessource> personnels =
            DonnerService<IServiceRelationPersonnelRessource>(base);
        // One link is made for each member of staff with the new class. The number each creation
        // returns goes to a variable that is not read afterwards.
        for (const uint32_t p : base.XiPersonnel->TousLesNumeros())
            personnels->Creer(p, G::Classe, ANumeroCree, lien);
        for (const int32_t indice : AJoursDemiPension) CreerLienDemiPension(ANumeroCree, indice);
    }
    transaction.Valider();
}

// Builds a class from the table's defaults, with the given name, a constraints row of its own and
// all the half-board days of the cycle, then lets CreerClasse do the rest.
void TServiceClasse::Creer(const QString &ANom, bool ACreationClasseParDefaut,
                           bool AAvecCreationServicePrimaire, uint32_t ANumeroProfesseur,
                           uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    ANumeroCree = 0;
    // CreerClasse opens its own guard inside this one. The outer guard covers the constraints row
    // as well, which would otherwise remain when the class is refused.
    TGardeTransaction transaction(base);
    TypeClasse classe = base.XiClasse->Defaut();
    classe.Nom = ANom;
    // Each class has its own constraints row, made before it so that the class can refer to it.
    // ChangerContraintes edits that row in place, so a row shared by two classes would change both
    // at once.
    classe.NumeroContraintes = base.XiContraintesClasse->Creer(base.XiContraintesClasse->Defaut());
    TIntegerDynArray jours;
    for (const int32_t indice : base.XiJourDeCycle->IndicesDemiPension()) jours.append(indice);
    CreerClasse(classe, jours, ACreationClasseParDefaut, AAvecCreationServicePrimaire,
                ANumeroProfesseur, ANumeroCree);
    transaction.Valider();
}

// Like Creer, with the fields and constraints supplied by the caller. The class is an ordinary
// one, without primary services, hence the two false flags and the teacher 0 handed to
// CreerClasse.
void TServiceClasse::CreerInfosCompletAvecContraintes(
    const QString &ANom, const QString &AInfos, uint32_t AEffectif,
    uint32_t ANumeroCalendrierPreferentiel, uint32_t ANumeroNiveau, uint32_t ANumeroDivisionGEP,
    const QString &ANomDivisionGEP, uint32_t ANumeroEtablissementBase, TColor ACouleur,
    TypeContraintesClasse &AContraintesClasse, TypeGenreNotation AGenreNotation,
    const TIntegerDynArray &ATableauIndicesJoursDemiPension, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    ANumeroCree = 0;
    TGardeTransaction transaction(base);
    TypeClasse classe = base.XiClasse->Defaut();
    classe.Nom = ANom;
    classe.Infos = AInfos;
    classe.Effectif = AEffectif;
    classe.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel;
    // A level 0 does not stay: CreerClasse replaces it by the level the name suggests.
    classe.NumeroNiveau = ANumeroNiveau;
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    classe.NomDivisionGEP = ANomDivisionGEP;
    classe.NumeroEtablissementBase = ANumeroEtablissementBase;
    classe.Couleur = ACouleur;
    classe.GenreNotation = AGenreNotation;
    // The caller's constraints are stored as a new row first, since the class record holds their
    // number and not their values.
    classe.NumeroContraintes = base.XiContraintesClasse->Creer(AContraintesClasse);
    CreerClasse(classe, ATableauIndicesJoursDemiPension, false, false, 0, ANumeroCree);
    transaction.Valider();
}

// --- single rows and their arrays ---

void TServiceClasse::ModifierNom(uint32_t ANumeroClasse, const QString &ANom) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    // The record is read with its old name and changed in memory; nothing is written to the class
    // until the history has been moved.
    TypeClasse classe = base.XiClasse->GetExistant(ANumeroClasse);
    classe.Nom = ANom;
    // History kept under the new name becomes this class's own, just as when a class is created
    // with that name.
    PrendreHistoriqueDuNom(ANumeroClasse, ANom);
    // Written last: a name taken is refused by the unique key, the moves rolled back with it.
    base.XiClasse->Modifier(ANumeroClasse, classe);
    transaction.Valider();
}

void TServiceClasse::ModifierInfos(uint32_t ANumeroClasse, const QString &AInfos) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.Infos = AInfos; });
}

TPtr<IResultat> TServiceClasse::ModifierInfosTableau(std::span<const uint32_t> ATableauClasses,
                                                     const QString &AInfos,
                                                     TypeOptionOperationTableau AOption) {
    // The false leaves the classes done uncounted in the result; the array forms that pass true
    // count each of them.
    return SurTableau(ATableauClasses, AOption, false,
                      [&](uint32_t N) { ModifierInfos(N, AInfos); });
}

void TServiceClasse::ModifierEffectif(uint32_t ANumeroClasse, uint32_t AEffectif) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.Effectif = AEffectif; });
}

TPtr<IResultat> TServiceClasse::ModifierEffectifTableau(std::span<const uint32_t> ATableauClasses,
                                                        uint32_t AEffectif,
                                                        TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, false,
                      [&](uint32_t N) { ModifierEffectif(N, AEffectif); });
}

void TServiceClasse::ModifierCalendrierPreferentiel(uint32_t ANumeroClasse,
                                                    uint32_t ANumeroCalendrierPreferentiel) {
    // With true, the check lets 0 through: it takes the preferred calendar away. It comes before
    // the class row is touched, so a wrong calendar changes nothing.
    BaseViVur()->XiCalendrier->VerifierExistence(ANumeroCalendrierPreferentiel, true);
    Changer(ANumeroClasse,
            [&](TypeClasse &C) { C.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel; });
}

TPtr<IResultat>
TServiceClasse::ModifierCalendrierPreferentielTableau(std::span<const uint32_t> ATableauClasses,
                                                      uint32_t ANumeroCalendrierPreferentiel,
                                                      TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, false, [&](uint32_t N) {
        ModifierCalendrierPreferentiel(N, ANumeroCalendrierPreferentiel);
    });
}

// Replaces the half-board days of a class: its present links are all removed, then one is made for
// each index given. An empty list therefore takes the class out of half-board altogether. The
// transaction brings the former days back when a step raises.
void TServiceClasse::ModifierJoursConcernesDemiPension(
    uint32_t ANumeroClasse, const TIntegerDynArray &ATableauIndicesJours) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    const TCardinalDynArray liens =
        base.XiRelationRessourceJourDemiPension->RelationsDeRessource(ANumeroClasse, G::Classe);
    // The option makes a refused deletion stop the method, so that new links are not added beside
    // old ones that could not be removed.
    if (!liens.isEmpty())
        DonnerService<IServiceRelationRessourceJourDemiPension>(base)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
    for (const int32_t indice : ATableauIndicesJours) CreerLienDemiPension(ANumeroClasse, indice);
    transaction.Valider();
}

// Each class has its own transaction in the single form, so a class refused keeps its former days
// while the others are changed.
TPtr<IResultat> TServiceClasse::ModifierJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauClasses, const TIntegerDynArray &ATableauIndicesJours,
    TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, false, [&](uint32_t N) {
        ModifierJoursConcernesDemiPension(N, ATableauIndicesJours);
    });
}

// Adds or removes the listed days and leaves the other links of the class alone, unlike
// ModifierJoursConcernesDemiPension, which replaces them all. For a class linked to days 1 and 2,
// adding 2 and 3 creates the link for 3, and removing 2 and 3 deletes the link for 2.
void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(
    uint32_t ANumeroClasse, const TIntegerDynArray &ATableauIndicesJours, bool AAjout) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    base.XiClasse->GetExistant(ANumeroClasse);
    TXiRelationRessourceJourDemiPension &liens = *base.XiRelationRessourceJourDemiPension;
    for (const int32_t indice : ATableauIndicesJours) {
        // An index without a day row gives 0, which counts as no link: a removal then does
        // nothing, and an addition leaves the decision to CreerLienDemiPension.
        const uint32_t jour = base.XiJourDeCycle->NumeroDIndice(indice);
        const uint32_t lien =
            jour == 0 ? 0 : liens.NumeroDeRelation(G::Classe, ANumeroClasse, jour);
        // The link is looked for before acting, so adding a day already there or removing an
        // absent one has no effect, and the same request can be repeated.
        if (AAjout && lien == 0)
            CreerLienDemiPension(ANumeroClasse, indice);
        else if (!AAjout && lien != 0)
            DonnerService<IServiceRelationRessourceJourDemiPension>(base)->SupprimerTableau(
                {&lien, 1}, OOT_AnnulerSiErreur);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauClasses, const TIntegerDynArray &ATableauIndicesJours,
    bool AAjout, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, false, [&](uint32_t N) {
        AjouterOuRetirerJoursDansJoursConcernesDemiPension(N, ATableauIndicesJours, AAjout);
    });
}

// Recolours the class together with the groups that follow it. A group follows when this class is
// its sole class and its colour is still the class's current one. A blue class turned green takes
// along its blue groups, while a red group and a blue group shared with another class keep their
// colour.
void TServiceClasse::ModifierCouleur(uint32_t ANumeroClasse, TColor ACouleur) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    // The colour before the change is the reference for the groups, so it must be read before the
    // class row is written.
    const TColor actuelle = base.XiClasse->GetCouleur(ANumeroClasse);
    // A set, because the same group may be reached from the class and from several of its parts.
    TypeEnsembleCardinal groupes;
    TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    for (const uint32_t g : composantes.GroupesDeComposante(G::Classe, ANumeroClasse))
        groupes.Add(g);
    // A group made of parts of the class does not name the class itself as a component, so the
    // parts are searched as well.
    for (const uint32_t p : base.XiPartieDeClasse->PartiesDeLaClasse(ANumeroClasse))
        for (const uint32_t g : composantes.GroupesDeComposante(G::PartieDivision, p))
            groupes.Add(g);
    // The whole list of classes must equal this one class: a group that also holds pupils of
    // another class does not match.
    TCardinalDynArray aRecolorer;
    for (const uint32_t g : groupes)
        if (composantes.ClassesDuGroupe(g) == TCardinalDynArray{ANumeroClasse} &&
            base.XiGroupe->GetCouleur(g) == actuelle)
            aRecolorer.append(g);
    if (!aRecolorer.isEmpty())
        DonnerService<IServiceGroupe>(base)->ModifierCouleurTableau(aRecolorer, ACouleur,
                                                                    OOT_AnnulerSiErreur);
    ModifierArticle(*base.XiClasse, ANumeroClasse, [&](TypeClasse &C) { C.Couleur = ACouleur; });
    transaction.Valider();
}

TPtr<IResultat> TServiceClasse::ModifierCouleurTableau(std::span<const uint32_t> ATableauClasses,
                                                       TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, false,
                      [&](uint32_t N) { ModifierCouleur(N, ACouleur); });
}

TPtr<IResultat>
TServiceClasse::ModifierCouleurAutoTableau(std::span<const uint32_t> ATableauClasses,
                                           TypeOptionOperationTableau AOption) {
    // One generator, seeded from the global one, serves the whole array, so each class draws its
    // own colour from the same run of numbers.
    QRandomGenerator hasard(QRandomGenerator::global()->generate());
    return SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        // The bound is excluded: each component lies between 0 and 255.
        const uint32_t rouge = hasard.bounded(256u), vert = hasard.bounded(256u),
                       bleu = hasard.bounded(256u);
        // Red takes the low byte, then green, then blue: 255, 128 and 0 give 255 + 32768 + 0 =
        // 33023. The change goes through ModifierCouleur, so the groups that share the class's
        // colour follow here too.
        ModifierCouleur(N, TColor(rouge + vert * 256 + bleu * 65536));
    });
}

void TServiceClasse::ModifierSallePreferentielle(uint32_t ANumeroClasse,
                                                 uint32_t ANumeroSallePreferentielle) {
    // As for the calendar, 0 passes the check and takes the preferred room away.
    BaseViVur()->XiSalle->VerifierExistence(ANumeroSallePreferentielle, true);
    Changer(ANumeroClasse,
            [&](TypeClasse &C) { C.NumeroSallePreferentielle = ANumeroSallePreferentielle; });
}

TPtr<IResultat>
TServiceClasse::ModifierSallePreferentielleTableau(std::span<const uint32_t> ATableauClasses,
                                                   uint32_t ANumeroSallePreferentielle,
                                                   TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        ModifierSallePreferentielle(N, ANumeroSallePreferentielle);
    });
}

void TServiceClasse::ModifierAttributBulletinPersonnalise(uint32_t ANumeroClasse,
                                                          bool ABulletinPersonnalise) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.BulletinPersonnalise = ABulletinPersonnalise; });
}

void TServiceClasse::ModifierExamenScolaire(uint32_t ANumeroClasse,
                                            uint32_t ANumeroExamenScolaire) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    // Within the guard the examination is checked first and the class second; 0 passes the first
    // check and takes the examination away.
    base.XiExamenScolaire->VerifierExistence(ANumeroExamenScolaire, true);
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.NumeroExamenScolaire = ANumeroExamenScolaire; });
    transaction.Valider();
}

TPtr<IResultat>
TServiceClasse::ModifierExamenScolaireTableau(std::span<const uint32_t> ATableauClasses,
                                              uint32_t ANumeroExamenScolaire,
                                              TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true,
                      [&](uint32_t N) { ModifierExamenScolaire(N, ANumeroExamenScolaire); });
}

// Gives the class a stream and hands the same one to the pupils linked to it, so a different
// stream held by one of these pupils is replaced. The pupils are changed in the same transaction:
// if one is refused, the class keeps its former stream as well.
void TServiceClasse::ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    base.XiFiliere->VerifierExistence(ANumeroFiliere, true);
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.NumeroFiliere = ANumeroFiliere; });
    // A pupil may have several links with the class; the set has each one changed once.
    TypeEnsembleCardinal eleves;
    for (const uint32_t r :
         base.XiRelationRessourceEleve->RelationsDeRessource(ANumeroClasse, G::Classe))
        eleves.Add(base.XiRelationRessourceEleve->GetExistant(r).NumeroEleve);
    if (eleves.Count() > 0) {
        // The pupil service takes a list, so the numbers are copied out of the set.
        TCardinalDynArray liste;
        for (const uint32_t e : eleves) liste.append(e);
        DonnerService<IServiceEleve>(base)->ModifierNumeroFiliereTableau(liste, ANumeroFiliere,
                                                                         OOT_AnnulerSiErreur);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceClasse::ModifierFiliereTableau(std::span<const uint32_t> ATableauClasses,
                                                       uint32_t ANumeroFiliere,
                                                       TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true,
                      [&](uint32_t N) { ModifierFiliere(N, ANumeroFiliere); });
}

void TServiceClasse::ModifierAttributRelevePersonnalise(uint32_t ANumeroClasse,
                                                        bool ARelevePersonnalise) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.RelevePersonnalise = ARelevePersonnalise; });
}

TPtr<IResultat>
TServiceClasse::ModifierAttributRelevePersonnaliseTableau(std::span<const uint32_t> ATableauClasses,
                                                          bool ARelevePersonnalise,
                                                          TypeOptionOperationTableau AOption) {
    // Each class goes through the single form and its check, and the classes done are counted.
    return SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        ModifierAttributRelevePersonnalise(N, ARelevePersonnalise);
    });
}

void TServiceClasse::ModifierPublierBrevet(uint32_t ANumeroClasse, bool APublierBrevet) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.PublierBrevet = APublierBrevet; });
}

TPtr<IResultat>
TServiceClasse::ModifierPublierBrevetTableau(std::span<const uint32_t> ATableauClasses,
                                             bool APublierBrevet,
                                             TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true,
                      [&](uint32_t N) { ModifierPublierBrevet(N, APublierBrevet); });
}

void TServiceClasse::ModifierDatePublierBrevet(uint32_t ANumeroClasse,
                                               const TDateTime &ADatePublierBrevet) {
    // The date is stored as given, zero included. The default is worked out elsewhere, at
    // creation, on a change of level or genre, and in ReinitialiserLesDatesDePublication.
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.DatePublierBrevet = ADatePublierBrevet; });
}

TPtr<IResultat>
TServiceClasse::ModifierDatePublierBrevetTableau(std::span<const uint32_t> ATableauClasses,
                                                 const TDateTime &ADatePublierBrevet,
                                                 TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true,
                      [&](uint32_t N) { ModifierDatePublierBrevet(N, ADatePublierBrevet); });
}

void TServiceClasse::ModifierPublierCompetence(uint32_t ANumeroClasse, bool APublierCompetence) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.PublierCompetence = APublierCompetence; });
}

void TServiceClasse::ModifierMaquetteReleve(uint32_t ANumeroClasse,
                                            uint32_t ANumeroMaquetteReleve) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.NumeroMaquetteReleve = ANumeroMaquetteReleve; });
}

void TServiceClasse::ModifierCDI(uint32_t ANumeroClasse, uint32_t ANumeroCDI) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.NumeroCDI = ANumeroCDI; });
}

TPtr<IResultat> TServiceClasse::ModifierCDITableau(std::span<const uint32_t> ATableauClasses,
                                                   uint32_t ANumeroCDI,
                                                   TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true,
                      [&](uint32_t N) { ModifierCDI(N, ANumeroCDI); });
}

void TServiceClasse::ModifierSuffixePourGroupe(uint32_t ANumeroClasse, const QString &ASuffixe) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.SuffixePourGroupe = ASuffixe; });
}

void TServiceClasse::ModifierCodeLongItalie(uint32_t ANumeroClasse,
                                            const QString &ACodeLongItalie) {
    // A code of 32 characters passes and one of 33 is refused, before the class row is read.
    if (ACodeLongItalie.size() > LongueurCodeLongItalieMax)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_CodeTropLong)
                .replace(QStringLiteral("%d"), QString::number(LongueurCodeLongItalieMax)));
    // Read, not guarded: the default class takes a code too.
    ModifierArticle(*BaseViVur()->XiClasse, ANumeroClasse,
                    [&](TypeClasse &C) { C.CodeLongItalie = ACodeLongItalie; });
}

// The class row holds no short code: the call is accepted and changes nothing.
void TServiceClasse::ModifierCodeCourtItalie(uint32_t, const QString &) {}

void TServiceClasse::ModifierIdOnde(uint32_t ANumeroClasse, const QString &AIdOnde) {
    TXiClasse &classes = *BaseViVur()->XiClasse;
    // An unknown class is passed over in silence, before the text is looked at, so a malformed
    // identifier raises nothing for it.
    if (!classes.Existe(ANumeroClasse)) return;
    // An empty text is accepted and clears the identifier. Any other must be plain digits no
    // greater than 4294967295.
    if (!AIdOnde.isEmpty() && !LireCardinal(AIdOnde))
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_IdOndeInvalide)
                .replace(QStringLiteral("%u"),
                         QString::number(std::numeric_limits<uint32_t>::max())));
    // The text is stored as given and not as the number read, so leading zeros are kept.
    ModifierArticle(classes, ANumeroClasse, [&](TypeClasse &C) { C.idOnde = AIdOnde; });
}

// --- working constraints ---

void TServiceClasse::ChangerContraintes(
    uint32_t ANumeroClasse, const std::function<void(TypeContraintesClasse &)> &AChanger) {
    TBaseViVur &base = *BaseViVur();
    // The common path of the constraint setters. The constraints live in a row of their own that
    // the class refers to, so the class is checked first and its row number is then followed.
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    const uint32_t contraintes = base.XiClasse->GetExistant(ANumeroClasse).NumeroContraintes;
    TGardeTransaction transaction(base);
    // A class may refer to a constraints row that does not exist; the change is then refused with
    // a result, since there is nothing to edit. AffecterContraintesInitiales is what gives such a
    // class a row.
    if (!base.XiContraintesClasse->Existe(contraintes))
        throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
    // The right to modify is asked for twice, on the class and on the constraints row, since the
    // second is the one written.
    VerifierArticleModifiable(base.XiContraintesClasse, contraintes);
    ModifierArticle(*base.XiContraintesClasse, contraintes, AChanger);
    transaction.Valider();
}

void TServiceClasse::ModifierTravailEnDemiJournee(uint32_t ANumeroClasse,
                                                  bool ATravailEnDemiJournee) {
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        C.TravailEnDemiJournee = ATravailEnDemiJournee;
    });
}

// Sets the daily maximum and lowers the two half-day maxima that would exceed it. Raising it later
// does not bring the former half-day values back.
void TServiceClasse::ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) {
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        C.MaxHeuresParJour = AMaxHeuresParJour;
        // 0 stands for no daily maximum, so the half-days are left alone; taking the minimum with
        // 0 would wipe them out.
        if (AMaxHeuresParJour == 0) return;
        // With 5 hours in the morning and 3 in the afternoon, a daily maximum of 4 leaves 4 and 3.
        C.MaxHeuresMatin = std::min(C.MaxHeuresMatin, AMaxHeuresParJour);
        C.MaxHeuresApresMidi = std::min(C.MaxHeuresApresMidi, AMaxHeuresParJour);
    });
}

void TServiceClasse::ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) {
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        // Holds the same rule from the other side: asking for 6 hours with a daily maximum of 4
        // stores 4. Without a daily maximum the value is stored as given.
        C.MaxHeuresMatin = C.MaxHeuresParJour != 0 ? std::min(AMaxHeuresMatin, C.MaxHeuresParJour)
                                                   : AMaxHeuresMatin;
    });
}

void TServiceClasse::ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse,
                                                uint32_t AMaxHeuresApresMidi) {
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        // Capped like the morning. The two half-days are compared with the daily maximum
        // separately, not as a sum: 4 and 4 are accepted with a maximum of 4.
        C.MaxHeuresApresMidi = C.MaxHeuresParJour != 0
                                   ? std::min(AMaxHeuresApresMidi, C.MaxHeuresParJour)
                                   : AMaxHeuresApresMidi;
    });
}

void TServiceClasse::ModifierMaxMatinsTravailles(uint32_t ANumeroClasse,
                                                 uint32_t AMaxMatinsTravailles) {
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        C.MaxMatinsTravailles = AMaxMatinsTravailles;
    });
}

void TServiceClasse::ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse,
                                                     uint32_t AMaxApresMidisTravailles) {
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        C.MaxApresMidisTravailles = AMaxApresMidisTravailles;
    });
}

void TServiceClasse::ModifierJoursEcourtesMatin(uint32_t ANumeroClasse,
                                                uint32_t AJoursEcourtesMatin) {
    // The number of working days in the cycle bounds the value: 7 shortened days asked for in a
    // cycle of 5 are stored as 5.
    const uint32_t jours = BaseViVur()->ParametresGrille->GetJoursOuvresParCycle();
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        C.JoursEcourtesAuPlusTotGarantis = std::min(AJoursEcourtesMatin, jours);
    });
}

void TServiceClasse::ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse,
                                                  uint32_t AHeuresEcourteesMatin) {
    const uint32_t places = BaseViVur()->ParametresGrille->GetPlacesParJour();
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        // At least one place of the day is left: with 10 places, asking for 10 or more stores 9.
        // The test on zero places matters because the subtraction is unsigned and 0 - 1 would wrap
        // to the largest number; the value is then stored as given.
        C.NombreHeuresEcourteesAuPlusTot =
            AHeuresEcourteesMatin >= places && places > 0 ? places - 1 : AHeuresEcourteesMatin;
    });
}

void TServiceClasse::ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse,
                                                    uint32_t AJoursEcourtesApresMidi) {
    // The same bound as for the mornings, on the field that counts the days ending early.
    const uint32_t jours = BaseViVur()->ParametresGrille->GetJoursOuvresParCycle();
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        C.JoursEcourtesAuPlusTardGarantis = std::min(AJoursEcourtesApresMidi, jours);
    });
}

void TServiceClasse::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse,
                                                      uint32_t AHeuresEcourteesApresMidi) {
    const uint32_t places = BaseViVur()->ParametresGrille->GetPlacesParJour();
    ChangerContraintes(ANumeroClasse, [&](TypeContraintesClasse &C) {
        // The same cap as in the morning, places - 1, with the same guard against a grid of zero
        // places.
        C.NombreHeuresEcourteesAuPlusTard = AHeuresEcourteesApresMidi >= places && places > 0
                                                ? places - 1
                                                : AHeuresEcourteesApresMidi;
    });
}

// Writes the array form of a constraint setter: NOM##Tableau calls NOM on each class through
// SurTableau, without counting the classes done. It relies on the single form taking a class and
// one value, in that order. A setter added to the list below also needs both forms declared in the
// class.
#define TAV_CONTRAINTE_TABLEAU(NOM, TYPE)                                                          \
    TPtr<IResultat> TServiceClasse::NOM##Tableau(std::span<const uint32_t> ATableauClasses,        \
                                                 TYPE AValeur,                                     \
                                                 TypeOptionOperationTableau AOption) {             \
        return SurTableau(ATableauClasses, AOption, false, [&](uint32_t N) { NOM(N, AValeur); });  \
    }
TAV_CONTRAINTE_TABLEAU(ModifierTravailEnDemiJournee, bool)
TAV_CONTRAINTE_TABLEAU(ModifierMaxHeuresParJour, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierMaxHeuresMatin, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierMaxHeuresApresMidi, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierMaxMatinsTravailles, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierMaxApresMidisTravailles, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierJoursEcourtesMatin, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierHeuresEcourteesMatin, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierJoursEcourtesApresMidi, uint32_t)
TAV_CONTRAINTE_TABLEAU(ModifierHeuresEcourteesApresMidi, uint32_t)
#undef TAV_CONTRAINTE_TABLEAU

TPtr<IResultat>
TServiceClasse::ReInitialiserContraintesTableau(std::span<const uint32_t> ATableauClasses,
                                                TypeOptionOperationTableau AOption) {
    // Puts each constraint of the classes back to the table's default by running the array setters
    // one after the other. The setters apply their own caps, so a default beyond the grid is
    // reduced here as it would be for a user's entry.
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    TCardinalDynArray restantes;
    // Going through a set means a class listed twice is reset, and reported, once.
    for (const uint32_t n : TypeEnsembleCardinal(ATableauClasses)) restantes.append(n);
    const TPtr<IEditionResultatOperationTableau> global =
        CreerResultatModificationTableauPartielle(false);
    global->DefinirTable(base.XiClasse);
    // A single default record supplies the values of all the steps.
    const TypeContraintesClasse initial = base.XiContraintesClasse->Defaut();
    using TEtape = std::function<TPtr<IResultat>(std::span<const uint32_t>)>;
    // The order counts: the daily maximum must be reset before the half-days, since these are
    // capped by the one stored at that moment. Take defaults of 8 a day and 6 in the morning, and
    // a class limited to 4 a day: the morning reset first would be stored as 4, and raising the
    // day to 8 afterwards would leave it at 4.
    const TEtape etapes[] = {
        [&](auto A) {
            // The steps go on past failures whatever AOption says; the caller's option is applied
            // below, when the failures are copied into the overall result.
            return ModifierTravailEnDemiJourneeTableau(A, initial.TravailEnDemiJournee,
                                                       OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierMaxHeuresParJourTableau(A, initial.MaxHeuresParJour,
                                                   OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierMaxHeuresMatinTableau(A, initial.MaxHeuresMatin,
                                                 OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierMaxHeuresApresMidiTableau(A, initial.MaxHeuresApresMidi,
                                                     OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierMaxMatinsTravaillesTableau(A, initial.MaxMatinsTravailles,
                                                      OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierMaxApresMidisTravaillesTableau(A, initial.MaxApresMidisTravailles,
                                                          OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierJoursEcourtesMatinTableau(A, initial.JoursEcourtesAuPlusTotGarantis,
                                                     OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierHeuresEcourteesMatinTableau(A, initial.NombreHeuresEcourteesAuPlusTot,
                                                       OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierJoursEcourtesApresMidiTableau(A, initial.JoursEcourtesAuPlusTardGarantis,
                                                         OOT_ContinuerSiErreurRetourSucces);
        },
        [&](auto A) {
            return ModifierHeuresEcourteesApresMidiTableau(
                A, initial.NombreHeuresEcourteesAuPlusTard, OOT_ContinuerSiErreurRetourSucces);
        },
    };
    for (const TEtape &etape : etapes) {
        const TPtr<IResultat> r = etape(restantes);
        const TPtr<IResultatOperationTableau> t = Interroger<IResultatOperationTableau>(r);
        // A result that does not offer the array interface lists no failures, so the step has
        // nothing to remove.
        if (!t) continue;
        // Each failing class once, with the result of the step it failed in; under
        // OOT_AnnulerSiErreur the first one raises and the level goes.
        for (const uint32_t echec : t->NumerosEchecs()) {
            // A class that failed takes no part in the following steps. What the earlier steps
            // wrote for it stays, unless the whole transaction is dropped.
            restantes.removeAll(echec);
            global->EnregistrerResultat(r, echec, AOption);
        }
    }
    // Built before the validation, so an exception raised while building it still undoes the
    // steps.
    TPtr<IResultat> resultat = global->ResultatFinal(AOption);
    transaction.Valider();
    return resultat;
}

// Gives the class a newly created constraints row holding the defaults, where
// ReInitialiserContraintesTableau rewrites the fields of the row it already has. It therefore also
// works for a class whose constraints number leads nowhere.
void TServiceClasse::AffecterContraintesInitiales(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    TypeClasse classe = base.XiClasse->GetExistant(ANumeroClasse);
    // Created before the class is written, because the class has to store its number.
    classe.NumeroContraintes = base.XiContraintesClasse->Creer(base.XiContraintesClasse->Defaut());
    base.XiClasse->Modifier(ANumeroClasse, classe);
    transaction.Valider();
}

// --- per-pupil partition ---

void TServiceClasse::ReconstruirePartieEleve(uint32_t ANumeroClasse, uint32_t ANumeroEleve) {
    ::ReconstruirePartieEleve(*BaseViVur(), ANumeroClasse, ANumeroEleve);
}

// Makes sure the class has its per-pupil partition, then rebuilds the part of each pupil linked to
// the class. Run again, it keeps the partition and goes over the parts once more.
void TServiceClasse::PartitionnerALEleve(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    // 0 means the class has no partition of this kind yet; creating one without this test would
    // give it a second.
    if (base.XiPartition->PartitionEleveDeLaClasse(ANumeroClasse) == 0) {
        uint32_t partition = 0;
        DonnerService<IServicePartition>(base)->Creer(
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_PartitionEleves), ANumeroClasse,
            GAPEleve, false, partition);
    }
    // Several links may join one pupil to the class; the set leads to one rebuild for each pupil.
    TypeEnsembleCardinal eleves;
    for (const uint32_t r :
         base.XiRelationRessourceEleve->RelationsDeRessource(ANumeroClasse, G::Classe))
        eleves.Add(base.XiRelationRessourceEleve->GetExistant(r).NumeroEleve);
    for (const uint32_t e : eleves) ReconstruirePartieEleve(ANumeroClasse, e);
    transaction.Valider();
}

TPtr<IResultat>
TServiceClasse::PartitionnerALEleveTableau(std::span<const uint32_t> ATableauClasses,
                                           TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    // With the cancelling option one guard covers the whole array, and a refusal undoes the
    // classes already done. With the others each class stands on its own transaction, opened by
    // the single form.
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r =
        SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) { PartitionnerALEleve(N); });
    // Reached when no exception came out of SurTableau; otherwise the guard is destroyed without
    // being validated.
    if (transaction) transaction->Valider();
    return r;
}

// --- built with the level, notation and deletion of classes ---

// No article check: the default class is left by its number, not refused.
void TServiceClasse::InitialiserNiveau(uint32_t ANumeroClasse, bool AAvecRepercutionSurGroupe) {
    TBaseViVur &base = *BaseViVur();
    const TypeClasse c = base.XiClasse->GetExistant(ANumeroClasse);
    // A level already chosen is kept: the name is consulted just for a class that has none.
    if (c.NumeroNiveau != 0 || ANumeroClasse == base.XiClasse->NumeroClasseVide()) return;
    TGardeTransaction transaction(base);
    // The same deduction as in CreerClasse: the level named by the class, or else the undesignated
    // one.
    uint32_t niveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(c.Nom);
    if (niveau == 0) DonnerService<IServiceNiveau>(base)->ChercherOuCreerNonDesigne(niveau);
    // Goes through ModifierNiveau and not a plain write, so that the history, the meta-subjects
    // and the pupils' data follow the class. The last two arguments ask for no primary services.
    ModifierNiveau(ANumeroClasse, niveau, AAvecRepercutionSurGroupe, false, 0);
    transaction.Valider();
}

// Raises when the level is not a primary one. ModifierNiveau calls it once the level is written
// and counts on its own transaction to take the change back.
void TServiceClasse::VerifierNiveauPrimaire(uint32_t ANumeroNiveau) {
    if (!BaseViVur()->XiNiveau->EstNiveauPrimaire(ANumeroNiveau))
        throw EErreurModificationImpossible(
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_NiveauNonPrimaireModification),
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_ModificationImpossible));
}

// The meta-subjects of the class's subject services go with it to the new level; the old level
// keeps a link another of its classes still needs. Its teachers' links are computed again.
void TServiceClasse::DeplacerMetaMatieres(uint32_t ANumeroClasse, uint32_t AAncien,
                                          uint32_t ANouveau) {
    TBaseViVur &base = *BaseViVur();
    const TXiService &services = *base.XiService;
    // A service leads to its real subject, and the subject to its meta-subject; 0 means it has
    // none, which the loop below tests.
    const auto metaDe = [&](uint32_t AService) {
        return base.XiMatiere->NumeroMetaMatiere(services.NumeroMatiereReelle(AService));
    };
    // Both sets are filled before any link changes, and as sets: two services of the same subject
    // or the same teacher lead to one treatment.
    TypeEnsembleCardinal metas, professeurs;
    for (const uint32_t s : services.ServicesMatiereDeLaClasse(ANumeroClasse, false))
        if (const uint32_t m = metaDe(s)) metas.Add(m);
    for (const uint32_t s : services.ServicesDeLaClasse(ANumeroClasse, false))
        if (const uint32_t p = services.NumeroProfesseur(s)) professeurs.Add(p);
    const TXiRelationNiveauMetaMatiere &liens = *base.XiRelationNiveauMetaMatiere;
    const TPtr<IServiceMetaMatieresDuNiveau> niveaux =
        DonnerService<IServiceMetaMatieresDuNiveau>(base);
    for (const uint32_t m : metas) {
        if (const uint32_t lien = liens.NumeroDeCle(m, AAncien)) {
            // The old level keeps its link as soon as one subject service of another of its
            // classes has the same meta-subject. If two classes of the level study mathematics and
            // one leaves, the link stays; when the second leaves too, it goes.
            bool encoreUtile = false;
            for (const uint32_t autre : base.XiClasse->ClassesDuNiveauTriees(AAncien)) {
                if (autre == ANumeroClasse) continue;
                for (const uint32_t s : services.ServicesMatiereDeLaClasse(autre, false))
                    encoreUtile = encoreUtile || metaDe(s) == m;
            }
            if (!encoreUtile) niveaux->Supprimer(lien);
        }
        // Level 0 receives no link, and a link the new level already has is not made twice.
        if (ANouveau != 0 && liens.NumeroDeCle(m, ANouveau) == 0) {
            uint32_t cree = 0;
            niveaux->AffecterNiveauALaMetaMatiere(ANouveau, m, cree);
        }
    }
    const TXiRelationProfMetaMatiere &liensProfesseurs = *base.XiRelationProfMetaMatiere;
    for (const uint32_t p : professeurs) {
        // A teacher's links depend on more than this class, so they are not corrected one by one
        // but cleared and computed again.
        const TCardinalDynArray siens = liensProfesseurs.RelationsDuProfesseur(p);
        // A teacher with no link and no meta-subject to link has nothing to compute again.
        if (siens.isEmpty() && metas.IsEmpty()) continue;
        const TPtr<IServiceMetaMatieresDuProfesseur> service =
            DonnerService<IServiceMetaMatieresDuProfesseur>(base);
        // Deleted before the new computation, so that a link with the old level does not survive
        // beside the new ones.
        service->Supprimer(siens);
        service->Recalculer(p);
    }
}

// The class's history rows take the new level; a row that would meet one of the same key
// there stays, and its father row goes.
void TServiceClasse::DeplacerHistorique(uint32_t ANumeroClasse, uint32_t ANouveau) {
    TBaseViVur &base = *BaseViVur();
    const TXiHistorique &historique = *base.XiHistorique;
    const TPtr<IServiceHistorique> service = DonnerService<IServiceHistorique>(base);
    // Two rows may have the same father: gathered in a set, it is deleted once, after the loop.
    TypeEnsembleCardinal peres;
    for (const uint32_t h : historique.HistoriquesDeClasse(ANumeroClasse, CH_Classe)) {
        const TypeHistorique r = historique.GetExistant(h);
        // A row already at the new level has nowhere to go; searching for its twin would find the
        // row itself.
        if (r.NumeroNiveau == ANouveau) continue;
        // The search repeats the whole key of the row and changes the level alone, to find out
        // whether the place is taken at the new level.
        const uint32_t meme = historique.TrouverHistorique(
            r.Annee, ANouveau, r.GenreEleveHistorique, r.NumeroEleve, r.NumeroMetaMatiere,
            r.Coefficient, r.NumeroMatiere, r.GenreProfesseurHistorique, r.NumeroProfesseur,
            r.GenreClasseHistorique, r.NumeroClasse);
        if (meme == 0)
            service->ModifierNumeroNiveau(h, ANouveau);
        else if (const uint32_t pere = historique.HistoriquePere(h))
            peres.Add(pere);
    }
    // A father that cannot be deleted does not stop the others or the change of level.
    if (!peres.IsEmpty()) service->SupprimerTableau(peres.Items(), OOT_ContinuerSiErreur);
}

// The rows filed under the pupils of the class: annual appreciations and report-book
// information follow the level, orientations go.
void TServiceClasse::DeplacerDonneesEleves(uint32_t ANumeroClasse, uint32_t AAncien,
                                           uint32_t ANouveau) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    // The bounds of the school year decide whether a pupil belongs here: a pupil who was in the
    // class at any time in the year is concerned, even after leaving it.
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = base.ParametresAnnee->GetDerniereDate();
    const TXiAppreciationAnnuelle &appreciations = *base.XiAppreciationAnnuelle;
    // The appreciations are listed by level, for all the classes of that level, then reduced to
    // the pupils who had a link with this class.
    for (const uint32_t a : appreciations.AppreciationsAnnuellesDeNiveau(AAncien)) {
        TypeAppreciationAnnuelle r = appreciations.GetExistant(a);
        // An appreciation of a pupil who no longer exists, or who had no link with the class
        // during the year, stays at the old level.
        if (!base.XiEleve->Existe(r.NumeroEleve) ||
            relations
                .RelationsDEleveEtRessourceEntreDates(r.NumeroEleve, G::Classe, ANumeroClasse,
                                                      premiere, derniere)
                .isEmpty())
            continue;
        const TPtr<IServiceAppreciationAnnuelle> service =
            DonnerService<IServiceAppreciationAnnuelle>(base);
        // An appreciation with the same pupil, meta-subject and service may already exist at the
        // new level. It is deleted first, so the one being moved replaces it.
        if (const uint32_t deja = appreciations.NumeroAppreciationAnnuelle(
                r.NumeroEleve, ANouveau, r.NumeroMetaMatiere, r.NumeroService))
            service->Supprimer(deja);
        r.NumeroNiveau = ANouveau;
        service->Modifier(a, r);
    }
    // Orientations and report-book information concern the pupils the class has now, without the
    // dates used for the appreciations.
    const TCardinalDynArray eleves = relations.ElevesDeRessource(ANumeroClasse, G::Classe);
    for (const uint32_t e : eleves)
        for (const uint32_t o : base.XiOrientationEleve->OrientationsDeEleve(e))
            DonnerService<IServiceOrientationEleve>(base)->Supprimer(o);
    // The report-book rows are gathered first and moved in one call, where a refusal raises and
    // undoes the change of level.
    TCardinalDynArray infos;
    for (const uint32_t e : eleves)
        if (const uint32_t i = base.XiInfosLivretScolaireEleve->NumeroDInfos(e, AAncien))
            infos.append(i);
    if (!infos.isEmpty())
        DonnerService<IServiceInfosLivretScolaireEleve>(base)->ModifierNiveauTableau(
            infos, ANouveau, OOT_AnnulerSiErreur);
}

// No article check: the default class takes a level as the others do.
void TServiceClasse::ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau,
                                    bool AAvecRepercutionSurGroupe,
                                    bool AAvecCreationServicePrimaire, uint32_t ANumeroProfesseur) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    // 0 is accepted: the class then has no level any more.
    base.XiNiveau->VerifierExistence(ANumeroNiveau, true);
    TypeClasse c = base.XiClasse->GetExistant(ANumeroClasse);
    // Kept aside before the record is changed: the moves below need to know where the data comes
    // from.
    const uint32_t ancien = c.NumeroNiveau;
    // Nothing depends on a level that does not change, so neither the groups nor the primary
    // services are touched. The guard is still validated, as leaving without it would mean a
    // rollback.
    if (ancien == ANumeroNiveau) {
        transaction.Valider();
        return;
    }
    c.NumeroNiveau = ANumeroNiveau;
    // A class entering the 3EME level gets the default brevet date again. The level is set in the
    // record first because the computation receives that record. The test against 0 keeps a class
    // without a level from matching a base where the 3EME level is missing and numbered 0.
    if (ANumeroNiveau != 0 && ANumeroNiveau == base.XiNiveau->NumeroNiveau3EME())
        c.DatePublierBrevet = base.XiClasse->DatePublicationBrevetParDefaut(c);
    base.XiClasse->Modifier(ANumeroClasse, c);
    DeplacerMetaMatieres(ANumeroClasse, ancien, ANumeroNiveau);
    DeplacerHistorique(ANumeroClasse, ANumeroNiveau);
    DeplacerDonneesEleves(ANumeroClasse, ancien, ANumeroNiveau);
    // A group follows when it stood at the class's former level; one placed at another level keeps
    // it.
    if (AAvecRepercutionSurGroupe) {
        const TPtr<IServiceGroupe> groupes = DonnerService<IServiceGroupe>(base);
        for (const uint32_t g : base.RequetesGroupe->GroupesDeClasse(ANumeroClasse))
            if (base.XiGroupe->GetNumeroNiveau(g) == ancien)
                groupes->ModifierNiveau(g, ANumeroNiveau);
    }
    // When the capping of weightings is in force, the occupation of all real teachers is refreshed
    // and not just that of the class's own. A base without a notifier skips this step.
    if (base.ParametresRessources->EcretagePonderationActive())
        if (const TPtr<INotifieurCSCache> notifieur = DiffuseurNotifieurCSCache(base))
            notifieur->MettreAJourOccupationRessources(
                G::Professeur, base.XiProfesseur->EnsembleNumerosProfesseursReels().Items());
    if (AAvecCreationServicePrimaire) {
        // Checked after the writes: the exception leaves the guard unvalidated, so the level and
        // all the moves are taken back with it.
        VerifierNiveauPrimaire(ANumeroNiveau);
        TCardinalDynArray crees;
        const uint32_t pour[] = {ANumeroClasse};
        DonnerService<IServiceService>(base)->CreerLesServicesDuPrimaire(pour, ANumeroProfesseur,
                                                                         crees);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceClasse::ModifierNiveauTableau(std::span<const uint32_t> ATableauClasses,
                                                      uint32_t ANumeroNiveau,
                                                      bool AAvecRepercutionSurGroupe,
                                                      bool AAvecCreationServicePrimaire,
                                                      uint32_t ANumeroProfesseur,
                                                      TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    std::optional<TGardeTransaction> transaction;
    // As for the partitions, one guard covers the whole array with the cancelling option alone.
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(base);
    TPtr<IResultat> r = SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        // The primary services are not asked for class by class: the single call below makes them
        // for the whole list.
        ModifierNiveau(N, ANumeroNiveau, AAvecRepercutionSurGroupe, false, 0);
    });
    if (AAvecCreationServicePrimaire) {
        VerifierNiveauPrimaire(ANumeroNiveau);
        TCardinalDynArray crees;
        DonnerService<IServiceService>(base)->CreerLesServicesDuPrimaire(ATableauClasses,
                                                                         ANumeroProfesseur, crees);
    }
    // Dropping the guard without validating rolls back a result that holds an error.
    if (transaction && !(r && r->EstErreur())) transaction->Valider();
    return r;
}

// Ties the class to a division, or unties it with 0, and takes over what the division knows. The
// name is copied on request, the headcount when the class has none and no pupils linked, and the
// establishment when the division has one.
void TServiceClasse::ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP,
                                         bool AUpdateNomDivisionGEP) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    TypeClasse c = base.XiClasse->GetExistant(ANumeroClasse);
    base.XiDivisionGEP->VerifierExistence(ANumeroDivisionGEP, true);
    TGardeTransaction transaction(base);
    c.NumeroDivisionGEP = ANumeroDivisionGEP;
    if (ANumeroDivisionGEP == 0) {
        // Untying clears the name if asked; the headcount and establishment taken from the former
        // division stay with the class.
        if (AUpdateNomDivisionGEP) c.NomDivisionGEP.clear();
    } else {
        const TypeDivisionGEP d = base.XiDivisionGEP->GetExistant(ANumeroDivisionGEP);
        if (AUpdateNomDivisionGEP) c.NomDivisionGEP = d.Nom;
        // The national headcount only stands in for a class that has none of its own.
        if (c.Effectif == 0 &&
            base.XiRelationRessourceEleve->RelationsDeRessource(ANumeroClasse, G::Classe).isEmpty())
            c.Effectif = d.Effectif;
        // A division without an establishment leaves the class's own in place, where a plain copy
        // would erase it.
        if (d.NumeroEtablissementBase != 0) c.NumeroEtablissementBase = d.NumeroEtablissementBase;
    }
    base.XiClasse->Modifier(ANumeroClasse, c);
    // The call receives the class number and not the record, so the class row has to be written
    // before it.
    DonnerService<IServiceGroupe>(base)->MettreAJourContratDeClasse(ANumeroClasse);
    transaction.Valider();
}

void TServiceClasse::ModifierNomDivisionGEP(uint32_t ANumeroClasse,
                                            const QString &ANomDivisionGEP) {
    Changer(ANumeroClasse, [&](TypeClasse &C) { C.NomDivisionGEP = ANomDivisionGEP; });
}

// No article check: the default class moves with the others.
void TServiceClasse::ModifierEtablissement(uint32_t ANumeroClasse,
                                           uint32_t ANumeroEtablissementBase) {
    TBaseViVur &base = *BaseViVur();
    TypeClasse c = base.XiClasse->GetExistant(ANumeroClasse);
    base.XiEtablissementBase->VerifierExistence(ANumeroEtablissementBase);
    c.NumeroEtablissementBase = ANumeroEtablissementBase;
    base.XiClasse->Modifier(ANumeroClasse, c);
}

TPtr<IResultat>
TServiceClasse::ModifierEtablissementTableau(std::span<const uint32_t> ATableauClasses,
                                             uint32_t ANumeroEtablissementBase,
                                             TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, false,
                      [&](uint32_t N) { ModifierEtablissement(N, ANumeroEtablissementBase); });
}
// Picks the example templates that suit the class's level: one for notes, written into the class's
// period links, and one for competences, written into the class. It returns false and writes
// nothing when the class has no level or its level is none of the origins listed.
// AMaquetteCompetenceExigee decides what a missing competence template does: false ends quietly,
// true lets the 0 reach ModifierMaquetteBulletinCompetence, which refuses it.
bool TServiceClasse::AffecterMaquettesDuNiveau(uint32_t ANumeroClasse,
                                               bool AMaquetteCompetenceExigee) {
    TBaseViVur &base = *BaseViVur();
    const TypeClasse classe = base.XiClasse->GetExistant(ANumeroClasse);
    if (classe.NumeroNiveau == 0 || !base.XiNiveau->Existe(classe.NumeroNiveau)) return false;
    TypeOrigineCreationBulletin notes;
    // The origin of the level decides, not its name: a renamed CM2 still takes the third-cycle
    // template, and a level created by hand falls into the default and gets none.
    switch (base.XiNiveau->GetExistant(classe.NumeroNiveau).OrigineCreation) {
    case OCN_Pre_6EME:
    case OCN_Pre_CM1:
    case OCN_Pre_CM2: notes = OCB_Exemple_3emeCycle; break;
    case OCN_Pre_5EME:
    case OCN_Pre_4EME:
    case OCN_Pre_3EME: notes = OCB_Exemple_4emeCycle; break;
    case OCN_Pre_CP:
    case OCN_Pre_CE1:
    case OCN_Pre_CE2: notes = OCB_Exemple_2emeCycle; break;
    default: return false;
    }
    // The second cycle takes the fourth cycle's competence template, not its own.
    const TypeOrigineCreationBulletin competence = notes == OCB_Exemple_3emeCycle
                                                       ? OCB_Exemple_3emeCycle_Competence
                                                       : OCB_Exemple_4emeCycle_Competence;
    const TXiBulletin &maquettes = *base.XiBulletin;
    const uint32_t maquetteCompetence = maquettes.NumeroDOrigine(competence);
    if (maquetteCompetence == 0 && !AMaquetteCompetenceExigee) return false;
    TGardeTransaction transaction(base);
    // A missing notes template leaves the links theirs: each would refuse a template 0, and a
    // link's refusal does not stop the class.
    if (const uint32_t maquetteNotes = maquettes.NumeroDOrigine(notes); maquetteNotes != 0)
        if (const TCardinalDynArray liens =
                base.XiRelationPeriodeNotationClasse->RelationsDeLaClasse(ANumeroClasse);
            !liens.isEmpty())
            DonnerService<IServiceRelationPeriodeNotationClasseVuz>(base)
                ->ModifierBulletinDuTableau(liens, maquetteNotes, OOT_ContinuerSiErreur);
    // Inside the guard, so a refused competence template also undoes the notes templates just
    // written into the links.
    ModifierMaquetteBulletinCompetence(ANumeroClasse, maquetteCompetence);
    transaction.Valider();
    return true;
}

// Passes true, so a class whose competence template is missing appears as a failure in the result.
// A class whose level has no template is passed over without one.
TPtr<IResultat> TServiceClasse::AffecterMaquettePourLeNiveau(std::span<const uint32_t> ADesClasses,
                                                             TypeOptionOperationTableau AOption) {
    return SurTableau(ADesClasses, AOption, false,
                      [&](uint32_t N) { AffecterMaquettesDuNiveau(N, true); });
}
// Changes the marking genre of a class and carries its marking data to the periods of the new
// genre. The moves run when the genre really differs; the row is written in both cases.
void TServiceClasse::ModifierGenreNotation(uint32_t ANumeroClasse,
                                           TypeGenreNotation AGenreNotation) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    // One level for the row and every move: a failing move takes the genre back with it.
    TGardeTransaction transaction(base);
    TypeClasse c = base.XiClasse->GetExistant(ANumeroClasse);
    const TypeGenreNotation ancien = c.GenreNotation;
    c.GenreNotation = AGenreNotation;
    // The brevet date of a 3EME class is computed from the record with the new genre already in
    // it. It is done even when the genre stays the same, and replaces a date entered by hand.
    if (c.NumeroNiveau != 0 && c.NumeroNiveau == base.XiNiveau->NumeroNiveau3EME())
        c.DatePublierBrevet = base.XiClasse->DatePublicationBrevetParDefaut(c);
    // Written before the moves, because the genre of the groups is asked for during them and must
    // take the class's new one into account.
    base.XiClasse->Modifier(ANumeroClasse, c);
    if (ancien != AGenreNotation) DeplacerSelonGenreNotation(ANumeroClasse, AGenreNotation);
    transaction.Valider();
}

TPtr<IResultat>
TServiceClasse::ModifierGenreNotationTableau(std::span<const uint32_t> ATableauClasses,
                                             TypeGenreNotation AGenreNotation,
                                             TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true,
                      [&](uint32_t N) { ModifierGenreNotation(N, AGenreNotation); });
}

namespace {

// The official period a record of APeriode moves to under the new genre; 0 when it stays.
uint32_t PeriodeCible(const TXiPeriodeNotation &APeriodes, TypeGenreNotation AGenre,
                      uint32_t APeriode) {
    using P = TypePeriodeNotationOfficielle;
    const P de = APeriodes.PeriodeOfficielleDe(APeriode);
    P vers = AucunePeriodeOfficielle;
    // The map is partial on purpose. The first period goes to the first and the second to the
    // second, but a third term has no counterpart among the semesters, and only a first term or
    // semester becomes the continuous period. Under Semestrielle, SecondTrimestre gives
    // SecondSemestre while TroisiemeTrimestre gives 0 and its records stay.
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        if (de == PremierSemestre || de == PeriodeContinue) vers = PremierTrimestre;
        if (de == SecondSemestre) vers = SecondTrimestre;
        break;
    case TypeGenreNotation::Semestrielle:
        if (de == PremierTrimestre || de == PeriodeContinue) vers = PremierSemestre;
        if (de == SecondTrimestre) vers = SecondSemestre;
        break;
    case TypeGenreNotation::Annuelle:
        if (de == PremierTrimestre || de == PremierSemestre) vers = PeriodeContinue;
        break;
    default: break;
    }
    // 0 also comes back when the period is already one of the new genre, so a second run moves
    // nothing.
    return vers == AucunePeriodeOfficielle ? 0 : APeriodes.GetPeriodeOfficielle(vers);
}

// A period of a genre other than the new one, which a move would give a new period.
bool PeriodeAChanger(const TXiPeriodeNotation &APeriodes, TypeGenreNotation AGenre,
                     uint32_t APeriode) {
    const TypeGenreNotation genre = APeriodes.GetGenreNotation(APeriode);
    // Period 0 and the periods without a genre belong to no division of the year, so they suit any
    // genre and stay.
    return APeriode != 0 && genre != TypeGenreNotation::Aucun && genre != AGenre;
}

// Each of ALignes whose period moves by the kind map takes the target period on its table,
// the row of the same key there (ALaCible) giving way first, through its service I when the
// base has one.
template <class I, class X, class F>
void DeplacerLignesDePeriode(const TBaseViVur &ABase, X &ATable, const TCardinalDynArray &ALignes,
                             TypeGenreNotation AGenre, F ALaCible) {
    // Looked up once for all the rows; without it the table itself makes the deletions.
    const TPtr<I> service = ServiceSiPresent<I>(ABase);
    for (const uint32_t n : ALignes) {
        // The list was made before the loop, and an earlier turn may have deleted this row as the
        // one giving way.
        if (!ATable.Existe(n)) continue;
        auto r = ATable.GetExistant(n);
        const uint32_t cible =
            PeriodeCible(*ABase.XiPeriodeNotation, AGenre, r.NumeroPeriodeNotation);
        if (cible == 0) continue;
        // The place is freed before the row moves in; otherwise two rows would have the same key
        // for a moment.
        if (const uint32_t la = ALaCible(r, cible); la != 0) {
            if (service)
                service->Supprimer(la);
            else
                ATable.Supprimer({la});
        }
        // Only the period changes in the copy read above, and the whole record is then written
        // back.
        r.NumeroPeriodeNotation = cible;
        ATable.Modifier(n, r);
    }
}

} // namespace

// Stops the change of genre when rows have to move and the base has no service to move them.
// ALignes is read as UTF-8 and takes the place of %1 in the message. Raised inside the transaction
// of ModifierGenreNotation, it also takes back the new genre.
[[noreturn]] void TServiceClasse::RefuserDeplacement(const char *ALignes) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_DeplacementNonImplemente)
            .arg(QString::fromUtf8(ALignes)));
}

// A pupil's links with the class's services follow the periods of the new genre: moved, added
// for the periods the old one stood for, or deleted where the new genre has no such period.
void TServiceClasse::DeplacerLiensEleveServices(uint32_t AEleve, TypeGenreNotation AGenre) {
    TBaseViVur &base = *BaseViVur();
    const TXiPeriodeNotation &periodes = *base.XiPeriodeNotation;
    const TXiRelationPeriodeNotationService &periodesServices =
        *base.XiRelationPeriodeNotationService;
    const TXiRelationEleveService &liens = *base.XiRelationEleveService;
    const TPtr<IServiceRelationEleveService> service =
        DonnerService<IServiceRelationEleveService>(base);
    using P = TypePeriodeNotationOfficielle;
    for (const uint32_t l : liens.RelationsDEleve(AEleve)) {
        const TypeRelationEleveService lien = liens.GetExistant(l);
        const TypeRelationPeriodeNotationService ps =
            periodesServices.GetExistant(lien.NumeroRelationPeriodeNotationService);
        // The link does not hold the period itself: it refers to a service's period row, which
        // gives both the period and the service.
        const P de = periodes.PeriodeOfficielleDe(ps.NumeroPeriodeNotation);
        std::vector<P> vers;
        // vers lists the periods that replace the old one, in order. The existing link moves to
        // the first that can be used and new links are made for the rest: a second semester
        // becomes the second and third terms.
        switch (AGenre) {
        case TypeGenreNotation::Trimestrielle:
            if (de == PremierSemestre) vers = {PremierTrimestre};
            if (de == SecondSemestre) vers = {SecondTrimestre, TroisiemeTrimestre};
            if (de == PeriodeContinue)
                vers = {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre};
            break;
        case TypeGenreNotation::Semestrielle:
            if (de == PremierTrimestre) vers = {PremierSemestre};
            if (de == SecondTrimestre) vers = {SecondSemestre};
            if (de == PeriodeContinue) vers = {PremierSemestre, SecondSemestre};
            break;
        case TypeGenreNotation::Annuelle:
            if (de == PremierTrimestre || de == PremierSemestre) vers = {PeriodeContinue};
            break;
        // The continue applies to the loop over the links: a genre that is none of the three
        // leaves the link untouched.
        default: continue;
        }
        // An empty vers is not enough to delete, since a link already in a period of the new genre
        // has no target either. The deletion is for the periods the new genre drops: the third
        // term under semesters, and all but the first under the annual genre.
        const bool supprimer =
            vers.empty() &&
            ((AGenre == TypeGenreNotation::Semestrielle && de == TroisiemeTrimestre) ||
             (AGenre == TypeGenreNotation::Annuelle &&
              (de == SecondTrimestre || de == TroisiemeTrimestre || de == SecondSemestre)));
        if (supprimer) {
            service->Supprimer(l);
            continue;
        }
        // Tells whether the original link has been used up. With the service taught in terms 2 and
        // 3 alone, a link of the continuous period skips term 1, moves to term 2, and a second
        // link is created for term 3. If the service has none of the target periods, the link
        // stays as it was.
        bool deplace = false;
        for (const P p : vers) {
            const uint32_t cible = periodesServices.RelationDePeriodeEtService(
                periodes.GetPeriodeOfficielle(p), ps.NumeroService);
            // A service not taught in that period has no link to carry the pupil there.
            if (cible == 0) continue;
            // The pupil's links are read again for each target, because the previous turn may have
            // moved or created one.
            const bool dejaLa = std::ranges::any_of(liens.RelationsDEleve(AEleve), [&](uint32_t L) {
                return liens.GetExistant(L).NumeroRelationPeriodeNotationService == cible;
            });
            if (!deplace) {
                deplace = true;
                // The pupil already there keeps his link; the old one goes.
                if (dejaLa)
                    service->Supprimer(l);
                else
                    service->ModifierRelationPeriodeNotationService(l, cible);
            } else if (!dejaLa) {
                uint32_t cree = 0;
                // The added link copies the bonus of the original, so the pupil has the same one
                // in each period.
                service->Creer(AEleve, cible, lien.Bonus, cree);
            }
        }
    }
}

// A homework link's main and second periods each take the period of the new genre its
// homework's date falls in, when the period has a genre and the queries give another one.
void TServiceClasse::DeplacerDevoirsDuService(uint32_t AService, TypeGenreNotation AGenre) {
    TBaseViVur &base = *BaseViVur();
    const TXiPeriodeNotation &periodes = *base.XiPeriodeNotation;
    TXiRelationDevoirService &liens = *base.XiRelationDevoirService;
    // Two separate services write the main and the second period, and a base may have one without
    // the other, so each is tested on its own.
    const TPtr<IServiceRelationDevoirService> principale =
        ServiceSiPresent<IServiceRelationDevoirService>(base);
    const TPtr<IServiceRelationDevoirServiceVuz> secondaire =
        ServiceSiPresent<IServiceRelationDevoirServiceVuz>(base);
    for (const uint32_t d : liens.RelationsDeService(AService)) {
        const TypeRelationDevoirService r = liens.GetExistant(d);
        // The date belongs to the homework and is shared by its links, while the periods belong to
        // the link with the service.
        const TDateTime date = base.XrEverer->GetDateDevoir(r.NumeroDevoir);
        // Gives the period to move to, or 0 for no change. p goes into the query as the current
        // period and comes back as the chosen one, so an answer equal to the start counts as no
        // change and spares a write.
        const auto cible = [&](uint32_t APeriode) -> uint32_t {
            if (APeriode == 0 || periodes.GetGenreNotation(APeriode) == TypeGenreNotation::Aucun)
                return 0;
            uint32_t p = APeriode;
            return base.RequetesServiceNotation->ChoisirPeriodeDuService(p, date, AGenre, AService,
                                                                         true) &&
                           p != APeriode
                       ? p
                       : 0;
        };
        // Both targets from the stored row, before the first write changes it.
        const uint32_t versPrincipale = cible(r.NumeroPeriodeNotationPrincipale);
        const uint32_t versSecondaire = cible(r.NumeroPeriodeNotationSecondaire);
        // Without the link service, the same field writes: a second period equal to the main
        // one is dropped, and never set.
        if (versPrincipale != 0) {
            if (principale)
                principale->ModifierPeriodePrincipale(d, versPrincipale);
            else
                ModifierArticle(liens, d, [&](TypeRelationDevoirService &R) {
                    R.NumeroPeriodeNotationPrincipale = versPrincipale;
                    if (R.NumeroPeriodeNotationSecondaire == versPrincipale)
                        R.NumeroPeriodeNotationSecondaire = 0;
                });
        }
        // In the branch without a service, the main period is read again from the table, as the
        // step above may have just changed it. When both would end on the same period, the second
        // is not written.
        if (versSecondaire != 0) {
            if (secondaire)
                secondaire->ModifierPeriodeSecondaire(d, versSecondaire);
            else if (liens.GetExistant(d).NumeroPeriodeNotationPrincipale != versSecondaire)
                ModifierArticle(liens, d, [&](TypeRelationDevoirService &R) {
                    R.NumeroPeriodeNotationSecondaire = versSecondaire;
                });
        }
    }
}

// An evaluation of a period of another genre takes the first period of the genre it may lie in.
// The evaluation service refuses a closed period and a period the evaluation cannot take: only
// it moves an evaluation.
void TServiceClasse::DeplacerEvaluation(uint32_t AEvaluation, TypeGenreNotation AGenre) {
    TBaseViVur &base = *BaseViVur();
    const TXiPeriodeNotation &periodes = *base.XiPeriodeNotation;
    const uint32_t periode = base.XiEvaluation->GetExistant(AEvaluation).NumeroPeriodeNotation;
    // Evaluations without a period, or already in the new genre, are left alone, which also makes
    // a second run harmless.
    if (!PeriodeAChanger(periodes, AGenre, periode)) return;
    // The query gives them in the periods' order.
    for (const uint32_t p : base.RequetesCompetence->PeriodesPossiblesDeLEvaluation(AEvaluation)) {
        // The first possible period of the right genre wins. When there is none, the loop ends and
        // the evaluation keeps its period.
        if (periodes.GetGenreNotation(p) != AGenre) continue;
        // Looked for once a move is certain, so a base without this service refuses the change
        // just when an evaluation really has to move.
        const TPtr<IServiceEvaluation> service = ServiceSiPresent<IServiceEvaluation>(base);
        if (!service) RefuserDeplacement("évaluations");
        service->ModifierPeriodeNotation(AEvaluation, p);
        return;
    }
}

// Each row whose period moves by the kind map takes the target period, a row of the same key
// already there giving way. Appreciations move only through their service, which refuses a
// closed period and an empty one; the mastery levels and competence-report appreciations are
// written in their tables, the rows giving way deleted by their service when there is one.
void TServiceClasse::DeplacerNotationEleve(uint32_t AEleve, TypeGenreNotation AGenre) {
    TBaseViVur &base = *BaseViVur();
    const TXiPeriodeNotation &periodes = *base.XiPeriodeNotation;
    TXiAppreciation &appreciations = *base.XiAppreciation;
    for (const uint32_t a : appreciations.AppreciationsDEleve(AEleve)) {
        // An appreciation listed at the start may have been deleted in an earlier turn, when
        // another one took its place.
        if (!appreciations.Existe(a)) continue;
        TypeAppreciation r = appreciations.GetExistant(a);
        const uint32_t cible = PeriodeCible(periodes, AGenre, r.NumeroPeriodeNotation);
        if (cible == 0) continue;
        const TPtr<IServiceAppreciation> service = ServiceSiPresent<IServiceAppreciation>(base);
        if (!service) RefuserDeplacement("appréciations");
        // The key is pupil, class, service, period and rank; with the target period in it, the
        // search finds the appreciation that occupies the place.
        if (const uint32_t la = appreciations.NumeroAppreciation(r.NumeroEleve, r.NumeroClasse,
                                                                 r.NumeroService, cible, r.Rang);
            la != 0) {
            const uint32_t un[] = {la};
            service->Supprimer(un, true);
        }
        // The period is the one field that changes; the text and the rest of the record are
        // written back as read.
        r.NumeroPeriodeNotation = cible;
        service->Modifier(a, r);
    }

    const auto &niveaux = *base.XiNiveauMaitriseEleveService;
    // The function given last finds the row with the same key in the target period. It must repeat
    // every field of the key: with one left out, a row that is no duplicate could be deleted.
    DeplacerLignesDePeriode<IServiceNiveauMaitriseEleveService>(
        base, *base.XiNiveauMaitriseEleveService, niveaux.NiveauxMaitriseDEleve(AEleve), AGenre,
        [&](const TypeNiveauMaitriseEleveService &R, uint32_t ACible) {
            return niveaux.NiveauMaitriseDe(R.NumeroEleve, ACible, R.NumeroService,
                                            R.GenreElementEvalue, R.NumeroElementEvalue);
        });
    const auto &competences = *base.XiAppreciationBulletinCompetence;
    // The same move for the competence-report appreciations, whose key is longer: it also holds
    // the class, the competence pillar and its element, the subject and the kind of appreciation.
    DeplacerLignesDePeriode<IServiceAppreciationBulletinCompetence>(
        base, *base.XiAppreciationBulletinCompetence, competences.AppreciationsDEleve(AEleve),
        AGenre, [&](const TypeAppreciationBulletinCompetence &R, uint32_t ACible) {
            return competences.NumeroAppreciationBulletinCompetence(
                R.NumeroEleve, R.NumeroClasse, ACible, R.NumeroPilierDeCompetence, R.NumeroService,
                R.NumeroMatiere, R.NumeroElementPilierDeCompetence, R.TypeApp);
        });
}

// Runs all the moves a new genre asks for: the homework of the class's services, the evaluations
// of the class and of its groups, then for each pupil the service links and the marking rows. The
// genre of the groups and, for the annual genre, the rounding come last. It expects the class row
// to hold the new genre already and counts on the caller's transaction.
void TServiceClasse::DeplacerSelonGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenre) {
    TBaseViVur &base = *BaseViVur();
    for (const uint32_t s : base.XiService->ServicesDeLaClasse(ANumeroClasse, true))
        DeplacerDevoirsDuService(s, AGenre);
    for (const uint32_t e : base.XiEvaluation->EvaluationsDeLaClasse(ANumeroClasse))
        DeplacerEvaluation(e, AGenre);
    // A group's evaluations follow the genre its classes give it, the class's new one counted.
    const TypeEnsembleCardinal groupes = base.RequetesGroupe->GroupesDeClasse(ANumeroClasse);
    for (const uint32_t g : groupes) {
        const TypeGenreNotation genre = base.RequetesGroupe->GenreNotationDeGroupe(g);
        // A group whose classes give it none of the three genres has no target periods, so its
        // evaluations stay.
        if (genre == TypeGenreNotation::Trimestrielle || genre == TypeGenreNotation::Semestrielle ||
            genre == TypeGenreNotation::Annuelle)
            for (const uint32_t e : base.XiEvaluation->EvaluationsDuGroupe(g))
                DeplacerEvaluation(e, genre);
    }
    for (const uint32_t e :
         base.XiRelationRessourceEleve->ElevesDeRessource(ANumeroClasse, G::Classe)) {
        // The service links are treated before the marking rows, pupil by pupil, over the pupils
        // the class has now.
        DeplacerLiensEleveServices(e, AGenre);
        DeplacerNotationEleve(e, AGenre);
        // Under the annual genre two kinds of orientation are deleted, the family's
        // CO_DemandeFamilleT2 and the council's CO_AvisConseil; the others are kept.
        if (AGenre == TypeGenreNotation::Annuelle)
            for (const uint32_t o : base.XiOrientationEleve->OrientationsDeEleve(e)) {
                const TypeGenreOrientation genre =
                    base.XiOrientationEleve->GetExistant(o).GenreOrientation;
                if (genre == CO_DemandeFamilleT2 || genre == CO_AvisConseil)
                    DonnerService<IServiceOrientationEleve>(base)->Supprimer(o);
            }
    }
    const TPtr<IServiceGroupe> serviceGroupes = DonnerService<IServiceGroupe>(base);
    // Each group works out its own genre again, once the evaluations and the pupils' data have
    // been moved.
    for (const uint32_t g : groupes) serviceGroupes->ActualiserGenreNotation(g);
    if (AGenre == TypeGenreNotation::Annuelle) {
        // A plain field of the class's and its services' period rows.
        for (const uint32_t l :
             base.XiRelationPeriodeNotationClasse->RelationsDeLaClasse(ANumeroClasse))
            if (base.XiRelationPeriodeNotationClasse->GetExistant(l).Arrondi != PasDArrondi)
                ModifierArticle(
                    *base.XiRelationPeriodeNotationClasse, l,
                    [](TypeRelationPeriodeNotationClasse &R) { R.Arrondi = PasDArrondi; });
        for (const uint32_t s : base.XiService->ServicesDeLaClasse(ANumeroClasse, false)) {
            // Services held by a group are skipped: the reset covers those the class has directly.
            if (base.XiService->NumeroGroupe(s) != 0) continue;
            const uint32_t l =
                base.XiRelationPeriodeNotationService->RelationDePeriodeEtService(0, s);
            // The row of period 0 is the one reset for a service, and a service without it is
            // passed over. A row that has no rounding already is not written again.
            if (l != 0 &&
                base.XiRelationPeriodeNotationService->GetExistant(l).Arrondi != PasDArrondi)
                ModifierArticle(
                    *base.XiRelationPeriodeNotationService, l,
                    [](TypeRelationPeriodeNotationService &R) { R.Arrondi = PasDArrondi; });
        }
    }
}
void TServiceClasse::ModifierDatesSaisieOrientations(
    uint32_t ANumeroClasse, const TypeSetDateSaisieOrientation &AEnsembleDates,
    const TDateTime &ADate) {
    const TRequetesClasse &requetes = *BaseViVur()->RequetesClasse;
    Changer(ANumeroClasse, [&](TypeClasse &C) {
        // Walks the steps from the first to DSO_Decision included and uses the step as an index in
        // the array of dates. A step added to the enumeration must fall between these two bounds
        // to be covered.
        for (int d = DSO_Debut1iereDemandeFamille; d <= DSO_Decision; ++d) {
            const auto phase = TypeDateSaisieOrientation(d);
            if (!AEnsembleDates.Contient(phase)) continue;
            // A reference into the record, so the assignments below change the class. With 2.0, a
            // step that already has a date matches neither branch and keeps it; with 1.0 it is
            // replaced by the default; with any other value it takes that value.
            TDateTime &date = C.DatesSaisieOrientations[phase];
            // 1.0 and 2.0 are not dates a user enters: they ask for the step's default,
            // always or only where the date is not set.
            if (ADate == DateSaisieOrientationDefautToujours ||
                (ADate == DateSaisieOrientationDefautSiVide && date == 0))
                date = requetes.DateSaisieOrientationParDefaut(ANumeroClasse, phase);
            else if (ADate != DateSaisieOrientationDefautSiVide)
                date = ADate;
        }
    });
}

TPtr<IResultat> TServiceClasse::ModifierDatesSaisieOrientationsTableau(
    std::span<const uint32_t> ATableauClasses, const TypeSetDateSaisieOrientation &AEnsembleDates,
    const TDateTime &ADate, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        ModifierDatesSaisieOrientations(N, AEnsembleDates, ADate);
    });
}

void TServiceClasse::ModifierPublierSaisieOrientations(
    uint32_t ANumeroClasse, const TypeSetPublierSaisieOrientation &AEnsemblePublier,
    bool APublier) {
    Changer(ANumeroClasse, [&](TypeClasse &C) {
        // Each step in the set takes the same flag and the others keep theirs, so two calls are
        // needed to publish some steps and withdraw others.
        for (int p = PSO_DemandeFamille; p <= PSO_Decision; ++p)
            if (AEnsemblePublier.Contient(TypePublierSaisieOrientation(p)))
                C.PublierSaisieOrientations[p] = APublier;
    });
}

TPtr<IResultat> TServiceClasse::ModifierPublierSaisieOrientationsTableau(
    std::span<const uint32_t> ATableauClasses,
    const TypeSetPublierSaisieOrientation &AEnsemblePublier, bool APublier,
    TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        ModifierPublierSaisieOrientations(N, AEnsemblePublier, APublier);
    });
}

// Gives the class a competence report template. Unlike the other references of a class, 0 is
// refused, so a template can be replaced here but not taken away.
void TServiceClasse::ModifierMaquetteBulletinCompetence(
    uint32_t ANumeroClasse, uint32_t ANumeroMaquetteBulletinCompetence) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    const TXiBulletin &maquettes = *base.XiBulletin;
    // The order of the tests matters: the kind is asked for once the template is known to exist. A
    // template made for notes is refused like a missing one, because both kinds share the same
    // table.
    if (ANumeroMaquetteBulletinCompetence == 0 ||
        !maquettes.Existe(ANumeroMaquetteBulletinCompetence) ||
        maquettes.GetGenreMaquette(ANumeroMaquetteBulletinCompetence) != tGMB_Competences)
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_ErreurLogiqueMetier));
    ModifierArticle(*base.XiClasse, ANumeroClasse, [&](TypeClasse &C) {
        C.NumeroMaquetteBulletinCompetence = ANumeroMaquetteBulletinCompetence;
    });
}

TPtr<IResultat> TServiceClasse::ModifierMaquetteBulletinCompetenceTableau(
    std::span<const uint32_t> ATableauClasses, uint32_t ANumeroMaquetteBulletinCompetence,
    TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    // One guard for the whole array with the cancelling option; with the others, the classes
    // changed before a refusal stay changed.
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r = SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        ModifierMaquetteBulletinCompetence(N, ANumeroMaquetteBulletinCompetence);
    });
    if (transaction) transaction->Valider();
    return r;
}

// The classes moved before a failure stay moved.
void TServiceClasse::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) {
    TBaseViVur &base = *BaseViVur();
    // The classes of all the sources are gathered before the first one moves, so the lists are not
    // read while they change.
    TypeEnsembleCardinal classes;
    for (const uint32_t e : ATableauEtablissements)
        for (const uint32_t c : base.XiClasse->ClassesAvecNumeroEtablissementBase(e))
            classes.Add(c);
    const TCardinalDynArray liste = classes.Items();
    const TPtr<IResultat> r =
        ModifierEtablissementTableau(liste, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
    // One refusal among the classes is enough to raise. The message is general: the details of the
    // result, class by class, are not passed on.
    if (r && r->EstErreur())
        throw EEtapeRefusee(ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_NonTransferee));
}
// No transaction of its own: the caller's, when there is one, holds the links.
void TServiceClasse::AffecterCompetencesParDefaut(std::span<const uint32_t> ATableauClasses) {
    TBaseViVur &base = *BaseViVur();
    const TXiClasse &classes = *base.XiClasse;
    const uint32_t nonDesigne = base.XiNiveau->NumeroNiveauNonDesigne();
    // Classes are grouped by level so that the competence rows of a level are looked up once: 5
    // classes spread over 2 levels make 2 queries.
    std::map<uint32_t, TCardinalDynArray> parNiveau;
    for (const uint32_t c : ATableauClasses) {
        // The default class receives no competences, nor does a class whose level is 0 or the
        // undesignated one.
        if (c == classes.NumeroClasseVide()) continue;
        const uint32_t niveau = classes.GetExistant(c).NumeroNiveau;
        if (niveau != 0 && niveau != nonDesigne) parNiveau[niveau].append(c);
    }
    const TXiRelationPalierPilierDeCompetence &paliers = *base.XiRelationPalierPilierDeCompetence;
    const TXiRelationClassePilierDeCompetence &liens = *base.XiRelationClassePilierDeCompetence;
    for (const auto &[niveau, classesDuNiveau] : parNiveau) {
        const TCardinalDynArray lignes =
            base.RequetesCompetence->RelationsPalierPilierDuNiveau(niveau);
        // A level without competence rows is left before the service is asked for.
        if (lignes.isEmpty()) continue;
        const TPtr<IServiceRelationClassePilierDeCompetence> service =
            DonnerService<IServiceRelationClassePilierDeCompetence>(base);
        for (const uint32_t c : classesDuNiveau)
            for (const uint32_t l : lignes) {
                const TypeRelationPalierPilierDeCompetence p = paliers.GetExistant(l);
                // A link the class already has is kept and not made again, so the method can be
                // run on a class that is partly filled.
                if (liens.RelationDeClasse(c, p.GenreReferentiel, p.NumeroReferentiel,
                                           p.NumeroPalier) != 0)
                    continue;
                uint32_t cree = 0;
                service->Creer(c, p.GenreReferentiel, p.NumeroReferentiel, p.NumeroPalier, cree);
            }
    }
}
// Stores the positioning of the class and, on request, switches its marking services to match.
// ANbServNonModif brings back how many services should have switched but could not; it is 0 when
// the switch is not asked for.
void TServiceClasse::ModifierPositionnement(uint32_t ANumeroClasse,
                                            TypePositionnement APositionnement,
                                            bool AReinitPositionnementServices,
                                            int32_t &ANbServNonModif) {
    ANbServNonModif = 0;
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    TGardeTransaction transaction(base);
    ModifierArticle(*base.XiClasse, ANumeroClasse,
                    [&](TypeClasse &C) { C.Positionnement = APositionnement; });
    if (AReinitPositionnementServices) {
        // POS_Moyenne is the one positioning that works with marks; all the others turn the
        // services to "without marks".
        const bool sansNotes = APositionnement != POS_Moyenne;
        TypeEnsembleCardinal candidats;
        const uint32_t classes[] = {ANumeroClasse};
        // The query answers twice: candidats receives the services concerned, and the returned set
        // those that can really be switched.
        const TypeEnsembleCardinal basculables =
            base.RequetesClasse->ServicesNotesDeClasses(classes, sansNotes, candidats);
        if (!basculables.IsEmpty())
            DonnerService<IServiceService>(base)->ModifierSansNotesTableau(basculables.Items(),
                                                                           sansNotes);
        // With 7 services concerned and 5 that can switch, 2 are reported. The others are not an
        // error: the class keeps its new positioning.
        ANbServNonModif = int32_t(candidats.Count() - basculables.Count());
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceClasse::ModifierPositionnementTableau(
    std::span<const uint32_t> ATableauClasses, TypePositionnement APositionnement,
    bool AReinitPositionnementServices, QString &AMessageErr, TypeOptionOperationTableau AOption) {
    AMessageErr.clear();
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    // Adds up the services left unchanged over all the classes. A class that raises adds nothing,
    // since the addition comes after its call.
    int32_t total = 0;
    TPtr<IResultat> r = SurTableau(ATableauClasses, AOption, true, [&](uint32_t N) {
        int32_t nombre = 0;
        ModifierPositionnement(N, APositionnement, AReinitPositionnementServices, nombre);
        total += nombre;
    });
    if (transaction) {
        // The message is put together with the cancelling option and stays empty with the others.
        // It informs without refusing: the transaction is validated just after.
        if (AReinitPositionnementServices && total > 0) {
            const bool versSansNotes = APositionnement != POS_Moyenne;
            // One service has its own sentence without a number; from two on, the count replaces
            // %d, as in "3 services de notation...". The direction of the switch says whether
            // marks or positionings stood in the way.
            if (total == 1)
                AMessageErr = ChargerChaineRessourceTraduite(
                    versSansNotes ? ServiceVuz_Classe_RS_UnServiceAvecNotes
                                  : ServiceVuz_Classe_RS_UnServiceAvecPositionnements);
            else
                AMessageErr = ChargerChaineRessourceTraduite(
                                  versSansNotes ? ServiceVuz_Classe_RS_ServicesAvecNotes
                                                : ServiceVuz_Classe_RS_ServicesAvecPositionnements)
                                  .replace(QStringLiteral("%d"), QString::number(total));
        }
        transaction->Valider();
    }
    return r;
}
// The short form hands over to the full deletion with an empty set of data kinds and an empty set
// of statuses.
void TServiceClasse::Supprimer(uint32_t ANumeroClasse) {
    Supprimer(ANumeroClasse, TypesDonneesSuppressionRessources{}, TypeEnsembleStatut{});
}
// No transaction of its own: each class's two writes stand alone.
void TServiceClasse::ReinitialiserLesDatesDePublication() {
    const TXiClasse &classes = *BaseViVur()->XiClasse;
    // The default class is not among the real classes, so its dates are left as they are.
    for (const uint32_t classe : classes.EnsembleNumerosClassesReelles()) {
        ModifierDatePublierBrevet(
            classe, classes.DatePublicationBrevetParDefaut(classes.GetExistant(classe)));
        // Only the steps that already have a date are gathered. A class with 2 dated steps gets 2
        // defaults, and its other steps stay without a date.
        TypeSetDateSaisieOrientation renseignees;
        const TypeClasse lue = classes.GetExistant(classe);
        for (int d = DSO_Debut1iereDemandeFamille; d <= DSO_Decision; ++d)
            if (lue.DatesSaisieOrientations[d] != 0)
                renseignees.Inclure(TypeDateSaisieOrientation(d));
        // With no dated step the second write is spared. Otherwise the special date asks for the
        // default of each step gathered, replacing the one it had.
        if (!renseignees.EstVide())
            ModifierDatesSaisieOrientations(classe, renseignees,
                                            DateSaisieOrientationDefautToujours);
    }
}

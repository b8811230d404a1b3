// The patches of pupils and of their links with classes, parts, subjects, establishments
// and exams. The grouped deletions and the single writes that the rules leave unguarded
// end the reading on a failure (see PatchsCours.cpp); the counted ones go on.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"
#include "verify/patchs/TextesPatchs.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"
#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/eleves/RelationEtablissementLV1.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/familles/RelationClassePP.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/RequetesIncident.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// Repairs the rows that tie pupils to classes, parts, groups, subjects, establishments, exams and
// disciplinary files. Most methods share one path: walk a table, collect the numbers of the faulty
// rows, then hand that list to a service which deletes or changes them, and report through
// AjouterErreur or AjouterBilan. No service is looked up until a row needs it. The part and group
// patches both go through one routine that takes the resource kind, its reserved number and its
// messages. FNbCorrigees and FNbNonCorrigees are shared counters. The incident patch differs: it
// writes while it walks, and writes one field straight into its table.
TAV_RESSOURCE(PatchsEleves, RS_RelationsOrientationEtablissement,
              "NettoyerLesRelationsOrientationEtablissement")
TAV_RESSOURCE(PatchsEleves, RS_RelationsMatiereEleve, "NettoyerLesRelationsMatiereEleve")
TAV_RESSOURCE(PatchsEleves, RS_RelationsEtablissementLV1, "NettoyerLesRelationsEtablissementLV1")
TAV_RESSOURCE(PatchsEleves, RS_ProfsPrincipaux_DD,
              "Erreurs de profs principaux détectés (%d corrigées, %d non corrigées)")
TAV_RESSOURCE(PatchsEleves, RS_MaquettesClasses, "Maquettes incorrectes affectées aux classes")
TAV_RESSOURCE(PatchsEleves, RS_BlancsEleves, "Elèves avec des blancs")
TAV_RESSOURCE(PatchsEleves, RS_RelationsClasseIncoherentes_D,
              "%d RelationsRessourceEleve (classe) incohérentes")
TAV_RESSOURCE(PatchsEleves, RS_RelationsPartieIncoherentes_D,
              "%d RelationsRessourceEleve (partie) incohérentes")
TAV_RESSOURCE(PatchsEleves, RS_BornesPartieIncoherentes_D,
              "%d Bornes RelationsRessourceEleve (parties) incohérentes")
TAV_RESSOURCE(PatchsEleves, RS_RelationsGroupeIncoherentes_D,
              "%d RelationsRessourceEleve (groupe) incohérentes")
TAV_RESSOURCE(PatchsEleves, RS_BornesGroupeIncoherentes_D,
              "%d Bornes RelationsGroupeEleve (groupe) incohérentes")
TAV_RESSOURCE(PatchsEleves, RS_ExamenClasse_SD,
              "impossible de modifier l'examen de la classe %s numero %d ")
TAV_RESSOURCE(PatchsEleves, RS_ExamenClasseSuite_SSD,
              "%s impossible de modifier l'examen de la classe %s numero %d ")
TAV_RESSOURCE(PatchsEleves, RS_ExamenEleve_SD,
              "impossible de modifier l'examen de l'élève %s numéro %d ")
TAV_RESSOURCE(PatchsEleves, RS_ExamenEleveSuite_SSD,
              "%s impossible de modifier l'examen de l'élève %s numéro %d ")

void TListePatcheursNetBaseDizudo::VerifierPresenceObligatoireDelegues() {
    const TXiConvocationConseil &convocations = *BaseVuz()->XiConvocationConseil;
    // The numbers are gathered before the first service call, so the walk over the table is over
    // by the time its rows start to change.
    TCardinalDynArray delegues;
    for (const uint32_t n : convocations.TousLesNumeros())
        if (convocations.GetExistant(n).GenreConvoque == GCC_Eleve) delegues.append(n);
    if (delegues.isEmpty()) return;
    const TPtr<IServiceConvocationConseilPatch> service =
        ServiceOuAbsent<IServiceConvocationConseilPatch>(u"IServiceConvocationConseil"_s);
    if (!service) return;
    // The flag is set without reading its present value, so a row already compulsory is written
    // again. Nothing is caught here: an exception on the third of five rows leaves the fourth and
    // fifth untouched.
    for (const uint32_t n : delegues) service->ModifierEstObligatoire(n, true);
}

void TListePatcheursNetBaseDizudo::NettoyerLesRelationsOrientationEtablissement() {
    const TXiRelationOrientationEtablissement &relations =
        *BaseVuz()->XiRelationOrientationEtablissement;
    TCardinalDynArray sansEtablissement;
    for (const uint32_t n : relations.TousLesNumeros())
        if (relations.GetExistant(n).NumeroEtablissement == 0) sansEtablissement.append(n);
    // An empty list skips the deletion but not the AjouterBilan call after it, whereas
    // NettoyerLesRelationsMatiereEleve returns before its own.
    if (!sansEtablissement.isEmpty())
        SupprimerTableauEnComptant<IServiceRelationOrientationEtablissementPatch>(
            sansEtablissement);
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsEleves_RS_RelationsOrientationEtablissement));
}

void TListePatcheursNetBaseDizudo::NettoyerLesRelationsMatiereEleve() {
    const TBaseViVur &base = *BaseVuz();
    // Looked up once for the whole walk. A link to this subject is treated like a link with no
    // subject at all.
    const uint32_t vide = base.XiMatiere->NumeroMatiereVide();
    TCardinalDynArray fausses;
    for (const uint32_t n : base.XiRelationMatiereEleve->TousLesNumeros()) {
        const TypeRelationMatiereEleve &r = base.XiRelationMatiereEleve->GetExistant(n);
        if (r.NumeroMatiere == 0 || r.NumeroEleve == 0 || r.NumeroMatiere == vide)
            fausses.append(n);
    }
    if (fausses.isEmpty()) return;
    SupprimerTableauEnComptant<IServiceRelationMatiereElevePatch>(fausses);
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsEleves_RS_RelationsMatiereEleve));
}

void TListePatcheursNetBaseDizudo::NettoyerLesRelationsEtablissementLV1() {
    const TXiRelationEtablissementLV1 &relations = *BaseVuz()->XiRelationEtablissementLV1;
    TCardinalDynArray fausses;
    for (const uint32_t n : relations.TousLesNumeros()) {
        const TypeRelationEtablissementLV1 &r = relations.GetExistant(n);
        // One missing end is enough: a link with NumeroLV1 7 and NumeroEtablissement 0 goes, a
        // link with 7 and 3 stays.
        if (r.NumeroLV1 == 0 || r.NumeroEtablissement == 0) fausses.append(n);
    }
    if (!fausses.isEmpty())
        SupprimerTableauEnComptant<IServiceRelationEtablissementLV1Patch>(fausses);
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsEleves_RS_RelationsEtablissementLV1));
}

// The reserved teacher is no class's main teacher. A relation the deletion leaves counts as
// not corrected.
void TListePatcheursNetBaseDizudo::CorrigerProfesseursPrincipaux() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t reserve = base.XiProfesseur->NumeroProfesseurVide();
    // This list is the state before the deletion. Its size is the base of the counts below, so it
    // must not be queried again in its place.
    const TCardinalDynArray relations = base.XiRelationClassePP->RelationsDeProfesseur(reserve);
    if (relations.isEmpty()) return;
    const TPtr<IServiceRelationClassePPPatch> service =
        ServiceOuNonCorrigees<IServiceRelationClassePPPatch>(uint32_t(relations.size()));
    if (service) {
        // The returned result is not used: the same query is run again afterwards, and what it
        // still finds gives the outcome. An exception here leaves the method before any count is
        // made.
        service->SupprimerTableau(relations, OOT_ContinuerSiErreur);
        const auto restantes =
            uint32_t(base.XiRelationClassePP->RelationsDeProfesseur(reserve).size());
        FNbNonCorrigees += restantes;
        // With 5 relations at first and 2 left, 2 are added to the uncorrected and 5 - 2 = 3 to
        // the corrected. The min keeps the unsigned subtraction from wrapping: if 7 were found
        // afterwards, it gives 5 - 5 = 0.
        FNbCorrigees +=
            uint32_t(relations.size()) - std::min(restantes, uint32_t(relations.size()));
    }
    // Reached without a service too, so the message depends on the counters alone and not on
    // whether the deletion was run.
    if (FNbCorrigees + FNbNonCorrigees > 0)
        AjouterErreur(NouvelleErreur(
            Format(ChargerChaineRessourceTraduite(PatchsEleves_RS_ProfsPrincipaux_DD), FNbCorrigees,
                   FNbNonCorrigees)));
}

void TListePatcheursNetBaseDizudo::CorrigerMaquettesDesClasses() {
    const TBaseViVur &base = *BaseVuz();
    // Read once, then given to each class whose NumeroMaquetteReleve is 0; a class that already
    // has another one keeps it.
    const uint32_t standard = base.XiMaquetteReleve->NumeroMaquetteStandard();
    TCardinalDynArray sansMaquette;
    for (const uint32_t n : base.XiClasse->TousLesNumeros())
        if (base.XiClasse->GetExistant(n).NumeroMaquetteReleve == 0) sansMaquette.append(n);
    if (sansMaquette.isEmpty()) return;
    // Without the service the loop is skipped but AjouterBilan still runs. Each class is its own
    // counted change, so the classes do not stand or fall together.
    if (const TPtr<IServiceClassePatch> service =
            ServiceOuNonCorrigees<IServiceClassePatch>(uint32_t(sansMaquette.size())))
        for (const uint32_t n : sansMaquette)
            CorrigerEnComptant([&] { service->ModifierMaquetteReleve(n, standard); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsEleves_RS_MaquettesClasses));
}

// Leading blanks of the name and trailing blanks of the first name go; a pupil without a
// name is deleted, after the rewrites.
void TListePatcheursNetBaseDizudo::CorrigerBlancsDesEleves() {
    const TXiEleve &eleves = *BaseVuz()->XiEleve;
    QList<std::pair<uint32_t, TypeEleve>> reecrits;
    TCardinalDynArray sansNom;
    for (const uint32_t n : eleves.TousLesNumeros()) {
        // A copy, because the stripped names are put into it and the whole row then serves as the
        // model passed to ModifierSurModele.
        TypeEleve e = eleves.GetExistant(n);
        // The continue keeps such a pupil out of the rewrites. A pupil is therefore in one list at
        // most and weighs once in the total below.
        if (e.Nom.isEmpty()) {
            sansNom.append(n);
            continue;
        }
        const QString nom = SansBlancsDevant(e.Nom), prenom = SansBlancsDerriere(e.Prenom);
        // Rows that stripping leaves equal are dropped here, so the service receives only pupils
        // whose text really changes.
        if (nom == e.Nom && prenom == e.Prenom) continue;
        e.Nom = nom;
        e.Prenom = prenom;
        reecrits.append({n, e});
    }
    // Both kinds of repair are announced together: 3 rewrites and 2 deletions make 5, the number
    // given when the service is looked up.
    const auto nombre = uint32_t(reecrits.size() + sansNom.size());
    if (nombre == 0) return;
    if (const TPtr<IServiceEleve> service = ServiceOuNonCorrigees<IServiceEleve>(nombre)) {
        for (auto &paire : reecrits) {
            auto &n = paire.first;
            auto &e = paire.second;
            CorrigerEnComptant(
                [&] { service->ModifierSurModele(n, e, true, false, false, false, false); });
        }
        for (const uint32_t n : sansNom)
            CorrigerEnComptant([&] { service->Supprimer(n, false, false); });
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsEleves_RS_BlancsEleves));
}

// Memberships of a class with no class, no pupil, or their bounds reversed.
void TListePatcheursNetBaseDizudo::CorrigerRelationsRessourceEleveClasse() {
    const TXiRelationRessourceEleve &relations = *BaseVuz()->XiRelationRessourceEleve;
    TCardinalDynArray fausses;
    for (const uint32_t n : relations.TousLesNumeros()) {
        const TypeRelationRessourceEleve &r = relations.GetExistant(n);
        // The comparison is strict, so a membership that starts and ends on the same date is kept:
        // 120 to 120 stays, 121 to 120 goes. Parts and groups are left to
        // CorrigerRelationsRessourceEleveDeGenre.
        if (r.GenreRessource == TypeGenreRessource::Classe &&
            (r.NumeroRessource == 0 || r.NumeroEleve == 0 || r.DateDebut > r.DateFin))
            fausses.append(n);
    }
    if (fausses.isEmpty()) return;
    // Reported before the service is looked up: the number is that of the rows found, whether or
    // not they can then be destroyed.
    AjouterErreur(NouvelleErreur(
        Format(ChargerChaineRessourceTraduite(PatchsEleves_RS_RelationsClasseIncoherentes_D),
               int32_t(fausses.size()))));
    const TPtr<IServiceRelationRessourceEleveVuz> service =
        ServiceOuAbsent<IServiceRelationRessourceEleveVuz>(u"IServiceRelationRessourceEleveVuz"_s);
    if (service) service->DetruireTableau(fausses, OOT_ContinuerSiErreur);
}

namespace {

// The removal options of a pupil's part or group: marks in the way deleted, per-pupil parts
// changed.
constexpr uint16_t KOptionsEnleverEleve = 0x0210;
// The last date a relation can reach.
constexpr double KPlusGrandeDate = 9223372036854775808.0;

} // namespace

// A pupil's relations with a part or a group: the ones naming the placeholder, nothing or
// nobody go; the dates outside the year are taken out through the membership service, one
// failure skipped; the reversed ones go.
void TListePatcheursNetBaseDizudo::CorrigerRelationsRessourceEleveDeGenre(
    TypeGenreRessource AGenre, uint32_t AReservee, const TChaineRessource &AIncoherentes,
    const TChaineRessource &ABornes) {
    TBaseViVur &base = *BaseVuz();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    // Each call scans the table afresh and returns a list of its own. The steps below rely on
    // this, since each must see the rows as the step before left them.
    const auto relationsOu = [&](auto &&ACondition) {
        TCardinalDynArray r;
        for (const uint32_t n : relations.TousLesNumeros()) {
            const TypeRelationRessourceEleve &x = relations.GetExistant(n);
            if (x.GenreRessource == AGenre && ACondition(x)) r.append(n);
        }
        return r;
    };
    TPtr<IServiceRelationRessourceEleveVuz> relationsService;
    // Kept apart from the pointer so that an absent service is looked up once and not again at the
    // second call of detruire.
    bool relationsCherche = false;
    const auto detruire = [&](const TCardinalDynArray &ANumeros) {
        if (!relationsCherche) {
            relationsCherche = true;
            relationsService = ServiceOuAbsent<IServiceRelationRessourceEleveVuz>(
                u"IServiceRelationRessourceEleveVuz"_s);
        }
        if (relationsService) relationsService->DetruireTableau(ANumeros, OOT_ContinuerSiErreur);
    };
    // The three faults share one list, so a row with no resource and no pupil is counted and
    // destroyed once.
    const TCardinalDynArray fausses = relationsOu([&](const TypeRelationRessourceEleve &x) {
        return x.NumeroRessource == AReservee || x.NumeroRessource == 0 || x.NumeroEleve == 0;
    });
    if (!fausses.isEmpty()) {
        AjouterErreur(NouvelleErreur(
            Format(ChargerChaineRessourceTraduite(AIncoherentes), int32_t(fausses.size()))));
        detruire(fausses);
    }

    // Adds up the rows found before the year, after the year and with reversed dates, for the
    // single message at the end. A relation that overruns the year on both sides can count twice.
    int32_t bornes = 0;
    TPtr<IServiceGestionRessourcesDelevePatch> gestion;
    bool gestionCherche = false;
    const auto enlever = [&](double ADebut, double AFin) {
        const TCardinalDynArray hors = relationsOu([&](const TypeRelationRessourceEleve &x) {
            // Keeps the relations that share at least one date with the span, both ends included.
            // For a span of 0 to 99, a relation from 90 to 200 is kept since 90 <= 99 and 200 >=
            // 0; one from 100 to 200 is not, since 100 > 99.
            return x.DateDebut <= AFin && x.DateFin >= ADebut;
        });
        // Counted before the removals are tried, so a removal that fails is still in the total.
        bornes += int32_t(hors.size());
        for (const uint32_t n : hors) {
            // The list was made before any removal, and removing one pupil may delete other rows,
            // so the row is looked up again and passed over if it is gone.
            const TypeRelationRessourceEleve *x = relations.Get(n);
            if (!x) continue;
            if (!gestionCherche) {
                gestionCherche = true;
                gestion = ServiceOuAbsent<IServiceGestionRessourcesDelevePatch>(
                    u"IServiceGestionRessourcesDeleve"_s);
            }
            if (!gestion) return;
            // Copied out before the call, because x points into the table that the service is
            // about to change.
            const uint32_t eleve = x->NumeroEleve, ressource = x->NumeroRessource;
            SansEchec([&] {
                // Any kind other than PartieDivision takes the group call. The two callers pass
                // only PartieDivision and Groupe; a third kind would need its own branch here.
                if (AGenre == TypeGenreRessource::PartieDivision)
                    gestion->EnleverLEleveDeLaPartieEntreLesDates(eleve, ressource, ADebut, AFin,
                                                                  KOptionsEnleverEleve);
                else
                    gestion->EnleverLEleveDuGroupeEntreLesDates(eleve, ressource, ADebut, AFin,
                                                                KOptionsEnleverEleve);
            });
        }
    };
    TParametresAnnee &annee = *base.ParametresAnnee;
    // The spans stop one short of the year on each side, so its first and last dates stay allowed.
    // With a year of 100 to 400 they are 0 to 99 and 401 to the greatest date.
    enlever(0, annee.GetPremiereDate() - 1);
    enlever(annee.GetDerniereDate() + 1, KPlusGrandeDate);
    // Scanned after both removals, so it also catches a relation whose bounds they left reversed.
    const TCardinalDynArray inversees =
        relationsOu([](const TypeRelationRessourceEleve &x) { return x.DateDebut > x.DateFin; });
    bornes += int32_t(inversees.size());
    if (!inversees.isEmpty()) detruire(inversees);
    if (bornes > 0)
        AjouterErreur(NouvelleErreur(Format(ChargerChaineRessourceTraduite(ABornes), bornes)));
}

void TListePatcheursNetBaseDizudo::CorrigerRelationsRessourceElevePartie() {
    // The default part is the reserved number here: a relation that names it is destroyed just
    // like one that names no part.
    CorrigerRelationsRessourceEleveDeGenre(
        TypeGenreRessource::PartieDivision, BaseVuz()->XiPartieDeClasse->NumeroPartieParDefaut(),
        PatchsEleves_RS_RelationsPartieIncoherentes_D, PatchsEleves_RS_BornesPartieIncoherentes_D);
}

void TListePatcheursNetBaseDizudo::CorrigerRelationsRessourceEleveGroupe() {
    // Same path as for the parts, with the empty group as the reserved number; the kind also
    // decides which removal call the shared routine makes.
    CorrigerRelationsRessourceEleveDeGenre(
        TypeGenreRessource::Groupe, BaseVuz()->XiGroupe->NumeroGroupeVide(),
        PatchsEleves_RS_RelationsGroupeIncoherentes_D, PatchsEleves_RS_BornesGroupeIncoherentes_D);
}

// An optional series and a user exam standing for a predefined one give way to the series
// they stand for, in the classes then the pupils that prepare them. Each failed change is a
// line of one message.
void TListePatcheursNetBaseDizudo::CorrigerExamensClassesEtEleves() {
    TBaseViVur &base = *BaseVuz();
    const TXiExamenScolaire &examens = *base.XiExamenScolaire;
    TPtr<IServiceClasseExamenPatch> serviceClasse;
    TPtr<IServiceEleveExamenPatch> serviceEleve;
    bool cherche = false;
    QString texte;
    const auto echec = [&](const TChaineRessource &APremiere, const TChaineRessource &ASuivante,
                           const QString &ANom, uint32_t ANumero) {
        // The first failure uses the short form. Each later one passes the whole text so far, plus
        // a line break, as the first argument of the long form, so three failures end as three
        // lines in one string. Classes and pupils add to the same text.
        texte = texte.isEmpty() ? Format(ChargerChaineRessourceTraduite(APremiere), ANom, ANumero)
                                : Format(ChargerChaineRessourceTraduite(ASuivante),
                                         texte + u"\r\n"_s, ANom, ANumero);
    };
    for (const uint32_t e : examens.TousLesNumeros()) {
        const TypeExamenScolaire *examen = examens.Get(e);
        if (!examen || examen->OrigineCreation == OCES_Pre_SerieGenerale ||
            examen->OrigineCreation == OCES_Pre_SerieProfessionnelle)
            continue;
        // The option is taken off the origin, then the exam bearing that plain origin is searched
        // for. 0 means there is none to move to, and r equal to e means this exam is already the
        // one to keep; both leave its classes and pupils alone.
        const uint32_t r = examens.NumeroExamenDOrigine(
            TXiExamenScolaire::OrigineSansOption(examen->OrigineCreation));
        if (r == 0 || r == e) continue;
        const TCardinalDynArray classes = base.XiClasse->ClassesAvecNumeroExamenScolaire(e);
        // Classes and pupils are listed before any change, because the changes rewrite the very
        // exam number that selects them.
        TCardinalDynArray eleves;
        for (const uint32_t n : base.XiEleve->TousLesNumeros())
            if (const TypeEleve *eleve = base.XiEleve->Get(n);
                eleve && eleve->NumeroExamenScolaire == e)
                eleves.append(n);
        if (classes.isEmpty() && eleves.isEmpty()) continue;
        // Both services are looked up at the first exam that is really in use, and only once, even
        // if one is absent.
        if (!cherche) {
            cherche = true;
            serviceClasse = ServiceOuAbsent<IServiceClasseExamenPatch>(u"IServiceClasse"_s);
            serviceEleve = ServiceOuAbsent<IServiceEleveExamenPatch>(u"IServiceEleve"_s);
        }
        // The two services are independent: without the class service the pupils are still moved,
        // and the other way round.
        if (serviceClasse)
            for (const uint32_t c : classes)
                if (!SansEchec([&] { serviceClasse->ModifierExamenScolaire(c, r); }))
                    echec(PatchsEleves_RS_ExamenClasse_SD, PatchsEleves_RS_ExamenClasseSuite_SSD,
                          base.XiClasse->GetExistant(c).Nom, c);
        if (serviceEleve)
            for (const uint32_t n : eleves)
                if (!SansEchec([&] { serviceEleve->ModifierExamenScolaire(n, r); }))
                    echec(PatchsEleves_RS_ExamenEleve_SD, PatchsEleves_RS_ExamenEleveSuite_SSD,
                          base.XiEleve->GetExistant(n).Nom, n);
    }
    if (!texte.isEmpty()) AjouterErreur(NouvelleErreur(texte));
}

// Each pupil author of an incident that calls for a disciplinary file is filed: in the file of
// his sanction (else punishment) for it when that measure has one, else in a new file of the
// incident. Unguarded, and the protagonist's file written directly: a file made while the
// link is not written would be lost.
void TListePatcheursNetBaseDizudo::CorrigerProtagonistesIncidents() {
    TBaseViVur &base = *BaseVuz();
    const TXiIncident &incidents = *base.XiIncident;
    TXiRelationIncidentProtagoniste &protagonistes = *base.XiRelationIncidentProtagoniste;
    const TRequetesIncident &requetes = *base.RequetesIncident;
    TPtr<IServiceElementDossierPatch> elements;
    TPtr<IServiceDossierPatch> dossiers;
    TPtr<IServiceIncidentPatch> publications;
    bool cherches = false;
    for (const uint32_t i : incidents.TousLesNumeros()) {
        if (!requetes.IncidentAUnMotifADossierObligatoire(i)) continue;
        const bool publie = requetes.IncidentAUnMotifPublie(i);
        for (const uint32_t r : protagonistes.RelationsDIncident(i)) {
            // A copy and not a reference: services that may change the base run before this row is
            // used again to build the one written back.
            const TypeRelationIncidentProtagoniste relation = protagonistes.GetExistant(r);
            if (relation.GenreProtagonisteIncident != GIA_Eleve || relation.Statut != GSP_Auteur)
                continue;
            if (!cherches) {
                cherches = true;
                elements =
                    ServiceOuAbsent<IServiceElementDossierPatch>(u"IServiceElementDossier"_s);
                dossiers = ServiceOuAbsent<IServiceDossierPatch>(u"IServiceDossier"_s);
                publications = ServiceOuAbsent<IServiceIncidentPatch>(u"IServiceIncident"_s);
                // All three are required before the first write, so a missing service cannot leave
                // a file created with its later steps impossible.
                if (!elements || !dossiers || !publications) return;
            }
            const uint32_t eleve = relation.NumeroProtagonisteIncident;
            const TypeMesureDIncident mesure = requetes.MesureDeLEleveDansLIncident(eleve, i);
            uint32_t dossier = 0;
            // A Numero of 0 means the pupil has no measure for this incident, which is the case
            // that creates a new file.
            if (mesure.Numero != 0) {
                const TCardinalDynArray liens = base.XiElementDossier->LiensDElement(
                    mesure.Numero, mesure.Genre == GRPS_Sanction ? GE_Sanction : GE_Punition);
                if (!liens.isEmpty()) {
                    // When the measure has several links, the first one decides the file. The
                    // incident is then added to that file as an element beside the measure.
                    dossier = base.XiElementDossier->GetNumeroDossier(liens.first());
                    elements->CreerSurModele(TypeElementDossier{0, dossier, GE_Incident, i, false});
                }
            } else {
                const TypeIncident &incident = incidents.GetExistant(i);
                const TCardinalDynArray objets = requetes.MotifsDIncident(i).GetItems();
                // The reporter goes into one of two arguments according to his kind, the other
                // being 0: teacher 12 gives 12 and 0, staff member 12 gives 0 and 12, and any
                // other kind gives 0 and 0.
                dossier = dossiers->CreerPourElementDeGenre(
                    GE_Incident, i, objets,
                    incident.GenreRapporteur == GIA_Professeur ? incident.NumeroRapporteur : 0,
                    incident.GenreRapporteur == GIA_Personnel ? incident.NumeroRapporteur : 0,
                    eleve);
            }
            // dossier is still 0 when the measure had no link; the protagonist's row is then left
            // as it is. The Existe test keeps the row from naming a file the table does not hold.
            if (dossier != 0 && base.XiDossier->Existe(dossier)) {
                // The whole row is written back, so it starts from the one read and differs only
                // by its file number.
                TypeRelationIncidentProtagoniste ecrite = relation;
                ecrite.NumeroDossier = dossier;
                protagonistes.ModifierArticleXi(r, ecrite);
            }
            // Outside the test above: for a published incident the call is made for each pupil
            // author, with or without a file.
            if (publie) publications->ModifierPublicationWebProtagoniste(i, eleve, true);
        }
    }
}

// The patches of school life: the absences' report-card half-days, the follow-ups, the
// punishments, their sessions and postponements, the report-card templates, the warning
// mentions and the head teacher's predefined opinions.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"
#include "verify/contrats/ServicesPunitionsVerifiees.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/Mention.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "core/socle/ChaineRessource.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

// Each patch looks for rows of one school life table that break a rule, then corrects them, nearly
// always through a service. Three of them, for the half-days, the follow-ups and the missing
// sessions, pass the number of faulty rows when asking for the service and close with a summary
// line. The others ask for the service by name and add no summary. Those that walk a short fixed
// list of predefined origins ask only at the first row to correct, and remember having asked, so
// that a missing service is not sought again.
TAV_RESSOURCE(PatchsVieScolaire, RS_DJBulletins,
              "Réinitialisations de DJBulletinsAbsencesMotifDispense")
TAV_RESSOURCE(PatchsVieScolaire, RS_Suivis, "SuivisAbsencesRetard incohérentes")
TAV_RESSOURCE(PatchsVieScolaire, RS_AncienTravail, "Avertissement de travail")
TAV_RESSOURCE(PatchsVieScolaire, RS_AncienConduite, "Avertissement de conduite")
TAV_RESSOURCE(PatchsVieScolaire, RS_ActuelTravail, "Mise en garde pour le travail")
TAV_RESSOURCE(PatchsVieScolaire, RS_ActuelConduite, "Mise en garde pour la conduite")
TAV_RESSOURCE(PatchsVieScolaire, RS_Programmations, "ExistenceProgrammationDePunition incohérentes")

// An absence whose reason is not counted on the report card gets the half-days the absence
// queries compute, instead of the count typed or stored before.
void TListePatcheursNetBaseDizudo::ReinitialiserDJBulletinsAbsencesMotifDispense() {
    TBaseViVur &base = *BaseVuz();
    const TXiAbsenceEleve &absences = *base.XiAbsenceEleve;
    const TXiMotifAbsenceEleve &motifs = *base.XiMotifAbsenceEleve;
    TCardinalDynArray comptees;
    for (const uint32_t n : absences.TousLesNumeros()) {
        const TypeAbsenceEleve &a = absences.GetExistant(n);
        // The reason's number is tested first, so the reasons table is asked only about an absence
        // that has one. An absence already at 0 half-days is left out, even when its reason is not
        // counted.
        if (a.NumeroMotif > 0 && a.DemiJourneesBulletin > 0 &&
            motifs.NePasComptabiliserBulletin(a.NumeroMotif))
            comptees.append(n);
    }
    if (comptees.isEmpty()) return;
    if (const TPtr<IServiceAbsenceElevePatch> service =
            ServiceOuNonCorrigees<IServiceAbsenceElevePatch>(uint32_t(comptees.size())))
        for (const uint32_t n : comptees)
            CorrigerEnComptant([&] {
                // The flag starts false and goes into the computation along with the absence. The
                // mode stored beside the half-days follows it: DJCalculee if it comes back true,
                // DJBrute otherwise.
                bool calculee = false;
                const int32_t demiJournees =
                    base.RequetesAbsenceEleve->CalculerDemiJourneesBulletinDAbsence(n, calculee);
                service->ModifierDJBulletin(n, demiJournees,
                                            calculee ? TypeModeCalculDJBulletin::DJCalculee
                                                     : TypeModeCalculDJBulletin::DJBrute);
            });
    // This stands outside the condition on the service, so the summary is added even when none
    // came, but not when no absence was found.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsVieScolaire_RS_DJBulletins));
}

// A follow-up of nothing.
void TListePatcheursNetBaseDizudo::CorrigerSuivisAbsencesRetard() {
    const TXiSuiviAbsenceRetard &suivis = *BaseVuz()->XiSuiviAbsenceRetard;
    TCardinalDynArray orphelins;
    for (const uint32_t n : suivis.TousLesNumeros())
        if (suivis.GetExistant(n).NumeroElement == 0) orphelins.append(n);
    if (orphelins.isEmpty()) return;
    // The service takes a list of numbers, yet each follow-up is sent in a list of one, so that
    // every deletion is counted separately.
    if (const TPtr<IServiceSuiviAbsenceRetardPatch> service =
            ServiceOuNonCorrigees<IServiceSuiviAbsenceRetardPatch>(uint32_t(orphelins.size())))
        for (const uint32_t n : orphelins)
            CorrigerEnComptant([&] { service->Supprimer(TCardinalDynArray{n}); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsVieScolaire_RS_Suivis));
}

// A punishment of a scheduled kind without any session gets the default one.
void TListePatcheursNetBaseDizudo::CorrigerExistenceProgrammationDePunition() {
    TBaseViVur &base = *BaseVuz();
    const TXiPunition &punitions = *base.XiPunition;
    const TXiProgrammationPunition &programmations = *base.XiProgrammationPunition;
    TCardinalDynArray sansSeance;
    // Both conditions are needed: a punishment without session is normal when its kind cannot be
    // scheduled, and one that already has a session is left to the patch on lengths below.
    for (const uint32_t n : punitions.TousLesNumeros())
        if (programmations.ProgrammationsDePunition(n).isEmpty() &&
            punitions.EstNatureProgrammable(n))
            sansSeance.append(n);
    if (sansSeance.isEmpty()) return;
    if (const TPtr<IServiceProgrammationPunition> service =
            ServiceOuNonCorrigees<IServiceProgrammationPunition>(uint32_t(sansSeance.size())))
        for (const uint32_t n : sansSeance)
            CorrigerEnComptant([&] {
                TypeProgrammationPunition p;
                // The defaults come first and the punishment's number after them; the other way
                // round, the defaults could overwrite the link to the punishment.
                programmations.ArticleParDefaut(&p);
                p.NumeroPunition = n;
                // CreerSurModele requires this variable for the new session's number; nothing here
                // reads it afterwards.
                uint32_t cree = 0;
                service->CreerSurModele(p, cree);
            });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsVieScolaire_RS_Programmations));
}

// A punishment of one session with several: the first keeps the punishment's length, the
// others go. One guard per punishment: a failed step skips the rest of it.
void TListePatcheursNetBaseDizudo::CorrigerDureesPunitions() {
    TBaseViVur &base = *BaseVuz();
    const TXiPunition &punitions = *base.XiPunition;
    const TXiProgrammationPunition &programmations = *base.XiProgrammationPunition;
    TCardinalDynArray enTrop;
    // Only a punishment not marked RetenueMultiple that has at least two sessions is listed, so
    // taking the first one below always leaves at least one to delete.
    for (const uint32_t n : punitions.TousLesNumeros())
        if (!punitions.GetExistant(n).RetenueMultiple &&
            programmations.ProgrammationsDePunition(n).size() > 1)
            enTrop.append(n);
    if (enTrop.isEmpty()) return;
    // Three services are needed, and each is asked for only if the one before came. Testing the
    // last is therefore enough to know that all three are there, and no punishment is begun with
    // only part of them.
    const TPtr<IServiceProgrammationPunitionPatch> durees =
        ServiceOuAbsent<IServiceProgrammationPunitionPatch>(u"IServiceProgrammationPunition"_s);
    const TPtr<IServiceProgrammationPunition> seances =
        durees ? ServiceOuAbsent<IServiceProgrammationPunition>(u"IServiceProgrammationPunition"_s)
               : nullptr;
    const TPtr<IServicePunitionPatch> service =
        seances ? ServiceOuAbsent<IServicePunitionPatch>(u"IServicePunition"_s) : nullptr;
    if (!service) return;
    for (const uint32_t n : enTrop)
        SansEchec([&] {
            // The sessions are read into a local list, which the next step shortens; the table
            // itself is not touched by that.
            TCardinalDynArray liste = programmations.ProgrammationsDePunition(n);
            // takeFirst gives the session to keep and removes it from the list, so what remains is
            // exactly what has to go. The length is turned from minutes into a fraction of a day,
            // 1440 being the minutes in a day: 60 becomes 60 / 1440, about 0.0417, or one hour.
            durees->ModifierDureeExecution(liste.takeFirst(),
                                           punitions.GetExistant(n).DureePunition / 1440.0);
            const TPtr<IResultat> r = seances->SupprimerTableau(liste, OOT_ContinuerSiErreur);
            // A deletion can fail without throwing, by its result. The return leaves only this
            // punishment's function: its flag is not written, and the loop goes on to the next
            // one.
            if (r && r->EstErreur()) return;
            service->ModifierRetenueMultiple(n, false);
        });
}

// A postponement keeps its day only. Unguarded: a failure abandons the reading.
void TListePatcheursNetBaseDizudo::TronquerDatesReportsPunition() {
    const TXiReportPunition &reports = *BaseVuz()->XiReportPunition;
    // Every postponement is taken, with no test on its date. One that holds a whole day already is
    // written back with the same value.
    const TCardinalDynArray tous = reports.TousLesNumeros();
    if (tous.isEmpty()) return;
    const TPtr<IServiceReportPunitionPatch> service =
        ServiceOuAbsent<IServiceReportPunitionPatch>(u"IServiceReportPunition"_s);
    if (!service) return;
    // The whole part of the date is the day and the fraction the time, so 45210.375 becomes
    // 45210.0. Rows written before a failure keep their new date.
    for (const uint32_t n : tous)
        service->ModifierDateReport(n, std::trunc(reports.GetExistant(n).DateReport));
}

// The competence templates show the pupil's points. One guard per template.
void TListePatcheursNetBaseDizudo::CorrigerBulletins() {
    const TXiBulletin &bulletins = *BaseVuz()->XiBulletin;
    TCardinalDynArray competences;
    // The display flag is not looked at here, so a competence template that already shows the
    // points is written again with the same value.
    for (const uint32_t n : bulletins.TousLesNumeros())
        if (bulletins.GetExistant(n).GenreMaquette == tGMB_Competences) competences.append(n);
    if (competences.isEmpty()) return;
    const TPtr<IServiceBulletinPatch> service =
        ServiceOuAbsent<IServiceBulletinPatch>(u"IServiceBulletin"_s);
    if (!service) return;
    for (const uint32_t n : competences) {
        TypeBulletin b = bulletins.GetExistant(n);
        b.AfficherNbPointsEleve = true;
        SansEchec([&] { service->Modifier(n, b); });
    }
}

// The cycle 3 and cycle 4 example templates show the elements worked on. One guard per
// template.
void TListePatcheursNetBaseDizudo::ActiverElementsTravaillesMaquettesBulletins() {
    const TXiBulletin &bulletins = *BaseVuz()->XiBulletin;
    TPtr<IServiceBulletinPatch> service;
    bool cherche = false;
    for (const TypeOrigineCreationBulletin origine :
         {OCB_Exemple_3emeCycle, OCB_Exemple_4emeCycle}) {
        // The template is looked up by its origin, not its label, so a renamed one is still found.
        // No number, or a number without a row, gives a null pointer and the origin is passed
        // over.
        const uint32_t n = bulletins.NumeroDOrigine(origine);
        const TypeBulletin *b = n ? bulletins.Get(n) : nullptr;
        if (!b || b->AvecElementsTravailles) continue;
        // The service is asked for once at most, and not at all when both templates are missing or
        // already right.
        if (!cherche) {
            cherche = true;
            service = ServiceOuAbsent<IServiceBulletinPatch>(u"IServiceBulletin"_s);
        }
        if (!service) return;
        // The change is made on a full copy because Modifier takes the whole row: the other
        // settings go back as they were read.
        TypeBulletin modifie = *b;
        modifie.AvecElementsTravailles = true;
        SansEchec([&] { service->Modifier(n, modifie); });
    }
}

// The predefined opinions concern the documents their meaning goes with; the service leaves
// alone the ones whose documents the user chooses. One guard per opinion.
void TListePatcheursNetBaseDizudo::CorrigerAvisChefDEtablissement() {
    constexpr TypesDocumentsConcernes livrets{Doc_LivretScolaireStandard, Doc_LivretScolaireGeneral,
                                              Doc_LivretScolairePro};
    constexpr TypesDocumentsConcernes tous = TypesDocumentsConcernes::Plein();
    // The table pairs each origin with the exact set its opinion must have. An opinion of origin
    // OCACDE_AssezFavorable that holds the three booklets is brought down to Doc_LivretScolairePro
    // alone, while OCACDE_Favorable gets the full set.
    const std::pair<TypeOrigineCreationAvisChefDEtablissement, TypesDocumentsConcernes> attendus[] =
        {{OCACDE_TresFavorable, livrets},
         {OCACDE_Favorable, tous},
         {OCACDE_AssezFavorable, {Doc_LivretScolairePro}},
         {OCACDE_DoitFaireSesPreuves, tous},
         {OCACDE_CasSoumisAuJury, {Doc_LivretScolaireStandard}},
         {OCACDE_Defavorable, {Doc_LivretScolaireStandard}}};
    const TXiAvisChefDEtablissement &avis = *BaseVuz()->XiAvisChefDEtablissement;
    TPtr<IServiceAvisChefDEtablissementPatch> service;
    bool cherche = false;
    for (const auto &paire : attendus) {
        const auto &origine = paire.first;
        const auto &documents = paire.second;
        const uint32_t n = avis.NumeroDOrigine(origine);
        const TypeAvisChefDEtablissement *a = n ? avis.Get(n) : nullptr;
        // The sets are compared as a whole, so one document too many counts as much as one
        // missing. An origin without an opinion is skipped; none is created.
        if (!a || a->DocumentsConcernes == documents) continue;
        if (!cherche) {
            cherche = true;
            service = ServiceOuAbsent<IServiceAvisChefDEtablissementPatch>(
                u"IServiceAvisChefDEtablissement"_s);
        }
        // Returning is enough here, since every remaining correction would need the same service.
        if (!service) return;
        SansEchec([&] { service->ModifierDocumentsConcernes(n, documents); });
    }
}

// The two warning mentions of an older release take their current labels. When a mention of
// the current label already exists, it takes the predefined origin and the old one goes,
// unless a row still refers to it.
void TListePatcheursNetBaseDizudo::RenommerMentionsAvertissement() {
    TXiMention &mentions = *BaseVuz()->XiMention;
    // The labels are held as references to the resource strings and are translated only inside the
    // loop, when they are compared or written.
    const struct {
        TypeOrigineCreationMention Origine;
        const TChaineRessource &Ancien, &Actuel;
    } avertissements[] = {{OCMent_Expl_AvertissementDeTravail, PatchsVieScolaire_RS_AncienTravail,
                           PatchsVieScolaire_RS_ActuelTravail},
                          {OCMent_Expl_AvertissementDeConduite, PatchsVieScolaire_RS_AncienConduite,
                           PatchsVieScolaire_RS_ActuelConduite}};
    const auto referencee = [&](uint32_t AMention) {
        return mentions.Referencements().EstReference(AMention);
    };
    TPtr<IServiceMentionPatch> service;
    bool cherche = false;
    for (const auto &a : avertissements) {
        const uint32_t ancienne = mentions.NumeroMentionDOrigine(a.Origine);
        const TypeMention *m = ancienne ? mentions.Get(ancienne) : nullptr;
        // The old mention is touched only if no row refers to it and its label is still exactly
        // the translated old one. A label the user has changed is therefore kept, and a mention in
        // use keeps both its label and its origin.
        if (!m || referencee(ancienne) || m->Libelle != ChargerChaineRessourceTraduite(a.Ancien))
            continue;
        const QString actuel = ChargerChaineRessourceTraduite(a.Actuel);
        const uint32_t actuelle = mentions.NumeroMentionDeLibelle(actuel);
        if (!cherche) {
            cherche = true;
            service = ServiceOuAbsent<IServiceMentionPatch>(u"IServiceMention"_s);
        }
        // With no mention of the current label, the old one is simply renamed and keeps its number
        // and its predefined origin. A missing service skips this rename without ending the loop,
        // because the other case writes to the table directly.
        if (actuelle == 0) {
            if (service) SansEchec([&] { service->ModifierLibelle(ancienne, actuel); });
            continue;
        }
        // Say mention 7 is the old one and 31 already bears the current label. Mention 7 is first
        // made a user's mention, then 31 takes the predefined origin; in the reverse order both
        // would bear that origin for a moment, and a search by origin could meet either.
        SansEchec([&] {
            TypeMention r = mentions.GetExistant(ancienne);
            r.OrigineCreation = OCMent_Utilisateur;
            mentions.ModifierArticleXi(ancienne, r);
        });
        // This has a guard of its own, so its failure does not prevent the deletion step from
        // being tried.
        SansEchec([&] {
            TypeMention r = mentions.GetExistant(actuelle);
            r.OrigineCreation = a.Origine;
            mentions.ModifierArticleXi(actuelle, r);
        });
        // The references are asked for again after the two writes rather than taken from the first
        // test, and the old mention goes only if there are still none.
        if (service && !referencee(ancienne)) SansEchec([&] { service->Supprimer(ancienne); });
    }
}

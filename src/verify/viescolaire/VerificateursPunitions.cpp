/*
 * Checks punishments and the tables attached to them. A punishment goes through reference
 * correctors, then three tests: a schedulable one has at least one scheduling, its requested date
 * is set and has no time part, and it has several schedulings only if it is a multiple detention.
 * Corrections write through services obtained on demand and give up when none is available. The
 * last test hands its findings to its correction through FEnTrop, so the two must run in that
 * order on the same object. The remaining tables have reference correctors only.
 */
#include "verify/viescolaire/VerificateursPunitions.h"

#include "verify/contrats/ServicesPunitionsVerifiees.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(VerificateurPunition, RS_ProgrammationManquante,
              "Vérification Punition : programmationPunition manquante numéro ")
TAV_RESSOURCE(VerificateurPunition, RS_DateZero,
              "Vérification Punition : date demandée ne doit pas être 0 pour la punition %d")
TAV_RESSOURCE(VerificateurPunition, RS_DateFractionnaire,
              "Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour "
              "la punition %d")
TAV_RESSOURCE(VerificateurPunition, RS_DateEtPlaceZero, "La punition a une date et une place = 0")
TAV_RESSOURCE(VerificateurPunition, RS_PunitionAvecProgrammationMultiple,
              "La punition possède plusieurs programmations sans être une retenue multiple")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurPunition, TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroNaturePunition"),
                                       TAV_ZERO("NumeroPersonnelDemandeur"),
                                       TAV_ZERO("NumeroProfesseurDemandeur"),
                                       TAV_ZERO("NumeroEleveAccompagnateur"),
                                       TAV_ZERO("NumeroLettreType"), TAV_ZERO("NumeroSMSType"),
                                       TAV_ZERO("NumeroMatiere"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurPunition)

void TVerificateurPunition::AjouterVerificateurs() {
    TVerificateurPunition_Base::AjouterVerificateurs();
    // The order matters to a reader of the report: missing scheduling first, then the date, then
    // surplus schedulings.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurProgrammationPunitionDePunition>(),
             NouvelleVerificationArticle<TVerificateurDateDemandeeDePunition>(),
             NouvelleVerificationArticle<TVerificateurProgrammationMultipleDePunition>(),
         })
        AjouterVerificationArticle(v);
}

namespace {

bool EstPunitionProgrammable(const TBaseViVur &ABase, const TypePunition &APunition) {
    // A punishment whose nature cannot be found counts as not schedulable, so no scheduling is
    // demanded or created for it.
    const TypeNaturePunition *n = ABase.XiNaturePunition->Get(APunition.NumeroNaturePunition);
    return n && n->Programmable;
}

// Dates are day numbers whose fraction is the time of day: 45000 passes, 45000.5 does not.
bool EstDateSansHeure(double ADate) { return ADate == std::trunc(ADate); }

} // namespace

void TVerificateurProgrammationPunitionDePunition::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypePunition *p = base.XiPunition->Get(ANumero);
    if (p && EstPunitionProgrammable(base, *p) &&
        base.XiProgrammationPunition->ProgrammationsDePunition(ANumero).isEmpty())
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurPunition_RS_ProgrammationManquante) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurProgrammationPunitionDePunition::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before the service is looked up, so it holds whether or not the scheduling can be
    // created.
    AOptions.SetArret(true);
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceProgrammationPunition> service =
        ServiceDeCorrection<IServiceProgrammationPunition>(
            base, QStringLiteral("IServiceProgrammationPunition"), AErreur);
    if (!service) return;
    TypeProgrammationPunition modele = base.XiProgrammationPunition->Defaut();
    // The place and both supervisors are cleared whatever the defaults hold, so the new scheduling
    // starts out with nobody and nowhere assigned.
    modele.NumeroLieuDossier = modele.NumeroPersonnelSurveillant =
        modele.NumeroProfesseurSurveillant = 0;
    // This link is what ProgrammationsDePunition searches by, so it is what makes the next test
    // find the scheduling.
    modele.NumeroPunition = ANumero;
    uint32_t cree = 0;
    service->CreerSurModele(modele, cree);
}

void TVerificateurDateDemandeeDePunition::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypePunition *p = BaseViVur()->XiPunition->Get(ANumero);
    if (!p) return;
    QString texte;
    // A date of 0 is accepted for a punishment given outside class (HorsCours). The fraction check
    // applies to both kinds, and since 0 has no fraction, one punishment never gets both messages.
    if (p->DateDemande == 0 && !p->HorsCours)
        texte = Format(TexteVerificateur(VerificateurPunition_RS_DateZero), ANumero);
    else if (!EstDateSansHeure(p->DateDemande))
        texte = Format(TexteVerificateur(VerificateurPunition_RS_DateFractionnaire), ANumero);
    if (!texte.isEmpty()) GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurDateDemandeeDePunition::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TypePunition *lue = base.XiPunition->Get(ANumero);
    if (!lue) return;
    // The work is done on a copy, which is passed whole to the service; the record in the base is
    // not touched directly.
    TypePunition p = *lue;
    const TPtr<IServicePunition> service =
        ServiceDeCorrection<IServicePunition>(base, QStringLiteral("IServicePunition"), AErreur);
    if (!service) return;
    // The time is cut off first, because the cases below compare and convert the date held in p. A
    // date of 0.5 becomes 0 here and is then treated as missing.
    if (!EstDateSansHeure(p.DateDemande)) {
        p.DateDemande = std::trunc(p.DateDemande);
        service->Modifier(ANumero, p);
    }
    // The date is known but not the place, so the place is worked out from the date. A negative
    // result is raised to 0 before the conversion to unsigned, which would otherwise turn -1 into
    // 4294967295.
    if (p.PlaceDemandee == 0 && !p.HorsCours && p.DateDemande > 0) {
        p.PlaceDemandee =
            uint32_t(std::max(base.RequetesPlaces->PlaceAnnuelleDeDateHeure(p.DateDemande), 0));
        service->Modifier(ANumero, p);
    } else if (p.PlaceDemandee > 0 && p.DateDemande == 0) {
        // The reverse case: the place is known and gives the date. The conversion may return a
        // time of day as well, so 45000.375 is cut to 45000 to satisfy the test.
        p.DateDemande =
            std::trunc(base.RequetesPlaces->DateDePlaceAnnuelle(int32_t(p.PlaceDemandee)));
        service->Modifier(ANumero, p);
    } else if (p.PlaceDemandee == 0 && p.DateDemande == 0) {
        // With neither date nor place, one cannot be derived from the other, so the correction
        // reports an error and leaves the date as it is.
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurPunition_RS_DateEtPlaceZero));
    }
}

void TVerificateurProgrammationMultipleDePunition::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the early return, so that the correction cannot act on numbers found for a
    // previous punishment.
    FEnTrop.clear();
    const TBaseViVur &base = *BaseViVur();
    const TypePunition *p = base.XiPunition->Get(ANumero);
    if (!p || p->RetenueMultiple) return;
    FEnTrop = base.XiProgrammationPunition->ProgrammationsDePunition(ANumero);
    // Sorting brings equal numbers together for std::unique and puts the smallest first, which is
    // the one kept. For schedulings 7, 3, 7, 9 the list becomes 3, 7, 9 and then 7, 9: scheduling
    // 3 stays and the other two are surplus. A single scheduling, even listed twice, leaves the
    // list empty.
    std::sort(FEnTrop.begin(), FEnTrop.end());
    FEnTrop.erase(std::unique(FEnTrop.begin(), FEnTrop.end()), FEnTrop.end());
    if (!FEnTrop.isEmpty()) FEnTrop.removeFirst();
    if (!FEnTrop.isEmpty())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurPunition_RS_PunitionAvecProgrammationMultiple),
            ANumero);
}

void TVerificateurProgrammationMultipleDePunition::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceProgrammationPunition> service =
        ServiceDeCorrection<IServiceProgrammationPunition>(
            *BaseViVur(), QStringLiteral("IServiceProgrammationPunition"), AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    // Deletes just what the last test left in FEnTrop, which is why the punishment's number is not
    // used here.
    service->SupprimerTableau(FEnTrop, OOT_ContinuerSiErreur);
}

// For these tables the references are the whole check. A row goes when what it belongs to or links
// is lost, as a relation means nothing with one end missing; optional details such as a place, a
// supervisor or a letter template are set to 0 and the row stays.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurProgrammationPunition, TAV_SUPPR("NumeroPunition"),
                                  TAV_ZERO("NumeroLieuDossier"),
                                  TAV_ZERO("NumeroPersonnelSurveillant"),
                                  TAV_ZERO("NumeroProfesseurSurveillant"),
                                  TAV_ZERO("NumeroReportPunition"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurProgrammationSanction, TAV_SUPPR("NumeroSanction"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentActionEnvisagee,
                                  TAV_SUPPR("NumeroIncident"), TAV_SUPPR("NumeroActionEnvisagee"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentFichierExterne,
                                  TAV_SUPPR("NumeroIncident"), TAV_SUPPR("NumeroFichierExterne"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentProtagoniste,
                                  TAV_SUPPR("NumeroIncident"),
                                  TAV_SUPPR("NumeroProtagonisteIncident"),
                                  TAV_SUPPR("NumeroDossier"), TAV_ZERO("NumeroLettreType"),
                                  TAV_ZERO("NumeroSMSType"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIncidentSanction,
                                  TAV_SUPPR("NumeroIncident"), TAV_SUPPR("NumeroRessource"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDocJointEleveEvenementVS,
                                  TAV_SUPPR("NumeroDocJointEleve"), TAV_SUPPR("NumeroEvenementVS"))

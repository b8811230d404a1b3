/*
 * Passes meeting edits to the direct service of a base and turns its answers into a plain success
 * flag. The simple operations fetch the service, make one call and either read its result or let
 * its exception through. The guardian updates go further: the version for several pupils keeps
 * those whose flag matches the request and hands each to the version for one pupil, which finds
 * his sessions to come and calls the service for each. Messages close these paths, either one
 * count for the group or a list of sessions for a single pupil.
 */
#include "calc/rencontres/OperationsClientRencontre.h"

#include "calc/contrats/AccesServices.h"

#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/lieux/RequetesVisuJour.h"

#include "school/agenda/Rencontre.h"
#include "school/agenda/RequetesRencontres.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/types/ModeNomEtPrenom.h"

#include "core/dates/DateHeure.h"
#include "core/objets/MessageSimple.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>

// Format fills the %d here and the %s of the next text, so a translation must keep each
// placeholder with its type.
TAV_RESSOURCE(OperationsClientRencontre, RS_ElevesMisAJour,
              "Les rencontres de %d élève(s) ont été mises à jour pour les sessions à venir")
TAV_RESSOURCE(OperationsClientRencontre, RS_SessionsMisesAJour,
              "Les rencontres concernant l'élève %s ont été mises à jour pour les sessions "
              "suivantes :")
TAV_RESSOURCE(OperationsClientRencontre, RS_Du, "du")

namespace {

// The service is looked up from the base at each call and nothing is cached here, so each
// operation works on the base it was given.
TPtr<IServiceRencontreDirect> Service(TBaseViVur &ABase) {
    return AccesServiceDeBase<IServiceRencontreDirect>(ABase);
}

// A null result counts as success; only a result that reports an error gives false.
bool SansErreur(const TPtr<IResultat> &AResultat) { return !AResultat || !AResultat->EstErreur(); }

} // namespace

bool TraiterCreerRencontre(TBaseViVur &ABase, uint32_t ASession, uint32_t AEleve,
                           uint32_t AProfesseur, uint32_t &ANumeroCree) {
    // Cleared first, so that a creation that assigns no number is seen as a failure and the caller
    // does not keep an old number.
    ANumeroCree = 0;
    Service(ABase)->Creer(ASession, AEleve, AProfesseur, ANumeroCree);
    // A number alone is not enough: the row must also be found in the table, so a caller that gets
    // true can read the meeting at once.
    return ANumeroCree != 0 && ABase.XiRencontre->Get(ANumeroCree) != nullptr;
}

bool TraiterVoeuxElevesRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                                  TypeVoeuRencontre AVoeu, uint32_t ASession) {
    if (ARencontres.empty()) return true;
    // As the service continues after an error, false does not mean that nothing changed: other
    // meetings of the list may have been modified.
    return SansErreur(Service(ABase)->ModifierVoeuEleveEtValidationTableau(
        ARencontres, AVoeu, ASession, OOT_ContinuerSiErreur));
}

bool TraiterValidationVoeuxElevesRencontres(TBaseViVur &ABase,
                                            std::span<const uint32_t> ARencontres,
                                            bool AEstDefinitif) {
    if (ARencontres.empty()) return true;
    // Only the validation is sent here, with no wish and no session, unlike the operation above.
    return SansErreur(Service(ABase)->ModifierValidationVoeuEleveTableau(ARencontres, AEstDefinitif,
                                                                         OOT_ContinuerSiErreur));
}

bool TraiterVoeuxProfesseursRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                                       TypeVoeuRencontre AVoeu, uint32_t ASession) {
    if (ARencontres.empty()) return true;
    // Teacher's counterpart of the pupil operation: same arguments and same error option, but
    // another service method, so a change to one usually concerns both.
    return SansErreur(Service(ABase)->ModifierVoeuProfesseurEtValidationTableau(
        ARencontres, AVoeu, ASession, OOT_ContinuerSiErreur));
}

bool TraiterValidationVoeuxProfesseursRencontres(TBaseViVur &ABase,
                                                 std::span<const uint32_t> ARencontres,
                                                 bool AEstDefinitif) {
    if (ARencontres.empty()) return true;
    return SansErreur(Service(ABase)->ModifierValidationVoeuProfTableau(ARencontres, AEstDefinitif,
                                                                        OOT_ContinuerSiErreur));
}

bool TraiterCreationManuelleRencontre(TBaseViVur &ABase, uint32_t ARencontre,
                                      bool ACreationManuelle) {
    // No result is read, so the true below says only that the call came back; a refusal leaves by
    // exception.
    Service(ABase)->ModifierCreationManuelle(ARencontre, ACreationManuelle);
    return true;
}

bool TraiterMatieresUtilisateurRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                                          std::span<const uint32_t> AMatieres,
                                          std::span<const uint32_t> AMatieresAConserver) {
    // Only an empty list of meetings stops here. An empty AMatieres or AMatieresAConserver is
    // still passed to the service.
    if (ARencontres.empty()) return true;
    return SansErreur(Service(ABase)->ModifierMatieresUtilisateurTableau(
        ARencontres, AMatieres, AMatieresAConserver, OOT_ContinuerSiErreur));
}

bool TraiterReunirResponsablesDElevePourSession(TBaseViVur &ABase, uint32_t AEleve,
                                                uint32_t ASession) {
    Service(ABase)->ReunirResponsablesDElevePourSession(AEleve, ASession);
    return true;
}

bool TraiterSeparerResponsablesDElevePourSession(TBaseViVur &ABase, uint32_t AEleve,
                                                 uint32_t ASession) {
    Service(ABase)->SeparerResponsablesDElevePourSession(AEleve, ASession);
    return true;
}

bool MettreAJourRencontresEleve(TBaseViVur &ABase, uint32_t AEleve, bool ASeparer, bool AInformer) {
    TCardinalDynArray sessions =
        ABase.RequetesRencontres->SessionsDeEleveDepuisDate(AEleve, Maintenant());
    // std::unique removes only neighbouring duplicates, hence the sort before it: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7. Without both steps a session could be processed and listed twice.
    std::sort(sessions.begin(), sessions.end());
    sessions.erase(std::unique(sessions.begin(), sessions.end()), sessions.end());
    if (sessions.isEmpty()) return false;
    const TPtr<IServiceRencontreDirect> service = Service(ABase);
    // Nothing is caught in the loop: if the service raises on one session, the earlier ones have
    // already been handled, the later ones are not reached and no message is shown.
    for (uint32_t s : sessions) {
        if (ASeparer)
            service->SeparerResponsablesDElevePourSession(AEleve, s);
        else
            service->ReunirResponsablesDElevePourSession(AEleve, s);
    }
    // The message receives the same sorted list, so it names exactly the sessions handled above.
    if (AInformer) AfficherSessionsMisesAJourEleve(ABase, sessions, AEleve);
    return true;
}

void MettreAJourRencontresEleves(TBaseViVur &ABase, std::span<const uint32_t> AEleves,
                                 bool ASeparer) {
    int32_t comptes = 0;
    bool misAJour = false;
    for (uint32_t e : AEleves) {
        const TypeEleve *eleve = ABase.XiEleve->Get(e);
        // The pupil's flag must already hold the requested state when this is called; it is read
        // here and not written. Unknown pupils are passed over.
        if (!eleve || eleve->RencontresSepareesDesResponsables != ASeparer) continue;
        ++comptes;
        // The call stands on the left of the || on purpose: the other way round, the first success
        // would short-circuit the test and the following pupils would not be updated. The false
        // keeps each pupil from opening his own message.
        misAJour = MettreAJourRencontresEleve(ABase, e, ASeparer, false) || misAJour;
    }
    if (comptes > 0 && misAJour)
        MessageSimpleInformation(
            Format(ChargerChaineRessourceTraduite(OperationsClientRencontre_RS_ElevesMisAJour),
                   comptes),
            QString());
}

void AfficherSessionsMisesAJourEleve(TBaseViVur &ABase, std::span<const uint32_t> ASessions,
                                     uint32_t AEleve) {
    if (ASessions.empty()) return;
    // Without the query object the name stays empty and the message is still shown; the dates
    // below follow the same rule.
    const QString nom = ABase.RequetesVisuEleve
                            ? ABase.RequetesVisuEleve->StrNom(AEleve, TypeModeNomEtPrenom(8))
                            : QString();
    QString message = Format(
        ChargerChaineRessourceTraduite(OperationsClientRencontre_RS_SessionsMisesAJour), nom);
    const QString du = ChargerChaineRessourceTraduite(OperationsClientRencontre_RS_Du);
    // Each session adds one line made of a dash, its label, the word "du" and its day.
    for (uint32_t s : ASessions) {
        const TDateTime jour = ABase.XiSessionRencontre->JourDeSession(s);
        const QString date =
            ABase.RequetesVisuJour ? ABase.RequetesVisuJour->StrJourDeDate(jour, true) : QString();
        message += QLatin1Char('\n') + QStringLiteral("   - ") +
                   ABase.XiSessionRencontre->LibelleDeSession(s) + QLatin1Char(' ') + du +
                   QLatin1Char(' ') + date;
    }
    MessageSimpleInformation(message, QString());
}

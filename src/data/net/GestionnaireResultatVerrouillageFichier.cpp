/*
 * Decides what happens when an opening mode of a base file is refused or obtained. On a refusal, a
 * plain return lets the next mode be tried, while an EExceptionVerrouillageFichier stops the
 * opening, with an explanation or, after the user's own no, without one. Once a mode is obtained,
 * the code either requests consultation for the application or records this computer as the
 * holder. That record is what the next user's question reads back to say who has the base.
 */
#include "data/net/GestionnaireResultatVerrouillageFichier.h"

#include "data/net/ConfirmationModeOuverture.h"
#include "data/net/InfosVerrouFichier.h"
#include "data/net/ModeAccesApplication.h"
#include "data/net/NetBase.h"

#include "core/objets/MessageSimple.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QFileInfo>

TAV_RESSOURCE(GestionnaireResultatVerrouillageFichier, RS_DroitsEcriture_S,
              "Vous ne possédez pas les droits permettant d'écrire le fichier \"%s\"")
TAV_RESSOURCE(GestionnaireResultatVerrouillageFichier, RS_LectureSeule_S,
              "La base %s est en lecture seule.")
TAV_RESSOURCE(
    GestionnaireResultatVerrouillageFichier, RS_EnCoursUtilisation_S,
    "La base %s est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
TAV_RESSOURCE(GestionnaireResultatVerrouillageFichier, RS_QuestionLectureSeule1,
              "Cette base est en lecture seule :")
TAV_RESSOURCE(GestionnaireResultatVerrouillageFichier, RS_QuestionLectureSeule2,
              "voulez-vous y accéder en mode de consultation ?")
TAV_RESSOURCE(GestionnaireResultatVerrouillageFichier, RS_LaBase, "La base")
TAV_RESSOURCE(GestionnaireResultatVerrouillageFichier, RS_ImpossibleOuvrir,
              "est en cours d'utilisation : impossible de l'ouvrir !")

namespace {
QString CheminComplet(IFichierNetBase *AFichier) {
    // A null file gives an empty path, which LeverErreurAccesFichier then treats as a file that
    // does not exist.
    return AFichier ? QFileInfo(AFichier->GetNomFichier()).absoluteFilePath() : QString();
}

[[noreturn]] void Refuser(const QString &AMessage) {
    throw ExceptionDeErreur<EExceptionVerrouillageFichier>(AMessage);
}

// The user said no: what more is there to tell?
[[noreturn]] void RefuserSansMessage() { throw EExceptionVerrouillageFichier(TPtr<IResultat>()); }
} // namespace

bool TCustomGestionnaireResultatVerrouillageFichier::EstEnLectureSeule(
    const QString &ACheminComplet) {
    const QFileInfo info(ACheminComplet);
    // One write bit is enough to answer false: 0444 is read only, 0464 is not. A missing file also
    // answers false, so callers that must tell the two apart test existence first.
    return info.exists() &&
           !(info.permissions() &
             (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

void TCustomGestionnaireResultatVerrouillageFichier::LeverErreurAccesFichier(
    TNetBase *, IFichierNetBase *AFichier) {
    const QString chemin = CheminComplet(AFichier);
    // Tested first because EstEnLectureSeule is false for a missing file, which would otherwise be
    // reported as in use.
    if (!QFileInfo::exists(chemin))
        Refuser(Format(ChargerChaineRessourceTraduite(
                           GestionnaireResultatVerrouillageFichier_RS_DroitsEcriture_S),
                       chemin));
    if (EstEnLectureSeule(chemin))
        Refuser(Format(ChargerChaineRessourceTraduite(
                           GestionnaireResultatVerrouillageFichier_RS_LectureSeule_S),
                       chemin));
    // The file exists and someone may write it, so either another holder or this user's own rights
    // are the cause; the text names both.
    Refuser(Format(ChargerChaineRessourceTraduite(
                       GestionnaireResultatVerrouillageFichier_RS_EnCoursUtilisation_S),
                   chemin));
}

void TGestionnaireResultatVerrouillageFichierDodudadiv::TraiterEchecOuverture(
    TNetBase *ABase, uint8_t AModeEchoue, uint8_t AModeSuivant, IFichierNetBase *AFichier) {
    // Consultation makes no sense for a base being created or saved, so no question is asked: the
    // call raises and never comes back here.
    if (ABase && (ABase->AEtat(EtatNetBaseCreation) || ABase->AEtat(EtatNetBaseEnregistrement)))
        LeverErreurAccesFichier(ABase, AFichier);
    const QString chemin = CheminComplet(AFichier);
    if (AModeEchoue == GOF_LectureEcriture && AModeSuivant == GOF_LectureSeule) {
        // Only base number 0 asks the user; the others go on to read only silently.
        if (ABase && ABase->NumeroBase() != 0) return;
        int32_t reponse;
        // A file nobody may write has no holder to name, so a plain question is enough. Otherwise
        // the confirmation receives the first line of the lock-information file, or an empty name
        // when the base offers no such service.
        if (EstEnLectureSeule(chemin)) {
            reponse = MessageSimpleQuestion(
                ChargerChaineRessourceTraduite(
                    GestionnaireResultatVerrouillageFichier_RS_QuestionLectureSeule1) +
                    QStringLiteral("\r\n") +
                    ChargerChaineRessourceTraduite(
                        GestionnaireResultatVerrouillageFichier_RS_QuestionLectureSeule2),
                QString());
        } else {
            const TPtr<IGestionInfosVerrouFichierDodudadiv> infos =
                ABase ? Interroger<IGestionInfosVerrouFichierDodudadiv>(ABase->CommeInterface())
                      : TPtr<IGestionInfosVerrouFichierDodudadiv>();
            reponse = ConfirmerOuvertureEnConsultation(chemin, infos ? infos->LirePosteVerrou(0)
                                                                     : QString());
        }
        // Any answer other than yes counts as a refusal.
        if (reponse != ReponseMessageOui) RefuserSansMessage();
        return;
    }
    // Read only failed as well and nothing remains, so the base is reported as in use, with its
    // full path.
    if (AModeEchoue == GOF_LectureSeule && AModeSuivant == GOF_Aucun)
        Refuser(ChargerChaineRessourceTraduite(GestionnaireResultatVerrouillageFichier_RS_LaBase) +
                u' ' + chemin + u' ' +
                ChargerChaineRessourceTraduite(
                    GestionnaireResultatVerrouillageFichier_RS_ImpossibleOuvrir));
    // Nothing left to try and nobody asked: say why, rather than stop in silence.
    if (AModeSuivant == GOF_Aucun) LeverErreurAccesFichier(ABase, AFichier);
    // Reached when a mode is still left but the step is not read-write to read only, for instance
    // exclusive to read-write: the opening stops there.
    RefuserSansMessage();
}

void TGestionnaireResultatVerrouillageFichierDodudadiv::TraiterModeObtenu(TNetBase *ABase,
                                                                          uint8_t AMode) {
    if (!ABase) return;
    const TPtr<IModeAccesApplication> mode = ModeAccesApplication();
    // Without the access-mode service the application counts as not in consultation, so a holder
    // can still be recorded below.
    const bool consultation = mode && mode->EstEnConsultation();
    if (AMode == GOF_LectureSeule) {
        // Base number 0 alone switches the application to consultation, and only if it is not
        // there already. Read only never records a holder, since it does not keep the base for
        // writing.
        if (ABase->NumeroBase() == 0 && mode && !consultation) mode->SetConsultationDemandee(true);
        return;
    }
    // Only plain read-write goes further; the exclusive mode, an application in consultation and a
    // base opened by a single program leave no holder's name.
    if (AMode != GOF_LectureEcriture || consultation || ABase->OuvertureUniqueParUnProgramme())
        return;
    // A base that does not offer the interface is simply left without a record.
    if (const TPtr<IGestionInfosVerrouFichierDodudadiv> infos =
            Interroger<IGestionInfosVerrouFichierDodudadiv>(ABase->CommeInterface()))
        infos->EnregistrerPosteVerrou();
}

#include "school/communication/EtatSMS.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(Type_EtatSMS, RS_Inconnu, "État inconnu")
TAV_RESSOURCE(Type_EtatSMS, RS_NonEnvoye, "SMS non envoyé")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSEnAttente, "SMS en attente")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSEnvoye, "Envoyé")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSRecu, "Reçu")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSInconnu, "SMS inconnu")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSRejeteAvantEnvoi, "Rejeté avant envoi")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSAbandonne, "Envoi abandonné")
TAV_RESSOURCE(Type_EtatSMS, RS_DestinataireInjoignable, "Destinataire injoignable")
TAV_RESSOURCE(Type_EtatSMS, RS_EnErreur, "Erreur d'envoi")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSEnEchec, "En échec")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSEnErreur, "Erreur inconnue")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSEnErreur_D, "Erreur inconnue (\"%s\")")
TAV_RESSOURCE(Type_EtatSMS, RS_SMSEnErreur_S, "Erreur inconnue (code = %d)")
TAV_RESSOURCE(Type_EtatSMS, RS_PrefixeCode, "(%d) %s")

TypeEtatSMS EtatSMSDeCode(int32_t ACode) {
    if (ACode == -3) return ES_Inconnu;
    if (ACode >= 0 && ACode <= 8) return TypeEtatSMS(ACode + 1);
    return ES_ErreurInconnue;
}

namespace {
QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

QString LibelleDetaille(TypeEtatSMS AEtat, const QString &AErreur) {
    switch (AEtat) {
    case ES_Inconnu: return Texte(Type_EtatSMS_RS_Inconnu);
    case ES_NonEnvoye: return Texte(Type_EtatSMS_RS_NonEnvoye);
    case ES_SMSEnAttente: return Texte(Type_EtatSMS_RS_SMSEnAttente);
    case ES_SMSEnvoye: return Texte(Type_EtatSMS_RS_SMSEnvoye);
    case ES_SMSRecu: return Texte(Type_EtatSMS_RS_SMSRecu);
    case ES_SMSInconnu: return Texte(Type_EtatSMS_RS_SMSInconnu);
    case ES_SMSRejeteAvantEnvoi: return Texte(Type_EtatSMS_RS_SMSRejeteAvantEnvoi);
    case ES_SMSAbandonne: return Texte(Type_EtatSMS_RS_SMSAbandonne);
    case ES_DestinataireInjoignable: return Texte(Type_EtatSMS_RS_DestinataireInjoignable);
    case ES_EnErreur: return Texte(Type_EtatSMS_RS_EnErreur);
    default:
        return AErreur.isEmpty() ? Texte(Type_EtatSMS_RS_SMSEnErreur)
                                 : Format(Texte(Type_EtatSMS_RS_SMSEnErreur_D), AErreur);
    }
}

QString LibelleCourt(TypeEtatSMS AEtat, int32_t ACode, const QString &AErreur) {
    switch (AEtat) {
    case ES_Inconnu:
    case ES_SMSEnAttente:
    case ES_SMSEnvoye: return Texte(Type_EtatSMS_RS_SMSEnvoye);
    case ES_NonEnvoye: return Texte(Type_EtatSMS_RS_NonEnvoye);
    case ES_SMSRecu: return Texte(Type_EtatSMS_RS_SMSRecu);
    case ES_SMSInconnu:
    case ES_SMSRejeteAvantEnvoi:
    case ES_SMSAbandonne:
    case ES_DestinataireInjoignable:
    case ES_EnErreur: return Texte(Type_EtatSMS_RS_SMSEnEchec);
    default:
        return AErreur.isEmpty() ? Format(Texte(Type_EtatSMS_RS_SMSEnErreur_S), ACode) : AErreur;
    }
}
} // namespace

QString LibelleEtatSMS(TypeEtatSMS AEtat, int32_t ACode, const QString &AErreur, bool ADetaille) {
    if (!ADetaille) return LibelleCourt(AEtat, ACode, AErreur);
    return Format(Texte(Type_EtatSMS_RS_PrefixeCode), ACode, LibelleDetaille(AEtat, AErreur));
}

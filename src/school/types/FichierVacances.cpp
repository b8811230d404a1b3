/*
 * Composes the messages of the holiday-file errors when each exception is constructed, from
 * translatable sentences. The three classes share one base, so a single handler can catch them
 * all.
 */
#include "school/types/FichierVacances.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(I_FichierVacances, RS_ErreurFichierVacances,
              "Une erreur s'est produite pendant la mise à jour du fichier vacances.")
TAV_RESSOURCE(I_FichierVacances, RS_ExceptionCreationFichier,
              "Impossible de créer le fichier vacances sur le disque (%s).")
TAV_RESSOURCE(I_FichierVacances, RS_ExceptionProblemeServeur,
              "Le serveur n'a pas pu répondre correctement.")
TAV_RESSOURCE(I_FichierVacances, RS_ExceptionAccesInternet, "Pas de connexion internet.")

EExceptionCreationFichier::EExceptionCreationFichier(const QString &AMessage)
    : EExceptionMetierFichierVacances(
          ChargerChaineRessourceTraduite(I_FichierVacances_RS_ErreurFichierVacances) +
          QStringLiteral("\r\n") +
          Format(ChargerChaineRessourceTraduite(I_FichierVacances_RS_ExceptionCreationFichier),
                 AMessage)) {}

// The HTTP code is kept only in its field and does not appear in the text, so a handler that needs
// it must catch this class. An empty AMessage leaves a final line break.
EExceptionProblemeServeur::EExceptionProblemeServeur(const QString &AMessage, int32_t ACodeHttp)
    : EExceptionMetierFichierVacances(
          ChargerChaineRessourceTraduite(I_FichierVacances_RS_ErreurFichierVacances) +
          QStringLiteral("\r\n") +
          ChargerChaineRessourceTraduite(I_FichierVacances_RS_ExceptionProblemeServeur) +
          QStringLiteral("\r\n") + AMessage),
      FCodeErreurHttp(ACodeHttp) {}

// Unlike the other two, it shows its own sentence without the general one before it.
EExceptionAccesInternet::EExceptionAccesInternet()
    : EExceptionMetierFichierVacances(
          ChargerChaineRessourceTraduite(I_FichierVacances_RS_ExceptionAccesInternet)) {}

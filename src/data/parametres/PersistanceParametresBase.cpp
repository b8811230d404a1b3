/*
 * Writes and checks two markers in a block's stream, a guard number and the block's name, so that
 * a reader out of step with the writer stops with an exception instead of taking the wrong bytes
 * for fields.
 */
#include "data/parametres/PersistanceParametresBase.h"

#include "core/serialisation/Formateur.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(PersistanceParametresBase, RS_NomIncorrect,
              "Nom de paramètres de base incorrect (décalage ?)")
TAV_RESSOURCE(PersistanceParametresBase, RS_CanaryNonVerifie, "Canary non vérifié (décalage ?)")

void EcrireCanaryParametresBase(IFormatter *AFormateur) {
    AFormateur->WriteCardinal(CanaryParametresBase);
}

void LireCanaryParametresBase(IFormatter *AFormateur) {
    if (AFormateur->ReadCardinal() != CanaryParametresBase)
        throw ExceptionDeErreur<EExceptionLectureFichier>(
            ChargerChaineRessourceTraduite(PersistanceParametresBase_RS_CanaryNonVerifie));
}

void EcrireNomParametresBase(IFormatter *AFormateur, const QString &ANom) {
    AFormateur->WriteString(ANom);
}

void LireNomParametresBase(IFormatter *AFormateur, const QString &ANom) {
    // The String is consumed before it is compared, so a mismatch leaves the formatter past it;
    // "TAUX" read for "Taux" is accepted.
    if (AFormateur->ReadString().compare(ANom, Qt::CaseInsensitive) != 0)
        throw ExceptionDeErreur<EExceptionLectureFichier>(
            ChargerChaineRessourceTraduite(PersistanceParametresBase_RS_NomIncorrect));
}

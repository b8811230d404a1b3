#include "data/fichier/ExceptionsFichier.h"

#include "data/fichier/CommandesNet.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ExceptionsFichier, RS_VersionUlterieure_S,
              "Cette base a été enregistrée par une version plus récente du logiciel (%s).\r\n"
              "Veuillez installer cette version pour pouvoir l'ouvrir.")
TAV_RESSOURCE(ExceptionsFichier, RS_MiseAJourUlterieure_S,
              "Cette base a été enregistrée par une mise à jour plus récente du logiciel (%s).\r\n"
              "Veuillez installer cette mise à jour pour pouvoir l'ouvrir.")

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(
    IInformationApplication *, const TypeVersion &AVersionFichier, bool AMemeVersion)
    : EExceptionAbandonLecture(Format(
          ChargerChaineRessourceTraduite(AMemeVersion ? ExceptionsFichier_RS_MiseAJourUlterieure_S
                                                      : ExceptionsFichier_RS_VersionUlterieure_S),
          AVersionFichier.EnChaine())),
      FVersionFichier(AVersionFichier), FMemeVersion(AMemeVersion) {}

void EExceptionAbandonLectureVersionUlterieure::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionAbandonLecture::Serialiser(AFormateur, AFormat);
    FVersionFichier.Serialiser(AFormateur);
    AFormateur->WriteBoolean(FMemeVersion);
}

void EExceptionAbandonLectureVersionUlterieure::Deserialiser(IFormatter *AFormateur,
                                                             TClass AFormat) {
    EExceptionAbandonLecture::Deserialiser(AFormateur, AFormat);
    FVersionFichier.Deserialiser(AFormateur);
    FMemeVersion = AFormateur->ReadBoolean();
}

TPtr<IResultat> ResultatFichier(const QString &AMessage, const QString &ADetail) {
    const TPtr<IErreur> e = NouvelleErreur(AMessage);
    if (!ADetail.isEmpty()) e->AjouterResultatFils(CreerResultat<TErreur>(ADetail));
    return TPtr<IResultat>(static_cast<IResultat *>(e.get()));
}

void InitialiserFichier() {
    EExceptionLectureStream::DeclarerMetaInfoClasse();
    EExceptionFormatFichierInconnu::DeclarerMetaInfoClasse();
    EExceptionAbandonLectureVersionUlterieure::DeclarerMetaInfoClasse();
    InitialiserCommandesNet();
}

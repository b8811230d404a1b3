/*
 * Writes and reads back the extra fields of two exceptions that stop an opening, builds the
 * ready-made refusal for a file whose commands cannot be compacted, and declares the exception
 * classes to the serialisation layer. In each pair, Serialiser and Deserialiser let the base class
 * handle its part first, then treat their own fields in one shared order. Changing one side alone
 * would make the reader take one value for another.
 */
#include "data/net/ExceptionsNetBase.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ExceptionsNetBase, RS_OuvertureImpossible, "Ouverture impossible")
TAV_RESSOURCE(ExceptionsNetBase, RS_LectureImpossibleCommandeSurConversion,
              "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec "
              "%s pour pouvoir "
              "l'ouvrir dans %s.")

void EExceptionAbandonPourRecuperationBackup::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FNomFichier);
}

void EExceptionAbandonPourRecuperationBackup::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FNomFichier = AFormateur->ReadString();
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const QString &AMessage,
                                                      const QString &ATitre) {
    // The message lives in the base class and the title here; FCode keeps the value given at
    // construction.
    SetMessage(AMessage);
    FTitre = ATitre;
}

void EExceptionAbandonLecture::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(FCode);
    AFormateur->WriteString(FTitre);
}

void EExceptionAbandonLecture::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    // FCode comes before FTitre, as Serialiser wrote them.
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FCode = AFormateur->ReadInteger();
    FTitre = AFormateur->ReadString();
}

EExceptionAbandonLecture AbandonSansCompactage(IInformationApplication *AInformation,
                                               const TypeVersion &AVersionFichier) {
    // Without application information the list stays empty, so the message is still built, with no
    // program numbers to show.
    const QList<uint32_t> programme = AInformation ? AInformation->Version() : QList<uint32_t>();
    EExceptionAbandonLecture e(8);
    e.AffecterMessageEtTitre(
        Format(ChargerChaineRessourceTraduite(
                   ExceptionsNetBase_RS_LectureImpossibleCommandeSurConversion),
               TypeVersion::Create(AVersionFichier.Numeros, 3).EnChaine() + QStringLiteral(".x"),
               TypeVersion::Create(TCardinalDynArray(programme.mid(0, 4))).EnChaine()),
        ChargerChaineRessourceTraduite(ExceptionsNetBase_RS_OuvertureImpossible));
    // Returned, not thrown: raising it is left to the caller.
    return e;
}

void InitialiserExceptionsNetBase() {
    // Each exception class of the header has its line here.
    EExceptionNet::DeclarerMetaInfoClasse();
    EExceptionControlePreEcriture::DeclarerMetaInfoClasse();
    EExceptionEcritureDisqueNonPret::DeclarerMetaInfoClasse();
    EExceptionAbandonUtilisateur::DeclarerMetaInfoClasse();
    EExceptionControlePostLecture::DeclarerMetaInfoClasse();
    EExceptionLectureCommandesSurConversion::DeclarerMetaInfoClasse();
    EExceptionAbandonPourRecuperationBackup::DeclarerMetaInfoClasse();
    EExceptionAbandonLecture::DeclarerMetaInfoClasse();
}

/*
 * Carries the services' refusals across a call: each class with fields of its own writes its
 * parent's part first, then those fields, and reads them back in the same order. The stream holds
 * no field names here, so the writing and reading methods of a class must change together.
 * DeclarerExceptionsServices registers the classes and has to run before a reader needs to rebuild
 * one by name.
 */
#include "calc/contrats/ExceptionsServices.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/TracerModule.h"

// The placeholders take the class name, the number and the moment of the check, in that order; a
// translation has to keep their order and kinds.
TAV_RESSOURCE(ExceptionsServices, RS_ReferenceInvalide, "Référence %s %u invalide lors de : %s")

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const QString &AMessage)
    : EExceptionSerialisable(AMessage) {}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    // Written after the parent's part, where Deserialiser expects it.
    AFormateur->WriteClass(ClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    ClasseXi = AFormateur->ReadClass();
}

EReferenceInvalide::EReferenceInvalide(const QString &AMessage)
    : EExceptionSerialisable(AMessage) {}

// A null table is accepted: the class name in the message is then empty and ClasseXi stays null,
// while the number is still kept in both the text and Numero.
EReferenceInvalide::EReferenceInvalide(const TCustomXi *ATableXi, uint32_t ANumero,
                                       const QString &APrefixe)
    : EExceptionSerialisable(
          Format(ChargerChaineRessourceTraduite(ExceptionsServices_RS_ReferenceInvalide),
                 ATableXi ? ATableXi->NomClasse() : QString(), ANumero, APrefixe)),
      ClasseXi(ATableXi ? ATableXi->ClasseTable() : nullptr), Numero(ANumero) {}

void EReferenceInvalide::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteClass(ClasseXi);
    AFormateur->WriteCardinal(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    // The class comes before the number, as written; swapping the two reads would misread the
    // stream.
    ClasseXi = AFormateur->ReadClass();
    Numero = AFormateur->ReadCardinal();
}

EAmenagementDomaineFerie::EAmenagementDomaineFerie(const QString &AMessage)
    : EOperationNonApplicable(AMessage) {}

// Builds the exception without raising it: the caller receives it by value, with the conflicting
// cycles already set.
EAmenagementDomaineFerie
EAmenagementDomaineFerie::CreateAvecDomaine(const TypeNumerosCycles &ADomaineConflit,
                                            const QString &AMsg) {
    EAmenagementDomaineFerie e(AMsg);
    e.FCyclesConflit = ADomaineConflit;
    return e;
}

// The set as its eight bytes, bit n for cycle n.
void EAmenagementDomaineFerie::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationNonApplicable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteBuffer(FCyclesConflit.Octets(), TypeNumerosCycles::NombreOctets);
}

// Reads straight into the set's own bytes, the same fixed count that was written, so an empty set
// also takes its full length.
void EAmenagementDomaineFerie::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationNonApplicable::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadBuffer(FCyclesConflit.Octets(), TypeNumerosCycles::NombreOctets);
}

ERefusAlignementCours::ERefusAlignementCours(const QString &AMessage, uint8_t ARefus)
    : EOperationNonApplicable(AMessage), Refus(ARefus) {}

void ERefusAlignementCours::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationNonApplicable::Serialiser(AFormateur, AFormat);
    // The byte is widened to a cardinal in the stream, which is why the reader has to check its
    // range.
    AFormateur->WriteCardinal(Refus);
}

// A number past a byte is no known reason.
void ERefusAlignementCours::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EOperationNonApplicable::Deserialiser(AFormateur, AFormat);
    const uint32_t n = AFormateur->ReadCardinal();
    // The test comes before the narrowing: 300 becomes RefusInconnu (255), whereas a bare
    // conversion would give 44, a number that could pass for another reason.
    Refus = n > RefusInconnu ? RefusInconnu : uint8_t(n);
}

// A new exception class of the header needs its line here too, even when it adds no field.
void DeclarerExceptionsServices() {
    TracerModule(QStringLiteral("Initialisation du module ExceptionsServices."));
    EArgumentInvalide::DeclarerMetaInfoClasse();
    EContenuArticleAvecRefInvalide::DeclarerMetaInfoClasse();
    EReferenceInvalide::DeclarerMetaInfoClasse();
    EEtapeRefusee::DeclarerMetaInfoClasse();
    EOperationNonApplicable::DeclarerMetaInfoClasse();
    EErreurAnormale::DeclarerMetaInfoClasse();
    EAmenagementDomaineFerie::DeclarerMetaInfoClasse();
    // Raised through a proxy, an unregistered class could not be rebuilt by the caller and
    // its refusal was lost.
    EExceptionConfort::DeclarerMetaInfoClasse();
    ENonImplementePourDllConv::DeclarerMetaInfoClasse();
    EDomaineRefusePourCours::DeclarerMetaInfoClasse();
    EDomaineVerrouilleSubstitut::DeclarerMetaInfoClasse();
    ERessourceRefuseeDansCours::DeclarerMetaInfoClasse();
    EErreurRencontre::DeclarerMetaInfoClasse();
    EPlacementRefuseRencontre::DeclarerMetaInfoClasse();
    ERefusAlignementCours::DeclarerMetaInfoClasse();
    EGroupesNonRepartis::DeclarerMetaInfoClasse();
}

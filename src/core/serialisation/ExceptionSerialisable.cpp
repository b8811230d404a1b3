/*
 * Turns exceptions into bytes and back through the binary formatter. Each class writes the
 * message, then any field of its own, and reads them in the same order. An exception outside this
 * family is first wrapped in EExceptionRendueSerialisable, which keeps its message and class name
 * but not its type. Both directions use UTF-8 and the TFSTout format class, and must stay in step.
 */
#include "core/serialisation/ExceptionSerialisable.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/InfoType.h"

#include <memory>
#include <typeinfo>

namespace {
// The root of the exception classes, which has no class reference of its own.
TClass ClasseException() {
    // A function-local static is built at the first call, so it is ready even when the
    // initialisation of another static asks for it.
    static const TMetaClasse c(u"Exception", nullptr);
    return &c;
}
} // namespace

EExceptionSerialisable::EExceptionSerialisable(const QString &AMessage) : Exception(AMessage) {}

TClass EExceptionSerialisable::ClassType() {
    static const TMetaClasse c(u"EExceptionSerialisable", ClasseException());
    return &c;
}

// A throw expression goes by the static type, so this throws a copy as EExceptionSerialisable; a
// derived class is rethrown as itself only through an override of its own.
void EExceptionSerialisable::Relancer() const { throw *this; }

void EExceptionSerialisable::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter *AFormateur, TClass) {
    SetMessage(AFormateur->ReadString());
}

EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre(const QString &AMessage,
                                                                 const QString &ATitre)
    : EExceptionSerialisable(AMessage), FTitre(ATitre) {}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    // The message goes first; Deserialiser must keep this order, since two strings swapped would
    // read back without any error.
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FTitre = AFormateur->ReadString();
}

EExceptionRendueSerialisable::EExceptionRendueSerialisable(const QString &AMessage,
                                                           const QString &ANomClasseEnveloppee)
    : EExceptionSerialisable(AMessage), FNomClasseEnveloppee(ANomClasseEnveloppee) {}

void EExceptionRendueSerialisable::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FNomClasseEnveloppee);
}

void EExceptionRendueSerialisable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FNomClasseEnveloppee = AFormateur->ReadString();
}

QByteArray SerialiserException(const std::exception &AException,
                               const TPtr<IInterface> &AContexte) {
    // Declared outside the branch because e points to the wrapper until WriteObjectInstance has
    // run.
    std::unique_ptr<EExceptionRendueSerialisable> enveloppe;
    // Writing reads the exception's fields only.
    auto *e = const_cast<EExceptionSerialisable *>(
        dynamic_cast<const EExceptionSerialisable *>(&AException));
    if (!e) {
        // For a std::runtime_error("x") the wrapper holds the message x, read as UTF-8, and the
        // C++ type name; an Exception gives its own Message and ClassName.
        const auto *systeme = dynamic_cast<const Exception *>(&AException);
        enveloppe = std::make_unique<EExceptionRendueSerialisable>(
            systeme ? systeme->Message() : QString::fromUtf8(AException.what()),
            systeme ? systeme->ClassName() : DetailInfoType::NomTypeCpp(typeid(AException)));
        e = enveloppe.get();
    }
    const auto formateur = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    formateur->SetContexte(AContexte);
    formateur->WriteObjectInstance(e->CommeInterface(), TFSTout::ClassType());
    // The formatter was given no stream, and the cast relies on the one it then holds being a
    // TMemoryStream.
    return static_cast<TMemoryStream *>(formateur->GetStream())->Octets();
}

TObjetPossede<EExceptionSerialisable> DeserialiserException(const QByteArray &AOctets,
                                                            const TPtr<IInterface> &AContexte) {
    const auto formateur = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets);
    formateur->SetContexte(AContexte);
    return ConvertirInstance<EExceptionSerialisable>(
        formateur->ReadObjectInstance(TFSTout::ClassType()));
}

void DeclarerExceptionsSerialisables() {
    EExceptionSerialisable::DeclarerMetaInfoClasse();
    EExceptionSerialisableAvecTitre::DeclarerMetaInfoClasse();
    EExceptionRendueSerialisable::DeclarerMetaInfoClasse();
}

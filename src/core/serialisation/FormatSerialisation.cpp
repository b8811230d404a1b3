/*
 * Chooses, from a format class given at run time, how an object is written to or read from a
 * formatter. The root's methods check the class and jump through the function pointers in its
 * class reference. The chosen format then asks the object for its own interface and, where it has
 * a fallback, passes to its parent format when the object lacks it. The caller's format travels
 * unchanged through these steps, so that nested objects are handled in the format first asked for.
 */
#include "core/serialisation/FormatSerialisation.h"

#include "core/objets/MetaInfo.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(FormatSerialisation, RS_PasUnFormat,
              "La classe %s n'est pas un format de sérialisation")

namespace {

// Turns a class reference into its pair of functions, raising when it is nil, the root or a class
// outside the formats.
const TMetaClasseFormat &MethodesDe(TClass AFormat) {
    if (!TCustomFormatSerialisation::EstFormat(AFormat))
        throw Exception(Format(ChargerChaineRessourceTraduite(FormatSerialisation_RS_PasUnFormat),
                               AFormat ? AFormat->ClassName() : QStringLiteral("nil")));
    // Every class below the root is declared with TAV_FORMAT_SERIALISATION.
    return *static_cast<const TMetaClasseFormat *>(AFormat);
}

// Calls the operation of the interface I on AObjet when it has I; answers whether it had.
template <class I, void (I::*Operation)(IFormatter *, TClass)>
bool Appeler(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    // The operation is a template argument, so one body serves all the interfaces; the call
    // through the member pointer still reaches the object's override.
    TPtr<I> i;
    if (!Supports(AObjet, i)) return false;
    (i.get()->*Operation)(AFormateur, AFormat);
    return true;
}

} // namespace

TClass TCustomFormatSerialisation::ClassType() {
    static const TMetaClasse c(u"TCustomFormatSerialisation", nullptr);
    return &c;
}

// The root is excluded because its reference is a plain TMetaClasse without function pointers,
// which the cast in MethodesDe would misread.
bool TCustomFormatSerialisation::EstFormat(TClass AClasse) {
    return AClasse && AClasse != ClassType() && AClasse->InheritsFrom(ClassType());
}

void TCustomFormatSerialisation::Serialiser(TClass AFormat, IInterface *AObjet,
                                            IFormatter *AFormateur) {
    // The format is checked even when AObjet is empty, so a wrong class raises here in either
    // case.
    MethodesDe(AFormat).Serialiser(AFormat, AObjet, AFormateur);
}

void TCustomFormatSerialisation::Deserialiser(TClass AFormat, IInterface *AObjet,
                                              IFormatter *AFormateur) {
    MethodesDe(AFormat).Deserialiser(AFormat, AObjet, AFormateur);
}

void TCustomFormatSerialisation::SerialiserObjet(TClass AFormat, TObjetInterfacable *AObjet,
                                                 IFormatter *AFormateur) {
    // The test is needed before CommeInterface can be called. It also means that an empty instance
    // returns before AFormat is checked.
    if (AObjet) Serialiser(AFormat, AObjet->CommeInterface(), AFormateur);
}

void TCustomFormatSerialisation::DeserialiserObjet(TClass AFormat, TObjetInterfacable *AObjet,
                                                   IFormatter *AFormateur) {
    if (AObjet) Deserialiser(AFormat, AObjet->CommeInterface(), AFormateur);
}

void TFSTout::Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    // The answer is ignored: this is the last fallback, and an object without IFSTout simply
    // contributes nothing.
    Appeler<IFSTout, &IFSTout::Serialiser>(AFormat, AObjet, AFormateur);
}

void TFSTout::Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    Appeler<IFSTout, &IFSTout::Deserialiser>(AFormat, AObjet, AFormateur);
}

// The fallback names TFSTout directly. Going back through the root with AFormat would select this
// same method again and never end. For an object with only IFSTout, its complete form runs but
// receives TFSPourTrace, so the objects it holds can still use their trace form.
void TFSPourTrace::Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    if (!Appeler<IFSPourTrace, &IFSPourTrace::SerialiserPourTrace>(AFormat, AObjet, AFormateur))
        TFSTout::Serialiser(AFormat, AObjet, AFormateur);
}

// A trace is never read back.
void TFSPourTrace::Deserialiser(TClass, IInterface *, IFormatter *) {}

using IV1 = IFSSerialisationGeneriqueV1;
using ISousParametre = IFSSerialisationGeneriqueV1SousParametre;

void TFSSerialisationGeneriqueV1::Serialiser(TClass AFormat, IInterface *AObjet,
                                             IFormatter *AFormateur) {
    if (!Appeler<IV1, &IV1::SerialiserGeneriqueV1>(AFormat, AObjet, AFormateur))
        TFSTout::Serialiser(AFormat, AObjet, AFormateur);
}

// Reading chooses the form by the same test as writing, and nothing is written here to mark which
// form was used. The object read into must therefore support the same form interfaces as the one
// written.
void TFSSerialisationGeneriqueV1::Deserialiser(TClass AFormat, IInterface *AObjet,
                                               IFormatter *AFormateur) {
    if (!Appeler<IV1, &IV1::DeserialiserGeneriqueV1>(AFormat, AObjet, AFormateur))
        TFSTout::Deserialiser(AFormat, AObjet, AFormateur);
}

// Up to three forms are tried in order: sub-parameter, V1, complete. An object with only IFSTout
// fails the first two tests and is written by the third.
void TFSSerialisationGeneriqueV1SousParametre::Serialiser(TClass AFormat, IInterface *AObjet,
                                                          IFormatter *AFormateur) {
    if (!Appeler<ISousParametre, &ISousParametre::SerialiserSousParametre>(AFormat, AObjet,
                                                                           AFormateur))
        TFSSerialisationGeneriqueV1::Serialiser(AFormat, AObjet, AFormateur);
}

void TFSSerialisationGeneriqueV1SousParametre::Deserialiser(TClass AFormat, IInterface *AObjet,
                                                            IFormatter *AFormateur) {
    if (!Appeler<ISousParametre, &ISousParametre::DeserialiserSousParametre>(AFormat, AObjet,
                                                                             AFormateur))
        TFSSerialisationGeneriqueV1::Deserialiser(AFormat, AObjet, AFormateur);
}

// Falls back straight to the complete form; the V1 forms are not tried.
void TFSElements::Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    if (!Appeler<IFSElements, &IFSElements::SerialiserElements>(AFormat, AObjet, AFormateur))
        TFSTout::Serialiser(AFormat, AObjet, AFormateur);
}

void TFSElements::Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    if (!Appeler<IFSElements, &IFSElements::DeserialiserElements>(AFormat, AObjet, AFormateur))
        TFSTout::Deserialiser(AFormat, AObjet, AFormateur);
}

// The names are literals that must match the interfaces' identifiers, and a new format interface
// needs its own line here to be registered with the others.
void DeclarerInterfacesFormats() {
    TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, QStringLiteral("IFSTout"));
    TSingletonMetaInfo::GetMetaInfo(IFSPourTrace::IID, QStringLiteral("IFSPourTrace"));
    TSingletonMetaInfo::GetMetaInfo(IFSSerialisationGeneriqueV1::IID,
                                    QStringLiteral("IFSSerialisationGeneriqueV1"));
    TSingletonMetaInfo::GetMetaInfo(IFSSerialisationGeneriqueV1SousParametre::IID,
                                    QStringLiteral("IFSSerialisationGeneriqueV1SousParametre"));
    TSingletonMetaInfo::GetMetaInfo(IFSElements::IID, QStringLiteral("IFSElements"));
}

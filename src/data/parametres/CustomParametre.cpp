/*
 * Writes and reads the stored form of a named parameter, and supplies the value operations for
 * doubles, dates and bytes. The base class handles the name and the release flag, then hands the
 * value to the virtual SerialiserValeur or DeserialiserValeur, which a typed parameter forwards to
 * its methods struct. Reading follows the elements in the order they were written, so the two
 * sides must change together. Doubles and dates pass a finiteness check as they are read.
 */
#include "data/parametres/CustomParametre.h"

#include "core/serialisation/Formateur.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <cmath>

namespace {

// Double and date values share the C++ type double, so each value type needs an identifier of its
// own to stay distinct in the meta-information.
constexpr TGUID GUID_TypeDouble = GuidDe("{53D6ED28-5A5E-43FB-9C6A-8EE531F69F1B}");
constexpr TGUID GUID_TypeDateTime = GuidDe("{5FC34276-F430-49CE-B70F-9A51CF887DA2}");
constexpr TGUID GUID_TypeBytes = GuidDe("{DE2ECB3B-E56A-4184-8404-E16EE8DD35CB}");

} // namespace

// The value's type is unknown here, so TParametreTypee calls this first and then copies the value
// itself. Given a TParametreDateTime, a TParametreDouble takes the name and the flag but keeps its
// old value, though both hold a double.
void TCustomParametre::Assigner(const TCustomParametre &ASource) {
    FNom = ASource.FNom;
    FLibererValeur = ASource.FLibererValeur;
}

void TCustomParametre::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteStartElement(QStringLiteral("Nom"));
    AFormateur->WriteString(FNom);
    AFormateur->WriteEndElement();
    AFormateur->WriteStartElement(QStringLiteral("LibererValeur"));
    AFormateur->WriteBoolean(FLibererValeur);
    AFormateur->WriteEndElement();
    AFormateur->WriteStartElement(QStringLiteral("Valeur"));
    // The element "Valeur" is already open, so an override writes the content only.
    SerialiserValeur(AFormateur, AFormat);
    AFormateur->WriteEndElement();
}

// Fields are replaced as they are read: when the value is refused, the name and the flag already
// hold what was read, while the value is still the former one.
void TCustomParametre::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadStartElement(QStringLiteral("Nom"));
    FNom = AFormateur->ReadString();
    AFormateur->ReadEndElement();
    AFormateur->ReadStartElement(QStringLiteral("LibererValeur"));
    FLibererValeur = AFormateur->ReadBoolean();
    AFormateur->ReadEndElement();
    AFormateur->ReadStartElement(QStringLiteral("Valeur"));
    DeserialiserValeur(AFormateur, AFormat);
    AFormateur->ReadEndElement();
}

TAV_RESSOURCE(CustomParametre, RS_ValeurNonFinie_S,
              "Paramètre abîmé : la valeur lue n'est pas un nombre fini (%s)")

namespace {
double Fini(double AValeur) {
    // isfinite is false for NaN as well as for both infinities, so one test covers the three.
    if (!std::isfinite(AValeur))
        throw ExceptionDeErreur<EExceptionLectureFichier>(
            Format(ChargerChaineRessourceTraduite(CustomParametre_RS_ValeurNonFinie_S),
                   QString::number(AValeur)));
    return AValeur;
}
} // namespace

double LireDoubleFini(IFormatter *AFormateur) { return Fini(AFormateur->ReadDouble()); }
double LireDateFinie(IFormatter *AFormateur) { return Fini(AFormateur->ReadDateTime()); }

namespace DetailParametre {

void TMethodesDouble::Serialiser(double AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteDouble(AValeur);
}
double TMethodesDouble::Deserialiser(IFormatter *AFormateur, TClass) {
    return LireDoubleFini(AFormateur);
}
TPtr<IMetaInfo> TMethodesDouble::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeDouble, QStringLiteral("DOUBLE"));
}

// Goes through the formatter's date operation although the value is a plain double, so it must be
// read back with ReadDateTime.
void TMethodesDateTime::Serialiser(double AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteDateTime(AValeur);
}
double TMethodesDateTime::Deserialiser(IFormatter *AFormateur, TClass) {
    return LireDateFinie(AFormateur);
}
TPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeDateTime, QStringLiteral("TDATETIME"));
}

void TMethodesBytes::Serialiser(const QByteArray &AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteBytes(AValeur);
}
QByteArray TMethodesBytes::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadBytes();
}
TPtr<IMetaInfo> TMethodesBytes::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeBytes, QStringLiteral("TBYTES"));
}

} // namespace DetailParametre

// A kind added to the header needs its line here too, or this function leaves its class
// undeclared.
void DeclarerParametres() {
    TParametreCardinal::DeclarerMetaInfoClasse();
    TParametreInteger::DeclarerMetaInfoClasse();
    TParametreBooleen::DeclarerMetaInfoClasse();
    TParametreDouble::DeclarerMetaInfoClasse();
    TParametreDateTime::DeclarerMetaInfoClasse();
    TParametreInt64::DeclarerMetaInfoClasse();
    TParametreString::DeclarerMetaInfoClasse();
    TParametreBytes::DeclarerMetaInfoClasse();
}

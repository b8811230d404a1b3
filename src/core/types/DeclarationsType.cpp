/*
 * Supplies the serialisation routines of the simple types and the root of the text-representation
 * classes. Each generated routine passes a pair of formatter calls to one template, which picks
 * writing or reading by the mode.
 */
#include "core/types/DeclarationsType.h"

#include "core/serialisation/Formateur.h"

namespace {
// Any mode other than mSerialise reads and overwrites AContenu, which must therefore point to a
// live T: the value is assigned, not constructed.
template <class T, class E, class L>
void Serialiser(TypeModeSerialisation AMode, void *AContenu, E AEcrire, L ALire) {
    if (AMode == TypeModeSerialisation::mSerialise)
        AEcrire(*static_cast<const T *>(AContenu));
    else
        *static_cast<T *>(AContenu) = ALire();
}
} // namespace

#define TAV_DETAIL_SERIALISEUR(NOM, TYPE, ECRIRE, LIRE)                                            \
    void TBaseSerialiseur::NOM(TypeModeSerialisation AMode, void *AContenu,                        \
                               IFormatter *AFormateur) {                                           \
        Serialiser<TYPE>(                                                                          \
            AMode, AContenu, [&](const TYPE &AValeur) { AFormateur->ECRIRE(AValeur); },            \
            [&] { return AFormateur->LIRE(); });                                                   \
    }
// TYPE must be the type really stored at the address. SerialiserDouble and SerialiserTDateTime
// share double and differ only in the formatter operations.
TAV_DETAIL_SERIALISEUR(SerialiserBool, bool, WriteBoolean, ReadBoolean)
TAV_DETAIL_SERIALISEUR(SerialiserChar, char16_t, WriteChar, ReadChar)
TAV_DETAIL_SERIALISEUR(SerialiserInteger, int32_t, WriteInteger, ReadInteger)
TAV_DETAIL_SERIALISEUR(SerialiserWord, uint16_t, WriteWord, ReadWord)
TAV_DETAIL_SERIALISEUR(SerialiserCardinal, uint32_t, WriteCardinal, ReadCardinal)
TAV_DETAIL_SERIALISEUR(SerialiserDouble, double, WriteDouble, ReadDouble)
TAV_DETAIL_SERIALISEUR(SerialiserTDateTime, double, WriteDateTime, ReadDateTime)
TAV_DETAIL_SERIALISEUR(SerialiserString, QString, WriteString, ReadString)
#undef TAV_DETAIL_SERIALISEUR

TClass TStringReprDecl::ClassType() {
    static const TMetaClasse c(u"TStringReprDecl", nullptr);
    return &c;
}

// Leaves the target value untouched.
bool TStringReprDecl::FromStrinRepr(const QString &, void *) { return false; }

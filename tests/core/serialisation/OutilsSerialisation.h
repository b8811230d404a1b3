#pragma once

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/Serialisation.h"

#include <gtest/gtest.h>

#include <QByteArray>

// "01 00 4E" -> the three bytes.
inline QByteArray Hex(const char *ATexte) { return QByteArray::fromHex(ATexte); }

// The bytes that AEcrire writes through a new formatter F.
template <class F = TBinaryFormatter, class E> QByteArray Ecrire(E AEcrire) {
    const auto f = CreerPossede<F>(QStringConverter::Utf8, nullptr, false);
    AEcrire(static_cast<F *>(f.get()));
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

// A formatter F reading AOctets.
template <class F = TBinaryFormatter> TObjetPossede<F> Lecteur(const QByteArray &AOctets) {
    return CreerPossede<F>(QStringConverter::Utf8, AOctets);
}

// What is left to read.
inline int64_t Restant(TCustomFormateur *AFormateur) {
    return AFormateur->TCustomFormateur::GetStream()->Restant();
}

using TestSerialisation = ::testing::Test;

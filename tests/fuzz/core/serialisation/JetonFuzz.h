#pragma once

#include "core/serialisation/FormateurTexte.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QString>

// A text formatter of one token: what a document gives its text readers, without the
// document around it.
class TFormateurJetonFuzz : public TCustomFormateurTexte {
public:
    TFormateurJetonFuzz() : TCustomFormateurTexte(QStringConverter::Utf8, nullptr, false, {}) {}
    void WriteToken(const QString &AJeton) override { Jeton = AJeton; }
    QString ReadToken() override { return Jeton; }
    // One token has no elements.
    void WriteStartElement(const QString &) override {}
    void ReadStartElement(const QString &) override {}
    void WriteEndElement() override {}
    void ReadEndElement() override {}

    QString Jeton;
};

// A formatter whose next token is ATexte.
inline TObjetPossede<TFormateurJetonFuzz> FormateurJetonFuzz(const QString &ATexte = {}) {
    auto f = CreerPossede<TFormateurJetonFuzz>();
    f->Jeton = ATexte;
    return f;
}

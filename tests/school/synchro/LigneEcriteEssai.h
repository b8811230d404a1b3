#pragma once

// A row as the row writer hands it to the text formatter, and the clear forms of a secret
// that such a text must not hold.

#include "core/serialisation/Flux.h"
#include "core/serialisation/FormateurTexte.h"
#include "data/net/SerialisateurArticle.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

inline QByteArray TexteDeLigne(const void *ALigne, const TInfoType *AInfo) {
    const auto texte =
        CreerPossede<TFormateurTexte>(QStringConverter::Utf8, nullptr, false, QString(), QString());
    TSerialisateurArticle(AInfo).Ecrire(texte.get(), ALigne);
    return static_cast<TMemoryStream *>(texte->GetStream())->Octets();
}

// The secret in UTF-8 and in UTF-16, and the Base64 of each. A Base64 form keeps only its
// whole groups, which show whatever follows the secret in the encoded bytes.
inline std::vector<std::pair<QString, QByteArray>> FormesEnClair(const QString &ASecret) {
    const QByteArray utf8 = ASecret.toUtf8();
    const QByteArray utf16(reinterpret_cast<const char *>(ASecret.utf16()),
                           ASecret.size() * qsizetype(sizeof(char16_t)));
    const auto base64 = [](const QByteArray &AOctets) {
        return AOctets.first(AOctets.size() / 3 * 3).toBase64();
    };
    return {{QStringLiteral("UTF-8"), utf8},
            {QStringLiteral("UTF-16"), utf16},
            {QStringLiteral("Base64 de l'UTF-8"), base64(utf8)},
            {QStringLiteral("Base64 de l'UTF-16"), base64(utf16)}};
}

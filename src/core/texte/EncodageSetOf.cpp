/*
 * Turns a set of byte values into a short bracketed text and reads it back. Writing scans the
 * ordinals upward, so the runs come out sorted and never touch. Reading cuts the text twice with
 * the same helper, at "," into items and then at ".." into bounds. It accepts more than the writer
 * produces: items may overlap or come in any order, since including a member twice changes
 * nothing.
 */
#include "core/texte/EncodageSetOf.h"

#include "core/texte/Chaine.h"
#include "core/texte/Conversions.h"

#include <QStringList>

#include <algorithm>

namespace {

// The parts of AItem cut at each ASeparateur, the rest trimmed before each cut.
QStringList Decouper(QString AItem, const QString &ASeparateur) {
    QStringList parties;
    for (;;) {
        SupprimerBlancs(AItem);
        if (AItem.isEmpty()) return parties;
        // The loop ends only once AItem is empty, so it relies on this call taking the part off
        // AItem.
        parties.append(ExtraireJusquAChaine(AItem, ASeparateur));
    }
}

} // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(QString &ATexte, const TEnsembleOctets &ASet) {
    QStringList items;
    int membre = 0;
    while (membre < 256) {
        if (!ASet.Contient(uint8_t(membre))) {
            ++membre;
            continue;
        }
        const int premier = membre;
        while (membre + 1 < 256 && ASet.Contient(uint8_t(membre + 1))) ++membre;
        // Members 1, 2, 3 and 5 give "1..3" then "5"; a run of two is also a range, "1..2".
        items.append(premier == membre ? QString::number(premier)
                                       : QString::number(premier) + QStringLiteral("..") +
                                             QString::number(membre));
        ++membre;
    }
    ATexte = u'[' + items.join(u',') + u']';
    return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const QString &ATexte, TEnsembleOctets &ASet) {
    ASet.Vider();
    QString texte = ATexte;
    SupprimerBlancs(texte);
    if (texte.size() < 2 || !texte.startsWith(u'[') || !texte.endsWith(u']')) return false;
    const QStringList items = Decouper(texte.mid(1, texte.size() - 2), QStringLiteral(","));
    for (const QString &item : items) {
        const QStringList parties = Decouper(item, QStringLiteral(".."));
        int32_t bas = 0, haut = 0;
        // A single number is both first and last part, so "5" sets both bounds to 5.
        if (parties.size() < 1 || parties.size() > 2 ||
            !EssayerTexteEnInt32(parties.first(), bas) ||
            !EssayerTexteEnInt32(parties.last(), haut))
            return false;
        // Past 256 members every low byte has come once: the set is full, however wide
        // the range a settings file gives.
        const int64_t fin = std::min<int64_t>(haut, int64_t(bas) + 255);
        // The 64-bit counter can pass the largest int32 without overflow. "254..257" includes 254,
        // 255, 0 and 1.
        for (int64_t n = bas; n <= fin; ++n) ASet.Inclure(uint8_t(n & 0xFF));
    }
    return true;
}

/*
 * Lays out a person's name according to a mode. NomPrenomSelonMode trims what Brut assembles, and
 * Brut calls it back with simpler modes for the parts, so each part arrives trimmed and the
 * recursion ends at the name or the first names.
 */
#include "school/types/FormatageNomPrenomIndividu.h"

#include "core/socle/Locale.h"

namespace {

// Characters of code 32 and below off both ends.
QString Rogner(const QString &ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32) ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32) --fin;
    return ATexte.mid(debut, fin - debut);
}

QString Initiale(const QString &APrenom) {
    if (APrenom.isEmpty()) return QString();
    // A first character outside the basic plane takes two code units, which must stay together.
    const qsizetype n = APrenom.size() > 1 && APrenom[0].isHighSurrogate() ? 2 : 1;
    return Majuscules(APrenom.left(n)) + u'.';
}

QString Brut(const QString &ANom, const QStringList &APrenoms, const QString &ACivilite,
             TypeModeNomEtPrenom AMode) {
    switch (AMode) {
    case MNP_Nom: return ANom;
    case MNP_1er_Prenom:
    case MNP_2eme_Prenom:
    case MNP_3eme_Prenom: {
        // Relies on the three modes being consecutive: the third gives index 2. A missing first
        // name gives an empty text.
        const qsizetype i = AMode - MNP_1er_Prenom;
        return i < APrenoms.size() ? APrenoms[i] : QString();
    }
    case MNP_Prenoms: {
        QString r;
        // Leaves a leading space that the caller trims: "Anne", "", "Marie" end as "Anne Marie".
        for (const QString &p : APrenoms)
            if (!p.isEmpty()) r += u' ' + p;
        return r;
    }
    case MNP_Nom_Prenom:
    case MNP_Nom_IPrenom:
    case MNP_IPrenom_Nom:
    case MNP_Prenom_Nom:
    case MNP_Nom_Prenoms: {
        const QString n = NomPrenomSelonMode(ANom, APrenoms, ACivilite, MNP_Nom);
        QString f = NomPrenomSelonMode(ANom, APrenoms, ACivilite,
                                       AMode == MNP_Nom_Prenoms ? MNP_Prenoms : MNP_1er_Prenom);
        if (AMode == MNP_Nom_IPrenom || AMode == MNP_IPrenom_Nom) f = Initiale(f);
        // Avoids a stray separator, and an empty first name yields no initial either.
        if (f.isEmpty()) return n;
        return AMode == MNP_IPrenom_Nom || AMode == MNP_Prenom_Nom ? f + u' ' + n : n + u' ' + f;
    }
    case MNP_Civ_Nom:
    case MNP_Civ_Nom_Prenom:
    case MNP_Civ_Nom_IPrenom:
    case MNP_Civ_IPrenom_Nom:
    case MNP_Civ_Prenom_Nom:
    case MNP_Civ_Nom_Prenoms:
        // Each mode with a title must directly follow its counterpart without one in the
        // enumeration, since subtracting 1 selects it.
        return (ACivilite.isEmpty() ? QString() : ACivilite + u' ') +
               NomPrenomSelonMode(ANom, APrenoms, ACivilite, TypeModeNomEtPrenom(AMode - 1));
    }
    return QString();
}

} // namespace

QString NomPrenomSelonMode(const QString &ANom, const QStringList &APrenoms,
                           const QString &ACivilite, TypeModeNomEtPrenom AMode) {
    return Rogner(Brut(ANom, APrenoms, ACivilite, AMode));
}

/*
 * Builds field-by-field record comparers and applies them. The two factories turn names or field
 * descriptions into entries holding an offset and a comparison routine; the comparisons then add
 * that offset to each record's address, so both records must have the layout that was described.
 * The entries point to the descriptions without owning them, so the descriptions must outlive the
 * comparer.
 */
#include "core/types/ComparateurChamps.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/types/InfoChamp.h"

#include <algorithm>

TAV_RESSOURCE(ComparateurChamps, RS_ChampInexistant,
              "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non "
              "renseignées ! : ")
TAV_RESSOURCE(ComparateurChamps, RS_PasDeComparateur,
              "Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"")

TComparateurChamps TComparateurChamps::CreerDepuisChamps(const QStringList &ANoms,
                                                         const TInfosChamps &AInfos) {
    TComparateurChamps r;
    for (QString nom : ANoms) {
        TypeComparateur entree;
        // The marks are stripped before the lookup, which knows bare names only: "!Nom^" becomes
        // "Nom", descending and without accents.
        if (nom.startsWith(u'!')) {
            entree.FInverse = true;
            nom.remove(0, 1);
        }
        const bool sansAccents = nom.endsWith(u'^');
        if (sansAccents) nom.chop(1);
        entree.FField = AInfos.GetInfoChamp(nom);
        if (!entree.FField)
            throw EExceptionErreurCreationIndex(
                Format(ChargerChaineRessourceTraduite(ComparateurChamps_RS_ChampInexistant), nom));
        entree.FOffset = entree.FField->FOffset;
        // On a field that is not a string, "^" has no effect and the default comparer is used.
        entree.FComparateur = sansAccents && entree.FField->Kind == TypeKind::tkUString
                                  ? &ComparerChampTexteSansAccents
                                  : entree.FField->FComparateur;
        if (!entree.FComparateur)
            throw EExceptionErreurCreationIndex(
                Format(ChargerChaineRessourceTraduite(ComparateurChamps_RS_PasDeComparateur), nom));
        r.FComparateurs.append(entree);
    }
    return r;
}

TComparateurChamps TComparateurChamps::CreerDepuisInfosChamps(const QList<TInfoChamp *> &AChamps) {
    TComparateurChamps r;
    for (TInfoChamp *c : AChamps) {
        TypeComparateur entree;
        entree.FField = c;
        // A null description still takes an entry, which keeps positions aligned with AChamps; the
        // comparisons skip it for want of a comparer.
        if (c) {
            entree.FOffset = c->FOffset;
            entree.FComparateur = c->FComparateur;
        }
        r.FComparateurs.append(entree);
    }
    return r;
}

int32_t TComparateurChamps::ComparerArticles(const void *A, const void *B, int32_t ANombre) const {
    // With three entries, 2 compares two of them, while 5 and 0 compare all three.
    const qsizetype n =
        ANombre < 1 ? FComparateurs.size() : std::min<qsizetype>(ANombre, FComparateurs.size());
    const auto *a = static_cast<const uint8_t *>(A);
    const auto *b = static_cast<const uint8_t *>(B);
    for (qsizetype i = 0; i < n; ++i) {
        const TypeComparateur &c = FComparateurs[i];
        if (!c.FComparateur) continue;
        const int32_t r = c.FComparateur(a + c.FOffset, b + c.FOffset);
        if (r != 0) return c.FInverse ? -r : r;
    }
    return 0;
}

// Unlike ComparerArticles it goes through the whole list, and the direction plays no part. Entries
// made with "^" keep their own comparer, so a difference of accents alone is not reported.
QList<TInfoChamp *> TComparateurChamps::CompareContenusGaranti(const void *A, const void *B) const {
    QList<TInfoChamp *> r;
    const auto *a = static_cast<const uint8_t *>(A);
    const auto *b = static_cast<const uint8_t *>(B);
    for (const TypeComparateur &c : FComparateurs)
        if (c.FComparateur && c.FComparateur(a + c.FOffset, b + c.FOffset) != 0) r.append(c.FField);
    return r;
}

QList<TInfoChamp *> TComparateurChamps::GetChamps() const {
    QList<TInfoChamp *> r;
    for (const TypeComparateur &c : FComparateurs) r.append(c.FField);
    return r;
}

// For display: the "!" follows the name here, whereas CreerDepuisChamps reads it in front, and "^"
// is not shown.
QString TComparateurChamps::ToString() const {
    QStringList entrees;
    for (const TypeComparateur &c : FComparateurs)
        entrees.append(!c.FField ? QStringLiteral("(nil)")
                                 : c.FField->Nom + (c.FInverse ? QStringLiteral("!") : QString()));
    return u'[' + entrees.join(QStringLiteral(", ")) + u']';
}

// Compares addresses, not names: descriptions of the same field made by two TInfosChamps are
// different.
bool ChampDansListe(const TInfoChamp *AChamp, const QList<TInfoChamp *> &AListe) {
    return std::find(AListe.cbegin(), AListe.cend(), AChamp) != AListe.cend();
}

bool ListesPartagentUnChamp(const QList<TInfoChamp *> &A, const QList<TInfoChamp *> &B) {
    return std::any_of(A.cbegin(), A.cend(),
                       [&](const TInfoChamp *c) { return ChampDansListe(c, B); });
}

/*
 * Converts attribute values between XML text and typed variables, and finds or creates child
 * elements. One template, LectureEcriture, holds the rules on defaults and absence for the scalar
 * helpers, which supply a pair of conversions each. Sets have their own code, because their
 * defaults and errors work differently. The required and bounded readers are built on the scalar
 * helpers and turn an absent or out-of-range value into a refusal that names the attribute.
 */
#include "services/infobase/AttributsInfoBase.h"

#include "services/infobase/ErreursInfoBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <limits>

TAV_RESSOURCE(AttributsInfoBase, RS_Absent, "absent")
TAV_RESSOURCE(AttributsInfoBase, RS_UnNombre, "un nombre")
TAV_RESSOURCE(AttributsInfoBase, RS_UnBooleen, "un booléen")

namespace {

QString TexteAttributs(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Decimal digits with an optional sign, nothing else; false past the 64-bit range.
bool TexteVersEntier64(const QString &ATexte, bool ASigne, int64_t &AValeur) {
    qsizetype i = 0;
    bool negatif = false;
    if (ASigne && i < ATexte.size() && (ATexte[i] == u'-' || ATexte[i] == u'+')) {
        negatif = ATexte[i] == u'-';
        ++i;
    }
    // No digit follows: an empty text and a lone sign are both refused.
    if (i >= ATexte.size()) return false;
    uint64_t v = 0;
    for (; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        // Blanks, decimal points and a second sign all end here, so " 12", "1.5" and "--3" are
        // refused as a whole rather than read in part.
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
        if (v > uint64_t(std::numeric_limits<int64_t>::max())) return false;
    }
    // The magnitude is at most the int64_t maximum at this point, so the negation cannot overflow.
    AValeur = negatif ? -int64_t(v) : int64_t(v);
    return true;
}

// Common path of the scalar helpers. AVersTexte runs when a value is really written, ADepuisTexte
// when the attribute is present, so a conversion error cannot arise from an absent attribute.
template <class T, class FVersTexte, class FDepuisTexte>
bool LectureEcriture(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                     T &AValeur, const T &ADefaut, bool AForcer, FVersTexte &&AVersTexte,
                     FDepuisTexte &&ADepuisTexte) {
    if (AEcriture) {
        // With a default of 5, a value of 5 leaves no attribute unless AForcer is set. The reader
        // must therefore pass the same default as the writer, or an omitted value comes back
        // changed.
        if (AElement && (AForcer || !(AValeur == ADefaut)))
            AElement->setAttribute(ANom, AVersTexte(AValeur));
        return true;
    }
    if (AElement && AElement->hasAttribute(ANom)) {
        // A conversion that throws does so before the assignment, and AValeur keeps its earlier
        // value.
        AValeur = ADepuisTexte(AElement->getAttribute(ANom));
        return true;
    }
    if (!AForcer) AValeur = ADefaut;
    return false;
}

} // namespace

// No sign is accepted, so "+5" fails like "-1". The value is held in 64 bits before narrowing:
// "4294967296" is refused here instead of wrapping to 0. AValeur is untouched on failure.
bool TexteVersCardinal(const QString &ATexte, uint32_t &AValeur) {
    int64_t v;
    if (!TexteVersEntier64(ATexte, false, v) || v > int64_t(std::numeric_limits<uint32_t>::max()))
        return false;
    AValeur = uint32_t(v);
    return true;
}

// Takes a leading sign. The bounds are tested in 64 bits before narrowing, so "-2147483648" is
// accepted and "2147483648" is refused. AValeur is untouched on failure.
bool TexteVersInteger(const QString &ATexte, int32_t &AValeur) {
    int64_t v;
    if (!TexteVersEntier64(ATexte, true, v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return false;
    AValeur = int32_t(v);
    return true;
}

// The two words are tried before the number. "TRUE", "2" and "-1" give true, "0" and "-0" give
// false, and "yes" is refused.
bool TexteVersBoolean(const QString &ATexte, bool &AValeur) {
    if (ATexte.compare(u"true", Qt::CaseInsensitive) == 0) {
        AValeur = true;
        return true;
    }
    if (ATexte.compare(u"false", Qt::CaseInsensitive) == 0) {
        AValeur = false;
        return true;
    }
    int64_t v;
    if (!TexteVersEntier64(ATexte, true, v)) return false;
    AValeur = v != 0;
    return true;
}

bool LectureEcritureCardinal(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                             uint32_t &AValeur, uint32_t ADefaut, bool AForcer) {
    return LectureEcriture(
        AEcriture, ANom, AElement, AValeur, ADefaut, AForcer,
        [](uint32_t V) { return QString::number(V); },
        [&](const QString &T) {
            uint32_t v;
            // v has no value when the conversion fails, so the return below relies on
            // LeverAttributInvalide leaving by an exception. The signed and boolean helpers rely
            // on the same thing.
            if (!TexteVersCardinal(T, v))
                LeverAttributInvalide(
                    AElement, ANom,
                    DetailValeurNonConvertie(T, TexteAttributs(AttributsInfoBase_RS_UnNombre)));
            return v;
        });
}

bool LectureEcritureInteger(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                            int32_t &AValeur, int32_t ADefaut, bool AForcer) {
    return LectureEcriture(
        AEcriture, ANom, AElement, AValeur, ADefaut, AForcer,
        [](int32_t V) { return QString::number(V); },
        [&](const QString &T) {
            int32_t v;
            if (!TexteVersInteger(T, v))
                LeverAttributInvalide(
                    AElement, ANom,
                    DetailValeurNonConvertie(T, TexteAttributs(AttributsInfoBase_RS_UnNombre)));
            return v;
        });
}

// Several spellings are read but two are written: an attribute "1" comes back out as "true".
bool LectureEcritureBoolean(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                            bool &AValeur, bool ADefaut, bool AForcer) {
    return LectureEcriture(
        AEcriture, ANom, AElement, AValeur, ADefaut, AForcer,
        [](bool V) { return V ? QStringLiteral("true") : QStringLiteral("false"); },
        [&](const QString &T) {
            bool v;
            if (!TexteVersBoolean(T, v))
                LeverAttributInvalide(
                    AElement, ANom,
                    DetailValeurNonConvertie(T, TexteAttributs(AttributsInfoBase_RS_UnBooleen)));
            return v;
        });
}

// Text passes unchanged both ways, so reading has no conversion to refuse.
bool LectureEcritureString(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                           QString &AValeur, const QString &ADefaut, bool AForcer) {
    return LectureEcriture(
        AEcriture, ANom, AElement, AValeur, ADefaut, AForcer, [](const QString &V) { return V; },
        [](const QString &T) { return T; });
}

bool LectureEcritureDomaine(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                            TypeDomaine &AValeur, TypeDomaine ADefaut, bool AForcer) {
    return LectureEcriture(
        AEcriture, ANom, AElement, AValeur, ADefaut, AForcer,
        [](TypeDomaine V) { return V.ToString(); },
        [](const QString &T) {
            TypeDomaine d;
            d.FromString(T);
            return d;
        });
}

bool LectureEcritureEnsemble(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                             TypeEnsembleCardinal &AValeur, uint32_t AMax) {
    if (AEcriture) {
        // An empty set needs no attribute, since reading its absence clears the set: the round
        // trip gives an empty set again.
        if (AElement && AValeur.Count() > 0)
            AElement->setAttribute(ANom, EnsembleCardinalVersTexte(AValeur));
        return true;
    }
    if (!AElement || !AElement->hasAttribute(ANom)) {
        AValeur.Clear();
        return false;
    }
    // The set parser reports a member beyond its limits by its own exception. It is turned into
    // the refusal used for other attributes, so the message also tells where the fault lies.
    try {
        AValeur = TexteVersEnsembleCardinal(AElement->getAttribute(ANom), AMax);
    } catch (const ETexteEnsembleHorsLimites &e) {
        LeverAttributInvalide(AElement, ANom, e.Message());
    }
    return true;
}

bool LectureEcritureEnsembles(bool AEcriture, const QString &ANom,
                              const TPtr<IElementXml> &AElement, TEnsemblesCardinal &AValeur,
                              uint32_t AMaxPosition, uint32_t AMaxValeur) {
    if (AEcriture) {
        // No test for an empty array here: as an absent attribute leaves the reader's array alone,
        // omitting it would let old content survive.
        if (AElement) AElement->setAttribute(ANom, EnsemblesCardinalVersTexte(AValeur));
        return true;
    }
    if (!AElement || !AElement->hasAttribute(ANom)) return false;
    try {
        AValeur =
            TexteVersEnsemblesCardinal(AElement->getAttribute(ANom), AMaxPosition, AMaxValeur);
    } catch (const ETexteEnsembleHorsLimites &e) {
        LeverAttributInvalide(AElement, ANom, e.Message());
    }
    return true;
}

void NoeudFils(TPtr<IElementXml> &AFils, bool AEcriture, bool ACreer, const QString &ANom,
               const TPtr<IElementXml> &AElement) {
    // Cleared first, so each early return below means no element. AFils must not be the same
    // variable as AElement, or this line would empty both.
    AFils = nullptr;
    if (!AElement) return;
    if (AEcriture) {
        if (!ACreer) return;
        // The node is made by the parent's own document, as the DOM ties a node to the document
        // that created it.
        TPtr<IElementXml> fils = AElement->ownerDocument()->createElement(ANom);
        AElement->appendChild(fils);
        AFils = fils;
        return;
    }
    // Looks at direct children, not deeper descendants. The type test passes over text and
    // comments lying between elements.
    for (TPtr<INoeudXml> n = AElement->firstChild(); n; n = n->nextSibling())
        if (n->nodeType() == ELEMENT_NODE && n->nodeName() == ANom) {
            AFils = Interroger<IElementXml>(n);
            return;
        }
}

// AElement must not be null here, as it is dereferenced at once; the numeric and boolean versions
// treat a null element as an absent attribute.
QString LireTexteRequis(const TPtr<IElementXml> &AElement, const QString &ANom) {
    if (!AElement->hasAttribute(ANom))
        LeverAttributInvalide(AElement, ANom, TexteAttributs(AttributsInfoBase_RS_Absent));
    return AElement->getAttribute(ANom);
}

// The result of the read, not the value, decides on the refusal: an attribute "0" returns 0, while
// an absent one, which also leaves 0 in v, is refused.
uint32_t LireCardinalRequis(const TPtr<IElementXml> &AElement, const QString &ANom) {
    uint32_t v = 0;
    if (!LectureEcritureCardinal(false, ANom, AElement, v, 0, false))
        LeverAttributInvalide(AElement, ANom, TexteAttributs(AttributsInfoBase_RS_Absent));
    return v;
}

int32_t LireIntegerRequis(const TPtr<IElementXml> &AElement, const QString &ANom) {
    int32_t v = 0;
    if (!LectureEcritureInteger(false, ANom, AElement, v, 0, false))
        LeverAttributInvalide(AElement, ANom, TexteAttributs(AttributsInfoBase_RS_Absent));
    return v;
}

bool LireBooleanRequis(const TPtr<IElementXml> &AElement, const QString &ANom) {
    bool v = false;
    if (!LectureEcritureBoolean(false, ANom, AElement, v, false, false))
        LeverAttributInvalide(AElement, ANom, TexteAttributs(AttributsInfoBase_RS_Absent));
    return v;
}

// Both bounds are allowed values: with 1 and 3, a value of 0 or 4 is refused, and 1 and 3 pass.
void VerifierCardinalBorne(const TPtr<IElementXml> &AElement, const QString &ANom, uint32_t AValeur,
                           uint32_t AMin, uint32_t AMax, const QString &ALimites) {
    if (AValeur < AMin || AValeur > AMax)
        LeverAttributInvalide(AElement, ANom,
                              DetailHorsLimites(QString::number(AValeur), ALimites));
}

uint32_t LireCardinalBorne(const TPtr<IElementXml> &AElement, const QString &ANom, uint32_t AMin,
                           uint32_t AMax, const QString &ALimites) {
    // Absence and malformed text are refused in this call, with their own messages, before the
    // range is looked at.
    const uint32_t v = LireCardinalRequis(AElement, ANom);
    VerifierCardinalBorne(AElement, ANom, v, AMin, AMax, ALimites);
    return v;
}

// A null node gives an empty list. Direct children other than elements, such as blank text, are
// skipped.
QList<TPtr<IElementXml>> ElementsFils(const TPtr<INoeudXml> &ANoeud) {
    QList<TPtr<IElementXml>> r;
    if (!ANoeud) return r;
    for (TPtr<INoeudXml> n = ANoeud->firstChild(); n; n = n->nextSibling())
        if (n->nodeType() == ELEMENT_NODE) r.append(Interroger<IElementXml>(n));
    return r;
}

/*
 * Finds the entity of a character, or the character of an entity, through two hash tables that
 * hold the same entity objects. The constructors fill both tables through Enregistrer; the
 * searches are const and add nothing to them. A search by name first tries the name as a numeric
 * reference and, if it is one, goes on to the search by character, so "#38" yields the very object
 * registered as "amp". Names are passed without their "&" and ";".
 */
#include "core/texte/EntiteSgml.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/texte/Chaine.h"

TAV_RESSOURCE(EntiteSgml, RS_EntiteInconnue_S, "L'entité '%s' est inconnue")

namespace {

constexpr uint32_t DernierCodePoint = 0x10FFFF;

// The number of a numeric reference ("#233", "#xE9", "#$E9"); false when the text is not
// a number that names a character.
bool LireReferenceNumerique(const QString &ANom, uint32_t &ACodePoint) {
    if (!ANom.startsWith(u'#')) return false;
    QStringView chiffres = QStringView(ANom).mid(1);
    int base = 10;
    if (!chiffres.isEmpty() &&
        (chiffres[0] == u'x' || chiffres[0] == u'X' || chiffres[0] == u'$')) {
        base = 16;
        chiffres = chiffres.mid(1);
    }
    // "#" or "#x" alone has no digits and goes on to be looked up as an ordinary name.
    if (chiffres.isEmpty()) return false;
    uint64_t v = 0;
    for (QChar c : chiffres) {
        // The digit's value is its index in the list cut to the base, so "A" is refused in
        // decimal. "#xE9" gives 14, then 14 * 16 + 9 = 233.
        const int chiffre =
            QStringView(u"0123456789ABCDEF").left(base).indexOf(MajusculeCaractere(c));
        if (chiffre < 0) return false;
        v = v * base + uint64_t(chiffre);
        // Tested after each digit: v is never above the limit when it is multiplied again, so no
        // length of digits can overflow it.
        if (v > DernierCodePoint) return false;
    }
    ACodePoint = uint32_t(v);
    return true;
}

} // namespace

TEntiteSgml::TEntiteSgml(uint32_t ACodePoint, const QString &ANom)
    : TObjetInterfacable(true), FCodePoint(ACodePoint) {
    const char32_t cp = ACodePoint;
    // A QChar holds 16 bits, so a higher code point goes through fromUcs4, which splits it:
    // 0x1F600 becomes D83D DE00.
    FCaractere =
        ACodePoint > 0xFFFF ? QString::fromUcs4(&cp, 1) : QString(QChar(char16_t(ACodePoint)));
    FFormeNumerique = Format(QStringLiteral("&#%u;"), ACodePoint);
    // Reuses FFormeNumerique, which must therefore be set first.
    FEntite = ANom.isEmpty() ? FFormeNumerique : u'&' + ANom + u';';
}

TEntitesSgml::TEntitesSgml() {
    Enregistrer(QStringLiteral("quot"), 34);
    Enregistrer(QStringLiteral("amp"), 38);
    Enregistrer(QStringLiteral("lt"), 60);
    Enregistrer(QStringLiteral("gt"), 62);
}

TEntitesSgml::~TEntitesSgml() = default;

void TEntitesSgml::Enregistrer(const QString &ANom, uint32_t ACodePoint) {
    const TPtr<IEntiteSgml> e = Creer<TEntiteSgml>(ACodePoint, ANom);
    // Registering a code point again under another name replaces this entry, while the earlier
    // name keeps its own entity in the other table.
    FDictParCaractere.insert(ACodePoint, e);
    FDictParNom.insert(ANom, e);
}

TPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParCaractere(uint32_t ACodePoint) const {
    if (const auto it = FDictParCaractere.constFind(ACodePoint); it != FDictParCaractere.constEnd())
        return it.value();
    // Each call makes a new object here, so compare such entities by code point, not by pointer.
    return Creer<TEntiteSgml>(ACodePoint, QString());
}

bool TEntitesSgml::TryChercherEntiteParNom(const QString &ANom, TPtr<IEntiteSgml> &AEntite) const {
    uint32_t cp = 0;
    if (LireReferenceNumerique(ANom, cp)) {
        AEntite = ChercherEntiteParCaractere(cp);
        return true;
    }
    // An unknown name overwrites AEntite with a default pointer, so the caller's earlier value is
    // lost even when the result is false.
    AEntite = FDictParNom.value(ANom);
    return bool(AEntite);
}

TPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParNom(const QString &ANom) const {
    TPtr<IEntiteSgml> e;
    if (!TryChercherEntiteParNom(ANom, e))
        throw Exception(
            Format(ChargerChaineRessourceTraduite(EntiteSgml_RS_EntiteInconnue_S), ANom));
    return e;
}

// The base constructor has already registered its four entities. Character 39 is written "&apos;"
// with this table and "&#39;" with the SGML one.
TEntitesXml::TEntitesXml() { Enregistrer(QStringLiteral("apos"), 39); }

/*
 * Searches and replaces in QString texts with a pattern compiled once by the constructor. The
 * public methods convert their text to UTF-8 and pass a lambda to Parcourir, which runs the match
 * loop. The positions it hands over are byte offsets, so the lambdas cut the UTF-8 copy and never
 * the QString. Even the const methods write to the expression's single match data, so two searches
 * on one object must not overlap.
 */
#include "core/texte/ExpressionReguliere.h"

// Must precede the include: it makes the unsuffixed PCRE2 names stand for the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {
QString MessagePcre(int ACode) {
    PCRE2_UCHAR tampon[256];
    const int n = pcre2_get_error_message(ACode, tampon, sizeof tampon);
    // A negative result means that PCRE2 has no complete message to give; the bare code is shown
    // instead.
    return n < 0 ? QString::number(ACode)
                 : QString::fromUtf8(reinterpret_cast<const char *>(tampon), n);
}
} // namespace

struct TExpressionReguliere::TDonnees {
    pcre2_code *Code = nullptr;
    // One match data per expression: the searches are not meant to run on two threads.
    pcre2_match_data *Resultat = nullptr;
    // Also runs when the constructor throws on a bad pattern; both PCRE2 functions accept the null
    // pointers left then.
    ~TDonnees() {
        pcre2_match_data_free(Resultat);
        pcre2_code_free(Code);
    }
};

TExpressionReguliere::TExpressionReguliere(const QString &AMotif, uint32_t AOptions)
    : FDonnees(std::make_unique<TDonnees>()) {
    uint32_t options = PCRE2_UTF;
    if (AOptions & erSansCasse) options |= PCRE2_CASELESS;
    if (AOptions & erLigneUnique) options |= PCRE2_DOTALL;
    const QByteArray motif = AMotif.toUtf8();
    int erreur = 0;
    PCRE2_SIZE position = 0;
    FDonnees->Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(motif.constData()),
                                   PCRE2_SIZE(motif.size()), options, &erreur, &position, nullptr);
    // PCRE2 gives the position in bytes, so the bytes before it are decoded and counted as QString
    // units. For the pattern "é(", byte 3 is shown as 2.
    if (!FDonnees->Code)
        throw EExpressionReguliere(
            QStringLiteral("Expression régulière \"%1\" incorrecte (position %2) : %3")
                .arg(AMotif)
                .arg(QString::fromUtf8(motif.left(qsizetype(position))).size())
                .arg(MessagePcre(erreur)));
    // Sized from the pattern, so that it has room for every group.
    FDonnees->Resultat = pcre2_match_data_create_from_pattern(FDonnees->Code, nullptr);
}

// Defined here because unique_ptr needs the complete TDonnees to destroy it.
TExpressionReguliere::~TExpressionReguliere() = default;

template <class F> void TExpressionReguliere::Parcourir(const QByteArray &AUtf8, F AAction) const {
    const auto sujet = reinterpret_cast<PCRE2_SPTR>(AUtf8.constData());
    const auto longueur = PCRE2_SIZE(AUtf8.size());
    PCRE2_SIZE depart = 0;
    // "<=" lets a pattern that matches nothing-width text succeed at the very end, and in an empty
    // text.
    while (depart <= longueur) {
        // The whole text is passed with a start offset, so "^" and lookbehinds still take account
        // of what precedes depart.
        const int rc =
            pcre2_match(FDonnees->Code, sujet, longueur, depart, 0, FDonnees->Resultat, nullptr);
        // This code is negative too, so it must be tested before the general error case.
        if (rc == PCRE2_ERROR_NOMATCH) return;
        if (rc < 0) throw EExpressionReguliere(MessagePcre(rc));
        const PCRE2_SIZE *ov = pcre2_get_ovector_pointer(FDonnees->Resultat);
        if (!AAction(ov[0], ov[1])) return;
        depart = ov[1];
        if (ov[1] == ov[0]) {
            // An empty match: step over one whole UTF-8 character, or the loop never ends.
            if (depart == longueur) return;
            ++depart;
            // Bytes of the form 10xxxxxx continue a character: over "é" (C3 A9) depart goes from 0
            // to 2. PCRE2 refuses a start inside a character.
            while (depart < longueur && (uint8_t(AUtf8[qsizetype(depart)]) & 0xC0) == 0x80)
                ++depart;
        }
    }
}

bool TExpressionReguliere::Correspond(const QString &ATexte) const {
    bool trouve = false;
    Parcourir(ATexte.toUtf8(), [&](PCRE2_SIZE, PCRE2_SIZE) {
        trouve = true;
        // One match is enough, so the walk stops here.
        return false;
    });
    return trouve;
}

QStringList TExpressionReguliere::Correspondances(const QString &ATexte) const {
    const QByteArray utf8 = ATexte.toUtf8();
    QStringList r;
    Parcourir(utf8, [&](PCRE2_SIZE ADebut, PCRE2_SIZE AFin) {
        r << QString::fromUtf8(utf8.constData() + ADebut, qsizetype(AFin - ADebut));
        return true;
    });
    return r;
}

QString TExpressionReguliere::Remplacer(const QString &ATexte, const QString &ARemplacement) const {
    const QByteArray utf8 = ATexte.toUtf8();
    const QByteArray remplacement = ARemplacement.toUtf8();
    QByteArray r;
    PCRE2_SIZE copie = 0;
    bool trouve = false;
    Parcourir(utf8, [&](PCRE2_SIZE ADebut, PCRE2_SIZE AFin) {
        trouve = true;
        // Copies the text between the previous match and this one. Replacing "a" by "-" in
        // "banane" appends "b", "-", "n", "-", and the tail "ne" is added after the walk.
        r.append(utf8.constData() + copie, qsizetype(ADebut - copie));
        r.append(remplacement);
        copie = AFin;
        return true;
    });
    if (!trouve) return ATexte;
    r.append(utf8.constData() + copie, utf8.size() - qsizetype(copie));
    return QString::fromUtf8(r);
}

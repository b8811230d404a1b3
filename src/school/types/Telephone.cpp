/*
 * Cleans, splits, compares and formats telephone numbers held as two strings, a code and a number.
 * Both setters filter their text down to digits, and the constructor goes through them.
 * DecoupeIndicatifEtNumero takes typed text apart, while ForcerIndicatif corrects or fills in the
 * code of a number already split. ToITUE164 tries that same split on the stored number, then lets
 * NumeroTelephoneFormatePourSMS join the two parts. Display uses one mask shared by the whole
 * program, so SetMasqueNumero changes what later calls of NumeroFormate give.
 */
#include "school/types/Telephone.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/texte/Chaine.h"
#include "core/texte/MasqueSaisie.h"

#include <array>
#include <utility>

TAV_RESSOURCE(Type_Telephone, RS_ForceIndicatifDOMTOM,
              "L'indicatif du téléphone portable a été modifié.\r\nIl n'était pas compatible avec "
              "le n° de téléphone.")
TAV_RESSOURCE(
    Type_Telephone, RS_ForceIndicatifParDefaut,
    "L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (%s) sera utilisé.")

namespace {

constexpr qsizetype ChiffresNumeroMax = 12;

// Tried in this order when a number is split; "1" comes twice in the table.
const std::array<const char16_t *, 31> IndicatifsConnus{
    u"33",  u"44",  u"39",  u"32",  u"41",  u"49",  u"31",  u"352", u"34",  u"351", u"377",
    u"45",  u"594", u"590", u"262", u"596", u"689", u"687", u"681", u"509", u"241", u"253",
    u"225", u"212", u"269", u"230", u"213", u"216", u"221", u"1",   u"1"};

// The mobile prefixes of the overseas territories and their codes.
const std::array<std::pair<const char16_t *, const char16_t *>, 5> PrefixesMobilesOutreMer{
    {{u"0694", u"594"},
     {u"0690", u"590"},
     {u"0696", u"596"},
     {u"0692", u"262"},
     {u"0693", u"262"}}};

// The codes of a default under which the overseas prefixes are recognised.
const std::array<const char16_t *, 5> IndicatifsFrancais{u"33", u"594", u"590", u"596", u"262"};

// Only the ASCII digits pass, so "+33" gives "33" and a text without digits gives an empty one.
QString Chiffres(const QString &ATexte) {
    QString r;
    for (QChar c : ATexte)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

template <size_t N>
bool EstDans(const QString &ATexte, const std::array<const char16_t *, N> &AListe) {
    for (const char16_t *e : AListe)
        if (ATexte == QStringView(e)) return true;
    return false;
}

// The mask is built on first use, and the reference returned lets SetMasqueNumero write to the
// same string that NumeroFormate reads.
QString &MasquePartage() {
    static QString masque = TypeTelephone::MasqueNumeroParDefaut.toString();
    return masque;
}

// The number without the blanks and separators people type in it.
QString SansSeparateurs(const QString &ATexte) {
    QString r = ATexte;
    SupprimerBlancs(r);
    // A "+" must survive here, because DecoupeIndicatifEtNumero looks for it before the digits are
    // filtered.
    SupprimerCaracteres(r, QStringLiteral(" ./-"));
    return r;
}

} // namespace

TypeTelephone::TypeTelephone(const QString &AInd, const QString &ANum) {
    SetIndicatif(AInd);
    SetNumero(ANum);
}

void TypeTelephone::SetIndicatif(const QString &AIndicatif) { FIndicatif = Chiffres(AIndicatif); }

void TypeTelephone::SetNumero(const QString &ANumero) {
    FNumero = Chiffres(ANumero);
    // The last digits are the ones kept: "0033612345678" has 13 and becomes "033612345678".
    if (FNumero.size() > ChiffresNumeroMax) FNumero = FNumero.right(ChiffresNumeroMax);
}

QString TypeTelephone::NumeroFormate() const {
    QString r = FormaterTexteMasque(MasquePartage(), FNumero);
    SupprimerBlancs(r);
    return r;
}

QString TypeTelephone::IndicatifFormate() const {
    return Format(QStringLiteral("(%s)"),
                  FormaterTexteMasque(QStringLiteral("!\\+\\ 999;0; "), FIndicatif));
}

// A number made of zeros, such as "0000", counts as incomplete, just like an empty one.
bool TypeTelephone::EstComplet() const {
    // Digits only, at most 12: the value always fits.
    return !FNumero.isEmpty() && FNumero.toULongLong() != 0;
}

bool TypeTelephone::EstDifferentDe(const TypeTelephone &AOriginal) const {
    return FNumero != AOriginal.FNumero || FIndicatif != AOriginal.FIndicatif;
}

// This equality is not transitive: a number without a code equals the same number under "33" and
// under "44", yet those two differ. EstDifferentDe is the strict test.
bool operator==(const TypeTelephone &A, const TypeTelephone &B) {
    if (A.FNumero != B.FNumero) return false;
    return A.FIndicatif.isEmpty() || B.FIndicatif.isEmpty() || A.FIndicatif == B.FIndicatif;
}

bool operator<(const TypeTelephone &A, const TypeTelephone &B) {
    // Two empty numbers rank equal whatever their codes, since the codes are only compared further
    // down.
    if (A.FNumero.isEmpty()) return !B.FNumero.isEmpty();
    if (B.FNumero.isEmpty()) return false;
    // The comparison is textual, so "10" comes before "9".
    if (A.FNumero != B.FNumero) return A.FNumero < B.FNumero;
    if (A.FIndicatif.isEmpty()) return !B.FIndicatif.isEmpty();
    if (B.FIndicatif.isEmpty()) return false;
    return A.FIndicatif < B.FIndicatif;
}

// The result rests on the order alone, not on operator==: the same number without a code and with
// "33" gives -1, although operator== calls them equal.
int32_t ComparerTelephones(const TypeTelephone &A, const TypeTelephone &B) {
    if (A < B) return -1;
    if (A > B) return 1;
    return 0;
}

TypeTelephone ForcerIndicatif(const TypeTelephone &ATelephone, const QString &AIndicatifParDefaut,
                              QString &AMessage) {
    TypeTelephone r = ATelephone;
    AMessage.clear();
    const QString defaut = Chiffres(AIndicatifParDefaut);
    // The four digits include the leading 0, so "0694123456" is recognised but "694123456" is not.
    // A default outside the French codes skips this step.
    if (EstDans(defaut, IndicatifsFrancais) && r.Numero().size() >= 4) {
        const QString prefixe = r.Numero().left(4);
        for (const auto &[mobile, indicatif] : PrefixesMobilesOutreMer) {
            if (prefixe != QStringView(mobile)) continue;
            // With the code "33", "0694123456" moves to "594" and sets the message; if the code is
            // already "594", nothing changes and the message stays empty.
            if (r.Indicatif() != QStringView(indicatif)) {
                r.SetIndicatif(QString::fromUtf16(indicatif));
                AMessage = ChargerChaineRessourceTraduite(Type_Telephone_RS_ForceIndicatifDOMTOM);
            }
            break;
        }
    }
    // A prefix recognised above has left a code in place, so this step cannot overwrite its
    // message.
    if (!r.Numero().isEmpty() && r.Indicatif().isEmpty()) {
        r.SetIndicatif(defaut);
        AMessage = Format(ChargerChaineRessourceTraduite(Type_Telephone_RS_ForceIndicatifParDefaut),
                          AIndicatifParDefaut);
    }
    return r;
}

TypeTelephone ForcerIndicatif(const TypeTelephone &ATelephone, const QString &AIndicatifParDefaut) {
    QString message;
    return ForcerIndicatif(ATelephone, AIndicatifParDefaut, message);
}

TypeTelephone TypeTelephone::DecoupeIndicatifEtNumero(const QString &ATelephone,
                                                      const QString &AIndicatifParDefaut) {
    QString s = SansSeparateurs(ATelephone);
    // This is the answer when no code is announced or recognised: all the digits under an empty
    // code, so "06 12 34 56 78" gives "0612345678".
    TypeTelephone r(QString(), s);
    if (s.size() > 2 && s.startsWith(u'+')) {
        s.remove(0, 1);
    } else {
        if (s.size() < 4 || !s.startsWith(u"00")) return r;
        s.remove(0, 2);
    }
    // An empty default is no code: it would match every number and keep the code in it.
    const QString defaut = Chiffres(AIndicatifParDefaut);
    // The strict size test leaves at least one character for the number. With the default "33",
    // "+33 6 12 34 56 78" gives "33" and "612345678".
    if (!defaut.isEmpty() && s.size() > defaut.size() && s.startsWith(defaut)) {
        r.SetIndicatif(defaut);
        r.SetNumero(s.mid(defaut.size()));
        return r;
    }
    // No code in the table is the beginning of a different one, so the order does not change the
    // result; a new code that breaks this would make it matter. "+33" alone ends here with the
    // code "33" and an empty number.
    for (const char16_t *indicatif : IndicatifsConnus) {
        const QStringView code(indicatif);
        if (!s.startsWith(code)) continue;
        r.SetIndicatif(code.toString());
        r.SetNumero(s.mid(code.size()));
        return r;
    }
    return r;
}

QString TypeTelephone::NumeroTelephoneFormatePourSMS(const QString &ATelIndicatif,
                                                     const QString &ATelNumero) {
    if (ATelIndicatif.isEmpty() || !TypeTelephone(ATelIndicatif, ATelNumero).EstComplet())
        return ATelNumero;
    QString r;
    if (!ATelNumero.startsWith(u'0') || ATelIndicatif == u"241" || ATelIndicatif == u"225") {
        QString numero = ATelNumero;
        SupprimerBlancs(numero);
        r = ATelIndicatif + numero;
    } else {
        // The national 0 gives way to the code: "33" and "0612345678" make "33612345678", and the
        // "+" is added below.
        r = ATelIndicatif + ATelNumero.mid(1);
    }
    if (!ATelIndicatif.startsWith(u'+') && !ATelIndicatif.startsWith(u"00")) r.prepend(u'+');
    return r;
}

QString TypeTelephone::ToITUE164(const QString &AIndicatifParDefaut) const {
    // The stored number holds digits only, so just a leading "00" can announce a code here, never
    // a "+".
    TypeTelephone t = DecoupeIndicatifEtNumero(FNumero, AIndicatifParDefaut);
    if (t.FIndicatif.isEmpty()) {
        // The split found no code, so its result is dropped for this telephone's own code and
        // number.
        t = *this;
        if (t.FIndicatif.isEmpty()) t.SetIndicatif(AIndicatifParDefaut);
    }
    QString r = NumeroTelephoneFormatePourSMS(t.FIndicatif, t.FNumero);
    // A code stored as "0033" gets no "+" from the call above, so "0033612345678" becomes
    // "+33612345678" here.
    if (r.startsWith(u"00")) r.replace(0, 2, QStringLiteral("+"));
    return r;
}

QString TypeTelephone::MasqueNumero() { return MasquePartage(); }

void TypeTelephone::SetMasqueNumero(const QString &AMasque) { MasquePartage() = AMasque; }

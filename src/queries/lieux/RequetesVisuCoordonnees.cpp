/*
 * Turns one contact row into the texts of its address, telephones and e-mail. Address parts are
 * read from the contact query, and the country, town and province numbers found there are resolved
 * through their own tables. Telephones are first reduced to digits, then laid out according to a
 * mode number. The fixed and the other telephone share one mode routine; the mobile has its own,
 * because its number is rebuilt from formatted text and some modes use the telephone's own format
 * where the others use the school's mask.
 */
#include "queries/lieux/RequetesVisuCoordonnees.h"

#include "core/texte/MasqueSaisie.h"

namespace {

// Keeps the ASCII digits alone, in their order: "+33 (0)1" gives "3301". Codes and numbers pass
// through here before they are compared or formatted, so that punctuation makes no difference.
QString ChiffresDe(const QString &ATexte) {
    QString r;
    for (QChar c : ATexte)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

// Characters up to the blank off both ends.
QString RognerCoordonnees(const QString &ATexte) {
    // Control characters go too, as the limit is code 32; a no-break space (160) stays. On a text
    // of blanks alone debut reaches fin, and the result is empty.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= 32) ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 32) --fin;
    return ATexte.mid(debut, fin - debut);
}

// "(+ code) number" of modes 4 and 5, the code left out when either part is empty.
QString AvecIndicatifEspace(const QString &ANumero, const QString &AIndicatif) {
    // "0102" with the code "33" gives "(+ 33) 0102". Without a number the code is dropped as well,
    // so that a code never stands alone.
    if (ANumero.isEmpty() || AIndicatif.isEmpty()) return ANumero;
    return QStringLiteral("(+ ") + AIndicatif + QStringLiteral(") ") + ANumero;
}

} // namespace

QString TRequetesVisuCoordonnees::StrAdresse1(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosAdresse(ACoordonnees).Adresse1;
}
QString TRequetesVisuCoordonnees::StrAdresse2(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosAdresse(ACoordonnees).Adresse2;
}
QString TRequetesVisuCoordonnees::StrAdresse3(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosAdresse(ACoordonnees).Adresse3;
}
QString TRequetesVisuCoordonnees::StrAdresse4(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosAdresse(ACoordonnees).Adresse4;
}
QString TRequetesVisuCoordonnees::StrCodePostal(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosAdresse(ACoordonnees).CodePostal;
}

QString TRequetesVisuCoordonnees::StrPays(uint32_t ACoordonnees) const {
    // Two steps: the row gives the country's number, and the country query gives its name, or ""
    // when that number has no row.
    return FPays.StrNom(FCoordonnees.InfosAdresse(ACoordonnees).NumeroPays);
}

QString TRequetesVisuCoordonnees::StrVille(uint32_t ACoordonnees) const {
    const TypeVille *ville = FVilles.Get(FCoordonnees.InfosAdresse(ACoordonnees).NumeroVille);
    return ville ? ville->Libelle : QString();
}

QString TRequetesVisuCoordonnees::StrCodeDepartement(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosAdresse(ACoordonnees).CodeDepartement;
}

QString TRequetesVisuCoordonnees::StrProvince(uint32_t ACoordonnees) const {
    const TypeProvince *p = FProvinces.Get(FCoordonnees.InfosAdresse(ACoordonnees).NumeroProvince);
    if (!p) return QString();
    // Both values go into a single arg call, so that a "%1" inside a label is not taken for a
    // place to fill.
    return p->Code.isEmpty() ? p->Libelle : QStringLiteral("%1 (%2)").arg(p->Libelle, p->Code);
}

QString TRequetesVisuCoordonnees::StrCodeProvinceEntreParentheses(uint32_t ACoordonnees) const {
    const TypeProvince *p = FProvinces.Get(FCoordonnees.InfosAdresse(ACoordonnees).NumeroProvince);
    // Blanks alone count as no code in this test, but the code that is written out keeps any
    // blanks it has around it.
    if (!p || RognerCoordonnees(p->Code).isEmpty()) return QString();
    return u'(' + p->Code + u')';
}

QString TRequetesVisuCoordonnees::FormaterTelephone(const QString &ATexte) const {
    // Tested before the mask is applied, so that a blank number never comes out as the mask's own
    // fixed characters.
    if (RognerCoordonnees(ATexte).isEmpty()) return QString();
    // Without a mask an edit shows the text as typed; the empty mask would show nothing.
    const QString masque = FContact.GetMasqueTelephonique();
    return masque.isEmpty() ? ATexte : FormaterTexteMasque(masque, ATexte);
}

QString TRequetesVisuCoordonnees::StrTelephone(const QString &ANumero, const QString &AIndicatif,
                                               bool AAvecIndicatif) const {
    // Trimmed after formatting, since a mask can leave blanks at the ends. An empty result stops
    // here, before any code is put in front.
    const QString numero = RognerCoordonnees(FormaterTelephone(ANumero));
    if (numero.isEmpty()) return QString();
    // The code must hold a digit to be shown, yet it is written as given apart from its outer
    // blanks: "+33" gives "(+33) ", and a lone "+" gives nothing.
    if (AAvecIndicatif && !ChiffresDe(AIndicatif).isEmpty())
        return u'(' + RognerCoordonnees(AIndicatif) + QStringLiteral(") ") + numero;
    return numero;
}

QString TRequetesVisuCoordonnees::TelephoneSelonMode(const TypeTelephone &ATelephone, int32_t AMode,
                                                     const QString &AIndicatifReference) const {
    // Both parts become plain digits here, so the modes below add all the punctuation themselves,
    // except mode 3, which takes the number in the telephone's own format.
    const QString n = ChiffresDe(ATelephone.Numero());
    QString p = ChiffresDe(ATelephone.Indicatif());
    // With the code 33 the prefix is "(33) " in mode 2, "(+33) " in mode 3 and "(+ 33) " in modes
    // 4 and 5. The blanks differ, so these modes can't share one prefix.
    switch (AMode) {
    case 0: return n;
    case 1: return StrTelephone(n, p, false);
    case 2: return StrTelephone(n, p, true);
    case 3: {
        const QString numero = ATelephone.NumeroFormate();
        if (RognerCoordonnees(p).isEmpty()) return numero;
        return QStringLiteral("(+") + p + QStringLiteral(") ") + numero;
    }
    case 5:
        // Compared digits to digits, so a reference of "+33" matches a code of "33". Clearing the
        // code makes the step below return the number alone.
        if (p == ChiffresDe(AIndicatifReference)) p.clear();
        [[fallthrough]];
    case 4: return AvecIndicatifEspace(FormaterTelephone(n), p);
    // An unknown mode gives an empty text, not an error.
    default: return QString();
    }
}

QString TRequetesVisuCoordonnees::StrIndicatifTelFixe(uint32_t ACoordonnees) const {
    return ChiffresDe(FCoordonnees.InfosTelephone(ACoordonnees).TelephoneFixe.Indicatif());
}

QString TRequetesVisuCoordonnees::StrTelephoneFixe(uint32_t ACoordonnees, bool AFormate) const {
    const QString n = ChiffresDe(FCoordonnees.InfosTelephone(ACoordonnees).TelephoneFixe.Numero());
    // Without formatting the caller gets the bare digits, with no mask applied.
    return AFormate ? FormaterTelephone(n) : n;
}

QString
TRequetesVisuCoordonnees::StrTelephoneFixeSelonMode(uint32_t ACoordonnees, int32_t AMode,
                                                    const QString &AIndicatifReference) const {
    return TelephoneSelonMode(FCoordonnees.InfosTelephone(ACoordonnees).TelephoneFixe, AMode,
                              AIndicatifReference);
}

QString TRequetesVisuCoordonnees::StrIndicatifAutreTelephone(uint32_t ACoordonnees) const {
    return ChiffresDe(FCoordonnees.InfosTelephone(ACoordonnees).AutreTelephone.Indicatif());
}

QString TRequetesVisuCoordonnees::StrAutreTelephone(uint32_t ACoordonnees, bool AFormate) const {
    const QString n = ChiffresDe(FCoordonnees.InfosTelephone(ACoordonnees).AutreTelephone.Numero());
    return AFormate ? FormaterTelephone(n) : n;
}

QString
TRequetesVisuCoordonnees::StrAutreTelephoneSelonMode(uint32_t ACoordonnees, int32_t AMode,
                                                     const QString &AIndicatifReference) const {
    return TelephoneSelonMode(FCoordonnees.InfosTelephone(ACoordonnees).AutreTelephone, AMode,
                              AIndicatifReference);
}

TypeTelephone TRequetesVisuCoordonnees::Portable(uint32_t ACoordonnees) const {
    // The contact query hands the mobile out formatted: its digits are what is stored.
    const TypeInfosTelephone t = FCoordonnees.InfosTelephone(ACoordonnees);
    // The telephone is rebuilt from digits alone, so that its formatting methods do not start from
    // text that is already formatted. The mobile methods below read the number or its code through
    // here.
    return TypeTelephone::Create(ChiffresDe(t.IndicatifTelPortable),
                                 ChiffresDe(t.NumeroTelPortable));
}

QString TRequetesVisuCoordonnees::StrIndicatifTelPortable(uint32_t ACoordonnees) const {
    return Portable(ACoordonnees).Indicatif();
}

QString
TRequetesVisuCoordonnees::StrTelephonePortableSelonMode(uint32_t ACoordonnees, int32_t AMode,
                                                        const QString &AIndicatifReference) const {
    const TypeTelephone t = Portable(ACoordonnees);
    const QString numero = t.Numero();
    QString indicatif = t.Indicatif();
    // Modes 1 and 2 give an empty text without a digit in the number, so mode 2 shows no code on
    // its own.
    const bool chiffres = !ChiffresDe(numero).isEmpty();
    switch (AMode) {
    case 0: return ChiffresDe(numero);
    // The telephone's own format is used here, not the school's mask that mode 1 applies to the
    // other two telephones.
    case 1: return chiffres ? t.NumeroFormate() : QString();
    case 2: return chiffres ? t.IndicatifFormate() + t.NumeroFormate() : QString();
    case 3:
        if (indicatif.isEmpty()) return t.NumeroFormate();
        return QStringLiteral("(+") + indicatif + QStringLiteral(") ") + t.NumeroFormate();
    case 5:
        if (indicatif == ChiffresDe(AIndicatifReference)) indicatif.clear();
        [[fallthrough]];
    // Modes 4 and 5 go through the school's mask as for the fixed telephones, with the same prefix
    // and the same rule for an empty part.
    case 4: return AvecIndicatifEspace(FormaterTelephone(numero), indicatif);
    default: return QString();
    }
}

QString TRequetesVisuCoordonnees::StrEMail(uint32_t ACoordonnees) const {
    return FCoordonnees.InfosWeb(ACoordonnees).Email;
}

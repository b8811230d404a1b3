// Telephone numbers as typed or imported: blanks, points, slashes and dashes, "+" or "00"
// before a country code, a default code for national numbers.
//
// Input: one control byte choosing the default code, then the number.

#include "core/CibleFuzz.h"

#include "school/School.h"
#include "school/types/Telephone.h"

namespace {

const QString IndicatifsParDefaut[] = {QString(), QStringLiteral("33"), QStringLiteral("262"),
                                       QStringLiteral("41"), QStringLiteral("1")};

bool Chiffres(const QString &ATexte) {
    for (const QChar c : ATexte)
        if (c < u'0' || c > u'9') return false;
    return true;
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const QString &defaut =
        IndicatifsParDefaut[uint8_t(AOctets[0]) % std::size(IndicatifsParDefaut)];
    const TypeTelephone lu =
        TypeTelephone::DecoupeIndicatifEtNumero(QString::fromUtf8(AOctets.mid(1)), defaut);
    Verifier("un indicatif lu est fait de chiffres", Chiffres(lu.Indicatif()));
    Verifier("un numéro lu est fait de chiffres", Chiffres(lu.Numero()));
    Verifier("un numéro a au plus 12 chiffres", lu.Numero().size() <= 12);
    // The international form is written for other programs, not read back here: its text
    // follows the text-message rules (one leading 0 dropped as a trunk prefix, short numbers
    // left as they are), which do not make it stable through the splitting rules.
    (void)lu.ToITUE164(defaut);
    // The number as shown keeps its digits.
    TypeTelephone affiche;
    affiche.SetNumero(lu.NumeroFormate());
    VerifierEgaux("numéro affiché, relu", lu.Numero(), affiche.Numero());
}

QList<QByteArray> Graines() {
    const char *const numeros[] = {"01 23 45 67 89",    "+33 6 12 34 56 78", "0033.612.345.678",
                                   "+262 692 12 34 56", "06-12-34-56-78",    "+41 21/123 45 67",
                                   "+1 (555) 123-4567", "123456789012345"};
    QList<QByteArray> graines;
    for (int i = 0; i < int(std::size(IndicatifsParDefaut)); ++i)
        for (const char *n : numeros) {
            const QString &defaut = IndicatifsParDefaut[i];
            const TypeTelephone t =
                TypeTelephone::DecoupeIndicatifEtNumero(QString::fromUtf8(n), defaut);
            for (const QByteArray &numero :
                 {QByteArray(n), t.ToITUE164(defaut).toUtf8(), t.NumeroFormate().toUtf8()})
                graines.append(char(i) + numero);
        }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines, InitialiserSchool};

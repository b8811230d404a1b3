#include "core/systeme/LigneDeCommande.h"

QStringList TLigneDeCommande::FArguments;
int TLigneDeCommande::FNombre = -1;

void TLigneDeCommande::DefinirArguments(const QStringList &AArguments) {
    FArguments = AArguments;
    FNombre = -1;
}

int TLigneDeCommande::ParamCount() {
    // A count of 0 is not kept: it is computed again at the next call.
    if (FNombre < 1) {
        int n = 0;
        for (int i = 1; i < FArguments.size() && FArguments[i] != QLatin1String("--"); ++i) ++n;
        FNombre = n;
    }
    return FNombre;
}

QString TLigneDeCommande::ParamStr(int ANumero) {
    if (ANumero < 0 || ANumero > ParamCount() || ANumero >= FArguments.size()) return {};
    return FArguments[ANumero];
}

bool TLigneDeCommande::IemeParametreEst(int ANumero, const QString &ANom) {
    const QString p = ParamStr(ANumero);
    return p.size() == ANom.size() + 1 &&
           (p.front() == QLatin1Char('-') || p.front() == QLatin1Char('/')) &&
           QStringView(p).mid(1) == ANom;
}

bool TLigneDeCommande::ParametrePresent(const QString &ANom) {
    for (int i = 0; i <= ParamCount(); ++i)
        if (IemeParametreEst(i, ANom)) return true;
    return false;
}

bool TLigneDeCommande::ValeurParam(const QString &ANom, QString &AValeur) {
    for (int i = 0; i <= ParamCount(); ++i)
        if (IemeParametreEst(i, ANom)) {
            AValeur = ParamStr(i + 1);
            return true;
        }
    return false;
}

// Option files of the program's own option sets, read at start-up from its internal folder.
//
// Input: one control byte (bit 0: the common products' set rather than the libraries'),
// then the file.

#include "core/CibleFuzz.h"
#include "core/FichiersFuzz.h"

#include "core/options/OptionsCommunProduits.h"
#include "core/options/OptionsLibrairies.h"
#include "core/systeme/LigneDeCommande.h"

#include <QDir>

namespace {

TPtr<TOptionsWrapper> Options(uint8_t AControle) {
    // Started with parameters, the program reads its options without asking.
    static const bool arguments = [] {
        TLigneDeCommande::DefinirArguments({QStringLiteral("tav"), QStringLiteral("-fuzz")});
        return true;
    }();
    (void)arguments;
    if (AControle & 1) return Creer<TOptionsWrapperCommunProduits>();
    return Creer<TOptionsWrapperLibrairies>();
}

// What the set writes after reading ANom, its variables first put back to their defaults.
QByteArray LireEtEcrire(uint8_t AControle, const QString &ANom) {
    const TPtr<TOptionsWrapper> options = Options(AControle);
    OptionsLibrairies = DefautsOptionsLibrairies;
    OptionsCommunProduits = DefautsOptionsCommunProduits;
    options->Initialiser();
    if (!options->FromFile(ANom)) Abort();
    return SansRefus("options lues écrites", [&] {
        options->Initialiser();
        options->ToFile();
        return LireFichierFuzz(options->FichierSauvegarde());
    });
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const auto controle = uint8_t(AOctets[0]);
    const QString lu = QDir::home().filePath(QStringLiteral("options-fuzz.xml"));
    EcrireFichierFuzz(lu, AOctets.mid(1));
    const QByteArray ecrit = LireEtEcrire(controle, lu);
    SansRefus("options relues", [&] {
        const QString relu = QDir::home().filePath(QStringLiteral("options-relues.xml"));
        EcrireFichierFuzz(relu, ecrit);
        VerifierEgaux("options écrites, relues, écrites", ecrit, LireEtEcrire(controle, relu));
    });
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    for (uint8_t c = 0; c < 2; ++c) {
        const TPtr<TOptionsWrapper> options = Options(c);
        options->Initialiser();
        options->ToFile();
        graines.append(char(c) + LireFichierFuzz(options->FichierSauvegarde()));
    }
    // Options away from their defaults, as a developer's file has them.
    OptionsLibrairies.debug = true;
    OptionsLibrairies.xi.decalagenumeros = cDecalageFixe;
    OptionsLibrairies.resultatbase.profondeurpileappels = 12;
    OptionsLibrairies.reseau.TaillePaquetsFlux = 4000000000u;
    const TPtr<TOptionsWrapper> options = Options(0);
    options->Initialiser();
    options->ToFile();
    graines.append(char(0) + LireFichierFuzz(options->FichierSauvegarde()));
    OptionsLibrairies = DefautsOptionsLibrairies;
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
